/*
 * Asks for the datum and central meridian a project is to be moved to, showing the current pair
 * read-only beside the choices. Opening the dialog fills both sides from the job settings, and OK
 * leaves the choice in m_newLo and m_newDatum for the caller to read once DoModal returns IDOK. It
 * stores no settings itself.
 */
#include "datum_fix_dlg.h"

#include <string>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "platform/ui/controls.h"

namespace {

using D = CDatumFixDlg;

const DlgTemplate kTemplate{
    D::IDD,
    "Fix Datum",
    {
        {-1, DlgKind::GroupBox, "LO Settings", nullptr, 7, 7, 186, 36},
        {-1, DlgKind::Static, "Current", nullptr, 14, 22, 30, 8},
        {D::kCurrentLo, DlgKind::Edit, nullptr, nullptr, 46, 20, 40, 14, ES_READONLY},
        {-1, DlgKind::Static, "New", nullptr, 100, 22, 20, 8},
        {D::kNewLo, DlgKind::Edit, nullptr, nullptr, 124, 20, 40, 14},
        {-1, DlgKind::GroupBox, "Datum Settings", nullptr, 7, 49, 186, 56},
        {-1, DlgKind::Static, "Current", nullptr, 14, 64, 30, 8},
        {D::kCurrentDatum, DlgKind::Edit, nullptr, nullptr, 46, 62, 140, 14, ES_READONLY},
        {-1, DlgKind::Static, "New", nullptr, 14, 84, 30, 8},
        {D::kNewDatum, DlgKind::ComboDropList, nullptr, nullptr, 46, 82, 140, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 89, 112, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 143, 112, 50, 14},
    },
    200,
    133,
};

// The entry's first field; a datum the file does not list reads as WGS 84.
std::string DatumName(int datum) {
    const std::string key = "Datum" + std::to_string(datum);
    char entry[32] = "";
    coreGetDatum("Datums", key.c_str(), "", entry, sizeof entry);
    // As large as the whole entry, so its first field always fits.
    char name[sizeof entry] = "";
    coreGetField(entry, "WGS 1984", name, sizeof name, 1, ',');
    return name;
}

CComboBox& Datums(CWnd& dialog) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(D::kNewDatum));
}

}  // namespace

CDatumFixDlg::CDatumFixDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Fix_Datum_Dialog.htm", {}), m_newLoEdit(std::make_unique<CIntEdit>()) {}

CDatumFixDlg::~CDatumFixDlg() = default;

BOOL CDatumFixDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    for (const std::string& name : coreDatumNames()) {
        Datums(*this).AddString(name.c_str());
    }
    m_currentLo = coreGetJobDefaultInt("Global", "PrimeMeridian", 19);
    m_currentDatum = coreGetJobDefaultInt("Global", "Datum", 186);
    SetDlgItemText(kCurrentDatum, DatumName(m_currentDatum).c_str());
    SetDlgItemText(kCurrentLo, std::to_string(m_currentLo).c_str());
    m_newLoEdit->SubclassDlgItem(kNewLo, this);
    m_newLoEdit->SetParameters(kLowestLo, kHighestLo, "%d");
    m_newLoEdit->SetValue(m_currentLo);
    m_newLo = m_currentLo;
    m_newDatum = m_currentDatum;
    Datums(*this).SetCurSel(m_currentDatum - 1);
    return TRUE;
}

void CDatumFixDlg::OnOK() {
    const int lo = m_newLoEdit->GetValue();
    // A value put back into its limits is shown, not taken.
    if (m_newLoEdit->TakeCorrection()) {
        return;
    }
    // A current datum the list does not hold stays selected as it is.
    const int line = Datums(*this).GetCurSel();
    const int datum = line >= 0 ? line + 1 : m_currentDatum;
    if (lo == m_currentLo && datum == m_currentDatum) {
        InfoMessage("Selections indicate no change required", m_hWnd);
        // Ends as a cancel, so the caller does not rewrite the tables for an unchanged pair.
        EndDialog(IDCANCEL);
        return;
    }
    // Set before the base class ends the dialog, since the caller reads them as soon as DoModal
    // returns.
    m_newLo = lo;
    m_newDatum = datum;
    CMapDialog::OnOK();
}
