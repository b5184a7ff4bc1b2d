// The wizard's third page: the grid interval, previewed as the sheets it
// needs, and the description printed with the report.

#include "core/defaults.h"
#include "grid_volume_wizard.h"
#include "terrain_families.h"

namespace {

using D = CDTMVolPage2Dlg;

// Takes the grid interval and description, and lays the sheets out again whenever the interval is
// previewed or the page is left. The interval lives in the shared grid header, the description in
// the family state and the job defaults. Both paths first let the edit check its value and go no
// further if it had to correct it.
const DlgTemplate kTemplate{
    10045,
    "DTM Grid Volumes: Grid Details",
    {
        {-1, DlgKind::Static, "Grid interval", nullptr, 7, 22, 70, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 80, 20, 70, 12},
        {D::kPreview, DlgKind::PushButton, "Preview", nullptr, 160, 19, 50, 14},
        {-1, DlgKind::Static, "Description", nullptr, 7, 46, 70, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 80, 44, 150, 12},
    },
    238,
    121,
};

}  // namespace

CDTMVolPage2Dlg::CDTMVolPage2Dlg()
    : CGridWizardPage(kTemplate, "DTM_Grid_Volumes_-_Grid_Details_Dialog.htm") {}

BOOL CDTMVolPage2Dlg::OnInitDialog() {
    CGridWizardPage::OnInitDialog();
    m_interval.SubclassDlgItem(kInterval, this);
    // The lower limit keeps the spacing above zero.
    m_interval.SetParameters(0.001, 100000, "%.3lf");
    static_cast<CEdit*>(GetDlgItem(kName))->LimitText(kNameLength);
    return TRUE;
}

BOOL CDTMVolPage2Dlg::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    m_interval.SetValue(m_header->spacing);
    SetDlgItemText(kName, terrainFamilies().gridVolume.description.c_str());
    SetTips({{kName, "Optional descriptive name for the calculation printout"},
             {kInterval, "Spacing between grid points in metres"},
             {kPreview, "Generate temporary display of the grid squares"}});
    return TRUE;
}

// Relies on the caller having checked the edit. The spacing is put into the header first, because
// the layout takes it from there. With 10 in the header and 0.5 in the edit, a layout returning 0
// puts 10 back into both and lays out again.
void CDTMVolPage2Dlg::LayOutAtEditInterval() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    const double previous = m_header->spacing;
    m_header->spacing = m_interval.GetValue();
    int shown = terrainGridLayoutSheets(f.outlineShown ? 1 : 0, *m_header, *m_sheets);
    if (shown == 0) {
        // The outline was taken away before the layout failed: the previous
        // one is drawn again, so the flag follows what is on the screen.
        m_header->spacing = previous;
        m_interval.SetValue(previous);
        shown = terrainGridLayoutSheets(0, *m_header, *m_sheets);
    }
    // Should the second layout return 0 as well, the flag ends up false.
    f.outlineShown = shown != 0;
}

BOOL CDTMVolPage2Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kPreview && HIWORD(wParam) == BN_CLICKED) {
        // Called for its check alone: TakeCorrection then tells whether the value was put back
        // into range, and if so nothing is laid out.
        m_interval.GetValue();
        if (!m_interval.TakeCorrection())
            LayOutAtEditInterval();
        return TRUE;
    }
    return CGridWizardPage::OnCommand(wParam, lParam);
}

BOOL CDTMVolPage2Dlg::OnKillActive() {
    m_interval.GetValue();
    if (m_interval.TakeCorrection())
        return FALSE;
    // Done even if Preview was never pressed, so the table matches the interval on leaving.
    LayOutAtEditInterval();
    // Room for the 50 characters the edit allows and the terminating null.
    char name[kNameLength + 1] = {};
    GetDlgItemText(kName, name, sizeof name);
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.description = name;
    coreSetJobDefault("DTM", "Name", name);
    return TRUE;
}
