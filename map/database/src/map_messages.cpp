#include "map/database/map_messages.h"

#include "core/messages.h"
#include "map/database/map_state.h"
#include "platform/ui/mdi_frame_wnd.h"

HWND mapMessageOwner() {
    CMDIFrameWnd* frame = mapState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

void mapError(const char* text) {
    ErrorMessage(text, mapMessageOwner());
}
