// CUTDIMLN: the witness lines of a horizontal or vertical dimension cut where
// they cross a box, so that they begin at its edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/base/plane_geometry.h"
#include "cad/edit/dimension_edits.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/element_records.h"

namespace {

using L = LinearDimLayout;

// A witness line shorter than this still sets its gap back by a full step.
constexpr double kShortestWitness = 100000.0;
constexpr int kWitnessLineType = 1;

// D moved back from E by the gap, so that the line drawn from it begins at D.
CadVector SetBack(CadVector d, CadVector e, double gap) {
    const double l = std::max(std::hypot(e.x - d.x, e.y - d.y), kShortestWitness);
    return {d.x - gap * (e.x - d.x) / l, d.y - gap * (e.y - d.y) / l};
}

struct tCut {
    bool moved = false;
    CadVector point;     // the witness point's new place
    bool piece = false;  // the outer piece kept as a line
    CadVector pieceFrom, pieceTo;
};

// The cut of the witness line from witness point d towards dimension-line end
// e by the box; gap is where the drawn line starts.
tCut CutWitness(CadVector d, CadVector e, double gap, double x1, double y1, double x2, double y2) {
    tCut cut;
    const double l = std::max(std::hypot(e.x - d.x, e.y - d.y), kShortestWitness);
    const CadVector w{d.x + gap * (e.x - d.x) / l, d.y + gap * (e.y - d.y) / l};
    const double sides[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    std::vector<CadVector> meets;
    for (const auto& s : sides) {
        CadVector m;
        if (meets.size() < 2 &&
            cadIntersectSegments(w.x, w.y, e.x, e.y, s[0], s[1], s[2], s[3], m.x, m.y) == 1)
            meets.push_back(m);
    }
    const bool wInside = w.x >= x1 && w.x <= x2 && w.y >= y1 && w.y <= y2;
    if (meets.size() == 1 && wInside) {
        cut.moved = true;
        cut.point = meets[0];
    } else if (meets.size() == 2) {
        auto toE = [&](const CadVector& p) { return std::hypot(e.x - p.x, e.y - p.y); };
        if (toE(meets[1]) < toE(meets[0]))
            std::swap(meets[0], meets[1]);
        cut.moved = true;
        cut.point = meets[0];
        cut.piece = true;
        cut.pieceFrom = meets[1];
        cut.pieceTo = w;
    }
    if (cut.moved)
        cut.point = SetBack(cut.point, e, gap);
    return cut;
}

}  // namespace

std::int32_t cadCutDimensionLine(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const double gap = tDimensionDefault(cadDimensionDefaultRecord(engine)).GetGap() * kDimensionUnit;
    std::int32_t count = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select dimension whose witness line must be cut", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, kRecLinearDim, picks) >= kNothingFound)
            break;
        if (!cadLayerEditable(engine, vd.foundObject))
            break;
        if (vd.IsProtectedPattern())
            continue;
        const tElementPick where = cadPickOf(engine, vd.foundObject, vd.foundElement);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (cadGetRectangle(engine, "Enter snip box for cutting line", x1, y1, x2, y2) != 0)
            break;
        std::uint8_t *object = nullptr, *dimension = nullptr;
        if (!cadLoadPick(engine, where, object, dimension))
            break;
        engine.ClearUndo();
        engine.PushUndo(object);
        engine.DrawElement(dimension, true);
        engine.SetDataDirty(true);
        vd.SetChanged(true);
        const tLinearGeometry g = cadDimensionGeometry(dimension);
        const std::int32_t pen = cadGet<std::int32_t>(dimension, L::kPen);
        const std::int32_t points[2] = {L::kX1, L::kX2};
        const CadVector ends[2] = {g.end1, g.end2};
        std::vector<tCut> pieces;
        for (int i = 0; i < 2; ++i) {
            const CadVector d{cadGet<double>(dimension, points[i]), cadGet<double>(dimension, points[i] + 8)};
            const tCut cut = CutWitness(d, {ends[i].x, ends[i].y}, gap, x1, y1, x2, y2);
            if (cut.moved) {
                cadPut(dimension, points[i], cut.point.x);
                cadPut(dimension, points[i] + 8, cut.point.y);
            }
            if (cut.piece)
                pieces.push_back(cut);
        }
        engine.DrawElement(dimension);
        engine.UpdateObjectExtents(object);
        // The outer pieces go into the current object, after the dimension is
        // done with: adding may move the drawing in memory.
        std::uint8_t* current = vd.CurrentObject();
        if (!pieces.empty() && current != object)
            engine.PushUndo(current);
        for (const tCut& cut : pieces)
            cadAddLine(engine, cut.pieceFrom.x, cut.pieceFrom.y, cut.pieceTo.x, cut.pieceTo.y, pen,
                       kWitnessLineType, 0, 0);
        ++count;
    }
    return count;
}
