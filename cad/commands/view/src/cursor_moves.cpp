/*
 * Moves the drawing cursor for the arrow, polar, coordinate, jump and lock verbs, and measures
 * distances between picked points. The arrow, polar and coordinate verbs all end in
 * cadMoveCursorBy, which steps from the last point and obeys the lock held in the cursor's record;
 * cadLockAngle writes that lock, its cosine and sine included. Arrow verbs then carry the
 * selection along through cadNudgeSelection, while jumps place the cursor themselves inside
 * AroundFigure. Since the drag figure hangs on the cursor, it is erased at the old position before
 * a move and drawn again at the new one. Lengths are asked in world units and applied in drawing
 * units.
 */
#include "cad/view/cursor_moves.h"
#include "cad/view/jump_ratio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/base/angle_between.h"
#include "cad/base/cad_library.h"
#include "cad/base/drag_state.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/round_to_decimals.h"
#include "cad/edit/drag_handles.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/lock_status.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/input/selection_hook.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/value_format.h"
#include "cad/store/virtual_drawing.h"

// At 0 the jump verbs never ask for a point and search from where the cursor is.
int cadAskJump = 1;

namespace {

using L = CursorLayout;

// Radians times this are degrees; degrees divided by it are radians.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kUnitsFactorF0 = 100000.0;
// Drawing defaults: northings listed first.
constexpr std::int32_t kNorthEastOrder = 24;

// Offsets are byte positions in the cursor's record, taken from CursorLayout; the field there must
// be a double.
double Get(tCursor& c, std::int32_t offset) {
    return cadGet<double>(c.Record(), offset);
}
void Put(tCursor& c, std::int32_t offset, double v) {
    cadPut(c.Record(), offset, v);
}
std::int16_t DrawingSetting(tCadEngine& engine, std::int32_t offset) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), offset);
}
tMacroPrompts& PromptsOf(tCadView& view) {
    return view.Engine().Commands().Prompts();
}
// Sources 1 and 2 mean the verb began at a known point, so callers skip their own question.
bool PointGiven() {
    const int source = cadLibrary().pointSource;
    return source == 1 || source == 2;
}
// A view without a viewport counts as 0 wide, which leaves the searches sized by it no reach.
double ViewWidth(tCadView& view) {
    return view.GetVPort() != nullptr ? view.GetVPort()->ViewWindow().Width() : 0;
}
// fmod keeps the sign of its argument, so a negative remainder needs a full turn added: -450 gives
// -90, then 270.
double Normalised360(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}
// The cursor goes to (x, y) with the figure erased before and drawn after.
void PlaceCursor(tCadView& view, double x, double y) {
    tCursor& c = view.Cursor();
    cadDrag(view, c.X(), c.Y(), 0);
    view.SetCursorPosition(x, y);
    cadDrag(view, x, y, 1);
}
// A world value held against the working area: the warning and 0 beyond it.
double WithinLimit(tCadEngine& engine, double value, double k, const char* warning) {
    // A value beyond the limit is not clamped to it but dropped to 0, so the move that follows
    // goes nowhere.
    if (std::fabs(value) > cadWorkingAreaLimit(engine, k)) {
        cadErrorBox("%s", warning);
        return 0;
    }
    return value;
}
constexpr const char* kTooFar = "Warning: coordinate is too far off screen... Change scale";

}  // namespace

// The limit grows with the drawing's scale and shrinks with its units factor: with k 1, scale 50
// and units factor 1000 it is 1 * 50 * 100000 / 1000 = 5000.
double cadWorkingAreaLimit(tCadEngine& engine, double k) {
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    return k * cadGet<double>(dd, DrawingDefaultsLayout::kScale) * kUnitsFactorF0 /
           cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor);
}

