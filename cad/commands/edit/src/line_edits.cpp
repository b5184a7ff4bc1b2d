/*
 * Edits single elements picked on the screen: splits or extends lines and arcs, joins and trims
 * lines, moves an object's hook, shifts one element and toggles a text's balloon. Each verb picks
 * through a shared helper that finds the nearest element and applies the protection and layer
 * rules, then changes the record's bytes in place. A question to the user can leave the pointers
 * of a pick stale, so the verbs find the element again before they write. Objects go to the undo
 * store before their change, and the handles are updated once when a verb's loop ends.
 */
#include "cad/edit/line_edits.h"

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/key_polling.h"
#include "cad/base/line_intersection.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/object_marks.h"
#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/text_default.h"

namespace {

constexpr int kFilterAny = 0;
constexpr int kFilterLines = 3;
constexpr int kFilterTexts = 6;
// This filter also lets polylines through, which is why DIVIDE tests the record type itself after
// the pick.
constexpr int kFilterLinesArcsPolylines = 13;
constexpr const char* kNoLine = "No line found near cursor";
constexpr const char* kLayerOfLine = "Line is in layer '%s' .. Switch all layer on";

// One picked element of the drawing in memory (or of the current object), its
// place kept so that it can be found again after a question, and the point.
struct tPick {
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    tElementPick place;
    double x = 0, y = 0;
};

// The callers tell these apart: a miss ends DIVIDE and the balloon verb but makes the hook verb
// ask again, while a refusal mostly leads to the next pick.
enum class tPickResult { kCancelled, kNotFound, kRefused, kFound };

// Asks a point and finds the nearest element of the filter's kind. A pick in
// a protected drawing, or of an object whose layer may not be edited (with
// the layer rule's own warning), is refused.
tPickResult PickElement(tCadEngine& engine, const char* prompt, int filter, tPick& pick) {
    if (cadAskDrawingPoint(engine, prompt, pick.x, pick.y) != 0)
        return tPickResult::kCancelled;
    tElementPicks picks;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The distance test comes first, so picks.first is loaded only when something was found.
    if (cadNearestElement(engine, pick.x, pick.y, filter, picks) >= kNothingFound ||
        !cadLoadPick(engine, picks.first, pick.object, pick.element))
        return tPickResult::kNotFound;
    pick.place = picks.first;
    // The place and both pointers are already filled when a pick is refused. Callers rely on this:
    // DIVIDE reads the type of a refused element, and TRIMMULTILINE uses a refused line as its
    // cutting line.
    if (vd.IsProtectedPattern() || cadCheckLayerEditable(engine, pick.object) != 0)
        return tPickResult::kRefused;
    return tPickResult::kFound;
}

// Finds the picked element again after a question (a repaint may have
// swapped the drawing in memory).
bool Reload(tCadEngine& engine, tPick& pick) {
    return cadLoadPick(engine, pick.place, pick.object, pick.element);
}

// A pick of an object by its insertion point stands for no element.
bool IsObjectPick(const tPick& pick) {
    // End() is the address behind the object's last record, so nothing may be read or written
    // through pick.element when this is true.
    return pick.element == tPatternHeader(pick.object).End();
}

const char* LayerName(tCadEngine& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    // A layer number outside the table gives an empty name, so the messages can be formatted for
    // any object.
    return layer >= 0 && layer < layers.GetCount() ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                                                   : "";
}
const char* LayerOf(tCadEngine& engine, const std::uint8_t* object) {
    return LayerName(engine, tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer());
}

// The layer test of the single-element edits with the element highlighted
// meanwhile; false, after the message, when the layer may not be edited.
bool PassesLayerTest(tCadEngine& engine, const tPick& pick, const char* format) {
    // The highlighting is left to the caller, which has to switch it on before this call and off
    // after it, because the message box waits in between.
    if (cadLayerEditable(engine, pick.object))
        return true;
    cadErrorBox(format, LayerOf(engine, pick.object));
    return false;
}

// A line of TRIMLINELEN and TRIMMULTILINE: "No line found near cursor" when
// there is none, and the layer test with the line highlighted meanwhile.
tPickResult PickLineToChange(tCadEngine& engine, const char* prompt, tPick& pick) {
    const tPickResult found = PickElement(engine, prompt, kFilterLines, pick);
    if (found == tPickResult::kNotFound)
        cadErrorBox(kNoLine);
    // A refused pick returns without a further message here; the "no line" box belongs to a miss
    // alone.
    if (found != tPickResult::kFound)
        return found;
    cadHighlightElement(engine, pick.element);
    const bool passes = PassesLayerTest(engine, pick, kLayerOfLine);
    cadHighlightElement(engine, pick.element);
    return passes ? tPickResult::kFound : tPickResult::kRefused;
}

// Records an object for undo once in a step that may touch it many times.
void PushOnce(tCadEngine& engine, std::set<std::int32_t>& pushed, std::uint8_t* object) {
    // The key is the object's sequence number and not its address, since the address can change
    // when drawings are swapped between two picks. If three lines of one object are trimmed in a
    // run, the object is recorded at the first one only, in its state before the run.
    if (pushed.insert(tPatternHeader(object).GetSequence()).second)
        engine.PushUndo(object);
}

void MarkChanged(tCadEngine& engine) {
    engine.GetVirtualDrawing().SetChanged(true);
    engine.SetDataDirty(true);
}

// A changed element drawn again, its object's extents recomputed and the
// drawing marked changed.
void FinishChange(tCadEngine& engine, const tPick& pick) {
    MarkChanged(engine);
    engine.DrawElement(pick.element);
    engine.UpdateObjectExtents(pick.object);
}

struct tPoint {
    double x = 0, y = 0;
};
// A point is stored as two doubles, with y 8 bytes after x, so the offset of the x names the whole
// point here and in the two setters below.
tPoint PointAt(const std::uint8_t* e, std::int32_t offset) {
    return {cadGet<double>(e, offset), cadGet<double>(e, offset + 8)};
}
void SetPoint(std::uint8_t* e, std::int32_t offset, tPoint p) {
    cadPut(e, offset, p.x);
    cadPut(e, offset + 8, p.y);
}
double Distance(tPoint a, tPoint b) {
    return cadDistance(a.x, a.y, b.x, b.y);
}

void ShiftPoint(std::uint8_t* e, std::int32_t offset, double dx, double dy) {
    cadPut(e, offset, cadGet<double>(e, offset) + dx);
    cadPut(e, offset + 8, cadGet<double>(e, offset + 8) + dy);
}

// An element of a type without its own point list: the store's object
// transform applied to a copy of the object holding the element alone,
// written back over the element, so that the object's hook stays.
void TransformAlone(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element, double dx,
                    double dy) {
    const std::int32_t length = cadRecordLength(element);
    std::vector<std::uint8_t> alone(kPatternHeaderLength + length);
    std::memcpy(alone.data(), object, kPatternHeaderLength);
    // The header copied from the object still carries the full object's length. It is cut down to
    // the header plus this one record, so that the transform does not run past the end of the
    // buffer.
    tPatternHeader(alone.data()).SetObjectLength(kPatternHeaderLength + length);
    std::memcpy(alone.data() + kPatternHeaderLength, element, length);
    engine.TransformPattern(alone.data(), dx, dy, 0, 0, 1, 0, 1, 1, false);
    // The element is written back only if its length is unchanged. A longer or shorter record
    // would overwrite the records behind it or leave a gap, so in that case the element stays as
    // it was.
    if (cadRecordLength(alone.data() + kPatternHeaderLength) == length)
        std::memcpy(element, alone.data() + kPatternHeaderLength, length);
}

// Shifts an element by moving every point its record type stores, in place and without changing
// its length. Each offset listed is that of an x, and ShiftPoint moves the y behind it too. A
// point left out of a list would stay behind and distort the element, so a new point in a record
// layout needs its entry here.
void ShiftElement(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* e, double dx, double dy) {
    auto shift = [&](std::initializer_list<std::int32_t> offsets) {
        for (std::int32_t offset : offsets)
            ShiftPoint(e, offset, dx, dy);
    };
    switch (cadRecordType(e)) {
        case kRecLine:
            return shift({LineLayout::kX1, LineLayout::kX2});
        case kRecArc:
            return shift({ArcLayout::kStartX, ArcLayout::kCentreX, ArcLayout::kEndX});
        case kRecText:
            return shift({TextLayout::kX, TextLayout::kP1X, TextLayout::kP2X});
        case kRecLinearDim:
        case kRecRadialDim:
            return shift({12, 28, 44, LinearDimLayout::kP1X, LinearDimLayout::kP2X});
        case kRecAngularDim:
            return shift(
                {12, 28, 44, AngularDimLayout::kP1X, AngularDimLayout::kP2X, AngularDimLayout::kTextX});
        case kRecArrow:
            return shift({ArrowLayout::kX1, ArrowLayout::kX2});
        case kRecDataItem:
            return shift({DataItemLayout::kX});
        case kRecPolyline:
            // Polylines hold a variable number of vertices, so the offsets are worked out per
            // vertex instead of listed.
            for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i)
                ShiftPoint(e, cadPolylineVertex(i) + PolylineLayout::kVx, dx, dy);
            return;
        default:
            TransformAlone(engine, object, e, dx, dy);
    }
}

