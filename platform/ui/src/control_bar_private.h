#pragma once
// What a control bar keeps behind its header: its style, the sides it may
// dock on, the frame it belongs to, where it lies, and the dock widget of the
// frame's main window that holds its window (docked on a side, or floating
// in a small frame of its own).

#include <QDockWidget>
#include <QPointer>
#include <memory>

#include "platform/ui/control_bar.h"
#include "platform/ui/frame_wnd.h"

struct CControlBar::BarData {
    DWORD style = 0;             // CBRS_ bits
    DWORD enabledAlignment = 0;  // sides it may dock on
    // The frame that docks it (its parent at creation); each forgets the other as it goes.
    CFrameWnd* frame = nullptr;
    UINT dockBarId = 0;      // the side it lies on while docked, 0 when floating or not placed
    CRect dockRect;          // the screen rectangle it was docked at (empty: none)
    bool resizable = false;  // the user sizes it; it shows its title while docked
    QPointer<QDockWidget> holder;
    std::unique_ptr<CFrameWnd> floatingFrame;  // stands for the holder while it floats
    CPoint floatPoint{-1, -1};                 // where the floating frame stands (screen)
    bool floatHorz = true;                     // laid out horizontally while floating
    bool plain = false;  // a child of a window that is no frame: never docked, placed by its parent
};

namespace tvui {

// The frame of a bar, null when it has none (or it is gone).
CFrameWnd* FrameOf(const CControlBar& bar);
// Makes the bar's window: a painted child of parent held in a dock widget of
// parent's main window, registered with parent's frame; hidden until placed.
// A parent that is no frame gets a plain child window, shown as the style
// says, which the parent places. WM_CREATE is sent as for any window.
BOOL CreateBarWindow(CControlBar& bar, LPCSTR title, DWORD style, CWnd* parent, UINT id, bool resizable);
// The size the bar asks for where it lies (CalcDynamicLayout or CalcFixedLayout).
CSize AskBarSize(CControlBar& bar);
// Gives the bar's window the size it asks for.
void FitBar(CControlBar& bar);
// Whether a side (AFX_IDW_DOCKBAR_...) lays bars out horizontally.
bool IsHorizontalSide(UINT dockBarId);
// Floating: the holder becomes a small frame of its own at the bar's float point.
void MakeFloating(CControlBar& bar);
void EndFloating(CControlBar& bar);

}  // namespace tvui