// Under an arc lock a runs along the circle and b changes its radius, whatever rotate says.
// Otherwise both are offsets from the last point, turned by the locked angle when rotate is set.
// Both are in drawing units.
void cadMoveCursorBy(tCadView& view, double a, double b, bool rotate) {
    tCursor& c = view.Cursor();
    tCadEngine& engine = view.Engine();
    tPointInput& input = cadPointInput();
    // The erase needs the old position, so it comes before anything below changes the cursor.
    cadDrag(view, c.X(), c.Y(), 0);
    double x = 0, y = 0;
    if (c.Get16(L::kArcLock) != 0) {
        const double cx = Get(c, L::kArcCentreX), cy = Get(c, L::kArcCentreY);
        // The constrained point lies on the circle in the cursor's direction;
        // the figure may not have been drawn since the cursor moved, so the
        // direction is taken from the cursor itself.
        const double start = std::atan2(c.Y() - cy, c.X() - cx);
        // cadAskMoveDistance converts the typed number as a length whatever its unit, so for
        // degrees and radians the conversion is undone here: 10 typed with D turns 10 degrees.
        // With another unit a is an arc length, and 10 along a radius of 50 turns 0.2 radians.
        const char unit = static_cast<char>(c.Record()[L::kArcUnit]);
        double radius = Get(c, L::kArcRadius);
        double angle = start + a / radius;
        if (unit == 'D' || unit == 'd')
            angle = start + engine.DrawingToWorldLength(a) / kDegreesPerRadian;
        else if (unit == 'R')
            angle = start + engine.DrawingToWorldLength(a);
        // The angle above used the old radius; the new one is stored, so radial steps add up and
        // later moves follow the new circle.
        radius += b;
        Put(c, L::kArcRadius, radius);
        x = cx + radius * std::cos(angle);
        y = cy + radius * std::sin(angle);
    } else if (rotate) {
        // The lock flag is not tested here: with no lock the stored pair is expected to be 1 and
        // 0, which leaves the step unturned. At a lock of 30 degrees a step of a = 10, b = 0
        // becomes about 8.66 in x and 5 in y.
        const double cosA = Get(c, L::kLockCos), sinA = Get(c, L::kLockSin);
        x = input.lastPoint[0] + a * cosA - b * sinA;
        y = input.lastPoint[1] + a * sinA + b * cosA;
    } else {
        x = input.lastPoint[0] + a;
        y = input.lastPoint[1] + b;
    }
    // The point input and the view both hold the position, so both are set before the figure is
    // drawn there.
    input.currentPoint[0] = x;
    input.currentPoint[1] = y;
    view.SetCursorPosition(x, y);
    cadDrag(view, x, y, 1);
    // Makes the new position the last point, so that the next step starts from it.
    view.Input().JumpToCursor();
}

namespace {

// The box starts inside out, so the first object sets all four sides, and a box still inside out
// afterwards means nothing was selected.
struct tSelection {
    int count = 0;
    double minX = kEmptyMin, minY = kEmptyMin, maxX = kEmptyMax, maxY = kEmptyMax;
};

// The walk's mark filter passes whole pages: each object's own mark decides.
void AddSelected(tPatternWalk* walk) {
    const tPatternHeader h(walk->object);
    // The drawing's current object is left out even when it is marked.
    if (h.GetMark() == 1 && !walk->drawing->IsCurrentObject(walk->object)) {
        auto& s = *static_cast<tSelection*>(walk->data);
        ++s.count;
        s.minX = std::min(s.minX, h.Get(PatternLayout::kMinX));
        s.minY = std::min(s.minY, h.Get(PatternLayout::kMinY));
        s.maxX = std::max(s.maxX, h.Get(PatternLayout::kMaxX));
        s.maxY = std::max(s.maxY, h.Get(PatternLayout::kMaxY));
    }
    // Set for skipped objects too, so that an unselected one does not end the walk.
    walk->continueCode = 1;
}

// Selected objects are those of mark 1 that may be changed, with their extents.
tSelection SelectedObjects(tCadEngine& engine) {
    tSelection selection;
    tPatternWalk walk;
    walk.kindFilter = 1;
    walk.changeableOnly = 1;
    walk.data = &selection;
    engine.ForEachPattern(AddSelected, &walk);
    return selection;
}

}  // namespace

// Selected handles take precedence: when there are any, only they move, and the marked objects are
// shifted whole only when there are none. Nothing happens unless the cursor is in handle mode.
void cadNudgeSelection(tCadView& view, double a, double b) {
    // A step of practically nothing stops here, before it can touch the undo step or mark the
    // drawing changed.
    if (std::fabs(a) <= 1e-12 && std::fabs(b) <= 1e-12)
        return;
    tCursor& c = view.Cursor();
    tCadEngine& engine = view.Engine();
    if (c.Get32(L::kHandleMode) == 0)
        return;
    tSelectionHook* hook = cadSelectionHook();
    if (hook != nullptr && hook->CountHandles(view) != 0) {
        tDragState& drag = cadDragState();
        // The drag mode brackets the whole handle move and must go back to kDragNone below, or the
        // view would stay in a handle drag.
        drag.SetMode(kDragHandle, &view);
        hook->BeginNodeDrag(view);
        // The handles are built anew by the move: where the selected ones go is
        // where they are now, moved by the step.
        double centreX = 0, centreY = 0;
        const bool centred = cadSelectedHandlesCentre(engine, centreX, centreY);
        const double fromX = c.X(), fromY = c.Y();
        // The anchor holds the start of the drag and the cursor its end, the same two points
        // TrackHandleDrag is given.
        c.SetAnchor(fromX, fromY);
        view.SetCursorPosition(fromX + a, fromY + b);
        // The drag's begin opened the undo step with the objects it moves.
        hook->TrackHandleDrag(view, fromX, fromY, fromX + a, fromY + b);
        drag.SetMode(kDragNone, &view);
        c.Set32(L::kHandleCursor, c.Get32(L::kSnapCursor) == 1 ? 0 : 3);
        if (centred)
            view.Input().MoveMousePointer(centreX + a, centreY + b);
        return;
    }
    // Checked before the undo is cleared, so an arrow key with nothing selected leaves the undo
    // alone.
    if (SelectedObjects(engine).count == 0)
        return;
    engine.ClearUndo();
    engine.TransformMarkedPatterns(1, 1, a, b, 0, 0, 1, 0, 1, 1);
    view.SetDataDirty(true);
    // The extents are gathered again because the transformation changed them. The pointer goes to
    // the middle of the new box: x from 10 to 30 and y from 5 to 15 give (20, 10).
    const tSelection moved = SelectedObjects(engine);
    if (moved.minX <= moved.maxX && moved.minY <= moved.maxY)
        view.Input().MoveMousePointer((moved.minX + moved.maxX) / 2, (moved.minY + moved.maxY) / 2);
}

