/*
 * Cuts the elements of a drawing along a closed polygon and removes what lies on one side of it,
 * inside or outside. cadPolySnip asks for the side and the polygon and runs two passes, over
 * objects of mark 0 and then of mark 1; each pass sets up a tClipWalk that cadPolygonClipVisit
 * receives object by object. The visitor hands plain objects to CutElements, which picks a cutter
 * by record type, and hatched ones to their own routine. Lines and arcs collect their crossings in
 * an entry list, and since the side changes at successive crossings, alternate stretches are kept.
 * An ObjectCut accompanies one object, so that undo is recorded before its first change and the
 * visitor knows afterwards whether to refresh its extents.
 */
#include "cad/edit/polygon_snip.h"

#include <algorithm>
#include <cmath>

#include "cad/base/key_polling.h"
#include "cad/base/line_equation.h"
#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/clip_areas.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/edit/text_edit.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/arc_frame.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/draw_modes.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "core/ui_list.h"

namespace {

// The start point and the crossings of one line or arc, before its end point.
constexpr std::size_t kMaxEntries = 250;
// The mark of the pieces and objects a run makes: neither pass cuts them.
constexpr std::uint8_t kMadeMark = 2;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// How the cutting of one element ended. Anything but Done makes CutElements give up the rest of
// the object; for NoRoom the user has already been told in WritePieces, for TooManyCrossings the
// message comes from CutElements.
enum class Outcome { Done, TooManyCrossings, NoRoom };

// A point of the intersection list: where it lies, and the key its pieces
// are ordered by (distance from the start of a line, angle past the start of an arc).
struct Entry {
    double x = 0, y = 0;
    double fx = 0, fy = 0;  // in the frame the arc is a circle
    double key = 0;
};

// One object being cut: recorded for undo before its first change.
struct ObjectCut {
    ObjectCut(tClipWalk& w, tCadEngine& e, std::uint8_t* o) : walk(w), engine(e), object(o) {}
    tClipWalk& walk;
    tCadEngine& engine;
    std::uint8_t* object;
    bool recorded = false;
    bool changed = false;
    std::vector<int> edges;  // scratch: the edges near one element

    // Must run before a byte of the object is altered, as the undo copy is taken from its present
    // state. Later calls for the same object take no second copy.
    void Change() {
        if (!recorded) {
            engine.PushUndo(object);
            recorded = true;
        }
        changed = true;
    }
    bool RemoveInside() const { return walk.removeInside != 0; }
    const tClipPolygon& Clip() const { return *walk.clip; }
    // Whether a point lies on the side whose content is removed.
    bool Removed(bool inside) const { return RemoveInside() ? inside : !inside; }
    // The element is erased from the screen first, while its record can still be drawn.
    void Delete(std::uint8_t* e) {
        Change();
        engine.DrawElement(e, true);
        engine.DeleteElement(object, e);
    }
};

double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}
// Offsets are in bytes from the start of the record. A y follows its x by 8 bytes, which is why
// the cutters pass just the offset of x and add 8.
void Put(std::uint8_t* e, std::int32_t offset, double v) {
    cadPut(e, offset, v);
}

// Drops every later entry at exactly the same point; keepLast keeps the
// last entry whatever it equals (the end of a full circle).
void DropDuplicates(std::vector<Entry>& entries, bool keepLast) {
    // A polygon corner lying on the element is found by both edges that meet there; counted twice,
    // it would shift the alternation of kept and removed stretches. The comparison is exact, so
    // points a rounding error apart both stay. A crossing exactly on the end point takes the place
    // of the end, which is then dropped as the later one.
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size();) {
            // Worked out anew on each turn, because an erase shortens the list and makes another
            // entry the last.
            const bool last = j + 1 == entries.size();
            if (entries[j].x == entries[i].x && entries[j].y == entries[i].y && !(keepLast && last))
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
}

