/*
 * Carries out the commands that show or hide the output and legend bars and those that act on the
 * report window of the current mode. The latter go from the host's mode to a window index, then to
 * the output bar and its window; if a step yields nothing, the command quietly does nothing.
 */
#include "shell/output_commands.h"

#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/legend_bar.h"
#include "shell/output_bar.h"
#include "shell/shell_host.h"

namespace {

void ToggleBar(CControlBar* bar) {
    tShellHost* host = shellHost();
    if (bar == nullptr || host == nullptr)
        return;
    host->MainWindow()->ShowControlBar(bar, bar->IsWindowVisible() ? FALSE : TRUE, FALSE);
}

COutputWnd* ModeOutputWnd() {
    tShellHost* host = shellHost();
    if (host == nullptr)
        return nullptr;
    const int index = ModeOutputWindow(host->Mode());
    COutputBar* bar = host->FindOutputBar();
    return index >= 0 && bar != nullptr ? bar->GetOutputWnd(index) : nullptr;
}

}  // namespace

int ModeOutputWindow(int mode) {
    // Modes 0 to 8: none, design environment, sewer, storm, survey, terrain, road, water, map.
    static constexpr int kWindows[] = {-1, -1, 1, 2, 0, 0, 0, 3, 4};
    return mode >= 0 && mode < static_cast<int>(std::size(kWindows)) ? kWindows[mode] : -1;
}

void OutputShowCommand() {
    if (tShellHost* host = shellHost())
        ToggleBar(host->FindOutputBar());
}

void LegendShowCommand() {
    if (tShellHost* host = shellHost())
        ToggleBar(host->FindLegendBar());
}

void OutputManagerCommand() {
    if (COutputWnd* window = ModeOutputWnd())
        window->Setup(FALSE);
}

void OutputSpoolCommand() {
    if (COutputWnd* window = ModeOutputWnd())
        window->Spool();
}
