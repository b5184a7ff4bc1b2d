#include "survey/entry/dest_surf_dlg.h"

#include <array>
#include <string>

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_settings_exchange.h"

namespace {

using D = CDestSurfDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Destination Surface Selection",
    {
        {-1, DlgKind::Static, "Found", nullptr, 7, 7, 90, 8},
        {D::kFound, DlgKind::ListBox, "", nullptr, 7, 18, 90, 80},
        {-1, DlgKind::Static, "Destination", nullptr, 105, 7, 110, 8},
        {D::kDestination, DlgKind::ComboDropList, "", nullptr, 105, 18, 110, 120},
        {D::kSaveDefaults, DlgKind::CheckBox, "Save settings as defaults", nullptr, 105, 40, 110, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 105, 84, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 165, 84, 50, 14},
    },
    222,
    105,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {D::kDestination, "Corresponding surface onto which the imported data will be stored"},
    {D::kSaveDefaults, "Save the current settings as default for the next import"},
    {D::kFound, "List of surfaces found in the import file"},
}};

std::string RowText(int source) {
    return source == 0 ? std::string("None/0") : "Surface " + std::to_string(source);
}

// The whole map as the next import reads it: entry 0, then ",n" for each of
// entries 1 to 128.
std::string MapText(const std::array<std::uint16_t, 129>& map) {
    std::string text = std::to_string(map[0]);
    for (std::size_t i = 1; i < map.size(); ++i)
        text += "," + std::to_string(map[i]);
    return text;
}

}  // namespace

struct CDestSurfDlg::Controls {
    CSurfaceCombo destination;
};

CDestSurfDlg::CDestSurfDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Destination_Surface_Selection_Dialog.htm", kTips),
      m_controls(std::make_unique<Controls>()) {}

CDestSurfDlg::~CDestSurfDlg() = default;

BOOL CDestSurfDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const ImportCommandSettings& import = importCommandSettings();
    m_rows.clear();
    auto* found = static_cast<CListBox*>(GetDlgItem(kFound));
    for (int source = 0; source < static_cast<int>(import.surfaceUsed.size()); ++source) {
        if (import.surfaceUsed[source] == 0)
            continue;
        m_rows.push_back({source, import.surfaceMap[source]});
        found->AddString(RowText(source).c_str());
    }
    CSurfaceCombo& destination = m_controls->destination;
    destination.SubclassDlgItem(kDestination, this);
    destination.SetSurface(1);
    if (!m_rows.empty()) {
        m_selected = 0;
        found->SetCurSel(0);
        ShowDestination(m_rows[0]);
    }
    return TRUE;
}

BOOL CDestSurfDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kFound && HIWORD(wParam) == LBN_SELCHANGE) {
        OnRowSelected();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CDestSurfDlg::ShowDestination(const Row& row) {
    // The combo lists surfaces 1 to 128: surface n stands at n - 1, and a
    // row going nowhere (0) shows no surface.
    m_controls->destination.SetCurSel(static_cast<int>(row.destination) - 1);
}

void CDestSurfDlg::OnRowSelected() {
    const int selected = static_cast<CListBox*>(GetDlgItem(kFound))->GetCurSel();
    // A row left while the combo shows no surface keeps its destination.
    if (m_selected >= 0 && m_controls->destination.GetCurSel() >= 0)
        m_rows[static_cast<std::size_t>(m_selected)].destination = m_controls->destination.GetSurface();
    m_selected = selected;
    if (m_selected >= 0)
        ShowDestination(m_rows[static_cast<std::size_t>(m_selected)]);
}

void CDestSurfDlg::OnOK() {
    if (m_selected >= 0) {
        const unsigned short surface = m_controls->destination.GetSurface();
        if (!dbfValidSurface(surface)) {
            GotoDlgCtrl(&m_controls->destination);
            return;
        }
        m_rows[static_cast<std::size_t>(m_selected)].destination = surface;
    }
    ImportCommandSettings& import = importCommandSettings();
    for (const Row& row : m_rows)
        import.surfaceMap[static_cast<std::size_t>(row.source)] = row.destination;
    if (IsDlgButtonChecked(kSaveDefaults) == BST_CHECKED)
        coreSetDefault("SurveyImport", "Surface", MapText(import.surfaceMap).c_str());
    CSurveyDialog::OnOK();
}
