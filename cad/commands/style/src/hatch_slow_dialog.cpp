/*
 * Asks the user what to do with a perimeter whose hatching exceeds the time limit.
 * cadBadHatchDialog runs the dialog modally, returns the id of the pressed button and hands the
 * scale back through its reference argument. ReadScale is called on every way out handled here, so
 * an edited scale also survives a skip or a cancel. The function is registered as the hatching's
 * question during static initialisation.
 */
#include "cad/style/hatch_slow_dialog.h"

#include "cad/style/centre_on_parent.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The message and the scale field start empty because their text depends on constructor arguments;
// OnInitDialog fills them. Skip is the default button, so Enter chooses it.
const DlgTemplate kBadHatchTemplate{
    CBadHatchDlg::IDD,
    "Bad  Hatch Perimeter",
    {
        {CBadHatchDlg::kMessage, DlgKind::Static, "", "text"},
        {-1, DlgKind::Static,
         "If you correct the scale and press Skip, the scale will be corrected on the next redraw.", "text"},
        {-1, DlgKind::Static, "You can adjust the timeout period in the Settings/System dialog box.", "text"},
        {-1, DlgKind::Static, "Hatch Scale", "scale"},
        {CBadHatchDlg::kScaleEdit, DlgKind::Edit, "", "scale"},
        {CBadHatchDlg::kSkip, DlgKind::DefPushButton, "Skip this perimeter"},
        {CBadHatchDlg::kDelete, DlgKind::PushButton, "Delete this perimeter"},
        {CBadHatchDlg::kContinue, DlgKind::PushButton, "Continue hatching"},
    },
};

}  // namespace

// Only stores the values, since the controls do not exist until the dialog is opened.
CBadHatchDlg::CBadHatchDlg(double scale, int seconds, CWnd* parent)
    : CDialog(kBadHatchTemplate, parent), m_scale(scale), m_seconds(seconds) {}

BOOL CBadHatchDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char text[200];
    std::snprintf(
        text, sizeof text,
        "CAD is taking  longer than %d seconds to hatch in this perimeter. You have probably got a bad "
        "scale or perimeter",
        m_seconds);
    SetDlgItemText(kMessage, text);
    std::snprintf(text, sizeof text, "%g", m_scale);
    SetDlgItemText(kScaleEdit, text);
    GetDlgItem(kSkip)->SetToolTip("Skip hatching this perimeter and go on to the next");
    GetDlgItem(kDelete)->SetToolTip("Delete the perimeter");
    GetDlgItem(kContinue)->SetToolTip("Ignore this warning and continue hatching");
    GetDlgItem(kScaleEdit)->SetToolTip("Enter a valid hatch scale here");
    cadCentreOnParent(*this);
    return TRUE;
}

// Text that is no number keeps the scale; the field is written and read in
// the desktop's notation alike.
void CBadHatchDlg::ReadScale() {
    std::string text;
    GetDlgItemText(kScaleEdit, text);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the start when it finds no number. A leading number is enough: "2.5x"
    // gives 2.5, while "abc" keeps the old scale.
    if (end != text.c_str())
        m_scale = value;
}

BOOL CBadHatchDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kSkip || id == kDelete || id == kContinue) {
        // The field must be read before EndDialog, while the dialog is still open. The id passed
        // on becomes the result of DoModal.
        ReadScale();
        EndDialog(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CBadHatchDlg::OnCancel() {
    // Cancelling gives up the choice of button but not the scale typed so far.
    ReadScale();
    CDialog::OnCancel();
}

int cadBadHatchDialog(CWnd* parent, double& scale, int seconds) {
    CBadHatchDlg dialog(scale, seconds, parent);
    const int result = static_cast<int>(dialog.DoModal());
    scale = dialog.GetScale();
    if (parent != nullptr)
        parent->SetFocus();
    return result;
}

namespace {

// The hatching asks this dialog when a perimeter takes too long.
const bool questionRegistered = [] {
    cadSetSlowHatchQuestion(cadBadHatchDialog);
    return true;
}();

}  // namespace
