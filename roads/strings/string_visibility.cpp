// Whether a road string is drawn is its line in the road's plot settings
// ([StrLines_Road<n>], first field 1 when shown): the family's main string
// stays hidden, the pivots are shown.

#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "strings/string_steps.h"

namespace {

constexpr const char* kShownLine = "1,0,1,0,0.0,0.003";

}  // namespace

void roadShowString(const char* name, bool shown) {
    char section[32];
    std::snprintf(section, sizeof section, "StrLines_Road%d", coreGetJobDefaultInt("Global", "RoadId", 1));
    char line[256] = {};
    coreGetJobDefault(section, name, "", line, sizeof line);
    coreTrimStr(line);
    if (std::strlen(line) < 2)
        std::snprintf(line, sizeof line, "%s", kShownLine);
    const char flag = shown ? '1' : '0';
    if (line[0] == flag && line[1] == ',')
        return;
    // The flag alone changes; the pen, style and the rest stay.
    const char* rest = std::strchr(line, ',');
    char written[256];
    std::snprintf(written, sizeof written, "%c%s", flag, rest ? rest : "");
    coreSetJobDefault(section, name, written);
}
