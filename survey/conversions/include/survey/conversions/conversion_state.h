#pragma once
// What the conversion commands share: the details record a command fills
// through its details dialog, and the one conversion state of the library,
// kept between commands. A command starts with one of the two beginnings
// below, each resetting its own part of the state; the format flag is
// never reset, so the last geographical format chosen holds.

#include "survey/entry/survey_records.h"

// The conversion record of the point commands: the LO systems converted
// from (the project's) and to, the constants added before and subtracted
// after, the point the command works on (COORD_CONVERSION's fields, so the
// shared "Coordinate Details" dialog edits it as it is), and the working
// values of the geographical and distance conversions.
struct CONVDETAIL : COORD_CONVERSION {
    double longitude = 0;          // degrees
    double latitude = 0;           // degrees
    double elevationConstant = 0;  // added to the base point's height
    double direction = 0;          // radians
    double measuredDistance = 0;   // metres
    double verticalAngle = 0;      // radians
    double temperature = 0;        // degrees Celsius
};

// The most points a user names for a conversion.
constexpr int kConversionSelectionMax = 100;

struct ConversionState {
    // 0: the points the user names; 1: every point the project's filter passes.
    int allPoints = 0;
    unsigned selection[kConversionSelectionMax] = {};
    int selectionCount = 0;
    // 0: geographical coordinates in decimal degrees; 1: as D.MMSS.
    int dmsFormat = 0;
    // 0: general units; 1: the user's factor.
    int unitMode = 0;
    double userFactor = 0;
    // Set once Escape was pressed, for dbfCheckEscape.
    int escape = 0;
    // The LO a geographical file is converted to.
    int destinationLo = 0;
    // 0 to 4: the gold-field grid of the mining-grid conversion.
    int miningGrid = 0;
    // 0: one layer, 1: the visible layers, 2: all layers; and the one layer.
    int textLayerMode = 0;
    int textLayer = 0;
};

ConversionState& conversionState();

// The point commands' beginning: surveyInitCoordConvertCommand (axis
// letters, separator and surface into coordConvertCommandSettings(), the
// record from the project's LO with no constants on "P1"), every working
// value of the record 0, no points named, all-points off, no user factor,
// Escape cleared.
void surveyBeginCoordConversion(CONVDETAIL& detail);
// The file and drawing commands' beginning: surveyInitFileConvertCommand
// (axis letters, separator and surface into fileConvertCommandSettings(),
// the project's point filter loaded), the destination LO the project's,
// the first mining grid, one text layer (the first), Escape cleared.
void surveyBeginFileConversion();
