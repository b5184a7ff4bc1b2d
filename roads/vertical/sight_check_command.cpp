#include "roads/road_sight_check.h"
#include "vertical/sight_distance.h"
#include "vertical/vertical_dialog_runners.h"

void SightDistanceCheck() {
    CSightDistance check;
    check.Prepare();
    // Anything but OK ends the command; the lists it took go with the check.
    if (DisplayVerSightDistDlg(check.Dual(), &check.Settings(), 0) != 1)
        return;
    check.RunChecked();
}
