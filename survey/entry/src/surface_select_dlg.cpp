#include "survey/entry/surface_select_dlg.h"

#include <array>

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSurfaceSelectDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Destination Surface",
    {
        {-1, DlgKind::Static, "Destination surface for points", nullptr, 7, 7, 160, 8},
        {S::kSurface, DlgKind::ComboDropList, "", nullptr, 7, 18, 160, 120},
        {S::kToSurface, DlgKind::RadioButton, "Import to DTM surface", "destination", 7, 38, 160, 10},
        {S::kToStrings, DlgKind::RadioButton, "Import to Strings file", "destination", 7, 52, 160, 10},
        {S::kStringLabel, DlgKind::Static, "Destination String Name", nullptr, 7, 68, 160, 8},
        {S::kStringName, DlgKind::Edit, "", nullptr, 7, 79, 160, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 50, 100, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 117, 100, 50, 14},
    },
    174,
    121,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {S::kSurface, "Surface to which to import the points"},
    {S::kToSurface, "Import Moss file into DTM"},
    {S::kToStrings, "Import Moss file into a String file"},
    {S::kStringName, "Name by which the string will be known"},
}};
constexpr DbfToolTip kDisabledTips[] = {
    {S::kSurface, "Enabled only for 'DTM Import'"},
    {S::kStringName, "Enabled only for 'Strings Import'"},
};

}  // namespace

struct CSurfaceSelectDlg::Controls {
    CSurfaceCombo surface;
};

CSurfaceSelectDlg::CSurfaceSelectDlg(CWnd* parent, std::uint16_t surface, bool moss)
    : CSurveyDialog(kTemplate, parent,
                    moss ? "Destination_Surface_Dialog_(Moss_Import).htm" : "Destination_Surface_Dialog.htm",
                    kTips),
      m_surface(surface),
      m_moss(moss),
      m_controls(std::make_unique<Controls>()) {}

CSurfaceSelectDlg::~CSurfaceSelectDlg() = default;

BOOL CSurfaceSelectDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CheckRadioButton(kToSurface, kToStrings, kToSurface);
    if (!m_moss) {
        for (const int id : {kToSurface, kToStrings, kStringLabel, kStringName})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(kStringName)->EnableWindow(FALSE);
    m_stringName.clear();
    CSurfaceCombo& surface = m_controls->surface;
    surface.SubclassDlgItem(kSurface, this);
    surface.SetSurface(m_surface);
    return TRUE;
}

BOOL CSurfaceSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kToSurface || id == kToStrings) && HIWORD(wParam) == BN_CLICKED) {
        ShowDestinationKind();
        return TRUE;
    }
    if (id == kStringName && HIWORD(wParam) == EN_CHANGE) {
        EnableOk();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CSurfaceSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        if (control != nullptr && control->IsWindowEnabled() == FALSE) {
            for (const DbfToolTip& tip : kDisabledTips)
                if (tip.id == control->GetDlgCtrlID())
                    request->lpszText = tip.text;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

void CSurfaceSelectDlg::ShowDestinationKind() {
    const bool toSurface = IsDlgButtonChecked(kToSurface) == BST_CHECKED;
    m_controls->surface.EnableWindow(toSurface ? TRUE : FALSE);
    GetDlgItem(kStringName)->EnableWindow(toSurface ? FALSE : TRUE);
    EnableOk();
}

// Strings sent to a strings file need the name they will be known by.
void CSurfaceSelectDlg::EnableOk() {
    const bool toStrings = IsDlgButtonChecked(kToStrings) == BST_CHECKED;
    const bool named = GetDlgItem(kStringName)->GetWindowTextLength() > 0;
    GetDlgItem(IDOK)->EnableWindow(!toStrings || named ? TRUE : FALSE);
}

void CSurfaceSelectDlg::OnOK() {
    const std::uint16_t surface = m_controls->surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&m_controls->surface);
        return;
    }
    const bool toStrings = IsDlgButtonChecked(kToStrings) == BST_CHECKED;
    if (toStrings) {
        m_surface = kStringsFile;
    } else {
        m_surface = surface;
        coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    }
    m_stringName.clear();
    if (toStrings && m_moss) {
        GetDlgItemText(kStringName, m_stringName);
    }
    CSurveyDialog::OnOK();
}
