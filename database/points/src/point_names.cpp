// Point names: at most 16 characters, compared and numbered as the user typed them.

#include <cctype>
#include <cstring>
#include <string>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {

constexpr std::size_t kNameLength = 16;

}  // namespace

void dbfNameCopy(char* dst, const char* src) {
    // Blanks the user typed before a name do not take its characters.
    const char* start = src != nullptr ? src : "";
    while (*start == ' ')
        ++start;
    // Every point add names its point: no copy on the heap.
    const std::size_t length = strnlen(start, kNameLength);
    std::memmove(dst, start, length);
    dst[length] = '\0';
    // The leading blanks are gone already: only a blank or a line end at the
    // end of a longer name leaves the trim anything to do.
    if (const char last = length > 1 ? dst[length - 1] : ' '; last != ' ' && last != '\r' && last != '\n')
        return;
    coreTrimStr(dst);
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
