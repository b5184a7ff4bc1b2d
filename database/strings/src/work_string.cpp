#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/plot_settings.h"
#include "database/strings/string_selection.h"
#include "platform/ui/message_box.h"

namespace {

constexpr const char* kShownLine = "1,0,1,0,0.0,0.003";

void ShowLine(const std::string& section, const char* key) {
    char line[256] = {};
    coreGetJobDefault(section.c_str(), key, "", line, sizeof line);
    coreTrimStr(line);
    if (std::strlen(line) < 2) {
        std::strcpy(line, kShownLine);
    } else {
        line[0] = '1';
    }
    coreSetJobDefault(section.c_str(), key, line);
}

bool KeepSelected(const char* name) {
    char question[160];
    std::snprintf(question, sizeof question,
                  "String '%s' is currently selected.\nContinue function using this string?", name);
    CCadWindow* window = dbfCadWindow();
    return MessageBox(window != nullptr ? window->m_hWnd : nullptr, question, "Continue?",
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void dbfSetStringVisible(const char* path, const char* name) {
    char head[64] = {};
    if (dbfGetStringNameFromFileName(path, head) == 0) {
        return;
    }
    const std::string section = dbfPlotSection(head);
    coreSetJobDefaultInt(section.c_str(), "Plot", 1);
    ShowLine(section, name);
    if (std::strncmp(name, "CHG_", 4) == 0) {
        ShowLine(section, head);
    }
    coreFlushJobDefault();
}

int dbfGetWorkString(const char* prompt, char* name, char* path, int& index, int ask) {
    name[0] = 0;
    path[0] = 0;
    index = 0;
    if (dbfGetSelectedString(name) != 0) {
        coreGetJobDefault("TerrainStrings", "Selected", "", path, MAX_PATH);
        if (ask != 0 && !KeepSelected(name)) {
            name[0] = 0;
            path[0] = 0;
        }
    }
    if (path[0] == 0) {
        double distance = 0;
        if (dbfGetClosestString(prompt, true, false, name, path, index, distance) == 0) {
            return 0;
        }
    }
    dbfSetStringVisible(path, name);
    return 1;
}
