// Section names and the chainage order of vertices.

#include <cstdio>
#include <cstring>
#include <string>

#include "core/string_functions.h"
#include "database/strings/strings_file.h"

namespace {

constexpr std::size_t kLongestBase = 50;
constexpr std::size_t kNameSize = 32;

}  // namespace

// With wholeName false, "EDGE-2" and 3 give "EDGE-3"; with true, "EDGE-2-3". The out buffer needs
// room for kNameSize characters.
void dbfGetSectionName(char* out, const char* name, int number, bool wholeName) {
    std::string base(name, strnlen(name, kLongestBase));
    if (!wholeName)
        base = base.substr(0, base.find('-'));
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%d", number);
    const std::size_t suffixLength = std::strlen(suffix);
    // The base is shortened, never the number: 31 characters with "-12" are cut to 28, which makes
    // 31 and the terminator.
    if (base.size() + suffixLength >= kNameSize)
        base.resize(kNameSize - 1 - suffixLength);
    coreStrncpy(out, (base + suffix).c_str(), kNameSize);
}

// Both pointers must be vertices; the casts check nothing.
int dbfStringCompareFunc(void* a, void* b) {
    return dbfCompareChainages(static_cast<CVertexEle*>(a)->m_chainage, static_cast<CVertexEle*>(b)->m_chainage);
}
