#include "database/site/site_dxf_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

#include "platform/win/fixed_digits.h"

namespace {

// The lines of the codes 0..999, "%3d" and CRLF: codes are written millions
// of times.
constexpr auto kCodeLines = [] {
    std::array<std::array<char, 5>, 1000> lines{};
    for (int code = 0; code < 1000; ++code) {
        auto& line = lines[static_cast<std::size_t>(code)];
        line[0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        line[1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        line[2] = static_cast<char>('0' + code % 10);
        line[3] = '\r';
        line[4] = '\n';
    }
    return lines;
}();

// The decimal digits of whole at out, no leading zeros; the end returned.
char* WholeDigits(std::uint64_t whole, char* out) {
    const int count = winDigitCount(whole);
    winPutDigits(whole, count, out + count);
    return out + count;
}

char* EndLine(char* at) {
    at[0] = '\r';
    at[1] = '\n';
    return at + 2;
}

template <class Value>
Value Taken(const char*& at) {
    Value value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

char* IntLine(int value, char* at) {
    return EndLine(std::to_chars(at, at + 16, value).ptr);
}

char* RealLine(double value, char* at) {
    return EndLine(dbfDxfFixed3(value, at));
}

}  // namespace

char* dbfDxfFixed3(double value, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // From 2^52 on (whole numbers), and NaN or infinity: the library's own,
    // which rounds the exact binary value as printf does.
    if (biased >= 1075)
        return std::to_chars(out, out + kDxfFixedRoom, value, std::chars_format::fixed, 3).ptr;
    // |value| = mantissa / 2^shift exactly, shift at least 1, and the
    // thousandths are that times 1000 rounded half to even, as printf rounds.
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
    const int shift = biased != 0 ? 1075 - biased : 1074;
    const std::uint64_t scaled = mantissa * 1000;  // below 2^63
    std::uint64_t thousandths = 0;
    // From a shift of 64 on the thousandths are under a half.
    if (shift < 64) {
        thousandths = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        // Without a branch: which way a value rounds is a coin toss.
        thousandths += static_cast<std::uint64_t>(rest > half) |
                       (static_cast<std::uint64_t>(rest == half) & thousandths & 1);
    }
    // printf keeps the sign of a negative value that rounds to nothing.
    if ((bits >> 63) != 0)
        *out++ = '-';
    const std::uint64_t whole = thousandths / 1000;
    out = WholeDigits(whole, out);
    const auto part = static_cast<unsigned>(thousandths % 1000);
    out[0] = '.';
    out[1] = static_cast<char>('0' + part / 100);
    std::memcpy(out + 2, winFixedDigits::kDigitPairs + 2 * (part % 100), 2);
    return out + 4;
}

char* dbfDxfCodeLine(int code, char* at) {
    if (code >= 0 && code < 1000) {
        std::memcpy(at, kCodeLines[static_cast<std::size_t>(code)].data(), 5);
        return at + 5;
    }
    char text[16];
    char* const end = std::to_chars(text, text + sizeof text, code).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    if (length < 3) {
        std::memset(at, ' ', 3 - length);
        at += 3 - length;
    }
    std::memcpy(at, text, length);
    return EndLine(at + length);
}

void dbfDxfCopyClean(const char* from, std::size_t size, char* to) {
    for (std::size_t i = 0; i < size; ++i)
        to[i] = from[i] == '\r' || from[i] == '\n' ? '_' : from[i];
}

bool tSiteDxfBlock::PutText(Kind kind, std::string_view text) {
    const std::size_t size = text.size();
    char* at = Room(1 + sizeof size + size);
    at[0] = kind;
    std::memcpy(at + 1, &size, sizeof size);
    std::memcpy(at + 1 + sizeof size, text.data(), size);
    return Ended(kind == kText ? size + 2 : size);
}

void tSiteDxfBlock::Grow(std::size_t size) {
    // A block ends once its lines could make kFullAt bytes, and a value's
    // few bytes stand for many more: this much holds most blocks whole.
    const std::size_t room = std::max(m_used + size, std::max(2 * m_room, kFullAt / 8));
    auto values = std::make_unique_for_overwrite<char[]>(room);
    if (m_used != 0)
        std::memcpy(values.get(), m_values.get(), m_used);
    m_values = std::move(values);
    m_room = room;
}

void tSiteDxfBlock::MakeRoom() {
    if (m_bytesRoom >= m_most)
        return;
    m_bytes = std::make_unique_for_overwrite<char[]>(m_most);
    m_bytesRoom = m_most;
}

void tSiteDxfBlock::Make() {
    const char* at = m_values.get();
    const char* const end = at + m_used;
    char* out = m_bytes.get();
    while (at != end) {
        const Kind kind = static_cast<Kind>(*at++);
        switch (kind) {
            case kCode:
                out = dbfDxfCodeLine(Taken<int>(at), out);
                break;
            case kInt:
                out = IntLine(Taken<int>(at), out);
                break;
            case kReal:
                out = RealLine(Taken<double>(at), out);
                break;
            case kPairInt:
                out = dbfDxfCodeLine(Taken<int>(at), out);
                out = IntLine(Taken<int>(at), out);
                break;
            case kPairReal:
                out = dbfDxfCodeLine(Taken<int>(at), out);
                out = RealLine(Taken<double>(at), out);
                break;
            case kText:
            case kLines: {
                const auto size = Taken<std::size_t>(at);
                if (kind == kText) {
                    dbfDxfCopyClean(at, size, out);
                    out = EndLine(out + size);
                } else {
                    if (size != 0)  // an empty block may have taken no room
                        std::memcpy(out, at, size);
                    out += size;
                }
                at += size;
                break;
            }
        }
    }
    m_made = static_cast<std::size_t>(out - m_bytes.get());
}
