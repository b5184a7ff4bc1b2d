// The display switches, the display filter and the surfaces' pens and line
// visibility.

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/site_display.h"
#include "site_display_state.h"

namespace {

bool InRange(unsigned s) {
    return s >= 1 && s <= 128;
}

}  // namespace

SiteDisplayState& dbfSiteState() {
    static SiteDisplayState state;
    return state;
}

void dbfSaveDisplayControl() {
    std::string line;
    for (int field = 1; field <= kSwitchCount; ++field) {
        if (field > 1)
            line += ',';
        line += std::to_string(dbfSiteState().switches[field]);
    }
    coreSetJobDefault("Terrain", "DisplayControl", line.c_str());
}

int dbfGetTerrainFilter(NAMEFILT& filter) {
    filter = dbfSiteState().filter;
    return dbfSiteState().switches[kShowFilter];
}

NAMEFILT* dbfGetTerrainFilterPointer(int& on) {
    on = dbfSiteState().switches[kShowFilter];
    return &dbfSiteState().filter;
}

void dbfSetTerrainFilter(int on) {
    dbfSiteState().switches[kShowFilter] = on;
}

int dbfTerrainPen(unsigned short surface) {
    const unsigned s = surface & 0xFFu;
    if (!InRange(s))
        return 1;
    return dbfSiteState().pens[s];
}

void dbfTerrainSetPen(unsigned short surface, int pen) {
    if (InRange(surface))
        dbfSiteState().pens[surface] = pen;
}

int dbfShowLine(unsigned short surface) {
    const unsigned s = surface & 0xFFu;
    return InRange(s) && !dbfSiteState().lineHidden[s] ? 1 : 0;
}

void dbfSetShowLine(unsigned short surface, int show, int refresh) {
    if (!InRange(surface))
        return;
    dbfSiteState().lineHidden[surface] = show ? 0 : 1;
    if (refresh)
        dbfUpdateSurfaceKey();
}
