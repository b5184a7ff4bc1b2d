// Keys and characters: the view keys the window handles itself, the rest
// passed to the hook as codes (plus 64 with Control).

#include <string>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/roadwindow/road_wnd.h"
#include "slope_dlg.h"

namespace {

constexpr int kControlShift = 64;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
// Codes up to this one (control characters) never reach the hook.
constexpr int kLastDroppedCode = 12;

bool IsDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Escape, Page Up and Down and the arrows reach the hook as keys.
bool IsHookKey(int code) {
    const auto key = static_cast<UINT>(code);
    return code == kEscape || key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
}

void SetCadAbortFlag() {
    if (CCadWindow* cad = dbfCadWindow())
        cad->SetAbortFlag(true);
}

}  // namespace

void CRoadWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (m_busy != 0)
        return;
    const int control = IsDown(VK_CONTROL) ? 1 : 0;
    const int code = static_cast<int>(key) + control * kControlShift;
    m_event.kind = kRoadKey;
    m_event.shift = IsDown(VK_SHIFT) ? 1 : 0;
    m_event.control = control;
    m_event.key = code;
    if (IsHookKey(code))
        CallHook();
    CWnd::OnKeyDown(static_cast<UINT>(code), repeatCount, flags);
}

void CRoadWnd::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (m_busy != 0)
        return;
    const int control = IsDown(VK_CONTROL) ? 1 : 0;
    const int code = static_cast<int>(character) + control * kControlShift;
    HandleCharacter(code, IsDown(VK_SHIFT) ? 1 : 0, control);
    CWnd::OnChar(static_cast<UINT>(code), repeatCount, flags);
}

void CRoadWnd::HandleCharacter(int code, int shift, int control) {
    if (m_busy != 0)
        return;
    m_event.kind = kRoadKey;
    m_event.shift = shift;
    m_event.control = control;
    m_event.key = code;
    if (m_active == 0) {
        if (code == kEscape)
            SetCadAbortFlag();
        return;
    }
    switch (code) {
        case 'm':
        case 'M':
        case 'd':
        case 'D':
            PlotZoom();
            // The pointer follows the cursor to its pixel in the new view.
            SetCursorPos(m_cursor);
            Refresh();
            return;
        case 'r':
        case 'R':
            Redraw();
            return;
        case 's':
        case 'S':
            Refresh();
            return;
        case 'w':
        case 'W':
            Pan();
            return;
        case 'u':
        case 'U':
            JumpTo(m_cursor);
            return;
        case 'k':
        case 'K':
            AskFixedSlope();
            return;
        case 'z':
        case 'Z':
            if (m_zoomBoxMode == 0) {
                m_zoomBoxMode = 1;
                if (CCadWindow* cad = dbfCadWindow())
                    cad->gsSetPrompt("Enter corner of box (Esc to cancel)");
                return;
            }
            break;
        default:
            break;
    }
    PassCharacter(code);
}

void CRoadWnd::AskFixedSlope() {
    UnfixGrade();
    if (m_layout != 0)
        return;
    CSlopeDlg dialog(this, m_slope * 100.0);
    if (dialog.DoModal() != IDOK)
        return;
    m_slope = dialog.Slope() / 100.0;
    FixGrade(m_cursor, m_slope);
}

// What is left of the characters: Escape ends a zoom box or a fixed grade
// first, else aborts with Space; other codes above the control characters
// go to the hook.
void CRoadWnd::PassCharacter(int code) {
    if (code == kEscape && m_zoomBoxMode != 0) {
        const std::string prompt = m_savedPrompt;
        SetPrompt(prompt.c_str());
        m_zoomBoxMode = 0;
        ZoomBox(kZoomEscape);
        ReleaseCapture();
    } else if (code == kEscape && m_fixedGrade != 0) {
        UnfixGrade();
        CallHook();
    } else if (code == kEscape || code == kSpace) {
        SetCadAbortFlag();
        m_event.kind = kRoadAbort;
        CallHook();
    } else if (code > kLastDroppedCode) {
        CallHook();
    }
}
