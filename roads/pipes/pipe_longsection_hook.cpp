/*
 * Turns the road window's events into pipe editing. PipeViewEvent first checks the pipe control's
 * state, keeps the cursor's place in the shared pipeViewState, then passes clicks to LeftDown and
 * keys to Key. The mode keys only set a mode; the click that follows reads it to choose the edit.
 * A key without a case of its own runs a command from the table that pipeSetViewKeyCommand fills.
 */
#include "pipes/pipe_longsection_hook.h"

#include <array>

#include "database/road/road_state.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window_calls.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_longsection_edit.h"
#include "pipes/pipe_longsection_view.h"
#include "pipes/pipe_view_state.h"
#include "runners/pipe_runners.h"

namespace {

constexpr int kKeyInsert = 0, kKeyEdit = 1, kKeyDelete = 2, kKeyMove = 3, kKeyGroundLines = 4, kKeyEnter = 13,
              kKeyEscape = 27, kKeyGrade = 76, kKeyMeasure = 119;
constexpr int kKeyCommands = 120;

// Built at the first call, so a command set while another file's statics are being initialised
// still finds a constructed table. Entries start null, which Key takes as no command.
std::array<void (*)(), kKeyCommands>& KeyCommands() {
    static std::array<void (*)(), kKeyCommands> commands{};
    return commands;
}

void LeftDown(CPipeControl& control) {
    PipeViewState& state = pipeViewState();
    switch (state.mode) {
    case kPipeEdit:
        if (const int row = PickNode(control, state.cursor))
            EditNode(control, row);
        break;
    case kPipeDelete:
        if (const int row = PickNode(control, state.cursor))
            DeleteNode(control, row);
        break;
    case kPipeInsert: InsertNode(control, state.cursor); break;
    case kPipeMove:
        // A move takes two clicks: the first picks a node and starts it, the second, with moving
        // set, drops it. PickNode's 0 means there are no nodes.
        if (state.moving)
            DropNode(control);
        else if (const int row = PickNode(control, state.cursor))
            StartNodeMove(control, row);
        break;
    default: break;
    }
    if (state.mode == kPipeMeasureStart || state.mode == kPipeMeasureEnd)
        MeasureStep();
}

void Key(CPipeControl& control, int key) {
    PipeViewState& state = pipeViewState();
    switch (key) {
    case kKeyInsert: pipeSetMode(kPipeInsert); return;
    case kKeyEdit: pipeSetMode(kPipeEdit); return;
    case kKeyDelete: pipeSetMode(kPipeDelete); return;
    case kKeyMove: pipeSetMode(kPipeMove); return;
    case kKeyGroundLines:
        if (DisplayPipeGroundDlg() != 0)
            dbfRoadRedraw();
        return;
    case kKeyEnter:
        if (state.mode != kPipeIdle) {
            // Enter acts as a left click at the road window's own cursor, read afresh over the
            // place the event gave.
            PNT_2D_record at{};
            dbfRoadGetCursorPos(at);
            state.cursor = {at.x, at.y};
            LeftDown(control);
        }
        return;
    case kKeyEscape:
        ReleasePipeEdit(control);
        state.mode = kPipeIdle;
        return;
    case kKeyGrade: {
        double grade = 0.0;
        // Passing state.cursor by reference leaves the pipe's middle as the current position; the
        // grade itself is not used here.
        PipeGradeAtCursor(control, state.cursor, grade);
        return;
    }
    case kKeyMeasure: pipeSetMode(kPipeMeasureStart); return;
    default:
        if (key >= 0 && key < kKeyCommands && KeyCommands()[static_cast<std::size_t>(key)] != nullptr)
            KeyCommands()[static_cast<std::size_t>(key)]();
        return;
    }
}

}  // namespace

void pipeSetViewKeyCommand(int key, void (*command)()) {
    if (key >= 0 && key < kKeyCommands)
        KeyCommands()[static_cast<std::size_t>(key)] = command;
}

void PipeViewEvent(EVENT* event) {
    CPipeControl* control = pipeControl();
    // While the control is being built its events are dropped, before anything below can use it.
    if (event == nullptr || (control != nullptr && control->Building()))
        return;
    if (control == nullptr) {
        dbfRoadChangeOrExit();
        return;
    }
    if (control->Closing())
        return;
    dbfRoadEnableButtons();
    PipeViewState& state = pipeViewState();
    // These three kinds leave the last cursor place as it was.
    if (event->kind != kRoadPaint && event->kind != kRoadHookReplaced && event->kind != kRoadClosed)
        state.cursor = {event->x, event->y};
    switch (event->kind) {
    case kRoadLeftDown: LeftDown(*control); return;
    case kRoadCursorMoved:
        if (state.moving)
            MoveNodeTo(*control, state.cursor);
        return;
    case kRoadRightDown:
    case kRoadAbort: ReleasePipeEdit(*control); return;
    case kRoadKey: Key(*control, event->key); return;
    case kRoadPaint: DrawPipeView(*control); return;
    case kRoadHookReplaced:
    case kRoadClosed:
        // The road function's end deletes the pipe control.
        dbfRoadChangeOrExit();
        return;
    default: return;
    }
}