// A pause that lets the user see a split before it is drawn again; none
// while a macro or typed-ahead text answers.
void PauseUnlessMacro() {
    if (!cadMacroState().InputPending())
        cadDelay(40);
}

// DIVIDE on a line: the point between the ends splits it (the piece beyond
// the point left in added), beyond an end that end moves to the point.
void DivideLine(tCadEngine& engine, std::uint8_t* line, double qx, double qy,
                std::vector<std::uint8_t>& added) {
    // The point is first dropped onto the endless line through the segment, so that comparing
    // distances tells where it lies. On a line from 0 to 10, a point at 4 is 4 and 6 from the
    // ends, neither more than the length, and splits it. At 14 the distance to the start is 14 and
    // the second end moves there; at -3 the distance to the end is 13 and the first end moves.
    double a = 0, b = 0, c = 0;
    cadElementLineEquation(line, a, b, c);
    double fx = qx, fy = qy;
    if (cadPerpendicularFoot(a, b, c, fx, fy) != 0) {
        qx = fx;
        qy = fy;
    }
    const tPoint q{qx, qy};
    const tPoint start = PointAt(line, LineLayout::kX1), end = PointAt(line, LineLayout::kX2);
    const double length = Distance(start, end), toStart = Distance(q, start), toEnd = Distance(q, end);
    if (length < toStart && toStart > toEnd) {
        SetPoint(line, LineLayout::kX2, q);
        return;
    }
    if (length < toEnd && toStart < toEnd) {
        SetPoint(line, LineLayout::kX1, q);
        return;
    }
    // The piece beyond the point: the line's pen, line type, width and symbol.
    added.assign(engine.GetPrototype(kRecLine), engine.GetPrototype(kRecLine) + kLineLength);
    std::uint8_t* piece = added.data();
    SetPoint(piece, LineLayout::kX1, q);
    SetPoint(piece, LineLayout::kX2, end);
    cadPut(piece, LineLayout::kPen, cadGet<std::int32_t>(line, LineLayout::kPen));
    piece[LineLayout::kLineType] = line[LineLayout::kLineType];
    cadPut(piece, LineLayout::kWidth, cadGet<float>(line, LineLayout::kWidth));
    cadPut(piece, LineLayout::kStyle, cadGet<std::int16_t>(line, LineLayout::kStyle));
    // The line is shortened last; the piece has its far end from the copy taken before the change.
    SetPoint(line, LineLayout::kX2, q);
}

