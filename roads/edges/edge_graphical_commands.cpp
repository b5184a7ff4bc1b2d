// The graphical edge commands: each sets the edge view's mode on the
// editor frame's control (the road window's button pressed, its prompt);
// the picks that follow are the editor hook's.

#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_editor_frame.h"
#include "edges/edge_editor_hook.h"
#include "edges/edge_sheet.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

void GraphicalMode(void (*pressButton)(), const char* prompt, int mode) {
    CEdgeControl* control = EdgeEditorControl(false);
    if (!control)
        return;
    pressButton();
    edgeEditorPrompt(prompt);
    EdgeValues& v = roadModules().edge;
    v.editMode = mode;
    v.escape = 0;
    if (CSpreadFrame* sheet = control->Spread()) {
        sheet->Sheet(kEdgeCrossfallSheet, 1);
        sheet->ShowWindow(SW_SHOW);
    }
    dbfRoadRedraw();
    dbfRoadSetFocus();
}

}  // namespace

void roadEdgeGraphicalInsert() {
    GraphicalMode(dbfRoadPressInsertButton, "Indicate position for new alignment point", kEdgeModeInsert);
}

void roadEdgeGraphicalDelete() {
    GraphicalMode(dbfRoadPressDeleteButton, "Indicate alignment point to delete", kEdgeModeDelete);
}

void roadEdgeGraphicalEdit() {
    GraphicalMode(dbfRoadPressEditButton, "Indicate alignment point to edit : Right click on curve to Slave Edit",
                  kEdgeModeEdit);
}

void roadEdgeGraphicalMove() {
    GraphicalMode(dbfRoadPressMoveButton, "Indicate alignment point to move", kEdgeModeMove);
}
