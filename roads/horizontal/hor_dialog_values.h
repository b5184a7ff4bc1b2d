#pragma once
// The values the horizontal alignment's smaller dialogs show and take back:
// the PI being edited or inserted, the curve fit, the chainage exchange with
// the point database and the track. Their runners load them from the
// settings; they live for the program run.

#include "horizontal/hor_records.h"

struct HorDialogValues {
    // The PI the PI Details dialog edits.
    HorPIRow editPI{};
    char insertName[kPINameLength + 1] = {};
    char fitPointName[kPINameLength + 1] = "A";
    int fitCurveNumber = 1;
    double fitTransitionIn = 0.0;
    double fitTransitionOut = 0.0;
    unsigned short exchangeSurface = 1;
    // Added to exchanged chainage names; '\0' for none.
    char exchangeSuffix = 'a';
    // Signed: the side of the centre line.
    double trackOffset = 0.0;
    int trackPen = 1;
    // In the CAD window's layer order.
    int trackLayer = 0;
};

HorDialogValues& horDialogValues();