// DIVIDE on an arc: a point within the span splits it (the piece beyond the
// point added after it), else the nearer end (Manhattan) moves to the point.
void DivideArc(tCadEngine& engine, std::uint8_t* arc, double qx, double qy,
               std::vector<std::uint8_t>& added) {
    const tPoint start = PointAt(arc, ArcLayout::kStartX), centre = PointAt(arc, ArcLayout::kCentreX),
                 end = PointAt(arc, ArcLayout::kEndX);
    // Moves qx and qy onto the circle through the arc's start, so that the new ends lie on the
    // same radius as the old ones.
    cadProjectToCircle(centre.x, centre.y, Distance(centre, start), qx, qy);
    const tPoint q{qx, qy};
    if (cadPointInArcSpan(q.x, q.y, start.x, start.y, centre.x, centre.y, end.x, end.y,
                          cadGet<std::int16_t>(arc, ArcLayout::kCw))) {
        added.assign(engine.GetPrototype(kRecArc), engine.GetPrototype(kRecArc) + kArcLength);
        std::uint8_t* piece = added.data();
        // Everything after the end point: direction, symbol, pen, line type,
        // width, ratio and angle.
        std::memcpy(piece + ArcLayout::kCw, arc + ArcLayout::kCw, kArcLength - ArcLayout::kCw);
        SetPoint(piece, ArcLayout::kStartX, q);
        SetPoint(piece, ArcLayout::kCentreX, centre);
        SetPoint(piece, ArcLayout::kEndX, end);
        SetPoint(arc, ArcLayout::kEndX, q);
        return;
    }
    // With the centre at (0,0), a start at (10,0), an end at (0,10) and the point at about
    // (7.07,-7.07) outside the span, the sums are 10 to the start and about 24.1 to the end, so
    // the start moves. Equal sums move the end.
    if (cadManhattanDistance(start.x, start.y, q.x, q.y) < cadManhattanDistance(end.x, end.y, q.x, q.y))
        SetPoint(arc, ArcLayout::kStartX, q);
    else
        SetPoint(arc, ArcLayout::kEndX, q);
}

}  // namespace

