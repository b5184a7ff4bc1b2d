/*
 * Builds the page of reading options from a dialog table and turns its controls into the members
 * the wizard copies after Finish. The theme's kind and m_newTheme come from outside, and with the
 * chosen mode they decide in EnableControls which boxes can be used. Clicks only change what is
 * checked or enabled. The members are filled from the boxes by ReadValues, when the page is left
 * and again on Finish.
 */
#include "cad_import_type_page.h"

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/themes/theme.h"
#include "platform/ui/ui_defs.h"

namespace {

using P = CCadImportTypePage;

// CheckRadioButton is given ranges of ids below, so kRawData with kPolylines, and kHookPoint with
// kPatternBox, must keep neighbouring ids: the button of an id in between would be cleared with
// them.
const DlgTemplate kTable{
    P::IDD,
    "Import Type",
    {
        {P::kRawData, DlgKind::RadioButton, "&Raw data", "mode", 14, 10, 90, 10},
        {P::kPolylines, DlgKind::RadioButton, "&Polylines with IDs", "mode", 112, 10, 100, 10},
        {-1, DlgKind::GroupBox, "Raw data options", nullptr, 7, 26, 206, 96},
        {P::kCircles, DlgKind::CheckBox, "P&oint position from circles", nullptr, 14, 38, 190, 10},
        {P::kObjectNames, DlgKind::CheckBox, "&Use object and parent names", nullptr, 14, 52, 190, 10},
        {P::kHookPoint, DlgKind::RadioButton, "By hook point", "text points", 26, 66, 80, 10},
        {P::kPatternBox, DlgKind::RadioButton, "By pattern box", "text points", 112, 66, 90, 10},
        {-1, DlgKind::Static, "Tracking tolerance (current units)", nullptr, 14, 84, 120, 8},
        {P::kTolerance, DlgKind::Edit, "", nullptr, 140, 82, 64, 14},
        {P::kVisibleOnly, DlgKind::CheckBox, "Process &visible portion of drawing only", nullptr, 14, 128,
         199, 10},
        {P::kUnique, DlgKind::CheckBox, "Only unique records to be added, existing to be updated", nullptr,
         14, 144, 199, 10},
    },
    220,
    162};

constexpr MapToolTip kTips[] = {
    {P::kRawData, "Select this option to import from raw CAD data"},
    {P::kPolylines, "Select this option to import from polylines that have ID's"},
    {P::kCircles, "Check this option to have point positions taken from circle centres"},
    {P::kObjectNames, "Check this option to use object and parent names from patterns"},
    {P::kHookPoint, "Select this option to use pattern hook points as text points"},
    {P::kPatternBox, "Select this option to use pattern box centroid as text points"},
    {P::kTolerance, "Enter the tolerance for gaps when tracking closed areas"},
    {P::kVisibleOnly, "Check this option to process only currently visible data"},
    {P::kUnique, "Check this option to import only new (non-existing) items"},
};

}  // namespace

CCadImportTypePage::CCadImportTypePage()
    : CGisImportPage(kTable, "Select_Raw_or_Polyline_Dialog.htm", kTips) {}

// Can be called before the page has a window. Then only the kind is stored, and OnInitDialog calls
// this again to set the buttons. Once the window exists each call resets the text point choice,
// even if the user had picked the other button.
void CCadImportTypePage::SetThemeType(int type) {
    m_themeType = type;
    if (m_hWnd != nullptr)
        CheckRadioButton(kHookPoint, kPatternBox, type == kPointTheme ? kHookPoint : kPatternBox);
}

BOOL CCadImportTypePage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    m_toleranceEdit.SubclassDlgItem(kTolerance, this);
    m_toleranceEdit.SetParameters(0.0, 100.0, "%.3lf");
    // An open drawing's own tolerance replaces the default of 10.0, which stays only without a
    // drawing. This has to come before SetValue, which puts the number into the edit field.
    if (CCadWindow* cad = mapState().cad)
        m_tolerance = cad->gsGetAutoPerimTol();
    m_toleranceEdit.SetValue(m_tolerance);
    // Raw data is checked whatever m_rawData holds. The buttons and boxes must be set before
    // EnableControls at the end, since it reads their state.
    CheckRadioButton(kRawData, kPolylines, kRawData);
    // The kind's own choice from the first showing, as after any later one:
    // a line theme's texts never come from hook points on one pass only.
    SetThemeType(m_themeType);
    CheckDlgButton(kCircles, m_circles ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kObjectNames, m_objectNames ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kVisibleOnly, m_visibleOnly ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kUnique, m_unique ? BST_CHECKED : BST_UNCHECKED);
    EnableControls();
    return TRUE;
}

