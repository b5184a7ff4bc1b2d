// The command that opens the pipeline for editing.

#include "database/roadwindow/road_window_calls.h"
#include "pipes/pipe_control.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_pipes.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

// Restored when minimised and made the main window's active child.
void BringSheetForward(CSpreadFrame& sheet) {
    if (sheet.IsIconic())
        sheet.ShowWindow(SW_RESTORE);
    if (CMDIFrameWnd* main = sheet.GetMDIFrame())
        main->MDIActivate(&sheet);
    sheet.BringWindowToTop();
}

}  // namespace

void roadPipeEditAlignment() {
    RunPipeCommand(false, true, [](CPipeControl& control, bool made) {
        CSpreadFrame* sheet = control.Sheet();
        if (!made)
            BringSheetForward(*sheet);
        if (roadModules().pipe.spreadFocus != 0) {
            BringSheetForward(*sheet);
            return;
        }
        if (const auto draw = pipeViewCalls().drawView)
            draw(control);
        dbfRoadRedraw();
        dbfRoadSetFocus();
    });
}
