/*
 * Collects up to twenty offsets or point codes at which section elevations are interpolated, or a
 * switch to height the whole store layer instead. The list box is the working copy while the page
 * is open: Add, Remove and Clear List change the box alone, and the shared wizard state and
 * project settings follow on Finish. Showing the page runs the other way, from settings to state
 * to list, so edits not finished are dropped when it is shown again. Entries travel as text with
 * three decimals, which is also how duplicates are found.
 */
#include "sections/elevation_interpolate_dlg.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "sections/section_interpolate.h"
#include "sections/section_wizard.h"
#include "shell/dialog_fields.h"
#include "shell/setting_list.h"

namespace {

using E = CElevationInterpolateDlg;

const DlgTemplate kTemplate{
    E::kResourceId,
    "Elevation Interpolation",
    {
        {E::kValueLabel, DlgKind::Static, "Offset from centreline", nullptr, 7, 9, 80, 8},
        {E::kValue, DlgKind::Edit, "", nullptr, 90, 7, 60, 12},
        {E::kAdd, DlgKind::PushButton, "Add", nullptr, 158, 7, 54, 14},
        {-1, DlgKind::GroupBox, "Offset List", nullptr, 7, 26, 143, 112},
        {E::kOffsetList, DlgKind::ListBox, "", nullptr, 13, 38, 131, 94},
        {E::kRemove, DlgKind::PushButton, "Remove", nullptr, 158, 38, 54, 14},
        {E::kClearList, DlgKind::PushButton, "Clear List", nullptr, 158, 56, 54, 14},
        {E::kHeightWholeLayer, DlgKind::CheckBox, "Height the entire \"Store to\" Layer", nullptr, 7, 144,
         150, 10},
    },
    219,
    166,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {E::kValue, "Enter the offset at which the elevation should be interpolated"},
    {E::kOffsetList, "List of offsets to be interpolated"},
    {E::kAdd, "Add the current value of the \"Offset from centerline\" edit box to the Offset list"},
    {E::kRemove, "Remove the selected entry from the Offset List"},
    {E::kClearList, "Clear the contents of the Offset List"},
    {E::kHeightWholeLayer,
     "Recalculate heights of all points on \"Store To\" layer using the \"Process\" layer"},
}};

constexpr double kValueLimit = 10000.0;
// InterpOff read whole: twenty entries of the widest "-10000.000," the edit
// allows, as a shorter read cuts off the last entries or a digit of one.
constexpr int kSavedListSize = kInterpEntries * 11 + 1;

std::string Formatted(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

}  // namespace

void LoadInterpolationSettings() {
    SectionWizardState& s = sectionWizardState();
    const SettingList offsets = SettingList::Job("Vazuv", "InterpOff", "", kSavedListSize);
    // Settings fields count from 1, array slots from 0; a missing field becomes kInterpEmpty, the
    // mark of an unused slot.
    for (int i = 0; i < kInterpEntries; ++i)
        s.interpOffsets[i] = offsets.Double(i + 1, kInterpEmpty);
    s.heightWholeStoreLayer = coreGetJobDefaultInt("Vazuv", "InterpLayer", 0);
}

struct CElevationInterpolateDlg::Fields {
    CFloatEdit value;
    CListBox list;
};

CElevationInterpolateDlg::CElevationInterpolateDlg()
    : CPropertyPage(kTemplate), m_fields(std::make_unique<Fields>()) {}

CElevationInterpolateDlg::~CElevationInterpolateDlg() = default;

