/*
 * Turns a DXF stream, ASCII or binary, into groups of a code and a typed value, read through one
 * sliding buffer. Open or Attach must come first, since Start decides there from the leading bytes
 * which of the two readers Next will use. The first error stays in m_error and stops further
 * reading until Resume clears it and moves on to the next group 0, or to a header variable if
 * asked. Texts handed out are mostly views into the buffer, so they hold only until the next read,
 * which may shift or reallocate it.
 */
#include "platform/dwg/dxf_tokenizer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

// 4 MiB, the starting size of the buffer; Fill doubles it when one unfinished item takes up all of
// it.
constexpr std::size_t kChunk = 4 << 20;
constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";  // and a zero byte: 22 in all
constexpr std::size_t kSentinelLength = 22;

// Strips blanks and tabs at both ends, but a carriage return only at the back, where a line end
// may leave one.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. The
// whole text must be used up: "12abc" yields false although value has by then been set to 12, so
// callers must not use value after a failure.
bool ParseInteger(std::string_view s, std::int64_t& value) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Works like ParseInteger. std::from_chars ignores the locale, so the decimal sign is a point
// whatever the program has set.
bool ParseReal(std::string_view s, double& value) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Checks only the kinds narrower than 64 bits; the upper bounds are the unsigned ones, so 65535
// passes as an Int16 and keeps that value rather than becoming -1.
bool InRange(tDxfValueKind kind, std::int64_t v) {
    switch (kind) {
        case tDxfValueKind::kInt16:
            // Flags words are written unsigned by some programs.
            return v >= -32768 && v <= 65535;
        case tDxfValueKind::kInt32:
            return v >= -2147483648LL && v <= 4294967295LL;
        case tDxfValueKind::kBool:
            return v >= -128 && v <= 255;
        default:
            return true;
    }
}

}  // namespace

tDxfTokenizer::tDxfTokenizer() = default;

// A descriptor given to Attach stays open, as it belongs to the caller; one from Open is closed
// here and nowhere else, even if Start failed.
tDxfTokenizer::~tDxfTokenizer() {
    if (m_ownFd && m_fd >= 0)
        ::close(m_fd);
}

bool tDxfTokenizer::Open(const std::string& path) {
    m_name = path;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_error = "Can't open file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Only a regular file has a size worth keeping. For a pipe, or after Attach, m_total is left
    // as it was, and BytesLeft answers -1 while it is negative.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        m_total = st.st_size;
    m_fd = fd;
    m_ownFd = true;
    return Start();
}

bool tDxfTokenizer::Attach(int fd, const std::string& name) {
    m_name = name;
    m_fd = fd;
    m_ownFd = false;
    return Start();
}

// Fills the buffer for the first time and picks the format. A file too short for the sentinel is
// no error here: it is taken as ASCII, and Next then finds its end or its fault.
bool tDxfTokenizer::Start() {
    m_buffer.resize(kChunk);
    // Two bytes beyond the sentinel are wanted for the test of the code width below. Ensure also
    // returns false at a plain end of file, hence the added question to Failed.
    if (!Ensure(kSentinelLength + 2) && Failed())
        return false;
    const std::size_t have = m_end - m_begin;
    if (have >= kSentinelLength &&
        std::memcmp(m_buffer.data() + m_begin, kBinarySentinel, kSentinelLength) == 0) {
        m_binary = true;
        m_begin += kSentinelLength;
        m_offset = kSentinelLength;
        // Tells one-byte codes from two-byte ones by the second byte after the sentinel. A file
        // starting with group 0 "SECTION" has the bytes 0, 'S' with short codes, but 0, 0, 'S'
        // with wide ones.
        m_shortCodes = have > kSentinelLength + 1 && m_buffer[m_begin + 1] != 0;
    }
    return true;
}

// Keeps the first error only, as later ones tend to follow from it. The number is shown as a byte
// position in a binary file and as a line number otherwise. Resume will start from the last group
// delivered.
void tDxfTokenizer::Fail(std::int64_t line, const std::string& what) {
    if (!m_error.empty())
        return;
    m_error = m_name + (m_binary ? ": byte " : ": line ") + std::to_string(line) + ": " + what;
    m_resume = tResume::kAtLast;
}

