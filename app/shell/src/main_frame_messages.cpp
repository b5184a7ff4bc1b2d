// The private messages the libraries send the main frame, the progress
// display in the status bar and the wait cursor while the frame is busy.

#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/controls.h"
#include "platform/ui/popup_menu.h"
#include "roads/road_expert.h"
#include "shell/child_frame.h"
#include "shell/legend_bar.h"
#include "shell/main_frame.h"
#include "shell/pellam_status_bar.h"
#include "shell/pm_toolbar_list.h"
#include "shell/prompt_bar.h"
#include "shell/version_check.h"

namespace {

constexpr UINT kDrawingFileMessage = WM_USER + 6;
constexpr UINT kCadKeyDownMessage = WM_USER + 7;
constexpr UINT kPenChangeMessage = WM_USER + 8;
constexpr UINT kCloseWindowByNameMessage = WM_USER + 21;
constexpr UINT kCloseWindowsMessage = WM_USER + 22;
constexpr UINT kNewDrawingWindowMessage = WM_USER + 30;
constexpr UINT kOpenDrawingWindowMessage = WM_USER + 31;
constexpr UINT kChooseToolbarMessage = WM_USER + 40;
constexpr UINT kPromptMessage = WM_USER + 100;
constexpr UINT kProgressStepMessage = WM_USER + 102;
constexpr UINT kProgressMessage = WM_USER + 103;
constexpr UINT kBusyMessage = WM_USER + 105;
constexpr UINT kLegendBarMessage = WM_USER + 106;
// This number and the next two are absolute message numbers, not offsets from WM_USER like those
// above.
constexpr UINT kLinkTypesChangedMessage = 6024;
constexpr UINT kRoadPlotRunMessage = 6052;
constexpr UINT kVersionCheckReplyMessage = 11023;
constexpr UINT kSettingChangeMessage = 0x001A;  // WM_SETTINGCHANGE

constexpr int kMaxPromptText = 255;
constexpr UINT kMenuClosedFlags = 0xFFFF;
constexpr int kProgressControlId = 21;
constexpr int kMaxSavedPanes = 6;

// The pane layout the progress display replaced, restored when it ends.
struct SavedPanes {
    // Zero means no layout is saved, and EndProgress then leaves the panes as they are.
    int count = 0;
    int rightEdges[kMaxSavedPanes] = {};
};
SavedPanes gSavedPanes;
int gLastPercent = -1;

}  // namespace

// Null until the bar's window exists, so callers need only this one test.
CWnd* CMainFrame::PromptBar() {
    return m_promptBar != nullptr && m_promptBar->GetSafeHwnd() != nullptr ? m_promptBar.get() : nullptr;
}

// A null text clears the field, and a text longer than 255 characters is cut to that length.
void CMainFrame::ShowPrompt(const char* text) {
    if (CWnd* bar = PromptBar()) {
        std::string shown(text != nullptr ? text : "");
        if (shown.size() > kMaxPromptText)
            shown.resize(kMaxPromptText);
        bar->SetDlgItemText(kPromptFieldId, shown.c_str());
    }
}

// Library messages are tried first; what OnLibraryMessage declines goes on to the switch, and from
// there mostly to the base class.
LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnLibraryMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
        case WM_INITMENUPOPUP:
            // The base class handles the popup first, and the window menu is brought up to date
            // after it, before the menu is shown.
            result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
            CChildFrame::UpdateWindowMenu(MDIGetActive());
            return result;
        case WM_MENUSELECT:
            // Flags of 0xFFFF with no menu handle are how Windows reports that the menu has
            // closed. OnCommand sets the flag back to false before it runs a chosen command.
            if (HIWORD(wParam) == kMenuClosedFlags && lParam == 0) {
                cadSetMenuFlag(true);
            } else if (m_statusBar != nullptr && m_statusBar->GetSafeHwnd() != nullptr) {
                std::string help;
                GetMessageString(LOWORD(wParam), help);
                m_statusBar->SetPaneText(0, help.c_str());
            }
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
        case kSettingChangeMessage:
            // Answered here without the base class, so a change of system settings starts none of
            // its default handling.
            return 0;
        case WM_SETMESSAGESTRING:
            // The help of the toolbar button under the mouse, or "Ready" when it leaves.
            if (m_statusBar != nullptr && m_statusBar->GetSafeHwnd() != nullptr) {
                std::string help;
                GetMessageString(static_cast<UINT>(wParam), help);
                m_statusBar->SetPaneText(0, help.c_str());
            }
            return 0;
        default:
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
}

