// The box and circle snip: the per-object rules for lines, arcs (circular
// and elliptical), texts, dimensions, arrows and inserts, the hand-over of
// polylines, hatched objects and bitmaps to the clips, and the SNIP verb.

#include "cad/edit/box_snip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "cad/base/key_polling.h"
#include "cad/base/line_intersection.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/clip_areas.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/text_edit.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/arc_frame.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_stream.h"
#include "core/geometry_numeric.h"

namespace {

using L = LineLayout;
using A = ArcLayout;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
// Where an object lies within this share of the radius about the centre, in
// both directions, it lies inside the circle.
constexpr double kInnerSquare = 0.7;
// The pause after an inserted copy was refused (hundredths of a second).
constexpr int kRefusedPause = 20;
// Steps of the search for the crossings of a circle with an ellipse.
constexpr int kEllipseSteps = 1440;
// The switch of the view settings that draws only working objects (TOGPBOX).
constexpr std::int32_t kWorkingObjectsSwitch = 10;

struct tPoint {
    double x, y;
};

double Get(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

tPoint At(const std::uint8_t* e, std::int32_t offset) {
    return {Get(e, offset), Get(e, offset + 8)};
}

void Put(std::uint8_t* e, std::int32_t offset, tPoint p) {
    cadPut(e, offset, p.x);
    cadPut(e, offset + 8, p.y);
}

// Direction of p from c in degrees, 0 to 360.
double Direction(tPoint c, tPoint p) {
    double a = std::atan2(p.y - c.y, p.x - c.x) / kDegree;
    if (a < 0)
        a += 360;
    return a >= 360 ? 0 : a;
}

bool InBox(const tSnipWalk& w, tPoint p) {
    return p.x >= w.x1 && p.x <= w.x2 && p.y >= w.y1 && p.y <= w.y2;
}

// The inside test of a point of an element (not a line end).
bool Inside(const tSnipWalk& w, tPoint p) {
    return w.box ? InBox(w, p) : std::hypot(p.x - w.cx, p.y - w.cy) < w.r;
}

// Line ends on the circle count as inside.
bool LineEndInside(const tSnipWalk& w, tPoint p) {
    if (w.box)
        return InBox(w, p);
    return std::hypot(p.x - w.cx, p.y - w.cy) <= w.r + coreTolerance(w.r);
}

int EndCode(const tSnipWalk& w, tPoint p) {
    return (p.x < w.x1 ? 1 : 0) | (p.y < w.y1 ? 2 : 0) | (p.x > w.x2 ? 4 : 0) | (p.y > w.y2 ? 8 : 0);
}

// The box's sides as the crossing slots take them.
std::array<std::pair<tPoint, tPoint>, 4> Sides(const tSnipWalk& w) {
    return {{{{w.x1, w.y1}, {w.x2, w.y1}},
             {{w.x2, w.y1}, {w.x2, w.y2}},
             {{w.x2, w.y2}, {w.x1, w.y2}},
             {{w.x1, w.y2}, {w.x1, w.y1}}}};
}

tGeomArc FullCircle(double cx, double cy, double r) {
    tGeomArc c;
    c.sx = c.ex = cx + r;
    c.sy = c.ey = cy;
    c.cx = cx;
    c.cy = cy;
    return c;
}

// An arc's curve: a circle, or an ellipse whose first axis (radius a, turned
// by the rotation) and second axis (a / ratio) meet at the centre.
struct tCurve {
    tGeomArc arc;
    tArcFrame frame;
    double a = 0, b = 0;  // semi-axes

    bool Elliptical() const { return frame.elliptical; }
    // A point in the frame where the ellipse is the circle of radius a about the origin.
    tPoint ToCircle(tPoint p) const {
        tPoint q{};
        frame.To(p.x, p.y, q.x, q.y);
        return q;
    }
    tPoint FromCircle(tPoint q) const {
        tPoint p{};
        frame.From(q.x, q.y, p.x, p.y);
        return p;
    }
    tPoint AtParameter(double t) const { return FromCircle({a * std::cos(t), a * std::sin(t)}); }
    // Half the width and height of the whole curve's bounding box.
    double HalfWidth() const { return std::hypot(a * frame.c, b * frame.s); }
    double HalfHeight() const { return std::hypot(a * frame.s, b * frame.c); }
};

tCurve CurveOf(const std::uint8_t* e) {
    tCurve c;
    c.arc = cadArcOfElement(e);
    c.frame = cadArcFrameOf(e);
    const tPoint s = c.ToCircle({c.arc.sx, c.arc.sy});
    c.a = std::hypot(s.x, s.y);
    c.b = c.a / c.frame.ratio;
    return c;
}

// The crossings of the segment with the curve within the arc's sweep.
void SegmentCrossings(const tCurve& c, tPoint p, tPoint q, std::vector<tPoint>& out) {
    double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
    if (!c.Elliptical()) {
        const int n = cadIntersectLineArc(p.x, p.y, q.x, q.y, c.arc, x1, y1, x2, y2);
        if (n >= 1)
            out.push_back({x1, y1});
        if (n >= 2)
            out.push_back({x2, y2});
        return;
    }
    const tPoint pc = c.ToCircle(p), qc = c.ToCircle(q);
    const int n = cadIntersectLineArc(pc.x, pc.y, qc.x, qc.y, FullCircle(0, 0, c.a), x1, y1, x2, y2);
    const tPoint found[2] = {{x1, y1}, {x2, y2}};
    for (int i = 0; i < n && i < 2; ++i) {
        const tPoint at = c.FromCircle(found[i]);
        if (cadPointInArcSweep(c.arc, at.x, at.y))
            out.push_back(at);
    }
}

// The crossings of the curve with the snip circle within the arc's sweep.
void CircleCrossings(const tSnipWalk& w, const tCurve& c, std::vector<tPoint>& out) {
    if (!c.Elliptical()) {
        double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
        const int n = cadIntersectArcs(c.arc, FullCircle(w.cx, w.cy, w.r), x1, y1, x2, y2);
        if (n >= 1)
            out.push_back({x1, y1});
        if (n >= 2)
            out.push_back({x2, y2});
        return;
    }
    // An ellipse meets a circle up to four times: sign changes of the squared
    // distance from the circle's centre minus r², refined by halving.
    const auto f = [&](double t) {
        const tPoint p = c.AtParameter(t);
        return (p.x - w.cx) * (p.x - w.cx) + (p.y - w.cy) * (p.y - w.cy) - w.r * w.r;
    };
    const double step = 2 * kPi / kEllipseSteps;
    double t0 = 0, f0 = f(0);
    for (int i = 1; i <= kEllipseSteps; ++i) {
        const double t1 = i * step, f1 = f(t1);
        if ((f0 < 0) != (f1 < 0)) {
            double lo = t0, hi = t1, flo = f0;
            for (int k = 0; k < 60; ++k) {
                const double mid = (lo + hi) / 2, fm = f(mid);
                if ((fm < 0) == (flo < 0))
                    lo = mid, flo = fm;
                else
                    hi = mid;
            }
            const tPoint at = c.AtParameter((lo + hi) / 2);
            if (cadPointInArcSweep(c.arc, at.x, at.y))
                out.push_back(at);
        }
        t0 = t1;
        f0 = f1;
    }
}

// Opens the gap for a copy of the element right after it; false, after the
// pause, when the insertion was refused.
bool InsertCopy(tSnipWalk& w, std::uint8_t* object, std::uint8_t* element) {
    if (cadInsertElement(*w.engine, object, element, cadRecordType(element)) == 0)
        return true;
    cadDelay(kRefusedPause);
    return false;
}

enum class tOutcome { Keep, Delete, Cut, Stop };

void Erase(tSnipWalk& w, std::uint8_t* e) {
    if (w.mark < 2)
        w.engine->DrawElement(e, true);
}

void Draw(tSnipWalk& w, std::uint8_t* e) {
    if (w.mark < 2)
        w.engine->DrawElement(e);
}

// A line's crossings with the shape, in slot order.
std::vector<tPoint> LineCrossings(const tSnipWalk& w, tPoint p, tPoint q) {
    std::vector<tPoint> found;
    if (w.box) {
        for (const auto& [a, b] : Sides(w)) {
            double x = kNoPoint, y = kNoPoint;
            if (cadIntersectSegments(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y, x, y) == 1)
                found.push_back({x, y});
        }
        return found;
    }
    double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
    const int n = cadIntersectLineArc(p.x, p.y, q.x, q.y, FullCircle(w.cx, w.cy, w.r), x1, y1, x2, y2);
    if (n >= 1)
        found.push_back({x1, y1});
    if (n >= 2)
        found.push_back({x2, y2});
    return found;
}

// A crossing on an end point is no crossing: the end is classified by
// itself. Counted, it would keep the part beyond an end lying on the
// boundary, or make a piece of no length (an arc's of which is a whole circle).
std::vector<tPoint> WithoutEnds(std::vector<tPoint> points, tPoint s, tPoint t) {
    std::erase_if(points, [&](const tPoint& p) {
        return cadPointsCoincide(p.x, p.y, s.x, s.y) != 0 || cadPointsCoincide(p.x, p.y, t.x, t.y) != 0;
    });
    return points;
}

tPoint Nearest(const std::vector<tPoint>& points, tPoint to) {
    tPoint best = points.front();
    double bestDistance = std::hypot(best.x - to.x, best.y - to.y);
    for (const tPoint& p : points) {
        const double d = std::hypot(p.x - to.x, p.y - to.y);
        if (d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

// The line rules; the number of records the line takes afterwards is left in records.
tOutcome SnipLine(tSnipWalk& w, std::uint8_t* object, std::uint8_t* e, int& records) {
    const tPoint s = At(e, L::kX1), t = At(e, L::kX2);
    const bool startIn = LineEndInside(w, s), endIn = LineEndInside(w, t);
    const bool removeInside = w.removeInside != 0;
    if (startIn && endIn)
        return removeInside ? tOutcome::Delete : tOutcome::Keep;
    if ((EndCode(w, s) & EndCode(w, t)) != 0 && !removeInside)
        return tOutcome::Delete;
    const std::vector<tPoint> crossings = WithoutEnds(LineCrossings(w, s, t), s, t);
    if (crossings.empty())
        return removeInside ? tOutcome::Keep : tOutcome::Delete;
    const tPoint a = Nearest(crossings, s), b = Nearest(crossings, t);
    Erase(w, e);
    if (removeInside && !startIn && !endIn) {
        if (!InsertCopy(w, object, e)) {
            Draw(w, e);
            return tOutcome::Stop;
        }
        std::uint8_t* second = e + cadRecordLength(e);
        Put(e, L::kX2, a);
        Put(second, L::kX1, b);
        Draw(w, e);
        Draw(w, second);
        records = 2;
        return tOutcome::Cut;
    }
    if (!removeInside && !startIn && !endIn) {
        Put(e, L::kX1, a);
        Put(e, L::kX2, b);
    } else if (removeInside ? endIn : startIn) {
        Put(e, L::kX2, b);
    } else {
        Put(e, L::kX1, a);
    }
    Draw(w, e);
    return tOutcome::Cut;
}

// The arc rules (elliptical arcs follow their ellipse).
tOutcome SnipArc(tSnipWalk& w, std::uint8_t* object, std::uint8_t* e, int& records) {
    if (cadGet<std::int16_t>(e, A::kCw) != 0) {
        const tPoint s = At(e, A::kStartX), t = At(e, A::kEndX);
        Put(e, A::kStartX, t);
        Put(e, A::kEndX, s);
        cadPut<std::int16_t>(e, A::kCw, 0);
        w.engine->SetDataDirty(true);
        w.walk.drawing->SetChanged(true);
    }
    const tCurve c = CurveOf(e);
    const tPoint s = At(e, A::kStartX), t = At(e, A::kEndX), centre = At(e, A::kCentreX);
    const bool startIn = Inside(w, s), endIn = Inside(w, t);
    const bool removeInside = w.removeInside != 0;
    const double hw = c.HalfWidth(), hh = c.HalfHeight();
    const bool whollyInside =
        w.box ? centre.x - hw > w.x1 && centre.x + hw < w.x2 && centre.y - hh > w.y1 && centre.y + hh < w.y2
              : std::hypot(centre.x - w.cx, centre.y - w.cy) + std::max(c.a, c.b) < w.r;
    const bool whollyOutside =
        centre.x + hw < w.x1 || centre.x - hw > w.x2 || centre.y + hh < w.y1 || centre.y - hh > w.y2;
    if (whollyInside || whollyOutside) {
        const bool remove = (whollyInside && removeInside) || (whollyOutside && !removeInside);
        return remove ? tOutcome::Delete : tOutcome::Keep;
    }
    std::vector<tPoint> crossings;
    if (w.box) {
        for (const auto& [a, b] : Sides(w))
            SegmentCrossings(c, a, b, crossings);
    } else {
        CircleCrossings(w, c, crossings);
    }
    crossings = WithoutEnds(std::move(crossings), s, t);
    if (crossings.empty()) {
        const bool remove = removeInside ? startIn && endIn : !(startIn && endIn);
        return remove ? tOutcome::Delete : tOutcome::Keep;
    }
    const double startAngle = Direction(centre, s);
    std::vector<std::pair<double, tPoint>> sorted;
    for (const tPoint& p : crossings) {
        double angle = Direction(centre, p);
        if (angle < startAngle)
            angle += 360;
        sorted.push_back({angle, p});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    const std::size_t n = sorted.size();
    const bool startKept = removeInside ? !startIn : startIn;
    const bool endKept = removeInside ? !endIn : endIn;
    std::vector<std::pair<tPoint, tPoint>> pieces;
    if (startKept)
        pieces.push_back({s, sorted.front().second});
    for (std::size_t k = startKept ? 1 : 0; k + 1 < n; k += 2)
        pieces.push_back({sorted[k].second, sorted[k + 1].second});
    if (endKept)
        pieces.push_back({sorted.back().second, t});
    if (pieces.empty())
        return tOutcome::Delete;
    Erase(w, e);
    // The copies are made first, so that a refusal leaves the arc as it was.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (!InsertCopy(w, object, e)) {
            for (std::size_t k = 1; k < i; ++k)
                w.walk.drawing->RemoveElement(object, e);
            Draw(w, e);
            return tOutcome::Stop;
        }
    }
    const std::int32_t length = cadRecordLength(e);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::uint8_t* piece = e + static_cast<std::int32_t>(i) * length;
        Put(piece, A::kStartX, pieces[i].first);
        Put(piece, A::kEndX, pieces[i].second);
        Draw(w, piece);
    }
    records = static_cast<int>(pieces.size());
    return tOutcome::Cut;
}

// Texts, dimensions, arrows and inserts: whether the element counts as inside.
bool PointElementInside(const tSnipWalk& w, const std::uint8_t* e, int type) {
    switch (type) {
        case kRecText:
            return Inside(w, At(e, TextLayout::kX));
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            if (!w.box)
                return Inside(w, At(e, 44));
            return Inside(w, At(e, 12)) && Inside(w, At(e, 28)) && Inside(w, At(e, 44));
        case kRecArrow:
            if (!w.box)
                return Inside(w, At(e, ArrowLayout::kX2));
            return Inside(w, At(e, ArrowLayout::kX1)) && Inside(w, At(e, ArrowLayout::kX2));
        default:  // block insert
            return Inside(w, At(e, InsertLayout::kX));
    }
}

// The shape as the clips take it: a four-point polygon starting at the
// corner given, or the clip circle (centre, centre + (r, 0)).
void ClipShape(const tSnipWalk& w, bool fromTopLeft, tPolygon& clip) {
    if (!w.box) {
        clip.x[0] = w.cx, clip.y[0] = w.cy;
        clip.x[1] = w.cx + w.r, clip.y[1] = w.cy;
        clip.count = 2;
    } else {
        const double xs[4] = {w.x1, w.x2, w.x2, w.x1}, ys[4] = {w.y1, w.y1, w.y2, w.y2};
        for (int i = 0; i < 4; ++i) {
            const int k = fromTopLeft ? (i + 3) % 4 : i;
            clip.x[i] = xs[k];
            clip.y[i] = ys[k];
        }
        clip.count = 4;
    }
    clip.ComputeExtents();
}

bool WorkingObjectsOnly(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetPrototype(kRecViewSettings), kWorkingObjectsSwitch) != 0;
}

// The object's own tests: visible, editable layer, the walk's mark, not a fileblock.
bool Editable(tSnipWalk& w, std::uint8_t* object) {
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjDeleted || h.GetObjectType() == kObjFileblock || !h.HasElements())
        return false;
    if (!cadLayerEditable(*w.engine, object))
        return false;
    if (WorkingObjectsOnly(*w.engine) && h.GetMark() == 0)
        return false;
    return h.GetMark() == w.mark;
}

}  // namespace

void cadSnipVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tSnipWalk*>(walk);
    tCadEngine& engine = *w.engine;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    walk->continueCode = 1;
    if (!Editable(w, object))
        return;
    const tPatternHeader h(object);
    const double minX = Get(object, PatternLayout::kMinX), minY = Get(object, PatternLayout::kMinY);
    const double maxX = Get(object, PatternLayout::kMaxX), maxY = Get(object, PatternLayout::kMaxY);
    const double q = kInnerSquare * w.r;
    const bool whollyInside = w.box
                                  ? minX > w.x1 && maxX < w.x2 && minY > w.y1 && maxY < w.y2
                                  : minX > w.cx - q && maxX < w.cx + q && minY > w.cy - q && maxY < w.cy + q;
    const bool whollyOutside = maxX < w.x1 || minX > w.x2 || maxY < w.y1 || minY > w.y2;
    const bool removeInside = w.removeInside != 0;
    if ((whollyOutside && removeInside) || (whollyInside && !removeInside))
        return;
    if (h.GetHatch() != 0) {
        tPolygon clip;
        ClipShape(w, true, clip);
        cadClipHatchedObject(engine, object, clip, w.removeInside, w.made);
        return;
    }
    engine.PushUndo(object);
    engine.SetDataDirty(true);
    if ((whollyInside && removeInside) || (whollyOutside && !removeInside)) {
        engine.EraseObject(object);
        engine.MarkPatternDeleted(object);
        return;
    }
    // Elements by offset: cut pieces inserted after an element are passed over.
    for (std::int32_t offset = kPatternHeaderLength; offset < tPatternHeader(object).GetObjectLength();) {
        std::uint8_t* e = object + offset;
        const std::int32_t length = cadCheckedLength(e, tPatternHeader(object).End());
        if (length == 0)
            break;
        const int type = cadRecordType(e);
        int records = 1;
        tOutcome outcome = tOutcome::Keep;
        switch (type) {
            case kRecLine:
                outcome = SnipLine(w, object, e, records);
                break;
            case kRecArc:
                outcome = SnipArc(w, object, e, records);
                break;
            case kRecText:
            case kRecLinearDim:
            case kRecAngularDim:
            case kRecRadialDim:
            case kRecArrow:
            case kRecBlockInsert:
                outcome = PointElementInside(w, e, type) == removeInside ? tOutcome::Delete : tOutcome::Keep;
                break;
            case kRecPolyline: {
                tPolygon clip;
                ClipShape(w, false, clip);
                cadClipPolyline(engine, object, e, clip, w.removeInside);
                break;
            }
            case kRecNewBitmap: {
                tPolygon clip;
                ClipShape(w, true, clip);
                cadSnipBitmap(engine, object, e, clip, w.removeInside, w.made);
                break;
            }
            default:
                break;
        }
        if (outcome == tOutcome::Stop)
            break;
        if (outcome == tOutcome::Delete) {
            Erase(w, e);
            engine.DeleteElement(object, e);
        }
        // A clip that replaced the whole object leaves nothing more to do here.
        if (tPatternHeader(object).GetObjectType() == kObjDeleted)
            return;
        std::int32_t passed = 0;
        for (int i = 0; i < records; ++i)
            passed += cadRecordLength(object + offset + passed);
        offset += passed;
    }
    if (cadObjectIsEmpty(object) && !vd.IsCurrentObject(object))
        engine.MarkPatternDeleted(object);
    else
        engine.UpdateObjectExtents(object);
}

