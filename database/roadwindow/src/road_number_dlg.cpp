/*
 * Carries one number from m_value into the edit when the dialog opens and back on OK. The code is
 * compiled here for the two pairs of edit and number type named at the end.
 */
#include "road_number_dlg.h"

#include "core/number_edit.h"
#include "road_dialog_tips.h"

// Only a reference to field is kept, so it must outlive the dialog.
template <class Edit, typename T>
CRoadNumberDlg<Edit, T>::CRoadNumberDlg(const DlgTemplate& dialog, const Field& field, CWnd* parent, T value)
    : CDialog(dialog, parent), m_value(value), m_field(field), m_edit(std::make_unique<Edit>()) {}

template <class Edit, typename T>
CRoadNumberDlg<Edit, T>::~CRoadNumberDlg() = default;

template <class Edit, typename T>
BOOL CRoadNumberDlg<Edit, T>::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edit->SubclassDlgItem(m_field.id, this);
    m_edit->SetParameters(m_field.least, m_field.most, m_field.format);
    m_edit->SetValue(m_value);
    EnableToolTips(TRUE);
    return TRUE;
}

template <class Edit, typename T>
void CRoadNumberDlg<Edit, T>::OnOK() {
    const T value = m_edit->GetValue();
    // After a correction m_value stays as it was and the dialog stays open.
    if (m_edit->TakeCorrection())
        return;
    m_value = value;
    CDialog::OnOK();
}

template <class Edit, typename T>
BOOL CRoadNumberDlg<Edit, T>::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto tip = [this](int id) { return id == m_field.id ? m_field.tip : ""; };
    if (dbfRoadAnswerToolTip(lParam, tip))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

// Another pair needs a line here and its extern twin in the header.
template class CRoadNumberDlg<CIntEdit, int>;
template class CRoadNumberDlg<CFloatEdit, double>;