// For errors in the input itself. Pass aligned as true only when the bad value has been consumed
// whole, so that the next line is a group code again; otherwise Resume has to search for a place
// to start.
void tDxfTokenizer::Fault(std::int64_t line, const std::string& what, bool aligned) {
    if (!m_error.empty())
        return;
    Fail(line, what);
    // Fail has just set kAtLast, so this must come after it.
    m_resume = aligned ? tResume::kNextGroup : tResume::kScan;
    m_resumeAtName = false;
}

// Returns true with a group pushed back, so that the next call of Next delivers it; false means
// there was no error or no further starting point was found. With variables set, a group 9 will do
// as well as a group 0.
bool tDxfTokenizer::Resume(bool variables) {
    if (!Failed())
        return false;
    if (m_firstFault.empty())
        m_firstFault = m_error;
    ++m_faults;
    tResume how = m_resume;
    m_error.clear();
    if (m_atEnd)
        return false;
    // The failure came after a group 0 was read, with nothing else delivered since: that group is
    // itself the place to go on from, and it is handed out again.
    if (how == tResume::kAtLast && m_last.code == 0 && m_last.kind == tDxfValueKind::kText) {
        m_pushedBack = true;
        return true;
    }
    m_pushedBack = false;
    for (;;) {
        if (how == tResume::kScan)
            return m_binary ? ScanBinary(variables) : ScanAscii(variables);
        tDxfGroup g;
        // Groups are read and dropped until a starting point turns up. Next has stored the group
        // in m_last by then, which is what gets pushed back.
        while (Next(g))
            if (g.code == 0 || (variables && g.code == 9)) {
                PushBack();
                return true;
            }
        if (!Failed())
            return false;
        // A further fault on the way counts with this one.
        how = m_resume == tResume::kScan ? tResume::kScan : tResume::kNextGroup;
        m_error.clear();
    }
}

namespace {

// What may follow a group code 0: the name of an entity, object, table,
// record or section mark (letters, digits, underscores; at least one letter).
// Among the bytes of a binary file only upper-case names of three or more
// characters are taken, as short runs of letters between zero bytes are common.
bool IsZeroGroupName(std::string_view s, bool binary) {
    if (s.empty() || s.size() > 255 || (binary && s.size() < 3))
        return false;
    // The letter is what keeps numbers out: "62" after a line "0" is a code and is refused, while
    // "3DFACE" is accepted.
    bool letter = false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (binary ? std::isupper(u) : std::isalpha(u))
            letter = true;
        else if (!std::isdigit(u) && c != '_')
            return false;
    }
    return letter;
}

// The name of a header variable: "$" and a name.
bool IsVariableName(std::string_view s, bool binary) {
    return s.size() > 1 && s.front() == '$' && IsZeroGroupName(s.substr(1), binary);
}

}  // namespace

// The lines no longer pair codes with values: a line "0" followed by a name
// can only be a group 0 (a value line "0" is followed by a code, a number).
bool tDxfTokenizer::ScanAscii(bool variables) {
    // NextAscii has already found the name of the next group 0 and consumed its line, so searching
    // on would miss it. The name comes from a string of its own, not from the buffer.
    if (m_resumeAtName) {
        m_resumeAtName = false;
        m_last = {};
        m_last.code = 0;
        m_last.kind = tDxfValueKind::kText;
        m_last.text = m_resumeName;
        m_last.line = m_resumeLine;
        m_pushedBack = true;
        return true;
    }
    bool zero = false, nine = false;
    std::string_view line;
    for (;;) {
        if (!NextLine(line)) {
            if (!Failed())
                return false;
            // A line too long for the buffer is passed over.
            m_error.clear();
            // Dropping all that is buffered guarantees progress. What remains of the long line is
            // then read as a line of its own, so a "0" or "9" seen earlier no longer counts.
            m_begin = m_end;
            zero = nine = false;
            continue;
        }
        const std::string_view text = Trim(line);
        if ((zero && IsZeroGroupName(text, false)) || (nine && variables && IsVariableName(text, false))) {
            m_last = {};
            m_last.code = zero ? 0 : 9;
            m_last.kind = tDxfValueKind::kText;
            m_last.text = text;
            // The line of the code, one above the name, as NextAscii reports it.
            m_last.line = m_line - 1;
            m_pushedBack = true;
            return true;
        }
        // Set anew for each line, so in "0", "0", "LINE" the second "0" is the one paired with the
        // name.
        zero = text == "0";
        nine = text == "9";
    }
}