void cadSnipBoxOrCircle(tCadEngine& engine, std::int16_t mark, std::int16_t box, std::int16_t removeInside,
                        std::int16_t addOutline, double x1, double y1, double x2, double y2, double cx,
                        double cy, double r) {
    tSnipWalk w;
    w.engine = &engine;
    w.mark = mark;
    w.box = box != 0 ? 1 : 0;
    w.removeInside = removeInside != 0 ? 1 : 0;
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    w.cx = cx, w.cy = cy, w.r = r;
    if (w.box == 0) {
        // A circle's tests that speak of the box take its bounding box.
        w.x1 = cx - std::fabs(r), w.y1 = cy - std::fabs(r);
        w.x2 = cx + std::fabs(r), w.y2 = cy + std::fabs(r);
    }
    if (removeInside != 0) {
        w.walk.useRectangle = 1;
        w.walk.rectangle[0] = w.x1;
        w.walk.rectangle[1] = w.y1;
        w.walk.rectangle[2] = w.x2;
        w.walk.rectangle[3] = w.y2;
    }
    engine.ClearUndo();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    tLayerTable& layers = engine.GetLayerTable();
    const int highlight = layers.GetHighlightMode();
    layers.SetHighlightMode(kHighlightOff);
    engine.ForEachPattern(cadSnipVisit, &w.walk);
    layers.SetHighlightMode(highlight);
    tCadView* view = cadViewOf(engine);
    if (highlight != kHighlightOff && view != nullptr) {
        view->SetViewDirty();
        view->Refresh();
    }
    if (addOutline == 0) {
        if (view != nullptr && view->Renderer().GetDC() != nullptr) {
            const tLineArcDefaults d = cadLineArcDefaults(engine);
            cadSetEraseMode();
            if (w.box)
                cadDisplayRect(engine, x1, y1, x2, y2, d.pen, d.lineType);
            else
                view->Renderer().DrawStyledArc(cx + r, cy, cx, cy, cx + r, cy, 0,
                                               static_cast<std::int16_t>(d.lineType), d.pen, 0, 1, 0, 0);
            cadSetNormalMode();
        }
    } else if (mark != 0) {
        vd.addpat("_");
        tPatternHeader(vd.CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        // Made here: its bare header in the step, so that undoing the step removes it.
        engine.PushUndo(vd.CurrentObject());
        if (w.box) {
            cadAddDefaultRectangle(engine, x1, y1, x2, y2);
        } else {
            const tLineArcDefaults d = cadLineArcDefaults(engine);
            cadAddArc(engine, cx + r, cy, cx, cy, cx + r, cy, 0, d.lineType, d.pen, d.width, d.symbol, 1, 0);
        }
    }
}

namespace {

// The cross taken off, then both passes at the shape.
void SnipBothMarks(tCadEngine& engine, const tSnipShape& s, bool removeInside, bool addOutline) {
    if (tCadView* view = cadViewOf(engine)) {
        double x = 0, y = 0;
        cadCursorPosition(engine, x, y);
        cadDrag(*view, x, y, 0);
    }
    for (std::int16_t mark = 0; mark <= 1; ++mark)
        cadSnipBoxOrCircle(engine, mark, s.box ? 1 : 0, removeInside ? 1 : 0, addOutline ? 1 : 0, s.x1, s.y1,
                           s.x2, s.y2, s.cx, s.cy, s.r);
    cadMarkDataChanged(engine);
}

}  // namespace

int cadGetCircleRadius(tCadEngine& engine, double cx, double cy, double& r) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    tCadView* view = cadViewOf(engine);
    // The band of the centre entry goes before the cursor changes its band.
    if (view != nullptr)
        cadDrag(*view, cursor.X(), cursor.Y(), 0);
    cursor.SetAnchor(cx, cy);
    cursor.SetRubberCircle();
    double x = cx, y = cy;
    const int given = cadGetEntryPoint(engine, "Enter point on radius", x, y);
    if (view != nullptr)
        cadDrag(*view, cursor.X(), cursor.Y(), 0);
    cursor.SetRubberOff();
    if (view != nullptr)
        cadResetRubberBand(*view);
    if (given != 0)
        return 1;
    r = std::hypot(x - cx, y - cy);
    return 0;
}

