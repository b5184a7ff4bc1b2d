// The pipe long section's commands: the four editing modes, pressed on the
// road window's buttons, and the ground line dialog.

#include "database/roadwindow/road_window_calls.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_view_state.h"
#include "roads/road_pipes.h"
#include "runners/pipe_runners.h"

namespace {

template <void (*press)(), int mode>
void EnterMode() {
    RunPipeCommand(false, false, [](CPipeControl&, bool) {
        press();
        pipeSetMode(mode);
    });
}

}  // namespace

void roadPipeGraphicalInsert() {
    EnterMode<&dbfRoadPressInsertButton, kPipeInsert>();
}

void roadPipeGraphicalDelete() {
    EnterMode<&dbfRoadPressDeleteButton, kPipeDelete>();
}

void roadPipeGraphicalEdit() {
    EnterMode<&dbfRoadPressEditButton, kPipeEdit>();
}

void roadPipeGraphicalMove() {
    EnterMode<&dbfRoadPressMoveButton, kPipeMove>();
}

void roadPipeGroundLines() {
    RunPipeCommand(false, false, [](CPipeControl&, bool) {
        if (DisplayPipeGroundDlg() != 0)
            dbfRoadRedraw();
    });
}
