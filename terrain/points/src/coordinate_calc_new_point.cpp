/*
 * Makes a survey record, has the user confirm it and adds it to the database and the drawing. The
 * graphical family carries the next name and surface from one point to the next, and its slots
 * hold the picked references.
 */
#include "coordinate_calc_new_point.h"

#include <cstring>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_dialogs.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "database/site/site_points.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

// The position is already in the survey sense, so x goes to x without the swap that drawing needs.
SURVCOORD terrainCalcNewRecord(const char* name, PNT_2D_record at, double z) {
    SURVCOORD rec{};
    dbfNameCopy(rec.name, name);
    rec.x = at.x;
    rec.y = at.y;
    rec.z = z;
    rec.surface = terrainFamilies().graphical.baseSurface;
    return rec;
}

double terrainCalcInterpolatedHeight(PNT_2D_record at) {
    if (terrainIsAutoInterp() == 0)
        return 0;
    const TerrainState& state = terrainState();
    return dbfCalcHeight(at.y, at.x, state.interpSurface, state.interpDistance);
}

bool terrainCalcStorePoint(SURVCOORD& rec, bool takeName) {
    if (dbfEnterCoord(rec, 0) == 0)
        return false;
    GraphicalFamily& family = terrainFamilies().graphical;
    // Kept once the dialog is accepted, before the database is asked, so the choice stands even if
    // the point is then refused.
    family.baseSurface = rec.surface;
    if (takeName)
        dbfNameCopy(family.nextName, rec.name);
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) == 0) {
        ErrorMessage("Error adding point to database", terrainMainWindow());
        return false;
    }
    dbfPlotPoint(ref, rec, 1);
    return true;
}

bool terrainCalcStoreAt(PNT_2D_record at, SURVCOORD& rec) {
    rec = terrainCalcNewRecord(terrainFamilies().graphical.nextName, at, terrainCalcInterpolatedHeight(at));
    return terrainCalcStorePoint(rec, false);
}

// Slots count from 1, matching the hook's stages: slot 1 is picked[0].
bool terrainCalcPicked(int slot, SURVCOORD& rec) {
    return dbfGrabCoord(rec, terrainFamilies().graphical.picked[slot - 1]);
}
