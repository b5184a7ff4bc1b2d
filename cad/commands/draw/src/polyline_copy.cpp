// COPYTOPOLY: one polyline that follows picked lines, arcs and polylines end to end.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/polyline_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/store/selection_marks.h"
#include "cad/input/point_sets.h"
#include "cad/render/polyline_draw.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "core/geometry_numeric.h"

namespace {

constexpr double kClosing = 0.0001;  // the run closes when its end comes this near its start

// d1 counts as nearer than d2 only beyond a relative and an absolute slack.
bool Nearer(double d1, double d2) {
    return d1 + coreTolerance(d1) < d2;
}

// The slack is purely relative: at 1000000 it is 0.000001, two zeros are equal, and zero never
// equals another value however small.
bool SameRelative(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// The vertices gathered so far with both ends of the chain. The end is what the next element is
// oriented by, the start is what closing is tested against, and complete stops the picking.
struct tRun {
    std::vector<tPolylineVertex> items;
    double startX = 0, startY = 0, endX = 0, endY = 0;
    bool complete = false;

    void Add(double x, double y, int kind) { items.push_back(tPolylineVertex::Point(x, y, kind)); }
};

// Takes one picked element into the run; false when it is refused.
bool Take(const std::uint8_t* e, bool firstPick, double refX, double refY, tRun& run) {
    switch (cadRecordType(e)) {
        case kRecLine: {
            double x1 = cadGet<double>(e, LineLayout::kX1), y1 = cadGet<double>(e, LineLayout::kY1);
            double x2 = cadGet<double>(e, LineLayout::kX2), y2 = cadGet<double>(e, LineLayout::kY2);
            // The element is walked from the end nearer the reference point; on a tie it keeps its
            // stored direction.
            if (Nearer(cadManhattanDistance(refX, refY, x2, y2), cadManhattanDistance(refX, refY, x1, y1))) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            // Only the first element contributes its near end. Later ones are taken to begin at
            // the run's end, so a gap is bridged: with the run at (10,0), a line from (10.2,0) to
            // (20,5) adds just (20,5).
            if (firstPick) {
                run.Add(x1, y1, kVertexPoint);
                run.startX = x1;
                run.startY = y1;
            }
            run.Add(x2, y2, kVertexPoint);
            run.endX = x2;
            run.endY = y2;
            return true;
        }
        case kRecArc: {
            // The aspect is a float and its nearest neighbours to 1 are about 6e-8 away, so among
            // numbers only exactly 1 passes. A centre vertex carries no aspect, hence an
            // elliptical arc is refused, here without a message.
            if (std::fabs(cadGet<float>(e, ArcLayout::kAspect) - 1.0) > 2e-12)
                return false;
            double sx = cadGet<double>(e, ArcLayout::kStartX), sy = cadGet<double>(e, ArcLayout::kStartY);
            const double cx = cadGet<double>(e, ArcLayout::kCentreX),
                         cy = cadGet<double>(e, ArcLayout::kCentreY);
            double ex = cadGet<double>(e, ArcLayout::kEndX), ey = cadGet<double>(e, ArcLayout::kEndY);
            bool cw = cadGet<std::int16_t>(e, ArcLayout::kCw) != 0;
            // Equal ends mean a full circle, which has no free end to chain from or to. It becomes
            // point, clockwise centre, same point: three vertices, just enough for the check at
            // the end of the verb.
            if (SameRelative(sx, ex) && SameRelative(sy, ey)) {
                if (!firstPick) {
                    cadErrorBox("Circles can only be selected by themselves");
                    return false;
                }
                run.Add(sx, sy, kVertexPoint);
                run.Add(cx, cy, kVertexCwCentre);
                run.Add(sx, sy, kVertexPoint);
                run.startX = run.endX = sx;
                run.startY = run.endY = sy;
                run.complete = true;
                return true;
            }
            if (Nearer(cadManhattanDistance(refX, refY, ex, ey), cadManhattanDistance(refX, refY, sx, sy))) {
                std::swap(sx, ex);
                std::swap(sy, ey);
                // Walking an arc from its other end reverses its sense, so the flag has to flip
                // together with the swap.
                cw = !cw;
            }
            if (firstPick) {
                run.Add(sx, sy, kVertexPoint);
                run.startX = sx;
                run.startY = sy;
            }
            run.Add(cx, cy, cw ? kVertexCwCentre : kVertexCcwCentre);
            run.Add(ex, ey, kVertexPoint);
            run.endX = ex;
            run.endY = ey;
            return true;
        }
        case kRecPolyline: {
            std::vector<tPolylineVertex> vertices = cadPolylineVertices(e);
            if (vertices.empty())
                return false;
            const double toFirst = cadManhattanDistance(refX, refY, vertices.front().x, vertices.front().y);
            const double toLast = cadManhattanDistance(refX, refY, vertices.back().x, vertices.back().y);
            // The stored order is kept only when the last vertex is clearly farther from the
            // reference. A tie, as when both ends coincide, is walked from the last vertex.
            if (!(toLast - coreTolerance(toLast) > toFirst)) {
                std::reverse(vertices.begin(), vertices.end());
                // Reversal leaves each centre between its two arc ends but turns the sense round:
                // A, clockwise centre, B becomes B, counter-clockwise centre, A.
                for (tPolylineVertex& v : vertices)
                    if (v.IsArcCentre())
                        v.SetKind(v.GetKind() == kVertexCwCentre ? kVertexCcwCentre : kVertexCwCentre);
            }
            if (firstPick) {
                run.startX = vertices.front().x;
                run.startY = vertices.front().y;
            }
            // After the first pick, vertex 0 is the joint with the run and is left out, as with
            // lines and arcs.
            for (std::size_t i = firstPick ? 0 : 1; i < vertices.size(); ++i)
                run.Add(vertices[i].x, vertices[i].y, vertices[i].GetKind());
            run.endX = vertices.back().x;
            run.endY = vertices.back().y;
            return true;
        }
        default:
            cadErrorBox("Only lines, arcs/circles, or polylines are valid");
            return false;
    }
}

// Builds the whole record in a local buffer: the fixed part comes from the polyline prototype,
// then the fields that must not be inherited are overwritten, and the vertices follow. The offset
// of the vertex after the last one serves as the record's length.
void AddRunAsPolyline(tCadEngine& engine, const tRun& run) {
    const auto count = static_cast<int>(run.items.size());
    std::vector<std::uint8_t> record(static_cast<std::size_t>(cadPolylineVertex(count)), 0);
    std::uint8_t* p = record.data();
    std::copy(engine.GetPrototype(kRecPolyline),
              engine.GetPrototype(kRecPolyline) + PolylineLayout::kVertices, p);
    cadPut(p, RecordHeaderLayout::kLength, static_cast<std::int32_t>(record.size()));
    cadPut(p, RecordHeaderLayout::kKey, std::int32_t{0});
    cadPut(p, PolylineLayout::kFlags32, std::uint32_t{0});
    cadPut(p, PolylineLayout::kStartNode, std::int32_t{0});
    cadPut(p, PolylineLayout::kEndNode, std::int32_t{0});
    cadPut(p, PolylineLayout::kStartWidth, 0.0f);
    cadPut(p, PolylineLayout::kEndWidth, 0.0f);
    cadPut(p, PolylineLayout::kStyle, std::int16_t{0});
    cadPut(p, PolylineLayout::kPen,
           cadGet<std::int32_t>(engine.GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kPen));
    cadPut(p, PolylineLayout::kHatch, std::int32_t{0});
    // These eight zero bytes cover two 4-byte fields, and the next line overwrites the upper one,
    // so the two writes must stay in this order.
    cadPut(p, PolylineLayout::kCarried, 0.0);
    cadPut(p, PolylineLayout::kCarried + 4, 1.0f);  // fill pen 0, fill scale 1.0
    p[PolylineLayout::kLineType] = 1;
    // The count is held in 16 bits; the caller has already compared it with the vertex limit.
    cadPut(p, PolylineLayout::kCount, static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i)
        run.items[static_cast<std::size_t>(i)].Write(p + cadPolylineVertex(i));
    cadBeginCommand(engine);
    engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
    // AddRecord may give null, and then nothing is drawn.
    if (std::uint8_t* added = engine.AddRecord(p))
        engine.DrawElement(added);
}

}  // namespace

// Each pass picks one element, lets Take orient and append it, and draws the run so far. The
// record is built only after picking ends, whether by a closed run or by the user, and the result
// is 0 on every path.
std::int32_t cadCopyToPolyline(tCadEngine& engine) {
    // Nothing selected, and a fresh work space (a new current object, marked 1).
    cadClearSelectionMarks(engine);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    engine.ChangePatternMarks(0, 0);
    tPatternHeader(vd.CurrentObject()).SetMark(1);
    tRun run;
    const int limit = cadEffectiveVertexCount();
    while (!run.complete) {
        const bool firstPick = run.items.empty();
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine,
                             firstPick ? "Indicate first element at end nearest start (Space to quit)"
                                       : "Indicate next element in order (Space to finish)",
                             x, y) != 0)
            break;
        tElementPicks picks;
        // A pick that finds nothing, or an element that Take refuses, leaves the run as it was and
        // the same prompt returns.
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || !picks.first.found)
            continue;
        // On the first pick the click itself tells which end to start from. Later clicks only
        // choose the element; its direction follows from the end of the run.
        const double refX = firstPick ? x : run.endX, refY = firstPick ? y : run.endY;
        if (!Take(picks.first.copy.data(), firstPick, refX, refY, run))
            continue;
        // The last vertex keeps its own coordinates when the run closes; it is not moved onto the
        // start.
        if (!firstPick && Nearer(cadManhattanDistance(run.endX, run.endY, run.startX, run.startY), kClosing))
            run.complete = true;
        cadEmitPolylineSegments(engine, cadRendererOf(engine), tPolylineStyle{1, 255, 0, 0}, run.items, false,
                                false);
        // Adding 50 before dividing rounds to the nearest whole: a limit of 105 warns from 95
        // vertices. Picking may go on past the limit, which is enforced only after the loop.
        if (!run.complete && static_cast<int>(run.items.size()) >= (limit * 90 + 50) / 100) {
            cadInfoBox(
                "You are within 10%% of exhausting polyline memory\nIt is suggested that you end this "
                "polyline soon");
        }
    }
    const int count = static_cast<int>(run.items.size());
    if (count == 0)
        return 0;
    // A single picked line gives two vertices and is turned down here, while a circle's three
    // pass.
    if (count > 2 && count <= limit)
        AddRunAsPolyline(engine, run);
    else if (count > limit)
        cadErrorBox(
            "Sorry ! The polyline is so complex it requires too many vertices.\nRequired = %d and "
            "Available = %d",
            count, limit);
    else
        cadErrorBox("Polyline requires 3 or more vertices");
    return 0;
}
