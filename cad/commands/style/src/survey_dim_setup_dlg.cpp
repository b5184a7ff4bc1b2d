/*
 * Edits the survey part of a drawing's dimension defaults in a modal dialog. OnInitDialog loads
 * the controls from the default record, and OnOK checks both number fields before it writes
 * anything back to that record. The command marks the drawing as changed after OK and leaves it
 * alone after Cancel.
 */
#include "cad/style/survey_dim_setup_dlg.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"

namespace {

using D = CSurveyDimSetupDlg;
using L = DimDefaultLayout;

// One bit of the record's kFlags; the other bits are not this dialog's, so OnOK has to preserve
// them.
constexpr std::int16_t kAllDistancesBit = 4;

const DlgTemplate kSurveyDimTemplate{
    D::IDD,
    "Survey Dimension Setup",
    {
        {D::kFollowsBearing, DlgKind::RadioButton, "Text follows bearing direction", "orientation"},
        {D::kUpright, DlgKind::RadioButton, "Text is always upright", "orientation"},
        {D::kBearingOnTop, DlgKind::RadioButton, "Bearing on top, Distance on bottom", "format"},
        {D::kDistanceOnTop, DlgKind::RadioButton, "Distance on top, Bearing on bottom", "format"},
        {D::kBothOnTop, DlgKind::RadioButton, "Both Bearing and Distance on top", "format"},
        {D::kDistanceOnly, DlgKind::RadioButton, "Distance only", "format"},
        {D::kCounterClockwise, DlgKind::CheckBox, "Bearing direction is counter-clockwise", "bearing"},
        {-1, DlgKind::Static, "Round bearing to seconds", "bearing"},
        {D::kRoundSeconds, DlgKind::Edit, "", "bearing"},
        {-1, DlgKind::Static, "Distance decimal places", "distance"},
        {D::kDecimals, DlgKind::Edit, "", "distance"},
        {D::kAllDistances, DlgKind::CheckBox, "Use decimal place setting for all distances", "distance"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kTips[] = {
    {D::kFollowsBearing,
     "Select this to make the dimension text always follow the bearing direction, even if this means that it "
     "is sometimes upside down"},
    {D::kUpright,
     "Select this to make the dimension text always be the right way up, regardless of the bearing "
     "direction"},
    {D::kRoundSeconds, "The survey dimension bearing is rounded to the number of seconds you type here"},
    {D::kDecimals, "Specify the number of decimal places displayed on survey distances"},
    {D::kAllDistances, "Show decimal places even on distances where the fractional part is zero"},
};

}  // namespace

CSurveyDimSetupDlg::CSurveyDimSetupDlg(tDrawingDocument& drawing, CWnd* parent)
    : CDialog(kSurveyDimTemplate, parent), m_drawing(drawing) {}

BOOL CSurveyDimSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::uint8_t* r = cadDimensionDefaultRecord(m_drawing);
    // Reduced to 0 or 1 because it is added to a button id: a stored 5 must still select kUpright
    // and not some control beyond it.
    const int upright = cadGet<std::int16_t>(r, L::kSurveyUpright) != 0 ? 1 : 0;
    CheckRadioButton(kFollowsBearing, kUpright, kFollowsBearing + upright);
    const int format = cadGet<std::int16_t>(r, L::kSurveyFormat);
    // The stored format is the button's distance from kBearingOnTop, so the four ids must stay
    // consecutive and in the order of the stored values. A format of 2 checks kBearingOnTop + 2; a
    // value such as 7 or -1 falls back to the first button.
    CheckRadioButton(kBearingOnTop, kDistanceOnly, kBearingOnTop + (format >= 0 && format <= 3 ? format : 0));
    CheckDlgButton(kCounterClockwise,
                   cadGet<std::int16_t>(r, L::kBearingCcw) != 0 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(kRoundSeconds, static_cast<UINT>(cadGet<std::int16_t>(r, L::kBearingRounding)), FALSE);
    SetDlgItemInt(kDecimals, static_cast<UINT>(cadGet<std::int16_t>(r, L::kDecimals)), FALSE);
    CheckDlgButton(kAllDistances, (cadGet<std::int16_t>(r, L::kFlags) & kAllDistancesBit) != 0
                                      ? BST_CHECKED
                                      : BST_UNCHECKED);
    cadCentreWindow(0, this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kTips);
    return TRUE;
}

BOOL CSurveyDimSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CSurveyDimSetupDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Survey_Dimension_Dialog.htm");
    return TRUE;
}

// Reads a whole number from 0 to kMaxValue. On bad input it warns, moves the focus to the field
// and returns false with value untouched.
bool CSurveyDimSetupDlg::ReadSmallNumber(int id, std::int16_t& value) {
    std::string text;
    GetDlgItemText(id, text);
    // Spaces around the number are ignored, so " 12 " reads as 12. A field of nothing but spaces
    // counts as empty and is refused.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::string digits = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    // Five digits at most keep the number within 99999, so atoi cannot overflow before the
    // comparison with kMaxValue. A sign is no digit, so "-1" is refused as well.
    bool whole = !digits.empty() && digits.size() <= 5;
    for (const char c : digits)
        whole = whole && std::isdigit(static_cast<unsigned char>(c)) != 0;
    const int number = whole ? std::atoi(digits.c_str()) : -1;
    if (!whole || number > kMaxValue) {
        cadWarningBox(m_hWnd, "Please enter an integer between 0 and %d.", kMaxValue);
        GotoDlgCtrl(GetDlgItem(id));
        return false;
    }
    value = static_cast<std::int16_t>(number);
    return true;
}

// Both fields are read before the first cadPut, so a bad number keeps the dialog open and the
// record as it was. If the first field fails, the second is not read, and the user gets one
// warning at a time.
void CSurveyDimSetupDlg::OnOK() {
    std::int16_t seconds = 0, decimals = 0;
    if (!ReadSmallNumber(kRoundSeconds, seconds) || !ReadSmallNumber(kDecimals, decimals))
        return;
    std::uint8_t* r = cadDimensionDefaultRecord(m_drawing);
    const int orientation = cadFirstCheckedButton(*this, kFollowsBearing, kUpright);
    const int format = cadFirstCheckedButton(*this, kBearingOnTop, kDistanceOnly);
    // Turns the checked button back into its distance from the first one, the reverse of
    // OnInitDialog. If no button is checked, 0 is stored, which stands for the first button.
    cadPut(r, L::kSurveyUpright,
           static_cast<std::int16_t>(orientation >= 0 ? orientation - kFollowsBearing : 0));
    cadPut(r, L::kSurveyFormat, static_cast<std::int16_t>(format >= 0 ? format - kBearingOnTop : 0));
    cadPut(r, L::kBearingCcw, static_cast<std::int16_t>(IsDlgButtonChecked(kCounterClockwise) != 0 ? 1 : 0));
    cadPut(r, L::kBearingRounding, seconds);
    cadPut(r, L::kDecimals, decimals);
    std::int16_t flags = cadGet<std::int16_t>(r, L::kFlags);
    // Sets or clears the one bit: with flags of 3, checking the box stores 7, and unchecking it
    // later gives 3 again.
    flags = static_cast<std::int16_t>(IsDlgButtonChecked(kAllDistances) != 0 ? flags | kAllDistancesBit
                                                                             : flags & ~kAllDistancesBit);
    cadPut(r, L::kFlags, flags);
    CDialog::OnOK();
}

std::int32_t cadSurveyDimSetupCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    CSurveyDimSetupDlg dialog(engine, cadParentWindow(view));
    // The record is written inside OnOK, so the change mark follows that result alone. The command
    // returns 0 either way.
    if (dialog.DoModal() == IDOK)
        cadMarkDataChanged(engine);
    return 0;
}

namespace {
// Built during static initialisation, which makes the dialog available as a macro verb without a
// call from elsewhere in this file.
const tVerbRegistration kSurveyDimVerbs{{"SURVEYDIMSETUP", cadSurveyDimSetupCommand}};
}  // namespace
