// The edge view's events: picks by the editor's mode, the window's buttons,
// popup items and keys, the cancels, the paint and the close.

#include "edges/edge_editor_hook.h"

#include <cmath>
#include <cstdio>

#include "database/points/site_tracking.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_point_runners.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "roads/road_edges.h"
#include "roads/road_expert.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// Turns the road window's events into work on the current edge control. EdgeEditorHook notes the
// event's position in the shared EdgeEditorState, then hands left picks to LeftPick, keys to Key
// and cursor moves to edgeEditorCursorMoved. Many keys just set the edit mode, which lives in the
// road module values and decides what the next pick does. Moving a point and adding a lane take
// two picks; secondPick tells which one is due, so a cancel has to clear it.
constexpr int kXorDraw = 10;
constexpr int kCopyDraw = 13;
constexpr int kWidthGraph = 1;

// The codes the window's buttons and the edge view's popup items send.
enum tEdgeKey : int {
    kKeyInsert = 0,
    kKeyEdit = 1,
    kKeyDelete = 2,
    kKeyMove = 3,
    kKeySettings = 4,
    kKeyPrint = 6,
    kKeyReview = 7,
    kKeyGenerate = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySlave = 113,
    kKeyLane = 123,
};

constexpr const char* kMovePrompt = "Indicate super elevation point to move";
constexpr const char* kLaneStartPrompt = "Indicate the Start of the Auxiliary lane, on the correct side fo the CL";

// Gives a reference into the shared module values, so assigning to Mode() changes the mode for
// everything that reads editMode.
int& Mode() {
    return roadModules().edge.editMode;
}

void SetMode(int mode, const char* prompt) {
    edgeEditorPrompt(prompt);
    Mode() = mode;
}

// Buttons released, the prompt cleared and a pending second pick dropped.
void Release() {
    // The mode is left alone here: after a right click a left pick still acts in the old mode,
    // while Escape sets the idle mode itself.
    dbfRoadNoButtonPressed();
    edgeEditorPrompt("");
    edgeEditor().secondPick = 0;
}

int Ask(const char* text, const char* caption, unsigned type) {
    return MessageBox(roadFrameWindow(), text, caption, type);
}

void DeleteAt(CEdgeControl& control, double x) {
    roadModules().edge.changed = 1;
    EdgePointData record;
    // Row 0 means that no row was found; sheet rows count from 1.
    const int row = control.NearestRow(&record, x);
    if (row == 0)
        return;
    const bool widths = control.ActiveGraph() == kWidthGraph;
    CSpreadFrame* sheet = control.Spread();
    // Graphs count from 0 and sheets from 1, so the width graph (1) has its rows on sheet 2. The
    // sheet is chosen before DeleteRows because that call names rows but no sheet.
    sheet->Sheet(control.ActiveGraph() + 1, 1);
    char question[64];
    std::snprintf(question, sizeof question,
                  widths ? "Delete width break point %d" : "Delete super elevation point %d", row);
    if (Ask(question, "Delete", MB_YESNO | MB_ICONQUESTION) == IDYES)
        sheet->DeleteRows(row, row);
}

// First half of a move. DropMoved relies on the row, record and chainage kept here, so nothing may
// change the sheet's row numbers between the two picks.
void PickToMove(CEdgeControl& control, double x) {
    EdgeEditorState& editor = edgeEditor();
    EdgePointData nearest;
    const int row = control.NearestRow(&nearest, x);
    if (row == 0)
        return;
    // The row as the sheet holds it: its blanks stay blanks where it goes.
    editor.dragRow = row;
    if (!control.ReadRow(&editor.dragRecord, row, control.ActiveGraph(), 0))
        editor.dragRecord = nearest;
    control.SetMovingPoint(1);
    // Until the cursor moves, the preview counts as standing at the point's own chainage.
    editor.dragChainage = editor.dragRecord.chainage;
    dbfRoadSetDrawMode(kCopyDraw);
    edgeEditorPrompt("Indicate new position for super elevation point");
    editor.secondPick = 1;
}

void DropMoved(CEdgeControl& control, double x) {
    EdgeEditorState& editor = edgeEditor();
    // Drawing the preview a second time in XOR mode takes it off the picture. That works only with
    // the same row, record and chainage as before, hence dragChainage here and not x.
    dbfRoadSetDrawMode(kXorDraw);
    control.DrawDragPreview(editor.dragRow, editor.dragRecord, editor.dragChainage, nullptr);
    dbfRoadSetDrawMode(kCopyDraw);
    // Starts as the picked chainage and can be changed by DrawDragPreview through the pointer. The
    // row and the order check both take this value, not the raw pick.
    double stored = x;
    control.DrawDragPreview(editor.dragRow, editor.dragRecord, x, &stored);
    editor.secondPick = 0;
    editor.dragRecord.chainage = stored;
    control.WriteRow(editor.dragRecord, editor.dragRow);
    // Comes after WriteRow because the moved row can now lie past a neighbour: a row at 200
    // between rows at 100 and 300 may have been dropped at 350.
    control.CheckOrder(1, stored);
    dbfRoadRefresh();
    edgeEditorPrompt(kMovePrompt);
}

