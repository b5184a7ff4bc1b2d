/*
 * Wraps the bytes of the drawing's dimension style record in typed accessors. An object is a copy:
 * it starts from Init or from a record, its setters write into m_bytes at the layout's offsets,
 * and nothing reaches the drawing until CopyTo writes the whole block back. The text settings form
 * a text default nested in the same bytes, so the text accessors go through TextDefault().
 */
#include "cad/render/dimension_defaults.h"

#include <cstring>

#include "cad/render/pen_table.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"

namespace {

using L = DimDefaultLayout;
using T = TextDefaultLayout;

// Standard colour numbers handed to cadStandardPen, not pens themselves.
constexpr int kWitnessColour = 5;
constexpr int kTextColour = 8;
constexpr int kStrokeFontBit = 8;

}  // namespace

tDimensionDefault::tDimensionDefault() {
    Init();
}

// Copies the full block without looking at the record's type or length, so record must not be null
// and must hold at least m_bytes.size() bytes.
tDimensionDefault::tDimensionDefault(const std::uint8_t* record) {
    std::memcpy(m_bytes.data(), record, m_bytes.size());
}

void tDimensionDefault::Init() {
    std::uint8_t* r = m_bytes.data();
    // The tolerance switch outlives a reset, so it has to be read before the fill clears it.
    const auto kept = cadGet<std::int16_t>(r, L::kTolerances);
    m_bytes.fill(0);
    cadPut(r, RecordHeaderLayout::kLength, kDimDefaultLength);
    cadPut<std::int16_t>(r, RecordHeaderLayout::kType, kRecDimDefault);
    cadPut(r, L::kTolerances, kept);
    cadPut(r, L::kWitnessPen, cadStandardPen(kWitnessColour));
    cadPut<std::int16_t>(r, L::kDecimalValues, 1);
    cadPut<std::int16_t>(r, L::kDecimals, 1);
    // Gap, overshoot and arrow sizes are in dimension units; the drawing code multiplies them by
    // kDimensionUnit.
    cadPut(r, L::kGap, 25.0);
    cadPut(r, L::kOvershoot, 25.0);
    cadPut(r, L::kArrowLength, 30.0);
    cadPut(r, L::kArrowWidth, 10.0);
    cadPut(r, L::kLineFeed, 2.5);
    cadPut<std::int16_t>(r, L::kSeparator, '.');
    tTextDefault text(r + L::kText);
    // The nested text default is set up first and its pen replaced afterwards; the other way
    // round, Init could overwrite the pen.
    text.Init();
    cadPut(r + L::kText, T::kPen, cadStandardPen(kTextColour));
    cadPut<std::int16_t>(r, L::kSurveyUpright, 1);
}

void tDimensionDefault::CopyTo(std::uint8_t* record) const {
    std::memcpy(record, m_bytes.data(), m_bytes.size());
}

// Only the lowest bit of on counts, so 2 clears the flag. bit runs from 0 to 15: with flags
// 0x0005, bit 1 and on = 1 the result is 0x0007.
void tDimensionDefault::SetFlag(int bit, int on) {
    auto flags = static_cast<std::uint16_t>(cadGet<std::int16_t>(m_bytes.data(), L::kFlags));
    const auto mask = static_cast<std::uint16_t>(1u << bit);
    flags = static_cast<std::uint16_t>((on & 1) != 0 ? flags | mask : flags & ~mask);
    cadPut(m_bytes.data(), L::kFlags, static_cast<std::int16_t>(flags));
}

// The final & 1 drops the copies of the sign that the shift brings in, so bit 15 reads as 1 and
// not -1.
int tDimensionDefault::Flag(int bit) const {
    return (cadGet<std::int16_t>(m_bytes.data(), L::kFlags) >> bit) & 1;
}

