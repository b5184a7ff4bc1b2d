// The long section's events: clicks and keys run the editing operation of
// the mode in force on the active carriageway, a VPI being moved follows
// the cursor, a paint draws the alignment as it stands, and the alignment
// is let go when another command takes the window or it closes.

#include "vertical/vertical_hook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/site_tracking.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window_calls.h"
#include "horizontal/road_elements.h"
#include "platform/ui/message_box.h"
#include "roads/road_expert.h"
#include "roads/road_sight_check.h"
#include "roads/road_vertical.h"
#include "shell/long_section_measure.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_commands.h"
#include "vertical/vertical_edit.h"
#include "vertical/vertical_geometry.h"

namespace {

// MovePreviewTo, PickForMove and Drop switch to this mode around their preview drawing and then
// back to kNormalDraw. In it, drawing the same line twice restores what was beneath.
constexpr int kXorDraw = 10;
constexpr int kNormalDraw = 13;
// No case in LeftDown matches this value and Key tests for it before acting on code 13, so in this
// mode a click on the drawing edits nothing.
constexpr int kIdle = 99;

// The mask keeps the index to 0 or 1, one pen for each carriageway.
int SidePen(int side) {
    return roadModules().vertical.pens[static_cast<std::size_t>(side & 1)];
}

_bsRECT View() {
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    return view;
}

// Mode and prompt change together, so the prompt names what the next click will do.
void SetMode(int mode, const char* prompt) {
    verticalState().mode = mode;
    verticalSetPrompt(prompt);
}

// Ends the operation in force without writing to the alignment: a VPI being moved keeps its stored
// row, since only Drop puts the new position there. With refresh false the drawing is left as it
// is.
void Release(bool refresh) {
    VerticalEditState& state = verticalState();
    dbfRoadNoButtonPressed();
    verticalSetPrompt("");
    state.moving = 0;
    state.mode = kIdle;
    if (refresh)
        dbfRoadRefresh();
}

// The moving VPI's preview at a position: its grade lines, the curves
// about it with the VPI there and their overlap marks. Drawn inverting, a
// second call at the same position takes it away.
VerticalGrades DrawMovePreview(CVerticalAlignment& alignment, const VerticalPosition& at) {
    const VerticalEditState& state = verticalState();
    const int side = state.activeSide;
    const int row = state.selectedRow;
    const int pen = SidePen(side);
    // Gathers the side with the row's VPI taken at the given position instead of its stored one.
    // The drawing calls below work from these gathered points, so this must come first; the
    // sheet's row is not changed.
    alignment.Gather(side, 0, 1, -1, row, at.chainage, at.level);
    const VerticalGrades grades = alignment.DrawTangents(row, side, pen, at);
    const _bsRECT view = View();
    // Moving a VPI changes the grades on both sides of it, and with them the curves of its
    // neighbours, so three curves are drawn rather than one.
    for (int r = row - 1; r <= row + 1; ++r)
        alignment.DrawCurve(view, r, side, 1, pen);
    // The overlap marks reach one further out than the curves, because a neighbour's changed curve
    // can meet the next one along. For row 5 the range is 3 to 7; for row 1 it starts at 1.
    alignment.DrawOverlaps(side, std::max(1, row - 2), row + 2);
    return grades;
}

// Reads the curve from the points last gathered, so it has to follow a DrawMovePreview at the new
// position, with backGrade and frontGrade already updated.
void ShowMoveStatus(CVerticalAlignment& alignment) {
    const VerticalEditState& state = verticalState();
    const VerticalValues& v = roadModules().vertical;
    // Rows count from 1 and gathered points from 0. The text below uses the point's index, so row
    // 1 shows as PI0.
    const VerticalPoint& point = alignment.Points(state.activeSide)[state.selectedRow - 1];
    const double change = state.backGrade - state.frontGrade;
    // K is the curve's length over the change of grade in percent: 100 long between +2 and -3
    // gives 100 / 5 = 20. The tiny addend keeps equal grades from dividing by zero.
    const double k = std::fabs((point.evcChainage - point.bvcChainage) / (change + 1e-21));
    char text[160];
    int used = std::snprintf(text, sizeof text, "PI%d B.Grade: %.3f%% F.Grade: %.3f%%   K=%.3f",
                             state.selectedRow - 1, state.backGrade, state.frontGrade, k);
    // The least K is appended only when the first part was written whole: snprintf returns a
    // negative number on failure and the full length wanted on truncation, and either would make a
    // wrong offset here.
    if (v.designCriteria && used > 0 && used < static_cast<int>(sizeof text))
        std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), " MinK=%d",
                      change < -1e-12 ? v.minKSag : v.minKCrest);
    dbfRoadDisplayStatus(text);
}

