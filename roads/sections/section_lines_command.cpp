/*
 * Runs the line dialog for an active editor, then reloads and redraws the sections at the current
 * chainage.
 */
#include "core/messages.h"
#include "database/road/road_opening.h"
#include "database/roadwindow/road_window_calls.h"
#include "roads/road_sections.h"
#include "runners/section_runners.h"
#include "sections/section_editor.h"
#include "sections/section_editor_state.h"

void roadSectionLines() {
    if (sectionEditor().active == 0) {
        ErrorMessage("Layer details are only available when editing cross sections");
        return;
    }
    if (dbfIsRoadWin() == 0)
        return;
    // Settled before the dialog can change the line settings, as the reload below replaces the
    // edited sections.
    SaveChangedSections();
    if (DisplayRoadLineDlg(0) == 0)
        return;
    ShowSectionAtChainage(sectionChainage(), 1, 1);
    dbfRoadRedraw();
}
