/*
 * Keeps one pointer to the shell's host, through which other code shows prompts without knowing
 * the main frame. Both helpers do nothing while no host is set.
 */
#include "shell/shell_host.h"

#include "platform/ui/control_bar.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {
tShellHost* gHost = nullptr;
}

tShellHost* shellHost() {
    return gHost;
}

void shellSetHost(tShellHost* host) {
    // The host is not owned here; shellSetHost(nullptr) must come before its destruction, or
    // shellHost() returns a dangling pointer.
    gHost = host;
}

void shellShowPromptBar(bool show) {
    tShellHost* host = shellHost();
    CWnd* prompt = host != nullptr ? host->PromptBar() : nullptr;
    if (prompt == nullptr)
        return;
    if (auto* bar = dynamic_cast<CControlBar*>(prompt); bar != nullptr && host->MainWindow() != nullptr)
        host->MainWindow()->ShowControlBar(bar, show ? TRUE : FALSE, FALSE);
    else
        prompt->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void shellShowNotAvailable(const std::string& word) {
    if (tShellHost* host = shellHost())
        host->ShowPrompt(("The command " + word + " is not available yet").c_str());
}
