/*
 * Builds a report of pixel formats as text lines and words the acceleration that a format's flags
 * declare. PixelFormatReportLines writes the summary first and then has AddBox append one table
 * for each format, with Printed doing the formatting. The table has no layout code: its rules,
 * headings and cells are fixed strings of equal width, so changing a column means changing all of
 * them together.
 */
#include "pixel_format_report.h"

#include <cstdio>

namespace {

// The width between the two edges; with them each line of a box has 114 characters.
constexpr int kBoxWidth = 112;
constexpr const char* kHeaderRule =
    "+-------------------+----------+-----+----------+----------+----------+----------+-----+-----------+----"
    "-+"
    "-------+";
constexpr const char* kHeader1 =
    "|                   |          |Color|   Red    |  Green   |   Blue   |  Alpha   |Accum|   Accum   |    "
    " |"
    "       |";
constexpr const char* kHeader2 =
    "|       Flags       |PixelType | Bits|Bits|Shift|Bits|Shift|Bits|Shift|Bits|Shift| Bits| R| G| B| "
    "A|Depth|"
    "Stencil|";
constexpr const char* kSeparator =
    "+-------------------+----------+-----+----+-----+----+-----+----+-----+----+-----+-----+--+--+--+--+----"
    "-+"
    "-------+";
// The rest of a flag's row after its name: 94 characters, which with the edge and the 19 of the
// name make 114.
constexpr const char* kEmptyCells =
    "|          |     |    |     |    |     |    |     |    |     |     |  |  |  |  |     |       |";

struct FlagName {
    DWORD flag;
    const char* name;
};
// The order here is the order of the rows in a box. A flag that isn't listed, such as
// PFD_SUPPORT_OPENGL, prints no row. Names may have at most 19 characters, as NEED_SYSTEM_PALETTE
// has, because the format pads a name but doesn't cut it.
constexpr FlagName kFlagNames[] = {
    {PFD_DRAW_TO_WINDOW, "DRAW_TO_WINDOW"},
    {PFD_DRAW_TO_BITMAP, "DRAW_TO_BITMAP"},
    {PFD_SUPPORT_GDI, "SUPPORT_GDI"},
    {PFD_NEED_PALETTE, "NEED_PALETTE"},
    {PFD_NEED_SYSTEM_PALETTE, "NEED_SYSTEM_PALETTE"},
    {PFD_DOUBLEBUFFER, "DOUBLE_BUFFER"},
    {PFD_STEREO, "STEREO"},
    {PFD_SWAP_LAYER_BUFFERS, "SWAP_LAYER_BUFFERS"},
    {PFD_GENERIC_ACCELERATED, "GENERIC_ACCELERATED"},
    {PFD_GENERIC_FORMAT, "GENERIC_FORMAT"},
};

// The values go through C variable arguments, so each must match its format: text as const char*,
// not std::string, while the descriptor's byte fields arrive as int and suit %d. A line over 255
// characters would be cut.
std::string Printed(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

void AddBox(std::vector<std::string>& lines, const NumberedPixelFormat& numbered) {
    const PIXELFORMATDESCRIPTOR& f = numbered.format;
    const std::string rule = "+" + std::string(kBoxWidth, '-') + "+";
    std::string title = Printed("|PixelFormat %2d", numbered.number);
    // The title already begins with the left edge, so it is padded to 113 characters and the
    // closing bar added below makes 114.
    title.resize(kBoxWidth + 1, ' ');
    lines.push_back(rule);
    lines.push_back(title + "|");
    lines.push_back(kHeaderRule);
    lines.push_back(kHeader1);
    lines.push_back(kHeader2);
    lines.push_back(kSeparator);
    // The numbers stand in a row with an empty flag cell, above the flags. Any pixel type other
    // than colour index is printed as RGBA.
    lines.push_back(
        Printed("|                   |%-10s| %2d  | %2d |  %2d | %2d |  %2d | %2d |  %2d | %2d |  %2d | "
                "%3d |%2d|%2d|%2d|%2d|  %2d |   %2d  |",
                f.iPixelType == PFD_TYPE_COLORINDEX ? "COLORINDEX" : "RGBA", f.cColorBits, f.cRedBits,
                f.cRedShift, f.cGreenBits, f.cGreenShift, f.cBlueBits, f.cBlueShift, f.cAlphaBits,
                f.cAlphaShift, f.cAccumBits, f.cAccumRedBits, f.cAccumGreenBits, f.cAccumBlueBits,
                f.cAccumAlphaBits, f.cDepthBits, f.cStencilBits));
    // Each flag that is set gets its own row; a format with none of them goes straight to the
    // closing rule.
    for (const FlagName& flag : kFlagNames)
        if ((f.dwFlags & flag.flag) != 0)
            lines.push_back(Printed("|%-19s", flag.name) + kEmptyCells);
    lines.push_back(kSeparator);
}

}  // namespace

std::vector<std::string> PixelFormatReportLines(int selected, const PixelFormatBits& requested,
                                                const PixelFormatBits& obtained,
                                                const std::vector<NumberedPixelFormat>& formats) {
    std::vector<std::string> lines;
    lines.push_back(Printed("Selected PixelFormat = %d", selected));
    lines.push_back(Printed("Requested colour bits  = %2d  Actual colour bits   = %2d", requested.colour,
                            obtained.colour));
    lines.push_back(
        Printed("Requested depth bits   = %2d  Actual depth bits    = %2d", requested.depth, obtained.depth));
    lines.push_back(Printed("Requested stencil bits = %2d  Actual stencil bits  = %2d", requested.stencil,
                            obtained.stencil));
    lines.emplace_back();
    // The boxes keep the order of the list. With an empty list the report ends after the blank
    // line, five lines in all.
    for (const NumberedPixelFormat& numbered : formats)
        AddBox(lines, numbered);
    return lines;
}

const char* PixelFormatAcceleration(DWORD flags) {
    const bool generic = (flags & PFD_GENERIC_FORMAT) != 0;
    const bool accelerated = (flags & PFD_GENERIC_ACCELERATED) != 0;
    // The two flags give four combinations, and the three tests name three of them. What is left,
    // accelerated without generic, is "Unknown". A format with just PFD_GENERIC_FORMAT set is
    // software, and one with neither flag counts as fully accelerated.
    if (generic && !accelerated)
        return "Not Accelerated (Software)";
    if (generic && accelerated)
        return "Partially Accelerated (MCD)";
    if (!generic && !accelerated)
        return "Fully Accelerated (ICD)";
    return "Unknown";
}