// The lane's side code from its first pick: 1 beside the centre line, 2
// beyond a dual road's median breakpoint there; negative on the left,
// which lies above the width graph's centre line.
int LaneSide(CEdgeControl& control) {
    const EdgeEditorState& editor = edgeEditor();
    // EdgeSpacing serves as the height of the width graph's centre line. A pick above it makes d
    // negative (left), one below makes it positive (right).
    const double d = control.EdgeSpacing() - editor.laneStartY;
    int side = 1;
    if (edgeState().dualCarriageway) {
        const double start = editor.laneStartX;
        EdgePointData r0, r1;
        const int row0 = control.NearestRow(&r0, start);
        if (row0) {
            control.ReadRow(&r0, row0, kWidthGraph, 1);
            // The second row is the one across the pick: with the pick at 130 and the nearest row
            // 4 at 150, row 3 is read. Past either end there is no such row and the nearest row's
            // median is used alone.
            const int row1 = EdgeAbove(r0.chainage, start) ? row0 - 1 : row0 + 1;
            const bool hasR1 = row1 >= 1 && control.ReadRow(&r1, row1, kWidthGraph, 1);
            const bool left = d <= 1e-12;
            auto median = [left](const EdgePointData& r) {
                return left ? r.leftPivotMbp - r.leftClPivot : r.rightClPivot - r.rightPivotMbp;
            };
            // The median edge is interpolated at the pick. With 2.0 at the nearest row (150), 3.0
            // at the other (100) and the pick at 130, m = 2.0 + 1.0 * (-20) / (-50) = 2.4; a pick
            // 3.0 from the centre line is then beyond it and gives side 2.
            double m = median(r0);
            if (hasR1 && std::fabs(start - r0.chainage) > 1e-12 && std::fabs(r1.chainage - r0.chainage) > 1e-12)
                m += (median(r1) - m) * (start - r0.chainage) / (r1.chainage - r0.chainage);
            if (std::fabs(d) > std::fabs(m))
                side = 2;
        }
        control.Spread()->Sheet(1, 0);
    }
    return d < 0 ? -side : side;
}

// No case changes the mode, so the user can go on picking points for the same command until
// another mode is set.
void LeftPick(CEdgeControl& control, double x, double y) {
    EdgeEditorState& editor = edgeEditor();
    switch (Mode()) {
        case kEdgeModeEdit:
            control.EditRowAt(x);
            dbfRoadRefresh();
            return;
        case kEdgeModeInsert:
            control.InsertRowAt(x);
            dbfRoadRefresh();
            return;
        case kEdgeModeDelete:
            DeleteAt(control, x);
            dbfRoadRefresh();
            return;
        case kEdgeModeSlave:
            // Curves are slaved on their crossfalls only.
            if (control.ActiveGraph() == kWidthGraph)
                return;
            control.SlaveEditAt(x);
            dbfRoadRefresh();
            return;
        case kEdgeModeMove:
            if (editor.secondPick)
                DropMoved(control, x);
            else
                PickToMove(control, x);
            return;
        case kEdgeModeLane:
            if (!editor.secondPick) {
                // The band's end starts on the first pick, so the band has no length until the
                // cursor moves.
                editor.laneStartX = editor.bandEndX = x;
                editor.laneStartY = editor.bandEndY = y;
                edgeEditorPrompt("Indicate the End of the Auxiliary lane");
                editor.secondPick = 1;
                return;
            }
            // The side comes from the first pick kept in the editor state; the second pick gives
            // just the end chainage x.
            DisplayAuxiliaryLaneDlg(edgeState().dualCarriageway, control.Spread(), nullptr, nullptr, editor.laneStartX,
                                    x, LaneSide(control));
            dbfRoadRefresh();
            editor.secondPick = 0;
            edgeEditorPrompt(kLaneStartPrompt);
            return;
        default:
            return;
    }
}

void ToggleFollowMe() {
    EdgeEditState& state = edgeState();
    state.followMe = state.followMe ? 0 : 1;
    if (state.followMe)
        Ask("Automatically pan Orvanta window relative to the cursor position on the Edge control.\n\n"
            "Press F to switch off",
            "Follow Me toggle ON", MB_OK | MB_ICONINFORMATION);
    else
        Ask("Press F to switch On", "Follow Me toggle OFF", MB_OK | MB_ICONINFORMATION);
}

