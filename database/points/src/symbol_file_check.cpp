// The survey symbol drawing for the site display's point symbols.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/data_folders.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/names_table.h"
#include "site_display_state.h"

void dbfCheckSymbolFile() {
    SiteDisplayState& state = dbfSiteState();
    CCadWindow* cad = dbfCadWindow();
    if (!state.switches[kShowSymbols] || !cad)
        return;
    char path[1024] = {};
    long count = 0;
    cad->gsGetSymbolFileInfo(path, &count);
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find("surveysymbols") != std::string::npos)
        return;
    char folder[1024] = {};
    coreGetDefaultPath(folder);
    char line[1200];
    std::snprintf(line, sizeof line, "#SETSYMPTH \"%s\"", folder);
    cad->gsExecuteMacro(line);
    const std::string drawing = std::string(folder) + "SurveySymbols.drg";
    if (coreFileExist(drawing.c_str()))
        cad->gsExecuteMacro("#NEWSYMFL \"SurveySymbols\" \"N\" \"N\"");
    else {
        ErrorMessage(
            "Symbol plotting specified but symbol file\nSurveySymbols.drg not found in user directory");
        state.switches[kShowSymbols] = 0;
    }
}
