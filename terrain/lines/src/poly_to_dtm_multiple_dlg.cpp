/*
 * Asks how a set of crossed polylines is to be converted: a starting height, an interval, whether
 * names increment, and the fields shared with the single polyline dialog. The polyline count given
 * to the constructor feeds the caption and the read-only ending height, which is worked out again
 * when the start or interval loses focus. OK writes the values to the shared settings and stores
 * them, and the crossing command then reads them from there.
 */
#include "poly_to_dtm_multiple_dlg.h"

#include <cstdio>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "poly_to_dtm_settings.h"
#include "terrain_state.h"

namespace {

using D = CPolyDTMMultipleDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polyline to DTM",
    {
        {D::kFound, DlgKind::GroupBox, "", "heights", 7, 4, 185, 62},
        {-1, DlgKind::Static, "Starting height", "heights", 14, 17, 80, 8},
        {D::kStart, DlgKind::Edit, "", "heights", 98, 15, 86, 12},
        {-1, DlgKind::Static, "Interval", "heights", 14, 33, 80, 8},
        {D::kInterval, DlgKind::Edit, "", "heights", 98, 31, 86, 12},
        {-1, DlgKind::Static, "Ending height", "heights", 14, 49, 80, 8},
        {D::kEnding, DlgKind::Edit, "", "heights", 98, 47, 86, 12, ES_READONLY},
        {-1, DlgKind::Static, "Point name", nullptr, 7, 75, 80, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 98, 73, 60, 12},
        {D::kIncrement, DlgKind::CheckBox, "Increment", nullptr, 162, 74, 50, 10},
        {-1, DlgKind::Static, "Destination surface", nullptr, 7, 93, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 98, 91, 94, 80},
        {-1, DlgKind::GroupBox, "Generate lines as", "lines", 7, 109, 185, 26},
        {D::kBreak, DlgKind::RadioButton, "Break lines", "lines", 14, 120, 70, 10},
        {D::kFeature, DlgKind::RadioButton, "Feature lines", "lines", 98, 120, 70, 10},
        {-1, DlgKind::Static, "Maximum spacing", nullptr, 7, 145, 80, 8},
        {D::kSpacing, DlgKind::Edit, "", nullptr, 98, 143, 94, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 85, 164, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 142, 164, 50, 14},
    },
    214,
    185,
};

// Limits for all three height fields. The interval may be negative, in which case the heights fall
// from one polyline to the next.
constexpr double kLeast = -100000, kMost = 100000;

}  // namespace

// Holds the edit controls for the dialog's lifetime. The ending height is only shown, and OK does
// not read it back.
struct CPolyDTMMultipleDlg::Controls {
    PolyDtmFields fields;
    CFloatEdit start;
    CFloatEdit interval;
    CFloatEdit ending;
};

CPolyDTMMultipleDlg::CPolyDTMMultipleDlg(CWnd* parent, int polylines)
    : CDialog(kTemplate, parent), m_polylines(polylines), m_controls(std::make_unique<Controls>()) {}

CPolyDTMMultipleDlg::~CPolyDTMMultipleDlg() = default;

BOOL CPolyDTMMultipleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    // Large enough for any int: at most 11 characters for the number, 16 for the text and one for
    // the terminator.
    char found[48];
    std::snprintf(found, sizeof found, "%d polylines found", m_polylines);
    SetDlgItemText(kFound, found);
    c.fields.Init(*this);
    // Pairs each edit with its control and first value so that one loop sets up all three. The
    // edits are held by reference, so the loop works on the members themselves. The ending's 0 is
    // replaced by ShowEnding below.
    const struct {
        CFloatEdit& edit;
        int id;
        double value;
    } heights[] = {
        {c.start, kStart, s.startHeight}, {c.interval, kInterval, s.interval}, {c.ending, kEnding, 0}};
    for (const auto& field : heights) {
        field.edit.SubclassDlgItem(field.id, this);
        field.edit.SetParameters(kLeast, kMost, "%.3lf");
        field.edit.SetValue(field.value);
    }
    CheckDlgButton(kIncrement, s.increment != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Must follow the loop, because it reads the start and interval from their edits.
    ShowEnding();
    dbfSetDialogToolTips(*this, {{kFound, "Number of polylines that will be processed"},
                                 {kStart, "Height to be assigned to points on the first polyline"},
                                 {kInterval, "Height interval between successive polylines"},
                                 {kEnding, "Read-only: Height to be assigned to points on the last polyline"},
                                 {kName, "Name to be assigned to points"},
                                 {kIncrement, "Whether names will increment on successive polylines"},
                                 {kSurface, "DTM surface to be assigned to points"},
                                 {kBreak, "Type of DTM lines between points on each polyline"},
                                 {kFeature, "Type of DTM lines between points on each polyline"},
                                 {kSpacing, "Spacing between generated points, or 0.0 for vertex points"}});
    return TRUE;
}

// The last polyline lies one interval fewer than the count above the first: 4 polylines from 100
// at 5 end at 100 + 3 * 5 = 115, and a single one ends at its start. This has to agree with the
// way the crossing command steps its heights.
void CPolyDTMMultipleDlg::ShowEnding() {
    Controls& c = *m_controls;
    c.ending.SetValue(c.start.GetValue() + (m_polylines - 1) * c.interval.GetValue());
}

BOOL CPolyDTMMultipleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // The low word is the control and the high word its notification. The ending is refreshed when
    // focus leaves either field, not at each keystroke; other commands, OK and Cancel among them,
    // go on to the base class.
    if (HIWORD(wParam) == EN_KILLFOCUS && (id == kStart || id == kInterval)) {
        ShowEnding();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// An invalid surface returns before any setting changes and keeps the dialog open. Both stores
// come after the last assignment, so they see the complete set of values.
void CPolyDTMMultipleDlg::OnOK() {
    Controls& c = *m_controls;
    if (!c.fields.CheckSurface(*this))
        return;
    c.fields.Take(*this);
    PolyDtmSettings& s = terrainPolyDtmSettings();
    s.startHeight = c.start.GetValue();
    s.interval = c.interval.GetValue();
    // Reduced to 1 or 0; the crossing command steps the name after each polyline when this is not
    // 0.
    s.increment = IsDlgButtonChecked(kIncrement) == BST_CHECKED ? 1 : 0;
    // The job keeps the first polyline's height as the polylines' height.
    s.height = s.startHeight;
    polyDtmStore();
    polyDtmStoreMultiple();
    CDialog::OnOK();
}

BOOL CPolyDTMMultipleDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/MultiPlinesDTMDlg.htm");
    return TRUE;
}

// Both groups of settings are loaded before the dialog opens, since OnInitDialog fills its fields
// from them. The result is 1 on OK and 0 otherwise, and the caller converts only on 1.
int terrainPolyToDTMMultipleDialog(int polylines) {
    polyDtmLoad();
    polyDtmLoadMultiple();
    CPolyDTMMultipleDlg dialog(terrainState().frame, polylines);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