BOOL CCadImportTypePage::OnSetActive() {
    ShowButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // The user may have gone back and chosen another theme since the page was last shown, so what
    // is enabled is worked out anew at each showing.
    EnableControls();
    return CGisImportPage::OnSetActive();
}

// What the mode and the theme's kind leave to choose. Only raw data into
// an existing theme may add duplicates: polylines carry the keys they update.
void CCadImportTypePage::EnableControls() {
    // With raw data a point theme frees circles and object names, a line theme object names alone,
    // and a region theme the tolerance alone. With polylines all three are disabled.
    const bool raw = Checked(kRawData);
    const bool point = raw && m_themeType == kPointTheme;
    GetDlgItem(kObjectNames)->EnableWindow(point || (raw && m_themeType == kLineTheme) ? TRUE : FALSE);
    GetDlgItem(kCircles)->EnableWindow(point ? TRUE : FALSE);
    GetDlgItem(kTolerance)->EnableWindow(raw && m_themeType == kRegionTheme ? TRUE : FALSE);
    EnableHookChoice();
    const bool uniqueFree = raw && !m_newTheme;
    // The box is checked and not just disabled, because ReadValues takes kUnique as it stands. It
    // stays checked when the user returns to raw data with an existing theme, until cleared by
    // hand.
    if (!uniqueFree)
        CheckDlgButton(kUnique, BST_CHECKED);
    GetDlgItem(kUnique)->EnableWindow(uniqueFree ? TRUE : FALSE);
}

// The choice between hook point and pattern box is open only for a point theme read from named
// objects. It is separate from EnableControls because a click on circles or object names changes
// nothing else that is enabled.
void CCadImportTypePage::EnableHookChoice() {
    const BOOL enabled =
        Checked(kRawData) && m_themeType == kPointTheme && Checked(kObjectNames) ? TRUE : FALSE;
    GetDlgItem(kHookPoint)->EnableWindow(enabled);
    GetDlgItem(kPatternBox)->EnableWindow(enabled);
}

BOOL CCadImportTypePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kRawData:
            case kPolylines:
                EnableControls();
                return TRUE;
            case kCircles:
            case kObjectNames: {
                // Circles and object names exclude each other. Checking one clears the other, but
                // unchecking one leaves the other alone, so both may be off. CheckDlgButton sends
                // no BN_CLICKED of its own, so EnableHookChoice is called here, after the boxes
                // have their new state.
                const int other = LOWORD(wParam) == kCircles ? kObjectNames : kCircles;
                if (Checked(LOWORD(wParam)))
                    CheckDlgButton(other, BST_UNCHECKED);
                EnableHookChoice();
                return TRUE;
            }
            default:
                break;
        }
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

// An option the mode or kind does not use is off, whatever its box shows.
void CCadImportTypePage::ReadValues() {
    m_rawData = Checked(kRawData);
    const bool point = m_rawData && m_themeType == kPointTheme;
    const bool pointOrLine = point || (m_rawData && m_themeType == kLineTheme);
    m_circles = point && Checked(kCircles);
    m_objectNames = pointOrLine && Checked(kObjectNames);
    // Not tied to object names: a point theme read from plain texts can give true here as well.
    // For a line theme the buttons are disabled and SetThemeType has checked the pattern box, so
    // the result is false.
    m_hookPoint = pointOrLine && Checked(kHookPoint);
    m_visibleOnly = Checked(kVisibleOnly);
    m_tolerance = m_toleranceEdit.GetValue();
    m_unique = Checked(kUnique);
}

BOOL CCadImportTypePage::OnKillActive() {
    ReadValues();
    return CGisImportPage::OnKillActive();
}

LRESULT CCadImportTypePage::OnWizardBack() {
    // For a new theme 0 lets the sheet take its usual step back, to the fields page. For an
    // existing theme the sheet is sent to page 0, the theme page, and -1 keeps it from making its
    // own step as well.
    if (m_newTheme)
        return 0;
    GetParentSheet()->SetActivePage(0);
    return -1;
}

BOOL CCadImportTypePage::OnWizardFinish() {
    // Read again here so that the members match the boxes at the moment of Finish, not those of an
    // earlier leaving.
    ReadValues();
    return TRUE;
}