// The step comes in and goes out in drawing units but is offered and read in world units. Without
// an arc lock one distance is asked; with one, either a radial distance or a movement along the
// circle with a unit letter.
void cadAskMoveDistance(tCadView& view, const char* prompt, double& step) {
    tCadEngine& engine = view.Engine();
    tCursor& c = view.Cursor();
    tMacroPrompts& prompts = PromptsOf(view);
    double value = cadRoundToDecimals(engine.DrawingToWorldLength(step),
                                      DrawingSetting(engine, AngleTextLayout::kDistanceDecimals));
    if (c.Get16(L::kArcLock) == 0) {
        prompts.AskDistance(prompt, value);
    } else if (c.Get16(L::kRadialMove) != 0) {
        prompts.AskDistance("Enter cursor radial movement", value);
        // The flag holds for one question: ArrowCommand raises it for the up and down verbs, and
        // it is used up here.
        c.Set16(L::kRadialMove, 0);
    } else {
        char text[64];
        // The offered answer carries the current unit letter, so accepting it unchanged keeps the
        // unit: 12.5 with D is shown as 12.500D.
        std::snprintf(text, sizeof text, "%.3lf%c", value, static_cast<char>(c.Record()[L::kArcUnit]));
        std::string answer = text;
        prompts.AskString("Enter cursor movement (suffix D for degrees, L for arclength, R for radians)",
                          answer, 40);
        double read = 0;
        char unit = 0;
        // The count read decides what changes: "15R" sets both value and unit, "15" only the
        // value, and an answer that starts with no number keeps the offered value and the old
        // unit.
        const int got = std::sscanf(answer.c_str(), "%lf%c", &read, &unit);
        if (got >= 1)
            value = read;
        if (got == 2)
            c.Record()[L::kArcUnit] = static_cast<std::uint8_t>(unit);
    }
    // Degrees and radians go through the same length conversion as distances; cadMoveCursorBy
    // turns them back before using them as angles.
    step = engine.WorldToDrawingLength(WithinLimit(engine, value, kArrowStepLimit, kTooFar));
}

void cadAskMoveDistances(tCadView& view, const char* prompt, double& stepX, double& stepY) {
    tCadEngine& engine = view.Engine();
    // With an arc lock on, the kept steps are not offered again: both questions start from 0.
    if (view.Cursor().Get16(L::kArcLock) != 0)
        stepX = stepY = 0;
    double x = engine.DrawingToWorldLength(stepX), y = engine.DrawingToWorldLength(stepY);
    PromptsOf(view).AskTwoDistances(prompt, x, y);
    stepX = engine.WorldToDrawingLength(WithinLimit(engine, x, kArrowStepLimit, kTooFar));
    stepY = engine.WorldToDrawingLength(WithinLimit(engine, y, kArrowStepLimit, kTooFar));
}

// Cosine 1 and sine 0 are the direction of angle 0, so turned moves run along the axes again. The
// circle's centre and radius stay in the record but count for nothing while the arc lock is off.
void cadResetCursorLock(tCadView& view) {
    tCursor& c = view.Cursor();
    c.Set16(L::kAngleLock, 0);
    Put(c, L::kLockedAngle, 0.0);
    Put(c, L::kLockCos, 1.0);
    Put(c, L::kLockSin, 0.0);
    c.Set16(L::kArcLock, 0);
}

