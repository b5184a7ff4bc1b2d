#pragma once
// What a frame keeps of its bars behind its header: every bar made in it and
// the rows of bars on each of its four sides. The rows are the frame's own
// record; the main window's dock areas are laid out from them.

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/frame_wnd.h"

class QMainWindow;

struct CFrameWnd::DockData {
    // One side: its id (AFX_IDW_DOCKBAR_...), its rows of bars in screen
    // order (top to bottom, left to right), and the bar standing for the side once docking is enabled.
    struct Side {
        UINT id = 0;
        std::vector<std::vector<CControlBar*>> rows;
        std::unique_ptr<CControlBar> dockBar;
    };

    DWORD enabledSides = 0;          // CBRS_ALIGN_ bits given to EnableDocking
    std::vector<CControlBar*> bars;  // every bar made with this frame as parent, in creation order
    std::array<Side, 4> sides;       // top, left, right, bottom

    DockData();
    Side* SideOf(UINT dockBarId);
    // Takes the bar out of whatever row holds it.
    void RemoveFromRows(CControlBar* bar);
};

namespace tvui {

// The frame's main window, null when the frame has none (a floating frame).
QMainWindow* MainWindowOf(const CFrameWnd& frame);
// Lays the side's rows out in the main window's dock area again.
void ArrangeSide(CFrameWnd& frame, CFrameWnd::DockData::Side& side);
// A bar made in the frame (and one gone).
void AddBar(CFrameWnd& frame, CControlBar* bar);
void RemoveBar(CFrameWnd& frame, CControlBar* bar);
// The side's CBRS_ALIGN_ bit.
DWORD AlignmentOfSide(UINT dockBarId);

}  // namespace tvui
