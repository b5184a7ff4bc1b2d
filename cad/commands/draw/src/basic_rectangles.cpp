// RECT, RECTPERIM and POINT: rectangles as four lines, each RECT rectangle a
// grouped object of its own, and points as lines of no length.

#include "basic_feedback.h"
#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"

namespace {

// The flag that draws the box band with the line pen, set while the command runs.
class RectangleEntryFlag {
public:
    RectangleEntryFlag() : m_old(cadRectangleEntry) { cadRectangleEntry = true; }
    ~RectangleEntryFlag() { cadRectangleEntry = m_old; }
    RectangleEntryFlag(const RectangleEntryFlag&) = delete;
    RectangleEntryFlag& operator=(const RectangleEntryFlag&) = delete;

private:
    bool m_old;
};

}  // namespace

std::int32_t cadRectanglesCommand(tCadEngine& engine, bool ownObject) {
    RectangleEntryFlag entry;
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    std::int32_t added = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    while (cadGetRectangle(engine, "Enter first rectangle corner", x1, y1, x2, y2) == 0) {
        cadBeginCommand(engine);
        if (ownObject)
            drawing.addpat("_");
        // The object the rectangle goes into, so that an undo can take it back.
        if (cadBasicUndoRecorded())
            engine.PushUndo(drawing.CurrentObject());
        if (ownObject)
            tPatternHeader(drawing.CurrentObject()).Flags().SetGroup(true);
        cadAddDefaultRectangle(engine, x1, y1, x2, y2);
        if (ownObject)
            drawing.addpat("_");
        ++added;
    }
    return added;
}

std::int32_t cadPointCommand(tCadEngine& engine) {
    std::int32_t added = 0;
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, "Enter position of point", x, y) == 0) {
        cadBeginCommand(engine);
        if (cadAddLine(engine, x, y, x, y, cadLineArcDefaults(engine).pen, 1, 0, 0) == 0)
            ++added;
    }
    return added;
}
