/*
 * Shows the coordination settings held in the intersection module and takes them back on OK.
 * OnInitDialog fills the controls from the module, and the box for writing points switches the
 * surface, suffix and layout controls on and off. OnOK checks the surface and the interval first,
 * and only then changes the module and the job defaults, so a refused OK changes neither.
 */
#include "intersections/int_coord_details_dlg.h"

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"
#include "shell/name_suffix.h"

namespace {

using D = CIntCoordDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Coordination Details",
    {
        {-1, DlgKind::Static, "Interval for coordinates", nullptr, 7, 9, 100, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 115, 7, 60, 12},
        {D::kWritePoints, DlgKind::CheckBox, "Write points to terrain surface", nullptr, 7, 25, 170, 10},
        {D::kSurfaceLabel, DlgKind::Static, "Surface", nullptr, 17, 42, 90, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 115, 40, 80, 100},
        {D::kSuffixLabel, DlgKind::Static, "Suffix to add to names", nullptr, 17, 59, 95, 8},
        {D::kSuffix, DlgKind::Edit, "", nullptr, 115, 57, 30, 12},
        {D::kIncludeLayout, DlgKind::CheckBox, "Include intersection layout points", nullptr, 17, 75, 170,
         10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 45, 95, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 105, 95, 50, 14},
    },
    202,
    116,
};

// The range handed to the interval field when the dialog opens.
constexpr double kMinInterval = 0.1;
constexpr double kMaxInterval = 1000.0;

}  // namespace

// Defined here so that the header needs only the name of the struct.
struct CIntCoordDetailsDlg::Fields {
    CFloatEdit interval;
    CSurfaceCombo surface;
};

CIntCoordDetailsDlg::CIntCoordDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Intersection_Coordination_Details_Dialog.htm"),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is complete, because unique_ptr needs the whole type to delete it.
CIntCoordDetailsDlg::~CIntCoordDetailsDlg() = default;

// The box for writing points is set before ApplyEnabling, which reads its state from the control.
BOOL CIntCoordDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const IntersectionValues& v = roadModules().intersection;
    Fields& f = *m_fields;
    roadNumberField(f.interval, *this, kInterval, kMinInterval, kMaxInterval, v.interval);
    CheckDlgButton(kWritePoints, v.writePoints != 0 ? BST_CHECKED : BST_UNCHECKED);
    f.surface.SubclassDlgItem(kSurface, this);
    // The module keeps the surface as a signed short. The cast brings numbers above 32767 back:
    // 40000 is held as -25536 and becomes 40000 again.
    f.surface.SetSurface(static_cast<unsigned short>(v.pointSurface));
    SetDlgItemText(kSuffix, v.suffix);
    // One character: a letter beyond U+FFFF takes two of the field's units.
    static_cast<CEdit*>(GetDlgItem(kSuffix))->SetLimitText(2);
    // Starts unticked at each opening, whatever was taken the last time.
    CheckDlgButton(kIncludeLayout, BST_UNCHECKED);
    ApplyEnabling();
    return TRUE;
}

// Only switches the controls; their contents stay, so unticking and ticking the box again loses
// nothing.
void CIntCoordDetailsDlg::ApplyEnabling() {
    const BOOL writing = IsDlgButtonChecked(kWritePoints) == BST_CHECKED ? TRUE : FALSE;
    for (const int id : {kSurfaceLabel, kSurface, kSuffixLabel, kSuffix, kIncludeLayout})
        GetDlgItem(id)->EnableWindow(writing);
}

BOOL CIntCoordDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kWritePoints && HIWORD(wParam) == BN_CLICKED) {
        ApplyEnabling();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

// An early return leaves the dialog open, because CDialog::OnOK is what closes it. The surface
// must be valid even when points are not to be written.
void CIntCoordDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    std::string text;
    GetDlgItemText(kSuffix, text);
    const unsigned short surface = f.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&f.surface);
        return;
    }
    const double interval = f.interval.GetValue();
    if (roadFieldsCorrected({&f.interval}))
        return;
    IntersectionValues& v = roadModules().intersection;
    v.interval = interval;
    // Point names hold no commas.
    if (!text.empty() && text[0] == ',')
        text.clear();
    // The job default below is stored from v.suffix, not from the typed text, so it matches what
    // the module took.
    roadTakeSuffix(v.suffix, text.c_str());
    v.pointSurface = static_cast<short>(surface);
    v.writePoints = IsDlgButtonChecked(kWritePoints) == BST_CHECKED ? 1 : 0;
    v.includeLayoutPoints = IsDlgButtonChecked(kIncludeLayout) == BST_CHECKED ? 1 : 0;
    coreSetJobDefaultDouble("Terrain", "Interval", v.interval, 3);
    coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    coreSetJobDefault("Terrain", "Suffix", v.suffix);
    CDialog::OnOK();
}
