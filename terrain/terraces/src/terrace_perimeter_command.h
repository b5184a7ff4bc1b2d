#pragma once
// The terrace work a pick starts for the top, ground, merge and volume
// commands: the terrace's network and outer perimeter traced from the picked
// point, tracing failures told, and the command's action run on them; the
// inside test of the perimeter and the ground under a terrace marked and
// removed.

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"
#include "terrain_families.h"

class CMemFile;
class TerracePerimeterPolygon;

// The most references a perimeter may hold, its first point repeated.
constexpr unsigned kTerraceMostPerimeterRefs = 1u << 20;

// record and ref: the picked point; ref ends on the network's leftmost point.
// 1 when the action ran (delete ground also when the user kept the ground), 0
// when nothing could be traced, tracing failed, a dialog was cancelled, the
// merge did not run or the volume answered 0.
int terrainTerracePerimeterCommand(SURVCOORD& record, unsigned& ref);

// The network joined to ref into network and its outer perimeter from its
// leftmost point into perimeter, at most most references; ref becomes the
// leftmost point and the state's perimeter count the references written. A
// failure is told, its place marked, and answers false.
bool terrainTraceTerrace(unsigned& ref, CMemFile& network, CMemFile& perimeter, unsigned most);

// 1 when the record's plan position lies inside the closed perimeter (on an
// edge counts as inside), else 0. A computation testing many points loads the
// perimeter once and asks the polygon.
int terrainPointInPerimeter(const SURVCOORD& record, CMemFile& perimeter);
int terrainPointInPerimeter(const SURVCOORD& record, const TerracePerimeterPolygon& perimeter);

// Mark 1 on the ground-surface points inside the perimeter, 0 on the other
// points of limits; 0 when Escape stopped it (the marks written so far stay).
int terrainMarkGroundUnderTerrace(const RRect& limits, CMemFile& perimeter);
// Every point of limits with mark 1 drawn off the view and removed; Escape
// keeps those not removed yet.
void terrainRemoveMarkedGround(const RRect& limits);
