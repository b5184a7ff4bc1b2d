/*
 * Lets the user edit six graph pens, a text height and a graph spacing, reading them from the
 * settings when the dialog opens and writing them back on OK. The pens and the text height share
 * one comma-separated program setting, while the spacing is a job default of its own. Controls are
 * attached to their windows during initialisation, so their values can be read only after that. OK
 * first checks both number fields, and only then touches the shared edge state and the settings;
 * this code does nothing of its own on Cancel.
 */
#include "edges/edge_level_lines_dlg.h"

#include <cstdio>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "edges/edge_control.h"
#include "platform/ui/ui_defs.h"
#include "shell/setting_list.h"

namespace {

using D = EdgeLevelLinesDlg;

// The median and pivot captions have ids of their own, unlike the captions with -1, because
// OnInitDialog has to find and hide them together with their buttons.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Edge Level lines",
    {
        {-1, DlgKind::GroupBox, "Road Widths", nullptr, 7, 7, 110, 82},
        {-1, DlgKind::Static, "Shoulder BP", nullptr, 14, 22, 60, 8},
        {D::kShoulder, DlgKind::PushButton, "", nullptr, 78, 20, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Center Line", nullptr, 14, 38, 60, 8},
        {D::kCentre, DlgKind::PushButton, "", nullptr, 78, 36, 30, 14, BS_OWNERDRAW},
        {D::kMedianLabel, DlgKind::Static, "Median BP", nullptr, 14, 54, 60, 8},
        {D::kMedian, DlgKind::PushButton, "", nullptr, 78, 52, 30, 14, BS_OWNERDRAW},
        {D::kPivotLabel, DlgKind::Static, "Pivot points", nullptr, 14, 70, 60, 8},
        {D::kPivot, DlgKind::PushButton, "", nullptr, 78, 68, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::GroupBox, "Super Elevation", nullptr, 124, 7, 110, 50},
        {-1, DlgKind::Static, "Left Edge Line", nullptr, 131, 22, 60, 8},
        {D::kLeftEdge, DlgKind::PushButton, "", nullptr, 195, 20, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Right Edge Line", nullptr, 131, 38, 60, 8},
        {D::kRightEdge, DlgKind::PushButton, "", nullptr, 195, 36, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "View spacing", nullptr, 131, 64, 50, 8},
        {D::kSpacing, DlgKind::Edit, "", nullptr, 185, 62, 49, 12},
        {-1, DlgKind::Static, "Text Height", nullptr, 131, 80, 50, 8},
        {D::kTextHeight, DlgKind::Edit, "", nullptr, 185, 78, 49, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 64, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 124, 98, 50, 14},
    },
    241,
    119,
};

}  // namespace

// Control objects behind the dialog's pointer, which keeps their headers out of the dialog's
// header. The pens array runs parallel to kPenButtons.
struct EdgeLevelLinesDlg::Fields {
    CColourButton pens[6];
    CFloatEdit spacing;
    CIntEdit textHeight;
};

EdgeLevelLinesDlg::EdgeLevelLinesDlg(CWnd* parent) : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is complete, because the unique_ptr must be able to delete it.
EdgeLevelLinesDlg::~EdgeLevelLinesDlg() = default;

BOOL EdgeLevelLinesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SettingList pens = SettingList::Program("Vazuv", "EdgePens");
    // Entry i + 1 of the setting belongs to button i, and a missing entry falls back to its own
    // position: the third button, the shoulder's, gets pen 3. All six are attached and loaded even
    // when two are hidden below, so OnOK writes the hidden pens back instead of losing them.
    for (int i = 0; i < 6; ++i) {
        f.pens[i].SubclassDlgItem(kPenButtons[i], this);
        f.pens[i].SetPen(pens.Int(i + 1, i + 1));
    }
    f.textHeight.SubclassDlgItem(kTextHeight, this);
    f.textHeight.SetParameters(1, 500, "%d");
    // The text height is the seventh entry, after the six pens, with 2 as the default.
    f.textHeight.SetValue(pens.Int(7, 2));
    f.spacing.SubclassDlgItem(kSpacing, this);
    f.spacing.SetParameters(10.0, 500.0, "%.3lf");
    f.spacing.SetValue(coreGetJobDefaultDouble("Vazuv", "EdgeSpacing", 15.0));
    // A single carriageway has neither medians nor pivots.
    if (edgeState().dualCarriageway == 0)
        for (const int id : {kMedian, kMedianLabel, kPivot, kPivotLabel})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    dbfSetDialogToolTips(
        *this,
        {{kLeftEdge, "Specify the pen in which the left edge must be displayed on the superelevation graph"},
         {kRightEdge, "Specify the pen in which the right edge must be displayed on the superelevation graph"},
         {kShoulder, "Specify the pen in which the shoulder break point must be displayed on the width graph"},
         {kMedian, "Specify the pen in which the median break point must be displayed on the width graph"},
         {kPivot, "Specify the pen in which the pivot point must be displayed on the width graph"},
         {kCentre, "Specify the pen in which the centre line point must be displayed on the width graph"},
         {kSpacing, "Specify the spacing between the superelevation graph and the width graph"},
         {kTextHeight, "Specify the text height to be used on the View"}});
    return TRUE;
}

void EdgeLevelLinesDlg::OnOK() {
    Fields& f = *m_fields;
    const double spacing = f.spacing.GetValue();
    const int textHeight = f.textHeight.GetValue();
    bool corrected = f.spacing.TakeCorrection();
    // TakeCorrection stands before the || so that it runs for the text height even when the
    // spacing was already corrected. Swapping the operands would skip that call.
    corrected = f.textHeight.TakeCorrection() || corrected;
    // A corrected entry keeps the dialog open with nothing saved, so the user sees the changed
    // value before accepting it.
    if (corrected)
        return;
    EdgeEditState& state = edgeState();
    for (int i = 0; i < 6; ++i)
        state.pens[i] = f.pens[i].GetPen();
    state.textSize = textHeight;
    char text[128];
    // The order must stay the one OnInitDialog reads: pens 1 to 6, then the text height. Adding or
    // moving an entry here means changing the positions there as well.
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d", state.pens[0], state.pens[1], state.pens[2],
                  state.pens[3], state.pens[4], state.pens[5], state.textSize);
    coreSetDefault("Vazuv", "EdgePens", text);
    std::snprintf(text, sizeof text, "%.1lf", spacing);
    coreSetJobDefault("Vazuv", "EdgeSpacing", text);
    CDialog::OnOK();
}

BOOL EdgeLevelLinesDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Edge_Level_lines.htm");
    return TRUE;
}