// Returns true when the message is dealt with, and result is then the answer to the sender, 1
// unless a case sets another. On false the caller must ignore result, which has been overwritten
// by then.
bool CMainFrame::OnLibraryMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 1;
    switch (message) {
        case kDrawingFileMessage:
            result = 0;
            return true;
        case kCadKeyDownMessage:
            // wParam points to the sender's MSG, which has to stay valid during the call. The
            // answer tells the sender whether the frame used the key.
            result = PreTranslateMessage(reinterpret_cast<MSG*>(wParam));
            return true;
        case kPenChangeMessage:
            m_toolbars->RepaintColourToolbar();
            return true;
        case kCloseWindowByNameMessage:
        case kCloseWindowsMessage:
            return true;
        case kNewDrawingWindowMessage:
            // The new window goes back to the sender cast to LRESULT.
            result = reinterpret_cast<LRESULT>(NewDrawingWindow());
            return true;
        case kOpenDrawingWindowMessage:
            result = reinterpret_cast<LRESULT>(
                OpenDrawingWindow(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam)));
            return true;
        case kChooseToolbarMessage:
            ChooseToolbar();
            return true;
        case kPromptMessage:
            ShowPrompt(reinterpret_cast<const char*>(wParam));
            return true;
        case kProgressStepMessage:
            StepProgress(static_cast<int>(wParam));
            return true;
        case kProgressMessage:
            // A wParam of 1 starts the display with the text in lParam; any other value ends it.
            if (wParam == 1)
                StartProgress(reinterpret_cast<const char*>(lParam));
            else
                EndProgress();
            return true;
        case kBusyMessage:
            // A flag and not a count: after two starts, a single end makes the frame idle again.
            // OnClose refuses to close and OnSetCursor shows the wait cursor while it is set.
            m_busy = wParam == 1 ? 1 : 0;
            return true;
        case kLegendBarMessage:
            // Acts only when the wanted state differs from the present one, so repeated requests
            // do not lay the bars out again.
            if ((wParam == 1) != (m_legendBar->IsWindowVisible() != FALSE))
                ShowControlBar(m_legendBar.get(), wParam == 1, FALSE);
            return true;
        case kCadContextMenuMessage:
            if (CCadWindow* view = GetCurrentCadView()) {
                // The message carries the point in the view's client coordinates, while the popup
                // is placed in screen coordinates.
                CPoint point(static_cast<int>(wParam), static_cast<int>(lParam));
                view->ClientToScreen(&point);
                ShowToolbar(view, "Screen", 1, &point);
            }
            return true;
        case kLinkTypesChangedMessage:
            // The network library that sends this is not part of the program yet.
            return true;
        case kRoadPlotRunMessage:
            // A road editor the design sequence waited for has closed: the
            // sequence goes on from the step it names. Posted, it arrives
            // after the editor's window has gone.
            RerunRoadExpert(0, 10, 0, static_cast<int>(wParam));
            return true;
        case kVersionCheckReplyMessage: {
            const std::string text = TakeVersionReply(lParam);
            result = text.empty() ? 0 : VersionCheckReply(this, text);
            return true;
        }
        default:
            return false;
    }
}

// The first call splits the status bar and creates the progress control; a further call before
// EndProgress finds the control there and only changes the text.
void CMainFrame::StartProgress(const char* text) {
    if (m_progress == nullptr) {
        RECT bar;
        m_statusBar->GetWindowRect(&bar);
        // The control is a child of the frame, so its place must be in the frame's client
        // coordinates.
        ScreenToClient(&bar);
        const int width = bar.right - bar.left;
        const int panes = m_statusBar->GetCount();
        // Only the normal three or four panes are saved and replaced by two. For a bar 800 pixels
        // wide starting at 0, the edges are 400 and 780, and the progress control runs from 408 to
        // 778, just inside the second pane.
        if (panes == 3 || panes == 4) {
            gSavedPanes.count = panes;
            m_statusBar->GetStatusBarCtrl().GetParts(kMaxSavedPanes, gSavedPanes.rightEdges);
            const int edges[2] = {width / 2, width - 20};
            m_statusBar->GetStatusBarCtrl().SetParts(2, edges);
        }
        m_statusBar->SetPaneText(1, "");
        m_statusBar->UpdateWindow();
        RECT place{bar.left + width / 2 + 6 + 2, bar.top + 2 + 2, bar.left + width - 20 - 2, bar.bottom - 2};
        m_progress = std::make_unique<CProgressCtrl>();
        m_progress->Create(WS_CHILD | WS_VISIBLE, place, this, kProgressControlId);
    }
    if (m_statusBar != nullptr) {
        m_progressText = text != nullptr ? text : "";
        m_statusBar->SetPaneText(0, m_progressText.c_str());
    }
    m_progress->ShowWindow(SW_SHOW);
    // Paints at once instead of waiting for the message loop, which may not run during a long
    // operation.
    m_statusBar->UpdateWindow();
}

// Shows the start text with the number, as in "Loading 42%". Steps are ignored when no display is
// open or the number equals the last one shown, which saves repainting.
void CMainFrame::StepProgress(int percent) {
    if (m_progress == nullptr || percent == gLastPercent)
        return;
    m_progressLine = m_progressText + " " + std::to_string(percent) + "%";
    m_statusBar->SetPaneText(0, m_progressLine.c_str());
    m_statusBar->UpdateWindow();
    m_progress->SetPos(percent);
    gLastPercent = percent;
}

// Destroys the progress control and puts the saved pane edges back. Clearing the count keeps a
// second end from restoring them again, so an end without a start only empties the message pane.
void CMainFrame::EndProgress() {
    m_progress.reset();
    m_progressText.clear();
    if (gSavedPanes.count > 0) {
        m_statusBar->GetStatusBarCtrl().SetParts(gSavedPanes.count, gSavedPanes.rightEdges);
        gSavedPanes.count = 0;
    }
    m_statusBar->SetPaneText(0, "");
    m_statusBar->ShowWindow(SW_SHOW);
    m_statusBar->UpdateWindow();
}

BOOL CMainFrame::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_busy != 0) {
        // Returning TRUE stops further cursor handling, so the wait cursor is not replaced by the
        // base class.
        SetCursor(LoadStandardCursor(IDC_WAIT));
        return TRUE;
    }
    return CMDIFrameWnd::OnSetCursor(wnd, hitTest, message);
}
