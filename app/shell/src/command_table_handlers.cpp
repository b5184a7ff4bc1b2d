/*
 * Handlers that the shell's command rows point to and that need no source of their own; they take
 * no arguments, as the engine calls them with none.
 */
#include "shell/command_table_handlers.h"

#include "platform/ui/mdi_frame_wnd.h"
#include "shell/shell_host.h"

// Closes the program by way of the main window, so that the window's own close handling decides
// what happens. SendMessage returns only after that handling has run. Without a shell host the
// command does nothing.
void QuitCommand() {
    if (tShellHost* host = shellHost())
        host->MainWindow()->SendMessage(WM_CLOSE);
}

// An empty handler differs from a null one in the table: WINDOWNEW counts as run and is not passed
// on to the CAD window, but no "not available" notice appears.
void WindowNewCommand() {}

void WindowActivateCommand() {}
