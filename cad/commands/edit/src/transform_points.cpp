// The points of the transform commands: the point the selection moves to
// while its box follows the cursor, and the scaling and turning drags.

#include <array>
#include <cmath>
#include <cstring>

#include "cad/base/drag_state.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/store/pattern_header.h"
#include "transform_steps.h"

// The settings live in a function-local static: they are built on the first call, and later calls
// return the same object, so changes made through the reference last from one command to the next.
tMirrorSettings& cadMirrorSettings() {
    static tMirrorSettings settings;
    return settings;
}

// Takes a snapshot of the extents in the order min x, min y, max x, max y; a later change of the
// selection does not reach the drag box until this is called again.
void cadSetDragRect(const tSelectionCounters& counters) {
    tDragState& drag = cadDragState();
    drag.boxMinX = counters.extents[0];
    drag.boxMinY = counters.extents[1];
    drag.boxMaxX = counters.extents[2];
    drag.boxMaxY = counters.extents[3];
}

namespace {

// The walk must stay the first member, because RecordObject casts the tPatternWalk pointer it is
// given back to the whole RecordWalk.
struct RecordWalk {
    tPatternWalk walk;
    int mark = 0;
    bool bare = false;
};

void RecordObject(tPatternWalk* walk) {
    const auto& r = *reinterpret_cast<RecordWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != r.mark)
        return;
    if (!r.bare) {
        walk->document->PushUndo(walk->object);
        return;
    }
    // Only the header is copied, and the length is cut down in the copy, so the undo record holds
    // no elements while the object in the drawing keeps its real length.
    std::array<std::uint8_t, kPatternHeaderLength> bare;
    std::memcpy(bare.data(), walk->object, bare.size());
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    walk->document->PushUndo(bare.data());
}

void RecordMarkedObjects(tCadEngine& engine, int mark, bool bare) {
    RecordWalk r;
    r.mark = mark;
    r.bare = bare;
    r.walk.kindFilter = mark;
    r.walk.changeableOnly = 1;
    engine.ForEachPattern(RecordObject, &r.walk);
}

}  // namespace

void cadRecordCreated(tCadEngine& engine, int mark) {
    RecordMarkedObjects(engine, mark, true);
}

void cadRecordMarked(tCadEngine& engine, int mark) {
    RecordMarkedObjects(engine, mark, false);
}

// The copies must exist before the walk can find them by mark. Any object that already carried the
// mark would be recorded as created too, so it has to be free beforehand.
void cadCopyRecorded(tCadEngine& engine, int from, int to) {
    cadCopyMarkedObjects(engine, from, static_cast<std::int16_t>(to));
    cadRecordCreated(engine, to);
}

void cadHideDragFigure(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine)) {
        double x = 0, y = 0;
        cadCursorPosition(engine, x, y);
        cadDrag(*view, x, y, 0);
    }
}

// With kDragNone the anchor is left as it was, and the zeros passed for it have no effect.
void cadSetTransformDrag(tCadEngine& engine, int mode, double anchorX, double anchorY) {
    tDragState& drag = cadDragState();
    drag.SetMode(mode, cadViewOf(engine));
    if (mode != kDragNone) {
        drag.anchorX = anchorX;
        drag.anchorY = anchorY;
    }
}

void cadEndTransformDrag(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadEndDragMode(*view);
    else
        cadDragState().SetMode(kDragNone, nullptr);
}

void cadTransformSelection(tCadEngine& engine, double dx, double dy, double cx, double cy, double c, double s,
                           double sx, double sy) {
    tElementFilterOn filter;
    engine.ClearUndo();
    engine.TransformMarkedPatterns(1, 1, dx, dy, cx, cy, c, s, sx, sy);
    cadMarkDataChanged(engine);
}

// Returns 0 after the move, else the non-zero answer of the point entry with the target still
// equal to the start. From (10, 5) to (14, 8) the selection shifts by (4, 3), with no turn and
// factors of 1.
int cadGetMovePoint(tCadEngine& engine, const char* prompt, double fromX, double fromY, double& toX,
                    double& toY) {
    toX = fromX;
    toY = fromY;
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragMoveMarked, fromX, fromY);
    double x = fromX, y = fromY;
    const int given = cadGetEntryPoint(engine, prompt, x, y);
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragNone, 0, 0);
    if (given != 0)
        return given;
    toX = x;
    toY = y;
    cadTransformMode = kTransformNormal;
    cadTransformSelection(engine, x - fromX, y - fromY, 0, 0, 1, 0, 1, 1);
    return 0;
}

int cadGetScalePoint(tCadEngine& engine, double cx, double cy) {
    double x = cx, y = cy;
    if (cadGetEntryPoint(engine, "Enter point to be scaled", x, y) != 0)
        return -1;
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragScale, cx, cy);
    tDragState& drag = cadDragState();
    drag.referenceX = x;
    drag.referenceY = y;
    cadDragScale(engine);
    cadSetTransformDrag(engine, kDragNone, 0, 0);
    return 0;
}

int cadGetRotatePoint(tCadEngine& engine, double cx, double cy) {
    double x = cx, y = cy;
    if (cadGetEntryPoint(engine, "Enter point that must rotate", x, y) != 0) {
        cadEndTransformDrag(engine);
        return -1;
    }
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragRotate, cx, cy);
    tDragState& drag = cadDragState();
    drag.referenceX = x;
    drag.referenceY = y;
    // In degrees from the centre: a point straight above it gives 90, and a point on the centre
    // itself gives 0.
    drag.startAngle = std::atan2(y - cy, x - cx) * kDegreesPerRadian;
    cadDragRotate(engine);
    cadSetTransformDrag(engine, kDragNone, 0, 0);
    return 0;
}
