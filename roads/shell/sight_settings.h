#pragma once
// The sight distance settings of a road: one line of 17 fields in the
// project's [Vazuv] SightDist. The check fills them all; the envelope
// displays read only the first ten.

#include <string>

struct SightDistSettings {
    double sightDistance = 0.0;
    double eyeHeight = 0.0;
    double objectHeight = 0.0;
    double eyeOffset = 0.0;
    double objectOffset = 0.0;
    int ascendingPen = 0;
    int descendingPen = 0;
    // Dual carriageways: 0 the ascending direction is checked, 1 the descending.
    int chainDirection = 0;
    // Dual carriageways: 0 the left carriageway, 1 the right.
    int checkOn = 0;
    // The road layer of the final design sections.
    short batterLayer = 0;
    int envelopeToCad = 0;
    std::string envelopeLayer;
    short baseLayer = 0;
    double leftReserve = 0.0;
    double rightReserve = 0.0;
    int measurementInterval = 0;
    int showInVertical = 0;
    // The envelope lists existed before the check began.
    int listsShared = 0;
};

// Fields 1 to 10 as the envelope displays take them (a missing field:
// 200, 1.2, 1.2, 0, 0, pens 1 and 2, 0, 0, layer 2); the batter layer.
short ReadSightDisplaySettings(SightDistSettings& settings);