std::int32_t tDimensionDefault::GetWitnessPen() const {
    return cadGet<std::int32_t>(m_bytes.data(), L::kWitnessPen);
}
void tDimensionDefault::SetWitnessPen(std::int32_t pen) {
    cadPut(m_bytes.data(), L::kWitnessPen, pen);
}
std::int16_t tDimensionDefault::GetDecimalValues() const {
    return cadGet<std::int16_t>(m_bytes.data(), L::kDecimalValues);
}
void tDimensionDefault::SetDecimalValues(std::int16_t on) {
    cadPut(m_bytes.data(), L::kDecimalValues, on);
}
std::int16_t tDimensionDefault::GetDecimals() const {
    return cadGet<std::int16_t>(m_bytes.data(), L::kDecimals);
}
void tDimensionDefault::SetDecimals(std::int16_t decimals) {
    cadPut(m_bytes.data(), L::kDecimals, decimals);
}
std::int16_t tDimensionDefault::GetStyle() const {
    return cadGet<std::int16_t>(m_bytes.data(), L::kStyle);
}
void tDimensionDefault::SetStyle(std::int16_t style) {
    cadPut(m_bytes.data(), L::kStyle, style);
}
double tDimensionDefault::GetGap() const {
    return cadGet<double>(m_bytes.data(), L::kGap);
}
void tDimensionDefault::SetGap(double gap) {
    cadPut(m_bytes.data(), L::kGap, gap);
}
double tDimensionDefault::GetOvershoot() const {
    return cadGet<double>(m_bytes.data(), L::kOvershoot);
}
void tDimensionDefault::SetOvershoot(double overshoot) {
    cadPut(m_bytes.data(), L::kOvershoot, overshoot);
}
double tDimensionDefault::GetArrowLength() const {
    return cadGet<double>(m_bytes.data(), L::kArrowLength);
}
void tDimensionDefault::SetArrowLength(double length) {
    cadPut(m_bytes.data(), L::kArrowLength, length);
}
double tDimensionDefault::GetArrowWidth() const {
    return cadGet<double>(m_bytes.data(), L::kArrowWidth);
}
void tDimensionDefault::SetArrowWidth(double width) {
    cadPut(m_bytes.data(), L::kArrowWidth, width);
}
double tDimensionDefault::GetLineFeed() const {
    return cadGet<double>(m_bytes.data(), L::kLineFeed);
}
void tDimensionDefault::SetLineFeed(double feed) {
    cadPut(m_bytes.data(), L::kLineFeed, feed);
}
std::int16_t tDimensionDefault::GetUnit() const {
    return cadGet<std::int16_t>(m_bytes.data(), L::kUnit);
}
void tDimensionDefault::SetUnit(std::int16_t unit) {
    cadPut(m_bytes.data(), L::kUnit, unit);
}
char tDimensionDefault::GetSeparator() const {
    return static_cast<char>(cadGet<std::int16_t>(m_bytes.data(), L::kSeparator));
}
void tDimensionDefault::SetSeparator(char separator) {
    // Going through unsigned char keeps the stored number between 0 and 255; where char is signed,
    // 0xB7 would otherwise be stored as 0xFFB7.
    cadPut<std::int16_t>(m_bytes.data(), L::kSeparator, static_cast<unsigned char>(separator));
}
std::int16_t tDimensionDefault::GetTolerances() const {
    return cadGet<std::int16_t>(m_bytes.data(), L::kTolerances);
}
void tDimensionDefault::SetTolerances(std::int16_t on) {
    cadPut(m_bytes.data(), L::kTolerances, on);
}
std::int32_t tDimensionDefault::GetTextPen() const {
    return cadGet<std::int32_t>(TextDefault(), T::kPen);
}
void tDimensionDefault::SetTextPen(std::int32_t pen) {
    cadPut(TextDefault(), T::kPen, pen);
}
float tDimensionDefault::GetTextHeight() const {
    return cadGet<float>(TextDefault(), T::kHeight);
}
void tDimensionDefault::SetTextHeight(float height) {
    cadPut(TextDefault(), T::kHeight, height);
}
float tDimensionDefault::GetTextWidth() const {
    return cadGet<float>(TextDefault(), T::kWidth);
}
void tDimensionDefault::SetTextWidth(float width) {
    cadPut(TextDefault(), T::kWidth, width);
}
// The length is worked out for the 32-byte field and passed along, so std::string does not look
// for a closing zero itself.
std::string tDimensionDefault::GetFontName() const {
    return std::string(cadTextField(TextDefault(), T::kFont),
                       cadTextFieldLength(TextDefault(), T::kFont, 32));
}
void tDimensionDefault::SetFontName(const char* name) {
    cadPutTextField(TextDefault(), T::kFont, 32, name != nullptr ? name : "");
}
bool tDimensionDefault::IsStrokeFont() const {
    return ((cadGet<std::int16_t>(TextDefault(), T::kStyle) >> kStrokeFontBit) & 1) != 0;
}

// Hands out the record inside the drawing, not a copy: writing to it with CopyTo changes the style
// for whatever is drawn next.
std::uint8_t* cadDimensionDefaultRecord(tDrawingDocument& engine) {
    return engine.GetDrawingState().GetRecord(kRecDimDefault);
}
