/*
 * Hosts a set of report windows that share one rectangle above a bottom tab strip, with m_current
 * telling which one is on view. A tab click arrives through OnNotify and a request from other code
 * as WM_OUTPUT_SHOW; both hide the old window, change m_current and show the new one. OnCreate
 * must have built the strip and the windows before switching has an effect.
 */
#include "shell/output_bar.h"

#include "output/output_wnd.h"

namespace {

// Both name tables are indexed by the window number, so an entry must keep the same position in
// each, and in the mode table of ModeOutputWindow.
constexpr const char* kTabNames[kOutputWindowCount] = {"DTM/Vazuv", "Sewer", "Storm", "Water", "Map"};
constexpr const char* kWindowNames[kOutputWindowCount] = {"Output", "Sewer Output", "Storm Output",
                                                          "Water Output", "Map Output"};

}  // namespace

COutputBar::COutputBar() = default;
COutputBar::~COutputBar() = default;

COutputWnd* COutputBar::GetOutputWnd(int index) const {
    // Yields null for an index out of range and also for a slot that OnCreate has not filled yet.
    // The bar keeps ownership of the window.
    return index >= 0 && index < kOutputWindowCount ? m_windows[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
}

int COutputBar::OnCreate(LPCREATESTRUCT cs) {
    // Returning -1 from here makes the framework abandon the creation of the bar, which is why
    // each failing step below does the same.
    if (CSizingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    RECT client;
    GetClientRect(&client);
    const RECT strip{0, client.bottom - kOutputTabHeight, client.right, client.bottom};
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, strip, this, kOutputTabsId)) {
        return -1;
    }
    m_tabs.SetFontStyles(FW_NORMAL, FALSE, FALSE, FW_NORMAL, FALSE, FALSE);
    for (int i = 0; i < kOutputWindowCount; ++i) {
        m_tabs.InsertItem(i, kTabNames[i]);
    }
    // A client area lower than the tab strip would give a negative bottom, so the height stops at
    // 0.
    const RECT reports{0, 0, client.right, std::max<LONG>(0, client.bottom - kOutputTabHeight)};
    for (int i = 0; i < kOutputWindowCount; ++i) {
        auto& window = m_windows[static_cast<std::size_t>(i)];
        window = std::make_unique<COutputWnd>(kWindowNames[i], i);
        if (!window->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, reports, this,
                            AFX_IDW_PANE_FIRST)) {
            return -1;
        }
        // Only window 0 stays visible, which agrees with the bar's state as long as m_current
        // starts at 0.
        if (i > 0) {
            window->ShowWindow(SW_HIDE);
        }
    }
    SetWindowText("Output Window");
    return 0;
}

void COutputBar::OnSize(UINT type, int cx, int cy) {
    CSizingControlBar::OnSize(type, cx, cy);
    // A size message can arrive while the bar is still being created, before the strip exists. The
    // loop below tests each window for the same reason.
    if (m_tabs.m_hWnd == nullptr) {
        return;
    }
    m_tabs.MoveWindow(0, cy - kOutputTabHeight, cx, kOutputTabHeight);
    for (auto& window : m_windows) {
        if (window != nullptr && window->m_hWnd != nullptr) {
            window->MoveWindow(0, 0, cx, std::max(0, cy - kOutputTabHeight));
        }
    }
}

void COutputBar::OnSetFocus(CWnd* oldWnd) {
    CSizingControlBar::OnSetFocus(oldWnd);
    if (COutputWnd* window = GetOutputWnd(m_current)) {
        window->SetFocus();
    }
}

BOOL COutputBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kOutputTabsId && header->code == TCN_SELCHANGE) {
        // Must come before m_current changes, because ShowCurrentWindow acts on whatever m_current
        // names; the other order would leave the old window showing.
        ShowCurrentWindow(false);
        m_current = m_tabs.GetCurFocus();
        ShowCurrentWindow(true);
        return TRUE;
    }
    return CSizingControlBar::OnNotify(wParam, lParam, result);
}

LRESULT COutputBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_OUTPUT_SHOW) {
        return CSizingControlBar::WindowProc(message, wParam, lParam);
    }
    // Indexes of no report window are ignored rather than shown.
    const int index = static_cast<int>(wParam);
    if (index != m_current && GetOutputWnd(index) != nullptr) {
        ShowCurrentWindow(false);
        // Set ahead of SetCurFocus, since a tab control may report that change with TCN_SELCHANGE.
        // OnNotify then already finds the new index in m_current.
        m_current = index;
        m_tabs.SetCurFocus(index);
        ShowCurrentWindow(true);
    }
    return 1;
}

void COutputBar::ShowCurrentWindow(bool show) {
    if (COutputWnd* window = GetOutputWnd(m_current)) {
        window->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}
