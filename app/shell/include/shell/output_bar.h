#pragma once
// COutputBar: the resizable docking bar of the five report windows, one per
// tab along its bottom ("DTM/Vazuv", "Sewer", "Storm", "Water", "Map").
// A report window receiving output sends WM_USER+100 with its index, which
// brings its tab and window forward.

#include <array>
#include <memory>

#include "platform/ui/sizing_control_bar.h"
#include "shell/tab_ctrl_ex.h"

class COutputWnd;

inline constexpr UINT kOutputTabsId = 4102;
inline constexpr int kOutputTabHeight = 30;
inline constexpr int kOutputWindowCount = 5;

class COutputBar : public CSizingControlBar {
public:
    COutputBar();
    ~COutputBar() override;

    // The report window of an index (0 terrain, survey and roads; 1 sewer;
    // 2 storm; 3 water; 4 map), null before creation or for another index.
    COutputWnd* GetOutputWnd(int index) const;
    int GetCurrentTab() const { return m_current; }
    CTabCtrlEx& GetTabCtrl() { return m_tabs; }

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowCurrentWindow(bool show);

    CTabCtrlEx m_tabs;
    int m_current = 0;
    std::array<std::unique_ptr<COutputWnd>, kOutputWindowCount> m_windows;
};
