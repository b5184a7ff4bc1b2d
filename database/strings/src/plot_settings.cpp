#include "database/strings/plot_settings.h"

#include <cstdlib>

#include "core/defaults.h"

std::string dbfPlotSection(const char* headName) {
    return std::string("StrLines_") + headName;
}

bool dbfStringLineShown(const std::string& section, const char* name) {
    char line[256] = {};
    coreGetJobDefault(section.c_str(), name, "1", line, sizeof line);
    return std::atoi(line) == 1;
}
