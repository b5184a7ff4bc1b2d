#pragma once
// The plan geometry of one alignment element as every search tests pipes
// against it: a straight's segment, a curve's arc, a transition's chords,
// and the box that finds its candidate pipes. Plan points are (x north,
// y east), so arc angles run as bearings do.

#include <cmath>
#include <vector>

#include "core/geometry_records.h"
#include "database/crossings/alignment_element.h"
#include "database/crossings/plan_index.h"

namespace crossings {

// A pipe as the searches test it: its two ends with their levels and its
// size in metres (what the along test allows).
struct tServicePipe {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double level1 = 0, level2 = 0;
    double size = 0;
};

struct tChordPoint {
    double chainage, x, y;
};

class tJointHits;

struct tPreparedElement {
    char type = ' ';
    horele start;
    horele end;
    LINE_2D_record segment{};         // straights
    ARC_2D_record arc{};              // curves
    bool oldCentre = false;           // a curve of an old road file, centred on 0,0
    std::vector<tChordPoint> chords;  // transitions
    tBox box{};
    tJointHits* joint = nullptr;  // of the walk, which meets a pipe at a joint once
};

// A pipe met on an element: where along it (without the start offset) and
// at which level; a pipe found along a straight has both ends' values.
struct tPipeHit {
    double x = 0, y = 0;  // the point met (an along pipe's start)
    double offset = 0;
    double level = 0;
    double fromStart = 0;  // plan distance from the pipe's start to the point
    bool along = false;
    double secondOffset = 0;
    double secondLevel = 0;
};

// False when the element cannot be searched: a value not finite or beyond
// a million kilometres, a curve without radius, a transition whose span is
// not finite or over 1,000 km.
bool PrepareElement(const horele& element, const horele& next, tPreparedElement& prepared);

// Whether the pipe crosses the element (or, with along set, lies along a
// straight within its size), and where; only the pipe's ends are read, and
// its size for the along test.
bool HitElement(const tPreparedElement& element, const tServicePipe& pipe, bool along, tPipeHit& hit);
// The pipe's levels where the hit met it.
void LevelsOfHit(const tServicePipe& pipe, tPipeHit& hit);

// A million kilometres: no survey value reaches it, and sums of such values
// stay finite.
inline constexpr double kLargestValue = 1e9;

// Plain finite values, so damaged input never reaches the geometry. Inline:
// every pipe gathered is tested on seven values.
inline bool Sound(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestValue;
}

}  // namespace crossings
