// The long section's events: painted from the alignment as it stands; the
// alignment let go when another command takes the window or it closes.

#include "vertical/vertical_hook.h"

#include "database/points/site_tracking.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_event.h"
#include "vertical/vertical_alignment.h"

void VerticalRoadHook(EVENT* event) {
    VerticalEditState& state = verticalState();
    if (event == nullptr || state.creating)
        return;
    CVerticalAlignment* alignment = state.current;
    switch (event->kind) {
        case kRoadPaint:
            if (alignment && !alignment->ElementEntry() && !dbfRoadGetBusyFlag())
                alignment->Redraw();
            break;
        case kRoadHookReplaced:
        case kRoadClosed:
            dbfEndTrack();
            if (!state.closing) {
                state.closing = 1;
                dbfRoadChangeOrExit();
            }
            break;
        default:
            break;
    }
}
