#pragma once
// The graphical edge editor: the road window's hook while the edge view is
// shown, which picks, moves and deletes the rows of the Crossfalls and
// Widths sheets on their graphs, follows the cursor in plan and draws the
// graphs as the window paints.

#include "horizontal/road_elements.h"

struct EVENT;

// The editor's modes (the module values' editMode).
enum tEdgeEditMode : int {
    kEdgeModeEdit = 0,
    kEdgeModeDelete = 1,
    kEdgeModeInsert = 2,
    kEdgeModeMove = 8,
    kEdgeModeSlave = 13,
    kEdgeModeLane = 14,
    kEdgeModeIdle = 99,
};

// What the editor keeps between events; made anew as the view opens.
struct EdgeEditorState {
    // A move or a lane waits for its second pick.
    int secondPick = 0;
    // The row being moved and its record, the chainage its preview was
    // last drawn at.
    int dragRow = 0;
    EdgePointData dragRecord;
    double dragChainage = 0.0;
    // A lane's first pick and the end of the band last drawn from it.
    double laneStartX = 0.0, laneStartY = 0.0;
    double bandEndX = 0.0, bandEndY = 0.0;
    // The last event's position.
    double cursorX = 0.0, cursorY = 0.0;
    // A cursor move (and the band within it) still drawing.
    int moveBusy = 0;
    int bandBusy = 0;
};

EdgeEditorState& edgeEditor();

// The road window's hook of the edge view.
void EdgeEditorHook(EVENT* event);

// The editor's prompt on the road window and the prompt line.
void edgeEditorPrompt(const char* text);

// A cursor move at (x, y): the plan track, Follow Me, a pending pick's
// feedback and the graph under the cursor.
void edgeEditorCursorMoved(double x, double y);
// A pending pick's feedback (drag preview or rubber band) taken from
// where it was drawn to (x, y).
void edgeEditorFeedbackTo(double x, double y);
