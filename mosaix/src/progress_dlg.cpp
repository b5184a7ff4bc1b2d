/*
 * Drives a modeless progress window from inside a long job that runs on the same thread. Open
 * disables the top-level owner and creates the dialog; the calls that move the bar and PollCancel
 * then drain the message queue, which is how a click on Cancel gets to set m_cancelled. Range and
 * step are kept in members as well, so OnInitDialog can apply them to the new bar. DestroyWindow
 * gives the owner back.
 */
#include "progress_dlg.h"

#include "platform/ui/win_app.h"

namespace {

const DlgTemplate& ProgressTemplate() {
    static const DlgTemplate t{CProgressDlg::kTemplate,
                               nullptr,
                               {{IDCANCEL, DlgKind::DefPushButton, "Cancel", nullptr, 67, 82, 50, 14},
                                {CProgressDlg::kBar, DlgKind::Progress, nullptr, nullptr, 15, 63, 154, 13},
                                {CProgressDlg::kPercent, DlgKind::Static, " 0 %", nullptr, 85, 52, 18, 8},
                                {CProgressDlg::kLine1, DlgKind::Static, "", nullptr, 13, 7, 158, 8},
                                {CProgressDlg::kLine2, DlgKind::Static, "", nullptr, 13, 21, 158, 8},
                                {CProgressDlg::kLine3, DlgKind::Static, "", nullptr, 13, 35, 158, 8}},
                               186,
                               103};
    return t;
}

}  // namespace

CProgressDlg::CProgressDlg(int captionId)
    : CDialog(ProgressTemplate()), m_captionId(captionId != 0 ? captionId : kCaption) {}

// In a destructor the call resolves to this class's own DestroyWindow, so the owner is enabled
// again even if the dialog was never closed.
CProgressDlg::~CProgressDlg() {
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CProgressDlg::Open(CWnd* parent) {
    // The safe owner: the top-level window above the parent, or the main window.
    CWnd* owner = parent != nullptr ? parent : AfxGetMainWnd();
    while (owner != nullptr && owner->GetParent() != nullptr)
        owner = owner->GetParent();
    m_owner = owner;
    // An owner that is already disabled is left alone, and m_ownerDisabled stays false, so closing
    // does not enable a window that something else disabled.
    if (owner != nullptr && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_ownerDisabled = true;
    }
    // Without the restore, a failed Create would leave the owner dead to input.
    if (!Create(parent)) {
        RestoreOwner();
        return FALSE;
    }
    return TRUE;
}

BOOL CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bar.SubclassDlgItem(kBar, this);
    m_bar.SetRange(static_cast<short>(m_lower), static_cast<short>(m_upper));
    m_bar.SetStep(m_step);
    m_bar.SetPos(m_lower);
    // The only caption string of the library.
    SetWindowText(m_captionId == kCaption ? "Tiling Progress" : "");
    return TRUE;
}

void CProgressDlg::EnableCancel(bool on) {
    if (CWnd* button = GetDlgItem(IDCANCEL))
        button->EnableWindow(on ? TRUE : FALSE);
}

void CProgressDlg::DrainMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message the dialog has consumed here must not be dispatched a second time.
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

void CProgressDlg::ShowPercent(int position) {
    const int range = m_upper - m_lower;
    int percent = range != 0 ? (position - m_lower) * 100 / range : 0;
    // A position past the upper end wraps: 102 in the range 0 to 100 shows 2%, while exactly 100
    // stays 100%.
    if (percent != 100)
        percent %= 100;
    const std::string text = std::to_string(percent) + "%";
    std::string current;
    if (CWnd* item = GetDlgItem(kPercent))
        item->GetWindowText(current);
    if (current != text)
        SetDlgItemText(kPercent, text.c_str());
}

int CProgressDlg::SetBarPos(int position) {
    DrainMessages();
    const int previous = m_bar.SetPos(position);
    ShowPercent(position);
    return previous;
}

int CProgressDlg::MoveBarBy(int delta) {
    DrainMessages();
    const int previous = m_bar.GetPos();
    m_bar.SetPos(previous + delta);
    ShowPercent(previous + delta);
    return previous;
}

void CProgressDlg::SetBarStep(int step) {
    m_step = step;
    m_bar.SetStep(step);
}

int CProgressDlg::StepBar() {
    DrainMessages();
    const int previous = m_bar.StepIt();
    // StepIt returns the position before the step, hence the added m_step.
    ShowPercent(previous + m_step);
    return previous;
}

void CProgressDlg::SetBarRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    m_bar.SetRange(static_cast<short>(lower), static_cast<short>(upper));
}

// Reports a cancel once: reading clears the flag, so the caller must act on true at once.
bool CProgressDlg::PollCancel() {
    DrainMessages();
    const bool cancelled = m_cancelled;
    m_cancelled = false;
    return cancelled;
}

BOOL CProgressDlg::DestroyWindow() {
    // The owner is enabled first; otherwise Windows could not activate it when the dialog goes and
    // might bring another program forward.
    RestoreOwner();
    return CDialog::DestroyWindow();
}

void CProgressDlg::RestoreOwner() {
    if (m_ownerDisabled && m_owner != nullptr)
        m_owner->EnableWindow(TRUE);
    m_ownerDisabled = false;
}