BOOL CElevationInterpolateDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    roadNumberField(f.value, *this, kValue, -kValueLimit, kValueLimit, 0.0);
    f.list.SubclassDlgItem(kOffsetList, this);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CElevationInterpolateDlg::OnSetActive() {
    Fields& f = *m_fields;
    f.list.ResetContent();
    SectionWizardState& s = sectionWizardState();
    SectionWizardButtons(s.wholeRange != 0 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH);
    LoadInterpolationSettings();
    SetDlgItemText(kValueLabel, s.byPointCodes != 0 ? "Point location code" : "Offset from centreline");
    // Sorting has to come before the count, because the loop takes the used entries to be the
    // first ones in the array.
    SortInterpEntries(s.interpOffsets);
    const int used = InterpEntriesUsed(s.interpOffsets);
    for (int i = 0; i < used; ++i)
        f.list.AddString(Formatted(s.interpOffsets[i]).c_str());
    // The last listed entry, or the first (the unused mark) when none is.
    f.value.SetValue(s.interpOffsets[used > 0 ? used - 1 : 0]);
    CheckDlgButton(kHeightWholeLayer, s.heightWholeStoreLayer != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Reads the check box, so it must follow the line that sets it.
    EnableListControls();
    return CPropertyPage::OnSetActive();
}

// Greys the value, the list and its buttons while the whole layer is to be heighted. The entries
// stay in the box, and Finish still saves them.
void CElevationInterpolateDlg::EnableListControls() {
    const BOOL enable = IsDlgButtonChecked(kHeightWholeLayer) == BST_CHECKED ? FALSE : TRUE;
    for (const int id : {kValue, kOffsetList, kAdd, kRemove, kClearList})
        GetDlgItem(id)->EnableWindow(enable);
}

// Selects the whole text so that the next value typed replaces it, which helps when several
// offsets are entered in a row.
void CElevationInterpolateDlg::FocusValue() {
    GotoDlgCtrl(&m_fields->value);
    m_fields->value.SetSel(0, -1);
}

void CElevationInterpolateDlg::OnAdd() {
    Fields& f = *m_fields;
    // A full list ignores the value without a message.
    if (f.list.GetCount() < kInterpEntries) {
        const std::string text = Formatted(f.value.GetValue());
        // Compared as formatted text, so 2.5 and 2.5004 are the same entry, both being "2.500".
        if (f.list.FindStringExact(-1, text.c_str()) < 0) {
            f.list.AddString(text.c_str());
            GetDlgItem(kRemove)->EnableWindow(TRUE);
            GetDlgItem(kClearList)->EnableWindow(TRUE);
        }
    }
    FocusValue();
}

void CElevationInterpolateDlg::OnRemove() {
    // The focus leaves the Remove button before the code below may disable it, as a disabled
    // button that holds the focus blocks the keyboard.
    FocusValue();
    Fields& f = *m_fields;
    // Negative when nothing is selected.
    const int selected = f.list.GetCurSel();
    if (selected >= 0)
        f.list.DeleteString(static_cast<UINT>(selected));
    if (f.list.GetCount() == 0) {
        GetDlgItem(kRemove)->EnableWindow(FALSE);
        GetDlgItem(kClearList)->EnableWindow(FALSE);
    }
}

void CElevationInterpolateDlg::OnClearList() {
    Fields& f = *m_fields;
    if (f.list.GetCount() == 0)
        return;
    f.list.ResetContent();
    GetDlgItem(kRemove)->EnableWindow(FALSE);
    GetDlgItem(kClearList)->EnableWindow(FALSE);
}

LRESULT CElevationInterpolateDlg::OnWizardBack() {
    SectionWizardGoTo(kSectionPageProcess);
    // -1 stops the sheet's own page change; the wizard goes to the process page instead.
    return -1;
}

BOOL CElevationInterpolateDlg::OnWizardFinish() {
    Fields& f = *m_fields;
    const double value = f.value.GetValue();
    // An out-of-range edit keeps the page open even when the list has entries and the edit's value
    // would not be used.
    if (roadFieldsCorrected({&f.value}))
        return FALSE;
    SectionWizardState& s = sectionWizardState();
    std::string saved;
    const int listed = f.list.GetCount();
    for (int i = 0; i < kInterpEntries; ++i) {
        std::string entry;
        // Slots past the end of the list, or whose text cannot be read, are marked unused, which
        // clears entries left from an earlier run.
        if (i >= listed || f.list.GetText(i, entry) < 0) {
            s.interpOffsets[i] = kInterpEmpty;
            continue;
        }
        // The entry's first comma field.
        s.interpOffsets[i] = std::atof(entry.substr(0, entry.find(',')).c_str());
        // Entries are joined in list order, each followed by a comma: 5.000 and -3.000 give
        // "5.000,-3.000,". The sort below touches the array, not this text.
        saved += entry + ",";
    }
    if (listed > 0) {
        SortInterpEntries(s.interpOffsets);
    } else {
        // With an empty list the edit's value becomes the one entry, so a single offset needs no
        // Add.
        saved = Formatted(value);
        s.interpOffsets[0] = value;
    }
    coreSetJobDefault("Vazuv", "InterpOff", saved.c_str());
    s.heightWholeStoreLayer = IsDlgButtonChecked(kHeightWholeLayer) == BST_CHECKED ? 1 : 0;
    coreSetJobDefaultInt("Vazuv", "InterpLayer", s.heightWholeStoreLayer);
    return TRUE;
}

BOOL CElevationInterpolateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kAdd:
                OnAdd();
                return TRUE;
            case kRemove:
                OnRemove();
                return TRUE;
            case kClearList:
                OnClearList();
                return TRUE;
            case kHeightWholeLayer:
                EnableListControls();
                return TRUE;
            case IDHELP:
                OnHelpInfo(nullptr);
                return TRUE;
            default:
                break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CElevationInterpolateDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Elevation_Interpolation_Dialog.htm");
    return TRUE;
}

BOOL CElevationInterpolateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

namespace {

std::unique_ptr<CPropertyPage> MakeInterpolatePage() {
    return std::make_unique<CElevationInterpolateDlg>();
}

// Hands the maker to the wizard during static initialization; the constant exists to make that
// call happen.
[[maybe_unused]] const bool kInterpolatePageSet =
    (SetSectionWizardPage(kSectionPageInterpolate, &MakeInterpolatePage), true);

}  // namespace
