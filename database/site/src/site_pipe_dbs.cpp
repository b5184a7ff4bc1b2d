// The pipe databases pass: the project's list of pipe databases walked in
// order, each one shown drawn from its own table.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/layer_names.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/site/site_pipe_dbs.h"

namespace {

const tSitePassRegistrar kPipeDatabasesPass(SitePass::kPipeDatabases, dbfPlotPipeDbs);

constexpr int kNameLength = 24;

// The drawing's coordinates are negated: labels then stand on the other side.
int Mirrored() {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr)
        return 0;
    double scale = 0, unitFactor = 0, originX = 0, originY = 0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    char paper[64] = {};
    cad->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast, &originX,
                           &originY, &reversed);
    return reversed != 0 ? 1 : 0;
}

std::string Setting(const char* section, const char* key) {
    char value[512] = {};
    coreGetJobDefault(section, key, "", value, sizeof value);
    return value;
}

void PlotDatabase(const char* name, const char* path, int mirror, int& escape) {
    CPipeDbTable table(path, name);
    const PipeDbStyle node(Setting(name, "NodeSym").c_str(), Setting(name, "NodeText").c_str());
    const PipeDbStyle link(Setting(name, "LinkSym").c_str(), Setting(name, "LinkText").c_str());
    char layer[kLayerNameLength + 1];
    std::snprintf(layer, sizeof layer, "Z_PIPE_%s", name);
    if (table.Open() != 0)
        dbfPlotPipeRecords(table, escape, node, link, layer, mirror);
    table.Close();
}

}  // namespace

void dbfPlotPipeDbs(int& escape) {
    escape = 0;
    const int mirror = Mirrored();
    for (int n = 1;; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n);
        const std::string entry = Setting("PipeDatabase", key);
        if (entry.empty())
            break;
        char name[kNameLength + 1] = {};
        char path[512] = {};
        coreGetField(entry.c_str(), "", name, sizeof name, 1, ',');
        coreGetField(entry.c_str(), "", path, sizeof path, 2, ',');
        if (name[0] != '\0' && coreGetJobDefaultInt(name, "Show", 0) == 1) {
            PlotDatabase(name, path, mirror, escape);
            if (escape != 0)
                break;
        }
        if (dbfCheckEscape(escape, 0) != 0)
            break;
    }
}
