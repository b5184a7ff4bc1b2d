/*
 * Reads and writes the table of superelevation radii in the settings source a caller names.
 * Loading and storing both build a row's key from its rate, so they meet on the same entries. The
 * source name is first reduced to a file path or an empty string, and the empty string stands for
 * the program settings on both paths.
 */
#include "shell/super_table.h"

#include <strings.h>

#include <cstdio>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "core/string_functions.h"
#include "shell/criteria_source.h"
#include "shell/super_rate.h"

namespace {

// "" for the program settings.
std::string Source(const std::string& file) {
    // The match ignores case, so "<NONE>" also means the program settings; an empty name passes
    // through unchanged.
    return strcasecmp(file.c_str(), "<none>") == 0 ? std::string() : file;
}

}  // namespace

double SuperRowRate(int row) {
    return 2.0 + 0.5 * row;
}

std::string SuperRowKey(int row) {
    char key[32];
    // One decimal is printed even for a whole rate: row 2 gives "Super3.0", not "Super3".
    std::snprintf(key, sizeof key, "Super%.1f", SuperRowRate(row));
    return key;
}

std::string SuperSpeedList(const std::string& file) {
    char list[1024];
    roadCriteriaSetting(Source(file), "SpeedRange", "Range", kSuperSpeedDefault, list, sizeof list);
    return list;
}

int SuperSpeedField(const std::string& list, int field) {
    return coreGetFieldInt(list.c_str(), 0, field, ',');
}

SuperTable LoadSuperTable(const std::string& file) {
    const std::string source = Source(file);
    SuperTable table{};
    for (int row = 0; row < kSuperTableRows; ++row) {
        char builtIn[256] = {};
        DefaultSuperGraphRow(row, builtIn, sizeof builtIn);
        char text[1024];
        roadCriteriaSetting(source, "SuperGraph", SuperRowKey(row).c_str(), builtIn, text, sizeof text);
        // Fields count from 1 and columns from 0, hence the shift by one.
        for (int column = 0; column < kSuperTableColumns; ++column)
            table[row][column] = coreGetFieldDouble(text, 0.0, column + 1, ',');
    }
    return table;
}

void StoreSuperTable(const std::string& file, const SuperTable& table) {
    const std::string source = Source(file);
    for (int row = 0; row < kSuperTableRows; ++row) {
        std::string text;
        for (int column = 0; column < kSuperTableColumns; ++column) {
            char field[32];
            // Radii lose their decimals here: 249.6 is stored as 250.
            std::snprintf(field, sizeof field, "%s%.0f", column == 0 ? "" : ",", table[row][column]);
            text += field;
        }
        const std::string key = SuperRowKey(row);
        if (source.empty())
            coreSetDefault("SuperGraph", key.c_str(), text.c_str());
        else
            TINIFile(source.c_str()).WriteString("SuperGraph", key.c_str(), text.c_str());
    }
}
