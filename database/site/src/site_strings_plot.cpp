// The strings pass of the site display: the listed terrain strings and the
// strings derived from them.

#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_passes.h"
#include "database/points/terrain_string_names.h"
#include "database/site/site_bank_settings.h"
#include "database/site/site_strings.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/plot_settings.h"
#include "database/strings/strings_file.h"
#include "site_strings_family.h"

namespace {

constexpr int kListedStrings = 64;
// Recalculated derived strings lose their loops.
constexpr int kRecalcMode = 1;

const tSitePassRegistrar kStringsPass(SitePass::kStrings, dbfPlotStrings);

}  // namespace

void dbfPlotStrings(int& escaped) {
    escaped = 0;
    if (dbfCadWindow() == nullptr)
        return;
    dbfDispStatus("Plotting terrain strings (Esc to cancel)", 1);
    dbfLoadBankSettings();
    bool drawn = false;
    for (int n = 1; n <= kListedStrings; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", n);
        char name[64] = {};
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        if (name[0] == 0)
            continue;
        // The file name is made from a copy: the listed name stays the family's
        // key. A name of digits gains a '_', so the copy has room for one more.
        char fileName[sizeof name + 1] = {};
        std::memcpy(fileName, name, sizeof name);
        char path[MAX_PATH] = {};
        dbfTerrainStringsFileName(fileName, path);
        if (coreFileExist(path) == 0)
            continue;
        OpenStringsFile strings(path);
        const std::string section = dbfPlotSection(name);
        if (!strings || coreGetJobDefaultInt(section.c_str(), "Plot", 1) != 1)
            continue;
        drawn = true;
        dbfPlotString(name, strings.File(), dbfReadStringPlotSettings(section.c_str(), name));
        SiteStringsDrawn family;
        dbfPlotDerivedStrings(name, escaped, strings.File(), name, kRecalcMode, family);
    }
    if (drawn)
        dbfStringsClose();
    dbfDispStatus(nullptr, 2);
}
