/*
 * Runs the wizard page that gathers what the section operations share. Each time the page is
 * shown, the saved settings are read into the shared wizard record and from there into the
 * controls. Next and Finish take the way back through StorePage, from controls to record to
 * settings, and stay on the page if an edit had to be corrected. The chosen operation decides
 * which choices are enabled, and the choice between one set of details and details per chainage
 * decides whether Next or Finish is offered. The page makes itself known to the wizard during
 * static initialisation.
 */
#include "sections/section_process_dlg.h"

#include <array>
#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "sections/section_wizard.h"
#include "shell/dialog_fields.h"
#include "shell/setting_list.h"

namespace {

using P = CProcessDetailsDlg;

const DlgTemplate kTemplate{
    P::kResourceId,
    "Section Process",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 70, 8},
        {P::kStartChainage, DlgKind::Edit, "", nullptr, 80, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 25, 70, 8},
        {P::kStopChainage, DlgKind::Edit, "", nullptr, 80, 23, 70, 12},
        {-1, DlgKind::Static, "Process layer", nullptr, 7, 41, 70, 8},
        {P::kProcessLayer, DlgKind::ComboDropList, "", nullptr, 80, 39, 130, 120},
        {P::kStoreToLayer, DlgKind::CheckBox, "Store to layer", nullptr, 7, 57, 70, 10},
        {P::kStoreLayer, DlgKind::ComboDropList, "", nullptr, 80, 55, 130, 120},
        {-1, DlgKind::GroupBox, "Define details by...", nullptr, 7, 74, 100, 40},
        {P::kByOffset, DlgKind::RadioButton, "Offset from centreline", "details", 13, 86, 90, 10},
        {P::kByCode, DlgKind::RadioButton, "Point location code", "details", 13, 99, 90, 10},
        {-1, DlgKind::GroupBox, "Enter details for sections...", nullptr, 112, 74, 100, 40},
        {P::kIndividually, DlgKind::RadioButton, "Individually", "sections", 118, 86, 90, 10},
        {P::kWholeRange, DlgKind::RadioButton, "Whole chainage range", "sections", 118, 99, 90, 10},
        {-1, DlgKind::GroupBox, "Surface action...", nullptr, 7, 119, 205, 26},
        {P::kAddPoints, DlgKind::RadioButton, "Add points", "action", 13, 131, 60, 10},
        {P::kOverwrite, DlgKind::RadioButton, "Overwrite", "action", 80, 131, 60, 10},
        {P::kMerge, DlgKind::RadioButton, "Merge", "action", 147, 131, 60, 10},
        {P::kVerifySave, DlgKind::CheckBox, "Verify section save", nullptr, 7, 151, 100, 10},
    },
    219,
    166,
};

// The array size is written out by hand: an entry too many does not compile, while one too few
// would leave an empty entry at the end. Change it together with the list.
constexpr std::array<DbfToolTip, 13> kTips{{
    {P::kStoreToLayer, "Check this option to store the processed cross sections"},
    {P::kStartChainage, "Enter the first chainage in chainages range to process"},
    {P::kStopChainage, "Enter the last chainage in chainages range to process"},
    {P::kProcessLayer, "Select the layer from which existing cross section data should be read"},
    {P::kStoreLayer, "Select the layer to which the altered cross section should be stored"},
    {P::kIndividually, "Select this option to provide details for each chainage in the range"},
    {P::kWholeRange, "Select this option to supply one set of details for the entire range"},
    {P::kVerifySave, "Check this option to be asked if each altered section must be saved"},
    {P::kByOffset, "Check this option to specify the details using offsets"},
    {P::kByCode, "Check this option to specify the details using PLC codes"},
    {P::kAddPoints, "Select this option to add new points to the cross section"},
    {P::kOverwrite, "Select this option to overwrite the old points with the new ones"},
    {P::kMerge, "Select this option to carry out a simultaneous delete and add of points"},
}};

// Applied with both signs, so negative chainages can be entered.
constexpr double kChainageLimit = 1000000.0;

bool Checked(const CWnd& page, int id) {
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}

}  // namespace

