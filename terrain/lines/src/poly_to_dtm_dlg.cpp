/*
 * Asks for the name, height, surface, line kind and spacing used to convert one polyline, and
 * packs the accepted name, height and surface into a point template. The stored settings are
 * loaded before the dialog opens, its controls are filled from them, and OK writes them back and
 * stores them. The name, surface, line kind and spacing are handled by the field group shared with
 * the multiple polyline dialog; only the height belongs to this one.
 */
#include "poly_to_dtm_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "poly_to_dtm_settings.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CPolyDTMDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polyline to DTM",
    {
        {-1, DlgKind::Static, "Point name", nullptr, 7, 9, 80, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 92, 7, 90, 12},
        {-1, DlgKind::Static, "Height to assign", nullptr, 7, 27, 80, 8},
        {D::kHeight, DlgKind::Edit, "", nullptr, 92, 25, 90, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 7, 45, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 92, 43, 90, 80},
        {-1, DlgKind::GroupBox, "Generate lines as", "lines", 7, 62, 175, 26},
        {D::kBreak, DlgKind::RadioButton, "Break lines", "lines", 14, 73, 70, 10},
        {D::kFeature, DlgKind::RadioButton, "Feature lines", "lines", 96, 73, 70, 10},
        {-1, DlgKind::Static, "Maximum spacing", nullptr, 7, 97, 80, 8},
        {D::kSpacing, DlgKind::Edit, "", nullptr, 92, 95, 90, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 75, 116, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 132, 116, 50, 14},
    },
    189,
    137,
};

}  // namespace

struct CPolyDTMDlg::Controls {
    PolyDtmFields fields;
    CFloatEdit height;
};

CPolyDTMDlg::CPolyDTMDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defined here because the unique_ptr can delete Controls only where that type is complete.
CPolyDTMDlg::~CPolyDTMDlg() = default;

BOOL CPolyDTMDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.fields.Init(*this);
    c.height.SubclassDlgItem(kHeight, this);
    // The range is set before the value, and heights show three decimals, so 12.5 reads 12.500.
    c.height.SetParameters(-10000, 10000, "%.3lf");
    c.height.SetValue(terrainPolyDtmSettings().height);
    dbfSetDialogToolTips(*this, {{kName, "Name to be assigned to each of the generated points"},
                                 {kHeight, "Height to be assigned to each of the generated points"},
                                 {kSurface, "Surface on which the DTM points should be created"},
                                 {kBreak, "Generate lines as break lines"},
                                 {kFeature, "Generate lines as feature lines"},
                                 {kSpacing, "Spacing between generated points, or 0.0 for vertex points"}});
    return TRUE;
}

// The surface is checked before anything is taken, so a refused OK leaves the settings as they
// were and the dialog open. Storing comes last, once both the shared fields and the height are in
// the settings.
void CPolyDTMDlg::OnOK() {
    Controls& c = *m_controls;
    if (!c.fields.CheckSurface(*this))
        return;
    c.fields.Take(*this);
    terrainPolyDtmSettings().height = c.height.GetValue();
    polyDtmStore();
    CDialog::OnOK();
}

BOOL CPolyDTMDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Polyline_to_DTM_Dialog.htm");
    return TRUE;
}

// Loading must come before DoModal, as OnInitDialog reads the settings. On Cancel the function
// returns 0 before packing, so the caller's template is untouched.
int terrainPolyToDTMDialog(SURVCOORD& pointTemplate) {
    polyDtmLoad();
    CPolyDTMDlg dialog(terrainState().frame);
    if (dialog.DoModal() != IDOK)
        return 0;
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    dbfPackStruct(terrainFamilies().point.nextName, 0, 0, s.height, s.surface, pointTemplate);
    return 1;
}