// Writes the kept runs of an intersection list, its entries after the start
// sorted by their keys: the record holds the first, copies inserted behind
// it the others, each run's ends written at the offsets start and end.
// element moves to the last piece written. The copies are made before any
// piece is written, so that an object without room for them keeps the
// element whole (NoRoom).
Outcome WritePieces(ObjectCut& c, std::uint8_t*& element, std::vector<Entry>& entries, bool startRemoved,
                    std::int32_t start, std::int32_t end) {
    // The start stays in front and is left out of the sort; the end has the largest key and comes
    // last.
    std::stable_sort(entries.begin() + 1, entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Kept stretches begin at every second entry: from the start when it is kept, from the first
    // crossing when it is removed. With start, three crossings and end (5 entries), a kept start
    // gives the pieces 0-1 and 2-3, a removed start gives 1-2 and 3-4; both are 2 pieces.
    const std::size_t first = startRemoved ? 1 : 0;
    const std::size_t pieces = (entries.size() - first) / 2;
    for (std::size_t made = 1; made < pieces; ++made) {
        // The record itself serves as one piece, hence the count from 1: three pieces need two
        // copies.
        if (cadInsertElement(c.engine, c.object, element, cadRecordType(element)) != 0) {
            // At this point made - 1 copies exist, and the loop takes out that many, so one record
            // is left with its old ends. It is then redrawn, since CutAtMostOnce had erased it.
            for (; made > 1; --made)
                c.engine.GetVirtualDrawing().RemoveElement(c.object, element);
            cadWarningBox(nullptr, "mem overflow");
            c.engine.DrawElement(element, false);
            return Outcome::NoRoom;
        }
    }
    // The copies are of the same type and length as the record, so a step of this length leads
    // from one piece to the next.
    const std::int32_t length = cadRecordLength(element);
    for (std::size_t k = first; k + 1 < entries.size(); k += 2) {
        if (k != first)
            element += length;
        Put(element, start, entries[k].x);
        Put(element, start + 8, entries[k].y);
        Put(element, end, entries[k + 1].x);
        Put(element, end + 8, entries[k + 1].y);
        c.engine.DrawElement(element, false);
    }
    return Outcome::Done;
}

// No crossing: the element goes or stays whole by its ends. One crossing:
// the end on the removed side moves to it. True when one of these settled
// the element; otherwise it is erased, to be written again in pieces.
bool CutAtMostOnce(ObjectCut& c, std::uint8_t* e, const std::vector<Entry>& entries, bool startIn, bool endIn,
                   std::int32_t start, std::int32_t end) {
    // Two entries are just the start and the end. With no crossing the ends should agree; where
    // they differ, as with an end on the outline, the element goes when the inside is removed and
    // stays when the outside is. Returning before Change keeps an untouched element out of undo.
    if (entries.size() == 2) {
        if (c.RemoveInside() ? startIn || endIn : !startIn && !endIn)
            c.Delete(e);
        return true;
    }
    c.Change();
    c.engine.DrawElement(e, true);
    if (entries.size() > 3)
        return false;
    // For example, a line from x = 0 to x = 10 crosses at x = 4 and starts inside: removing the
    // inside moves the start to 4 and keeps 4 to 10, removing the outside moves the end to 4 and
    // keeps 0 to 4.
    const std::int32_t moved = c.Removed(startIn) ? start : end;
    Put(e, moved, entries[1].x);
    Put(e, moved + 8, entries[1].y);
    c.engine.DrawElement(e, false);
    return true;
}

// The element pointer is passed by reference because WritePieces moves it to the last piece, from
// where CutElements goes on.
Outcome CutLine(ObjectCut& c, std::uint8_t*& e) {
    using L = LineLayout;
    const tClipPolygon& clip = c.Clip();
    const double x1 = D(e, L::kX1), y1 = D(e, L::kY1), x2 = D(e, L::kX2), y2 = D(e, L::kY2);
    // A line with both ends beyond the same side of the polygon's box cannot reach the polygon. A
    // line passing a corner of the box diagonally is not caught here and goes through the full
    // test.
    bool outside = c.walk.noPretest == 0 &&
                   ((x1 < clip.MinX() && x2 < clip.MinX()) || (x1 > clip.MaxX() && x2 > clip.MaxX()) ||
                    (y1 < clip.MinY() && y2 < clip.MinY()) || (y1 > clip.MaxY() && y2 > clip.MaxY()));
    double ex1, ey1, ex2, ey2;
    if (!outside) {
        // A line on an edge lies on the outline, not inside; the overlap test
        // allows 100 units beside and along the edge.
        constexpr double kOverlapReach = 200;
        clip.EdgesNear(std::min(x1, x2) - kOverlapReach, std::min(y1, y2) - kOverlapReach,
                       std::max(x1, x2) + kOverlapReach, std::max(y1, y2) + kOverlapReach, c.edges);
        for (int i : c.edges) {
            clip.Edge(i, ex1, ey1, ex2, ey2);
            if (cadLinesOverlap(x1, y1, x2, y2, ex1, ey1, ex2, ey2) != 0) {
                outside = true;
                break;
            }
        }
    }
    // Outside covers lines on an edge too: they stay when the inside is removed and go when the
    // outside is.
    if (outside) {
        if (!c.RemoveInside())
            c.Delete(e);
        return Outcome::Done;
    }
    const bool startIn = clip.Inside(x1, y1), endIn = clip.Inside(x2, y2);
    std::vector<Entry> entries{{x1, y1}};
    // The edge list is filled again with a narrower reach, as crossings need just the touch
    // tolerance about the line.
    clip.EdgesNear(std::min(x1, x2) - kGeomTouch, std::min(y1, y2) - kGeomTouch,
                   std::max(x1, x2) + kGeomTouch, std::max(y1, y2) + kGeomTouch, c.edges);
    for (int i : c.edges) {
        clip.Edge(i, ex1, ey1, ex2, ey2);
        double px, py;
        if (cadIntersectSegments(x1, y1, x2, y2, ex1, ey1, ex2, ey2, px, py) == 0)
            continue;
        // Keeps a place for the end point: the start, 248 crossings and the end make 250, and one
        // more crossing is refused. Repeated points count here, as they are dropped later. The
        // line has not been altered yet, so it stays whole.
        if (entries.size() + 1 >= kMaxEntries)
            return Outcome::TooManyCrossings;
        entries.push_back({px, py});
    }
    entries.push_back({x2, y2});
    DropDuplicates(entries, false);
    const bool startRemoved = c.Removed(startIn);
    if (CutAtMostOnce(c, e, entries, startIn, endIn, L::kX1, L::kX2))
        return Outcome::Done;
    // Distance from the start orders the crossings along the line; the edges deliver them in the
    // order of the polygon.
    for (Entry& entry : entries)
        entry.key = std::hypot(entry.x - x1, entry.y - y1);
    return WritePieces(c, e, entries, startRemoved, L::kX1, L::kX2);
}

Outcome CutArc(ObjectCut& c, std::uint8_t*& e) {
    using A = ArcLayout;
    const tClipPolygon& clip = c.Clip();
    // Ends are swapped so that the arc runs in the one direction in which the keys below grow.
    // This counts as a change even when the arc then stays whole.
    if (cadGet<std::int16_t>(e, A::kCw) != 0) {
        c.Change();
        const double sx = D(e, A::kStartX), sy = D(e, A::kStartY);
        Put(e, A::kStartX, D(e, A::kEndX));
        Put(e, A::kStartY, D(e, A::kEndY));
        Put(e, A::kEndX, sx);
        Put(e, A::kEndY, sy);
        cadPut(e, A::kCw, std::int16_t{0});
        c.engine.GetVirtualDrawing().SetChanged(true);
    }
    const double sx = D(e, A::kStartX), sy = D(e, A::kStartY);
    const double ex = D(e, A::kEndX), ey = D(e, A::kEndY);
    const tArcFrame frame = cadArcFrameOf(e);
    // Equal ends mean a full circle, not an empty arc; the end must then survive as an entry of
    // its own.
    const bool full = cadPointsCoincide(sx, sy, ex, ey) != 0;
    double su, sv, eu, ev;
    frame.To(sx, sy, su, sv);
    frame.To(ex, ey, eu, ev);
    // The frame puts the centre at the origin and turns an ellipse into a circle, so the distance
    // of the start is the radius. Back in the drawing an axis may be longer: radius 10 with ratio
    // 0.5 gives a reach of 20.
    const double radius = std::hypot(su, sv);
    // The square about the whole circle (or ellipse) against the polygon's box.
    const double reach = frame.elliptical ? radius * std::max(1.0, 1.0 / frame.ratio) : radius;
    if (frame.cx + reach < clip.MinX() || frame.cx - reach > clip.MaxX() || frame.cy + reach < clip.MinY() ||
        frame.cy - reach > clip.MaxY()) {
        if (!c.RemoveInside())
            c.Delete(e);
        return Outcome::Done;
    }
    const bool startIn = clip.Inside(sx, sy), endIn = clip.Inside(ex, ey);
    const double startAngle = std::atan2(sv, su) * kDegrees;
    std::vector<Entry> entries{{sx, sy, su, sv}};
    // The crossings are sought in the circle's frame, so the polygon edges are carried over into
    // it as well.
    tGeomArc circle;
    circle.sx = su;
    circle.sy = sv;
    circle.ex = eu;
    circle.ey = ev;
    const double near = reach + kGeomTouch;
    clip.EdgesNear(frame.cx - near, frame.cy - near, frame.cx + near, frame.cy + near, c.edges);
    for (int i : c.edges) {
        double ax, ay, bx, by, au, av, bu, bv;
        clip.Edge(i, ax, ay, bx, by);
        frame.To(ax, ay, au, av);
        frame.To(bx, by, bu, bv);
        double p[4];
        const int found = cadIntersectLineArc(au, av, bu, bv, circle, p[0], p[1], p[2], p[3]);
        for (int k = 0; k < found; ++k) {
            const double u = p[2 * k], v = p[2 * k + 1];
            // A coordinate from kNoPoint up marks a result slot that holds no crossing.
            if (u >= kNoPoint || v >= kNoPoint)
                continue;
            if (entries.size() + 1 >= kMaxEntries)
                return Outcome::TooManyCrossings;
            // Both positions are kept: the drawing's for the ends of the pieces, the frame's for
            // the angle, which on an ellipse would be distorted in drawing coordinates.
            Entry entry{0, 0, u, v};
            frame.From(u, v, entry.x, entry.y);
            entries.push_back(entry);
        }
    }
    entries.push_back({ex, ey, eu, ev});
    DropDuplicates(entries, full);
    const bool startRemoved = c.Removed(startIn);
    if (CutAtMostOnce(c, e, entries, startIn, endIn, A::kStartX, A::kEndX))
        return Outcome::Done;
    for (Entry& entry : entries) {
        // Angle past the start, brought into 0 to 360 because atan2 jumps at 180. With a start at
        // 170 and a crossing at -170 the difference is -340, which becomes 20.
        double angle = std::atan2(entry.fy, entry.fx) * kDegrees - startAngle;
        angle = std::fmod(angle, 360.0);
        entry.key = angle < 0 ? angle + 360 : angle;
    }
    entries.front().key = 0;
    // The end of a full circle has the angle of its start and would sort before the crossings, so
    // it is put at 360. A circle with crossings at 90 and 270 and a kept start yields 0-90 and
    // 270-360; with a removed start it yields 90-270.
    if (full || entries.back().key == 0)
        entries.back().key = 360;
    return WritePieces(c, e, entries, startRemoved, A::kStartX, A::kEndX);
}

// Texts, dimensions and arrows go or stay whole: inside when all the points
// given lie in the polygon.
void CutWhole(ObjectCut& c, std::uint8_t* e, std::initializer_list<std::int32_t> points) {
    // One point outside makes the whole element count as outside: a dimension lying partly in the
    // polygon stays when the inside is removed and goes when the outside is.
    bool inside = true;
    for (std::int32_t offset : points)
        inside = inside && c.Clip().Inside(D(e, offset), D(e, offset + 8));
    if (inside == c.RemoveInside())
        c.Delete(e);
}

bool WorkingObjectsOnly(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(),
                                ViewSettingsLayout::kWorkingOnly) != 0;
}

