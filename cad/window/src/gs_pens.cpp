// The pen, text-default and hatch-name calls of the gs API.

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "cad/base/str_copy_n.h"
#include "cad/draw/hatch_commands.h"
#include "cad/engine/text_parameters.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_matching.h"
#include "cad/store/drawing_state.h"
#include "cad/store/hatch_table.h"
#include "cad/window/cad_window.h"
#include "core/colour_functions.h"

namespace {

using T = TextDefaultLayout;

// The caller's face buffer in gsGetTextDefaultParams must hold one byte more than this, 32 in all,
// for the terminator.
constexpr int kFaceLength = 31;
// gsSetCurrPen forces a pen into this range instead of refusing it: 0 is stored as 1 and 300 as
// 254.
constexpr std::int32_t kLowestCurrentPen = 1;
constexpr std::int32_t kHighestCurrentPen = 254;

}  // namespace

COLORREF CCadWindow::gsGetPenColor(long pen) {
    return cadPenToRGB(engine->GetLayerTable(), static_cast<std::int32_t>(pen));
}

long CCadWindow::gsGetMatchingPen(unsigned long rgb) {
    // The top byte of a COLORREF is not part of the colour, so it is dropped before the search:
    // 0x020000FF is matched as 0x0000FF, pure red.
    return cadNearestPen(engine->GetLayerTable(), static_cast<COLORREF>(rgb & 0xFFFFFF));
}

long CCadWindow::gsGetMatchingPen(double hue, double saturation, double lightness) {
    return cadNearestPen(engine->GetLayerTable(), coreHSLtoRGB(hue, saturation, lightness));
}

long CCadWindow::gsSetCurrPen(long pen) {
    std::uint8_t* defaults = engine->GetDrawingState().GetLineArcDefaults();
    // Read before the write below, so that the caller gets the replaced pen and can put it back
    // later.
    const long previous = cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen);
    cadPut(defaults, LineArcDefaultsLayout::kPen,
           static_cast<std::int32_t>(std::clamp<long>(pen, kLowestCurrentPen, kHighestCurrentPen)));
    return previous;
}

long CCadWindow::gsGetCurrPen() {
    return cadGet<std::int32_t>(engine->GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kPen);
}

short CCadWindow::gsGetCurrLType() {
    return cadGet<std::int16_t>(engine->GetDrawingState().GetLineArcDefaults(),
                                LineArcDefaultsLayout::kLineType);
}

void CCadWindow::gsSetTextParameters(double height, unsigned char justification, double width, double boxSize,
                                     double lineSpacing, const char* face, unsigned char pen, int angle,
                                     unsigned char bold, unsigned char italic, unsigned char underline,
                                     unsigned char strikeOut, unsigned char paragraph,
                                     unsigned char styleBit7, unsigned char pitchAndFamily,
                                     unsigned char charset) {
    tTextParameters p;
    p.height = height;
    p.justification = justification;
    p.width = width;
    p.boxSize = boxSize;
    p.lineSpacing = lineSpacing;
    // A null face is passed on as an empty name.
    p.face = face != nullptr ? face : "";
    p.pen = pen;
    p.angle = angle;
    p.bold = bold;
    p.italic = italic;
    p.underline = underline;
    p.strikeOut = strikeOut;
    p.paragraph = paragraph;
    p.styleBit7 = styleBit7;
    p.pitchAndFamily = pitchAndFamily;
    p.charset = charset;
    cadSetTextParameters(*engine, p);
}

// The four pointers are written without a check, so none may be null. Height and width are stored
// as floats and widened, so a height set as 0.1 comes back as about 0.1000000015.
void CCadWindow::gsGetTextDefaultParams(double* height, double* width, char* face, long* pen) {
    const std::uint8_t* text = engine->GetDrawingState().GetTextDefault();
    *height = cadGet<float>(text, T::kHeight);
    *width = cadGet<float>(text, T::kWidth);
    // All 32 bytes are cleared first, so a name that fills the 31 copied characters is still
    // terminated.
    std::memset(face, 0, kFaceLength + 1);
    cadStrCopyN(face, cadTextField(text, T::kFont), kFaceLength);
    *pen = cadGet<std::int32_t>(text, T::kPen);
}

// Returns the zero-based position in the table, ignoring case; of two patterns with the same name
// the first is found. A missing table, a null name and an unknown name all give -1.
int CCadWindow::gsGetHatchIndexFromName(const char* name) {
    const tHatchTable* table = cadHatchTable();
    if (table == nullptr || name == nullptr)
        return -1;
    for (std::size_t i = 0; i < table->patterns.size(); ++i)
        if (strcasecmp(table->patterns[i].GetName(), name) == 0)
            return static_cast<int>(i);
    return -1;
}

// Each argument may be null and is then neither read nor written. A name buffer must hold 32
// bytes, since the chosen pattern's name is written back into it. If the dialog gives anything but
// 0, the caller's variables keep their values.
std::int16_t CCadWindow::gsHatchDlg(char* name, long* code, float* scale, long* pen, double* angle) {
    constexpr std::int32_t kSolidFill = 0x10000000;  // black
    constexpr int kNameSize = 32;
    tHatchSettings settings;
    const int index = gsGetHatchIndexFromName(name);
    // SOLID in any case starts the dialog as a solid fill. Otherwise the table index is added to
    // the pattern bits, so index 4 gives kHatchPatternBits + 4, and a null or unknown name starts
    // at pattern 1.
    settings.style = name != nullptr && strcasecmp(name, "SOLID") == 0
                         ? kSolidFill
                         : kHatchPatternBits + (index >= 0 ? index : 1);
    if (pen != nullptr) {
        // The sign carries the override: 7 means pen 7 with the override on, -7 means pen 7 with
        // it off.
        settings.pen = static_cast<std::int32_t>(*pen < 0 ? -*pen : *pen);
        settings.penOverride = *pen >= 0 ? 1 : 0;
    }
    if (angle != nullptr)
        settings.angle = *angle;
    tHatchTable* table = cadHatchTable();
    // The scale has no place in tHatchSettings; it lives in the shared table. The old value is
    // kept so that a dialog that is not accepted leaves the table as it was.
    const double keptScale = table != nullptr ? table->scale : 1.0;
    if (table != nullptr && scale != nullptr)
        table->scale = *scale;
    // This calls the overload that takes a message and settings, not this method again.
    if (const std::int16_t result = gsHatchDlg("Enter hatch pattern to draw", settings); result != 0) {
        if (table != nullptr)
            table->scale = keptScale;
        return result;
    }
    const std::int32_t style = settings.style;
    // The low 16 bits of a pattern style are its table index, checked against the table size
    // before use. A solid fill or an index past the end is reported as "Solid".
    const std::size_t pattern = static_cast<std::size_t>(style & 0xFFFF);
    if (name != nullptr) {
        const bool named = cadIsPatternStyle(style) && table != nullptr && pattern < table->patterns.size();
        cadStrCopyN(name, named ? table->patterns[pattern].GetName() : "Solid", kNameSize - 1);
    }
    if (code != nullptr)
        *code = style;
    if (scale != nullptr && table != nullptr)
        *scale = static_cast<float>(table->scale);
    // The sign keeps saying whether the pen is the hatch's own.
    if (pen != nullptr)
        *pen = settings.penOverride != 0 ? settings.pen : -static_cast<long>(settings.pen);
    if (angle != nullptr)
        *angle = settings.angle;
    return 0;
}
