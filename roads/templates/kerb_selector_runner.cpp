/*
 * Runs the kerb selector modally and turns its result into a kerb index and a name. roadKerbPaths
 * gives it a list that ends with the call, so what is edited there lives on through the design
 * file.
 */
#include "templates/kerb_selector_runner.h"

#include "cad/window/cad_window.h"
#include "database/road/kerb_group.h"
#include "roads/kerb_paths.h"
#include "runners/module_state_switch.h"
#include "shell/road_state.h"
#include "templates/kerb_selector_dlg.h"

int DisplayKerbSelectorDlg(UI_LIST* groups, int kerbIndex, std::string& name, CWnd* parent, int mode) {
    name.clear();
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CKerbSelectorDlg dialog(groups, kerbIndex, parent, mode);
    // Close ends with IDOK too; its -1 comes from GetKerbIndex.
    if (dialog.DoModal() != IDOK)
        return -1;
    name = dialog.GetKerbName();
    return dialog.GetKerbIndex();
}

void roadKerbPaths() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    UI_LIST groups;
    dbfReadKerbs(&groups);
    // Only the list matters here: Close commits it, no kerb is taken.
    std::string name;
    DisplayKerbSelectorDlg(&groups, -1, name, nullptr, 1);
}
