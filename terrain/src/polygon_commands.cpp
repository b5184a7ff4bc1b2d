// The polygon command words: each starts the polygon input for its use.

#include "database/points/site_display.h"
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

void terrainPolygonClip() {
    terrainStartPolygonInput(tPolygonUse::Clip);
}

void terrainPolygonCopy() {
    terrainStartPolygonInput(tPolygonUse::Copy);
}

void terrainPolygonArea() {
    terrainStartPolygonInput(tPolygonUse::Area);
}
