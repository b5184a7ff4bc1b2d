/*
 * Lets the user pick the attribute fields that take the pattern names and, if wanted, the parent
 * names. Both lists are filled from the table's fields, leaving out the first, so a list position
 * is one less than the field's position and OnOK adds the difference back. The check box switches
 * the parent list on and off. Results are stored only after all checks pass, so a cancelled dialog
 * leaves them as they were.
 */
#include "parent_pattern_dlg.h"

#include <array>

#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/vl_table.h"
#include "platform/ui/controls.h"

namespace {

using D = CParentPatternDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Parent/Pattern Fields",
    {
        {-1, DlgKind::Static, "Pattern name represents which field ?", nullptr, 7, 7, 170, 8},
        {D::kPatternField, DlgKind::ComboDropList, "", nullptr, 7, 18, 170, 110},
        {D::kWithParent, DlgKind::CheckBox, "Parent name represents which field ?", nullptr, 7, 40, 170, 10},
        {D::kParentField, DlgKind::ComboDropList, "", nullptr, 7, 53, 170, 110},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 37, 76, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 76, 50, 14},
    },
    184,
    97,
};

constexpr std::array<MapToolTip, 3> kTips{{
    {D::kPatternField, "Select the field in which to place pattern names"},
    {D::kWithParent, "Check this option to also store parent names"},
    {D::kParentField, "Select the field in which to place parent names"},
}};

// The fields from the second on, as the combo boxes list them.
constexpr int kFirstOffered = 1;

CComboBox* Combo(CWnd& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

CParentPatternDlg::CParentPatternDlg(CVLTable* table, CWnd* parent)
    : CMapDialog(kTemplate, parent, "Parent_Pattern_Dialog.htm", kTips), m_table(table) {}

BOOL CParentPatternDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    // Without a table the lists stay empty, no selection can be made, and OnOK stops at the
    // pattern check before it uses m_table.
    const std::size_t fields = m_table != nullptr ? m_table->m_fieldNames.size() : 0;
    for (std::size_t i = kFirstOffered; i < fields; ++i)
        for (int id : {kPatternField, kParentField})
            Combo(*this, id)->AddString(mapDisplayFieldName(m_table->m_fieldNames[i]).c_str());
    Combo(*this, kPatternField)->SetCurSel(0);
    // A parent field needs two fields besides the first. With three fields in all, the pattern
    // starts on the second and the parent on the third; with fewer, the box cannot be ticked.
    if (fields < 3)
        GetDlgItem(kWithParent)->EnableWindow(FALSE);
    else
        Combo(*this, kParentField)->SetCurSel(1);
    // The check box starts unticked; OnCommand enables the list when it is ticked.
    GetDlgItem(kParentField)->EnableWindow(FALSE);
    return TRUE;
}

BOOL CParentPatternDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kWithParent && HIWORD(wParam) == BN_CLICKED) {
        GetDlgItem(kParentField)->EnableWindow(IsDlgButtonChecked(kWithParent) == BST_CHECKED);
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CParentPatternDlg::OnOK() {
    const int pattern = Combo(*this, kPatternField)->GetCurSel();
    const int parent = Combo(*this, kParentField)->GetCurSel();
    const bool withParent = IsDlgButtonChecked(kWithParent) == BST_CHECKED;
    if (pattern < 0) {
        mapError("You MUST select a field for the pattern name");
        return;
    }
    if (withParent && parent < 0) {
        mapError("You MUST select a field for the parent name");
        return;
    }
    // Positions can be compared directly because both lists were filled with the same fields in
    // step.
    if (withParent && parent == pattern) {
        mapError("You CANNOT select the same field for both pattern and parent names");
        return;
    }
    m_withParent = withParent;
    // The third entry, position 2, is field 3 of the table.
    m_patternField = pattern + kFirstOffered;
    // Taken from the table and not from the list, which shows the display form of the name.
    m_patternFieldName = m_table->m_fieldNames[static_cast<std::size_t>(m_patternField)];
    if (withParent) {
        m_parentField = parent + kFirstOffered;
        m_parentFieldName = m_table->m_fieldNames[static_cast<std::size_t>(m_parentField)];
    }
    CMapDialog::OnOK();
}
