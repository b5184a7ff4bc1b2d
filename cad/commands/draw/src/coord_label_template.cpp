/*
 * Fills printf-like label formats with values, counts label texts upwards, and draws a label as
 * one text element per blank-separated field. The format is a single string shared by all template
 * objects: the constructor loads it from the settings and the destructor writes it back. Field
 * positions come from the split format, while the drawn words come from the label text, so
 * SetLabelText has to run before DrawLabel. AdvanceFormat then builds the next shared format from
 * both lists, and the split fields stay as they were until SplitFormat runs again.
 */
#include "cad/draw/coord_label_template.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "core/ini_list.h"

namespace {

constexpr const char* kSection = "COORDTABLE";
// Upper limit for a width or a precision. It also bounds the output of FormatNumber: the largest
// double has 309 digits before the point, so 309 + 1 + 99 characters fit its 512-byte buffer.
constexpr int kMostDigits = 99;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::int16_t kStyleBit7 = 0x80;

// One placeholder of a label format.
struct tPlaceholder {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    // -1 means that no precision was written, which differs from 0: "%f" gets six decimals, "%.0f"
    // none.
    int precision = -1;
    char conversion = 0;  // 's', 'f' or 'd'
};

// Reads a placeholder after its '%'; false for one the formatter does not take.
bool ReadPlaceholder(const std::string& format, std::size_t& i, tPlaceholder& p) {
    // Flags may come in any order and may repeat. A leading 0 is taken here, so "%05d" is the zero
    // flag with width 5.
    for (; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '-')
            p.left = true;
        else if (c == '+')
            p.plus = true;
        else if (c == ' ')
            p.space = true;
        else if (c == '0')
            p.zero = true;
        else if (c == '#')
            p.alternate = true;
        else
            break;
    }
    // False when the number goes above the limit.
    auto number = [&](int& value) {
        // Without digits the value stays 0, so a missing width is 0 and a lone '.' means precision
        // 0.
        value = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = value * 10 + (format[i++] - '0');
            // Tested after each digit, so value cannot pass 999 and a long run of digits cannot
            // overflow it.
            if (value > kMostDigits)
                return false;
        }
        return true;
    };
    if (!number(p.width))
        return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (!number(p.precision))
            return false;
    }
    // One 'l' is accepted and has no effect: "%ld" reads as "%d". In "%lld" the second 'l' is
    // taken as the conversion and refused.
    if (i < format.size() && format[i] == 'l')
        ++i;
    if (i >= format.size())
        return false;
    p.conversion = format[i++];
    // A text placeholder has to be bare: "%s" passes, "%10s" and "%-s" do not.
    if (p.conversion == 's')
        return !p.left && !p.plus && !p.space && !p.zero && !p.alternate && p.width == 0 && p.precision < 0;
    return p.conversion == 'f' || p.conversion == 'd';
}

// The sign and digits widened to the placeholder's width: blanks on the
// left, or on the right for '-', or zeros after the sign where they may go.
std::string Widen(const tPlaceholder& p, bool negative, const std::string& body, bool zerosAllowed) {
    // A minus sign goes before '+', and '+' before the blank flag. With '+', zero and width 6, the
    // body "42" becomes "+00042".
    const std::string sign = negative ? "-" : p.plus ? "+" : p.space ? " " : "";
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(p.width);
    if (length >= width)
        return sign + body;
    // Tested before the zeros, so '-' wins when both flags are given.
    if (p.left)
        return sign + body + std::string(width - length, ' ');
    if (p.zero && zerosAllowed)
        return sign + std::string(width - length, '0') + body;
    return std::string(width - length, ' ') + sign + body;
}

// A number as the numeric placeholders write it.
std::string FormatNumber(const tPlaceholder& p, double value) {
    char digits[512];
    if (p.conversion == 'd') {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        const long long whole = std::llround(value);
        // Negating as unsigned keeps the most negative long long defined, which a signed negation
        // would not.
        const auto magnitude =
            whole < 0 ? -static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude);
        std::string body(digits, r.ptr);
        // For 'd' the precision is a minimum number of digits: "%.3d" writes 7 as "007". A given
        // precision also turns off zero filling, so "%05.3d" gives two blanks and "007".
        if (p.precision >= 0 && static_cast<int>(body.size()) < p.precision)
            body.insert(0, static_cast<std::size_t>(p.precision) - body.size(), '0');
        // As in printf, the value 0 with precision 0 has no digits at all; a sign or the width may
        // still write something.
        if (p.precision == 0 && whole == 0)
            body.clear();
        return Widen(p, whole < 0, body, p.precision < 0);
    }
    // Infinity and nan are filled with blanks even under the zero flag, and nan gets no minus
    // sign.
    if (!std::isfinite(value))
        return Widen(p, std::signbit(value) && !std::isnan(value), std::isnan(value) ? "nan" : "inf", false);
    const int precision = p.precision < 0 ? 6 : p.precision;
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed, precision);
    if (r.ec != std::errc())
        return {};
    std::string body(digits, r.ptr);
    if (p.alternate && precision == 0)
        body += '.';
    // signbit also sees a negative zero, and a small negative value keeps its sign after rounding:
    // -0.001 with two decimals is "-0.00".
    return Widen(p, std::signbit(value), body, true);
}

