/*
 * Lets the user set up the automatic generation of pipe details: where to start, the ground layer,
 * the least depth to the invert and the pipe length. The dialog is filled from the pipe values in
 * roadModules() and writes back to them only on an accepted OK, when it also saves most of them as
 * job defaults. It does no generating itself, so the caller must act on the stored values once the
 * dialog has closed. Other code reaches it through the runner registered at start-up.
 */
#include "pipes/pipe_autogen_dlg.h"

#include <array>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeAutogenDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Auto Generate Details",
    {
        {-1, DlgKind::GroupBox, "Generate from...", nullptr, 7, 5, 193, 62},
        {D::kFromChainage, DlgKind::RadioButton, "Chainage", "from", 14, 17, 70, 10},
        {D::kStart, DlgKind::Edit, "", nullptr, 120, 16, 70, 12},
        {D::kElevationLabel, DlgKind::Static, "Elevation", nullptr, 28, 33, 80, 8},
        {D::kElevation, DlgKind::Edit, "", nullptr, 120, 32, 70, 12},
        {D::kFromLast, DlgKind::RadioButton, "Continue from last point", "from", 14, 50, 120, 10},
        {-1, DlgKind::Static, "Ground layer", nullptr, 7, 77, 100, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 120, 75, 80, 120},
        {-1, DlgKind::Static, "Minimum depth to invert", nullptr, 7, 95, 100, 8},
        {D::kDepth, DlgKind::Edit, "", nullptr, 120, 93, 80, 12},
        {-1, DlgKind::Static, "Pipe length", nullptr, 7, 113, 100, 8},
        {D::kLength, DlgKind::Edit, "", nullptr, 120, 111, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 132, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 78, 132, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 150, 132, 50, 14},
    },
    207,
    153,
};

constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kElevation, "Enter the start elevation"},
    {D::kStart, "Enter the start chainage"},
    {D::kLayer, "Select the layer that contains the ground longsection"},
    {D::kDepth, "Enter the minimum depth below ground level of the pipe invert"},
    {D::kFromChainage, "Select this option to start at a specific chainage"},
    {D::kFromLast, "Select this option to continue from the last point"},
    {D::kLength, "Enter the length of pipes to be used in generation"},
}};

std::intptr_t RunAutogen() {
    return RunRoadDialog<CPipeAutogenDlg>();
}

// The comma expression registers the runner while the program's statics are initialised and then
// yields true. The variable exists only for that side effect, so nothing reads it.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Autogen, &RunAutogen), true);

}  // namespace

// Kept out of the header behind a unique_ptr; the edits and the combo box live as long as the
// dialog object.
struct CPipeAutogenDlg::Fields {
    CFloatEdit start;
    CFloatEdit elevation;
    CFloatEdit depth;
    CFloatEdit length;
    CComboBox layer;
};

CPipeAutogenDlg::CPipeAutogenDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Auto_Generate_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because unique_ptr can destroy Fields only where that type is complete.
CPipeAutogenDlg::~CPipeAutogenDlg() = default;

BOOL CPipeAutogenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    roadNumberField(f.start, *this, kStart, -1000000.0, 1000000.0, v.startChainage);
    roadNumberField(f.elevation, *this, kElevation, -10000.0, 10000.0, v.startElevation);
    roadNumberField(f.depth, *this, kDepth, 0.0, 10000.0, v.minDepth);
    roadNumberField(f.length, *this, kLength, 0.0, 10000.0, v.pipeLength);
    f.layer.SubclassDlgItem(kLayer, this);
    dbfRoadLayerBox(&f.layer, v.groundLayer, 0);
    // Clears every button in the id range before checking one, so the two ids must stay in
    // ascending order with no unrelated button between them.
    CheckRadioButton(kFromChainage, kFromLast, v.generateFromChainage ? kFromChainage : kFromLast);
    // Must follow the radio choice, since it reads the checked button.
    EnableStart();
    roadEnableDialogTips(*this);
    return TRUE;
}

// The start chainage and elevation matter only when starting at a chainage; when continuing from
// the last point they are greyed but keep their text.
void CPipeAutogenDlg::EnableStart() {
    const bool fromChainage = IsDlgButtonChecked(kFromChainage) == BST_CHECKED;
    for (const int id : {kStart, kElevationLabel, kElevation})
        GetDlgItem(id)->EnableWindow(fromChainage);
}

BOOL CPipeAutogenDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kFromChainage || id == kFromLast)) {
        // The button is checked here first so that EnableStart sees the new choice rather than the
        // old one.
        CheckRadioButton(kFromChainage, kFromLast, id);
        EnableStart();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CPipeAutogenDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double elevation = f.elevation.GetValue();
    const double depth = f.depth.GetValue();
    const double length = f.length.GetValue();
    // Leaving here keeps the dialog open with the module values and job defaults untouched, so a
    // refused entry never leaves them half updated.
    if (roadFieldsCorrected({&f.start, &f.elevation, &f.depth, &f.length}))
        return;
    v.generateFromChainage = IsDlgButtonChecked(kFromChainage) == BST_CHECKED ? 1 : 0;
    v.startChainage = start;
    v.startElevation = elevation;
    v.minDepth = depth;
    v.pipeLength = length;
    v.groundLayer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    coreSetJobDefaultInt("Pipes", "BaseSurf", v.groundLayer);
    // One entry holds three numbers in the order start, elevation, length, so whatever reads it
    // back must keep that order.
    coreSetJobDefault("Pipes", "AutoGen", roadNumberList({start, elevation, length}).c_str());
    coreSetJobDefaultDouble("Pipes", "MinDepth", depth, 3);
    CDialog::OnOK();
}