// The window's cursor put at chainage x, its level kept; with follow set
// a pending pick's feedback goes there with it.
void CursorTo(double x, bool follow) {
    PNT_2D_record at{};
    // The present position is read first so that its y survives; x alone is replaced.
    dbfRoadGetCursorPos(at);
    at.x = x;
    dbfRoadSetCursorPos(at);
    if (follow && edgeEditor().secondPick)
        edgeEditorFeedbackTo(at.x, at.y);
}

void Key(CEdgeControl& control, int code) {
    switch (code) {
        case kKeyInsert:
            SetMode(kEdgeModeInsert, "Indicate position for new super/width elevation change");
            return;
        case kKeyEdit:
            SetMode(kEdgeModeEdit, "Indicate super/width point to edit");
            return;
        case kKeyDelete:
            SetMode(kEdgeModeDelete, "Indicate super/width elevation point to delete");
            return;
        case kKeyMove:
            SetMode(kEdgeModeMove, "Indicate super/width elevation point to move");
            return;
        case kKeySettings:
            if (DisplayEdgeLevelLinesDlg())
                dbfRoadRefresh();
            return;
        case kKeyPrint:
            control.DrawGraphs();
            return;
        case kKeyReview:
            roadEdgeReviewControl();
            return;
        case kKeyGenerate:
            roadEdgeGenerateLevels();
            return;
        case kKeyEnter:
            if (Mode() != kEdgeModeIdle) {
                // Enter acts as a left pick at the window's cursor, so a command can be carried
                // out without the mouse, for instance after H or J has placed the cursor.
                PNT_2D_record at{};
                dbfRoadGetCursorPos(at);
                LeftPick(control, at.x, at.y);
            }
            return;
        case kKeyEscape: {
            // Must be read before Release, which sets secondPick to 0; otherwise the refresh below
            // would not take place.
            const bool pending = edgeEditor().secondPick != 0;
            Release();
            Mode() = kEdgeModeIdle;
            // A move's preview or a lane's band is taken off the picture.
            if (pending)
                dbfRoadRefresh();
            return;
        }
        case 'F':
        case 'f':
            ToggleFollowMe();
            return;
        case 'H':
        case 'h':
            CursorTo(control.NearestElementChainage(edgeEditor().cursorX), true);
            return;
        case 'J':
        case 'j': {
            // J goes to the nearest row's chainage and, unlike H, leaves a pending pick's feedback
            // where it is. Without a row the cursor stays put.
            EdgePointData nearest;
            if (control.NearestRow(&nearest, edgeEditor().cursorX))
                CursorTo(nearest.chainage, false);
            return;
        }
        case kKeySlave:
            SetMode(kEdgeModeSlave, "Indicate a curve to edit");
            return;
        case kKeyLane:
            SetMode(kEdgeModeLane, kLaneStartPrompt);
            return;
        default:
            return;
    }
}

}  // namespace

// One instance is made at the first call and shared by reference, so a change by one caller is
// seen by the others.
EdgeEditorState& edgeEditor() {
    static EdgeEditorState state;
    return state;
}

void edgeEditorPrompt(const char* text) {
    // The road window gets a copy cut at 127 characters, empty for null, while RdSetPrompt is
    // handed the caller's pointer unchanged, null included.
    char shown[128];
    std::snprintf(shown, sizeof shown, "%s", text ? text : "");
    dbfRoadDisplayPrompt(shown);
    RdSetPrompt(text);
    RdShowPrompt();
}

void EdgeEditorHook(EVENT* event) {
    EdgeEditState& state = edgeState();
    // While the object is made or goes (already taken off as the current
    // object) nothing is handled: it ends the road itself.
    if (!event || state.constructing || state.closing)
        return;
    if (!state.current) {
        dbfRoadChangeOrExit();
        return;
    }
    CEdgeControl& control = *state.current;
    dbfRoadEnableButtons();
    EdgeEditorState& editor = edgeEditor();
    // Stored before the event is handled, because the H and J keys search from this position.
    editor.cursorX = event->x;
    editor.cursorY = event->y;
    switch (event->kind) {
        case kRoadLeftDown:
            LeftPick(control, event->x, event->y);
            return;
        case kRoadCursorMoved:
            edgeEditorCursorMoved(event->x, event->y);
            return;
        case kRoadRightDown:
        case kRoadAbort:
            Release();
            dbfRoadRefresh();
            return;
        case kRoadKey:
            Key(control, event->key);
            return;
        case kRoadPaint:
            control.DrawGraphs();
            return;
        case kRoadHookReplaced:
        case kRoadClosed:
            dbfEndTrack();
            // Set before the road is ended, so that events arriving during dbfRoadChangeOrExit are
            // turned away by the test at the top.
            state.closing = 1;
            dbfRoadChangeOrExit();
            return;
        default:
            return;
    }
}