// True also for an object that still holds records when none of them is live.
bool ObjectIsBare(std::uint8_t* object) {
    return cadObjectIsEmpty(object) || !cadHasLiveElements(object);
}

std::vector<tPolygonPoint> PointsOf(const tPolygon& polygon) {
    std::vector<tPolygonPoint> points;
    // Limits the count to the arrays' capacity, so a larger count cannot read past them.
    const int count = std::min<int>(polygon.count, polygon.Capacity());
    for (int i = 0; i < count; ++i)
        points.push_back({polygon.x[i], polygon.y[i]});
    return points;
}

bool Clip(tCadEngine& engine, std::int32_t removeInside, tPolygon& polygon, std::int32_t noPretest,
          std::int16_t mark, bool selectedOnly) {
    // The walk holds pointers to these locals, so they must outlive ForEachPattern.
    const tClipPolygon clip(PointsOf(polygon));
    UI_LIST made;
    tClipWalk w;
    w.engine = &engine;
    w.removeInside = removeInside;
    w.noPretest = noPretest;
    w.mark = mark;
    w.selectedOnly = selectedOnly;
    w.polygon = &polygon;
    w.clip = &clip;
    w.made = &made;
    // The rectangle may narrow the walk just when the inside is removed. When the outside goes,
    // objects far from the polygon must be visited too, as they are the ones to delete.
    w.walk.useRectangle = removeInside != 0 ? 1 : 0;
    w.walk.rectangle[0] = clip.MinX();
    w.walk.rectangle[1] = clip.MinY();
    w.walk.rectangle[2] = clip.MaxX();
    w.walk.rectangle[3] = clip.MaxY();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Opens a fresh current object to receive new pieces, and marks it before the walk starts, so
    // that the walk does not cut its own results.
    vd.addpat("_");
    cadSetPatternMark(vd.CurrentObject(), kMadeMark);
    // The walk is stopped by Escape between objects, never inside one.
    const bool suspended = cadBreakSuspended();
    // The earlier state is put back after the walk, not simply cleared, as a caller may have
    // suspended breaks itself.
    cadSetBreakSuspended(true);
    engine.ForEachPattern(cadPolygonClipVisit, &w.walk);
    cadSetBreakSuspended(suspended);
    // The visitor sets -1 on Escape, so false means the pass was broken off; objects already cut
    // remain cut.
    return w.walk.continueCode != -1;
}

}  // namespace