namespace {

// The point a lock is taken from: the cursor when the command began at a
// known point, else a pick; false when the pick was escaped.
bool LockPick(tCadView& view, const char* prompt, double& x, double& y) {
    // The cursor's position serves as the answer when a point is already known, and as the
    // starting value for the pick otherwise.
    x = view.Cursor().X();
    y = view.Cursor().Y();
    if (PointGiven())
        return true;
    return view.Input().GetPoint(prompt, x, y) == 0;
}

void ClearAngleLock(tCursor& c) {
    // A lock that is off turns no move: its angle goes with it.
    c.Set16(L::kAngleLock, 0);
    Put(c, L::kLockedAngle, 0.0);
}

// Locks the cursor onto a circle and puts it on the circle; false without one.
void LockCircle(tCadView& view, double cx, double cy, double radius) {
    tCursor& c = view.Cursor();
    // Only the lock and the position change here; erasing and redrawing the figure is left to
    // cadLockAngle around it.
    c.Set16(L::kArcLock, 1);
    Put(c, L::kArcCentreX, cx);
    Put(c, L::kArcCentreY, cy);
    Put(c, L::kArcRadius, radius);
    // The cursor slides along its own radius onto the circle: from (6, 8), with centre (0, 0) and
    // radius 5, it goes to (3, 4). Exactly on the centre there is no direction, so the point to
    // the right of the centre is taken.
    double dx = c.X() - cx, dy = c.Y() - cy;
    const double d = std::hypot(dx, dy);
    if (d > 0) {
        dx /= d, dy /= d;
    } else {
        dx = 1, dy = 0;
    }
    view.SetCursorPosition(cx + radius * dx, cy + radius * dy);
}

// The menu of LockAngle; false when the verb ends at once.
bool LockFromMenu(tCadView& view) {
    tCursor& c = view.Cursor();
    const int answer = PromptsOf(view).AskMenu(
        "Get cursor angle from:&Unlock, &Line, &Jumpline, &Geomline, &Keyboard, &Arc, geom&Cir");
    // The letters stand in the order of the menu's items and must change with it.
    static const char kItems[] = "ULJGKAC";
    // The answer is either an item number or a typed letter: 3 and 'j' both give 'J'. An answer
    // matching no case reaches the default, which locks at angle 0.
    const char letter =
        answer >= 1 && answer <= 7 ? kItems[answer - 1] : static_cast<char>(std::toupper(answer & 0xff));
    double x = 0, y = 0;
    switch (letter) {
        case 'U':
            cadResetCursorLock(view);
            break;
        case 'L':
        case 'J': {
            // cadMoveCursorBy looks at the arc lock first, so leaving it on would hide the angle
            // lock set below.
            c.Set16(L::kArcLock, 0);
            if (!LockPick(view, "Select line to lock onto", x, y))
                break;
            // The search reaches as far as the view is wide, yet may still bring no line; the kind
            // is checked before the end points are used.
            const tNearElement line = cadNearestOfKind(view, x, y, ViewWidth(view), 3);
            if (line.kind != 3)
                break;
            // The angle runs from the line's first end to its second. A line from (10, 10) to (0,
            // 0) gives -135, stored as 225, which cadLockAngle then folds to 45.
            Put(c, L::kLockedAngle,
                Normalised360(std::atan2(line.y2 - line.y1, line.x2 - line.x1) * kDegreesPerRadian));
            c.Set16(L::kAngleLock, 1);
            if (letter == 'J') {
                const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
                // Share of the way along the line at which the cursor's perpendicular meets it:
                // for (0, 0) to (10, 0) and the cursor at (4, 3), t is 40 / 100 = 0.4 and the
                // cursor goes to (4, 0). It is not held between 0 and 1, so the cursor may land on
                // the line's extension.
                const double t = ((c.X() - line.x1) * dx + (c.Y() - line.y1) * dy) / (dx * dx + dy * dy);
                PlaceCursor(view, line.x1 + t * dx, line.y1 + t * dy);
                view.Input().JumpToCursor();
            }
            break;
        }
        case 'G': {
            c.Set16(L::kArcLock, 0);
            double angle = 0;
            if (LockPick(view, "Select geometry line to lock onto", x, y) &&
                cadNearestGeometryLine(view, x, y, angle)) {
                Put(c, L::kLockedAngle, angle);
                c.Set16(L::kAngleLock, 1);
            }
            break;
        }
        case 'K': {
            c.Set16(L::kAngleLock, 1);
            c.Set16(L::kArcLock, 0);
            // The angle locked before is the one offered.
            double angle = Get(c, L::kLockedAngle);
            PromptsOf(view).AskAngle("Enter cursor angle", angle, false);
            Put(c, L::kLockedAngle, angle);
            break;
        }
        case 'A': {
            // With the angle back at 0, the end of cadLockAngle stores cosine 1 and sine 0, so no
            // old direction outlives the change to a circle.
            ClearAngleLock(c);
            c.Set16(L::kArcLock, 0);
            if (!LockPick(view, "Select arc to lock onto", x, y))
                return false;
            const tNearElement arc = cadNearestOfKind(view, x, y, ViewWidth(view), 4);
            if (arc.kind == 4)
                LockCircle(view, arc.cx, arc.cy, arc.radius);
            break;
        }
        case 'C': {
            ClearAngleLock(c);
            c.Set16(L::kArcLock, 0);
            double cx = 0, cy = 0, radius = 0;
            if (!LockPick(view, "Select geometry circle to lock onto", x, y))
                return false;
            if (!cadNearestGeometryCircle(view, x, y, cx, cy, radius))
                return false;
            LockCircle(view, cx, cy, radius);
            break;
        }
        default:
            c.Set16(L::kAngleLock, 1);
            c.Set16(L::kArcLock, 0);
            Put(c, L::kLockedAngle, 0.0);
            break;
    }
    return true;
}

}  // namespace

