/*
 * Translates DWG text markup into the drawing's own text form. Single-line texts and multi-line
 * texts each have their own scanner, and both share the decoders for characters given by
 * hexadecimal code. A scanner moves a position through the string, and each code handler leaves
 * that position behind what it consumed. Separate helpers take font attributes from multi-line
 * text, build dimension texts and name tolerance symbols.
 */
#include "cad/exchange/dwg_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/dwg/od_code_page.h"

namespace {

// Single bytes of code page 1252, not UTF-8.
constexpr char kDegree = static_cast<char>(0xB0), kPlusMinus = static_cast<char>(0xB1),
               kDiameter = static_cast<char>(0xD8);

int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The byte of two hexadecimal digits at the position, or -1.
int HexByte(const std::string& s, std::size_t at) {
    if (at + 2 > s.size())
        return -1;
    const int hi = Hex(s[at]), lo = Hex(s[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Skips to the next ";" (past it); without one only the code letter.
void SkipToSemicolon(const std::string& s, std::size_t& at) {
    const auto semicolon = s.find(';', at);
    at = semicolon == std::string::npos ? at + 1 : semicolon + 1;
}

}  // namespace

// Expects the position of the backslash. The code-page digit is not looked at, and only codes with
// a high byte of 0 can be shown: "\M+100B0" gives the byte B0, while other values and cut-off
// codes give "?".
char cadMifChar(const std::string& text, std::size_t at) {
    // "\M+" then a code-page digit, then four hexadecimal digits.
    if (at + 8 > text.size())
        return '?';
    const int high = HexByte(text, at + 4), low = HexByte(text, at + 6);
    return high == 0 && low >= 0 ? static_cast<char>(low) : '?';
}

// Also starts at the backslash, but has no code-page digit, so the four digits begin at offset 3.
// "\U+20AC" gives 20 and AC, joined to 20AC before the code page lookup.
char cadUnicodeChar(const std::string& text, std::size_t at) {
    if (at + 7 > text.size())
        return '?';
    const int high = HexByte(text, at + 3), low = HexByte(text, at + 5);
    if (high < 0 || low < 0)
        return '?';
    return odCodePage1252(static_cast<std::uint32_t>(high << 8 | low));
}

// Decodes a single-line text. The underline result holds for the whole text: one %%u anywhere sets
// it, and a second one does not clear it. Overline codes are dropped.
std::string cadTextFromDwg(const std::string& s, std::uint8_t& underline) {
    underline = 0;
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            const char next = i + 1 < s.size() ? s[i + 1] : '\0';
            const char plus = i + 2 < s.size() ? s[i + 2] : '\0';
            if ((next == 'M' || next == 'm') && plus == '+') {
                out += cadMifChar(s, i);
                // A code cut off by the end of the text has already given "?"; the min keeps the
                // position from passing the end.
                i = std::min(i + 8, s.size());
            } else if ((next == 'U' || next == 'u') && plus == '+') {
                out += cadUnicodeChar(s, i);
                i = std::min(i + 7, s.size());
            } else {
                out += '\\';
                ++i;
            }
            continue;
        }
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size() || s[i + 1] != '%') {
            out += '%';
            ++i;
            continue;
        }
        const char code = i + 2 < s.size() ? s[i + 2] : '\0';
        switch (std::toupper(static_cast<unsigned char>(code))) {
            case 'U':
                underline = 1;
                i += 3;
                continue;
            case 'D':
                out += kDegree;
                i += 3;
                continue;
            case 'P':
                out += kPlusMinus;
                i += 3;
                continue;
            case 'C':
                out += kDiameter;
                i += 3;
                continue;
            case 'O':
                i += 3;
                continue;
            case '%':
                out += '%';
                i += 3;
                continue;
            default:
                break;
        }
        if (std::isdigit(static_cast<unsigned char>(code))) {
            // Up to three digits of a character code.
            std::size_t end = i + 2;
            int value = 0;
            while (end < s.size() && end < i + 5 && std::isdigit(static_cast<unsigned char>(s[end])))
                value = value * 10 + (s[end++] - '0');
            // "%%176" gives the degree sign, and "%%1234" gives character 123 followed by a plain
            // "4". Values of 0 or above 255 are consumed without output.
            if (value > 0 && value < 256)
                out += static_cast<char>(value);
            i = end;
            continue;
        }
        // Only the first "%" is consumed; the rest is read again.
        ++i;
    }
    return out;
}

// Handles one code of a multi-line text. On entry the position is at the backslash or the first
// "%", and it moves on by at least one, which guarantees that the caller's loop ends. Formatting
// codes such as "\H2.5;" are skipped with their argument, and a paragraph mark becomes "\N".
void cadMTextCode(const std::string& s, std::string& out, std::size_t& at) {
    ++at;
    if (at >= s.size())
        return;
    const char c = s[at];
    switch (c) {
        case '%': {
            ++at;
            if (at >= s.size())
                return;
            const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(s[at])));
            // Degree and diameter become the drawing's own codes here, not the bytes used for
            // single-line text. For an unknown letter the position stays on it, so the caller
            // copies it as plain text.
            if (d == 'D')
                out += "\\D";
            else if (d == 'C')
                out += "\\O";
            else if (d == 'P')
                out += kPlusMinus;
            else
                return;
            ++at;
            return;
        }
        case 'C':
        case 'c':
        case 'F':
        case 'f':
        case 'H':
        case 'h':
        case 'W':
        case 'w':
        case 'S':
        case 's':
        case 'p':
            SkipToSemicolon(s, at);
            return;
        case 'L':
        case 'l':
        case 'O':
        case 'o':
            ++at;
            return;
        case 'P':
            out += "\\N";
            ++at;
            return;
        case '{':
        case '}':
            out += c;
            ++at;
            return;
        case 'U':
        case 'u':
        case 'M':
        case 'm':
            // A character by its code, as in single-line texts.
            if (at + 1 < s.size() && s[at + 1] == '+') {
                const bool unicode = c == 'U' || c == 'u';
                // The position already stands on the letter, while the decoders count from the
                // backslash, hence the -1 here and in the skip below.
                out += unicode ? cadUnicodeChar(s, at - 1) : cadMifChar(s, at - 1);
                at = std::min(at - 1 + (unicode ? 7 : 8), s.size());
                return;
            }
            SkipToSemicolon(s, at);
            return;
        default:
            SkipToSemicolon(s, at);
            return;
    }
}