// Shifts one element, redraws it and updates its object's extents. It records no undo, so the
// caller must push the object first, as cadMoveElement does.
int cadMoveElementBy(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element, double dx,
                     double dy) {
    engine.GetVirtualDrawing().SetChanged(true);
    engine.SetDataDirty(true);
    // This draw has to come before the shift, while the record still holds the old coordinates.
    engine.DrawElement(element, true);
    ShiftElement(engine, object, element, dx, dy);
    engine.DrawElement(element);
    engine.UpdateObjectExtents(object);
    return 0;
}

// Splits or extends one line or arc per round. The picked object is made the current object first,
// because a split adds a record and AddRecord is given no object to put it in. A cancelled
// question or a pick that finds nothing ends the loop.
std::int32_t cadDivide(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    for (;;) {
        tPick pick;
        const tPickResult found = PickElement(engine, "Select line or arc to be divided or extended",
                                              kFilterLinesArcsPolylines, pick);
        if (found == tPickResult::kCancelled || found == tPickResult::kNotFound)
            break;
        const int type = cadRecordType(pick.element);
        // The type is tested before the refusal, so a polyline gets this message even when its
        // layer may not be edited.
        if (type != kRecLine && type != kRecArc) {
            cadInfoBox("Selected entity must be a line or an arc");
            continue;
        }
        if (found == tPickResult::kRefused)
            continue;
        double qx = 0, qy = 0;
        if (cadAskDrawingPoint(engine,
                               "Enter point where you want to divide element( or point to extend it to)", qx,
                               qy) != 0)
            break;
        if (!Reload(engine, pick))
            continue;
        std::uint8_t* object = pick.object;
        // Making the object current gives it another address, but the element keeps its distance
        // from the object's start. The offset is taken now and added to the new address further
        // down.
        const std::ptrdiff_t at = pick.element - pick.object;
        const std::uint8_t mark = tPatternHeader(object).GetMark();
        const bool madeCurrent = !vd.IsCurrentObject(object);
        if (madeCurrent) {
            // A failure here leaves the drawing unmarked and the earlier undo store intact, since
            // both are touched only afterwards.
            if (vd.MakePatternCurrent(object) != 0)
                continue;
            object = vd.CurrentObject();
        }
        MarkChanged(engine);
        engine.ClearUndo();
        engine.PushUndo(object);
        std::uint8_t* element = object + at;
        engine.DrawElement(element, true);
        std::vector<std::uint8_t> added;
        if (type == kRecLine)
            DivideLine(engine, element, qx, qy, added);
        else
            DivideArc(engine, element, qx, qy, added);
        // An arc pauses even when only its end moved, a line only when it was split.
        if (!added.empty() || type == kRecArc)
            PauseUnlessMacro();
        engine.DrawElement(element);
        if (!added.empty()) {
            std::uint8_t* piece = engine.AddRecord(added.data());
            if (piece != nullptr)
                engine.DrawElement(piece);
        }
        // The address is fetched again after the record was added, and not carried over from
        // before.
        object = vd.CurrentObject();
        engine.UpdateObjectExtents(object);
        // Puts back the mark the object had before it was made current, so that the edit does not
        // change the selection.
        tPatternHeader(object).SetMark(mark);
        // An object that was already current when picked stays current; only one made current in
        // this round is closed again.
        if (madeCurrent)
            vd.addpat("_");
        ++count;
    }
    cadUpdateHandles(engine, 1);
    return count;
}

