// Construction geometry turned into drawing elements: full circles, arcs
// and runs of lines and arcs from intersection to intersection.

#include "cad/draw/construction_geometry.h"
#include "cad/edit/geometry_edit.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/store/byte_io.h"
#include "cad/store/virtual_drawing.h"
#include "construction_input.h"

// Adds drawing elements that follow construction geometry: a whole circle, an arc given by three
// points, or a connected run of lines and arcs. The loops call cadBeginCommand before each
// element, after its input is complete, so a cancelled prompt starts nothing. The commands return
// the number added.
std::int32_t cadFillGeometryCircleCommand(tCadEngine& engine) {
    tTangentHold tangent(engine);
    const std::string prompt = tangent.Prompt("Select geometry circle to be filled");
    std::int32_t added = 0;
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, prompt.c_str(), x, y) == 0) {
        double cx = 0, cy = 0, r = 0, shifted = 0;
        if (cadNearestGeometryCircle(engine, x, y, 0, cx, cy, r, shifted) >= kNothingFound)
            break;
        cadBeginCommand(engine);
        if (cadAddDefaultCircle(engine, cx, cy, r) == 0)
            ++added;
    }
    return added;
}

std::int32_t cadFillGeometryArcCommand(tCadEngine& engine) {
    tTangentHold tangent(engine);
    const std::string first = tangent.Prompt("Fill geometry arc: Enter first point of arc");
    const std::string middle = tangent.Prompt("Enter point on arc");
    const std::string last = tangent.Prompt("Enter last point of arc");
    std::int32_t added = 0;
    for (;;) {
        double fx = 0, fy = 0, mx = 0, my = 0, lx = 0, ly = 0;
        if (cadGetEntryPoint(engine, first.c_str(), fx, fy) != 0 ||
            cadGetEntryPoint(engine, middle.c_str(), mx, my) != 0 ||
            cadGetEntryPoint(engine, last.c_str(), lx, ly) != 0)
            break;
        cadBeginCommand(engine);
        added += cadFillGeometryArc(engine, fx, fy, mx, my, lx, ly);
    }
    return added;
}

// Builds a chain in which the end of one piece is the start of the next. The snap letter
// alternates between 'I' for the intersections and 'F' for the pick of the element between them.
// On a circle that pick also serves as the middle point of the arc, which tells the two possible
// arcs apart.
std::int32_t cadFillGeometryCommand(tCadEngine& engine) {
    tCursor cursor = cadBasicCursor(engine);
    cursor.SetSnapLetter('I');
    double x0 = 0, y0 = 0;
    if (cadGetEntryPoint(engine, "Enter first geom intersection point", x0, y0) != 0)
        return 0;
    std::int32_t added = 0;
    for (;;) {
        cursor.SetSnapLetter('F');
        double kx = 0, ky = 0;
        if (cadGetEntryPoint(engine, "Identify next geom element", kx, ky) != 0)
            break;
        std::int32_t offset = -1;
        if (cadNearestGeometry(engine, kx, ky, offset) >= kNothingFound)
            break;
        // The search gives an offset into the geometry store, and the type of the record there
        // decides the element: a line if it is kGeometryLineType, an arc otherwise.
        const bool line =
            cadRecordType(engine.GetVirtualDrawing().GeometryStore() + offset) == kGeometryLineType;
        if (line) {
            if (tCadView* view = cadViewOf(engine); view != nullptr && cadBasicInteractive())
                view->SetCursorPosition(x0, y0);
            cadBasicSetBand(engine, kRubberLine, x0, y0);
        }
        cursor.SetSnapLetter('I');
        double x1 = 0, y1 = 0;
        const int ended = cadGetEntryPoint(engine, "Enter next intersection point", x1, y1);
        // Erased before ended is tested, so a cancelled point leaves no rubber line behind.
        cadBasicEraseBand(engine);
        if (ended != 0)
            break;
        cadBeginCommand(engine);
        if (line)
            added += cadAddDefaultLine(engine, x0, y0, x1, y1) == 0 ? 1 : 0;
        else
            added += cadFillGeometryArc(engine, x0, y0, kx, ky, x1, y1);
        // The start moves on even when nothing was added, so the next piece begins at the last
        // point entered.
        x0 = x1, y0 = y1;
    }
    return added;
}
