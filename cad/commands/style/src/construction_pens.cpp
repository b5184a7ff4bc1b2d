// GEOMPEN and GEOMLINEPEN: the pen and line style construction geometry is
// drawn in (the geometry defaults, record type 42).

#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/line_style.h"
#include "cad/style/symbol_line_verbs.h"

namespace {

void MarkChanged(tCadEngine& engine) {
    engine.SetDataDirty(true);
    if (tCadView* view = cadViewOf(engine))
        view->SetDataDirty(true);
}

// The old pen; a new one of 1 to 255 is taken.
std::int32_t GeometryPen(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetRecord(kRecGeometryLinePen);
    const std::int32_t old = cadGet<std::int32_t>(defaults, LineStyleLayout::kPen);
    const std::int32_t pen = PickPen(engine, "Select new geometry pen", old, 1, 0);
    if (pen >= 1 && pen <= 255)
        cadPut(defaults, LineStyleLayout::kPen, pen);
    MarkChanged(engine);
    return old;
}

// The line type and pen asked on a copy, written back when confirmed; 0.
std::int32_t GeometryLineStyle(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetRecord(kRecGeometryLinePen);
    tLineStyle style = cadReadLineStyle(defaults);
    if (cadAskLineTypeAndPen(engine, style, 0, -1) == 0) {
        cadWriteLineStyle(style, defaults);
        MarkChanged(engine);
    }
    return 0;
}

const tVerbRegistration kConstructionPenVerbs{
    {"GEOMPEN", GeometryPen},
    {"GEOMLINEPEN", GeometryLineStyle},
};

}  // namespace