// A binary file whose codes no longer line up: the next code 0 whose text
// is a name ends in a zero byte.
bool tDxfTokenizer::ScanBinary(bool variables) {
    const std::size_t codeBytes = m_shortCodes ? 1 : 2;
    for (;;) {
        // Room for the code, the longest name and its zero byte: "$" with 255 characters and the
        // zero make 257. The result is ignored because near the end of the file a shorter name may
        // still fit.
        Ensure(codeBytes + 257);
        if (Failed())
            return false;
        const std::size_t have = m_end - m_begin;
        if (have < codeBytes + 2)
            return false;
        // Taken anew on every round, after Ensure, which may have moved the buffer.
        const char* p = m_buffer.data() + m_begin;
        const bool zero = p[0] == 0, nine = variables && p[0] == 9;
        if ((zero || nine) && (codeBytes == 1 || p[1] == 0)) {
            std::size_t i = codeBytes;
            while (i < have && i < codeBytes + 256 && p[i] != 0)
                ++i;
            const std::string_view text(p + codeBytes, i - codeBytes);
            // i < have means that a zero byte was met or the length limit reached; the name check
            // refuses a text of 256 characters for group 0.
            if (i < have && (zero ? IsZeroGroupName(text, true) : IsVariableName(text, true))) {
                // Nothing has been consumed so far, so NextBinary reads the same bytes again as a
                // normal group. It bypasses Next, so m_last has to be set here.
                tDxfGroup g;
                if (!NextBinary(g))
                    return false;
                m_last = g;
                m_pushedBack = true;
                return true;
            }
        }
        // Advances one byte only, since a code may start at any position once the alignment is
        // lost.
        ++m_begin;
    }
}

std::int64_t tDxfTokenizer::BytesLeft() const {
    if (m_total < 0)
        return -1;
    return m_total - (m_offset + static_cast<std::int64_t>(m_begin));
}

// Moves the unread bytes to the front and reads more behind them, so every pointer or view into
// the buffer is void afterwards. False means end of file or a read error; Failed tells which.
bool tDxfTokenizer::Fill() {
    if (m_eof)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_offset += static_cast<std::int64_t>(m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    // Still full after the move, so the unread bytes are a single item that needs more room.
    // Without growth, read would be asked for 0 bytes and its 0 would look like the end of the
    // file.
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = m_name + ": read error: " + std::strerror(errno);
            m_resume = tResume::kScan;
            // Also set after a read error, so that a later Resume can use what is buffered but
            // does not read again.
            m_eof = true;
            return false;
        }
        if (n == 0) {
            m_eof = true;
            return false;
        }
        m_end += static_cast<std::size_t>(n);
        return true;
    }
}

// Makes n unread bytes available without consuming them. On false, the bytes that did arrive are
// still in the buffer.
bool tDxfTokenizer::Ensure(std::size_t n) {
    while (m_end - m_begin < n)
        if (!Fill())
            return m_end - m_begin >= n;
    return true;
}

// Yields the line without "\n" or "\r\n" and counts it in m_line. False without an error means
// that nothing is left; a last line lacking its line end is still delivered.
bool tDxfTokenizer::NextLine(std::string_view& line) {
    for (;;) {
        const char* start = m_buffer.data() + m_begin;
        const void* nl = std::memchr(start, '\n', m_end - m_begin);
        if (nl != nullptr) {
            const char* stop = static_cast<const char*>(nl);
            line = std::string_view(start, static_cast<std::size_t>(stop - start));
            m_begin += line.size() + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++m_line;
            return true;
        }
        // Reached only when no line end is buffered, this keeps a file without line ends from
        // growing the buffer without bound.
        if (m_end - m_begin > kMaxValueLength) {
            Fault(m_line + 1, "line too long", false);
            return false;
        }
        if (!Fill()) {
            if (Failed() || m_end == m_begin)
                return false;
            // The last line without its line end.
            line = std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
            m_begin = m_end;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++m_line;
            return true;
        }
    }
}

