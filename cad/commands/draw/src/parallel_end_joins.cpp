#include "parallel_end_joins.h"

#include "cad/base/line_equation.h"
#include "cad/base/line_intersection.h"
#include "cad/draw/parallel_generation.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/jumps.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

namespace {

// Where a meeting point may lie beyond a crossing line's ends and still count
// as on it (as a fraction of its length): rounding, not a reach.
constexpr double kOnLineSlack = 1e-9;

struct tSegment {
    double x1, y1, x2, y2;
};

bool IsLine(const std::uint8_t* e) {
    return e != nullptr && cadRecordType(e) == kRecLine && cadRecordLength(e) >= kLineLength;
}

// The index-th line or arc of an object, counted as a run counts them.
std::uint8_t* RunRecord(std::uint8_t* object, std::size_t index) {
    std::uint8_t* found = nullptr;
    std::size_t i = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadIsRunRecord(e) && i++ == index) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

tSegment Segment(const std::uint8_t* e) {
    return {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
            cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)};
}

bool Meet(const tSegment& a, const tSegment& b, double& x, double& y) {
    double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    cadLineEquation(a.x1, a.y1, a.x2, a.y2, a1, b1, c1);
    cadLineEquation(b.x1, b.y1, b.x2, b.y2, a2, b2, c2);
    return cadIntersectLines(a1, b1, c1, a2, b2, c2, x, y) == 1;
}

// How far along the segment a point on its line lies: 0 at its start, 1 at its end.
double Along(const tSegment& s, double x, double y) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
}

bool Within(double t) {
    return t >= -kOnLineSlack && t <= 1 + kOnLineSlack;
}

// Moves one end of a line of the current object, erased before and drawn after.
void MoveEnd(tCadEngine& engine, std::uint8_t* line, bool atEnd, double x, double y) {
    engine.DrawElement(line, true);
    cadPut<double>(line, atEnd ? LineLayout::kX2 : LineLayout::kX1, x);
    cadPut<double>(line, atEnd ? LineLayout::kY2 : LineLayout::kY1, y);
    engine.DrawElement(line);
}

}  // namespace

bool cadJoinParallelEndToCrossingLine(tCadEngine& engine, std::size_t runLine, std::size_t parallelLine,
                                      bool atEnd) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::uint8_t* runRecord = RunRecord(vd.CurrentObject(), runLine);
    const std::uint8_t* parallelRecord = RunRecord(vd.CurrentObject(), parallelLine);
    if (!IsLine(runRecord) || !IsLine(parallelRecord))
        return false;
    const tSegment run = Segment(runRecord), parallel = Segment(parallelRecord);
    const double ex = atEnd ? run.x2 : run.x1, ey = atEnd ? run.y2 : run.y1;

    const tViewPort& vp = engine.GetViewPort();
    if (!(vp.DrawingToPixels(1) > 0))
        return false;
    tElementPicks picks;
    const double distance = cadNearestElementOutsideCurrentObject(engine, ex, ey, kRecLine, picks);
    if (distance >= kNothingFound || !(distance < vp.PixelsToDrawing(kPickBoxPixels / 2.0)))
        return false;
    std::uint8_t* object = nullptr;
    std::uint8_t* crossing = nullptr;
    if (!cadLoadPick(engine, picks.first, object, crossing) || !IsLine(crossing))
        return false;
    const tSegment cross = Segment(crossing);
    double rx = 0, ry = 0, px = 0, py = 0;
    if (!Meet(run, cross, rx, ry) || !Meet(parallel, cross, px, py))
        return false;
    double tRun = Along(cross, rx, ry), tParallel = Along(cross, px, py);
    // Cutting at a point beyond the crossing line's ends would turn its pieces around.
    if (!Within(tRun) || !Within(tParallel))
        return false;

    const bool runNearer = tRun <= tParallel;
    const double nearX = runNearer ? rx : px, nearY = runNearer ? ry : py;
    const double farX = runNearer ? px : rx, farY = runNearer ? py : ry;
    engine.PushUndo(object);
    engine.DrawElement(crossing, true);
    cadPut<double>(crossing, LineLayout::kX2, nearX);
    cadPut<double>(crossing, LineLayout::kY2, nearY);
    engine.DrawElement(crossing);
    engine.UpdateObjectExtents(object);
    vd.SetChanged(true);
    const std::int32_t pen = cadGet<std::int32_t>(crossing, LineLayout::kPen);
    const int lineType = cadGet<std::uint8_t>(crossing, LineLayout::kLineType);
    const double width = cadGet<float>(crossing, LineLayout::kWidth);
    const int symbol = cadGet<std::int16_t>(crossing, LineLayout::kStyle);

    // The current object is its own buffer: loading the crossing line's drawing left it in place.
    MoveEnd(engine, RunRecord(vd.CurrentObject(), runLine), atEnd, rx, ry);
    MoveEnd(engine, RunRecord(vd.CurrentObject(), parallelLine), atEnd, px, py);
    if (Along(cross, farX, farY) < 1)
        cadAddLine(engine, farX, farY, cross.x2, cross.y2, pen, lineType, width, symbol);
    engine.UpdateObjectExtents(vd.CurrentObject());
    return true;
}