// With fromMenu set the angle argument is ignored and the menu decides; otherwise the angle, in
// degrees, is locked directly and any arc lock ends.
void cadLockAngle(tCadView& view, bool fromMenu, double angle) {
    tCursor& c = view.Cursor();
    cadDrag(view, c.X(), c.Y(), 0);
    bool finish = true;
    if (fromMenu) {
        finish = LockFromMenu(view);
    } else {
        c.Set16(L::kAngleLock, 1);
        c.Set16(L::kArcLock, 0);
        Put(c, L::kLockedAngle, angle);
    }
    if (finish) {
        // Kept as a line direction between -90 and 90 (270 stays).
        double locked = Get(c, L::kLockedAngle);
        // Opposite directions describe the same line, so 120 becomes -60, 180 becomes 0 and 315
        // becomes -45.
        if (locked > 90 && locked < 270)
            locked -= 180;
        if (locked > 270)
            locked -= 360;
        Put(c, L::kLockedAngle, locked);
        // Turned moves read only this pair, so it must be renewed whenever the locked angle
        // changes.
        Put(c, L::kLockCos, std::cos(locked / kDegreesPerRadian));
        Put(c, L::kLockSin, std::sin(locked / kDegreesPerRadian));
        cadShowLockStatus(view.Engine());
    }
    // Drawn even when the menu ended early, to match the erase at the start.
    cadDrag(view, c.X(), c.Y(), 1);
}

namespace {

// The arrow verbs: the step's signs, the question and how it asks.
struct tArrow {
    const char* prompt;  // null: no question
    // Each is -1, 0 or 1 and multiplies the kept step of its axis; 0 leaves that axis out.
    int sx, sy;
    // Under an arc lock the question is about the radius instead of the way along the circle.
    bool radial;
};

// ArrowCommand picks its row by index, and the verb table at the end relies on this order: the
// first eight ask, the next eight repeat the same directions without asking.
constexpr tArrow kArrows[] = {
    {"Move Left: How far ?", -1, 0, false},
    {"Move Right: How far ?", 1, 0, false},
    {"Move Up: How far ?", 0, 1, true},
    {"Move Down: How far ?", 0, -1, true},
    {"Move Right and Up: How far ?", 1, 1, false},
    {"Move Right and Down: How far ?", 1, -1, false},
    {"Move Left and Up: How far ?", -1, 1, false},
    {"Move Left and Down: How far ?", -1, -1, false},
    {nullptr, -1, 0, false},
    {nullptr, 1, 0, false},
    {nullptr, 0, 1, false},
    {nullptr, 0, -1, false},
    {nullptr, 1, 1, false},
    {nullptr, 1, -1, false},
    {nullptr, -1, 1, false},
    {nullptr, -1, -1, false},
};

// One function per row of kArrows. The steps live in the cursor's record, so a verb that does not
// ask repeats the last answer: after 5 is given to A_RIGHT, A_LEFTNOASK goes 5 to the left.
template <int I>
std::int32_t ArrowCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    constexpr tArrow arrow = kArrows[I];
    tCursor& c = view->Cursor();
    double stepX = Get(c, L::kMoveStepX), stepY = Get(c, L::kMoveStepY);
    if (arrow.prompt != nullptr) {
        if (arrow.radial)
            c.Set16(L::kRadialMove, 1);
        // A diagonal asks both steps. A straight arrow passes the step of its own axis by
        // reference, so the answer lands in that one and the other keeps its value.
        if (arrow.sx != 0 && arrow.sy != 0)
            cadAskMoveDistances(*view, arrow.prompt, stepX, stepY);
        else
            cadAskMoveDistance(*view, arrow.prompt, arrow.sx != 0 ? stepX : stepY);
        Put(c, L::kMoveStepX, stepX);
        Put(c, L::kMoveStepY, stepY);
    }
    // The kept steps carry no direction; the sign is applied only here, so opposite arrows share
    // one step.
    const double a = arrow.sx * stepX, b = arrow.sy * stepY;
    cadMoveCursorBy(*view, a, b, true);
    cadNudgeSelection(*view, a, b);
    return 0;
}

// Kept while the library is loaded.
double gPolarDistance = 0, gPolarBearing = 0;

