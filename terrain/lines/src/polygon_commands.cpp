// The polygon command words, each starting the polygon input for its use,
// and what the procedures the input hands polygons to share.

#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "point_edit_frame.h"
#include "polygon_input.h"
#include "terrain/polygons.h"
#include "terrain_families.h"

void terrainStartPolygonInput(tPolygonUse use) {
    pointCommandStart(terrainPerimeterHook);
    // After the opening, which puts the family back to its start.
    terrainFamilies().point.polygon.use = use;
}

bool terrainPolygonEscaped() {
    PointFamily& f = terrainFamilies().point;
    return dbfCheckEscape(f.escape, 1) != 0 || f.polygon.ended;
}

bool terrainAskPolygonFilter(NAMEFILT& filter, unsigned hiddenPages) {
    dbfResetFilter(filter);
    return dbfFilterDetails(&filter, hiddenPages, nullptr) != 0;
}

RRect terrainPolygonBounds(CArray<PNT_2D_record>& polygon) {
    dbfDispStatus("Converting polygon to rectangle", 4);
    RRect bounds;
    dbfPolyToRect(polygon, &bounds);
    dbfDispStatus(nullptr, 5);
    return bounds;
}

void terrainPolygonClip() {
    terrainStartPolygonInput(tPolygonUse::Clip);
}

void terrainPolygonCopy() {
    terrainStartPolygonInput(tPolygonUse::Copy);
}

void terrainPolygonArea() {
    terrainStartPolygonInput(tPolygonUse::Area);
}
