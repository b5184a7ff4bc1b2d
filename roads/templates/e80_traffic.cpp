#include "templates/e80_traffic.h"

#include <cmath>

const std::array<E80LaneList, kE80LaneCounts> kE80LaneLists{{
    {"2 lanes", 2, {"Slow shoulder", "Lane 1", nullptr, nullptr, nullptr}},
    {"4 lanes", 4, {"Slow shoulder", "Lane 1", "Lane 2", "Fast shoulder", nullptr}},
    {"6 lanes", 5, {"Slow shoulder", "Lane 1", "Lane 2", "Lane 3", "Fast shoulder"}},
}};

namespace {

// By lane count and lane position. The fast shoulder of four lanes takes
// the share of the lane beside it, as the six-lane one does: left at 0 it
// would design that shoulder for no traffic at all.
constexpr double kLaneFactors[kE80LaneCounts][kE80MostLanes] = {
    {1.0, 1.0, 0.0, 0.0, 0.0},
    {0.95, 0.95, 0.3, 0.3, 0.0},
    {0.7, 0.7, 0.6, 0.25, 0.25},
};

constexpr double kClassLimits[] = {200000.0, 800000.0, 3000000.0, 12000000.0};
constexpr double kClassTolerance = 1e-12;

}  // namespace

double e80LaneFactor(int lanes, int lane) {
    if (lanes < 0 || lanes >= kE80LaneCounts || lane < 0 || lane >= kE80MostLanes)
        return 0.0;
    return kLaneFactors[lanes][lane];
}

E80Traffic e80Calculate(const E80Inputs& in) {
    E80Traffic out;
    if (in.axleLoad == 0.0)
        return out;
    out.daily = in.axles * std::pow(in.axleLoad / 80.0, in.exponent);
    out.initialYear = out.daily * std::pow(1.0 + in.growthBefore / 100.0, in.yearsToOpening);
    out.laneFactor = in.laneFactor;
    const double rate = in.growthAfter / 100.0;
    // Without growth the sum of the years is their number.
    const double years =
        rate == 0.0 ? in.designYears : (1.0 + rate) * (std::pow(1.0 + rate, in.designYears) - 1.0) / rate;
    out.design = out.initialYear * 365.0 * years * in.laneFactor;
    return out;
}

int e80TrafficClass(double designTraffic) {
    int trafficClass = 0;
    for (const double limit : kClassLimits) {
        if (designTraffic < limit * (1.0 - kClassTolerance))
            return trafficClass;
        ++trafficClass;
    }
    return trafficClass;
}
