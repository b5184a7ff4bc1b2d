/*
 * Both functions look their result up on each call, so a main frame made later is picked up.
 */
#include "intersections/intersection_module.h"

#include "database/points/database_app.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/module_values.h"

IntersectionValues& intersectionValues() {
    return roadModules().intersection;
}

HWND intersectionOwner() {
    CMDIFrameWnd* frame = dbfMainFrame();
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}
