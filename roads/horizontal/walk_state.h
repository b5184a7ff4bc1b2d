#pragma once
// Where a chainage walk along the horizontal alignment stands: the next
// chainage, the last point given out, the listing file and the points of
// the listing in hand. One walk at a time; the settings it runs by are the
// shell's walk settings.

#include <cstdio>
#include <string>
#include <vector>

// A point handed to a caller instead of being listed: plan coordinates and
// its walk chainage.
struct WalkPoint {
    double x = 0.0;
    double y = 0.0;
    double chainage = 0.0;
};
using WalkPointList = std::vector<WalkPoint>;

struct HorWalkState {
    // The interval the next step takes; the drivers switch it per piece.
    double walkInterval = 10.0;
    // Listing lines also go here (the listing file), or null.
    FILE* listFile = nullptr;
    // Chainage of the next point, as shown.
    double walkChainage = 0.0;
    // Chainage of the last point given out, as shown; key points before it
    // are not given out again.
    double lastChainage = 0.0;
    double walkPointY = 0.0;
    double walkPointX = 0.0;
    double walkBearing = 0.0;
    // The last point given out was a curve's key point.
    int lastWasKey = 0;
    // The last point's chainage as the listing file prints it (as shown).
    double walkPointChainage = 0.0;
    // Offset points are listed instead of centre-line points.
    int offsetMode = 0;
    // The chainage index has no further chainage.
    int walkEnded = 0;

    // The join listing's previous point.
    int joinStarted = 0;
    double joinY = 0.0;
    double joinX = 0.0;
    std::string joinName;

    // The placing listing: the set-up station listed from, the first pass
    // that collects the stations and the stations' point records.
    double stationY = 0.0;
    double stationX = 0.0;
    std::string stationName;
    int collectStations = 0;
    std::vector<unsigned> stations;

    // Points walked since Escape was last polled.
    int sinceEscapePoll = 0;
};

HorWalkState& horWalk();