// Joins two lines into one: the first line is stretched to the far end of the second, which is
// then removed. A miss on the first pick asks again, while a miss on the second, the same line
// twice or a refused move ends the verb. Each join clears the undo store, so it holds the last
// join.
std::int32_t cadJoinLine(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    for (;;) {
        tPick first;
        tPickResult found = PickElement(engine, "Select first line to be joined", kFilterLines, first);
        if (found == tPickResult::kCancelled)
            break;
        if (found == tPickResult::kNotFound) {
            cadErrorBox("Line not found near selection point");
            continue;
        }
        if (found == tPickResult::kRefused)
            continue;
        tPick second;
        found = PickElement(engine, "Select second line to be joined", kFilterLines, second);
        if (found == tPickResult::kCancelled)
            break;
        if (found == tPickResult::kNotFound) {
            cadErrorBox("Line not found near selection point");
            break;
        }
        if (found == tPickResult::kRefused)
            continue;
        const tElementPick& a = first.place;
        const tElementPick& b = second.place;
        // True when both picks come from one store, either the current object or the same drawing.
        // Two different objects of one drawing pass as well, so the element offsets decide whether
        // it is the same line.
        const bool sameObject =
            a.inCurrentObject == b.inCurrentObject && (a.inCurrentObject || a.drawing == b.drawing);
        if (sameObject && a.elementOffset == b.elementOffset) {
            cadErrorBox("Same line has been selected");
            break;
        }
        // Both lines in one drawing in memory: the second object joins the
        // first one's drawing (the current object is always at hand).
        bool had = Reload(engine, second);
        if (had && !a.inCurrentObject && !b.inCurrentObject && a.drawing != b.drawing) {
            int from = b.drawing;
            had = vd.MovePatternBetweenDrawings(a.drawing, 0, from, second.object, second.element) == 0;
        }
        // The first line is loaded last, after any move, so that its pointers are fresh. The
        // second is not reloaded after a move, because its place still names the drawing it came
        // from.
        if (!had || !Reload(engine, first)) {
            cadErrorBox("Join not allowed on this drawing ");
            break;
        }
        MarkChanged(engine);
        engine.ClearUndo();
        engine.PushUndo(first.object);
        // Two lines of one object need a single record of it.
        if (second.object != first.object)
            engine.PushUndo(second.object);
        engine.DrawElement(first.element, true);
        engine.DrawElement(second.element, true);
        const tPoint s2 = PointAt(second.element, LineLayout::kX1),
                     e2 = PointAt(second.element, LineLayout::kX2);
        const tPoint p2{second.x, second.y};
        // Takes the end of the second line that lies away from its pick. With a first line from
        // (0,0) to (4,0) picked near (4,0) and a second from (6,0) to (10,0) picked near (6,0),
        // far is (10,0), and the first line becomes (0,0) to (10,0).
        const tPoint far = Distance(e2, p2) < Distance(s2, p2) ? s2 : e2;
        const tPoint s1 = PointAt(first.element, LineLayout::kX1),
                     e1 = PointAt(first.element, LineLayout::kX2);
        const tPoint p1{first.x, first.y};
        SetPoint(first.element, Distance(e1, p1) < Distance(s1, p1) ? LineLayout::kX2 : LineLayout::kX1, far);
        engine.DrawElement(first.element);
        // Removing the second line moves what lies behind it in its store.
        const std::int32_t removed = cadRecordLength(second.element);
        // The first object moves down only if it shares a store with the second and lies behind
        // it. If a record of 100 bytes is removed, a first object at 5000 is then found at 4900.
        // Two lines of one object give equal addresses and no shift.
        const bool shifts = vd.IsCurrentObject(first.object) == vd.IsCurrentObject(second.object) &&
                            first.object > second.object;
        vd.RemoveElement(second.object, second.element);
        std::uint8_t* firstObject = shifts ? first.object - removed : first.object;
        engine.UpdateObjectExtents(firstObject);
        if (second.object != first.object)
            engine.UpdateObjectExtents(second.object);
        ++count;
    }
    cadUpdateHandles(engine, 1);
    return count;
}

