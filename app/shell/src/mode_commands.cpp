/*
 * Switches the shell between its eight modes. Each command passes a fixed mode number to
 * EnterMode, which looks up the mode's table entry and brings the main frame's menus, checks,
 * title and toolbar into line with it. The order inside EnterMode matters: the old checks go
 * before the mode number changes and the new ones are set after it.
 */
#include "shell/mode_commands.h"

#include "mode_table.h"
#include "shell/ide_frame.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"

namespace {

void BringDesignEnvironmentForward(CMainFrame& frame) {
    CIDEFrame* ide = CIDEFrame::Current();
    if (ide == nullptr || ide->GetSafeHwnd() == nullptr)
        return;
    frame.MDIActivate(ide);
    ide->SetFocus();
}

void LoadModeMenuFile(CMainFrame& frame, const tModeEntry& entry) {
    char path[268];
    CopyLimited(path, entry.menuFile, static_cast<int>(sizeof path) - 1);
    frame.LoadMenuFile(path);
}

}  // namespace

void EnterMode(int mode) {
    CMainFrame* frame = g_mainFrame;
    const tModeEntry* entry = ModeEntry(mode);
    // A number outside 1 to 8 has no entry, and then nothing at all is changed.
    if (frame == nullptr || entry == nullptr)
        return;
    // Coming forward, the frame enters the mode being left once more, checking
    // its items again: they are cleared only after that.
    BringDesignEnvironmentForward(*frame);
    frame->CheckModeItem(true, false);
    LoadModeMenuFile(*frame, *entry);
    frame->SetMode(mode);
    // A toolbarSet of -1, as in mode 1, leaves the loaded buttons alone; 0 is a real set, so it
    // must pass the test.
    if (CIDEFrame* ide = CIDEFrame::Current(); ide != nullptr && entry->toolbarSet >= 0)
        ide->SelectToolbar(entry->toolbarSet);
    frame->UpdateModeMenus();
    frame->CheckModeItem(true, true);
    frame->SetModeTitle(ModeName(mode));
}

void IdeModeCommand() {
    EnterMode(kModeOrvanta);
}
void SewerModeCommand() {
    EnterMode(2);
}
void StormModeCommand() {
    EnterMode(3);
}
void SurveyModeCommand() {
    EnterMode(4);
}
void TerrainModeCommand() {
    EnterMode(kModeTerrain);
}
void RoadModeCommand() {
    EnterMode(6);
}
void WaterModeCommand() {
    EnterMode(7);
}
void MapModeCommand() {
    EnterMode(8);
}
