// A pattern hatch whose pattern the hatch table lacks, drawn from the pattern
// lines it carries: their dashes inside its loops become the lines of its
// object, grouped, as the hatch-to-lines conversion leaves a hatch. The
// drawing then needs no pattern of its own, so it opens alike wherever the
// hatch table differs.
#include <vector>

#include "cad/engine/immediate_adds.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_references.h"

namespace {

// More dashes than this would swamp the drawing: such a hatch is filled instead.
constexpr std::size_t kMostDashes = 1'000'000;
constexpr int kContinuous = 1;

}  // namespace

bool cadImportDwgHatchLines(tDwgEntityContext& c, const OdDbHatch& e) {
    std::vector<OdGePoint2d> starts, ends;
    if (!e.getHatchLinesData(starts, ends, kMostDashes))
        return false;
    // The dashes lie in the hatch's plane, as its loops do: seen along its normal.
    const bool flat = dwgIsWorldZ(e.normal());
    const OdGeMatrix3d ocs = dwgArbitraryAxis(e.normal());
    const auto drawing = [&](const OdGePoint2d& p, double& x, double& y) {
        const OdGePoint2d q = flat ? p : dwgProjectPoint(dwgPointAtElevation(p, e.elevation()), ocs);
        c.Point(q.x, q.y, x, y);
    };
    tPatternHeader object(c.engine.GetVirtualDrawing().CurrentObject());
    object.SetHatch(0);
    object.Flags().SetGroup(true);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        double x1, y1, x2, y2;
        drawing(starts[i], x1, y1);
        drawing(ends[i], x2, y2);
        // Pattern lines are drawn whole, whatever the hatch's line type.
        cadAddLine(c.engine, x1, y1, x2, y2, c.pen, kContinuous, c.width, 0);
    }
    return true;
}
