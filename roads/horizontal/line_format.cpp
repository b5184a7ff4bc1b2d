#include "horizontal/line_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/win/fixed_text.h"

namespace {

// One conversion as written: its flags, width and precision resolved
// once the arguments a '*' stands for are taken.
struct tConversion {
    bool left = false;
    bool zeros = false;
    bool otherFlags = false;  // '+', ' ' or '#'
    bool widthTaken = false;  // '*': the width is an argument
    bool precisionTaken = false;
    int width = 0;
    int precision = -1;
    char length[3] = {};
    char kind = 0;
    std::string_view written;  // the conversion's text, '*' left as it stands
};

// The pieces of a line are a few characters each, for which the library's
// copy costs more in its call than in the copying: two blocks that overlap
// cover any size from one block to two. (A loop of small copies would be
// made a call of the library's copy again by the compiler.)
inline void CopyShort(char* to, const char* from, std::size_t size) {
    if (size > 32) {
        std::memcpy(to, from, size);
    } else if (size >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size >= 2) {
        std::memcpy(to, from, 2);
        std::memcpy(to + size - 2, from + size - 2, 2);
    } else if (size == 1) {
        *to = *from;
    }
}

// The line as it is written: what passes the buffer's text is cut, as
// vsnprintf cuts it. Past that text lies room for a field's blocks of
// digits and padding, so that they are written in place, not copied.
class tLineText {
public:
    void Append(const char* from, std::size_t size) {
        size = std::min(size, kMost - m_size);
        CopyShort(m_text + m_size, from, size);
        m_size += size;
    }
    void Append(std::string_view text) { Append(text.data(), text.size()); }
    void Append(std::size_t count, char with) {
        count = std::min(count, kMost - m_size);
        Fill(m_text + m_size, count, with);
        m_size += count;
    }
    tLineText& operator+=(char letter) {
        Append(1, letter);
        return *this;
    }
    // number padded with blanks to width, on the right when left; false,
    // nothing written, when the field would pass the buffer's text.
    bool AppendField(const tWinFixedNumber& number, int width, bool left) {
        const std::size_t size = static_cast<std::size_t>(number.size);
        const std::size_t pad = width > number.size ? static_cast<std::size_t>(width) - size : 0;
        if (size + pad > kMost - m_size)
            return false;
        char* at = m_text + m_size;
        if (!left) {
            Fill(at, pad, ' ');
            at += pad;
        }
        winWriteFixed(number, at);
        if (left)
            Fill(at + size, pad, ' ');
        m_size += size + pad;
        return true;
    }
    // In place of out's text, its room kept: the general assignment's
    // checks for text overlapping its own cost more than a line's copy.
    void CopyTo(std::string& out) const {
        out.resize(m_size);
        CopyShort(out.data(), m_text, m_size);
    }

private:
    static constexpr std::size_t kMost = kLineFormatBuffer - 1;
    static constexpr std::size_t kBlock = 16;
    // count letters at at, in blocks that may pass them by less than a block.
    static void Fill(char* at, std::size_t count, char with) {
        char block[kBlock];
        std::memset(block, with, kBlock);
        for (std::size_t done = 0; done < count; done += kBlock)
            std::memcpy(at + done, block, kBlock);
    }
    char m_text[kLineFormatBuffer + kBlock + kWinFixedTextMost];
    std::size_t m_size = 0;
};

void Pad(tLineText& out, std::size_t size, int width, char with = ' ') {
    if (width > 0 && size < static_cast<std::size_t>(width))
        out.Append(static_cast<std::size_t>(width) - size, with);
}

// text justified in the conversion's width.
void AppendJustified(tLineText& out, const tConversion& c, const char* text, std::size_t size) {
    if (!c.left)
        Pad(out, size, c.width);
    out.Append(text, size);
    if (c.left)
        Pad(out, size, c.width);
}

// Parses the conversion after a '%'; false for a length the general path
// must write. An unknown kind is refused when it is written.
bool ParseConversion(const char*& at, tConversion& c) {
    const char* const start = at;
    for (;; ++at) {
        if (*at == '-')
            c.left = true;
        else if (*at == '0')
            c.zeros = true;
        else if (*at == '+' || *at == ' ' || *at == '#')
            c.otherFlags = true;
        else
            break;
    }
    if (*at == '*') {
        c.widthTaken = true;
        ++at;
    } else {
        for (; *at >= '0' && *at <= '9'; ++at)
            c.width = c.width * 10 + (*at - '0');
    }
    if (*at == '.') {
        ++at;
        if (*at == '*') {
            c.precisionTaken = true;
            ++at;
        } else {
            c.precision = 0;
            for (; *at >= '0' && *at <= '9'; ++at)
                c.precision = c.precision * 10 + (*at - '0');
        }
    }
    int lengthSize = 0;
    while (lengthSize < 2 && (*at == 'h' || *at == 'l'))
        c.length[lengthSize++] = *at++;
    if (*at == 'L' || *at == 'j' || *at == 'z' || *at == 't' || *at == 'q')
        return false;
    c.kind = *at;
    if (!c.kind)
        return false;
    ++at;
    c.written = std::string_view(start, static_cast<std::size_t>(at - start));
    return true;
}

// The width and precision a '*' stands for, taken in their order.
void TakeStarArguments(tConversion& c, va_list& arguments) {
    if (c.widthTaken) {
        c.width = va_arg(arguments, int);
        if (c.width < 0) {
            c.left = true;
            c.width = -c.width;
        }
    }
    if (c.precisionTaken) {
        c.precision = va_arg(arguments, int);
        c.precision = c.precision < 0 ? -1 : c.precision;
    }
}

// Text and the conversion after it; the last piece may have no conversion.
struct tFormatPiece {
    std::string_view text;
    tConversion conversion;
    // A double in fixed notation, its width and precision in the format:
    // most of a listing's conversions, written without the general dispatch.
    bool plainFixed = false;
};

// A format taken apart, kept for the lines after: a listing writes each of
// its formats line after line, and taking one apart costs more than writing
// its text.
struct tParsedFormat {
    const char* source = nullptr;  // where it was read
    std::string format;            // its text then, which the pieces view
    std::vector<tFormatPiece> pieces;
    bool general = false;  // holds what only vsnprintf writes
};

void ParseFormat(const char* format, tParsedFormat& parsed) {
    parsed.source = format;
    parsed.format = format;
    parsed.pieces.clear();
    parsed.general = false;
    for (const char* at = parsed.format.c_str(); *at;) {
        tFormatPiece piece;
        const char* const percent = std::strchr(at, '%');
        if (!percent) {
            piece.text = at;
            parsed.pieces.push_back(piece);
            return;
        }
        piece.text = std::string_view(at, static_cast<std::size_t>(percent - at));
        at = percent + 1;
        if (!ParseConversion(at, piece.conversion)) {
            parsed.general = true;
            return;
        }
        const tConversion& c = piece.conversion;
        piece.plainFixed = c.kind == 'f' && !c.zeros && !c.otherFlags && !c.widthTaken && !c.precisionTaken;
        parsed.pieces.push_back(piece);
    }
}

// format taken apart, from those kept when it is one of them: the same
// place holding the same text (a format may be made in a buffer that is
// used again). A place may be kept in any of a set's four entries, so that
// formats whose places fall in one set do not take each other's turns.
const tParsedFormat& ParsedFormat(const char* format) {
    constexpr std::size_t kWays = 4;
    static std::array<tParsedFormat, 32 * kWays> kept;
    static std::size_t nextReplaced = 0;
    const auto place = reinterpret_cast<std::uintptr_t>(format);
    tParsedFormat* const set = &kept[((place * 0x9E3779B97F4A7C15ULL) >> 59) * kWays];
    tParsedFormat* unused = nullptr;
    for (tParsedFormat* entry = set; entry != set + kWays; ++entry) {
        if (entry->source == format) {
            if (std::strcmp(entry->format.c_str(), format) != 0)
                ParseFormat(format, *entry);
            return *entry;
        }
        if (!entry->source && !unused)
            unused = entry;
    }
    tParsedFormat& entry = unused ? *unused : set[nextReplaced++ % kWays];
    ParseFormat(format, entry);
    return entry;
}

// The conversion's own text written by snprintf with its widths resolved.
template <typename T>
void AppendBySnprintf(tLineText& out, const tConversion& c, T value) {
    std::string spec = "%";
    if (c.left)
        spec += '-';
    if (c.zeros)
        spec += '0';
    for (const char flag : c.written)
        if (flag == '+' || flag == ' ' || flag == '#')
            spec += flag;
        else if (flag != '-' && flag != '0')
            break;
    if (c.width > 0)
        spec += std::to_string(c.width);
    if (c.precision >= 0)
        spec += '.' + std::to_string(c.precision);
    spec += c.length;
    spec += c.kind;
    char text[kLineFormatBuffer];
    const int size = std::snprintf(text, sizeof text, spec.c_str(), value);
    if (size > 0)
        out.Append(text, std::min(static_cast<std::size_t>(size), sizeof text - 1));
}

void AppendWhole(tLineText& out, const tConversion& c, long long value) {
    if (c.precision >= 0 || c.otherFlags || (c.zeros && c.left))
        return AppendBySnprintf(out, c, value);
    char text[24];
    const std::size_t size =
        std::min(static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text), sizeof text);
    // The zeros go between the sign and the digits (there is one at least).
    if (c.zeros && value < 0 && size > 1) {
        out += '-';
        Pad(out, size, c.width, '0');
        out.Append(text + 1, size - 1);
        return;
    }
    if (c.zeros) {
        Pad(out, size, c.width, '0');
        out.Append(text, size);
        return;
    }
    AppendJustified(out, c, text, size);
}