// Sets a line to a typed length by moving the end away from the pick along the line's own
// direction. Each changed line clears the undo store first. A cancelled pick or an unanswered
// length ends the verb.
std::int32_t cadTrimLineLength(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int32_t count = 0;
    for (;;) {
        tPick pick;
        const tPickResult found = PickLineToChange(engine, "Select line to modify near fixed end", pick);
        if (found == tPickResult::kCancelled)
            break;
        if (found != tPickResult::kFound)
            continue;
        const tPoint start = PointAt(pick.element, LineLayout::kX1),
                     end = PointAt(pick.element, LineLayout::kX2);
        const double length = Distance(start, end);
        if (length == 0)
            continue;  // no direction to measure along
        // The line is drawn in this mode before the question, so an unanswered question has to
        // draw it again before leaving.
        engine.DrawElement(pick.element, true);
        const tPoint p{pick.x, pick.y};
        const double toStart = Distance(p, start), toEnd = Distance(p, end);
        // A pick midway (within rounding) keeps the end.
        const bool startFixed = toEnd - toStart > 1e-12 * std::max(toStart, toEnd);
        const tPoint fixed = startFixed ? start : end, other = startFixed ? end : start;
        // The length is offered and typed in world units but stored in drawing units, so it is
        // converted on the way out and back.
        double wanted = engine.DrawingToWorldLength(length);
        const bool answered = prompts.AskDouble("Enter new line length", wanted) == 0;
        if (!Reload(engine, pick))
            break;
        if (!answered) {
            engine.DrawElement(pick.element);
            break;
        }
        const double newLength = engine.WorldToDrawingLength(wanted);
        // The unit direction times the new length, measured from the fixed end. With the fixed end
        // at (0,0), the other at (3,4) and a length of 5, a new length of 10 gives (6,8).
        const tPoint moved{fixed.x + (other.x - fixed.x) / length * newLength,
                           fixed.y + (other.y - fixed.y) / length * newLength};
        engine.ClearUndo();
        engine.PushUndo(pick.object);
        SetPoint(pick.element, startFixed ? LineLayout::kX2 : LineLayout::kX1, moved);
        FinishChange(engine, pick);
        ++count;
    }
    cadUpdateHandles(engine, 1);
    return count;
}

