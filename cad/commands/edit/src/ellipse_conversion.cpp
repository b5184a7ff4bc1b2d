// EL2ARC and ARCTOPNTS: elliptical arcs inside a polygon replaced by chains
// of circular arcs, and a picked arc drawn again as short lines.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_prompts.h"
#include "cad/edit/boundary_tidy.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/ellipse_conversion.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor_lock.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "core/geometry_numeric.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
// An arc this close to a ratio of 1 is a circle already.
constexpr double kCircleRatio = 0.001;
// In degrees: ARCTOPNTS turns a quarter circle into 45 lines.
constexpr double kArcLineStep = 2.0;

// The walk record of EL2ARC.
struct tEllipseWalk {
    // Must stay the first member: ConvertVisit receives a pointer to it and casts that back to the
    // whole record.
    tPatternWalk walk;
    std::vector<tPolygonPoint> polygon;
    bool stepOpen = false;  // the run's undo step is begun
    std::int32_t converted = 0;
};

// offset is that of an x coordinate; the y is read from the 8 bytes after it.
bool Inside(const std::uint8_t* e, std::int32_t offset, const std::vector<tPolygonPoint>& polygon) {
    return cadPointInPolygon(cadGet<double>(e, offset), cadGet<double>(e, offset + 8), polygon);
}

// The ratio decides first: 1.0005 counts as a circle and stays, 1.002 is converted. Only the
// start, end and centre are tested against the polygon, so the curve between them may bulge
// outside it.
bool IsEllipseToConvert(const std::uint8_t* e, const std::vector<tPolygonPoint>& polygon) {
    using L = ArcLayout;
    return cadRecordType(e) == kRecArc && std::fabs(cadGet<float>(e, L::kAspect) - 1.0) > kCircleRatio &&
           Inside(e, L::kStartX, polygon) && Inside(e, L::kEndX, polygon) && Inside(e, L::kCentreX, polygon);
}

// An object made by a command enters its undo step as a bare header, so
// that undoing the step empties it.
void RecordMade(tDrawingDocument& engine, const std::uint8_t* object) {
    std::uint8_t header[kPatternHeaderLength];
    std::memcpy(header, object, kPatternHeaderLength);
    tPatternHeader(header).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(header);
}

// Works in two passes over one object: the first copies the matching ellipses, the second removes
// them. The arcs are then built from the copies, so nothing read after the removal depends on the
// old records.
void ConvertVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tEllipseWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjFileblock || h.GetObjectType() == kObjDeleted ||
        !cadLayerEditable(engine, object))
        return;
    // The current object passes without the changeable mark; other objects need it on the current
    // drawing.
    if (!vd.IsCurrentObject(object) && !vd.GetEntry(vd.GetCurrentDrawing()).changeable)
        return;
    std::vector<std::vector<std::uint8_t>> ellipses;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (IsEllipseToConvert(e, w.polygon))
            ellipses.emplace_back(e, e + cadRecordLength(e));
        return true;
    });
    if (ellipses.empty())
        return;
    // Cleared once per run, at the first object that holds an ellipse to convert. Objects from
    // later polygons join the same undo step, and a run that converts nothing leaves the earlier
    // step in place.
    if (!w.stepOpen) {
        engine.ClearUndo();
        w.stepOpen = true;
    }
    // Saved whole while the ellipses are still in it, so undo has the object as it was.
    engine.PushUndo(object);
    // Taken as copies now, because h looks into the object's own bytes, which may have moved by
    // the time the new objects need these values.
    const std::string name = h.GetName(), parent = h.GetParentName();
    const std::int16_t layer = h.GetLayer();
    // The ellipses go before any object is begun: beginning one closes the
    // current object, which may be this one, and may move stored objects.
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (IsEllipseToConvert(e, w.polygon)) {
            engine.DrawElement(e, true);
            engine.DeleteElement(object, e);
        }
        return true;
    });
    engine.UpdateObjectExtents(object);
    vd.SetChanged(true);
    engine.SetDataDirty(true);
    for (const std::vector<std::uint8_t>& ellipse : ellipses) {
        // Runs once per ellipse: two ellipses in one object lead to two calls with the same name.
        if (vd.addpat(name.c_str()) == 0) {
            tPatternHeader made(vd.CurrentObject());
            made.SetLayer(layer);
            made.SetParentName(parent.c_str());
            // Follows the layer and parent name, so that the header copied into the undo step
            // carries both.
            RecordMade(engine, vd.CurrentObject());
        }
        cadEllipseElementToArcs(engine, ellipse.data());
        engine.UpdateObjectExtents(vd.CurrentObject());
        ++w.converted;
    }
}

