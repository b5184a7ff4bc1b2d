/*
 * Brings the design-environment frame forward if its window exists; with or without it, loads
 * IDE.MEN and switches the main frame's mode and title.
 */
#include "shell/ide_frame.h"
#include "shell/main_frame.h"
#include "shell/mode_commands.h"

void IdeModeCommand() {
    if (g_mainFrame == nullptr)
        return;
    if (CIDEFrame* frame = CIDEFrame::Current(); frame != nullptr && frame->GetSafeHwnd() != nullptr) {
        g_mainFrame->MDIActivate(frame);
        frame->SetFocus();
    }
    char path[268] = "IDE.MEN";
    g_mainFrame->LoadMenuFile(path);
    g_mainFrame->SetMode(kModeOrvanta);
    g_mainFrame->SetModeTitle(ModeName(kModeOrvanta));
}
