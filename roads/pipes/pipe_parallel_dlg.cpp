/*
 * Edits the depth, start chainage and ground layer held in the shared roadModules().pipe values.
 * OnInitDialog fills the controls from them and OnOK writes them back, so Cancel changes nothing;
 * the depth and layer are also stored as job defaults, the start chainage is not. The dialog is
 * reached through a runner registered during static initialisation.
 */
#include "pipes/pipe_parallel_dlg.h"

#include <array>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeParallelDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Parallel Pipeline Details",
    {
        {-1, DlgKind::Static, "Depth below ground level for pipes", nullptr, 7, 9, 130, 8},
        {D::kDepth, DlgKind::Edit, "", nullptr, 140, 7, 70, 12},
        {-1, DlgKind::Static, "Ground layer", nullptr, 7, 27, 130, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 140, 25, 70, 120},
        {-1, DlgKind::Static, "Extract from chainage", nullptr, 7, 45, 130, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 140, 43, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 64, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 84, 64, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 160, 64, 50, 14},
    },
    217,
    85,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {D::kLayer, "Select the layer that contains the ground longsection"},
    {D::kDepth, "Enter the depth that the pipes should be placed below ground level"},
    {D::kStart, "Enter the chainage from which pipe generation should begin"},
}};

std::intptr_t RunParallel() {
    return RunRoadDialog<CPipeParallelDlg>();
}

// The variable exists for its initialiser, which registers RunParallel; the comma expression
// supplies the true.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Parallel, &RunParallel), true);

}  // namespace

struct CPipeParallelDlg::Fields {
    CFloatEdit depth;
    CFloatEdit start;
    CComboBox layer;
};

CPipeParallelDlg::CPipeParallelDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Parallel_Pipeline_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is complete, because unique_ptr needs the whole type to delete it.
CPipeParallelDlg::~CPipeParallelDlg() = default;

BOOL CPipeParallelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    roadNumberField(f.depth, *this, kDepth, 0.0, 1000.0, v.minDepth);
    roadNumberField(f.start, *this, kStart, 0.0, 1000000.0, v.startChainage);
    f.layer.SubclassDlgItem(kLayer, this);
    dbfRoadLayerBox(&f.layer, v.groundLayer, 0);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CPipeParallelDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    const double depth = f.depth.GetValue();
    const double start = f.start.GetValue();
    // Both numbers are read first, but nothing is stored until the check lets them through;
    // returning here keeps the dialog open.
    if (roadFieldsCorrected({&f.depth, &f.start}))
        return;
    v.minDepth = depth;
    v.startChainage = start;
    // The call that set up the box is used again for its return value, which is narrowed to short
    // for the shared field.
    v.groundLayer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    coreSetJobDefaultInt("Pipes", "BaseSurf", v.groundLayer);
    coreSetJobDefaultDouble("Pipes", "MinDepth", depth, 3);
    CDialog::OnOK();
}
