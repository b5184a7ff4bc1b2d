// The magnified detail (EXPAND): copies of everything that meets a box or a
// circle, cut to it by the box and circle snip, scaled up about the detail's
// centre and placed where the user points, then moved to a layer whose
// magnification is set. The sources are never changed.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/base/line_intersection.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/box_snip.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_types.h"

namespace {

// The working mark of the detail's copies.
constexpr int kDetailMark = 2;
// The smallest magnification taken.
constexpr double kLeastMagnification = 0.01;
// The switch of the view settings that draws only working objects (TOGPBOX).
constexpr std::int32_t kWorkingObjectsSwitch = 10;

// Walk state for the copying pass. walk has to stay the first member, because cadExpandCopyVisit
// casts the tPatternWalk pointer it is given back to this struct.
struct tExpandWalk {
    tPatternWalk walk;
    double box[4] = {};  // min x, min y, max x, max y
    tCadEngine* engine = nullptr;
};

// Zero, negative and very small factors come out as the least magnification: 0.001 and -3 both
// give 0.01, so the scaling neither collapses nor mirrors the detail.
double AtLeastLeast(double m) {
    return m > kLeastMagnification ? m : kLeastMagnification;
}

// Pushes a copy of the header alone, its length cut to the header's, so the undo entry holds none
// of the new object's elements. The object itself is left unaltered.
void RecordCreated(tCadEngine& engine, const std::uint8_t* object) {
    std::array<std::uint8_t, kPatternHeaderLength> bare;
    std::memcpy(bare.data(), object, bare.size());
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(bare.data());
}

// The first crossing of the segment from (px, py) to (qx, qy) with the
// circle; false when there is none.
bool FirstCrossing(double px, double py, double qx, double qy, double cx, double cy, double r, double& x,
                   double& y) {
    // Start and end are the same point, right of the centre, which stands for the full circle.
    tGeomArc circle;
    circle.sx = circle.ex = cx + r;
    circle.sy = circle.ey = cy;
    circle.cx = cx;
    circle.cy = cy;
    double x2 = kNoPoint, y2 = kNoPoint;
    x = y = kNoPoint;
    return cadIntersectLineArc(px, py, qx, qy, circle, x, y, x2, y2) >= 1;
}

}  // namespace

// Copies one object if it may meet the box. The copies join the drawing that is being walked, so
// objects already carrying the detail mark are passed over; without that test a copy could be
// copied again.
void cadExpandCopyVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tExpandWalk*>(walk);
    tCadEngine& engine = *w.engine;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjDeleted || !h.HasElements() || h.GetMark() == kDetailMark)
        return;
    if (!cadLayerEditable(engine, object))
        return;
    const bool workingOnly =
        cadGet<std::int16_t>(engine.GetPrototype(kRecViewSettings), kWorkingObjectsSwitch) != 0;
    if (workingOnly && h.GetMark() == 0)
        return;
    // Only extents are compared, so an object that merely comes near a corner of a circle's square
    // is copied too; the later snip deals with what lies outside.
    if (cadGet<double>(object, PatternLayout::kMaxX) < w.box[0] ||
        cadGet<double>(object, PatternLayout::kMinX) > w.box[2] ||
        cadGet<double>(object, PatternLayout::kMaxY) < w.box[1] ||
        cadGet<double>(object, PatternLayout::kMinY) > w.box[3])
        return;
    tVirtualDrawing& vd = *walk->drawing;
    if (vd.reprodpat(object, kDetailMark) == 0)
        RecordCreated(engine, vd.CurrentObject());
}

