/*
 * Shows the dialog in which a type of unit and the units to convert from and to are picked. The
 * radio buttons select a block of the unit table, both lists are filled from that block, and OK
 * turns the selected rows back into table indexes. Rows and indexes agree as long as the lists
 * keep the table's order and FirstOfType is asked while the same button is still checked.
 */
#include "survey/conversions/unit_conversion_dlg.h"

#include <array>

#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using U = CUnitConversionDlg;

const DlgTemplate kTemplate{
    U::kResourceId,
    "Unit Conversions",
    {
        {-1, DlgKind::GroupBox, "Conversion type", nullptr, 7, 7, 246, 26},
        {U::kDistance, DlgKind::RadioButton, "Distance", "type", 14, 18, 70, 10},
        {U::kArea, DlgKind::RadioButton, "Area", "type", 94, 18, 70, 10},
        {U::kVolume, DlgKind::RadioButton, "Volume", "type", 174, 18, 70, 10},
        {-1, DlgKind::Static, "Convert from...", nullptr, 7, 40, 118, 8},
        {U::kFrom, DlgKind::ListBox, "", nullptr, 7, 50, 118, 110},
        {-1, DlgKind::Static, "Convert to...", nullptr, 135, 40, 118, 8},
        {U::kTo, DlgKind::ListBox, "", nullptr, 135, 50, 118, 110},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 72, 166, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 138, 166, 50, 14},
    },
    260,
    187,
};

constexpr const char* kTypeTip = "Type of conversion to be carried out";
constexpr const char* kDisabledTip = "Enabled only for relevant conversions";
constexpr const char* kFromTip = "Select the units of the value to be converted";
constexpr const char* kToTip = "Select the units into which you want the value to be converted";

constexpr std::array<DbfToolTip, 5> kAllTypesTips{{
    {U::kDistance, kTypeTip},
    {U::kArea, kTypeTip},
    {U::kVolume, kTypeTip},
    {U::kFrom, kFromTip},
    {U::kTo, kToTip},
}};
constexpr std::array<DbfToolTip, 5> kDistancesTips{{
    {U::kDistance, kTypeTip},
    {U::kArea, kDisabledTip},
    {U::kVolume, kDisabledTip},
    {U::kFrom, kFromTip},
    {U::kTo, kToTip},
}};

}  // namespace

// Defined here so that users of the class need not see the list box types; the constructor and
// destructor must therefore stay below this definition, where unique_ptr can create and delete it.
struct CUnitConversionDlg::Controls {
    CListBox from;
    CListBox to;
};

CUnitConversionDlg::CUnitConversionDlg(CWnd* parent, const UNITCONV& conversion, bool allTypes)
    : CSurveyDialog(kTemplate, parent, "Unit_Conversions_Dialog.htm",
                    allTypes ? std::span<const DbfToolTip>(kAllTypesTips) : std::span<const DbfToolTip>(kDistancesTips)),
      m_conversion(conversion),
      m_allTypes(allTypes),
      m_controls(std::make_unique<Controls>()) {}

CUnitConversionDlg::~CUnitConversionDlg() = default;

BOOL CUnitConversionDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    m_controls->from.SubclassDlgItem(kFrom, this);
    m_controls->to.SubclassDlgItem(kTo, this);
    // The button has to be checked before FillLists runs, since FirstOfType reads it to find the
    // block.
    CheckRadioButton(kDistance, kVolume, kDistance);
    // With allTypes false these two stay disabled, which keeps the choice to distances; the tool
    // tips were chosen by the same flag.
    for (const int id : {kArea, kVolume})
        GetDlgItem(id)->EnableWindow(m_allTypes ? TRUE : FALSE);
    FillLists();
    return TRUE;
}

BOOL CUnitConversionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Changing the type refills both lists, which also drops the rows selected under the former
    // type.
    if ((id == kDistance || id == kArea || id == kVolume) && HIWORD(wParam) == BN_CLICKED) {
        FillLists();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

// The table holds three blocks of eleven units, so distances start at index 0, areas at 11 and
// volumes at 22.
int CUnitConversionDlg::FirstOfType() const {
    if (IsDlgButtonChecked(kArea) == BST_CHECKED)
        return kUnitsPerType;
    if (IsDlgButtonChecked(kVolume) == BST_CHECKED)
        return 2 * kUnitsPerType;
    return 0;
}

void CUnitConversionDlg::FillLists() {
    const int first = FirstOfType();
    for (CListBox* list : {&m_controls->from, &m_controls->to}) {
        list->SetRedraw(FALSE);
        list->ResetContent();
        for (int i = first; i < first + kUnitsPerType; ++i)
            list->AddString(surveyUnitListedName(i));
        // No row is selected at first, so the user has to choose in both lists before OK is
        // accepted.
        list->SetCurSel(-1);
        list->SetRedraw(TRUE);
    }
}

void CUnitConversionDlg::OnOK() {
    const int from = m_controls->from.GetCurSel();
    const int to = m_controls->to.GetCurSel();
    // GetCurSel is negative without a selection; returning here keeps the dialog open.
    if (from < 0 || to < 0)
        return;
    // With Area checked, rows 2 and 3 become indexes 13 and 14, hectares and acres. They are
    // stored before the base class handles OK.
    m_conversion.fromIndex = from + FirstOfType();
    m_conversion.toIndex = to + FirstOfType();
    CSurveyDialog::OnOK();
}
