/*
 * Carries out the long section's mouse edits on the node sheet, which stays the one record of the
 * pipeline. Picking turns a cursor position into a sheet row, and the other edits work on that
 * row, reading the node, changing it and writing it back before the view is refreshed. A move
 * spans several calls: StartNodeMove copies the node into the shared view state, MoveNodeTo alters
 * and draws only that copy, and DropNode writes it to the sheet. ReleasePipeEdit abandons a move
 * without touching the sheet. Measuring and the grade query change no node.
 */
#include "pipes/pipe_longsection_edit.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/roadwindow/road_window_calls.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_longsection_view.h"
#include "pipes/pipe_node_grades.h"
#include "pipes/pipe_view_state.h"
#include "platform/ui/message_box.h"
#include "runners/pipe_runners.h"
#include "shell/long_section_measure.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kNotXorDraw = 10;
constexpr int kCopyDraw = 13;
constexpr double kBeforeEveryNode = -2147483647.0;

int PipePen() {
    return roadModules().pipe.pens[0];
}

void Plot(double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(PipePen(), 1, x1, y1, x2, y2, 0);
}

// The nodes before and after the row's node in pipeline order; the missing
// node where there is none.
struct Neighbours {
    PIPE_NODE previous = pipeMissingNode();
    PIPE_NODE next = pipeMissingNode();
};

// Nodes are matched by sheet row, not by position in the list. A row that holds no node leaves
// both neighbours missing, so no pipes are drawn for them.
Neighbours NeighboursOf(const CPipeControl& control, int row) {
    Neighbours n;
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].row != row)
            continue;
        if (i > 0)
            n.previous = nodes[i - 1].node;
        if (i + 1 < nodes.size())
            n.next = nodes[i + 1].node;
    }
    return n;
}

// The moving node's two pipes where it stands, drawn in the not-XOR pen:
// drawn again at the same place they are gone.
void DrawMovingPipes(const Neighbours& n, const PIPE_NODE& node) {
    // Each pipe runs from the leaving level at its start to the incoming invert at its end, so a
    // manhole with a drop joins its two pipes at different levels.
    if (pipeNodeExists(n.previous))
        Plot(node.chainage, node.invertIn, n.previous.chainage, PipeLeavingLevel(n.previous));
    if (pipeNodeExists(n.next))
        Plot(node.chainage, PipeLeavingLevel(node), n.next.chainage, n.next.invertIn);
}

}  // namespace

// Returns the sheet row of the node nearest the position, or 0 when there are no nodes. Distance
// is in road units, chainage and level counting alike, and is measured to the incoming invert. On
// a tie the earlier node wins. The cursor is moved onto the node picked.
int PickNode(CPipeControl& control, const PipePosition& at) {
    int row = 0;
    double nearest = 0.0;
    PIPE_NODE picked;
    for (const PipeSheetNode& n : control.Nodes()) {
        const double distance = std::hypot(n.node.chainage - at.chainage, n.node.invertIn - at.level);
        if (row == 0 || distance < nearest) {
            row = n.row;
            nearest = distance;
            picked = n.node;
        }
    }
    if (row != 0)
        dbfRoadSetCursorPos(PNT_2D_record{picked.chainage, picked.invertIn});
    return row;
}

void InsertNode(CPipeControl& control, const PipePosition& at) {
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    int before = 0;
    double previous = kBeforeEveryNode;
    for (const PipeSheetNode& n : nodes) {
        const double chainage = n.node.chainage;
        // With nodes at 0, 50 and 100, a point at 60 goes before the node at 100. One at exactly
        // 50 also does, landing after its equal. At 120 nothing matches, before stays 0 and the
        // node is added below the last row. The very low starting value lets a point ahead of the
        // first node match too.
        if (previous - coreTolerance(previous) <= at.chainage && chainage - coreTolerance(chainage) > at.chainage)
            before = n.row;
        previous = chainage;
    }
    CSpreadFrame* sheet = control.Sheet();
    const int last = control.LastRow();
    // A full sheet grows rather than pushing its last node off.
    if (last >= sheet->MaxRow())
        control.EnsureRow(last + 1);
    const int row = before != 0 ? before : last + 1;
    if (before != 0)
        sheet->InsertRows(row, row);
    // A new node is a bend: no name, type 0 and no outgoing invert.
    control.WriteNode(row, PIPE_NODE{"", at.chainage, at.level, 0.0, 0});
    dbfRoadRefresh();
}

void EditNode(CPipeControl& control, int row) {
    const std::optional<PIPE_NODE> node = control.ReadNode(row);
    if (!node)
        return;
    // The dialog is passed only the neighbours; the node itself travels through the view state, so
    // it must be set before the dialog opens and is written from there afterwards. A result of 0
    // leaves the sheet as it was.
    PipeViewState& state = pipeViewState();
    state.currentNode = *node;
    state.row = row;
    const Neighbours n = NeighboursOf(control, row);
    if (DisplayPipeNodeDlg(n.previous, n.next) == 0)
        return;
    control.WriteNode(row, state.currentNode);
    dbfRoadRefresh();
}

