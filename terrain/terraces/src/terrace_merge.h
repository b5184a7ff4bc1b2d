#pragma once
// A designed terrace merged into the ground model: a copy of its network put
// on the base surface (or on a merge surface holding a copy of the ground),
// the ground lines crossing its perimeter cut, each perimeter point joined to
// the nearest ground point in each of eight directions, and the ground under
// it removed.

#include <array>

#include "database/points/survey_coord.h"

class CMemFile;

constexpr int kTerraceStitchSectors = 8;
// No candidate yet: farther than any the search can meet.
constexpr double kTerraceStitchEmpty = 2147483647.0;

// One direction's nearest candidate for a join from a perimeter point.
struct TerraceStitchSlot {
    double distance = kTerraceStitchEmpty;
    unsigned ref = 0;  // 0 for none
    double y = 0;
    double x = 0;
};
using TerraceStitchSlots = std::array<TerraceStitchSlot, kTerraceStitchSectors>;

// The merge of the traced terrace (network of networkCount references, the
// closed perimeter of perimeterCount), after the user agrees: 1 when merged,
// 0 when refused or a copy failed (nothing of the terrace merged then).
// The removal of the ground packs buckets: references held across the merge
// may name other points afterwards (terrainFollowTerracePoint).
int terrainMergeTerrace(CMemFile& network, unsigned networkCount, CMemFile& perimeter,
                        unsigned perimeterCount);

// Deletes the base surface's lines crossing the segment from point a to
// point b, lines to the terrace's copies (mark 2) excepted.
void terrainCutGroundLines(unsigned a, unsigned b);
// Joins perimeter point p to the nearest free ground point of each direction
// whose join crosses no line.
void terrainStitchPerimeterPoint(unsigned p);
// The sector (0 to 7) of a bearing from the x axis towards y, sector k
// spanning (2k - 1) pi / 8 to (2k + 1) pi / 8; a bearing on a boundary goes
// to the lower sector, pi / 8 and 15 pi / 8 to sector 0. -1 for no number.
int terrainStitchSector(double bearing);
// Fills the slots with the nearest free ground point of each sector within
// 20 of p in x and y; of equally near points the first met stays.
void terrainNearestBySector(unsigned p, const SURVCOORD& record, TerraceStitchSlots& slots);
// Empties the slots whose join from p would cross a line of the base surface.
void terrainDropCrossingCandidates(unsigned p, const SURVCOORD& record, TerraceStitchSlots& slots);

// ref, naming the point was before a merge, turned to where that point now
// stands: the merge's copy clears the temporary surface and the merge
// removes ground, each removal packing its bucket, under the terrace's own
// points too. Unchanged when the point is still there or cannot be found.
void terrainFollowTerracePoint(const SURVCOORD& was, unsigned& ref);
