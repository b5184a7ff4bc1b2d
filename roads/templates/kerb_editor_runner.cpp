/*
 * Opens the kerb editor as a modal dialog and returns its end code. The entry without arguments
 * first ends the drawing window's running function and clears its abort flag, then starts the
 * editor without a library list.
 */
#include "templates/kerb_editor_runner.h"

#include "cad/window/cad_window.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_kerbs.h"
#include "runners/module_state_switch.h"
#include "shell/road_state.h"
#include "templates/kerb_editor_dlg.h"

int DisplayKerbEditorDlg(CWnd* parent, int kerbIndex, UI_LIST* libraries) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CWnd* owner = parent != nullptr ? parent : static_cast<CWnd*>(roadState().frame);
    CKerbEditorDlg dialog(owner, kerbIndex, libraries);
    return static_cast<int>(dialog.DoModal());
}

void roadKerbEditor() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    DisplayKerbEditorDlg(nullptr, 0, nullptr);
}