namespace {

bool CutElements(ObjectCut& c) {
    tClipWalk& walk = c.walk;
    std::uint8_t* object = c.object;
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjDeleted)
        return true;
    bool bitmaps = false;
    // The length is read again on each turn, because inserted pieces lengthen the object while it
    // is being walked.
    for (std::int32_t offset = kPatternHeaderLength; offset < h.GetObjectLength();) {
        std::uint8_t* e = object + offset;
        // A record whose length does not check out ends the walk, as the place of the next one
        // cannot be known.
        if (cadCheckedLength(e, h.End()) == 0)
            break;
        const int type = cadRecordType(e);
        if (type != kRecDeleted && (!walk.selectedOnly || tRecordFlags(e).GetSelection() != 0)) {
            Outcome outcome = Outcome::Done;
            switch (type) {
                case kRecLine:
                    outcome = CutLine(c, e);
                    break;
                case kRecArc:
                    outcome = CutArc(c, e);
                    break;
                case kRecText:
                    CutWhole(c, e, {TextLayout::kX});
                    break;
                case kRecLinearDim:
                case kRecAngularDim:
                case kRecRadialDim:
                    CutWhole(c, e, {12, 28, 44});
                    break;
                case kRecArrow:
                    CutWhole(c, e, {ArrowLayout::kX1, ArrowLayout::kX2});
                    break;
                case kRecPolyline:
                    // Runs go to the current object; the polyline itself is
                    // deleted or kept where it lies.
                    c.Change();
                    cadClipPolyline(c.engine, object, e, *walk.polygon, walk.removeInside);
                    break;
                case kRecNewBitmap:
                    // Bitmaps are just noted here and clipped together after the loop.
                    bitmaps = true;
                    break;
                default:
                    break;
            }
            if (outcome == Outcome::TooManyCrossings)
                cadWarningBox(nullptr, "Too many intersections with polygon");
            if (outcome != Outcome::Done) {
                // Elements before the failing one may already be cut, so the drawing is marked
                // dirty on this way out too.
                if (c.changed)
                    walk.engine->SetDataDirty(true);
                return false;
            }
        }
        // Counted from e, not from the old offset, so that the pieces just written are not cut
        // again. A 60-byte line at offset 100 cut in two leaves e at 160, and the walk goes on at
        // 220.
        offset = static_cast<std::int32_t>(e - object) + cadRecordLength(e);
    }
    if (bitmaps) {
        c.Change();
        cadClipObjectBitmaps(c.engine, object, *walk.polygon, walk.removeInside, *walk.made);
    }
    if (c.changed)
        walk.engine->SetDataDirty(true);
    return true;
}

}  // namespace

