/*
 * Keeps the one shared state of the pipe view and shows the prompt that belongs to its mode.
 * pipeSetMode stores the mode, and pipeShowPrompt passes the matching text to both prompt
 * displays.
 */
#include "pipes/pipe_view_state.h"

#include <cstdio>

#include "database/roadwindow/road_window_calls.h"
#include "roads/road_app.h"

PipeViewState& pipeViewState() {
    static PipeViewState state;
    return state;
}

const char* pipeViewPrompt(const PipeViewState& state) {
    switch (state.mode) {
        case kPipeIdle:
            return "";
        case kPipeEdit:
            return "Indicate bend point to edit";
        case kPipeDelete:
            return "Indicate bend point to delete";
        case kPipeInsert:
            return "Indicate position for new bend point";
        case kPipeMove:
            return state.moving ? "Indicate new position for bend point" : "Indicate bend point to move";
        case kPipeMeasureStart:
            return "Measure: Indicate start point";
        case kPipeMeasureEnd:
            return "Measure: Indicate end point";
        // Null makes pipeSetMode leave the current prompt alone, unlike the empty text of
        // kPipeIdle, which replaces it.
        default:
            return nullptr;
    }
}

void pipeShowPrompt(const char* text) {
    char shown[128];
    // Null is shown as empty text, and anything beyond 127 characters is cut.
    std::snprintf(shown, sizeof shown, "%s", text != nullptr ? text : "");
    dbfRoadDisplayPrompt(shown);
    RdSetPrompt(shown);
    RdShowPrompt();
}

void pipeSetMode(int mode) {
    PipeViewState& state = pipeViewState();
    // Stored first, because the prompt is chosen from the state.
    state.mode = mode;
    if (const char* prompt = pipeViewPrompt(state))
        pipeShowPrompt(prompt);
}