inline void AppendFixed(tLineText& out, const tConversion& c, double value) {
    tWinFixedNumber number;
    if (c.kind != 'f' || c.zeros || c.otherFlags || !winPrepareFixed(value, c.precision < 0 ? 6 : c.precision, number))
        return AppendBySnprintf(out, c, value);
    if (out.AppendField(number, c.width, c.left))
        return;
    // Near the buffer's end: cut as the line is.
    char text[kWinFixedTextMost];
    winWriteFixed(number, text);
    AppendJustified(out, c, text, static_cast<std::size_t>(number.size));
}

void AppendText(tLineText& out, const tConversion& c, const char* text) {
    if (!text || c.zeros || c.otherFlags)
        return AppendBySnprintf(out, c, text);
    const std::size_t size = c.precision >= 0 ? strnlen(text, static_cast<std::size_t>(c.precision)) : std::strlen(text);
    AppendJustified(out, c, text, size);
}

// One conversion's argument taken and written; false when the general
// path must write the line.
bool AppendConversion(tLineText& out, const tConversion& c, va_list& arguments) {
    const bool isLong = c.length[0] == 'l';
    const bool isLongLong = isLong && c.length[1] == 'l';
    switch (c.kind) {
        case '%':
            out += '%';
            return c.written == "%";
        case 'd':
        case 'i':
            AppendWhole(out, c,
                        isLongLong ? va_arg(arguments, long long)
                        : isLong   ? va_arg(arguments, long)
                                   : va_arg(arguments, int));
            return true;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (isLongLong)
                AppendBySnprintf(out, c, va_arg(arguments, unsigned long long));
            else if (isLong)
                AppendBySnprintf(out, c, va_arg(arguments, unsigned long));
            else
                AppendBySnprintf(out, c, va_arg(arguments, unsigned));
            return true;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            AppendFixed(out, c, va_arg(arguments, double));
            return true;
        case 'c': {
            if (c.zeros || c.otherFlags || isLong)
                return false;
            const char letter = static_cast<char>(va_arg(arguments, int));
            // A NUL ends the buffer's text there.
            if (letter == '\0')
                return false;
            AppendJustified(out, c, &letter, 1);
            return true;
        }
        case 's':
            if (isLong)
                return false;
            AppendText(out, c, va_arg(arguments, const char*));
            return true;
        case 'p':
            AppendBySnprintf(out, c, va_arg(arguments, void*));
            return true;
        default:
            return false;
    }
}

