#pragma once
// The commands that look at points or rename them without moving them:
// identify a picked point in the report, find points by name, append the
// suffix character to picked points' names, and mark points as lying on a
// bank (or take the marks off), one by one or inside a drawn polygon.

#include "core/geometry_records.h"
#include "platform/win/array.h"

void terrainIDPoint();
void terrainLocatePoint();
void terrainAutoSuffix();
void terrainMarkBanks();

// Renames the points of the bank surface inside the closed polygon (its last
// vertex repeats its first; x vertical, y horizontal, as points hold them),
// then starts the next polygon. Escape stops after the point in hand.
void terrainMarkBanksInPolygon(CArray<PNT_2D_record>& polygon);

// Takes prefix off the front of name when name begins with it.
void terrainStripNamePrefix(char* name, const char* prefix);
