/*
 * Writes a set of text parameters into the drawing's text default and packs the switches for bold,
 * italic and the like into one style word. The box size is the exception and goes to the view
 * defaults. Style bits without a parameter are carried over, so the old word has to be read before
 * the new one is written.
 */
#include "cad/engine/text_parameters.h"

#include "cad/base/str_copy_n.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"

namespace {

using T = TextDefaultLayout;

// The view defaults' size below which texts are drawn as boxes (double).
constexpr std::int32_t kViewTextBoxSize = 28;
// Characters of a face name; the buffer and the field add one byte for the closing zero.
constexpr int kFaceLength = 31;
// Style bits of a text default.
constexpr std::uint16_t kItalic = 1u << 0, kBold = 1u << 1, kUnderline = 1u << 2, kStrikeOut = 1u << 3;
constexpr int kParagraphShift = 4;
// Two bits, 4 and 5, so paragraph values run from 0 to 3; a 2 is stored as 0x20.
constexpr std::uint16_t kParagraph = 3u << kParagraphShift;
constexpr std::uint16_t kStyleBit7 = 1u << 7;

// Any non-zero switch sets the whole bit, so callers need not pass exactly 1.
std::uint16_t StyleBit(std::uint8_t on, std::uint16_t bit) {
    return on != 0 ? bit : 0;
}

}  // namespace

void cadSetTextParameters(tDrawingDocument& engine, const tTextParameters& p) {
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* text = state.GetTextDefault();
    cadPut(text, T::kHeight, static_cast<float>(p.height));
    text[T::kLorg] = p.justification;
    cadPut(text, T::kWidth, static_cast<float>(p.width));
    cadPut(state.GetViewDefaults(), kViewTextBoxSize, p.boxSize);
    cadPut(text, T::kSpacing, static_cast<float>(p.lineSpacing));
    char name[kFaceLength + 1];
    cadPutTextField(text, T::kFont, kFaceLength + 1, cadStrCopyN(name, p.face.c_str(), kFaceLength));
    cadPut(text, T::kPen, p.pen);
    cadPut(text, T::kAngle, static_cast<std::int16_t>(p.angle));
    // The other style bits (the stroke font's among them) stay as they are.
    const auto kept =
        static_cast<std::uint16_t>(cadGet<std::uint16_t>(text, T::kStyle) &
                                   ~(kItalic | kBold | kUnderline | kStrikeOut | kParagraph | kStyleBit7));
    // With an old style of 0x0105, bold on, the other switches off and paragraph 1, kept is 0x0100
    // and the new style 0x0112.
    const auto style = static_cast<std::uint16_t>(
        kept | StyleBit(p.bold, kBold) | StyleBit(p.italic, kItalic) | StyleBit(p.underline, kUnderline) |
        StyleBit(p.strikeOut, kStrikeOut) | ((p.paragraph << kParagraphShift) & kParagraph) |
        StyleBit(p.styleBit7, kStyleBit7));
    cadPut(text, T::kStyle, style);
    text[T::kPitch] = p.pitchAndFamily;
    text[T::kCharset] = p.charset;
}
