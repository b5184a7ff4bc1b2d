#pragma once
// The values the horizontal alignment's smaller dialogs show and take back:
// the PI being edited or inserted, the curve fit, the chainage exchange with
// the point database and the track. Their runners load them from the
// settings; they live for the program run.

#include <string>

#include "horizontal/hor_records.h"
#include "shell/name_suffix.h"

struct HorDialogValues {
    // The PI the PI Details dialog edits.
    HorPIRow editPI{};
    char insertName[kPINameLength + 1] = {};
    char fitPointName[kPINameLength + 1] = "A";
    int fitCurveNumber = 1;
    double fitTransitionIn = 0.0;
    double fitTransitionOut = 0.0;
    unsigned short exchangeSurface = 1;
    // Added to exchanged chainage names: one character, empty for none.
    char exchangeSuffix[kNameSuffixSize] = "a";
    // Signed: the side of the centre line.
    double trackOffset = 0.0;
    int trackPen = 1;
    // In the CAD window's layer order.
    int trackLayer = 0;
};

HorDialogValues& horDialogValues();

// [HorizCurve] Survey: "surface,suffix", the suffix being the whole rest of
// the line, so that a comma is a suffix like any other; read back, a line
// without the comma takes suffix 'a'.
std::string roadSurveySetting(unsigned short surface, const char* suffix);
void roadReadSurveySetting(const char* text, HorDialogValues& values);
