#pragma once
// The speed profile on the open road: its settings in the road's design
// file, the design levels of layer 128 in the travel direction, and the run
// as the wizard's first page makes it, with its messages.

#include <vector>

#include "vertical/speed_profile.h"

struct SpeedProfileSettings {
    double startChg = 0.0;
    double endChg = 0.0;
    SpeedProfileVehicle vehicle;
    int carriageway = 0;  // 0 left, 1 right
    int drive = 0;        // 0 on the left, 1 on the right
    // 0 with increasing chainage: driving on the left in the left
    // carriageway, or on the right in the right one.
    int Direction() const { return carriageway == drive ? 0 : 1; }
};

// [SpeedProfile] of the design file, each value held within its edit's
// limits; the ends default to the road's first and last chainages.
SpeedProfileSettings LoadSpeedProfileSettings(double firstChg, double lastChg);
void SaveSpeedProfileSettings(const SpeedProfileSettings& settings);

// Layer 128 of the open road: a single road's or the left carriageway's
// level, or the right's on a dual road.
class RoadLevelRoute : public SpeedProfileRoute {
public:
    RoadLevelRoute(bool dual, bool right, int direction) : m_dual(dual), m_right(right), m_direction(direction) {}
    bool Level(double chainage, double& level) override;
    bool Step(double& chainage) override;

private:
    bool m_dual;
    bool m_right;
    int m_direction;
};

// The run over the open road with the settings given (stored first; a
// single road taken as its left carriageway); the
// warning and errors shown. False, the page staying, unless at least two
// points were reached.
bool RunRoadSpeedProfile(const SpeedProfileSettings& settings, bool dual, std::vector<SpeedProfilePoint>& points);
