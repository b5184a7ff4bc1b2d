// The road window, made once in a child frame of the main frame, and closed
// with its frame; the road code below reaches it through the host registered
// here.

#include "core/window_placement.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "road_window_slot.h"

namespace {

// Not owned: the frame holds the window in a unique_ptr, so this pointer has to be cleared through
// ForgetRoadWnd when the window goes.
CRoadWnd* gRoadWnd = nullptr;

// Road messages 11024..11027 go to the road frame's panes 0..3.
void RoadFrameMessages(int message, const char* text) {
    CRoadFrame* frame = RoadFrameWnd();
    if (frame == nullptr)
        return;
    switch (message - CRoadWnd::kFirstPaneMessage) {
        case 0:
            frame->SetPaneText0(text);
            break;
        case 1:
            frame->SetPaneText1(text);
            break;
        case 2:
            frame->SetPaneText2(text);
            break;
        case 3:
            frame->SetPaneText3(text);
            break;
        default:
            break;
    }
}

CWnd* HostRoadFrame() {
    return RoadFrameWnd();
}

void HideRoadView() {
    // The null rect leaves the window inactive, and the null hook takes the place of whichever one
    // was driving it.
    dbfRoadInitView(nullptr, 0, nullptr, "Ratio", 1, SW_HIDE);
}

const tRoadWindowHostRegistrar kHost{tRoadWindowHost{&HostRoadFrame, &HideRoadView, &CloseRoadWindowView}};

}  // namespace

CRoadWnd* dbfRoadWnd() {
    return gRoadWnd;
}

// The comparison keeps a window that is not the current one from clearing the pointer.
void ForgetRoadWnd(const CRoadWnd* road) {
    if (gRoadWnd == road)
        gRoadWnd = nullptr;
}

// Found through the window's parent, not a second pointer, so no frame is reported once the window
// is forgotten.
CRoadFrame* RoadFrameWnd() {
    return gRoadWnd != nullptr ? dynamic_cast<CRoadFrame*>(gRoadWnd->GetParent()) : nullptr;
}

CRoadWnd* createRoadWnd(int hidden, int show) {
    CMDIFrameWnd* main = dbfMainFrame();
    // An existing window comes back as it is, with hidden and show ignored; with neither a window
    // nor a main frame the result is null.
    if (gRoadWnd != nullptr || main == nullptr)
        return gRoadWnd;
    CMDIChildWnd* active = main->MDIGetActive();
    // Read before the new child is created, since that child may itself become the active one.
    const bool maximised = active != nullptr && active->IsZoomed();
    auto* frame =
        dynamic_cast<CRoadFrame*>(main->CreateNewChild(&CRoadFrame::kRuntimeClass, CRoadFrame::kResourceId));
    if (frame == nullptr)
        return nullptr;
    if (!maximised) {
        CWindowPlacement placement;
        placement.Restore("RoadFrame", frame);
    }
    // Set before HideRoadView, because dbfRoadInitView makes a window when there is none and has
    // to find this one.
    gRoadWnd = frame->RoadWnd();
    gRoadWnd->MessageHook(&RoadFrameMessages);
    if (hidden != 0)
        HideRoadView();
    else
        frame->SetWindowText(dbfCurrentRoadName());
    frame->ShowInfoBar(show);
    frame->UpdateWindow();
    return gRoadWnd;
}
