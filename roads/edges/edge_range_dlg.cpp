/*
 * Edits the range settings held in roadModules().edge: OnInitDialog loads the controls from them,
 * and OnOK checks the entries, stores them there and saves them as defaults. The mode given to the
 * constructor decides whether depth and kerb subtraction take part. Nothing is stored until all
 * checks have passed, so a refused OK leaves the settings as they were.
 */
#include "edges/edge_range_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CEdgeRangeDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Range Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 100, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 112, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 100, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 112, 25, 70, 12},
        {D::kDepthLabel, DlgKind::Static, "Depth below vertical alignment", nullptr, 7, 45, 104, 8},
        {D::kDepth, DlgKind::Edit, "", nullptr, 112, 43, 70, 12},
        {-1, DlgKind::Static, "Layer for edge levels", nullptr, 7, 63, 100, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 112, 61, 70, 120},
        {D::kSubtractKerbs, DlgKind::CheckBox, "Subtract kerbs", nullptr, 7, 80, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 99, 98, 50, 14},
    },
    190,
    119,
};

constexpr double kChainageLimit = 10000000.0;

}  // namespace

struct CEdgeRangeDetailsDlg::Fields {
    CFloatEdit start;
    CFloatEdit stop;
    CFloatEdit depth;
    CComboBox layer;
};

CEdgeRangeDetailsDlg::CEdgeRangeDetailsDlg(CWnd* parent, int mode)
    : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()), m_mode(mode) {}

// Needs the complete Fields type for the unique_ptr, which the header only declares.
CEdgeRangeDetailsDlg::~CEdgeRangeDetailsDlg() = default;

BOOL CEdgeRangeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const EdgeValues& v = roadModules().edge;
    Fields& f = *m_fields;
    f.start.SubclassDlgItem(kStart, this);
    f.start.SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
    f.start.SetValue(v.range.start);
    f.stop.SubclassDlgItem(kStop, this);
    f.stop.SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
    f.stop.SetValue(v.range.stop);
    f.depth.SubclassDlgItem(kDepth, this);
    f.depth.SetParameters(-100.0, 10000.0, "%.3lf");
    f.depth.SetValue(v.layerWorkDepth);
    f.layer.SubclassDlgItem(kLayer, this);
    // One helper serves both directions: here it is given the current layer for the box, and in
    // OnOK its return value is taken as the layer chosen.
    dbfRoadLayerBox(&f.layer, v.levelLayer, 0);
    // The depth edit is set up in mode 0 as well and merely hidden with its label and the check
    // box; OnOK then leaves both values alone.
    if (m_mode == 0) {
        for (const int id : {kDepth, kDepthLabel, kSubtractKerbs})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    } else {
        CheckDlgButton(kSubtractKerbs, v.subtractKerbs ? BST_CHECKED : BST_UNCHECKED);
    }
    dbfSetDialogToolTips(
        *this,
        {{kStart, "Enter the first chainage of the range for which edge level sections should be calculated"},
         {kStop, "Enter the last chainage of the range for which edge level sections should be calculated"},
         {kLayer, "Select the layer in which the generated sections should be stored"},
         {kDepth, "Enter the depth below the Vertical Alignment at which the sections should be generated."},
         {kSubtractKerbs, "Check this option to generate edge levels underneith the specified kerbs"}});
    return TRUE;
}

void CEdgeRangeDetailsDlg::OnOK() {
    EdgeValues& v = roadModules().edge;
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double stop = f.stop.GetValue();
    const double depth = f.depth.GetValue();
    // A value put back into range is shown to the user before it is taken.
    bool corrected = f.start.TakeCorrection();
    // The call stands before the || so that a correction of the start does not skip the stop's
    // own.
    corrected = f.stop.TakeCorrection() || corrected;
    // In mode 0 the depth edit is hidden, and a correction there would hold the dialog open with
    // nothing for the user to see.
    if (m_mode == 1)
        corrected = f.depth.TakeCorrection() || corrected;
    if (corrected)
        return;
    // Such a range would store nothing and still count as generated.
    if (start > stop) {
        // Only a start above the stop is refused: 1500 to 1200 keeps the dialog open with the
        // focus on the start, while 1200 to 1200 passes as a range of one chainage.
        ErrorMessage("The start chainage lies beyond the stop chainage", m_hWnd);
        GotoDlgCtrl(GetDlgItem(kStart));
        return;
    }
    v.range.start = start;
    v.range.stop = stop;
    if (m_mode == 1) {
        v.layerWorkDepth = depth;
        v.subtractKerbs = IsDlgButtonChecked(kSubtractKerbs) == BST_CHECKED ? 1 : 0;
        // Saved only in mode 1, since in mode 0 the user had no check box to set.
        coreSetJobDefault("KerbFiles", "SubtractKerbs", v.subtractKerbs ? "1" : "0");
    }
    v.levelLayer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    char text[96];
    // Both ends go into one text with three decimals, such as "1200.000,1350.500". At the chainage
    // limits it takes 27 characters, well within the buffer, which the next two defaults use
    // again.
    std::snprintf(text, sizeof text, "%.3lf,%.3lf", v.range.start, v.range.stop);
    dbfSetRoadDefault("Vazuv", "Range", text);
    std::snprintf(text, sizeof text, "%d", v.levelLayer);
    coreSetJobDefault("Vazuv", "ApplyWorkSurf", text);
    // Written in both modes; in mode 0 this is the module's unchanged depth, not what the hidden
    // edit holds.
    std::snprintf(text, sizeof text, "%.3lf", v.layerWorkDepth);
    coreSetJobDefault("Areas", "LayerWork", text);
    CDialog::OnOK();
}

BOOL CEdgeRangeDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Range_Details_Dialog.htm");
    return TRUE;
}
