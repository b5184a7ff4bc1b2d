/*
 * Runs the long-section editor modally over the main frame; the frame is a local, so its save
 * answer and toeline parent are copied out after RunModal and before it is destroyed.
 */
#include "string_ls_run.h"

#include "string_ls_frame.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

StringEditorOutcome stringsRunLongSectionEditor(FILE* working, const char* name) {
    CStringLSFrame frame(terrainState().frame, working, name);
    frame.RunModal();
    StringEditorOutcome outcome;
    outcome.saveRequested = frame.SaveRequested();
    outcome.toelineParent = frame.m_toelineParent;
    return outcome;
}
