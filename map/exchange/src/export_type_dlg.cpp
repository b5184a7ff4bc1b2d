/*
 * Lets the user pick one of three export formats and the options that go with it. OnInitDialog
 * fills the controls from the job's stored settings, EnableForKind opens only the options of the
 * checked format, and OnOK reads the controls back into the members and stores them for next time.
 * The members therefore hold the accepted choice only after the dialog has ended with OK.
 */
#include "map/exchange/export_type_dlg.h"

#include <array>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"

namespace {

using D = CExportTypeDlg;

constexpr const char* kSection = "MAP Export";

const DlgTemplate kTemplate{
    D::kResourceId,
    "Select type of export",
    {
        {D::kRegis, DlgKind::RadioButton, "Regis Feature file", "kind", 7, 7, 93, 10},
        {D::kShape, DlgKind::RadioButton, "ArcView Shape file", "kind", 7, 27, 93, 10},
        {D::kMapInfo, DlgKind::RadioButton, "MapInfo Interchange file", "kind", 7, 47, 93, 10},
        {D::kLevelLabel, DlgKind::Static, "Display level", nullptr, 115, 8, 40, 8},
        {D::kLevel, DlgKind::ComboDropList, "", nullptr, 159, 6, 32, 60},
        {D::kDecimalsLabel, DlgKind::Static, "Decimals", nullptr, 115, 28, 30, 8},
        {D::kDecimals, DlgKind::Edit, "", nullptr, 159, 25, 24, 14},
        {D::kMapInfoTypeLabel, DlgKind::Static, "Type", nullptr, 115, 48, 17, 8},
        {D::kMapInfoType, DlgKind::ComboDropList, "", nullptr, 159, 46, 32, 50},
        {D::kLatLong, DlgKind::CheckBox, "Export latitude/longitude coordinates", nullptr, 33, 63, 131, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 87, 81, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 141, 81, 50, 14},
    },
    198,
    102,
};

// The array size is written out: a tip removed without lowering it leaves an empty entry at the
// end.
constexpr std::array<MapToolTip, 7> kTips{{
    {D::kRegis, "Select this option to export a ReGIS feature file"},
    {D::kShape, "Select this option to export an ArcInfo shape file"},
    {D::kMapInfo, "Select this option to export a MapInfo format file"},
    {D::kLevel, "Select the display level (1 to 4) for the feature file"},
    {D::kDecimals, "Enter the number of decimal places (1 to 9) to use on coordinate values"},
    {D::kMapInfoType, "Select the type of MapInfo file to create"},
    {D::kLatLong, "Check this option to export geographical coordinate instead of LO coordinates"},
}};

// A stored setting outside its range (an edited project file) reads as
// the default.
int Setting(const char* key, int lowest, int highest, int defaultValue) {
    // With limits 1 to 9 and default 3, a stored 12 reads as 3; it is not pulled back to 9.
    const int value = coreGetJobDefaultInt(kSection, key, defaultValue);
    return value >= lowest && value <= highest ? value : defaultValue;
}

CComboBox* Combo(CWnd& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

CExportTypeDlg::CExportTypeDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Export_Type_Dialog.htm", kTips), m_decimalsEdit(std::make_unique<CIntEdit>()) {}

CExportTypeDlg::~CExportTypeDlg() = default;

BOOL CExportTypeDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    m_kind = Setting("Type", kRegisKind, kMapInfoKind, kRegisKind);
    m_level = Setting("Regis Level", 0, 3, 0);
    m_decimals = Setting("ArcView Decimals", 1, 9, 3);
    m_mapInfoType = Setting("MapInfo Type", 0, 1, 0);
    m_latLong = Setting("LatLong", 0, 1, 0);
    // The kinds and the button ids must run in the same order without gaps: the button is found by
    // adding the kind to kRegis, and EnableForKind and OnOK subtract it again.
    CheckRadioButton(kRegis, kMapInfo, kRegis + m_kind);
    for (const char* level : {"1", "2", "3", "4"})
        Combo(*this, kLevel)->AddString(level);
    // The list index is what is kept, not the number on display: m_level 2 shows as 3.
    Combo(*this, kLevel)->SetCurSel(m_level);
    // The edit must be attached to its control before the limits and the value can reach it.
    m_decimalsEdit->SubclassDlgItem(kDecimals, this);
    m_decimalsEdit->SetParameters(1, 9, "%d");
    m_decimalsEdit->SetValue(m_decimals);
    for (const char* type : {"TAB", "MIF"})
        Combo(*this, kMapInfoType)->AddString(type);
    Combo(*this, kMapInfoType)->SetCurSel(m_mapInfoType);
    CheckDlgButton(kLatLong, m_latLong != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Comes after the radio button and the check box are set, because it reads the first and may
    // clear the second: a stored LatLong of 1 is dropped here when the stored kind is MapInfo.
    EnableForKind();
    return TRUE;
}

BOOL CExportTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // BN_CLICKED is 0, a code that menu commands carry too, so it is the id range that singles out
    // the three radio buttons.
    if (HIWORD(wParam) == BN_CLICKED && id >= kRegis && id <= kMapInfo) {
        CheckRadioButton(kRegis, kMapInfo, id);
        EnableForKind();
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CExportTypeDlg::EnableForKind() {
    // With no button checked GetCheckedRadioButton gives 0, and the difference matches none of the
    // kinds.
    const int kind = GetCheckedRadioButton(kRegis, kMapInfo) - kRegis;
    for (int id : {kLevelLabel, kLevel})
        GetDlgItem(id)->EnableWindow(kind == kRegisKind);
    for (int id : {kDecimalsLabel, kDecimals})
        GetDlgItem(id)->EnableWindow(kind == kShapeKind);
    for (int id : {kMapInfoTypeLabel, kMapInfoType})
        GetDlgItem(id)->EnableWindow(kind == kMapInfoKind);
    GetDlgItem(kLatLong)->EnableWindow(kind != kMapInfoKind);
    // Cleared as well as disabled, so that OnOK stores 0 for this kind. The tick does not come
    // back when the user switches to another format.
    if (kind == kMapInfoKind)
        CheckDlgButton(kLatLong, BST_UNCHECKED);
}

void CExportTypeDlg::OnOK() {
    const int checked = GetCheckedRadioButton(kRegis, kMapInfo);
    // No checked button would give a negative kind, so the Regis kind stands in.
    m_kind = checked >= kRegis ? checked - kRegis : kRegisKind;
    m_level = Combo(*this, kLevel)->GetCurSel();
    m_decimals = m_decimalsEdit->GetValue();
    // Asked after GetValue and before anything is stored: when the edit reports a correction the
    // dialog stays open, so the user sees the changed number before accepting it. m_kind, m_level
    // and m_decimals already hold new values by then, but the job settings do not.
    if (m_decimalsEdit->TakeCorrection())
        return;
    m_mapInfoType = Combo(*this, kMapInfoType)->GetCurSel();
    m_latLong = IsDlgButtonChecked(kLatLong) == BST_CHECKED ? 1 : 0;
    // All five settings are stored whatever the kind, so the options of the formats not chosen
    // keep their values for the next export.
    coreSetJobDefaultInt(kSection, "Type", m_kind);
    coreSetJobDefaultInt(kSection, "Regis Level", m_level);
    coreSetJobDefaultInt(kSection, "ArcView Decimals", m_decimals);
    coreSetJobDefaultInt(kSection, "MapInfo Type", m_mapInfoType);
    coreSetJobDefaultInt(kSection, "LatLong", m_latLong);
    CMapDialog::OnOK();
}
