/*
 * Runs the designer as a modal dialog and, once it is accepted, copies the library name, the list
 * position and the layers out of the dialog object.
 */
#include "templates/pavement_designer_runner.h"

#include "runners/dialog_runner.h"
#include "templates/pavement_designer_dlg.h"

int roadRunPavementDesigner(CWnd* parent, const std::string& fileName, int design, PavementChoice& choice) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CPavemantDesignerDlg dialog(parent != nullptr ? parent : roadState().frame, fileName, design);
    if (RunnerAccepted(dialog.DoModal()) == 0)
        return 0;
    choice = PavementChoice{};
    choice.fileName = dialog.GetFileName();
    choice.design = dialog.GetDesign();
    choice.layers = dialog.GetLayerCount();
    // The choice has kPaveLayers slots, so copying stops there; slots past the layer count stay
    // empty.
    for (int i = 0; i < choice.layers && i < kPaveLayers; ++i) {
        choice.thickness[static_cast<std::size_t>(i)] = dialog.GetLayerThickness(i);
        choice.descriptor[static_cast<std::size_t>(i)] = dialog.GetLayerDescriptor(i);
    }
    return 1;
}