// The points of the arc from S about C to E drawn in steps (see cadDrawArcAsLines).
std::vector<std::pair<double, double>> ArcLinePoints(double sx, double sy, double cx, double cy, double ex,
                                                     double ey, std::int16_t direction, double step) {
    std::vector<std::pair<double, double>> points;
    if (!(step > 0))
        return points;
    // Clockwise arcs are walked from their end, so the angle rises in either case. The points then
    // come out in reverse order, which makes no difference to the lines drawn.
    if (direction == 1) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    const double r = std::hypot(sx - cx, sy - cy);
    // Angles are brought into 0 to 360, since atan2 gives negative ones below the centre.
    auto angle = [&](double x, double y) {
        const double a = std::atan2(y - cy, x - cx) * kDegrees;
        return a < 0 ? a + 360 : a;
    };
    const double a1 = angle(sx, sy);
    double a2 = angle(ex, ey);
    // An arc across the zero direction, say from 350 to 10 degrees, becomes 350 to 370 and keeps
    // its sweep of 20.
    if (a1 > a2)
        a2 += 360;
    // An arc shorter than one step, or a whole circle, has no whole step.
    const double n = std::floor(std::fabs(a2 - a1) / step);
    if (n < 1)
        return points;
    // The step is stretched so that whole steps fill the sweep exactly. For 90 degrees and a step
    // of 7, n is 12 and the step used is 7.5, which gives 13 points.
    const double used = std::fabs(a2 - a1) / n;
    // Without the tolerance, rounding in a1 + used * i could pass a2 by a hair and lose the end
    // point.
    const double last = a2 + coreTolerance(a2);
    for (int i = 0; a1 + used * i <= last; ++i) {
        const double t = (a1 + used * i) / kDegrees;
        points.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    return points;
}

}  // namespace

// Adds the circular arcs to the current object, with line type, pen, width and style taken from
// the elliptical one, and returns how many were added. The source record is only read, so a copy
// serves as well as a stored element.
int cadEllipseElementToArcs(tDrawingDocument& engine, const std::uint8_t* arc) {
    using L = ArcLayout;
    tArcPoints p = cadArcPointsOf(arc);
    // The conversion runs counter-clockwise.
    if (p.direction == 1) {
        std::swap(p.sx, p.ex);
        std::swap(p.sy, p.ey);
    }
    // For a parameter span of 0 to 90 degrees, pieces end at 30 and 60, and a closing piece
    // reaches 90 unless the gap left is 1000 units or less. A piece that bends too sharply may
    // yield several arcs.
    const std::vector<tArcRecord> arcs = cadEllipseSegmentToArcs(
        p.sx, p.sy, p.cx, p.cy, p.ex, p.ey, cadGet<float>(arc, L::kAspect), cadGet<float>(arc, L::kAngle));
    int added = 0;
    for (const tArcRecord& a : arcs) {
        const tArcPoints q = cadArcPointsOf(a.data());
        if (cadAddArc(engine, q.sx, q.sy, q.cx, q.cy, q.ex, q.ey, 0, arc[L::kLineType],
                      cadGet<std::int32_t>(arc, L::kPen), cadGet<float>(arc, L::kWidth),
                      cadGet<std::int16_t>(arc, L::kStyle), 1.0, 0) == 0)
            ++added;
    }
    return added;
}

