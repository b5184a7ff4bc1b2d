/*
 * Reads and sets the debug switches through a small dialogue, and runs the timer that flashes a
 * frame round the window with the focus. The dialogue fills its boxes from the shared switches and
 * cadRedrawStats, and OK writes them back. The focus switch differs from the others: its field
 * holds a timer id, so changes go through cadSetFocusRectTimer, which owns the hidden window and
 * keeps the id in step with it.
 */
#include "cad/window/debug_switches.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/system_status.h"
#include "cad/base/window_services.h"
#include "cad/render/renderer.h"
#include "cad/store/drawing_document.h"
#include "cad/window/cad_window.h"
#include "platform/ui/paint_dc.h"

namespace {

// The swap and memory lines start empty because OnInitDialog writes their figures when the
// dialogue opens.
const DlgTemplate kDebugTemplate{
    0,
    "Debug",
    {
        {CDebugDlg::kDebugPrinting, DlgKind::CheckBox, "Debug &printing"},
        {CDebugDlg::kShowVirtual, DlgKind::CheckBox, "Show &virtual drgs"},
        {CDebugDlg::kRedrawTimer, DlgKind::CheckBox, "&Redraw Timer"},
        {CDebugDlg::kFocusRect, DlgKind::CheckBox, "&Focus rect"},
        {CDebugDlg::kSwap, DlgKind::Static, ""},
        {CDebugDlg::kMemory, DlgKind::Static, ""},
        {CDebugDlg::kListVirtual, DlgKind::PushButton, "&List virtual drgs"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr UINT_PTR kFocusTimerId = 1;
constexpr UINT kFocusPeriodMs = 500;

// The system's timers belong to windows here: a hidden one carries the
// process's focus-rectangle timer.
class tFocusTimerWindow : public CWnd {
public:
    // The timer message is answered here and goes no further; messages other than this timer's
    // still need the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kFocusTimerId) {
            cadFlashFocusRect(CWnd::GetFocus());
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Returned by reference so that cadSetFocusRectTimer can fill or empty the pointer itself. The
// static is built at the first call.
std::unique_ptr<tFocusTimerWindow>& TimerWindow() {
    static std::unique_ptr<tFocusTimerWindow> window;
    return window;
}

// Inverts a one-pixel frame just inside r. The sides start one row down and stop one row short, so
// that no corner is inverted twice and so turned back. With w = 10 and h = 5, the top and bottom
// rows take 10 pixels and the sides 3 each.
void InvertFrame(CDC& dc, const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    dc.PatBlt(r.left, r.top, w, 1, DSTINVERT);
    // A frame one row high has the same top and bottom row; a second inversion would erase the
    // first. The test on w below does the same for a frame one column wide.
    if (h > 1)
        dc.PatBlt(r.left, r.bottom - 1, w, 1, DSTINVERT);
    if (h > 2) {
        dc.PatBlt(r.left, r.top + 1, 1, h - 2, DSTINVERT);
        if (w > 1)
            dc.PatBlt(r.right - 1, r.top + 1, 1, h - 2, DSTINVERT);
    }
}

}  // namespace

// Starts or stops the flashing. A nonzero focusRectTimer means that the timer is running, so
// switching on twice does not start it again.
void cadSetFocusRectTimer(bool on) {
    tDebugSwitches& s = cadDebugSwitches();
    if (on) {
        if (s.focusRectTimer != 0)
            return;
        auto& window = TimerWindow();
        if (!window) {
            window = std::make_unique<tFocusTimerWindow>();
            // A window that could not be created is dropped, so the next attempt starts with a new
            // one instead of finding a pointer without a window.
            if (!window->Create(nullptr, "", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0))
                window.reset();
        }
        // A missing window and a refused timer both end as id 0, so one warning covers both and
        // the switch stays off.
        const UINT_PTR id = window ? window->SetTimer(kFocusTimerId, kFocusPeriodMs) : 0;
        if (id == 0) {
            cadWarningBox(nullptr, "Unable to set timer");
            return;
        }
        s.focusRectTimer = static_cast<std::int32_t>(id);
        return;
    }
    // The hidden window is kept after the timer stops, ready to be used again at the next
    // switch-on.
    if (s.focusRectTimer != 0 && TimerWindow())
        TimerWindow()->KillTimer(static_cast<UINT_PTR>(s.focusRectTimer));
    s.focusRectTimer = 0;
}

// Draws by inversion, so a second call on the same unchanged window removes the frame. With a
// period of 500 ms it is shown for half a second and gone for half a second.
void cadFlashFocusRect(CWnd* focus) {
    if (focus == nullptr || focus->m_hWnd == nullptr)
        return;
    CClientDC dc(focus);
    RECT r{};
    focus->GetClientRect(&r);
    InvertFrame(dc, r);
    // A second ring one pixel further in makes the frame two pixels thick. In a very small window
    // this rectangle is empty or inside out, and InvertFrame then draws nothing.
    InvertFrame(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
}

void cadResetDebugSwitches() {
    // The timer has to stop before the switches are replaced, since its id is kept in them and is
    // needed to kill it.
    cadSetFocusRectTimer(false);
    cadDebugSwitches() = tDebugSwitches();
    cadRedrawStats.enabled = 0;
    cadRedrawStats.pchk = cadRedrawStats.pplt = cadRedrawStats.pclp = 0;
}

CDebugDlg::CDebugDlg(tDrawingDocument* engine, CWnd* parent)
    : CDialog(kDebugTemplate, parent), m_engine(engine) {}

BOOL CDebugDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    const tDebugSwitches& s = cadDebugSwitches();
    CheckDlgButton(kDebugPrinting, s.debugPrinting != 0 ? 1 : 0);
    CheckDlgButton(kShowVirtual, s.showVirtualDrawings != 0 ? 1 : 0);
    CheckDlgButton(kRedrawTimer, cadRedrawStats.enabled != 0 ? 1 : 0);
    CheckDlgButton(kFocusRect, s.focusRectTimer != 0 ? 1 : 0);
    // Both figures start at 0, then cadMemoryStatus fills them by reference. They are divided by
    // 1024 for display, so 2097152 appears as 2048 kb.
    std::uint64_t available = 0, pageFile = 0;
    cadMemoryStatus(available, pageFile);
    char text[64];
    std::snprintf(text, sizeof text, "Swap %ld kb", static_cast<long>(pageFile / 1024));
    SetDlgItemText(kSwap, text);
    std::snprintf(text, sizeof text, "Memory %ld kb", static_cast<long>(available / 1024));
    SetDlgItemText(kMemory, text);
    return TRUE;
}

BOOL CDebugDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kListVirtual) {
        // The dialogue may be built without a document; the button then does nothing. Either way
        // the dialogue stays open.
        if (m_engine != nullptr)
            m_engine->DumpDrawingTable();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDebugDlg::OnOK() {
    tDebugSwitches& s = cadDebugSwitches();
    s.debugPrinting = IsDlgButtonChecked(kDebugPrinting) != 0 ? 1 : 0;
    s.showVirtualDrawings = IsDlgButtonChecked(kShowVirtual) != 0 ? 1 : 0;
    cadRedrawStats.enabled = IsDlgButtonChecked(kRedrawTimer) != 0 ? 1 : 0;
    // Goes through the function rather than the field, because the field must hold the timer's id
    // and not 1. If the timer cannot be started the field stays 0, and the box is clear when the
    // dialogue next opens.
    cadSetFocusRectTimer(IsDlgButtonChecked(kFocusRect) != 0);
    CDialog::OnOK();
}

std::int32_t cadDebugDialogCommand(tDrawingDocument& engine) {
    CDebugDlg dialog(&engine, cadGetCurrentView());
    // The switches are applied in OnOK, so the answer of DoModal is not needed and the command
    // returns 0 after Cancel too.
    dialog.DoModal();
    return 0;
}
