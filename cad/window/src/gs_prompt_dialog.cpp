// The host's prompt dialog, handed over once while the host runs the library: the library's
// control bars are built in it and its prompts shown there.
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"

namespace {

// Where the control-bar area starts in the dialog.
constexpr int kBarAreaX = 0, kBarAreaY = 12;

}  // namespace

int CCadWindow::gsSetPromptDialog(HWND dialog) {
    if (cadLibrary().promptDialogHandedOver) {
        cadWarningBox(m_hWnd, "Can only call gsSetPromptDialog once per program");
        return -1;
    }
    CWnd* host = CWnd::FromHandle(dialog);
    if (dialog == nullptr || host == nullptr || !host->IsWindow()) {
        cadWarningBox(m_hWnd, "gsSetPromptDialog - invalid window handle");
        return -1;
    }
    cadLibrary().promptDialogHandedOver = true;
    m_promptDialog = dialog;
    cadSetupControlBarArea(host, kBarAreaX, kBarAreaY);
    UpdatePenCombo();
    return 0;
}