// The moving VPI taken from where it was drawn to the position.
void MovePreviewTo(CVerticalAlignment& alignment, const VerticalPosition& to) {
    // currentPoint holds the position last drawn. The old preview must be inverted away there
    // before the new position is stored, otherwise its lines would stay on the screen.
    VerticalEditState& state = verticalState();
    const VerticalPosition from{state.currentPoint.chainage, state.currentPoint.level};
    dbfRoadSetDrawMode(kXorDraw);
    DrawMovePreview(alignment, from);
    state.currentPoint.chainage = to.chainage;
    state.currentPoint.level = to.level;
    const VerticalGrades grades = DrawMovePreview(alignment, to);
    dbfRoadSetDrawMode(kNormalDraw);
    state.backGrade = grades.back;
    state.frontGrade = grades.front;
    state.changed = 1;
    ShowMoveStatus(alignment);
}

// The first click of a move. It takes the nearest VPI as the selected row and sets moving, which
// makes CursorMoved drag the preview and the next click call Drop.
void PickForMove(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    const int side = state.activeSide;
    const int row = alignment.NearestPoint(state.cursor.chainage, state.cursor.level, side);
    if (row == 0)
        return;
    VerticalRow point;
    alignment.GetRow(row, side, point);
    state.selectedRow = row;
    // The stored position becomes the first "from" of MovePreviewTo, so it must be set before the
    // cursor moves.
    state.currentPoint = point;
    alignment.Gather(side, 0);
    // Drawn inverting like the preview itself, because the first MovePreviewTo begins by drawing
    // these grade lines again at the same position.
    dbfRoadSetDrawMode(kXorDraw);
    const VerticalGrades grades = alignment.DrawTangents(row, side, SidePen(side));
    dbfRoadSetDrawMode(kNormalDraw);
    state.backGrade = grades.back;
    state.frontGrade = grades.front;
    verticalSetPrompt("Indicate new position for alignment point");
    state.moving = 1;
}

// Whether the chainage lies strictly between the row's neighbours: the
// sheet's rows must stay in chainage order.
bool BetweenNeighbours(CVerticalAlignment& alignment, int row, int side, double chainage) {
    VerticalRow neighbour;
    // The first row has no lower neighbour and the last none above, where GetRow fails, so an end
    // VPI is bounded on one side only. Between neighbours at 100 and 200, 150 passes, while 100
    // itself is refused as a duplicate.
    if (row > 1 && alignment.GetRow(row - 1, side, neighbour) &&
        chainage <= neighbour.chainage + verticalTolerance(neighbour.chainage))
        return false;
    if (alignment.GetRow(row + 1, side, neighbour) &&
        chainage >= neighbour.chainage - verticalTolerance(neighbour.chainage))
        return false;
    return true;
}

