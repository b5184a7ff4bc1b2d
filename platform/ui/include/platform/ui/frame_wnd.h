#pragma once
// CFrameWnd: a frame window with control bars docked along its sides, in
// rows, or floating in small frames of their own; the bar layout is saved
// to and loaded from the program's registry profile.

#include <memory>

#include "platform/ui/control_bar.h"
#include "platform/ui/wnd.h"

class CDockState;

// RunModalLoop: shows the window (when hidden) once the loop first has
// nothing waiting.
inline constexpr DWORD MLF_SHOWONIDLE = 0x0001;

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

    // Handles messages until EndModalLoop; returns its result. Headless, the
    // actions queued with uiQueueModalAction run in the loop one by one;
    // with none left the window is closed as by the user (WM_CLOSE), and a
    // loop still running after that ends with -1. A WM_QUIT ends it too (-1),
    // and stays posted for the main loop.
    int RunModalLoop(DWORD flags = 0);
    void EndModalLoop(int result);
    // TRUE while a modal loop of this window runs and has not been ended.
    BOOL ContinueModal() const { return m_inModal && !m_modalEnded; }

    struct DockData;
    DockData& Docking() const { return *m_docking; }

private:
    std::unique_ptr<DockData> m_docking;
    bool m_inModal = false;
    bool m_modalEnded = false;
    int m_modalResult = -1;
};