// ManipSwitch is one list read by position, so the numbers here must match the order
// StoreSectionProcessSettings writes. A list of 1,0,0,1,0 means store to a layer, surface action
// 0, no verification, whole range, details by offset; these are also the defaults.
void LoadSectionProcessSettings() {
    SectionWizardState& s = sectionWizardState();
    s.processLayer = roadJobLayer("Vazuv", "BaseSurf", 1);
    s.storeLayer = roadJobLayer("Vazuv", "WorkSurf", 2);
    const SettingList manip = SettingList::Job("Vazuv", "ManipSwitch");
    s.storeToLayer = manip.Int(1, 1);
    s.surfaceAction = manip.Int(2, 0);
    s.verifySave = manip.Int(3, 0);
    s.wholeRange = manip.Int(4, 1);
    s.byPointCodes = manip.Int(5, 0);
    const SettingList range = SettingList::Design("Vazuv", "Range");
    s.startChainage = range.Double(1, 0.0);
    s.stopChainage = range.Double(2, 100.0);
}

void StoreSectionProcessSettings() {
    const SectionWizardState& s = sectionWizardState();
    // The range goes to the design settings, while the layers and switches below go to the job's.
    // Loading reads them from the same two places.
    roadStoreDesignRange(s.startChainage, s.stopChainage);
    char manip[64];
    // The order of these five values is the file format: a new switch belongs at the end, or lists
    // already saved would be read with the wrong meaning.
    std::snprintf(manip, sizeof manip, "%d,%d,%d,%d,%d", s.storeToLayer, s.surfaceAction, s.verifySave, s.wholeRange,
                  s.byPointCodes);
    coreSetJobDefault("Vazuv", "ManipSwitch", manip);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", s.processLayer);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", s.storeLayer);
}

// Kept out of the header so that the header needs no control types. The destructor is defaulted in
// this file for the same reason, since unique_ptr can delete Fields only where the type is
// complete.
struct CProcessDetailsDlg::Fields {
    CFloatEdit start;
    CFloatEdit stop;
    CComboBox processLayer;
    CComboBox storeLayer;
};

CProcessDetailsDlg::CProcessDetailsDlg() : CPropertyPage(kTemplate), m_fields(std::make_unique<Fields>()) {}

CProcessDetailsDlg::~CProcessDetailsDlg() = default;

// The base call comes first because the edits and boxes can be attached only to controls that
// exist. Values are not set here but in OnSetActive, which runs again on each return to the page.
BOOL CProcessDetailsDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    roadNumberField(f.start, *this, kStartChainage, -kChainageLimit, kChainageLimit, 0.0);
    roadNumberField(f.stop, *this, kStopChainage, -kChainageLimit, kChainageLimit, 0.0);
    f.processLayer.SubclassDlgItem(kProcessLayer, this);
    f.storeLayer.SubclassDlgItem(kStoreLayer, this);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CProcessDetailsDlg::OnSetActive() {
    // Loading replaces the shared values in the record, so whatever another page needs from this
    // one must have gone through StorePage first.
    LoadSectionProcessSettings();
    const SectionWizardState& s = sectionWizardState();
    ShowNextOrFinish(s.wholeRange != 0);
    Fields& f = *m_fields;
    f.start.SetValue(s.startChainage);
    f.stop.SetValue(s.stopChainage);
    // Called with a layer, this sets the box to it; StorePage calls the same function with 0 to
    // get the chosen layer back.
    dbfRoadLayerBox(&f.processLayer, s.processLayer, 0);
    dbfRoadLayerBox(&f.storeLayer, s.storeLayer, 0);
    CheckDlgButton(kStoreToLayer, s.storeToLayer != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kVerifySave, s.verifySave != 0 ? BST_CHECKED : BST_UNCHECKED);

    // Interpolation and expand/shrink work at offsets; expand/shrink has no
    // point codes at all.
    const bool offsetsOnly = s.operation == kSectionOpInterpolate || s.operation == kSectionOpExpandShrink;
    // CheckRadioButton clears each button whose id lies between the first two arguments, so the
    // ids of a group must stay consecutive. For interpolation the page opens on offsets but codes
    // can still be chosen; for expand/shrink the next line disables them.
    CheckRadioButton(kByOffset, kByCode, offsetsOnly || s.byPointCodes == 0 ? kByOffset : kByCode);
    GetDlgItem(kByCode)->EnableWindow(s.operation == kSectionOpExpandShrink ? FALSE : TRUE);
    CheckRadioButton(kIndividually, kWholeRange, s.wholeRange != 0 ? kWholeRange : kIndividually);
    // Only point transfer merges.
    const bool transfer = s.operation == kSectionOpTransferPoints;
    // A saved Merge shows as Add points for operations other than transfer, and is then saved as
    // Add points when the page is stored.
    int action = kAddPoints;
    if (transfer)
        action = s.surfaceAction == kSurfaceOverwrite ? kOverwrite : s.surfaceAction == kSurfaceMerge ? kMerge : kAddPoints;
    else if (s.surfaceAction == kSurfaceOverwrite)
        action = kOverwrite;
    CheckRadioButton(kAddPoints, kMerge, action);
    EnableStoreControls();
    return CPropertyPage::OnSetActive();
}

