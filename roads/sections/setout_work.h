#pragma once
// The work area of the setting-out commands: made by the first of them on
// the current road and kept, the road's files open between commands, until
// another road function takes the road over; the sections, chainage record,
// pole lines, transform and the check-level table's depths and offsets the
// listings work in.

#include <array>

#include "database/road/road_records.h"
#include "database/strings/section_points.h"
#include "shell/module_values.h"

// One string line of the pole listing: its slope in percent and its levels
// at the left and the right pole; none where its target offset lies outside
// the section.
struct PoleLine {
    bool found = false;
    double slope = 0.0;
    double leftElevation = 0.0;
    double rightElevation = 0.0;
};

class CSetOutWork {
public:
    CSetOutWork();
    ~CSetOutWork();
    CSetOutWork(const CSetOutWork&) = delete;
    CSetOutWork& operator=(const CSetOutWork&) = delete;

    void ListProfileBoards();
    void ListPoles();
    void PrintPoleHeadings();
    void PrintPoleRow(double chainage, double leftPole, double rightPole);
    void CloseRoad();

    // The sections the listing reads, emptied with room for 200 points.
    void EmptySections();

    XSECTION check{};
    XSECTION base{};
    XSECTION depth{};
    CHGBASE chainageRecord{};
    std::array<PoleLine, 2> poles{};
    double transform[5][5]{};
    std::array<double, kSetOutLayers> layerDepths{};
    std::array<double, kSetOutOffsets> offsets{};
};

// The work area while it lives, else null.
CSetOutWork* setOutWork();
// Deletes the work area and gives up the road: the close function the
// Database library calls when another road function takes over.
void ReleaseSetOutWork();
