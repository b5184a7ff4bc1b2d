#pragma once
// Design traffic of one road lane in E80 standard axles (80 kN): the
// equivalent daily traffic of a measured axle load, grown to the opening
// year, shared out to the lane and summed over the structural design period;
// and the traffic class that total falls in.

#include <array>

// The lane lists, by the "No. of lanes" position (2, 4 or 6 lanes).
inline constexpr int kE80LaneCounts = 3;
inline constexpr int kE80MostLanes = 5;
struct E80LaneList {
    const char* countText;  // "2 lanes" ...
    int count;              // entries of the lane list
    std::array<const char*, kE80MostLanes> lanes;
};
extern const std::array<E80LaneList, kE80LaneCounts> kE80LaneLists;

// The lane distribution factor Be of lane position lane in the list of lane
// count position lanes; 0 for a position either list does not hold.
double e80LaneFactor(int lanes, int lane);

struct E80Inputs {
    double axleLoad = 0.0;      // P, kN
    int axles = 2;              // N
    double exponent = 2.0;      // n
    double yearsToOpening = 1;  // x
    double growthBefore = 1;    // i1, % a year
    double designYears = 1;     // y
    double growthAfter = 1;     // i2, % a year
    double laneFactor = 0.0;    // Be
};

struct E80Traffic {
    double daily = 0.0;        // E
    double initialYear = 0.0;  // Ei
    double laneFactor = 0.0;   // Be as used
    double design = 0.0;       // the cumulative design traffic
};

// Everything 0 when there is no axle load.
E80Traffic e80Calculate(const E80Inputs& in);

// The traffic class 0 (E0) to 4 (E4) of a design traffic: the first limit
// of 200 000, 800 000, 3 000 000 and 12 000 000 it stays below. A total
// within a relative 1e-12 of a limit counts as reaching it.
int e80TrafficClass(double designTraffic);
