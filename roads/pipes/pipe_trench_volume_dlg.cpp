/*
 * Edits the trench volume settings and hands them over only as a complete, accepted set.
 * OnInitDialog fills the controls from the shared pipe settings; OnOK reads them into a copy,
 * which replaces the shared settings and goes to the job only once the width and the trench layer
 * have passed their checks. The depth thicknesses are the exception: their own dialog stores them
 * at once when accepted, so cancelling this one does not undo them. The file also registers the
 * function that runs the dialog.
 */
#include "pipes/pipe_trench_volume_dlg.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "core/messages.h"
#include "database/road/road_layer_names.h"
#include "pipes/pipe_trench_depth_dlg.h"
#include "pipes/pipe_trench_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeVolumeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Trench Volumes",
    {
        {-1, DlgKind::Static, "Start name", nullptr, 7, 9, 60, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 80, 7, 90, 12},
        {-1, DlgKind::Static, "Stop name", nullptr, 7, 27, 60, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 80, 25, 90, 12},
        {-1, DlgKind::Static, "Ground layer", nullptr, 7, 45, 70, 8},
        {D::kGround, DlgKind::ComboDropList, "", nullptr, 80, 43, 120, 120},
        {D::kHardOn, DlgKind::CheckBox, "Hard layer", nullptr, 7, 63, 70, 10},
        {D::kHard, DlgKind::ComboDropList, "", nullptr, 80, 61, 120, 120},
        {D::kRockOn, DlgKind::CheckBox, "Rock layer", nullptr, 7, 81, 70, 10},
        {D::kRock, DlgKind::ComboDropList, "", nullptr, 80, 79, 120, 120},
        {-1, DlgKind::Static, "Trench layer", nullptr, 7, 99, 70, 8},
        {D::kTrench, DlgKind::ComboDropList, "", nullptr, 80, 97, 120, 120},
        {-1, DlgKind::Static, "Trench width", nullptr, 7, 117, 70, 8},
        {D::kWidth, DlgKind::Edit, "", nullptr, 80, 115, 60, 12},
        {D::kSetDepths, DlgKind::PushButton, "Set Depths", nullptr, 150, 114, 50, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 24, 138, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 82, 138, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 140, 138, 50, 14},
    },
    207,
    159,
};

// Longest manhole name the pipe sheet keeps.
constexpr int kNameLength = 23;

// The size is stated by hand and must grow with the table: an entry too many does not compile,
// while one too few leaves an empty entry at the end.
constexpr std::array<DbfToolTip, 10> kTips{{
    {D::kStart, "Enter the name of the manhole at which to start the volume calculation"},
    {D::kWidth, "Enter the overall width of the trench"},
    {D::kStop, "Enter the name of the manhole at which to stop the volume calculation"},
    {D::kGround, "Select the layer that contains the ground long section"},
    {D::kHardOn, "Check this option and select the layer that contains the hard long section"},
    {D::kHard, "Specify the Hard layer"},
    {D::kRockOn, "Check this option and select the layer that contains the rock long section"},
    {D::kRock, "Specify the Rock layer"},
    {D::kTrench, "Select the layer on which the trench cross sections should be placed"},
    {D::kSetDepths, "Click this button to set the pay depth increments for the calculation"},
}};

std::intptr_t RunVolume() {
    return RunRoadDialog<CPipeVolumeDlg>();
}

// Registers RunVolume during static initialisation. The comma expression exists to give the
// constant a value after the call; nothing reads it, hence the attribute.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Volume, &RunVolume), true);

}  // namespace

struct CPipeVolumeDlg::Fields {
    CFloatEdit width;
    CComboBox ground, hard, rock, trench;
};

CPipeVolumeDlg::CPipeVolumeDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Trench_Volumes_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here and not in the header because deleting m_fields needs the complete Fields type.
CPipeVolumeDlg::~CPipeVolumeDlg() = default;

BOOL CPipeVolumeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    for (auto [id, name] : {std::pair{kStart, &v.startManhole}, {kStop, &v.stopManhole}}) {
        static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(kNameLength);
        SetDlgItemText(id, name->c_str());
    }
    // Each combo member must be attached to its control before dbfRoadLayerBox is given that
    // member. Here the call passes the stored layer; OnOK calls it with 0 and takes the layer from
    // the result.
    for (auto [box, id, layer] : {std::tuple{&f.ground, kGround, v.groundLayer}, {&f.hard, kHard, v.hardLayer},
                                  {&f.rock, kRock, v.rockLayer}, {&f.trench, kTrench, v.trenchLayer}}) {
        box->SubclassDlgItem(id, this);
        dbfRoadLayerBox(box, layer, 0);
    }
    CheckDlgButton(kHardOn, v.hardInUse != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRockOn, v.rockInUse != 0 ? BST_CHECKED : BST_UNCHECKED);
    roadNumberField(f.width, *this, kWidth, 0.1, 100.0, v.trenchWidth);
    // Has to follow the two check box calls, because it reads the ticks from the controls and not
    // from the settings.
    EnableLayerBoxes();
    roadEnableDialogTips(*this);
    return TRUE;
}

// Serves both the opening of the dialog and each click on a check box. Disabling a layer box does
// not clear its choice: OnOK still reads and stores the layer, while the hard or rock flag decides
// whether it is used.
void CPipeVolumeDlg::EnableLayerBoxes() {
    GetDlgItem(kHard)->EnableWindow(IsDlgButtonChecked(kHardOn) == BST_CHECKED ? TRUE : FALSE);
    GetDlgItem(kRock)->EnableWindow(IsDlgButtonChecked(kRockOn) == BST_CHECKED ? TRUE : FALSE);
}

BOOL CPipeVolumeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kHardOn:
        case kRockOn: EnableLayerBoxes(); return TRUE;
        case kSetDepths: RunRoadDialog<CPipeDepthCategoryDlg>(); return TRUE;
        default: break;
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CPipeVolumeDlg::OnOK() {
    Fields& f = *m_fields;
    const double width = f.width.GetValue();
    // A true result leaves the dialog open, with neither the shared settings nor the job changed.
    if (roadFieldsCorrected({&f.width}))
        return;
    // The copy is taken now and not when the dialog opened, so it carries the thicknesses that
    // "Set Depths" may have stored meanwhile; an earlier copy would put the old ones back. It also
    // keeps the pipe values that have no control here.
    PipeValues edited = roadModules().pipe;
    GetDlgItemText(kStart, edited.startManhole);
    GetDlgItemText(kStop, edited.stopManhole);
    edited.trenchWidth = width;
    edited.hardInUse = IsDlgButtonChecked(kHardOn) == BST_CHECKED ? 1 : 0;
    edited.rockInUse = IsDlgButtonChecked(kRockOn) == BST_CHECKED ? 1 : 0;
    edited.groundLayer = static_cast<short>(dbfRoadLayerBox(&f.ground, 0, 0));
    edited.hardLayer = static_cast<short>(dbfRoadLayerBox(&f.hard, 0, 0));
    edited.rockLayer = static_cast<short>(dbfRoadLayerBox(&f.rock, 0, 0));
    edited.trenchLayer = static_cast<short>(dbfRoadLayerBox(&f.trench, 0, 0));
    // Tested on the copy, before anything is stored. With hard and trench both on layer 4, a
    // ticked hard box brings the message and keeps the dialog open; with the box unticked the same
    // choice passes.
    if (TrenchLayerClashes(edited)) {
        ErrorMessage(kTrenchLayerClash, m_hWnd);
        return;
    }
    roadModules().pipe = edited;
    StoreTrenchSettings(edited);
    CDialog::OnOK();
}
