#pragma once
// A tacheometric set-up as the user confirms it: the station, its
// coordinates, the instrument height, the orientation and index corrections
// and the distance corrections to apply; and the heading the set-up's
// reduced points are listed under.

struct TacheReductionState;

struct TacheSetup {
    // kTacheSeaLevel, kTacheScale, kTacheTemperature combined.
    unsigned char corrections = 0;
    double instrumentHeight = 0.0;
    double y = 0.0;
    double x = 0.0;
    double z = 0.0;
    // Radians.
    double orientation = 0.0;
    // Degrees, as entered.
    double temperature = 0.0;
    // Radians.
    double index = 0.0;
    double yConstant = 0.0;
    char station[17] = {};
};

// The set-up dialog on the state's station, instrument height, orientation
// and index corrections, the corrections unchecked with temperature and
// Y constant 0; on OK the state takes what was confirmed (the station record
// its name and coordinates, the index correction brought to at most half a
// turn). 0 on Cancel, the state untouched.
int surveyTacheSetupStation(TacheReductionState& state);
// The set-up heading of the output window.
void surveyTacheListSetup(const TacheReductionState& state);
