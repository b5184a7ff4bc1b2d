#pragma once
// CFrameWnd: a frame window with control bars docked along its sides, in
// rows, or floating in small frames of their own; the bar layout is saved
// to and loaded from the program's registry profile.

#include <memory>

#include "platform/ui/control_bar.h"
#include "platform/ui/wnd.h"

class CDockState;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Lets bars dock on the sides named (CBRS_ALIGN_...).
    void EnableDocking(DWORD dockStyle);
    // Docks the bar on a side (AFX_IDW_DOCKBAR_..., 0: the first side both
    // the bar and the frame allow). With a rectangle (screen coordinates) the
    // bar goes into the row that rectangle lies in, ordered by it, or a new
    // row; without one it starts a new row after the others.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* rect = nullptr);
    // Floats the bar in a small frame whose top left is the screen point,
    // laid out horizontally (CBRS_ALIGN_TOP) or vertically (CBRS_ALIGN_LEFT).
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    // Shows or hides the bar (with its floating frame); delay leaves the
    // layout to the next RecalcLayout.
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // Lays the bars out again, asking each for its size.
    virtual void RecalcLayout(BOOL notify = TRUE);
    // A bar of this frame by its id (the dock sides answer to theirs once
    // docking is enabled); null when none.
    CControlBar* GetControlBar(UINT id) const;

    // The bar layout: every bar's side, row, position, floating point and visibility.
    void GetDockState(CDockState& state) const;
    void SetDockState(const CDockState& state);
    void SaveBarState(LPCSTR profileName) const;
    void LoadBarState(LPCSTR profileName);

    struct DockData;
    DockData& Docking() const { return *m_docking; }

private:
    std::unique_ptr<DockData> m_docking;
};
