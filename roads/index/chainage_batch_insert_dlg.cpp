/*
 * Collects the range, the interval and an optional source layer for a batch of new chainages and
 * leaves them in the index settings, where the insertion reads them. The controls are loaded from
 * the settings on opening and written back on OK once the step fields have been accepted. The
 * check box governs the layer list, at opening and again at each click.
 */
#include "index/chainage_batch_insert_dlg.h"

#include <array>

#include "database/road/road_layer_names.h"
#include "index/index_layer_box.h"
#include "index/index_step_fields.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"
#include "shell/module_values.h"

namespace {

using D = CIXBatchInsertDlg;

// The interpolation check box doubles as the label of the layer list beside it, so that list has
// no static text of its own.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range Insertion",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 90, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 100, 7, 80, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 90, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 100, 25, 80, 12},
        {-1, DlgKind::Static, "Chainage interval", nullptr, 7, 45, 90, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 100, 43, 80, 12},
        {D::kInterpolate, DlgKind::CheckBox, "Auto interpolate levels from", nullptr, 7, 63, 120, 10},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 130, 61, 110, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 37, 84, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 95, 84, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 153, 84, 50, 14},
    },
    247,
    105,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kStart, "Enter the first chainage of the range of chainages to insert"},
    {D::kStop, "Enter the last chainage of the range of chainages to insert"},
    {D::kInterval, "Enter the interval at which chainages should be generated"},
    {D::kInterpolate, "Check this option to have the chainage elevation interpolated from a specified layer"},
    {D::kLayer, "Specify the layer to interpolate elevations from"},
}};

std::intptr_t RunBatchInsertDlg() {
    return RunRoadDialog<CIXBatchInsertDlg>();
}

// Runs at static initialisation and ties the runner to IndexDialog::BatchInsert, so callers can
// open the dialog without knowing its class.
[[maybe_unused]] const bool kBatchInsertSet =
    (roadSetIndexDialog(IndexDialog::BatchInsert, &RunBatchInsertDlg), true);

}  // namespace

struct CIXBatchInsertDlg::Fields {
    IndexStepFields steps;
    CComboBox layer;
};

CIXBatchInsertDlg::CIXBatchInsertDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Chainage_Range_Insertion_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CIXBatchInsertDlg::~CIXBatchInsertDlg() = default;

BOOL CIXBatchInsertDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = roadModules().index;
    Fields& f = *m_fields;
    f.steps.Show(*this, kStart, kStop, kInterval, v);
    f.layer.SubclassDlgItem(kLayer, this);
    ShowIndexLayers(f.layer, v.workLayer);
    CheckDlgButton(kInterpolate, v.interpolateLevels != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Has to follow CheckDlgButton, because it reads the box and not the settings. Setting a check
    // from code sends no BN_CLICKED, so OnCommand would not do this at opening.
    EnableLayer();
    roadEnableDialogTips(*this);
    return TRUE;
}

// A disabled list keeps its selection, so OnOK can read a layer from it whether the box is ticked
// or not.
void CIXBatchInsertDlg::EnableLayer() {
    GetDlgItem(kLayer)->EnableWindow(IsDlgButtonChecked(kInterpolate) == BST_CHECKED ? TRUE : FALSE);
}

BOOL CIXBatchInsertDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word holds the control and the high word its notification. Everything else, the OK
    // and Cancel buttons included, has to reach the base class to be handled.
    if (LOWORD(wParam) == kInterpolate && HIWORD(wParam) == BN_CLICKED) {
        EnableLayer();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CIXBatchInsertDlg::OnOK() {
    ChainageIndexSettings& v = roadModules().index;
    Fields& f = *m_fields;
    // When the step fields are refused the dialog stays open, and the check box and layer are not
    // stored.
    if (!f.steps.Take(v))
        return;
    v.interpolateLevels = IsDlgButtonChecked(kInterpolate) == BST_CHECKED ? 1 : 0;
    // Stored even with the box unticked; the batch insertion tests interpolateLevels before it
    // looks for a level. The batter extraction dialog presets its layer from this same value, so a
    // choice made here shows up there.
    v.workLayer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    CDialog::OnOK();
}
