/*
 * Asks for a number of records in a small modal dialog: the stored count goes into a range-checked
 * edit when the dialog opens and is read back from it in OnOK.
 */
#include "map/ui/add_records_dlg.h"

#include "core/number_edit.h"

namespace {

using A = CAddRecordsDlg;

const DlgTemplate kAddRecordsTable{
    A::IDD,
    "Add Records",
    {
        {-1, DlgKind::Static, "Enter number of records to add", nullptr, 7, 9, 100, 8},
        {A::kNumberEdit, DlgKind::Edit, nullptr, nullptr, 110, 7, 43, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 29, 29, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 29, 50, 14},
    },
    160,
    50};

const MapToolTip kAddRecordsTips[] = {
    {A::kNumberEdit, "Enter number of blank records to add (1 to 1000)"},
};

}  // namespace

CAddRecordsDlg::CAddRecordsDlg(CWnd* parent)
    : CMapDialog(kAddRecordsTable, parent, "Add_Records_Dialog.htm", kAddRecordsTips),
      m_numberEdit(std::make_unique<CIntEdit>()) {}

CAddRecordsDlg::~CAddRecordsDlg() = default;

BOOL CAddRecordsDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    // The edit object is attached to its control first, since the range and the value set next act
    // on that control.
    m_numberEdit->SubclassDlgItem(kNumberEdit, this);
    m_numberEdit->SetParameters(kFewest, kMost, "%d");
    m_numberEdit->SetValue(m_numberOfRecords);
    return TRUE;
}

// A number out of range is brought to the nearer limit, with the edit's
// message, and taken.
void CAddRecordsDlg::OnOK() {
    // Read while the control still exists; the base call then ends the dialog.
    m_numberOfRecords = m_numberEdit->GetValue();
    CMapDialog::OnOK();
}