void GeneralFormat(std::string& out, const char* format, va_list arguments) {
    char text[kLineFormatBuffer];
    std::vsnprintf(text, sizeof text, format, arguments);
    out = text;
}

}  // namespace

void LineFormat(std::string& out, const char* format, va_list arguments) {
    const tParsedFormat& parsed = ParsedFormat(format);
    va_list again, taken;
    va_copy(again, arguments);
    va_copy(taken, arguments);
    tLineText text;
    bool general = parsed.general;
    for (auto piece = parsed.pieces.begin(); !general && piece != parsed.pieces.end(); ++piece) {
        text.Append(piece->text);
        if (!piece->conversion.kind)
            break;
        if (piece->plainFixed) {
            AppendFixed(text, piece->conversion, va_arg(taken, double));
            continue;
        }
        if (piece->conversion.widthTaken || piece->conversion.precisionTaken) {
            tConversion conversion = piece->conversion;
            TakeStarArguments(conversion, taken);
            general = !AppendConversion(text, conversion, taken);
        } else {
            general = !AppendConversion(text, piece->conversion, taken);
        }
    }
    if (general)
        GeneralFormat(out, format, again);
    else
        text.CopyTo(out);
    va_end(taken);
    va_end(again);
}

std::string LineFormatOf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text;
    LineFormat(text, format, arguments);
    va_end(arguments);
    return text;
}