// Strips the markup, then wraps the result by columns, taking a character as 0.7 of its height
// wide. A width of 70 and a height of 10 allow 10 columns.
std::string cadMTextToText(const std::string& contents, double width, double height) {
    // The column limit; no wrapping for a height of 0 or a limit beyond an int.
    const double columns = height != 0 ? width / (height * 0.7) : 0;
    int n = columns > 0 && columns < 1e9 ? static_cast<int>(columns) : 0;
    if (contents.empty())
        return {};
    std::string text;
    for (std::size_t i = 0; i < contents.size();) {
        const char c = contents[i];
        if (c == '{' || c == '}') {
            ++i;
        } else if (c == '\\') {
            cadMTextCode(contents, text, i);
        } else if (c == '%' && i + 1 < contents.size() && contents[i + 1] != '%') {
            text += '%';
            ++i;
        } else if (c == '%') {
            cadMTextCode(contents, text, i);
        } else {
            text += c;
            ++i;
        }
    }
    if (n <= 0)
        return text;
    // Wraps at no fewer than 3 columns. The position marks the start of the current line.
    n = std::max(n, 3);
    std::size_t pos = 0;
    while (text.size() - pos > static_cast<std::size_t>(n)) {
        const auto br = text.find("\\N", pos);
        // A break already within the limit starts a new line. The position moves to its "N", so
        // the next search can't find the same break again.
        if (br != std::string::npos && br - pos < static_cast<std::size_t>(n)) {
            pos = br + 1;
            continue;
        }
        // Looks backwards from the limit for a space and turns it into "\N". At 10 columns "hello
        // big world" is cut at index 9, giving "hello big\Nworld". Without a space to use,
        // wrapping stops.
        std::size_t p = pos + static_cast<std::size_t>(n);
        while (p > 0 && text[p] != ' ')
            --p;
        if (p == 0)
            break;
        text[p] = '\\';
        text.insert(p + 1, 1, 'N');
        pos = p + 1;
    }
    return text;
}

// Takes the font attributes from the first "\f" and the first "\C" of a text that contains a brace
// group. It only switches bold and italic on, so the caller's values stay where nothing is found.
void cadApplyMTextFont(const std::string& s, tMTextFont& font) {
    if (s.find('{') == std::string::npos)
        return;
    if (const auto f = s.find("\\f"); f != std::string::npos) {
        // The offsets rely on one-digit flags in fixed order: in "|b1|i0" the bold digit is 2 and
        // the italic digit 5 places after the first bar.
        if (const auto bar = s.find('|', f); bar != std::string::npos) {
            if (bar + 2 < s.size() && s[bar + 2] == '1')
                font.bold = true;
            if (bar + 5 < s.size() && s[bar + 5] == '1')
                font.italic = true;
        }
    }
    if (const auto c = s.find("\\C"); c != std::string::npos) {
        const auto semicolon = s.find(';', c);
        if (semicolon != std::string::npos)
            font.pen = std::atoi(s.substr(c + 2, semicolon - c - 2).c_str());
    }
}

// Formats the measured value and puts it in place of each "<>". Kind 2 appends a degree sign, 3
// puts "R" in front and 4 a diameter sign. With value 12.5, 2 decimals and kind 3, "2x <>" becomes
// "2x R12.50". An empty text becomes the value; other text without "<>" is left alone.
int cadFormatDimensionText(std::string& text, double value, int decimals, int kind) {
    std::string formatted = kind == 3 ? "R" : kind == 4 ? std::string(1, kDiameter) : std::string();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), value);
    formatted += buffer;
    if (kind == 2)
        formatted += kDegree;
    if (text.find("<>") != std::string::npos) {
        // The search resumes behind the inserted value, so inserted text is not scanned again.
        for (std::size_t at = text.find("<>"); at != std::string::npos;
             at = text.find("<>", at + formatted.size()))
            text.replace(at, 2, formatted);
    } else if (text.empty()) {
        text = formatted;
    }
    return 0;
}

std::string cadToleranceSymbolName(char letter) {
    // The characters of the GD&T font in the order of their letters.
    static const char* const kNames[] = {
        "ANGULARITY",       "PERPENDICULARITY", "FLATNESS",     "SURFACE_PROFILE",
        "CIRCULARITY",      "PARALLELISM",      "CYLINDRICITY", "CIRCULAR_RUNOUT",
        "SYMMETRY",         "POSITION",         "LINE_PROFILE", "LEAST_MATERIAL",
        "MAXIMUM_MATERIAL", "DIAMETER",         "SQUARE",       "PROJECTED",
        "CENTRE_LINE",      "CONCENTRICITY",    "REGARDLESS",   "TOTAL_RUNOUT",
        "STRAIGHTNESS",     "COUNTERBORE",      "COUNTERSINK",  "DEPTH"};
    // Only the lower-case letters a to x have a name; others give an empty string. "j" is index 9,
    // POSITION.
    if (letter < 'a' || letter > 'x')
        return {};
    return kNames[letter - 'a'];
}