int cadAddArcCoord(double x, double y, UI_LIST* list) {
    if (list == nullptr)
        return 0;
    list->Add(new ArcEl(x, y));
    return 1;
}

// Joins neighbouring points of the list with lines, so a list of m distinct points gives m - 1
// lines. Returns 0 for a null or empty list, which tells cadDrawArcAsLines that there is nothing
// to destroy.
int cadDrawArcLine(tDrawingDocument& engine, UI_LIST* list) {
    if (list == nullptr || list->First() == nullptr)
        return 0;
    const ArcEl* previous = static_cast<const ArcEl*>(list->First());
    for (UI_ELEMENT* e = list->First(); e != nullptr; e = e->Next()) {
        const ArcEl* point = static_cast<const ArcEl*>(e);
        // The first point is compared with itself here and draws nothing; equal neighbours
        // likewise make no line of zero length.
        if (point->x != previous->x || point->y != previous->y)
            cadAddLine(engine, point->x, point->y, previous->x, previous->y, 1, 1, 0, 0);
        previous = point;
    }
    return 1;
}

// Returns the number of points, one more than the steps drawn, or 0 when the arc has no whole
// step.
int cadDrawArcAsLines(tDrawingDocument& engine, double sx, double sy, double cx, double cy, double ex,
                      double ey, std::int16_t direction, double step) {
    UI_LIST list;
    const auto points = ArcLinePoints(sx, sy, cx, cy, ex, ey, direction, step);
    for (const auto& [x, y] : points)
        cadAddArcCoord(x, y, &list);
    if (cadDrawArcLine(engine, &list) == 1)
        list.Destroy();
    return static_cast<int>(points.size());
}

// Repeats until the polygon prompt returns nonzero. The walk record lives outside the loop, which
// is what carries stepOpen from one polygon to the next.
std::int32_t cadEllipseToArcs(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    tEllipseWalk w;
    while (engine.Commands().Prompts().GetPolygon("Enter polygon about ellipses to be converted to arcs",
                                                  w.polygon) == 0) {
        // The polygon's box only narrows the walk to nearby objects; ConvertVisit tests the
        // elements against the polygon itself.
        w.walk.useRectangle = 1;
        cadPolygonBox(w.polygon).CopyTo(w.walk.rectangle);
        w.walk.visibleLayersOnly = 1;
        w.walk.kindFilter = 0;
        w.walk.changeableOnly = 1;
        engine.ForEachPattern(ConvertVisit, &w.walk);
        // Emptied so that the next prompt starts without the old corners.
        w.polygon.clear();
    }
    cadUpdateHandles(engine, 1);
    return 0;
}

// The lines are added beside the picked arc, which this command does not delete.
std::int32_t cadArcToPoints(tCadEngine& engine) {
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    cadClearTrackMarks(engine);
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select arc to convert", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || picks.first.copy.empty() ||
            cadRecordType(picks.first.copy.data()) != kRecArc)
            continue;
        // Read from the pick's copy, not from the stored record.
        const tArcPoints p = cadArcPointsOf(picks.first.copy.data());
        // Tested before the undo step is touched: an arc that would draw nothing must not cost the
        // user the previous step.
        if (ArcLinePoints(p.sx, p.sy, p.cx, p.cy, p.ex, p.ey, p.direction, kArcLineStep).size() < 2)
            continue;
        // Each arc drawn is one undo step: the lines go into the current object.
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        engine.ClearUndo();
        engine.PushUndo(vd.CurrentObject());
        cadDrawArcAsLines(engine, p.sx, p.sy, p.cx, p.cy, p.ex, p.ey, p.direction, kArcLineStep);
        engine.UpdateObjectExtents(vd.CurrentObject());
        vd.SetChanged(true);
        engine.SetDataDirty(true);
    }
    return 0;
}