// A pushed-back group goes out first, without touching the buffer, so its text is still valid.
// m_last changes only on success and thus remains the last good group for Resume.
bool tDxfTokenizer::Next(tDxfGroup& group) {
    if (m_pushedBack) {
        m_pushedBack = false;
        group = m_last;
        return true;
    }
    if (Failed())
        return false;
    group.raw = false;
    const bool ok = m_binary ? NextBinary(group) : NextAscii(group);
    if (ok)
        m_last = group;
    else if (!Failed())
        m_atEnd = true;
    return ok;
}

// Reads two lines, the code and its value. The kind that belongs to the code decides how the value
// is parsed, and group.line is the line of the code.
bool tDxfTokenizer::NextAscii(tDxfGroup& group) {
    std::string_view codeLine;
    if (!NextLine(codeLine))
        return false;
    group.line = m_line;
    std::int64_t code = 0;
    if (!ParseInteger(codeLine, code) || code < -32768 || code > 32767) {
        // Blank lines at the very end are tolerated.
        if (Trim(codeLine).empty()) {
            std::string_view rest;
            while (NextLine(rest))
                if (!Trim(rest).empty()) {
                    Fault(m_line, "group code expected", false);
                    return false;
                }
            return false;
        }
        Fault(group.line, "not a group code: \"" + std::string(codeLine.substr(0, 40)) + "\"", false);
        // The value line before was a "0" and this line a name: the line lost
        // was the last value before them, and they are the next group 0.
        if (m_valueZero && IsZeroGroupName(Trim(codeLine), true)) {
            m_resumeName = std::string(Trim(codeLine));
            m_resumeLine = group.line - 1;
            m_resumeAtName = true;
        }
        return false;
    }
    group.code = static_cast<int>(code);
    group.kind = dxfValueKind(group.code);
    if (group.kind == tDxfValueKind::kInvalid) {
        Fault(group.line, "unknown group code " + std::to_string(code), false);
        return false;
    }
    std::string_view value;
    if (!NextLine(value)) {
        if (!Failed())
            Fault(group.line, "file ends after group code " + std::to_string(code), false);
        return false;
    }
    // Remembered for the next call, which needs it if its code line turns out to be a name.
    m_valueZero = Trim(value) == "0";
    switch (group.kind) {
        case tDxfValueKind::kText:
        case tDxfValueKind::kBinary:
            // The text is kept untrimmed, as blanks may belong to it. Binary data stays the line
            // of text it is in the file, with raw left false.
            group.text = value;
            return true;
        case tDxfValueKind::kReal:
            if (!ParseReal(value, group.real)) {
                Fault(m_line,
                      "group " + std::to_string(code) + " needs a number: \"" +
                          std::string(value.substr(0, 40)) + "\"",
                      true);
                return false;
            }
            return true;
        default:
            // "12.0" fails here, since parsing stops at the point, and is then accepted as the
            // real 12; "12.5" is refused because it is not whole.
            if (!ParseInteger(value, group.integer)) {
                // Some writers put a decimal point in integer groups.
                double real = 0;
                // The range first: a real beyond an integer's cannot be turned into one.
                if (ParseReal(value, real) && real > -1e15 && real < 1e15 &&
                    real == static_cast<double>(static_cast<std::int64_t>(real))) {
                    group.integer = static_cast<std::int64_t>(real);
                } else {
                    Fault(m_line,
                          "group " + std::to_string(code) + " needs an integer: \"" +
                              std::string(value.substr(0, 40)) + "\"",
                          true);
                    return false;
                }
            }
            if (!InRange(group.kind, group.integer)) {
                Fault(m_line,
                      "group " + std::to_string(code) + " out of range: " + std::to_string(group.integer),
                      true);
                return false;
            }
            return true;
    }
}