// With one set of details for the range a details page follows, so Next is offered. Otherwise this
// page is the last of its wizard and offers Finish.
void CProcessDetailsDlg::ShowNextOrFinish(bool wholeRange) {
    SectionWizardButtons(wholeRange ? PSWIZB_NEXT : PSWIZB_FINISH);
}

void CProcessDetailsDlg::EnableStoreControls() {
    const BOOL store = Checked(*this, kStoreToLayer) ? TRUE : FALSE;
    for (int id : {kStoreLayer, kVerifySave, kAddPoints, kOverwrite})
        GetDlgItem(id)->EnableWindow(store);
    // Merge needs both conditions, so it is set apart from the loop, which looks at the check box
    // alone.
    GetDlgItem(kMerge)->EnableWindow(store && sectionWizardState().operation == kSectionOpTransferPoints ? TRUE : FALSE);
}

bool CProcessDetailsDlg::StorePage() {
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double stop = f.stop.GetValue();
    // Checked before the record is touched: when a chainage is put back into its range, neither
    // the record nor the settings change, and the user sees the corrected value before going on.
    if (roadFieldsCorrected({&f.start, &f.stop}))
        return false;
    SectionWizardState& s = sectionWizardState();
    s.startChainage = start;
    s.stopChainage = stop;
    s.processLayer = static_cast<short>(dbfRoadLayerBox(&f.processLayer, 0, 0));
    s.storeLayer = static_cast<short>(dbfRoadLayerBox(&f.storeLayer, 0, 0));
    s.storeToLayer = Checked(*this, kStoreToLayer) ? 1 : 0;
    s.verifySave = Checked(*this, kVerifySave) ? 1 : 0;
    s.byPointCodes = Checked(*this, kByCode) ? 1 : 0;
    s.wholeRange = Checked(*this, kWholeRange) ? 1 : 0;
    // Merge is what remains when neither of the first two buttons is checked.
    s.surfaceAction = Checked(*this, kAddPoints) ? kSurfaceAddPoints : Checked(*this, kOverwrite) ? kSurfaceOverwrite : kSurfaceMerge;
    StoreSectionProcessSettings();
    return true;
}

LRESULT CProcessDetailsDlg::OnWizardNext() {
    if (!StorePage())
        return -1;
    // The page moves by this call, not by the return value. Returning -1 keeps the sheet from also
    // turning to its own next page, and after a failed StorePage it simply leaves this page open.
    SectionWizardGoTo(SectionWizardDetailsPage(sectionWizardState().operation));
    return -1;
}

BOOL CProcessDetailsDlg::OnWizardFinish() {
    // FALSE keeps the wizard open on this page.
    return StorePage() ? TRUE : FALSE;
}

BOOL CProcessDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == kIndividually || id == kWholeRange) {
            // Both buttons lead here, and the state of one of them is enough to tell which was
            // chosen.
            ShowNextOrFinish(Checked(*this, kWholeRange));
        } else if (id == kStoreToLayer) {
            EnableStoreControls();
        } else if (id == IDHELP) {
            OnHelpInfo(nullptr);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CProcessDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Process_Details_Dialog.htm");
    return TRUE;
}

BOOL CProcessDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

namespace {

std::unique_ptr<CPropertyPage> MakeProcessPage() {
    return std::make_unique<CProcessDetailsDlg>();
}

// The initialiser runs before main and exists for its side effect; the comma expression merely
// gives the constant a value. Without it the wizard would have no way to create this page.
[[maybe_unused]] const bool kPageSet = (SetSectionWizardPage(kSectionPageProcess, &MakeProcessPage), true);

}  // namespace