INI_LIST* Settings() {
    return GetAllPaths()->Settings();
}

// A function-local static is built on first use and outlives each template object, so all of them
// read and change the same text.
std::string& SharedFormat() {
    static std::string format;
    return format;
}

// Any percent sign makes a field numeric, whatever conversion follows it.
bool IsNumericField(const std::string& field) {
    return field.find('%') != std::string::npos;
}

// The words of a text between runs of blanks; the run lengths into gaps when given.
std::vector<std::string> SplitFields(const std::string& text, std::vector<int>* gaps) {
    // Blanks at both ends are dropped, so n fields give n - 1 gaps: "X  %f" yields "X" and "%f"
    // with one gap of 2. An empty or all-blank text yields no fields.
    std::vector<std::string> fields;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return fields;
    const std::size_t last = text.find_last_not_of(' ');
    std::size_t i = first;
    while (i <= last) {
        // find returns npos after the last blank; the minimum then ends the word just behind the
        // last non-blank character.
        const std::size_t end = std::min(text.find(' ', i), last + 1);
        fields.push_back(text.substr(i, end - i));
        if (end > last)
            break;
        const std::size_t next = text.find_first_not_of(' ', end);
        if (gaps != nullptr)
            gaps->push_back(static_cast<int>(next - end));
        i = next;
    }
    return fields;
}

// The justification of a numeric field: the right-hand form of the same row.
int RightHandJustification(int j) {
    // Rows stay together: 2 and 5 both become 8, 12 and 15 both become 18. Values outside the
    // tested ranges, such as 8, are returned unchanged.
    if ((j >= 1 && j <= 3) || (j >= 10 && j <= 13))
        return j + 6;
    if ((j >= 4 && j <= 6) || (j >= 14 && j <= 16))
        return j + 3;
    return j;
}

}  // namespace

// Placeholders take the values in order and surplus values are ignored. On false, out still holds
// the part written before the failing placeholder, so use it only after true.
bool cadFormatLabel(const std::string& format, std::span<const tLabelValue> values, std::string& out) {
    out.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        tPlaceholder p;
        if (!ReadPlaceholder(format, i, p) || next >= values.size())
            return false;
        const tLabelValue& value = values[next++];
        if (p.conversion == 's') {
            if (!value.hasText)
                return false;
            out += value.text;
        } else {
            // 'd' is refused for a value not marked whole, whereas 'f' takes the number either
            // way.
            if (p.conversion == 'd' && !value.whole)
                return false;
            out += FormatNumber(p, value.number);
        }
    }
    return true;
}

// True when the format holds a readable 'd' placeholder. A double percent sign is skipped as a
// pair, so "%%d" does not count; after an unreadable placeholder the scan goes on from where the
// reader stopped.
bool cadLabelFormatCounts(const std::string& format) {
    for (std::size_t i = 0; i < format.size();) {
        if (format[i++] != '%')
            continue;
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        tPlaceholder p;
        if (ReadPlaceholder(format, i, p) && p.conversion == 'd')
            return true;
    }
    return false;
}

// Only the digits at the very end count on: "P1-09" becomes "P1-10" and the 1 in front stays.
// Without a final digit the last character moves to the next code, so "A" becomes "B".
std::string cadIncrementLabel(const std::string& text) {
    if (text.empty())
        return text;
    if (text.back() < '0' || text.back() > '9') {
        std::string next = text;
        next.back() = static_cast<char>(next.back() + 1);
        return next;
    }
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    const std::string run = text.substr(start);
    // The zeros in front of the value; a run of zeros is the value 0 behind them.
    std::size_t zeros = run.find_first_not_of('0');
    if (zeros == std::string::npos)
        zeros = run.size() - 1;
    std::string value = run.substr(zeros);
    // Plus one on the digits themselves, so a run of any length counts on.
    std::size_t k = value.size();
    // Trailing nines turn to 0 and the carry moves left: in "199" both nines become 0 and k stops
    // behind the 1, giving "200".
    while (k > 0 && value[k - 1] == '9')
        value[--k] = '0';
    // All digits were nines, so the number grows by one digit. It uses up a leading zero if there
    // is one, which keeps the width: "099" becomes "100".
    if (k == 0) {
        value.insert(0, 1, '1');
        if (zeros > 0)
            --zeros;
    } else {
        ++value[k - 1];
    }
    return text.substr(0, start) + std::string(zeros, '0') + value;
}

tCoordLabelTemplate::tCoordLabelTemplate(tCadEngine& engine) : m_engine(engine) {
    char buffer[kMaxCoordLabelFormat + 1] = {};
    INI_LIST* ini = Settings();
    if (ini != nullptr)
        ini->GetString(kSection, "FORMAT", buffer, sizeof buffer);
    // The buffer starts zeroed, so without settings it is still empty here and the default format
    // is used.
    SharedFormat() = buffer[0] != '\0' ? buffer : kDefaultCoordLabelFormat;
    m_incrementField = ini != nullptr ? ini->GetInt(kSection, "INCREMENT_FIELD", 0) : 0;
    m_engine.Commands().Prompts().AskInt("Enter field to increment (0 to increment none)", m_incrementField);
    if (ini != nullptr)
        ini->SetInt(kSection, "INCREMENT_FIELD", m_incrementField);
    // Has to come after the shared format is set, because the fields and gaps are cut from it.
    SplitFormat();
}

