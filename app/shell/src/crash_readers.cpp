// The safe readers of the crash handler: memory, small files, the mapping
// list, INI values and the clock, all without the C library's allocating or
// locking functions.

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <ctime>

#include "crash_log.h"
#include "crash_sections.h"

namespace crash {

namespace {

// ASCII only: other bytes pass unchanged and no locale is consulted.
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares without case. As word has no zero within length, a text that ends early differs at its
// own zero and the loop stops there, so text may be shorter than length.
bool SameTextCut(const char* text, const char* word, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (ToLower(text[i]) != ToLower(word[i]))
            return false;
    }
    return true;
}

std::size_t Length(const char* text) {
    std::size_t length = 0;
    while (text[length])
        ++length;
    return length;
}

const char* SkipBlanks(const char* at) {
    while (*at == ' ' || *at == '\t')
        ++at;
    return at;
}

// Leaves at on the first character that is no hex digit, which is how ParseMapping moves along its
// line. "1f-" gives 1 * 16 + 15 = 31 and stops at the dash; no digit at all gives 0.
std::uintptr_t Hex(const char*& at) {
    std::uintptr_t value = 0;
    for (;; ++at) {
        const char c = ToLower(*at);
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<std::uintptr_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<std::uintptr_t>(c - 'a' + 10);
        else
            return value;
    }
}

// Reads one maps line "start-end perms offset dev inode path".
bool ParseMapping(char* line, Mapping& mapping) {
    const char* at = line;
    mapping.start = Hex(at);
    // A missing dash after the start address is the one thing that gets a line turned down.
    if (*at++ != '-')
        return false;
    mapping.end = Hex(at);
    at = SkipBlanks(at);
    while (*at && *at != ' ')
        ++at;
    at = SkipBlanks(at);
    mapping.offset = Hex(at);
    for (int field = 0; field < 2; ++field) {
        at = SkipBlanks(at);
        while (*at && *at != ' ')
            ++at;
    }
    // The path is the rest of the line, blanks included. It points into line, so it lasts only as
    // long as that buffer keeps this text.
    mapping.path = SkipBlanks(at);
    return true;
}

}  // namespace

