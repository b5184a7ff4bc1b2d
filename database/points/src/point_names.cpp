// Point names: at most 16 characters, compared and numbered as the user typed them.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/points/database_utilities.h"

namespace {

constexpr std::size_t kNameLength = 16;

// What the trim takes off a name's end.
bool TrimmedAtEnd(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

}  // namespace

void dbfNameCopy(char* dst, const char* src) {
    // Blanks the user typed before a name do not take its characters.
    const char* start = src != nullptr ? src : "";
    while (*start == ' ')
        ++start;
    // Every point add names its point: no copy on the heap. The cut falls
    // between two letters, never inside one.
    const std::size_t length = coreUtf8WithinSize(std::string_view(start, strnlen(start, kNameLength + 1)), kNameLength);
    std::memmove(dst, start, length);
    dst[length] = '\0';
    // The leading blanks are gone already: only a blank or a line end at the
    // end of a longer name leaves the trim anything to do.
    if (length > 1 && !TrimmedAtEnd(dst[length - 1]))
        return;
    coreTrimStr(dst);
}

void dbfCutNameCopy(char* dst, std::string_view name) {
    const std::size_t length = coreUtf8WithinSize(name, kNameLength);
    // A name as the conversions make it has nothing to skip or trim.
    if (length > 1 && name[0] != ' ' && !TrimmedAtEnd(name[length - 1])) {
        std::memcpy(dst, name.data(), length);
        dst[length] = '\0';
        return;
    }
    char cut[kNameLength + 1];
    std::memcpy(cut, name.data(), length);
    cut[length] = '\0';
    dbfNameCopy(dst, cut);
}

int dbfNameCmp(char* a, char* b) {
    return std::strcmp(coreTrimStr(a), coreTrimStr(b)) == 0 ? 1 : 0;
}

void dbfIncrString(char* name) {
    const std::string text(name, strnlen(name, kNameLength));
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos)
        return;
    std::size_t end = first;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
        ++end;
    const long long value = std::stoll(text.substr(first, end - first));
    // A carry past 16 characters loses the last digits, as the name cannot grow.
    const std::string next = text.substr(0, first) + std::to_string(value + 1);
    coreStrncpy(name, next.c_str(), kNameLength + 1);
}