// Reads the code, then a value whose size follows from its kind. Every fault here is reported as
// not aligned, as the start of the next group is then unknown.
bool tDxfTokenizer::NextBinary(tDxfGroup& group) {
    group.line = m_offset + static_cast<std::int64_t>(m_begin);
    const std::size_t codeBytes = m_shortCodes ? 1 : 2;
    if (!Ensure(codeBytes)) {
        if (!Failed() && m_end != m_begin)
            Fault(group.line, "file ends inside a group code", false);
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_begin);
    int code = 0;
    if (m_shortCodes) {
        code = p[0];
        m_begin += 1;
        // With one-byte codes, 255 announces that the real code follows in two bytes, low byte
        // first: 255, 0xE8, 0x03 is code 1000.
        if (code == 255) {
            if (!Ensure(2)) {
                Fault(group.line, "file ends inside a group code", false);
                return false;
            }
            p = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_begin);
            code = static_cast<std::int16_t>(p[0] | (p[1] << 8));
            m_begin += 2;
        }
    } else {
        code = static_cast<std::int16_t>(p[0] | (p[1] << 8));
        m_begin += 2;
    }
    group.code = code;
    group.kind = dxfValueKind(code);
    if (group.kind == tDxfValueKind::kInvalid) {
        Fault(group.line, "unknown group code " + std::to_string(code), false);
        return false;
    }
    // Consumes n bytes and returns where they start, or null after reporting the fault. The
    // pointer holds only until the next call, which may refill the buffer. If a read error came
    // first, Fault leaves that message in place.
    auto fixed = [&](std::size_t n) -> const unsigned char* {
        if (!Ensure(n)) {
            Fault(group.line, "file ends inside the value of group " + std::to_string(code), false);
            return nullptr;
        }
        const auto* q = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_begin);
        m_begin += n;
        return q;
    };
    switch (group.kind) {
        case tDxfValueKind::kReal: {
            const unsigned char* q = fixed(8);
            if (q == nullptr)
                return false;
            std::memcpy(&group.real, q, 8);
            return true;
        }
        case tDxfValueKind::kInt16: {
            const unsigned char* q = fixed(2);
            if (q == nullptr)
                return false;
            // The cast restores the sign: the bytes 0xFF 0xFF give -1, whereas the ASCII reader
            // leaves a written 65535 as it is.
            group.integer = static_cast<std::int16_t>(q[0] | (q[1] << 8));
            return true;
        }
        case tDxfValueKind::kInt32: {
            const unsigned char* q = fixed(4);
            if (q == nullptr)
                return false;
            std::int32_t v;
            // Copied rather than read through a cast pointer, because the value can lie at any
            // address in the buffer.
            std::memcpy(&v, q, 4);
            group.integer = v;
            return true;
        }
        case tDxfValueKind::kInt64: {
            const unsigned char* q = fixed(8);
            if (q == nullptr)
                return false;
            std::memcpy(&group.integer, q, 8);
            return true;
        }
        case tDxfValueKind::kBool: {
            const unsigned char* q = fixed(1);
            if (q == nullptr)
                return false;
            group.integer = q[0];
            return true;
        }
        case tDxfValueKind::kBinary: {
            const unsigned char* q = fixed(1);
            if (q == nullptr)
                return false;
            // The length must be saved before the next call of fixed, which may move the buffer
            // under q. A length of 0 is valid and gives an empty text.
            const std::size_t n = q[0];
            const unsigned char* data = fixed(n);
            if (data == nullptr)
                return false;
            group.text = std::string_view(reinterpret_cast<const char*>(data), n);
            // Marks the text as plain bytes, to tell it from the line of text that the ASCII
            // reader gives for the same kind.
            group.raw = true;
            return true;
        }
        default: {
            for (;;) {
                // Computed again on each round, since Fill may have moved the start of the text;
                // the search for the zero byte then begins anew.
                const char* start = m_buffer.data() + m_begin;
                const void* zero = std::memchr(start, 0, m_end - m_begin);
                if (zero != nullptr) {
                    const auto n = static_cast<std::size_t>(static_cast<const char*>(zero) - start);
                    group.text = std::string_view(start, n);
                    m_begin += n + 1;
                    return true;
                }
                if (m_end - m_begin > kMaxValueLength) {
                    Fault(group.line, "text of group " + std::to_string(code) + " too long", false);
                    return false;
                }
                if (!Fill()) {
                    if (!Failed())
                        Fault(group.line, "file ends inside the text of group " + std::to_string(code),
                              false);
                    return false;
                }
            }
        }
    }
}
