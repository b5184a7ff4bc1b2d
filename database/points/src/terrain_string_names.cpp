#include "database/points/terrain_string_names.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"

namespace {

constexpr const char* kUnsafeCharacters = ". \\:`~!@#$%^&*()-+=|/{}[]<>;',\"";
constexpr int kMostStrings = 64;

bool IsListNumber(const char* name) {
    if (*name == '\0')
        return false;
    for (const char* c = name; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    const long value = std::atol(name);
    return value >= 1 && value <= 250;
}

void ListedName(int i, char* buf, int size) {
    char key[16];
    std::snprintf(key, sizeof key, "StrName%d", i);
    coreGetJobDefault("TerrainStrings", key, "", buf, size);
}

}  // namespace

void dbfTerrainStringsFileName(char* name, char* file) {
    for (char* c = name; *c; ++c)
        if (std::strchr(kUnsafeCharacters, *c))
            *c = '_';
    if (IsListNumber(name))
        std::strcat(name, "_");
    dbfFileName(file, name, 768, 0);
    coreTrimStr(file);
}

int dbfGetStringNameFromFileName(const char* file, char* name) {
    const char* first = std::strchr(file, '.');
    const char* second = first ? std::strchr(first + 1, '.') : nullptr;
    if (!first || !second || first == file) {
        ErrorMessage("Improper file Name format. Should have format: Project.StringName.str");
        return 0;
    }
    std::size_t length = static_cast<std::size_t>(second - first - 1);
    if (length > 32)
        length = 31;
    std::memcpy(name, first + 1, length);
    name[length] = '\0';
    return 1;
}

int dbfTerrainStringSlot(const char* name) {
    for (int i = 1; i <= kMostStrings; ++i) {
        char listed[64];
        ListedName(i, listed, sizeof listed);
        if (std::strcmp(listed, name) == 0)
            return i;
    }
    return 0;
}

int dbfAddTerrainStringTvp(const char* name, int parent) {
    char settings[64];
    std::snprintf(settings, sizeof settings, "1,0,%d,0,0.0,0.003", dbfDefaultPen());
    char section[128];
    if (parent) {
        char parentName[64];
        ListedName(parent, parentName, sizeof parentName);
        if (parentName[0]) {
            std::snprintf(section, sizeof section, "StrLines_%s", parentName);
            coreSetJobDefault(section, name, settings);
        }
        return 0;
    }
    const int slot = dbfTerrainStringSlot("");
    if (slot == 0)
        return 0;
    char key[16];
    std::snprintf(key, sizeof key, "StrName%d", slot);
    coreSetJobDefault("TerrainStrings", key, name);
    std::snprintf(section, sizeof section, "StrLines_%s", name);
    coreSetJobDefault(section, "Plot", "1");
    coreSetJobDefault(section, name, settings);
    return slot - 1;
}
