#pragma once
// What a frame keeps of its docked and floating bars behind its header.

#include <QPointer>
#include <vector>

#include "platform/ui/frame_wnd.h"

class QMainWindow;

struct CFrameWnd::DockData {
    DWORD enabledSides = 0;          // CBRS_ALIGN_ bits given to EnableDocking
    std::vector<CControlBar*> bars;  // every bar made with this frame as parent, in creation order
};