// Trims any number of lines to one cutting line. Returns -1 when no cutting line was picked, and
// otherwise the number of lines trimmed, which may be 0.
std::int32_t cadTrimMultipleLines(tCadEngine& engine) {
    tPick cutting;
    const tPickResult cut = PickElement(engine, "Select line to be trimmed to", kFilterLines, cutting);
    if (cut == tPickResult::kCancelled)
        return -1;
    if (cut == tPickResult::kNotFound) {
        cadErrorBox(kNoLine);
        return -1;
    }
    // The cutting line as found; it may lie in a drawing the walk swaps out.
    std::vector<std::uint8_t> cutLine(cutting.element, cutting.element + cadRecordLength(cutting.element));
    double ca = 0, cb = 0, cc = 0;
    cadElementLineEquation(cutLine.data(), ca, cb, cc);
    const tPoint c1 = PointAt(cutLine.data(), LineLayout::kX1), c2 = PointAt(cutLine.data(), LineLayout::kX2);
    // Cleared once for the whole run, unlike in the length verb; PushOnce then keeps each object's
    // state from before its first trim.
    engine.ClearUndo();
    std::set<std::int32_t> pushed;
    std::int32_t count = 0;
    for (;;) {
        tPick pick;
        const tPickResult found = PickLineToChange(engine, "Select line to trim (on side to keep)", pick);
        if (found == tPickResult::kCancelled)
            break;
        if (found != tPickResult::kFound)
            continue;
        double a = 0, b = 0, c = 0, kx = 0, ky = 0;
        cadElementLineEquation(pick.element, a, b, c);
        // A result of 0 means there is no crossing to trim to, as with parallel lines, and the
        // line is left alone. The crossing comes from the two line equations, so it can lie beyond
        // the drawn ends of either line.
        if (cadIntersectLines(a, b, c, ca, cb, cc, kx, ky) == 0)
            continue;
        PushOnce(engine, pushed, pick.object);
        engine.DrawElement(pick.element, true);
        double x1 = cadGet<double>(pick.element, LineLayout::kX1),
               y1 = cadGet<double>(pick.element, LineLayout::kY1);
        double x2 = cadGet<double>(pick.element, LineLayout::kX2),
               y2 = cadGet<double>(pick.element, LineLayout::kY2);
        // The pick point tells which side of the crossing stays. The ends are worked on as copies,
        // and both are written back, since either may have moved.
        cadMoveSegmentEndByAngle(pick.x, pick.y, kx, ky, x1, y1, x2, y2, kx, ky, c1.x, c1.y, c2.x, c2.y);
        SetPoint(pick.element, LineLayout::kX1, {x1, y1});
        SetPoint(pick.element, LineLayout::kX2, {x2, y2});
        FinishChange(engine, pick);
        ++count;
    }
    cadUpdateHandles(engine, 1);
    return count;
}

// Gives a picked object a new hook point by writing its two hook fields; the coordinates in its
// elements are not touched here. Without a view the cursor and marker steps are skipped and the
// hook still changes.
std::int32_t cadChangeHookPoint(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view != nullptr)
        cadDrawPatternHandles(*view, 0);
    tLayerTable& layers = engine.GetLayerTable();
    std::int32_t count = 0;
    for (;;) {
        tPick pick;
        const tPickResult found = PickElement(engine, "Select object for hook change", kFilterAny, pick);
        if (found == tPickResult::kCancelled)
            break;
        if (found != tPickResult::kFound)
            continue;
        MarkChanged(engine);
        engine.ClearUndo();
        engine.PushUndo(pick.object);
        if (!cadLayerEditable(engine, pick.object)) {
            cadHighlightObject(engine, pick.object);
            cadInfoBox("object not in current layer.. either change layers or set alllayer toggle on");
            cadInfoBox("object is in layer '%s'.  You are in layer '%s'", LayerOf(engine, pick.object),
                       LayerName(engine, layers.GetCurrentLayer()));
            cadDelay(300);
            cadHighlightObject(engine, pick.object);
            continue;
        }
        tPatternHeader header(pick.object);
        const tPoint old{header.Get(PatternLayout::kHookX), header.Get(PatternLayout::kHookY)};
        cadHighlightObject(engine, pick.object);
        // The cursor is put on the old hook, so the question for the new point starts from there.
        engine.SetCursorPosition(old.x, old.y);
        if (view != nullptr) {
            view->Cursor().SetPosition(old.x, old.y);
            view->Input().JumpToCursor();
        }
        double x = 0, y = 0;
        const bool answered = cadAskDrawingPoint(engine, "Enter new hook point", x, y) == 0;
        if (!Reload(engine, pick))
            break;
        if (answered) {
            if (view != nullptr) {
                // The old marker is drawn again in erase mode to take it away. Normal mode must be
                // back before the new marker is drawn, or that one would be erased too.
                cadSetEraseMode();
                cadDrawViewMarker(*view, old.x, old.y, 5, 3);
                cadSetNormalMode();
            }
            tPatternHeader moved(pick.object);
            moved.Set(PatternLayout::kHookX, x);
            moved.Set(PatternLayout::kHookY, y);
            if (view != nullptr)
                cadDrawViewMarker(*view, x, y, 5, 3);
            ++count;
        }
        // The highlight is switched off on both paths, before an unanswered question ends the
        // loop.
        cadHighlightObject(engine, pick.object);
        if (!answered)
            break;
    }
    cadUpdateHandles(engine, 1);
    return count;
}