// The second click of a move. It stores the position the preview was last drawn at, not the
// cursor's, so what was shown is what is kept.
void Drop(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    const int side = state.activeSide;
    const int row = state.selectedRow;
    const VerticalPosition at{state.currentPoint.chainage, state.currentPoint.level};
    alignment.Gather(side, 0, 1, -1, row, at.chainage, at.level);
    dbfRoadSetDrawMode(kXorDraw);
    alignment.DrawTangents(row, side, SidePen(side), at);
    dbfRoadSetDrawMode(kNormalDraw);
    if (!BetweenNeighbours(alignment, row, side, at.chainage)) {
        // Refused: the VPI stays in its row as stored.
        state.moving = 0;
        // currentPoint has been following the cursor, so it is read back from the row, and the
        // side is gathered again without the trial position before the refresh draws it.
        alignment.GetRow(row, side, state.currentPoint);
        alignment.Gather(side, 0);
        dbfRoadRefresh();
        verticalSetPrompt("Indicate alignment point to move");
        ErrorMessage("The alignment point must lie between its neighbours");
        return;
    }
    // Checked while the gathered points still hold the trial position. PutRow then writes the row,
    // and the Gather after it works from the stored data.
    alignment.CheckMinimumLength(row);
    alignment.PutRow(state.currentPoint, row, side);
    alignment.Gather(side, 1);
    state.changed = 1;
    state.moving = 0;
    dbfRoadRefresh();
    verticalSetPrompt("Indicate alignment point to move");
}

// The modes alternate: 27 takes the start and goes to 28, which takes the end, shows the result
// and returns to 27, ready for another measurement.
void Measure(int step) {
    VerticalEditState& state = verticalState();
    if (step == 27) {
        state.measureStart = state.cursor;
        SetMode(28, "Measure: Indicate end point");
        return;
    }
    state.measureEnd = state.cursor;
    roadShowLongSectionMeasure(state.measureStart.chainage, state.measureStart.level, state.measureEnd.chainage,
                               state.measureEnd.level);
    SetMode(27, "Measure: Indicate start point");
}