// Distance and bearing are kept between calls and offered again next time. A distance beyond the
// limit is kept as 0, so 0 is what the next call offers.
std::int32_t PolarMove(tCadView& view) {
    tCadEngine& engine = view.Engine();
    tMacroPrompts& prompts = PromptsOf(view);
    const bool locked = view.Cursor().Get16(L::kAngleLock) != 0;
    prompts.AskDistance("Enter distance to move", gPolarDistance);
    if (locked)
        prompts.AskAngle("Enter bearing relative to locked angle", gPolarBearing, false);
    else
        prompts.AskAngle("Enter bearing", gPolarBearing, true);
    gPolarDistance = WithinLimit(engine, gPolarDistance, kPolarMoveLimit,
                                 "Off the edge of the working area.Try using a different scale. ");
    const double d = engine.WorldToDrawingLength(gPolarDistance);
    double e = gPolarBearing;
    // The cosine and sine below count counter-clockwise, so in a drawing that measures clockwise
    // the relative bearing changes sign. With a lock at 30, a bearing of 20 then heads for 10
    // instead of 50.
    if (locked && DrawingSetting(engine, AngleTextLayout::kCounterClockwise) == 0)
        e = -e;
    cadMoveCursorBy(view, d * std::cos(e / kDegreesPerRadian), d * std::sin(e / kDegreesPerRadian), true);
    return 0;
}

// The point is asked in world coordinates with the cursor's place offered, then turned into an
// offset from the last point, because that is where cadMoveCursorBy starts.
std::int32_t CursorToCoordinates(tCadView& view) {
    tCadEngine& engine = view.Engine();
    double x = view.Cursor().X(), y = view.Cursor().Y();
    engine.DrawingToWorld(x, y);
    PromptsOf(view).AskPoint("Enter coordinates cursor should move to", x, y);
    engine.WorldToDrawing(x, y);
    const tPointInput& input = cadPointInput();
    cadMoveCursorBy(view, x - input.lastPoint[0], y - input.lastPoint[1], false);
    return 0;
}

using tSearch = bool (*)(tCadView& view, double& x, double& y);

// A jump: asks where from (unless told not to), then moves the cursor to
// what the search finds; 1 when it found something.
// Erases the figure, lets move change the cursor, draws the figure again and
// makes the cursor the last point; what move gives.
template <class Move>
std::int32_t AroundFigure(tCadView& view, Move move) {
    tCursor& c = view.Cursor();
    cadDrag(view, c.X(), c.Y(), 0);
    // The move runs between erase and redraw; the redraw reads the cursor afresh, so it follows
    // whatever the move did, even nothing.
    const std::int32_t moved = move();
    cadDrag(view, c.X(), c.Y(), 1);
    view.Input().JumpToCursor();
    return moved;
}

std::int32_t Jump(tCadEngine& engine, bool asks, tSearch search) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    tCursor& c = view->Cursor();
    // The question is left out when the verb began at a known point, when cadAskJump is 0, or when
    // a macro still has input pending.
    if (asks && !PointGiven() && cadAskJump != 0 && !cadMacroState().InputPending()) {
        double x = 0, y = 0;
        cadDrag(*view, c.X(), c.Y(), 0);
        // The picked x and y are not used: the search below starts from the cursor, wherever the
        // pick left it, and it runs even after an escape.
        view->Input().GetPoint("Enter point to jump to", x, y);
        cadDrag(*view, c.X(), c.Y(), 1);
    }
    return AroundFigure(*view, [&] {
        double x = c.X(), y = c.Y();
        const bool found = search(*view, x, y);
        // When nothing is found the cursor stays, the figure is drawn again in place and the verb
        // gives 0.
        if (found)
            view->SetCursorPosition(x, y);
        return found ? 1 : 0;
    });
}

// Tied to the view's width, so the search covers the same share of the window at every zoom.
double Square(tCadView& view) {
    return ViewWidth(view) * kJumpSquareShare;
}

// The question flag and the search are template arguments, so each pairing becomes a plain
// function the verb table can hold.
template <bool Asks, tSearch Search>
std::int32_t JumpCommand(tCadEngine& engine) {
    return Jump(engine, Asks, Search);
}

// A jump by one of the view's jump routines, the figure erased around it.
template <int (*Routine)(tCadEngine&)>
std::int32_t RoutineJump(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    return view != nullptr ? AroundFigure(*view, [&] { return Routine(engine); }) : 0;
}

int IntersectionAtCursor(tCadEngine& engine) {
    // The view is used without a test because RoutineJump calls this only after finding one.
    tCursor& c = cadViewOf(engine)->Cursor();
    double x = c.X(), y = c.Y();
    return cadNearestIntersection(engine, x, y);
}

bool EndPoints(tCadView& v, double& x, double& y) {
    return cadJumpEndPoint(v, x, y, Square(v));
}
bool Centres(tCadView& v, double& x, double& y) {
    return cadJumpCentre(v, x, y, Square(v));
}

}  // namespace

std::int32_t cadPolarMoveCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    return view != nullptr ? PolarMove(*view) : 0;
}

std::int32_t cadPolarMoveEnterCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    // The letter is set before the move, so it is in place when EnterPoint takes the position
    // reached.
    view->Cursor().SetSnapLetter('F');
    PolarMove(*view);
    return view->Input().EnterPoint();
}

std::int32_t cadCursorToCoordinatesCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    return view != nullptr ? CursorToCoordinates(*view) : 0;
}

std::int32_t cadCursorToCoordinatesEnterCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    view->Cursor().SetSnapLetter('F');
    CursorToCoordinates(*view);
    return view->Input().EnterPoint();
}

// A step of nothing from the last point brings the cursor back to that point; under an arc lock it
// puts the cursor on the circle in its present direction.
std::int32_t cadJumpFixedCommand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadMoveCursorBy(*view, 0, 0, false);
    return 0;
}

std::int32_t cadLockAngleCommand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadLockAngle(*view, true, 0);
    return 0;
}

// Since cadLockAngle folds the result, repeated use swaps between two directions: 0, 90, then 180
// folded back to 0.
std::int32_t cadLockPerpendicularCommand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadLockAngle(*view, false, Get(view->Cursor(), L::kLockedAngle) + 90);
    return 0;
}

// Repeated use goes round the three isometric directions: from 0 to 120, folded to -60, then 60,
// then 180, folded to 0.
std::int32_t cadLockIsometricCommand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadLockAngle(*view, false, Get(view->Cursor(), L::kLockedAngle) + 120);
    return 0;
}

std::int32_t cadToggleHoldCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    tCursor& c = view->Cursor();
    cadDrag(*view, c.X(), c.Y(), 0);
    // The figure is erased under the old hold state and drawn under the new one. The verb gives 1
    // when the hold has just been turned off and 0 when it is on.
    c.Set16(L::kHold, c.Get16(L::kHold) != 0 ? 0 : 1);
    cadDrag(*view, c.X(), c.Y(), 1);
    return c.Get16(L::kHold) == 0 ? 1 : 0;
}

namespace {

std::string Value7(tCadEngine& engine, double value) {
    // The seven decimals are set on a local format, so the drawing's own number of decimals stays
    // as it is.
    tValueFormat format = cadValueFormatOf(engine.GetDrawingState());
    format.decimals = 7;
    return cadFormatDimensionValue(format, value);
}

// The text of one distance query between two drawing points.
std::string QueryText(tCadView& view, double x1, double y1, double x2, double y2) {
    tCadEngine& engine = view.Engine();
    tCursor& c = view.Cursor();
    // The origin switch wins over the other two settings: with it on, the labels are x and y and
    // no sign is changed.
    const bool plain = DrawingSetting(engine, DrawingDefaultsLayout::kOriginSwitch) != 0;
    const bool negated = !plain && DrawingSetting(engine, DrawingDefaultsLayout::kReverse) != 0;
    const bool northFirst = !plain && DrawingSetting(engine, kNorthEastOrder) == 1;
    const char* first = plain ? "x" : negated ? "y" : northFirst ? "Northing" : "Easting";
    const char* second = plain ? "y" : negated ? "x" : northFirst ? "Easting" : "Northing";
    double wx1 = x1, wy1 = y1, wx2 = x2, wy2 = y2;
    engine.DrawingToWorld(wx1, wy1);
    engine.DrawingToWorld(wx2, wy2);
    // Rounding to 9 decimals takes off the noise of the coordinate conversion before 7 are shown.
    double dx = cadRoundToDecimals(wx2 - wx1, 9), dy = cadRoundToDecimals(wy2 - wy1, 9);
    if (negated)
        dx = -dx, dy = -dy;
    const double slope = cadRoundToDecimals(std::hypot(wx2 - wx1, wy2 - wy1), 9);
    const double angle = std::atan2(y2 - y1, x2 - x1) * kDegreesPerRadian;
    std::string one = Value7(engine, dx), two = Value7(engine, dy);
    char text[512];
    if (c.Get16(L::kArcLock) != 0) {
        const double cx = Get(c, L::kArcCentreX), cy = Get(c, L::kArcCentreY);
        // The turn is in degrees, hence the division to get an arc length: 90 degrees on a radius
        // of 10 is about 15.708.
        const double turn = cadAngleBetween(x1, y1, cx, cy, x2, y2);
        const double arc = engine.DrawingToWorldLength(turn * Get(c, L::kArcRadius) / kDegreesPerRadian);
        std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
        // cadFormatAngle follows the drawing's angle settings, but an angle along an arc is a
        // plain amount of turn. The zero direction and the sense are therefore replaced for this
        // one call and put back at once; a return in between would leave the drawing's defaults
        // changed.
        const std::int16_t zero = cadGet<std::int16_t>(dd, AngleTextLayout::kNorthOffset);
        const std::int16_t sense = cadGet<std::int16_t>(dd, AngleTextLayout::kCounterClockwise);
        cadPut<std::int16_t>(dd, AngleTextLayout::kNorthOffset, 0);
        cadPut<std::int16_t>(dd, AngleTextLayout::kCounterClockwise, 1);
        const std::string along = cadFormatAngle(engine, turn, 0, false);
        cadPut(dd, AngleTextLayout::kNorthOffset, zero);
        cadPut(dd, AngleTextLayout::kCounterClockwise, sense);
        std::snprintf(
            text, sizeof text,
            "Arclen is %s, %s dist %s, %s dist %s\nAngle along arc is %s  :hit spacebar to continue",
            Value7(engine, arc).c_str(), first, one.c_str(), second, two.c_str(), along.c_str());
        return text;
    }
    // The labels already stand with Northing first, so the values must change places too: dx 3 and
    // dy 4 read Northing 4, Easting 3.
    if (northFirst)
        std::swap(one, two);
    std::snprintf(text, sizeof text, "Slope Distance = %s\n%s Distance = %s\n%s Distance = %s\nAngle = %s",
                  Value7(engine, slope).c_str(), first, one.c_str(), second, two.c_str(),
                  cadFormatBearing(engine, angle, 0).c_str());
    return text;
}

}  // namespace