// Cuts the elements of one object with an existing walk. It starts with a fresh ObjectCut, so undo
// is recorded here whatever the caller recorded. False means that an element stopped the cutting;
// those before it stay cut.
bool cadClipObjectElements(tClipWalk& walk, std::uint8_t* object) {
    ObjectCut c{walk, *walk.engine, object};
    return CutElements(c);
}

void cadPolygonClipVisit(tPatternWalk* walk) {
    // The cast relies on the tPatternWalk being the first member of tClipWalk.
    auto& w = *reinterpret_cast<tClipWalk*>(walk);
    walk->continueCode = 1;
    if (cadEscapePending() != 0) {
        walk->continueCode = -1;
        return;
    }
    tCadEngine& engine = *w.engine;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    const tClipPolygon& clip = *w.clip;
    // The object's stored extents are compared with the polygon's box. Being outside spares an
    // object when the inside is removed; when the outside is removed its elements must still be
    // looked at.
    const bool outsideBox =
        w.noPretest == 0 &&
        (h.Get(PatternLayout::kMaxX) < clip.MinX() || h.Get(PatternLayout::kMinX) > clip.MaxX() ||
         h.Get(PatternLayout::kMaxY) < clip.MinY() || h.Get(PatternLayout::kMinY) > clip.MaxY());
    const bool current = vd.IsCurrentObject(object);
    // The mark test divides the passes: an object is taken in the pass of its own mark, and
    // kMadeMark matches neither 0 nor 1. Objects of a drawing that may not change are left alone,
    // except the current object.
    if (!cadLayerEditable(engine, object) || (WorkingObjectsOnly(engine) && h.GetMark() == 0) ||
        (outsideBox && w.removeInside != 0) || h.GetMark() != w.mark || !h.HasElements() ||
        h.GetObjectType() == kObjFileblock || h.GetObjectType() == kObjDeleted ||
        (!current && !vd.GetEntry(vd.GetCurrentDrawing()).changeable))
        return;
    ObjectCut c{w, engine, object};
    if (h.GetHatch() != 0) {
        // Recorded for undo and replaced there.
        cadClipHatchedObject(engine, object, *w.polygon, w.removeInside, *w.made);
    } else {
        // A false result ends the cutting of this object; the walk still goes on to the next.
        CutElements(c);
    }
    // A hatched object may have been replaced and deleted by now, and then has no extents to
    // refresh.
    if (h.GetObjectType() == kObjDeleted)
        return;
    // The current object stays even when bare, since it is still in use to receive new elements.
    if (!current && ObjectIsBare(object)) {
        c.Change();
        engine.MarkPatternDeleted(object);
    } else if (c.changed) {
        engine.UpdateObjectExtents(object);
    }
}