tCoordLabelTemplate::~tCoordLabelTemplate() {
    if (INI_LIST* ini = Settings())
        ini->SetString(kSection, "FORMAT", SharedFormat().c_str());
}

const std::string& tCoordLabelTemplate::GetFormat() {
    return SharedFormat();
}

void tCoordLabelTemplate::SplitFormat() {
    // SplitFields appends to the gaps, so those of the previous format have to go first.
    m_gaps.clear();
    m_formatFields = SplitFields(SharedFormat(), &m_gaps);
}

void tCoordLabelTemplate::SetLabelText(const std::string& text) {
    m_labelFields = SplitFields(text, nullptr);
}

// Counts character columns from the start of the format: for "X  %f", field 1 starts at 1 + 2 = 3,
// and right-aligned it is anchored at its end, 3 + 2 = 5.
int tCoordLabelTemplate::FieldOffset(int field, bool rightAligned) const {
    int offset = 0;
    for (int j = 0; j < field && j < static_cast<int>(m_formatFields.size()); ++j)
        offset += static_cast<int>(m_formatFields[j].size()) +
                  (j < static_cast<int>(m_gaps.size()) ? m_gaps[j] : 0);
    if (rightAligned && field > 0 && field < static_cast<int>(m_formatFields.size()))
        offset += static_cast<int>(m_formatFields[field].size());
    return offset;
}

// Returns the number of fields in the format, which can be more than were drawn, since a field
// without a matching label word is left out.
int tCoordLabelTemplate::DrawLabel(double x, double y) {
    m_engine.BeginCommand();
    tDrawingState& state = m_engine.GetDrawingState();
    const std::uint8_t* defaults = state.GetTextDefault();
    const double degrees = cadGet<double>(m_engine.GetPrototype(kRecCursor), CursorLayout::kLockedAngle);
    const double a = degrees / kDegreesPerRadian;
    const int fields = static_cast<int>(std::min(m_formatFields.size(), m_labelFields.size()));
    for (int i = 0; i < fields; ++i) {
        const bool numeric = IsNumericField(m_formatFields[i]);
        double w = cadGet<float>(defaults, TextDefaultLayout::kWidth);
        // A width of 0 is replaced by 0.426 of the text height: height 10 gives 4.26.
        if (w == 0)
            w = 0.71 * 0.6 * cadGet<float>(defaults, TextDefaultLayout::kHeight);
        const double t = FieldOffset(i, numeric) * 10000.0 * w;
        std::uint8_t* text = cadFillTextPrototype(m_engine, x + std::cos(a) * t, y + std::sin(a) * t,
                                                  m_labelFields[i].c_str());
        // The copy precedes the writes of angle, style and justification, so it cannot overwrite
        // them.
        std::memcpy(text + TextLayout::kDefaults, defaults,
                    TextLayout::kCharsetFrame - TextLayout::kDefaults);
        // The angle is stored in tenths of a degree, cut to a whole number: 12.5 becomes 125.
        cadPut(text, TextLayout::kAngle, static_cast<std::int16_t>(degrees * 10));
        cadPut(text, TextLayout::kStyle,
               static_cast<std::int16_t>(cadGet<std::int16_t>(text, TextLayout::kStyle) & ~kStyleBit7));
        const std::uint8_t justification = text[TextLayout::kLorg];
        if (numeric && justification != 0)
            text[TextLayout::kLorg] = static_cast<std::uint8_t>(RightHandJustification(justification));
        cadAddTextPrototype(m_engine);
        // Put back after the add, so the right-hand form made for a numeric field does not stay in
        // the record.
        text[TextLayout::kLorg] = justification;
    }
    return static_cast<int>(m_formatFields.size());
}

void tCoordLabelTemplate::AdvanceFormat() {
    if (m_incrementField == 0)
        return;
    std::string format;
    for (std::size_t i = 0; i < m_formatFields.size(); ++i) {
        const bool numeric = IsNumericField(m_formatFields[i]);
        const bool hasLabel = i < m_labelFields.size();
        // The increment field counts from 1, hence the + 1. Numeric fields keep their placeholder,
        // others take the label's word: with field 1 chosen, "P1  %f" turns into "P2  %f".
        if (static_cast<std::int32_t>(i) + 1 == m_incrementField && !numeric && hasLabel) {
            m_labelFields[i] = cadIncrementLabel(m_labelFields[i]);
            format += m_labelFields[i];
        } else if (numeric) {
            format += m_formatFields[i];
        } else if (hasLabel) {
            format += m_labelFields[i];
        } else {
            format += m_formatFields[i];
        }
        if (i < m_gaps.size())
            format += std::string(static_cast<std::size_t>(m_gaps[i]), ' ');
    }
    SharedFormat() = format;
}