// Measures pair after pair until either point is escaped, and gives the number of distances shown.
std::int32_t cadQueryDistanceCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    tSnapState& snaps = cadSnapState();
    std::int32_t count = 0;
    for (;;) {
        // Each pair starts with fresh snaps, so a tangent asked for in one measurement does not
        // reach into the next.
        snaps.Restart();
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (view->Input().GetPoint("Distance .. enter first point (Space bar to exit)", x1, y1) != 0)
            break;
        snaps.SetSecondPick();
        if (view->Input().GetPoint("Second point", x2, y2) != 0)
            break;
        // The snap works on copies; the picked points are replaced only when it reports success
        // with 0.
        double fx = x1, fy = y1, sx = x2, sy = y2;
        const tMacroState& state = cadMacroState();
        if (cadResolveTangentSnap(fx, fy, sx, sy) == 0) {
            // The cursor follows the corrected second point by the difference from the pick. It
            // stays put while a compiled macro runs or typed-ahead input is left.
            if (!state.CompiledRunning && !state.TypedAheadLeft())
                cadMoveCursorBy(*view, sx - x2, sy - y2, false);
            x1 = fx, y1 = fy, x2 = sx, y2 = sy;
        }
        cadInfoBox("%s", QueryText(*view, x1, y1, x2, y2).c_str());
        ++count;
    }
    // Both ways out of the loop come here, so no snap state is left for the next command.
    snaps.Reset();
    return count;
}

namespace {

// Building this object registers the verbs under their names. The numbers given to ArrowCommand
// are rows of kArrows and must match its order.
const tVerbRegistration kCursorMoveVerbs{
    {"A_LEFT", ArrowCommand<0>},
    {"A_RIGHT", ArrowCommand<1>},
    {"A_UP", ArrowCommand<2>},
    {"A_DOWN", ArrowCommand<3>},
    {"A_UPRIGHT", ArrowCommand<4>},
    {"A_DOWNRIGHT", ArrowCommand<5>},
    {"A_UPLEFT", ArrowCommand<6>},
    {"A_DOWNLEFT", ArrowCommand<7>},
    {"A_LEFTNOASK", ArrowCommand<8>},
    {"A_RIGHTNOASK", ArrowCommand<9>},
    {"A_UPNOASK", ArrowCommand<10>},
    {"A_DOWNNOASK", ArrowCommand<11>},
    {"A_UPRIGHTNOASK", ArrowCommand<12>},
    {"A_DOWNRIGHTNOASK", ArrowCommand<13>},
    {"A_UPLEFTNOASK", ArrowCommand<14>},
    {"A_DOWNLEFTNOASK", ArrowCommand<15>},
    {"POLAR", cadPolarMoveCommand},
    {"POLARENTER", cadPolarMoveEnterCommand},
    {"CURTOCOORD", cadCursorToCoordinatesCommand},
    {"CURTOCOORDENTER", cadCursorToCoordinatesEnterCommand},
    {"JUMPFIXED", cadJumpFixedCommand},
    {"JUMPPT", JumpCommand<true, EndPoints>},
    {"JUMPCEN", JumpCommand<true, Centres>},
    {"JUMPCEN2", JumpCommand<true, cadJumpCentre2>},
    {"JUMPINT", RoutineJump<IntersectionAtCursor>},
    {"JUMPNEAR", RoutineJump<cadNearestPointOnElement>},
    {"JUMPGEOM", JumpCommand<false, cadJumpGeometry>},
    {"JUMPALL", RoutineJump<cadSnapToNearElement>},
    {"JUMPGD", RoutineJump<cadNearestGridPoint>},
    {"JUMPRATIO", RoutineJump<cadJumpRatio>},
    {"LOCKANG", cadLockAngleCommand},
    {"YPERP", cadLockPerpendicularCommand},
    {"ISO120", cadLockIsometricCommand},
    {"CURSORHOLD", cadToggleHoldCommand},
    {"QUERYDIST", cadQueryDistanceCommand},
};

}  // namespace