// True only when all size bytes arrived: a range that runs into a hole gives a short count and
// fails, though target may be partly filled by then.
bool ReadMemory(std::uintptr_t address, void* target, std::size_t size) {
    // The kernel copies for us and reports a hole instead of faulting.
    iovec local{target, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    return ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

// size must be at least 1, as the closing zero is written even for an empty file. A longer file is
// cut at size - 1, and a read error after opening ends the text there instead of giving -1.
long ReadSmallFile(const char* path, char* buffer, std::size_t size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t filled = 0;
    // One read may return less than was asked for, as with files in /proc, so reading goes on to
    // the end or to a full buffer.
    while (filled + 1 < size) {
        const ssize_t got = ::read(fd, buffer + filled, size - 1 - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    buffer[filled] = 0;
    return static_cast<long>(filled);
}

// key counts only at the start of a line, and the first match wins. "MemTotal:  16000 kB" gives
// 16000: blanks are skipped and the digits end at the next blank.
unsigned long NumberAfter(const char* text, const char* key) {
    const std::size_t keyLength = Length(key);
    for (const char* line = text; *line;) {
        if (SameTextCut(line, key, keyLength)) {
            unsigned long value = 0;
            for (const char* at = SkipBlanks(line + keyLength); *at >= '0' && *at <= '9'; ++at)
                value = value * 10 + static_cast<unsigned long>(*at - '0');
            return value;
        }
        while (*line && *line != '\n')
            ++line;
        if (*line)
            ++line;
    }
    return 0;
}

// value needs limit + 1 bytes, since the zero goes behind up to limit characters. An empty value
// still counts as found.
bool IniValue(const char* text, const char* section, const char* key, char* value, std::size_t limit) {
    const std::size_t sectionLength = Length(section);
    const std::size_t keyLength = Length(key);
    bool inSection = false;
    for (const char* line = text; *line;) {
        const char* at = SkipBlanks(line);
        if (*at == '[') {
            // The bracket test keeps section "Main" from matching "[MainWindow]". It runs only
            // after the name matched, so it stays inside the text.
            inSection = SameTextCut(at + 1, section, sectionLength) && at[1 + sectionLength] == ']';
        } else if (inSection && SameTextCut(at, key, keyLength)) {
            const char* equals = SkipBlanks(at + keyLength);
            // Without '=' here the key is just the beginning of a longer one: "Path" against
            // "PathOld=x" stops at 'O', and the search goes on.
            if (*equals == '=') {
                const char* from = SkipBlanks(equals + 1);
                std::size_t length = 0;
                while (from[length] && from[length] != '\r' && from[length] != '\n' && length < limit)
                    ++length;
                while (length > 0 && (from[length - 1] == ' ' || from[length - 1] == '\t'))
                    --length;
                for (std::size_t i = 0; i < length; ++i)
                    value[i] = from[i];
                value[length] = 0;
                return true;
            }
        }
        while (*line && *line != '\n')
            ++line;
        if (*line)
            ++line;
    }
    return false;
}

// Both buffers are static, so visit must not start another walk, and mapping.path holds only until
// visit returns.
void ForEachMapping(bool (*visit)(const Mapping&, void*), void* data) {
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    static char chunk[8192];
    static char line[4096 + 256];
    std::size_t lineLength = 0;
    bool going = true;
    while (going) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got && going; ++i) {
            // A line can be split between two reads; line and lineLength carry its first part
            // over. Characters beyond 4351 are dropped up to the newline, so a very long path is
            // cut but the next line starts in step.
            if (chunk[i] != '\n') {
                if (lineLength + 1 < sizeof line)
                    line[lineLength++] = chunk[i];
                continue;
            }
            line[lineLength] = 0;
            lineLength = 0;
            Mapping mapping;
            if (ParseMapping(line, mapping))
                going = visit(mapping, data);
        }
    }
    ::close(fd);
}

// When no mapping holds the address, found and path stay untouched. pathSize must be at least 1
// for the zero.
bool MappingOf(std::uintptr_t address, Mapping& found, char* path, std::size_t pathSize) {
    struct Search {
        std::uintptr_t address;
        Mapping* found;
        char* path;
        std::size_t pathSize;
        bool hit;
    } search{address, &found, path, pathSize, false};
    ForEachMapping(
        [](const Mapping& mapping, void* data) {
            auto* search = static_cast<Search*>(data);
            // The end address is exclusive: 0x3000 belongs to the mapping that starts there, not
            // to the one that ends there.
            if (search->address < mapping.start || search->address >= mapping.end)
                return true;
            *search->found = mapping;
            std::size_t i = 0;
            for (; mapping.path[i] && i + 1 < search->pathSize; ++i)
                search->path[i] = mapping.path[i];
            search->path[i] = 0;
            // The walk reuses its line buffer, so found has to point at the caller's copy of the
            // path.
            search->found->path = search->path;
            search->hit = true;
            return false;
        },
        &search);
    return search.hit;
}

void FormatFileTime(char* buffer, std::size_t size, long long seconds) {
    seconds += InstalledFacts().utcOffset;
    // Days to a civil date (proleptic Gregorian), as the C library would.
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step back: -1 becomes day -1 with
    // 86399 seconds left.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts days from 1 March of year 0, which puts the leap day last in its year. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, shifted month 10, hence 1/1/1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    // Shifted months run from March as 0 to February as 11, so January and February belong to the
    // next calendar year.
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    // Two-second steps, as the file-time conversion gives.
    const int second = static_cast<int>(rest % 60) / 2 * 2;
    FormatInto(buffer, size, "%d/%d/%d %02d:%02d:%02d", month, day, year, static_cast<int>(rest / 3600),
               static_cast<int>(rest / 60 % 60), second);
}

}  // namespace crash
