#pragma once
// The settings of a chainage walk along the horizontal alignment: the
// chainage range, the intervals, the offsets and placing radius of the
// listings and the walk's options. The coordination details dialog edits
// them, the walk reads them; they live between walks.

#include <string>

struct WalkSettings {
    // Chainage as shown, where the walk starts.
    double startChainage = 0.0;
    // Running chainage the walk ends after.
    double stopChainage = 0.0;
    double straightInterval = 10.0;
    // 0 in the dialog means the straights interval.
    double curveInterval = 5.0;
    double leftOffset = 3.0;
    double rightOffset = 3.0;
    double placingRadius = 50.0;
    // Interval points fall on whole multiples of the interval.
    int roundToInterval = 1;
    // The walk visits the road's chainage index instead of intervals.
    int chainagesFromIndex = 0;
    // Key-point chainages are stored switched on.
    int keyChainagesOn = 0;
    // Listing lines also go to a text file.
    int spreadsheetOutput = 0;
};

WalkSettings& roadWalkSettings();

// The project's [HorizCurve] Coord into the settings: fields 1 to 7, and
// field 8 (the key chainages switched on) only with keyChainages, so that
// otherwise the value last read stays. Missing fields take the defaults
// above.
void LoadCoordSettings(WalkSettings& settings, bool keyChainages);
// Chainages are kept to the millimetre: a walk stepping by less would stand
// where it is.
constexpr double kLeastWalkInterval = 0.001;
// The message that refuses a walk by intervals whose step is not at least
// kLeastWalkInterval (an empty, negative or damaged one included) or is
// infinite; empty when the walk may go, as it always may from the index.
std::string WalkIntervalFault(const WalkSettings& settings);
// No interval of its own on curves (0): the walk keeps the straights' one.
void TakeStraightIntervalOnCurves(WalkSettings& settings);
// [HorizCurve] Coord as the dialog stores it.
std::string FormatCoordSettings(const WalkSettings& settings);
