// The layout keys of the program defaults file as a user or another program
// left them. The input's lines are the values of the keys of kKeys in turn.
// What is read must lie within the dialogs' ranges (at most 64 column
// breaks, each between columns 1 and 255 and set once, list columns -1 to
// 63, surfaces 1 to 128, constants finite within their limits); written as
// the dialogs write it and read back, it must be unchanged (the constants,
// written with three decimals, to the half millimetre), and a second save
// and load must change nothing at all.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "fuzz_support.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/convert_format_settings.h"

namespace {

struct Key {
    const char* section;
    const char* name;
};

constexpr Key kKeys[] = {
    {"SurveyImport", "Switch"},    {"SurveyImport", "Setting"},      {"SurveyImport", "Fields"},
    {"SurveyImport", "Columns"},   {"SurveyImport", "Delimited"},    {"SurveyImport", "Fixed"},
    {"SurveyImport", "ColumnBreaks"}, {"SurveyImport", "ColumnFields"}, {"SurveyImport", "Surface"},
    {"SurveyExport", "Switch"},    {"SurveyExport", "Setting"},      {"Tools", "Source"},
    {"Tools", "Destination"},      {"Tools", "FixedSrce"},           {"Tools", "FixedDest"},
    {"Tools", "DelimSrce"},        {"Tools", "DelimDest"},
};

// Everything the keys give the commands.
struct Settings {
    ASCII_OPTIONS import;
    ASCII_OPTIONS exported;
    ASCII_LAYOUT importLayout;
    ASCII_LAYOUT exportLayout;
    std::vector<int> breaks;
    std::vector<int> columns;
    std::array<std::uint16_t, 129> surfaces{};
    std::array<ConvertSide, 2> sides;
};

Settings Read() {
    Settings s;
    surveyReadImportOptions(s.import);
    surveyReadExportOptions(s.exported);
    surveyReadLayoutFields(s.importLayout, "SurveyImport", "Fields");
    surveyReadLayoutColumns(s.importLayout, "SurveyImport", "Columns");
    surveyReadLayoutFields(s.exportLayout, "SurveyImport", "Delimited");
    surveyReadLayoutColumns(s.exportLayout, "SurveyImport", "Fixed");
    s.breaks = surveyReadColumnBreaks();
    s.columns = surveyReadColumnFields(kLayoutItems);
    s.surfaces = surveyReadSurfaceMap();
    for (const int side : {kConvertSource, kConvertDestination}) {
        ConvertSide& format = s.sides[static_cast<std::size_t>(side)];
        surveyReadConvertSide(side, format);
        surveyReadConvertFixed(side, format.format);
        surveyReadConvertDelim(side, format.format);
    }
    return s;
}

// As the wizard, the export dialog, the surface dialog and the details
// dialogs store them; the import's own Fields and Columns are never written.
void Write(const Settings& s) {
    surveyWriteImportOptions(s.import);
    surveyWriteExportOptions(s.exported);
    surveyWriteLayoutFields(s.exportLayout, "SurveyImport", "Delimited");
    surveyWriteLayoutColumns(s.exportLayout, "SurveyImport", "Fixed");
    surveyWriteColumnBreaks(s.breaks);
    surveyWriteColumnFields(s.columns);
    std::string surfaces;
    for (const std::uint16_t surface : s.surfaces)
        surfaces += (surfaces.empty() ? "" : ",") + std::to_string(surface);
    coreSetDefault("SurveyImport", "Surface", surfaces.c_str());
    for (const int side : {kConvertSource, kConvertDestination}) {
        const ConvertSide& format = s.sides[static_cast<std::size_t>(side)];
        surveyWriteConvertSide(side, format);
        surveyWriteConvertFixed(side, format.format);
        surveyWriteConvertDelim(side, format.format);
    }
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool ConstantsWithin(const ASCII_OPTIONS& o) {
    return std::isfinite(o.constantY) && std::isfinite(o.constantX) && std::isfinite(o.constantZ) &&
           std::fabs(o.constantY) <= kConstantYMax && std::fabs(o.constantX) <= kConstantXMax &&
           std::fabs(o.constantZ) <= kConstantZMax;
}

bool LayoutWithin(const ASCII_LAYOUT& layout) {
    return std::ranges::all_of(layout.items, [](const LAYOUT_ITEM& item) {
        return Within(item.start, 0, kLayoutColumnMax) && Within(item.stop, 0, kLayoutColumnMax) &&
               Within(item.field, 0, kLayoutColumnMax);
    });
}

bool SideWithin(const ConvertSide& side) {
    auto within = [](int n) { return Within(n, 0, kConvertNumberMax); };
    return within(side.item) && within(side.format.delimiter) && std::ranges::all_of(side.format.start, within) &&
           std::ranges::all_of(side.format.stop, within) && std::ranges::all_of(side.format.field, within);
}

void CheckWithin(const Settings& s) {
    bool ok = ConstantsWithin(s.import) && ConstantsWithin(s.exported) &&
              Within(s.import.delimiter, 0, kDelimiterMax) && Within(s.import.skipCount, 0, kSkipCountMax) &&
              Within(s.exported.decimals, 0, kDecimalsMax) && LayoutWithin(s.importLayout) &&
              LayoutWithin(s.exportLayout) && s.breaks.size() <= static_cast<std::size_t>(kColumnBreaksMax) &&
              s.columns.size() == static_cast<std::size_t>(kLayoutItems) && SideWithin(s.sides[0]) &&
              SideWithin(s.sides[1]);
    for (std::size_t i = 0; i < s.breaks.size(); ++i)
        ok = ok && Within(s.breaks[i], 1, kColumnBreakLast) &&
             std::find(s.breaks.begin(), s.breaks.begin() + static_cast<std::ptrdiff_t>(i), s.breaks[i]) ==
                 s.breaks.begin() + static_cast<std::ptrdiff_t>(i);
    ok = ok && std::ranges::all_of(s.columns, [](int c) { return Within(c, -1, kColumnFieldLast); }) &&
         std::ranges::all_of(s.surfaces, [](int surface) { return Within(surface, 1, 128); });
    if (!ok)
        std::abort();
}

bool SameConstants(const ASCII_OPTIONS& read, const ASCII_OPTIONS& written) {
    auto same = [](double a, double b) { return std::fabs(a - b) <= 0.0005 + std::fabs(b) * 1e-15; };
    return same(read.constantY, written.constantY) && same(read.constantX, written.constantX) &&
           same(read.constantZ, written.constantZ);
}

// Equal but for the constants, which are compared to their decimals.
bool SameOptions(ASCII_OPTIONS read, ASCII_OPTIONS written) {
    if (!SameConstants(read, written))
        return false;
    read.constantY = written.constantY;
    read.constantX = written.constantX;
    read.constantZ = written.constantZ;
    return read == written;
}

bool Same(const Settings& read, const Settings& written, bool constantsExactly) {
    const bool options = constantsExactly ? read.import == written.import && read.exported == written.exported
                                          : SameOptions(read.import, written.import) &&
                                                SameOptions(read.exported, written.exported);
    return options && read.exportLayout == written.exportLayout && read.breaks == written.breaks &&
           read.columns == written.columns && read.surfaces == written.surfaces && read.sides == written.sides;
}

// The next line of the input, moving past it; a value holds no line break.
std::string TakeLine(const std::string& bytes, std::size_t& at) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string line = bytes.substr(at, end - at);
    at = std::min(end + 1, bytes.size());
    for (char& c : line)
        if (c == '\r' || c == '\0')
            c = ' ';
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        AllPaths paths(tvfuzz::Folder().string() + "/", tvfuzz::PathOf("Users"));
        paths.userFolder = tvfuzz::Folder().string();
        cadSetAllPaths(paths);
        return true;
    }();
    (void)ready;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    for (const Key& key : kKeys)
        coreSetDefault(key.section, key.name, TakeLine(bytes, at).c_str());

    const Settings accepted = Read();
    CheckWithin(accepted);
    Write(accepted);
    const Settings back = Read();
    if (!Same(back, accepted, false) || back.importLayout != accepted.importLayout)
        std::abort();
    Write(back);
    if (!Same(Read(), back, true))
        std::abort();
    return 0;
}