std::int32_t cadSnip(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tSnipShape s;
    s.box = prompts.Confirm("Snip out box? (else circle)");
    const bool removeInside = prompts.Confirm("Remove elements on inside ? (else outside)");
    const bool addOutline = prompts.Confirm("Would you like to enter box/circle after snip");
    if (s.box) {
        if (cadGetRectangle(engine, "Enter corner of snip box", s.x1, s.y1, s.x2, s.y2) != 0)
            return -1;
    } else {
        if (cadGetEntryPoint(engine, "Enter center point of snip circle", s.cx, s.cy) != 0)
            return -1;
        if (cadGetCircleRadius(engine, s.cx, s.cy, s.r) != 0)
            return -1;
        s.x1 = s.cx - s.r, s.y1 = s.cy - s.r, s.x2 = s.cx + s.r, s.y2 = s.cy + s.r;
    }
    for (;;) {
        SnipBothMarks(engine, s, removeInside, addOutline);
        const double refX = s.box ? s.x1 : s.cx, refY = s.box ? s.y1 : s.cy;
        cadBeginBoxDrag(cadViewOf(engine), refX, refY, s.x1, s.y1, s.x2, s.y2);
        double x = refX, y = refY;
        const int given = cadGetEntryPoint(
            engine, s.box ? "Enter new corner of snip box" : "Enter new center point of snip circle", x, y);
        cadEndDrag();
        if (given != 0)
            return 0;
        const double dx = x - refX, dy = y - refY;
        s.x1 += dx, s.x2 += dx, s.cx += dx;
        s.y1 += dy, s.y2 += dy, s.cy += dy;
    }
}

namespace {

const tVerbRegistration kBoxSnipVerbs{{"SNIP", cadSnip}};

}  // namespace
