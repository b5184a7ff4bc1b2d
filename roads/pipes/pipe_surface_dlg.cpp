/*
 * Lets the user choose the ground layer, starting from the one in roadModules().pipe and writing
 * the choice there on OK. The same field and the same "BaseSurf" job default are written by the
 * parallel pipeline dialog, so a choice made in one is the starting choice of the other.
 */
#include "pipes/pipe_surface_dlg.h"

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeSurfaceDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Layer Details",
    {
        {-1, DlgKind::Static, "Ground layer", nullptr, 7, 9, 60, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 70, 7, 100, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 63, 28, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 119, 28, 50, 14},
    },
    177,
    49,
};

std::intptr_t RunSurface() {
    return RunRoadDialog<CPipeSurfaceDlg>();
}

[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Surface, &RunSurface), true);

}  // namespace

CPipeSurfaceDlg::CPipeSurfaceDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Layer_Details_Dialog.htm") {}

BOOL CPipeSurfaceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_layer.SubclassDlgItem(kLayer, this);
    dbfRoadLayerBox(&m_layer, roadModules().pipe.groundLayer, 0);
    return TRUE;
}

void CPipeSurfaceDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    // The layer goes into the shared values first and the job default is written from them, so
    // both get the same number; leaving by Cancel reaches neither.
    v.groundLayer = static_cast<short>(dbfRoadLayerBox(&m_layer, 0, 0));
    coreSetJobDefaultInt("Pipes", "BaseSurf", v.groundLayer);
    CDialog::OnOK();
}