bool cadClipByPolygon(tCadEngine& engine, std::int32_t removeInside, tPolygon& polygon,
                      std::int32_t noPretest, std::int16_t mark) {
    return Clip(engine, removeInside, polygon, noPretest, mark, false);
}

// As cadClipByPolygon, but in plain objects it cuts just the selected elements. The result is true
// even after an Escape.
bool cadClipByPolygonFlagged(tCadEngine& engine, std::int32_t removeInside, tPolygon& polygon,
                             std::int32_t noPretest, std::int16_t mark) {
    Clip(engine, removeInside, polygon, noPretest, mark, true);
    return true;
}

void cadAddPolygonLines(tDrawingDocument& engine, const tPolygon& polygon, const tLineArcDefaults& defaults,
                        bool closed) {
    const std::vector<tPolygonPoint> points = PointsOf(polygon);
    // A symbol line takes its repeat from the defaults, not from the width.
    const double width = defaults.lineType == kSymbolLineType ? 1.0 : defaults.width;
    auto add = [&](const tPolygonPoint& a, const tPolygonPoint& b) {
        cadAddLine(engine, a.x, a.y, b.x, b.y, defaults.pen, defaults.lineType, width, defaults.symbol);
    };
    // Joins neighbouring points: four points give three lines, and closing adds the fourth back to
    // the first. A single point gives none.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        add(points[i], points[i + 1]);
    if (closed && points.size() > 1)
        add(points.back(), points.front());
}