// Moves a series of elements by one displacement, asked once after the first element is confirmed.
// Later picks need only their confirmation, and a cancelled pick ends the series.
std::int32_t cadMoveElement(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // One pick with the refusals of the verb: kFound for a confirmed element,
    // kRefused to ask again, kCancelled (also nothing found at the first pick) to end.
    auto pickToMove = [&](const char* prompt, const char* layerFormat, bool first, tPick& pick) {
        const tPickResult found = PickElement(engine, prompt, kFilterAny, pick);
        // A miss ends the verb only at the first pick. In the later rounds it counts as a refusal,
        // so a stray click does not break off the series.
        if (found == tPickResult::kCancelled || (first && found == tPickResult::kNotFound))
            return tPickResult::kCancelled;
        if (found != tPickResult::kFound || IsObjectPick(pick))
            return tPickResult::kRefused;
        cadHighlightElement(engine, pick.element);
        // The confirmation is asked only when the layer test passes.
        const bool yes = PassesLayerTest(engine, pick, layerFormat) && prompts.Confirm("Correct element ?");
        // The confirmation is a question too, so the element is found again before its highlight
        // is switched off.
        if (!Reload(engine, pick))
            return tPickResult::kRefused;
        cadHighlightElement(engine, pick.element);
        return yes ? tPickResult::kFound : tPickResult::kRefused;
    };
    tPick pick;
    tPickResult found = tPickResult::kRefused;
    while (found == tPickResult::kRefused)
        found = pickToMove("Select element to move", "Element is in layer '%s' .. Switch all layer on", true,
                           pick);
    if (found == tPickResult::kCancelled)
        return 0;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (cadAskDrawingPoint(engine, "Enter a point that must move", fromX, fromY) != 0 ||
        cadAskDrawingPoint(engine, "Enter point it must move to", toX, toY) != 0)
        return 0;
    // Moving (2,3) to (5,7) gives dx 3 and dy 4, which then apply to every element of the run.
    const double dx = toX - fromX, dy = toY - fromY;
    // Cleared only after both points are answered, so cancelling before that keeps the earlier
    // undo store.
    engine.ClearUndo();
    std::set<std::int32_t> pushed;
    std::int32_t count = 0;
    do {
        // In this do loop, continue goes on to the condition at the bottom, so a refused pick
        // leads to the next question and moves nothing.
        if (found != tPickResult::kFound || !Reload(engine, pick))
            continue;
        PushOnce(engine, pushed, pick.object);
        cadMoveElementBy(engine, pick.object, pick.element, dx, dy);
        ++count;
    } while ((found = pickToMove("Select next element to be moved",
                                 "Element is in layer %s .. Switch all layer on", false, pick)) !=
             tPickResult::kCancelled);
    cadUpdateHandles(engine, 1);
    return count;
}

// Flips the balloon flag of one text per round, until a cancelled pick or one that finds no text.
// Picking the same text twice brings back its first state.
std::int32_t cadAddRemoveBalloon(tCadEngine& engine) {
    std::int32_t count = 0;
    for (;;) {
        tPick pick;
        const tPickResult found =
            PickElement(engine, "Select text that you want to add/remove balloon to", kFilterTexts, pick);
        if (found == tPickResult::kCancelled || found == tPickResult::kNotFound)
            break;
        if (found == tPickResult::kRefused)
            continue;
        MarkChanged(engine);
        engine.ClearUndo();
        engine.PushUndo(pick.object);
        engine.DrawElement(pick.element, true);
        // The style object works on the bytes inside the text record, so setting the flag changes
        // the drawing directly.
        tTextDefault style(pick.element + TextLayout::kDefaults);
        style.SetFlag7(style.GetStyleBit7() == 0 ? 1 : 0);
        engine.DrawElement(pick.element);
        // The extents are recomputed after the flag has changed, as after the other edits of an
        // element.
        engine.UpdateObjectExtents(pick.object);
        ++count;
    }
    cadUpdateHandles(engine, 1);
    return count;
}
