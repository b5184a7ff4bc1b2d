// The trench volume command.

#include "pipes/pipe_control.h"
#include "pipes/pipe_trench_volumes.h"
#include "roads/road_pipes.h"
#include "runners/pipe_runners.h"

// A zero return from the volume dialog skips the calculation, so no report is started and nothing
// is measured.
void roadPipeTrenchVolume() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) {
        if (DisplayPipeVolumeDlg() != 0)
            ComputeTrenchVolumes(control);
    });
}