std::int32_t cadPolySnip(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const std::int32_t removeInside = prompts.Confirm("Remove elements on inside ? (else outside)") ? 1 : 0;
    const bool addOutline = prompts.Confirm("Would you like to enter clip polygon after snip?");
    std::vector<tPolygonPoint> points;
    // Ends before anything is changed when no polygon was given or it has fewer than two points.
    if (prompts.GetPolygon("Enter clip polygon", points) != 0 || points.size() < 2)
        return -1;
    if (points.size() == 2) {
        // The box answer: its corners, lower left first.
        const double x0 = std::min(points[0].x, points[1].x), x1 = std::max(points[0].x, points[1].x);
        const double y0 = std::min(points[0].y, points[1].y), y1 = std::max(points[0].y, points[1].y);
        points = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    }
    tPolygon polygon;
    const int count = std::min<int>(static_cast<int>(points.size()), polygon.Capacity());
    for (int i = 0; i < count; ++i) {
        polygon.x[i] = points[static_cast<std::size_t>(i)].x;
        polygon.y[i] = points[static_cast<std::size_t>(i)].y;
    }
    polygon.count = static_cast<std::int16_t>(count);
    polygon.ComputeExtents();
    // Undo starts empty here, so that it covers this snip alone.
    engine.ClearUndo();
    // An Escape in the first pass skips the second as well as the outline.
    if (cadClipByPolygon(engine, removeInside, polygon, 0, 0)) {
        cadClipByPolygon(engine, removeInside, polygon, 0, 1);
        // Returns the pieces made to mark 0, so that a later snip can cut them. This must wait
        // until both passes are over.
        engine.ChangePatternMarks(kMadeMark, 0);
        if (addOutline) {
            tVirtualDrawing& vd = engine.GetVirtualDrawing();
            // The outline gets an object of its own and is added after the passes, so it is not
            // cut itself.
            vd.addpat("_");
            engine.PushUndo(vd.CurrentObject());
            cadAddPolygonLines(engine, polygon, cadLineArcDefaults(engine), true);
        } else if (tRenderer* renderer = cadRendererOf(engine); renderer != nullptr && renderer->GetDC()) {
            // Without an outline to keep, the polygon is drawn once more in erase mode to take it
            // off the screen.
            cadSetEraseMode();
            renderer->DisplayPolygon(points);
            cadSetNormalMode();
        }
    }
    // Runs after an Escape too, as the broken pass may already have cut objects.
    cadMarkDataChanged(engine);
    cadUpdateHandles(engine, 1);
    return 0;
}
