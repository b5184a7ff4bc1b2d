#pragma once
// What the five calculations that make a point share: the new record, its
// height while automatic interpolation is on, and its passage through the
// "Enter Coordinate" dialog into the database and onto the site.

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

// A zeroed record at (x, y) with the name, the height and the family's new
// point surface.
SURVCOORD terrainCalcNewRecord(const char* name, PNT_2D_record at, double z);
// The height interpolated at the point while automatic interpolation is on,
// else 0.
double terrainCalcInterpolatedHeight(PNT_2D_record at);
// Shows the record for the user to change, keeps the surface chosen (and,
// with takeName, the name as the next point name), adds the point and draws
// it. False when the user cancelled or the database refused the point (then
// told).
bool terrainCalcStorePoint(SURVCOORD& rec, bool takeName);
// A point at (x, y) named the next point name and with the interpolated
// height, stored as terrainCalcStorePoint stores it.
bool terrainCalcStoreAt(PNT_2D_record at, SURVCOORD& rec);
// The reference of slot (1 to 4) read; false when it names no point.
bool terrainCalcPicked(int slot, SURVCOORD& rec);
