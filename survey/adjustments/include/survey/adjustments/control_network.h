#pragma once
// The control network as its adjustment sees it: every station the book
// names once, in order of first appearance, and the sights of each set-up
// (a mean direction, a horizontal distance or both) read from the book
// through its row reader.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "survey/adjustments/network_shared.h"

struct ControlSetups;

// The most set-ups one network holds.
inline constexpr int kControlMaxSetups = 199;

// One observation row of a set-up.
struct ControlSight {
    int setup = 0;  // in set-up table order
    int from = 0;   // station indices of the station occupied and the one observed
    int to = 0;
    bool direction = false;
    double mean = 0;  // mean direction of the two faces, radians
    // Booked (not zero); it enters the adjustment only with a free end.
    bool distance = false;
    double horizontal = 0;  // metres, the slope distance made horizontal
};

struct ControlNetwork {
    // A free station's unknown is its index among the free ones, -1 when fixed.
    std::vector<NetworkStation> stations;
    std::vector<ControlSight> sights;
    // The station occupied at each set-up.
    std::vector<int> setupStations;

    int Setups() const { return static_cast<int>(setupStations.size()); }
    int FreeCount() const;
    // The orientations, then x and y of each free station.
    int Unknowns() const { return Setups() + 2 * FreeCount(); }
    bool DistanceUsed(const ControlSight& sight) const;
    // Each direction and each distance used.
    int Observations() const;
};

// The position of the named station among the first count of list, -1 when absent.
int surveyControlStationIndex(int count, std::span<const NetworkStation> list, std::string_view name);

// The open book's stations (every name from row 1 to the end of the book,
// all free, numbered in order) and sights. Empty refusal when the book can
// be adjusted, else what is wrong with it.
ControlNetwork surveyControlReadNetwork(const ControlSetups& setups, std::string& refusal);
