// The name patterns of a point filter and the neutral filter.

#include <cstring>

#include "core/string_functions.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"

namespace {

constexpr int kPatterns = 5;
// Patterns lie in one flat array, 17 bytes each: pattern 2 starts at offset 34, and the excludes
// follow the includes at 85.
constexpr int kPatternSize = 17;

bool AnyMatches(const char* name, const char* patterns) {
    const int length = static_cast<int>(std::strlen(name));
    for (int i = 0; i < kPatterns; ++i)
        if (coreMatching(name, patterns + i * kPatternSize, length))
            return true;
    return false;
}

}  // namespace

int dbfNameFilter(char* name, const char* patterns) {
    const char* firstInclude = patterns;
    const char* exclude = patterns + kPatterns * kPatternSize;
    // The first include alone decides here: empty or NONE lets nothing pass, and name is then left
    // untrimmed.
    if (firstInclude[0] == '\0' || std::strcmp(firstInclude, "NONE") == 0)
        return 0;
    coreTrimStr(name);
    if (std::strcmp(firstInclude, "ALL") != 0 && !AnyMatches(name, patterns))
        return 0;
    if (std::strcmp(exclude, "NONE") == 0)
        return 1;
    return AnyMatches(name, exclude) ? 0 : 1;
}

// After a reset the name tests of dbfNameFilter let any name pass: ALL skips the include patterns
// and NONE the exclude ones, so the -- in the other slots is not looked at.
void dbfResetFilter(NAMEFILT& filter) {
    filter = NAMEFILT{};
    for (int i = 0; i < kPatterns; ++i) {
        std::strcpy(filter.include[i], "--");
        std::strcpy(filter.exclude[i], "--");
    }
    std::strcpy(filter.include[0], "ALL");
    std::strcpy(filter.exclude[0], "NONE");
    filter.surface = kAllSurfaces;
}
