// The current road's design file ("base.<road>.des"), one settings list bound
// to it at every access; changes are saved at once.

#include <cstdio>
#include <cstdlib>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"

namespace {

INI_LIST& DesignList() {
    static INI_LIST list;
    return list;
}

INI_LIST& BoundDesignList() {
    char path[MAX_PATH] = {};
    dbfFileName(path, "des", 32, 0);
    INI_LIST& list = DesignList();
    list.SetFile(path);
    return list;
}

}  // namespace

INI_LIST* dbfGetDesFile() {
    return &BoundDesignList();
}

void dbfResetDesFile() {
    DesignList().SetFile("");
}

void dbfGetRoadDefault(const char* section, const char* key, const char* def, char* buf, int size) {
    BoundDesignList().GetString(section, key, def, buf, size);
}

int dbfGetRoadDefaultInt(const char* section, const char* key, int def) {
    char text[64];
    char value[64] = {};
    std::snprintf(text, sizeof text, "%d", def);
    dbfGetRoadDefault(section, key, text, value, sizeof value);
    return std::atoi(value);
}

double dbfGetRoadDefaultDouble(const char* section, const char* key, double def) {
    char text[64];
    char value[64] = {};
    std::snprintf(text, sizeof text, "%.3f", def);
    dbfGetRoadDefault(section, key, text, value, sizeof value);
    return std::atof(value);
}

void dbfDeleteRoadSection(const char* section) {
    INI_LIST& list = BoundDesignList();
    list.DeleteSection(section);
    list.Save();
}

void dbfSetRoadDefault(const char* section, const char* key, const char* value) {
    if (section == nullptr || key == nullptr || value == nullptr)
        return;
    INI_LIST& list = BoundDesignList();
    list.SetString(section, key, value);
    list.Save();
}

void dbfSetRoadDefaultInt(const char* section, const char* key, int value) {
    char text[64];
    std::snprintf(text, sizeof text, "%d", value);
    dbfSetRoadDefault(section, key, text);
}

void dbfSetRoadDefaultDouble(const char* section, const char* key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", value);
    dbfSetRoadDefault(section, key, text);
}
