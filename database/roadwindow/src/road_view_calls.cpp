// Starting and ending the road window's views.
#include "core/defaults.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "road_window_slot.h"

namespace {

// An iconic frame is restored first. Without a main frame the activation is left out.
void BringRoadFrameForward(CRoadFrame& frame) {
    if (frame.IsIconic())
        frame.ShowWindow(SW_RESTORE);
    if (CMDIFrameWnd* main = frame.GetMDIFrame())
        main->MDIActivate(&frame);
}

// The window a view starts in: the existing one, its hook removed and (when
// asked) its frame brought forward, or a new one; null when none can be made.
// The old hook may end the window, so it is looked up again after it ran.
CRoadWnd* WindowForView(int show, bool bringForward) {
    if (CRoadWnd* road = dbfRoadWnd())
        road->SetHookFunc(nullptr);
    CRoadWnd* road = dbfRoadWnd();
    // Reached with no window at the start, or when the old hook ended it. Only here does show take
    // effect; an existing window keeps its state.
    if (road == nullptr)
        return createRoadWnd(0, show);
    if (CRoadFrame* frame = RoadFrameWnd(); frame != nullptr && bringForward)
        BringRoadFrameForward(*frame);
    return road;
}

// The hook of the new view, with the toolbar off while the view changes.
void StartViewFor(CRoadWnd& road, CRoadWnd::tEventHook hook, int layout) {
    // The toolbar stays off until the caller turns it on again, so each start that gets this far
    // must end in dbfRoadEnableButtons.
    dbfRoadDisableButtons();
    road.SetHookFunc(hook);
    road.SetLayout(layout);
}

// Common path of the hooked and the picture views. A null rect swaps the hook and resets the
// layout but sets no ratio and starts no view; it also leaves the frame where it is. Returns 1, or
// 0 without a window.
int StartView(_bsRECT* rect, int equations, CRoadWnd::tEventHook hook, const char* ratioKey, int legend, int show,
              bool clear) {
    // Read before WindowForView, which may create the window; afterwards the two cases look the
    // same.
    const bool existed = dbfRoadWnd() != nullptr;
    CRoadWnd* road = WindowForView(show, rect != nullptr);
    // Leaves before the buttons go off, so a failure does not strand them disabled.
    if (road == nullptr)
        return 0;
    if (existed && rect != nullptr)
        if (CRoadFrame* frame = RoadFrameWnd())
            frame->ShowInfoBar(show);
    // The new hook is in place before InitView runs.
    StartViewFor(*road, hook, 0);
    if (rect != nullptr) {
        road->SetRatio(ratioKey, legend);
        road->InitView(rect, equations, 1, clear);
    }
    dbfRoadEnableButtons();
    return 1;
}

}  // namespace

int dbfRoadInitView(_bsRECT* rect, int equations, CRoadWnd::tEventHook hook, const char* ratioKey, int legend,
                    int show) {
    return StartView(rect, equations, hook, ratioKey, legend, show, true);
}

// A picture has no hook, and clear is false where dbfRoadInitView passes true.
int dbfRoadInitPicture(_bsRECT* rect, int equations, const char* ratioKey, int legend, int show) {
    return StartView(rect, equations, nullptr, ratioKey, legend, show, false);
}

int dbfRoadUserInit(double first, double second, double third, double fourth, int equations,
                    CRoadWnd::tEventHook hook, int show) {
    CRoadWnd* road = WindowForView(show, true);
    if (road == nullptr)
        return 0;
    StartViewFor(*road, hook, 0);
    road->SetRatio("Ratio", 1);
    road->UserInit(first, second, third, fourth, equations);
    dbfRoadEnableButtons();
    return 1;
}

int dbfRoadLayoutInit(_bsRECT* rect, CRoadWnd::tEventHook hook, int show) {
    CRoadWnd* road = WindowForView(show, true);
    if (road == nullptr)
        return 0;
    // Layout 1 marks this view; the other starts pass 0.
    StartViewFor(*road, hook, 1);
    road->SetRatio("Ratio", 1);
    road->UsePlanScale();
    road->InitView(rect, 0, 1);
    dbfRoadEnableButtons();
    return 1;
}

void CloseRoadWindowView() {
    CRoadWnd* road = dbfRoadWnd();
    if (road == nullptr)
        return;
    road->SetPrompt("");
    road->CloseCalled();
    // The null rect makes this only detach the hook and reset the layout.
    dbfRoadInitView(nullptr, 0, nullptr, "Ratio", 1, SW_HIDE);
    // The hook may have ended the window in the calls above, so the earlier pointer is not used
    // again.
    road = dbfRoadWnd();
    if (road == nullptr)
        return;
    if (coreGetDefaultInt("Global", "RoadWindow", 0) == 1) {
        road->ClearView();
        return;
    }
    // Fetched before the window is forgotten, since the frame is found through the library's road
    // window.
    CRoadFrame* frame = RoadFrameWnd();
    ForgetRoadWnd(road);
    if (frame != nullptr)
        frame->DestroyWindow();
}

void dbfRoadWindowClosed() {
    ForgetRoadWnd(dbfRoadWnd());
}

int dbfIsRoadBusyInit() {
    const CRoadWnd* road = dbfRoadWnd();
    // The || binds tighter than the ?:, so having no window also answers 1.
    return road == nullptr || road->GetBusyInit() ? 1 : 0;
}
