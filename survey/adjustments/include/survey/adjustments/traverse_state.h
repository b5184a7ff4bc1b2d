#pragma once
// What a traverse reduction works on: the station table of its set-ups, the
// orientation list of one set-up, and the reduction's state. The orientation
// shown in the orientation dialog, the mean elevation and the temperature
// correction are the traverse book settings' (traverseBookSettings()).

#include <string>
#include <vector>

struct SURVCOORD;
struct TraverseRow;

// Orientation entries used at one set-up.
constexpr int kTraverseMaxOrientations = 40;

struct TraverseStation {
    int row = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // The network adjustment keeps the set-up's provisional orientation here.
    double spare = 0.0;
};
using TraverseStations = std::vector<TraverseStation>;

struct TraverseOrientation {
    int row = 0;
    double x = 0.0;
    double y = 0.0;
    // The join from the set-up to the point.
    double distance = 0.0;
    double direction = 0.0;
    // The observation's mean horizontal reading.
    double reading = 0.0;
};
using TraverseOrientations = std::vector<TraverseOrientation>;

struct TraverseReductionState {
    int mode = 1;  // TraverseReductionMode
    // Of the new points, chosen at the start.
    int surface = 1;
    // The book has outside orientations ("%" rows), network observations ("n").
    bool outsideOrientations = false;
    bool networkObservations = false;
    // The answer to "Manual input of outside orientation".
    bool manualOrientation = false;
};

TraverseReductionState& traverseReduction();

// Row r of the open traverse book; an empty row when there is none.
TraverseRow surveyTraverseRow(int r);
// The name of the set-up of table entry k.
std::string surveyStationName(const TraverseStations& stations, int k);
// The stored point of that name into rec, asked for when missing (the user
// may pick another point or type its coordinates in); its reference, 0 when
// refused.
unsigned surveyTraverseLookUp(const std::string& name, SURVCOORD& rec);
// Esc asked of the user; once pressed it stays pressed until the book's next
// command.
bool surveyTraverseEscape();
// Whether Esc was pressed, without asking again.
bool surveyTraverseEscaped();
