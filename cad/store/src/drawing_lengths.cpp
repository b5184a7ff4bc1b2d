// Lengths between drawing units and the text of a length field.

#include <charconv>
#include <cmath>

#include "cad/base/round_to_decimals.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/value_format.h"

namespace {

// Enough significant digits for every decimal a drawing keeps; six (the
// shortest general form) would cut 1234.568 to 1234.57 and a field read back
// unchanged would change the length.
constexpr int kLengthDigits = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal number with '.' whatever the desktop's locale; 0 when the text
// does not start with a finite one.
double ReadDecimal(const char* text) {
    while (IsBlank(*text))
        ++text;
    if (text[0] == '+' && text[1] != '-')
        ++text;
    const char* end = text;
    while (*end != '\0')
        ++end;
    double value = 0;
    const auto result = std::from_chars(text, end, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

}  // namespace

double tDrawingDocument::WorldToDrawingLength(double length) const {
    const std::uint8_t* dd = m_state->GetDrawingDefaults();
    const double factor = cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor);
    const double scale = cadGet<double>(dd, DrawingDefaultsLayout::kScale);
    return length * factor * m_layers.MagX(m_drawLayer) / scale;
}

std::string tDrawingDocument::FormatLength(double length) const {
    const double world = DrawingToWorldLength(length);
    const tValueFormat format = cadValueFormatOf(*m_state);
    if (format.units == kUnitsFeetInches)
        return cadFormatValuePrecise(format, world);
    const std::uint8_t* dd = m_state->GetDrawingDefaults();
    const int decimals = cadGet<std::int16_t>(dd, AngleTextLayout::kDistanceDecimals);
    char text[64] = {};
    const auto result = std::to_chars(text, text + sizeof text - 1, cadRoundToDecimals(world, decimals),
                                      std::chars_format::general, kLengthDigits);
    return std::string(text, result.ptr);
}

double tDrawingDocument::ParseLength(const char* text) const {
    if (text == nullptr)
        return 0;
    const bool feetInches = cadGet<std::int16_t>(m_state->GetDrawingDefaults(),
                                                 DrawingDefaultsLayout::kUnitsCode) == kUnitsFeetInches;
    const double world = feetInches ? cadParseFeetInches(text) : ReadDecimal(text);
    if (!std::isfinite(world))
        return 0;
    return WorldToDrawingLength(world);
}