void LeftDown(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    dbfRoadSetFocus();
    char empty[1] = "";
    dbfRoadDisplayStatus(empty);
    // While ElementEntry holds, the click edits nothing here; key and paint events are held back
    // by the same test in VerticalRoadHook.
    if (alignment.ElementEntry())
        return;
    const int side = state.activeSide;
    switch (state.mode) {
    case 27:
    case 28: Measure(state.mode); return;
    case 0: {
        // NearestPoint gives row 0 when it finds no VPI, and the click is then ignored.
        const int row = alignment.NearestPoint(state.cursor.chainage, state.cursor.level, side);
        if (row == 0)
            return;
        alignment.EditPoint(row, side);
        dbfRoadRefresh();
        return;
    }
    case 8:
        if (state.moving)
            Drop(alignment);
        else
            PickForMove(alignment);
        return;
    case 1: {
        state.changed = 1;
        const int row = alignment.NearestPoint(state.cursor.chainage, state.cursor.level, side);
        if (row == 0)
            return;
        char text[64];
        // The end points are named in words and the others by index, so row 4 is offered as PI 3.
        // Row 1 is tested first and is called the first even when it is also the last.
        if (row == 1)
            std::snprintf(text, sizeof text, "Delete the First Vertical PI");
        else if (row == alignment.DataRows(side))
            std::snprintf(text, sizeof text, "Delete the Last Vertical PI");
        else
            std::snprintf(text, sizeof text, "Delete Vertical PI %d", row - 1);
        if (MessageBox(nullptr, text, "Delete", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        alignment.DeletePoint(row, side);
        dbfRoadRefresh();
        return;
    }
    case 2:
        // currentPoint may still hold the VPI last picked or moved, whose value must not carry
        // over to the new one.
        state.currentPoint.value = 0.0;
        alignment.InsertPoint(state.cursor.chainage, state.cursor.level, side);
        dbfRoadRefresh();
        return;
    default: return;
    }
}

void CursorMoved(CVerticalAlignment& alignment) {
    // The calls at the end can take pending input and so bring another cursor event in here. That
    // nested one is dropped, or it would redraw the preview in the middle of this one.
    static int handling = 0;
    VerticalEditState& state = verticalState();
    if (state.closing || handling)
        return;
    handling = 1;
    dbfRoadSetFocus();
    if (state.moving)
        MovePreviewTo(alignment, state.cursor);
    // Last: showing the plan's coordinates takes pending input, and a click
    // taken then must find the moving VPI where the cursor is.
    alignment.UpdateInfoBar(state.cursor.chainage);
    alignment.TrackInPlan(state.cursor.chainage);
    handling = 0;
}

// The cursor put on a snapped position; a VPI being moved follows it.
void SnapCursor(CVerticalAlignment& alignment, const VerticalPosition& to) {
    VerticalEditState& state = verticalState();
    // The snapped position replaces the event's own, so that a following click or preview uses it.
    state.cursor = to;
    dbfRoadSetCursorPos({to.chainage, to.level});
    if (state.moving)
        MovePreviewTo(alignment, to);
}

// The nearer end of the horizontal element the chainage lies on; the last
// element's chainage when it lies on none.
double ElementEnd(CVerticalAlignment& alignment, double chainage) {
    UI_LIST& elements = alignment.HorizontalElements();
    auto* last = static_cast<HorElement*>(elements.Last());
    for (auto* e = static_cast<HorElement*>(elements.First()); e; e = static_cast<HorElement*>(e->Next())) {
        auto* next = static_cast<HorElement*>(e->Next());
        if (!next)
            break;
        // An element runs to the start of the next, so the last entry serves only as an end. With
        // starts at 0, 120 and 300, chainage 150 gives 120 and 250 gives 300; a tie goes to the
        // start.
        if (chainage >= e->startChainage && chainage <= next->startChainage)
            return chainage - e->startChainage <= next->startChainage - chainage ? e->startChainage
                                                                                  : next->startChainage;
    }
    // Reached before the first element or past the last; with no elements the chainage comes back
    // unchanged.
    return last ? last->startChainage : chainage;
}

void JumpToPoint(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    const int side = state.activeSide;
    const int row = alignment.NearestPoint(state.cursor.chainage, state.cursor.level, side);
    VerticalRow point;
    // Row 0 is tested first so that GetRow is not asked for a row that does not exist.
    if (row == 0 || !alignment.GetRow(row, side, point))
        return;
    state.selectedRow = row;
    state.currentPoint = point;
    state.cursor = {point.chainage, point.level};
    dbfRoadSetCursorPos({point.chainage, point.level});
}

// The cursor to the middle of the grade line under it, held on its grade.
void LockToGrade(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    const int side = state.activeSide;
    const int count = alignment.Gather(side, 0);
    if (count < 2)
        return;
    const VerticalPoint* p = alignment.Points(side);
    int i = 0;
    // Stops at the last pair at the latest, so p[i + 1] exists; a cursor outside the alignment
    // takes the first or last grade. With VPIs at 0, 100 and 250, a cursor at 180 gives the second
    // grade and its middle, 175.
    while (i < count - 2 && state.cursor.chainage > p[i + 1].chainage)
        ++i;
    const VerticalPoint& a = p[i];
    const VerticalPoint& b = p[i + 1];
    const PNT_2D_record middle{(a.chainage + b.chainage) / 2.0, (a.level + b.level) / 2.0};
    state.cursor = {middle.x, middle.y};
    // The slope is a plain ratio, not the percent used for grades elsewhere: 3 up over 150 is
    // 0.02. The tiny addend guards against two VPIs at one chainage.
    dbfRoadSetCursorPosSlope(middle, (b.level - a.level) / (b.chainage - a.chainage + 1e-21));
}

void SwitchCarriageway(CVerticalAlignment& alignment) {
    VerticalEditState& state = verticalState();
    state.activeSide = state.activeSide ? 0 : 1;
    // Sheets count from 1 and sides from 0.
    if (CSpreadFrame* sheet = alignment.Sheet())
        sheet->Sheet(state.activeSide + 1, 1);
    verticalShowActiveSide();
    MessageBox(nullptr, CVerticalAlignment::SideName(state.activeSide), "Active Carriageway:", MB_OK);
    // The selected row belongs to the side just left, so a move cannot carry on across the switch.
    state.moving = 0;
}

void ToggleFollowMe() {
    VerticalEditState& state = verticalState();
    state.followMe = state.followMe ? 0 : 1;
    if (state.followMe)
        MessageBox(nullptr,
                   "Automatically pan Orvanta window relative to the cursor position on the Vertical alignment.\n\n"
                   "Press F to switch off",
                   "Follow Me toggle ON", MB_OK | MB_ICONINFORMATION);
    else
        MessageBox(nullptr, "Press F to switch On", "Follow Me toggle OFF", MB_OK | MB_ICONINFORMATION);
}

void Key(CVerticalAlignment& alignment, int code) {
    VerticalEditState& state = verticalState();
    switch (code) {
    // Codes 0 to 3 choose the editing modes, whose numbers differ from the codes: code 0 sets mode
    // 2, for example. The codes after them up to 12 run a command at once.
    case 0: SetMode(2, "Indicate position for new alignment point"); return;
    case 1: SetMode(0, "Indicate alignment point to edit"); return;
    case 2: SetMode(1, "Indicate alignment point to delete"); return;
    case 3: SetMode(8, "Indicate alignment point to move"); return;
    case 4: VerticalGroundLines(&alignment); return;
    case 5: SwitchCarriageway(alignment); return;
    case 6: alignment.Redraw(); return;
    case 7: roadVerticalReviewAlignment(); return;
    case 8: roadVerticalAbridgedReview(); return;
    case 9: roadVerticalGenerateLevels(); return;
    case 10: roadVerticalKValue(); return;
    case 11: roadVerticalFitCurve(); return;
    case 12: SightDistanceCheck(); return;
    case 13:
        // Acts as a left click where the window's cursor stands, which is read afresh in place of
        // the position that came with the key event. Nothing happens when no operation is in
        // force.
        if (state.mode != kIdle) {
            PNT_2D_record at{};
            dbfRoadGetCursorPos(at);
            state.cursor = {at.x, at.y};
            LeftDown(alignment);
        }
        return;
    case 27: Release(false); return;
    // From here the paired codes, 32 apart, are a letter's capital and small forms, so the case
    // typed does not matter.
    case 70:
    case 102: ToggleFollowMe(); return;
    case 71:
    case 103:
        // Snapping to the ground needs the ground lines to be shown; otherwise the key does
        // nothing.
        if (state.groundLinesOn)
            SnapCursor(alignment, alignment.NearestGroundPoint(state.cursor.chainage, state.cursor.level));
        return;
    case 72:
    case 104:
        // Only the chainage snaps; the level stays the cursor's.
        SnapCursor(alignment, {ElementEnd(alignment, state.cursor.chainage), state.cursor.level});
        return;
    case 74:
    case 106: JumpToPoint(alignment); return;
    case 76:
    case 108: LockToGrade(alignment); return;
    case 119: SetMode(27, "Measure: Indicate start point"); return;
    default: return;
    }
}

}  // namespace

void VerticalRoadHook(EVENT* event) {
    VerticalEditState& state = verticalState();
    // Events arriving while the alignment is being set up or let go are dropped, since its data
    // may not be whole then.
    if (event == nullptr || state.creating || state.closing)
        return;
    CVerticalAlignment* alignment = state.current;
    if (!alignment) {
        dbfRoadChangeOrExit();
        return;
    }
    dbfRoadEnableButtons();
    // These three kinds are not cursor events, so they leave the last known cursor position alone.
    if (event->kind != kRoadPaint && event->kind != kRoadHookReplaced && event->kind != kRoadClosed)
        state.cursor = {event->x, event->y};
    switch (event->kind) {
    case kRoadLeftDown: LeftDown(*alignment); return;
    case kRoadCursorMoved: CursorMoved(*alignment); return;
    case kRoadAbort: Release(true); return;
    case kRoadKey:
        if (!alignment->ElementEntry())
            Key(*alignment, event->key);
        return;
    case kRoadPaint:
        // Level generation holds the busy flag while it works, and a paint during it is skipped.
        if (!alignment->ElementEntry() && !dbfRoadGetBusyFlag())
            alignment->Redraw();
        return;
    case kRoadHookReplaced:
    case kRoadClosed:
        dbfEndTrack();
        if (!state.closing) {
            // Set before the call below, so that events raised while the alignment is let go
            // return at the top of this function.
            state.closing = 1;
            dbfRoadChangeOrExit();
        }
        return;
    default: return;
    }
}
