#pragma once
// The ground long section's run: the driver every long-section command ends
// in, the running state it shares with the bend point work, and the writing
// of one point to the ASCII file, the road and the report.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"

struct SURVCOORD;
class LongSection;

// Modes of the long-section family (LongSectionSettings::mode).
enum : int {
    kLongByBendPoints = 0,
    kLongFast = 1,
    kLongAlongChain = 2,
    kLongChainChainages = 3,
    kLongChainToString = 4,
};

constexpr int kMostBendPoints = 10000;  // also the bend table's room

// One entry of a heighted run's table: a bend point (value its point
// reference until it is heighted) or a profile point (value its elevation).
struct BendEntry {
    double chainage = 0;
    double value = 0;
    bool bend = false;
};

// A point the run stored into the road, as it was asked.
struct LongRoadPoint {
    double chainage = 0;
    bool named = false;  // a bend point, with its name and plan position
    std::string name;
    double y = 0, x = 0;
    double elevation = 0;
    bool ground = true;  // false: no ground there, the elevation no level
};

struct LongSectionRun {
    double chainage = 0;      // the running chainage
    FILE* ascii = nullptr;    // while the ASCII file is written
    bool storing = false;     // the road is open for the run's points
    bool roadFailed = false;  // a write of the road failed: later points would leave a gap
    bool holding = false;     // the road's writes are held until the segment ends
    // While holding: the points stored since the held records last reached
    // the disk, to be stored again one by one when writing them out fails.
    std::vector<LongRoadPoint> held;
    // The bend points whose heighting found no ground under them: their 0
    // is no level.
    std::vector<std::int32_t> groundless;
};
LongSectionRun& terrainLongSectionRun();

// Runs the long section of the family's mode to its end.
void terrainExtractLongSection();

// A bend point or a profile point into the road, as chainage records of kind
// 5 or 6 holding a one-point section on the road layer; nothing while the
// run is not storing. A point without ground is stored 0 high and coded
// kNoGroundCode.
void terrainStoreBendPoint(double chainage, const char* name, double y, double x, double elevation,
                           bool ground = true);
void terrainStoreLongPoint(double chainage, double elevation);
// The point to the ASCII file (when one is open), the road and the report;
// source, when given, ends the report line. Without ground the report
// says so where the level stands; the ASCII file keeps its number.
void terrainWriteBendPoint(double chainage, const SURVCOORD& point, double elevation,
                           const char* source = nullptr, bool ground = true);
// Whether the run's heighting found ground under the bend point.
bool terrainBendPointHasGround(std::int32_t ref);
// The report's level column for a point without ground.
inline constexpr const char* kNoGroundText = "no ground";
void terrainWriteProfilePoint(double chainage, double elevation);

// One segment's profile in the road window; an empty one shows nothing.
void terrainShowLongSection(LongSection& profile);

// Relative tolerance of the long sections: a exceeds b.
inline bool terrainLongExceeds(double a, double b) {
    return a > b + coreTolerance(b);
}