// Returns the user's answer, so the caller can tell whether the row went; a row without a node
// gives IDNO without asking.
int DeleteNode(CPipeControl& control, int row) {
    const std::optional<PIPE_NODE> node = control.ReadNode(row);
    if (!node)
        return IDNO;
    char question[64];
    if (PipeIsManhole(*node))
        std::snprintf(question, sizeof question, "Delete manhole %s", node->name.c_str());
    else
        std::snprintf(question, sizeof question, "Delete bend point %d", row);
    const int answer = MessageBox(nullptr, question, "Delete", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDNO) {
        control.Sheet()->DeleteRows(row, row);
        dbfRoadRefresh();
    }
    return answer;
}

void StartNodeMove(CPipeControl& control, int row) {
    const std::optional<PIPE_NODE> node = control.ReadNode(row);
    if (!node)
        return;
    PipeViewState& state = pipeViewState();
    state.movingNode = *node;
    state.row = row;
    dbfRoadSetDrawMode(kNotXorDraw);
    // Drawing the node's pipes over themselves in the not-XOR mode takes them off the screen. The
    // copy mode is then restored for other drawing.
    DrawNodePipes(control, state.movingNode, row, PipePen());
    dbfRoadSetDrawMode(kCopyDraw);
    state.moving = true;
    // Nothing of the moving copy is drawn yet, so the first MoveNodeTo must not try to erase it.
    state.bandShown = false;
    pipeSetMode(kPipeMove);
}

void MoveNodeTo(CPipeControl& control, const PipePosition& at) {
    PipeViewState& state = pipeViewState();
    PIPE_NODE& node = state.movingNode;
    const Neighbours n = NeighboursOf(control, state.row);
    dbfRoadSetDrawMode(kNotXorDraw);
    // The pipes were taken off as the move started: drawing them again
    // there would bring them back.
    if (state.bandShown)
        DrawMovingPipes(n, node);
    node.chainage = at.chainage;
    // Keeps a manhole's drop: inverts of 10.0 in and 9.8 out moved to level 12.0 become 12.0 and
    // 11.8. This must come before invertIn is overwritten, or the drop would be worked out from
    // the new level.
    node.invertOut = PipeIsManhole(node) ? at.level - (node.invertIn - node.invertOut) : 0.0;
    node.invertIn = at.level;
    DrawMovingPipes(n, node);
    state.bandShown = true;
    dbfRoadSetDrawMode(kCopyDraw);
}

void DropNode(CPipeControl& control) {
    PipeViewState& state = pipeViewState();
    control.WriteNode(state.row, state.movingNode);
    // Read back so the state holds the node as the sheet stored it, should that differ from what
    // was written.
    if (const std::optional<PIPE_NODE> stored = control.ReadNode(state.row))
        state.movingNode = *stored;
    dbfRoadRefresh();
    state.row = 0;
    state.moving = false;
    pipeSetMode(kPipeMove);
}

void ReleasePipeEdit(CPipeControl& /*control*/) {
    PipeViewState& state = pipeViewState();
    // The sheet still has the node at its old place, so a redraw alone undoes an unfinished move.
    if (state.moving) {
        state.moving = false;
        dbfRoadRedraw();
    }
    dbfRoadNoButtonPressed();
    pipeShowPrompt("");
    state.row = 0;
}

// Presses alternate: the first keeps the cursor as the start, the second shows the measurement and
// makes the next press a new start.
void MeasureStep() {
    PipeViewState& state = pipeViewState();
    if (state.mode == kPipeMeasureStart) {
        state.measureStart = state.cursor;
        pipeSetMode(kPipeMeasureEnd);
        return;
    }
    state.measureEnd = state.cursor;
    roadShowLongSectionMeasure(state.measureStart.chainage, state.measureStart.level, state.measureEnd.chainage,
                               state.measureEnd.level);
    pipeSetMode(kPipeMeasureStart);
}

bool PipeGradeAtCursor(CPipeControl& control, PipePosition& at, double& grade) {
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    if (nodes.size() < 2)
        return false;
    // A cursor beyond the last node keeps this default, the last pipe; one at or before the first
    // node gets the first pipe.
    std::size_t end = nodes.size() - 1;
    if (at.chainage <= nodes.front().node.chainage) {
        end = 1;
    } else {
        // A cursor exactly on a node belongs to the pipe arriving there: with nodes at 0, 50 and
        // 100, a cursor at 50 picks the pipe from 0 to 50.
        for (std::size_t k = 1; k < nodes.size(); ++k)
            if (nodes[k - 1].node.chainage < at.chainage && at.chainage <= nodes[k].node.chainage) {
                end = k;
                break;
            }
    }
    const PIPE_NODE& from = nodes[end - 1].node;
    const PIPE_NODE& to = nodes[end].node;
    const double run = to.chainage - from.chainage;
    const double start = PipeLeavingLevel(from);
    // A pipe with no forward run gets grade 0 instead of a huge quotient. Leaving at 10.0 and
    // arriving at 9.5 over a run of 50 gives -0.01.
    grade = run > 1e-12 ? (PipeArrivingLevel(to) - start) / (run + 1e-21) : 0.0;
    // The caller's position is replaced by the pipe's midpoint: for that pipe starting at chainage
    // 0, chainage 25 and level 9.75.
    at.chainage = (from.chainage + to.chainage) / 2.0;
    at.level = start + grade * (at.chainage - from.chainage);
    dbfRoadSetCursorPosSlope(PNT_2D_record{at.chainage, at.level}, grade);
    return true;
}
