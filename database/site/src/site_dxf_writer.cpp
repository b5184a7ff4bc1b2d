#include "database/site/site_dxf_writer.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/messages.h"
#include "platform/win/fixed_digits.h"

namespace {

// Large enough that the stream sees few writes, small enough to stay in cache.
constexpr std::size_t kFlushAt = 1 << 16;
constexpr std::size_t kRealRoom = 400;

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

// A line break inside a value would end its line early, and every group
// code after it would be read out of step.
void CopyClean(const char* from, std::size_t size, char* to) {
    for (std::size_t i = 0; i < size; ++i)
        to[i] = from[i] == '\r' || from[i] == '\n' ? '_' : from[i];
}

// The code's line at at, its end returned (at most 13 characters).
char* CodeLine(int code, char* at) {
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

}  // namespace

char* dbfDxfFixed3(double value, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // From 2^52 on (whole numbers), and NaN or infinity: the library's own,
    // which rounds the exact binary value as printf does.
    if (biased >= 1075)
        return std::to_chars(out, out + kRealRoom, value, std::chars_format::fixed, 3).ptr;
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

tSiteDxfWriter::tSiteDxfWriter(FILE* file, int sign)
    : m_file(file), m_sign(sign), m_data(new char[kFlushAt + kLineRoom]), m_end(m_data.get()) {}

tSiteDxfWriter::~tSiteDxfWriter() {
    Flush();
}

void tSiteDxfWriter::Ended(char* end) {
    m_end = end;
    if (static_cast<std::size_t>(m_end - m_data.get()) >= kFlushAt)
        Flush();
}

void tSiteDxfWriter::Copy(std::string_view bytes, bool clean) {
    // In pieces, so that a value of any length passes through the buffer.
    while (!bytes.empty()) {
        const std::size_t room = kFlushAt + kLineRoom - static_cast<std::size_t>(m_end - m_data.get());
        const std::size_t size = bytes.size() < room ? bytes.size() : room;
        if (clean)
            CopyClean(bytes.data(), size, m_end);
        else
            std::memcpy(m_end, bytes.data(), size);
        Ended(m_end + size);
        bytes.remove_prefix(size);
    }
}

void tSiteDxfWriter::Code(int code) {
    Ended(CodeLine(code, m_end));
}

void tSiteDxfWriter::Text(std::string_view text) {
    Copy(text, true);
    Ended(EndLine(m_end));
}

void tSiteDxfWriter::Int(int value) {
    Ended(EndLine(std::to_chars(m_end, m_end + 16, value).ptr));
}

void tSiteDxfWriter::Real(double value) {
    Ended(EndLine(dbfDxfFixed3(value, m_end)));
}

void tSiteDxfWriter::Pair(int code, std::string_view text) {
    Code(code);
    Text(text);
}

void tSiteDxfWriter::Pair(int code, int value) {
    Code(code);
    Int(value);
}

void tSiteDxfWriter::PairReal(int code, double value) {
    Code(code);
    Real(value);
}

void tSiteDxfWriter::Position(double x, double y, int code) {
    const double s = m_sign != 0 ? -1.0 : 1.0;
    PairReal(code, s * y);
    PairReal(code + 10, s * x);
}

std::string tSiteDxfWriter::PairLines(int code, std::string_view text) {
    char line[16];
    std::string lines(line, CodeLine(code, line));
    const std::size_t start = lines.size();
    lines.resize(start + text.size());
    CopyClean(text.data(), text.size(), lines.data() + start);
    return lines += "\r\n";
}

void tSiteDxfWriter::Lines(std::string_view lines) {
    Copy(lines, false);
}

bool tSiteDxfWriter::Flush() {
    const auto size = static_cast<std::size_t>(m_end - m_data.get());
    m_end = m_data.get();
    if (size == 0 || m_file == nullptr)
        return !m_failed;
    const bool written = std::fwrite(m_data.get(), 1, size, m_file) == size && std::fflush(m_file) == 0;
    if (!written && !m_failed) {
        m_failed = true;
        ErrorMessage("Error writing to file");
    }
    return !m_failed;
}

const char* dbfDxfLineTypeName(int lineType) {
    static const char* const kNames[] = {"CENTERDD",   "CONTINUOUS", "DASHED", "DASHEDMID",
                                         "DASHEDSMAL", "DOTTED",     "CENTER"};
    return lineType <= 0 ? kNames[0] : kNames[lineType % 7];
}
