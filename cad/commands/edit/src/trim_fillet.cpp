/*
 * Joins pairs of lines and arcs at a corner, sharp or with a fillet arc, and cuts chamfers between
 * pairs of lines. RunCorners settles the options and repeats CornerPass until a pass asks to stop;
 * cadChamfer does the same with ChamferPass. A pass picks the elements, checks that they may be
 * changed, loads their records, puts their objects into the undo step, and only then writes new
 * end points. The geometry is worked out from the copies taken by the search, so moving the first
 * element does not disturb the calculation for the second. The options live in the engine's
 * trimSettings and carry over to the next command.
 */
#include "cad/edit/trim_fillet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/option_bars.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor_lock.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "cad/store/value_format.h"

namespace {

struct tPoint {
    double x = 0, y = 0;
};

double Distance(const tPoint& a, const tPoint& b) {
    return cadPointDistance(a.x, a.y, b.x, b.y);
}

// Of two candidate points, the one nearer the reference (the first on a tie).
tPoint Nearer(const tPoint& reference, const tPoint& a, const tPoint& b) {
    return Distance(reference, b) < Distance(reference, a) ? b : a;
}

tPoint Midpoint(const tPoint& a, const tPoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void MarkChanged(tDrawingDocument& engine) {
    engine.GetVirtualDrawing().SetChanged(true);
    engine.SetDataDirty(true);
}

// The pen, line type, width and line symbol a new element takes from an old one.
struct tLineLook {
    std::int32_t pen = 0;
    int lineType = 0;
    double width = 0;
    int symbol = 0;
};

// Lines and arcs keep these values at different offsets. Whatever is not a line is read as an arc,
// so the caller must pass one of the two.
tLineLook LookOf(const std::uint8_t* element) {
    const bool line = cadRecordType(element) == kRecLine;
    tLineLook look;
    look.pen = cadGet<std::int32_t>(element, line ? LineLayout::kPen : ArcLayout::kPen);
    look.lineType = element[line ? LineLayout::kLineType : ArcLayout::kLineType];
    look.width = cadGet<float>(element, line ? LineLayout::kWidth : ArcLayout::kWidth);
    look.symbol = cadGet<std::int16_t>(element, line ? LineLayout::kStyle : ArcLayout::kStyle);
    return look;
}

// Each object goes into the pass's undo step once, just before its first change.
class tStepRecorder {
public:
    explicit tStepRecorder(tDrawingDocument& engine) : m_engine(engine) {}
    void Record(const std::uint8_t* object) {
        // Objects are told apart by address, so two elements of one object give a single undo
        // record. The recorder serves one pass, during which the recorded objects must stay where
        // they are.
        if (std::find(m_done.begin(), m_done.end(), object) != m_done.end())
            return;
        m_engine.PushUndo(object);
        m_done.push_back(object);
    }

private:
    tDrawingDocument& m_engine;
    std::vector<const std::uint8_t*> m_done;
};

// The pick's object lies in a virtual drawing that may not be changed.
bool Protected(tDrawingDocument& engine, const tElementPick& pick) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // A pick in the current object counts as changeable without a look at the drawing list; the
    // range test keeps GetEntry from being called with an index outside it.
    return !pick.inCurrentObject && pick.drawing >= 0 && pick.drawing < vd.GetDrawingCount() &&
           !vd.GetEntry(pick.drawing).changeable;
}

bool LayerLocked(tDrawingDocument& engine, std::uint8_t* object) {
    return engine.GetLayerTable().IsLocked(tPatternHeader(object).GetLayer());
}

// Both picked objects moved into the changeable drawing and loaded there;
// false when that is not allowed.
bool LoadPair(tDrawingDocument& engine, const tElementPick& first, const tElementPick& second,
              std::uint8_t*& object1, std::uint8_t*& element1, std::uint8_t*& object2,
              std::uint8_t*& element2) {
    // The move has to come first, since the pointers must refer to the records in their new place.
    // After a false return some of the four pointers may already be set, so callers must not use
    // them.
    tElementPicks picks{first, second};
    return cadMovePicksToChangeable(engine, picks) && cadLoadPick(engine, picks.second, object2, element2) &&
           cadLoadPick(engine, picks.first, object1, element1);
}

// ---- Corner geometry ----

enum class tCornerOutcome { kMade, kInfoBeep, kErrorBeep, kEnd };

// The fillet centre C, the corner K where the elements themselves meet, the
// tangent points T1 and T2 of the first and second element, and whether a
// fillet arc joins them.
struct tCorner {
    // When no arc is added, the tangent points fall together with the centre, and both elements
    // end at that one point.
    tPoint centre, corner, t1, t2;
    bool addArc = false;
};

// The line a*x + b*y = c, with (a, b) as its normal. The offsets add the radius straight to c,
// which relies on that normal having length 1.
struct tLineForm {
    double a = 0, b = 0, c = 0;
};

tLineForm FormOf(const std::uint8_t* line) {
    tLineForm f;
    cadElementLineEquation(line, f.a, f.b, f.c);
    return f;
}

// For a centre lying on the offset line, this is the point where the fillet touches the line.
tPoint Foot(const tLineForm& f, const tPoint& p) {
    tPoint q;
    cadPerpendicularIntersect(f.a, f.b, f.c, p.x, p.y, 0, q.x, q.y);
    return q;
}

// The point is taken by value because the projection rewrites it in place; the caller's centre
// stays as it was.
tPoint OnCircle(double cx, double cy, double radius, tPoint p) {
    cadProjectToCircle(cx, cy, radius, p.x, p.y);
    return p;
}

// Measured from the centre to the start point; the end point is not consulted.
double RadiusOf(const tGeomArc& arc) {
    return cadPointDistance(arc.sx, arc.sy, arc.cx, arc.cy);
}

// The offset circle of a fillet of radius r: inside the arc's circle when the
// pick lies inside it.
double OffsetRadius(const tGeomArc& arc, const tPoint& pick, double r) {
    // With a radius of 10 and a fillet of 2, a pick 7 from the centre gives 8 and a pick 13 away
    // gives 12. A pick exactly on the circle counts as outside.
    const double radius = RadiusOf(arc);
    return cadPointDistance(pick.x, pick.y, arc.cx, arc.cy) < radius ? radius - r : radius + r;
}

// Both lines are shifted by r towards the pick, and the fillet centre is where the shifted lines
// meet. For the lines y = 0 and x = 0, a pick at (5, 5) and r = 2, the centre is (2, 2), the
// corner (0, 0), and the tangent points (2, 0) and (0, 2).
tCornerOutcome LineAndLine(const std::uint8_t* line1, const std::uint8_t* line2, const tPoint& pick, double r,
                           tCorner& k) {
    const tLineForm f1 = FormOf(line1), f2 = FormOf(line2);
    const double o1 = cadOffsetLineConstant(pick.x, pick.y, f1.a, f1.b, f1.c, r);
    const double o2 = cadOffsetLineConstant(pick.x, pick.y, f2.a, f2.b, f2.c, r);
    // Parallel lines have no meeting point, so there is no corner to make.
    if (cadIntersectLines(f1.a, f1.b, o1, f2.a, f2.b, o2, k.centre.x, k.centre.y) == 0)
        return tCornerOutcome::kInfoBeep;
    // The result needs no test: these lines have the same directions as the shifted ones, which
    // have just been found to meet.
    cadIntersectLines(f1.a, f1.b, f1.c, f2.a, f2.b, f2.c, k.corner.x, k.corner.y);
    k.addArc = r > 0;
    // With r = 0 the lines were not shifted, so the centre already is the corner.
    k.t1 = k.addArc ? Foot(f1, k.centre) : k.centre;
    k.t2 = k.addArc ? Foot(f2, k.centre) : k.centre;
    return tCornerOutcome::kMade;
}

// The reference point that chooses between two meetings is the pick of the
// line's own side: the second point when the line is the first element.
tCornerOutcome LineAndArc(const std::uint8_t* line, const std::uint8_t* arcElement, bool arcFirst,
                          const tPoint& pick, const tPoint& pick2, double r, tCorner& k) {
    const tLineForm f = FormOf(line);
    const tGeomArc arc = cadArcOfElement(arcElement);
    const double radius = RadiusOf(arc);
    // With two picks this is the point given for the arc, whichever element came first; with one
    // pick both points are the same.
    const tPoint reference = arcFirst ? pick : pick2;
    tPoint m1, m2;
    // The count of meetings decides the case: one is a touching point, two leave a choice, and
    // none means that line and circle do not reach each other, though a fillet may still bridge
    // the gap.
    const int own = cadIntersectLineCircle(f.a, f.b, f.c, arc.cx, arc.cy, radius, m1.x, m1.y, m2.x, m2.y);
    if (own == 1) {
        // The line touches the circle: both end at the touching point, no arc.
        k.centre = k.corner = k.t1 = k.t2 = m1;
        k.addArc = false;
        return tCornerOutcome::kMade;
    }
    // The shift goes to the side of the first pick, and the offset circle is chosen by the same
    // pick, so the fillet lies where the user pointed.
    const double offset = cadOffsetLineConstant(pick.x, pick.y, f.a, f.b, f.c, r);
    tPoint c1, c2;
    const int n = cadIntersectLineCircle(f.a, f.b, offset, arc.cx, arc.cy, OffsetRadius(arc, pick, r), c1.x,
                                         c1.y, c2.x, c2.y);
    if (n == 0)
        return tCornerOutcome::kInfoBeep;
    k.centre = n == 1 ? c1 : Nearer(reference, c1, c2);
    // Without a real meeting, the midpoint of the picks stands in for the corner. It serves only
    // to judge which ends move; the ends themselves go to the tangent points.
    k.corner = own == 2 ? Nearer(reference, m1, m2) : Midpoint(pick, pick2);
    k.addArc = r > 0;
    const tPoint onLine = k.addArc ? Foot(f, k.centre) : k.centre;
    const tPoint onArc = k.addArc ? OnCircle(arc.cx, arc.cy, radius, k.centre) : k.centre;
    // The parameters come as line and arc, but the tangent points must go back in the order of
    // picking, because the caller moves the first element to t1 and the second to t2.
    k.t1 = arcFirst ? onArc : onLine;
    k.t2 = arcFirst ? onLine : onArc;
    return tCornerOutcome::kMade;
}

// The fillet centre lies r away from both circles, so it is a meeting of the two offset circles.
// For circles of radius 10 about (0, 0) and (24, 0), a pick at (12, 4) and r = 3, both offset
// radii are 13; they meet at (12, 5) and (12, -5), and the first is nearer the pick.
tCornerOutcome ArcAndArc(const std::uint8_t* arcElement1, const std::uint8_t* arcElement2, const tPoint& pick,
                         const tPoint& pick2, double r, tCorner& k) {
    const tGeomArc a1 = cadArcOfElement(arcElement1), a2 = cadArcOfElement(arcElement2);
    const double r1 = RadiusOf(a1), r2 = RadiusOf(a2);
    tPoint m1, m2;
    const int own = cadIntersectCircles(a1.cx, a1.cy, r1, a2.cx, a2.cy, r2, m1.x, m1.y, m2.x, m2.y);
    if (own == 1) {
        // Touching circles end at their touching point, which lies on both;
        // a point of an offset circle would leave each arc's end off its circle.
        k.centre = k.corner = k.t1 = k.t2 = m1;
        k.addArc = false;
        return tCornerOutcome::kMade;
    }
    tPoint c1, c2;
    const int n = cadIntersectCircles(a1.cx, a1.cy, OffsetRadius(a1, pick, r), a2.cx, a2.cy,
                                      OffsetRadius(a2, pick, r), c1.x, c1.y, c2.x, c2.y);
    // Unlike the pairs with a line, which beep and let the user pick again, two arcs without a
    // fillet centre end the command.
    if (n == 0)
        return tCornerOutcome::kEnd;
    k.centre = Nearer(pick, c1, c2);
    k.corner = own == 2 ? Nearer(pick, m1, m2) : Midpoint(pick, pick2);
    k.addArc = r > 0;
    // The centre is pulled onto each arc's own circle, so the moved ends keep the radius of their
    // arcs.
    k.t1 = OnCircle(a1.cx, a1.cy, r1, k.centre);
    k.t2 = OnCircle(a2.cx, a2.cy, r2, k.centre);
    return tCornerOutcome::kMade;
}

tCornerOutcome CornerOf(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second,
                        const tPoint& pick, const tPoint& pick2, double r, tCorner& k) {
    // This also catches an empty copy, as when no second element was found, before the record
    // types are read from it.
    if (first.size() < static_cast<std::size_t>(kLineLength) ||
        second.size() < static_cast<std::size_t>(kLineLength))
        return tCornerOutcome::kErrorBeep;
    const int t1 = cadRecordType(first.data()), t2 = cadRecordType(second.data());
    if (t1 == kRecLine && t2 == kRecLine)
        return LineAndLine(first.data(), second.data(), pick, r, k);
    if (t1 == kRecLine && t2 == kRecArc)
        return LineAndArc(first.data(), second.data(), false, pick, pick2, r, k);
    // The arguments are swapped to fit the line-then-arc order, and arcFirst tells the function to
    // swap the tangent points back.
    if (t1 == kRecArc && t2 == kRecLine)
        return LineAndArc(second.data(), first.data(), true, pick, pick2, r, k);
    if (t1 == kRecArc && t2 == kRecArc)
        return ArcAndArc(first.data(), second.data(), pick, pick2, r, k);
    return tCornerOutcome::kErrorBeep;
}

// One end of a picked element moved to its tangent point, judged by its pick
// and the corner; other is the other element as it was picked.
void MoveElementEnd(tDrawingDocument& engine, std::uint8_t* element, const std::vector<std::uint8_t>& other,
                    const tPoint& pick, const tPoint& corner, const tPoint& to) {
    // The element must be erased while the record still holds its old end points; after the change
    // the old picture could no longer be drawn over.
    engine.DrawElement(element, true);
    if (cadRecordType(element) == kRecLine) {
        using L = LineLayout;
        double x1 = cadGet<double>(element, L::kX1), y1 = cadGet<double>(element, L::kY1);
        double x2 = cadGet<double>(element, L::kX2), y2 = cadGet<double>(element, L::kY2);
        if (cadRecordType(other.data()) == kRecLine) {
            // The end points of the other line are passed along as they were picked, since by now
            // its own record may already have been shortened.
            cadMoveSegmentEndByAngle(
                pick.x, pick.y, corner.x, corner.y, x1, y1, x2, y2, to.x, to.y,
                cadGet<double>(other.data(), L::kX1), cadGet<double>(other.data(), L::kY1),
                cadGet<double>(other.data(), L::kX2), cadGet<double>(other.data(), L::kY2));
            // This helper is not given the document, so the change is marked here; the two other
            // end-moving functions mark it themselves.
            MarkChanged(engine);
        } else {
            cadMoveLineEndToPoint(engine, pick.x, pick.y, corner.x, corner.y, x1, y1, x2, y2, to.x, to.y);
        }
        cadPut(element, L::kX1, x1);
        cadPut(element, L::kY1, y1);
        cadPut(element, L::kX2, x2);
        cadPut(element, L::kY2, y2);
    } else {
        using A = ArcLayout;
        double sx = cadGet<double>(element, A::kStartX), sy = cadGet<double>(element, A::kStartY);
        double ex = cadGet<double>(element, A::kEndX), ey = cadGet<double>(element, A::kEndY);
        // Only the start or the end moves. The centre and direction are passed as values and not
        // written back, so the arc stays on its circle.
        cadMoveArcEndToPoint(engine, pick.x, pick.y, corner.x, corner.y, sx, sy,
                             cadGet<double>(element, A::kCentreX), cadGet<double>(element, A::kCentreY), ex,
                             ey, cadGet<std::int16_t>(element, A::kCw), to.x, to.y);
        cadPut(element, A::kStartX, sx);
        cadPut(element, A::kStartY, sy);
        cadPut(element, A::kEndX, ex);
        cadPut(element, A::kEndY, ey);
    }
    engine.DrawElement(element);
}

// Brings the result of atan2 from the range -180 to 180 up to 0 to 360: straight down is -90 and
// becomes 270.
double DirectionDegrees(const tPoint& from, const tPoint& to) {
    const double a = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// The fillet arc from T1 about C to T2, the short way round.
void AddFilletArc(tCadEngine& engine, const tCorner& k, const tLineLook& look) {
    const double start = DirectionDegrees(k.centre, k.t1);
    double end = DirectionDegrees(k.centre, k.t2);
    // Adding a turn makes the difference the anticlockwise sweep. From 350 to 20 it is 30, so the
    // arc runs anticlockwise; from 20 to 350 it is 330, more than half a turn, so it runs
    // clockwise. Exactly 180 stays anticlockwise.
    if (end < start)
        end += 360;
    const int clockwise = end - start > 180 ? 1 : 0;
    cadAddArc(engine, k.t1.x, k.t1.y, k.centre.x, k.centre.y, k.t2.x, k.t2.y, clockwise, look.lineType,
              look.pen, look.width, look.symbol, 1.0, 0.0);
}

// ---- The options ----

tMacroPrompts& Ask(tCadEngine& engine) {
    return engine.Commands().Prompts();
}

// The letter must be given in upper case, as only the text is raised. An empty text never matches.
bool StartsWith(const std::string& text, char letter) {
    return !text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == letter;
}

// The update mode, the two-point picking and (FILLET) the radius; false when
// a question is cancelled. While the command's option bar is shown the
// questions are not asked: the bar's values are taken before each corner.
bool AskCornerOptions(tCadEngine& engine, bool trim, int& mode, bool& twoPoints, double& radius) {
    std::string answer = "2";
    if (Ask(engine).AskString("Update both original elements, just the first or neither (2/1/0)", answer,
                              10) != 0)
        return false;
    // Only the first character counts. An empty answer falls below zero and is clamped to 0, and a
    // 7 or a letter ends up as 2.
    mode = std::clamp((answer.empty() ? 0 : answer[0]) - '0', 0, 2);
    answer = twoPoints ? "Yes" : "No";
    // The mode has been stored through its reference by now, so a cancel here still leaves the new
    // mode in the settings.
    if (Ask(engine).AskString(trim ? "Select trim with two points (else single point)"
                                   : "Select fillet with two points (else single point)",
                              answer, 10) != 0)
        return false;
    twoPoints = StartsWith(answer, 'Y');
    if (!trim) {
        // The radius is stored in drawing units but asked in world units, so it is converted both
        // ways. A minus sign is dropped. TRIM skips the question and runs with its stored radius.
        double world = engine.DrawingToWorldLength(radius);
        Ask(engine).AskDouble("Enter fillet radius (0 to trim)", world);
        radius = engine.WorldToDrawingLength(std::fabs(world));
    }
    return true;
}

// The corner wording is used only when one pick must find both elements and both are changed;
// otherwise the user is asked for the first element alone.
const char* FirstPrompt(bool trim, int mode, bool twoPoints) {
    const bool corner = !twoPoints && mode == kUpdateBoth;
    if (trim)
        return corner ? "Select trim point. (Choose inside of corner)"
                      : "Select line to trim (Choose side to keep)";
    return corner ? "Select corner to fillet. (Choose inside of arc)"
                  : "Select line to fillet (Choose inside of arc)";
}

const char* SecondPrompt(bool trim, int mode) {
    if (mode == kUpdateFirst)
        return trim ? "Select line to trim to" : "Select line to fillet to";
    return trim ? "Select 2nd line to trim" : "Select 2nd line to fillet";
}

// ---- One corner of TRIM or FILLET ----

enum class tPass { kNext, kStop };

// One command's working values. CornerPass reads the options from here, so RunCorners must refresh
// them together with the settings when the option bar is in use.
struct tCornerRun {
    tCadEngine& engine;
    bool trim;
    int mode;
    bool twoPoints;
    double radius;
    std::int32_t corners = 0;
};

// The first element's refusals; true (the message shown) when refused.
bool FirstRefused(tCornerRun& run, const tElementPick& pick, std::uint8_t* object) {
    if (Protected(run.engine, pick)) {
        cadErrorBox("Can't change items on this drawing");
        return true;
    }
    if (LayerLocked(run.engine, object)) {
        cadErrorBox("Can't change items on this locked layer");
        return true;
    }
    return cadCheckLayerEditable(run.engine, object) != 0;
}

// Needed only when the second element is changed too. A pick in a protected drawing, or one that
// cannot be loaded, is refused without a message from here.
bool SecondRefused(tCornerRun& run, const tElementPick& pick) {
    if (Protected(run.engine, pick))
        return true;
    // These pointers serve the layer checks alone; the pass loads the element again before it
    // writes to it.
    std::uint8_t *object = nullptr, *element = nullptr;
    if (!cadLoadPick(run.engine, pick, object, element))
        return true;
    if (LayerLocked(run.engine, object)) {
        cadErrorBox("Can't change items on this locked layer");
        return true;
    }
    return cadCheckLayerEditable(run.engine, object) != 0;
}

// Makes one corner. From the first highlight on, a return must take off the highlights drawn so
// far, which is done by drawing them a second time. kNext lets the user pick again, while kStop
// ends the command.
tPass CornerPass(tCornerRun& run) {
    tCadEngine& engine = run.engine;
    tPoint pick;
    if (cadAskDrawingPoint(engine, FirstPrompt(run.trim, run.mode, run.twoPoints), pick.x, pick.y) != 0)
        return tPass::kStop;
    // Cleared only after a point was given: leaving the command at the prompt keeps the undo step
    // of the last corner.
    engine.ClearUndo();
    tElementPicks picks;
    std::uint8_t *object1 = nullptr, *element1 = nullptr;
    // One pick finds both elements and brings them into the changeable drawing.
    const double found = run.twoPoints
                             ? cadNearestElement(engine, pick.x, pick.y, kRecLineOrArc, picks)
                             : cadNearestElementSelect(engine, pick.x, pick.y, kRecLineOrArc, picks);
    if (found >= kNothingFound || !cadLoadPick(engine, picks.first, object1, element1)) {
        cadBeep();
        return tPass::kNext;
    }
    // The highlights draw the copies taken by the search: the records may
    // move as drawings come and go.
    std::vector<std::uint8_t>& copy1 = picks.first.copy;
    cadHighlightElement(engine, copy1.data());
    if (FirstRefused(run, picks.first, object1)) {
        cadHighlightElement(engine, copy1.data());
        return tPass::kNext;
    }
    // With a single pick, the second element comes from the same search and shares the pick point;
    // two-point picking replaces both below.
    tPoint pick2 = pick;
    tElementPick second = picks.second;
    if (run.twoPoints) {
        if (cadAskDrawingPoint(engine, SecondPrompt(run.trim, run.mode), pick2.x, pick2.y) != 0) {
            cadHighlightElement(engine, copy1.data());
            return tPass::kStop;
        }
        // A separate result keeps the first element's copy, which is still highlighted, from being
        // overwritten by the second search.
        tElementPicks more;
        if (cadNearestElement(engine, pick2.x, pick2.y, kRecLineOrArc, more) >= kNothingFound) {
            cadErrorBeep();
            cadHighlightElement(engine, copy1.data());
            return tPass::kNext;
        }
        second = more.first;
    }
    // In the other modes the second element is only a boundary to measure against, so it may lie
    // on a locked layer or in a protected drawing.
    if (run.mode == kUpdateBoth && SecondRefused(run, second)) {
        cadHighlightElement(engine, copy1.data());
        return tPass::kNext;
    }
    std::vector<std::uint8_t>& copy2 = second.copy;
    // The search may have found a single element, which leaves this copy empty. The pass goes on,
    // and CornerOf turns it down with an error beep.
    if (!copy2.empty())
        cadHighlightElement(engine, copy2.data());
    auto highlightsOff = [&] {
        cadHighlightElement(engine, copy1.data());
        if (!copy2.empty())
            cadHighlightElement(engine, copy2.data());
    };

    tStepRecorder step(engine);
    std::uint8_t *object2 = nullptr, *element2 = nullptr;
    if (run.mode == kUpdateBoth) {
        // Moving the objects into the changeable drawing can change where they lie, so the
        // pointers loaded for the first checks are replaced here.
        if (!LoadPair(engine, picks.first, second, object1, element1, object2, element2)) {
            highlightsOff();
            cadErrorBox(run.trim ? "Trim not allowed on these two elements"
                                 : "Fillet not allowed on these two elements");
            return tPass::kStop;
        }
        // Both objects go into the undo step before either is touched; if both elements belong to
        // the same object, the second call does nothing.
        step.Record(object1);
        step.Record(object2);
    } else {
        // Loaded again because the record may have moved since the first load, for instance during
        // the prompt for the second point.
        if (!cadLoadPick(engine, picks.first, object1, element1)) {
            highlightsOff();
            return tPass::kNext;
        }
        step.Record(object1);
    }
    MarkChanged(engine);
    // The fillet arc takes its look from the first element; a copy too short to be read gives the
    // default look.
    const tLineLook look =
        copy1.size() >= static_cast<std::size_t>(kLineLength) ? LookOf(copy1.data()) : tLineLook{};

    tCorner corner;
    // Uses the copies and not the live records, so the result does not depend on which element is
    // changed first.
    switch (CornerOf(copy1, copy2, pick, pick2, run.radius, corner)) {
        case tCornerOutcome::kMade:
            break;
        case tCornerOutcome::kInfoBeep:
            highlightsOff();
            cadBeep();
            return tPass::kNext;
        case tCornerOutcome::kErrorBeep:
            highlightsOff();
            cadErrorBeep();
            return tPass::kNext;
        case tCornerOutcome::kEnd:
            highlightsOff();
            return tPass::kStop;
    }
    // A moved element is erased and drawn anew; one that stays as it is has just its highlight
    // taken off.
    if (run.mode >= kUpdateFirst)
        MoveElementEnd(engine, element1, copy2, pick, corner.corner, corner.t1);
    else
        cadHighlightElement(engine, copy1.data());
    // The first element has been moved by now, so its copy is passed to show the second where it
    // used to run.
    if (run.mode == kUpdateBoth)
        MoveElementEnd(engine, element2, copy1, pick2, corner.corner, corner.t2);
    else if (!copy2.empty())
        cadHighlightElement(engine, copy2.data());
    // The extents follow from the end points, so they are updated after the moves.
    engine.UpdateObjectExtents(object1);
    if (run.mode == kUpdateBoth)
        engine.UpdateObjectExtents(object2);
    if (corner.addArc) {
        // The arc is added to the current object, which may be neither of the picked ones, so it
        // must be recorded before the arc changes it.
        step.Record(engine.GetVirtualDrawing().CurrentObject());
        AddFilletArc(engine, corner, look);
    }
    ++run.corners;
    return tPass::kNext;
}

// Returns the number of corners made, or -1 when a question was cancelled. The references point
// into the engine's settings, so the answers are the starting values of the next run.
std::int32_t RunCorners(tCadEngine& engine, bool trim) {
    tTrimSettings& s = engine.trimSettings;
    int& mode = trim ? s.trimUpdateMode : s.filletUpdateMode;
    bool& twoPoints = trim ? s.trimTwoPoints : s.filletTwoPoints;
    double& radius = trim ? s.trimRadius : s.filletRadius;
    const tShownBar bar(trim ? tBarSet::Trim : tBarSet::Fillet);
    if (!bar.Shown() && !AskCornerOptions(engine, trim, mode, twoPoints, radius))
        return -1;
    // Saved after the questions, so the early return above has nothing to restore; the loop has a
    // single way out, which leads to the restore.
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    tCornerRun run{engine, trim, mode, twoPoints, radius};
    do {
        // The bar is read again before each corner, so a change made on it between two picks
        // applies to the next one. The values go into the settings as well as into this run.
        if (bar.Shown()) {
            const tBarOptions& o = cadBarOptions();
            run.mode = mode = trim ? o.trimUpdateMode : o.filletUpdateMode;
            run.twoPoints = twoPoints = (trim ? o.trimTwoPoints : o.filletTwoPoints) != 0;
            if (!trim)
                run.radius = radius = o.filletRadius;
        }
    } while (CornerPass(run) == tPass::kNext);
    cadRestoreCursorLock(engine, lock);
    cadUpdateHandles(engine, 1);
    return run.corners;
}

// ---- CHAMFER ----

// The chamfer's mode and sizes; false when a question is cancelled.
bool AskChamferMode(tCadEngine& engine, tTrimSettings& s) {
    std::string answer = "Angle";
    if (Ask(engine).AskString("Chamfer by Angle and distance, or by 2 Distances (A/D)", answer, 20) != 0)
        return false;
    // A blank answer switches to the method not used last. Otherwise a leading D, in either case,
    // means two distances, and anything else means the angle.
    if (answer.find_first_not_of(" \t") == std::string::npos)
        s.chamferByAngle = !s.chamferByAngle;
    else
        s.chamferByAngle = !StartsWith(answer, 'D');
    return true;
}

// Called in each pass, so the sizes can differ from corner to corner. The answers overwrite the
// settings and are offered as defaults the next time.
void AskChamferSizes(tCadEngine& engine, tTrimSettings& s) {
    if (cadInputPending() == 0) {
        // The chamfer bar holds the sizes.
        const tBarOptions& o = cadBarOptions();
        s.chamferByAngle = o.chamferMode == 1;
        s.chamferFirst = o.chamferFirstLength;
        s.chamferSecond = o.chamferSecondValue;
        return;
    }
    tMacroPrompts& prompts = Ask(engine);
    double first = engine.DrawingToWorldLength(s.chamferFirst);
    if (s.chamferByAngle) {
        // chamferSecond holds degrees when chamfering by angle and a length in drawing units
        // otherwise, so only the second use is converted to and from world units.
        double angle = s.chamferSecond;
        // In feet and inches the distance needs the distance prompt, so the two values are asked
        // one after the other instead of in one question of plain numbers.
        if (cadValueFormatOf(engine.GetDrawingState()).units == kUnitsFeetInches) {
            prompts.AskDistance("Enter chamfer distance", first);
            prompts.AskDouble("Enter chamfer angle", angle);
        } else {
            prompts.AskTwoDoubles("Enter chamfer distance and angle", first, angle);
        }
        s.chamferSecond = angle;
    } else {
        double second = engine.DrawingToWorldLength(s.chamferSecond);
        prompts.AskTwoDistances("Enter first and second chamfer distances", first, second);
        s.chamferSecond = engine.WorldToDrawingLength(second);
    }
    s.chamferFirst = engine.WorldToDrawingLength(first);
}

// The nearest line to the point: nothing found stops the command, a refused
// object starts the pass again.
enum class tLinePick { kFound, kRefused, kNone };

// The caller's pick is filled only on kFound. The pointers loaded here serve the layer check and
// are not handed on.
tLinePick PickChamferLine(tCadEngine& engine, const tPoint& at, tElementPick& pick) {
    tElementPicks picks;
    std::uint8_t *object = nullptr, *element = nullptr;
    if (cadNearestElement(engine, at.x, at.y, kRecLine, picks) >= kNothingFound ||
        !cadLoadPick(engine, picks.first, object, element))
        return tLinePick::kNone;
    if (Protected(engine, picks.first) || cadCheckLayerEditable(engine, object) != 0)
        return tLinePick::kRefused;
    pick = picks.first;
    return tLinePick::kFound;
}

// The two points at distance d from the corner along the direction; the one
// nearer the pick (the first on a tie).
tPoint AlongFromCorner(const tPoint& corner, double direction, double d, const tPoint& pick) {
    // The direction may point either way along the line, so both sides of the corner are tried.
    // From (0, 0) in direction 0 with d = 3, a pick at (8, 1) gives (3, 0) and not (-3, 0).
    const tPoint a{corner.x + d * std::cos(direction), corner.y + d * std::sin(direction)};
    const tPoint b{corner.x - d * std::cos(direction), corner.y - d * std::sin(direction)};
    return Nearer(pick, a, b);
}

// The second chamfer point by angle: where the lines through the first point
// at the first line's direction turned either way meet the second line, the
// meeting nearer the pick; false when neither meets it.
bool ByAngle(const tPoint& c1, double direction, double degrees, const tLineForm& line2, const tPoint& pick,
             tPoint& c2) {
    const double turn = degrees * std::numbers::pi / 180.0;
    bool found = false;
    // The angle does not say to which side the cut leans, so both are tried. From (3, 0) on the
    // line y = 0 with 45 degrees, the cuts meet the line x = 0 at (0, -3) and (0, 3); a pick at
    // (0, 5) chooses the latter.
    for (const double d : {direction + turn, direction - turn}) {
        tLineForm cut;
        cadLineEquation(c1.x, c1.y, c1.x + std::cos(d), c1.y + std::sin(d), cut.a, cut.b, cut.c);
        tPoint p;
        // A cut parallel to the second line never meets it; the other turn may still do.
        if (cadIntersectLines(cut.a, cut.b, cut.c, line2.a, line2.b, line2.c, p.x, p.y) == 0)
            continue;
        c2 = found ? Nearer(pick, c2, p) : p;
        found = true;
    }
    return found;
}

// Erases the line, moves the end chosen from pick and corner, and draws it again. It does not mark
// the drawing as changed; ChamferPass has done so before.
void CutLine(tDrawingDocument& engine, std::uint8_t* line, const tPoint& pick, const tPoint& corner,
             const tPoint& to) {
    using L = LineLayout;
    engine.DrawElement(line, true);
    double x1 = cadGet<double>(line, L::kX1), y1 = cadGet<double>(line, L::kY1);
    double x2 = cadGet<double>(line, L::kX2), y2 = cadGet<double>(line, L::kY2);
    cadMoveSegmentEnd(pick.x, pick.y, corner.x, corner.y, x1, y1, x2, y2, to.x, to.y);
    cadPut(line, L::kX1, x1);
    cadPut(line, L::kY1, y1);
    cadPut(line, L::kX2, x2);
    cadPut(line, L::kY2, y2);
    engine.DrawElement(line);
}

// Makes one chamfer. The checks come before the undo step is cleared, so a pass that is refused or
// cancelled leaves the previous chamfer's undo in place.
tPass ChamferPass(tCadEngine& engine, std::int32_t& corners) {
    tTrimSettings& s = engine.trimSettings;
    tPoint p1, p2;
    if (cadAskDrawingPoint(engine, "Select first line to be chamfered", p1.x, p1.y) != 0 ||
        cadAskDrawingPoint(engine, "Second line", p2.x, p2.y) != 0)
        return tPass::kStop;
    AskChamferSizes(engine, s);
    tElementPick first, second;
    // Each point is tied to the pick it must fill. With no line near a point the command ends,
    // while a line that may not be changed lets the user start the pair again.
    for (auto [at, pick] : {std::pair{p1, &first}, std::pair{p2, &second}}) {
        const tLinePick found = PickChamferLine(engine, at, *pick);
        if (found != tLinePick::kFound)
            return found == tLinePick::kNone ? tPass::kStop : tPass::kNext;
    }
    // Taken from the copies, as the records themselves may be moved by LoadPair below.
    const tLineForm f1 = FormOf(first.copy.data()), f2 = FormOf(second.copy.data());
    tPoint corner;
    // Parallel lines have no corner to measure the chamfer from, and the command ends.
    if (cadIntersectLines(f1.a, f1.b, f1.c, f2.a, f2.b, f2.c, corner.x, corner.y) == 0)
        return tPass::kStop;
    std::uint8_t *object1 = nullptr, *line1 = nullptr, *object2 = nullptr, *line2 = nullptr;
    if (!LoadPair(engine, first, second, object1, line1, object2, line2)) {
        cadErrorBox("Chamfer not allowed on this drawing ");
        return tPass::kStop;
    }
    engine.ClearUndo();
    tStepRecorder step(engine);
    step.Record(object1);
    step.Record(object2);
    MarkChanged(engine);

    // (a, b) is the line's normal, so the line itself runs along (b, -a). For y = 0 with the
    // normal (0, 1) the direction is 0.
    const double direction1 = std::atan2(-f1.a, f1.b);
    const tPoint c1 = AlongFromCorner(corner, direction1, s.chamferFirst, p1);
    tPoint c2;
    if (s.chamferByAngle) {
        // Neither cut reaches the second line. Both lines are still uncut here, and the next pair
        // can be picked.
        if (!ByAngle(c1, direction1, s.chamferSecond, f2, p2, c2))
            return tPass::kNext;
    } else {
        c2 = AlongFromCorner(corner, std::atan2(-f2.a, f2.b), s.chamferSecond, p2);
    }
    const tLineLook look = LookOf(line1);
    // Both chamfer points are known before the first cut, so cutting one line cannot shift the
    // point on the other.
    CutLine(engine, line1, p1, corner, c1);
    CutLine(engine, line2, p2, corner, c2);
    engine.UpdateObjectExtents(object1);
    engine.UpdateObjectExtents(object2);
    // The new line goes into the current object, so that object too is recorded before it changes,
    // unless it is one of the two already recorded.
    step.Record(engine.GetVirtualDrawing().CurrentObject());
    cadAddLine(engine, c1.x, c1.y, c2.x, c2.y, look.pen, look.lineType, look.width, look.symbol);
    ++corners;
    return tPass::kNext;
}

}  // namespace

std::int32_t cadFillet(tCadEngine& engine) {
    return RunCorners(engine, false);
}

std::int32_t cadTrim(tCadEngine& engine) {
    return RunCorners(engine, true);
}

// Returns the number of chamfers made, or -1 when the question about the method was cancelled.
std::int32_t cadChamfer(tCadEngine& engine) {
    const tShownBar bar(tBarSet::Chamfer);
    if (!bar.Shown() && !AskChamferMode(engine, engine.trimSettings))
        return -1;
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    std::int32_t corners = 0;
    while (ChamferPass(engine, corners) == tPass::kNext) {
    }
    cadRestoreCursorLock(engine, lock);
    cadUpdateHandles(engine, 1);
    return corners;
}

void cadMoveLineEndToPoint(tDrawingDocument& engine, double px, double py, double kx, double ky, double& x1,
                           double& y1, double& x2, double& y2, double nx, double ny) {
    // The angles at the corner between the pick and each end, without their sign: near 0 for an
    // end on the pick's side, near 180 for one beyond the corner.
    const double toStart = std::fabs(cadAngleBetween(px, py, kx, ky, x1, y1));
    const double toEnd = std::fabs(cadAngleBetween(px, py, kx, ky, x2, y2));
    bool moveStart;
    // Within one degree both ends count as lying on the same side, and the one nearer the corner
    // moves, the start on a tie. Otherwise the end beyond the corner moves: with the corner at (0,
    // 0) and the pick at (5, 0), a line from (-2, 0) to (10, 0) has its start moved.
    if (std::fabs(toStart - toEnd) < 1)
        moveStart = cadPointDistance(x1, y1, kx, ky) <= cadPointDistance(x2, y2, kx, ky);
    else
        moveStart = toStart > 90;
    (moveStart ? x1 : x2) = nx;
    (moveStart ? y1 : y2) = ny;
    MarkChanged(engine);
}

void cadMoveArcEndToPoint(tDrawingDocument& engine, double px, double py, double kx, double ky, double& sx,
                          double& sy, double cx, double cy, double& ex, double& ey, std::int16_t direction,
                          double nx, double ny) {
    // The sign of the turn about the centre from corner to pick tells on which side of the corner
    // the pick lies. If the pick comes before the corner along the arc, the end is cut back;
    // otherwise, also for a turn of 0, the start moves. A clockwise arc reverses the test.
    const double turn = cadAngleBetween(kx, ky, cx, cy, px, py);
    const bool moveEnd = direction != 0 ? turn > 0 : turn < 0;
    (moveEnd ? ex : sx) = nx;
    (moveEnd ? ey : sy) = ny;
    MarkChanged(engine);
}

double cadOffsetLineConstant(double px, double py, double a, double b, double c, double r) {
    // The sign tells on which side of the line the point lies. For y = 0 as (0, 1, 0), the point
    // (5, 5) gives -5, so r = 2 makes the constant 2 and the line y = 2, on the point's side. For
    // a point on the line itself, r is subtracted.
    const double side = c - a * px - b * py;
    return c - r * (side < 0 ? -1.0 : 1.0);
}