std::int32_t cadExpand(tCadEngine& engine, tLayerChooser chooseLayer) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const bool box = prompts.Confirm("Expand inside a box? (else circle)");
    const bool outline = prompts.Confirm("Would you like to enter box/cir after expand");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx = 0, cy = 0, r = 0;
    if (box) {
        if (cadGetRectangle(engine, "Enter corner of expand box", x1, y1, x2, y2) != 0)
            return -1;
        cx = (x1 + x2) / 2;
        cy = (y1 + y2) / 2;
    } else {
        if (cadGetEntryPoint(engine, "Enter center point of expand circle", cx, cy) != 0)
            return -1;
        if (cadGetCircleRadius(engine, cx, cy, r) != 0)
            return -1;
        // A circle is represented by its bounding square from here on, so that the drag box and
        // the copying walk serve both shapes.
        x1 = cx - r, y1 = cy - r, x2 = cx + r, y2 = cy + r;
    }
    double m = 2;
    prompts.AskDouble("Enter magnification factor", m);
    m = AtLeastLeast(m);

    // The enlarged box follows the cursor from the detail's centre.
    cadBeginBoxDrag(cadViewOf(engine), cx, cy, cx + (x1 - cx) * m, cy + (y1 - cy) * m, cx + (x2 - cx) * m,
                    cy + (y2 - cy) * m);
    double px = cx, py = cy;
    const int placed = cadGetEntryPoint(engine, "Enter position of expanded detail", px, py);
    cadEndDrag();
    if (placed != 0)
        return -1;

    engine.ClearUndo();
    tExpandWalk copy;
    copy.engine = &engine;
    copy.box[0] = x1, copy.box[1] = y1, copy.box[2] = x2, copy.box[3] = y2;
    copy.walk.useRectangle = 1;
    std::memcpy(copy.walk.rectangle, copy.box, sizeof copy.box);
    engine.ForEachPattern(cadExpandCopyVisit, &copy.walk);

    // The snip has to come before the transform, since its box and circle are in the coordinates
    // of the sources, where the copies still lie.
    cadSnipBoxOrCircle(engine, kDetailMark, box ? 1 : 0, 0, outline ? 1 : 0, x1, y1, x2, y2, cx, cy, r);
    // Scales about the source centre and shifts that centre to the placed point: with centre 5,
    // placing at 100 and factor 2, a point at 8 lands at 106.
    engine.TransformMarkedPatterns(kDetailMark, 0, px - cx, py - cy, cx, cy, 1, 0, m, m);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");

    if (outline) {
        engine.PushUndo(vd.CurrentObject());
        if (box) {
            cadAddDefaultRectangle(engine, x1, y1, x2, y2);
        } else {
            const tLineArcDefaults d = cadLineArcDefaults(engine);
            cadAddArc(engine, cx + r, cy, cx, cy, cx + r, cy, 0, d.lineType, d.pen, 0, d.symbol, 1, 0);
            if (prompts.Confirm("Do you want arrow joining two circles ?")) {
                // Both crossings are sought from the detail towards the source. With a source
                // circle of radius 1 at 0 and the detail at 10 with factor 2, the arrow's points
                // are 8 and 1.
                double ax = 0, ay = 0, bx = 0, by = 0;
                // Circles that overlap have no facing edges to join.
                if (FirstCrossing(px, py, cx, cy, px, py, r * m, ax, ay) &&
                    FirstCrossing(px, py, cx, cy, cx, cy, r, bx, by))
                    cadAddArrow(engine, ax, ay, bx, by);
            }
        }
    }
    cadMarkDataChanged(engine);

    const int layer = chooseLayer != nullptr ? chooseLayer(engine, "Magnified Layer") : -1;
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || layer >= layers.GetCount())
        return 0;
    cadMarkWholeObjects(engine, kDetailMark);
    cadMoveSelectionToLayer(engine, kDetailMark, static_cast<std::int16_t>(layer), 0);
    // The move finds its objects by the mark, so the mark is cleared only afterwards.
    engine.ChangePatternMarks(kDetailMark, 0);
    vd.addpat("_");

    tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
    char prompt[100];
    std::snprintf(prompt, sizeof prompt, "Enter new magnification for layer %s", def.GetName());
    double magnification = m;
    prompts.AskDouble(prompt, magnification);
    // The answer is held to the same least value as the factor and stored alike for both axes, as
    // a float.
    const auto stored = static_cast<float>(AtLeastLeast(magnification));
    cadPut(def.bytes, LayerDefLayout::kMagX, stored);
    cadPut(def.bytes, LayerDefLayout::kMagY, stored);
    engine.SetDataDirty(true);
    return 0;
}
