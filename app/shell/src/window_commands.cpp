/*
 * Carries out the window commands on the MDI main frame, which MainWindow looks up through the
 * shell host for each command that needs it. With no host or no frame a command does nothing.
 * Arranging and tiling go straight to the frame, while the two closing commands have conditions of
 * their own.
 */
#include "shell/window_commands.h"

#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/ide_frame.h"
#include "shell/shell_host.h"

namespace {

constexpr int kSewerMode = 2;
constexpr int kStormMode = 3;

CMDIFrameWnd* MainWindow() {
    tShellHost* host = shellHost();
    return host != nullptr ? host->MainWindow() : nullptr;
}

}  // namespace

void WindowArrangeCommand() {
    if (CMDIFrameWnd* main = MainWindow())
        main->MDIIconArrange();
}

void WindowCascadeCommand() {
    if (CMDIFrameWnd* main = MainWindow())
        main->MDICascade();
}

void WindowTileHorzCommand() {
    if (CMDIFrameWnd* main = MainWindow())
        main->MDITile(MDITILE_HORIZONTAL);
}

void WindowTileVertCommand() {
    if (CMDIFrameWnd* main = MainWindow())
        main->MDITile(MDITILE_VERTICAL);
}

void WindowCloseCommand() {
    CMDIFrameWnd* main = MainWindow();
    CMDIChildWnd* active = main != nullptr ? main->MDIGetActive() : nullptr;
    // The CIDEFrame child is left open: this command does not close it even when it is the active
    // one.
    if (active == nullptr || dynamic_cast<CIDEFrame*>(active) != nullptr)
        return;
    // The close message, not a plain destroy: a CAD frame keeps an unsaved
    // drawing unless its window lets it go.
    active->SendMessage(WM_CLOSE);
}

void WindowCloseAllCommand() {
    tShellHost* host = shellHost();
    if (host == nullptr)
        return;
    // In modes 2 and 3 the user gets a notice and no frame is closed.
    if (host->Mode() == kSewerMode || host->Mode() == kStormMode) {
        shellShowNotAvailable("WINDOWCLOSEALL");
        return;
    }
    host->CloseCadFrames();
}
