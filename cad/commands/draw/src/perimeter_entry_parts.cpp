// The parts of a perimeter taken from picks: circles, copies of arcs and the
// lines and arcs of another object.

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// A pick this close to an arc (a share of the view's width) takes the arc.
constexpr double kArcPickShare = 0.05;
constexpr int kFilterLinesArcsPolylines = 13;

// The cursor is built over the engine's prototype on each call, so the band's shape and anchor
// persist there until the next call sets them. Every band shown needs a later call with
// kRubberOff.
void SetBand(tCadEngine& engine, std::int16_t shape, double x, double y) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    cursor.Set16(CursorLayout::kRubberShape, shape);
    cursor.SetAnchor(x, y);
    if (tCadView* view = cadViewOf(engine))
        cadResetRubberBand(*view);
}

// Pen and line type come from the drawing's current defaults, not from any arc the geometry was
// taken from. Each call begins a command of its own.
void AddArc(tCadEngine& engine, double sx, double sy, double cx, double cy, double ex, double ey,
            int clockwise) {
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    cadBeginCommand(engine);
    cadAddArc(engine, sx, sy, cx, cy, ex, ey, clockwise, d.lineType, d.pen, 0.0, 0, 1.0, 0.0);
}

}  // namespace

// Repeats until a point entry returns nonzero, and returns the number of arcs added up to then.
// One pick serves two purposes: near an existing arc it copies that arc, elsewhere it becomes the
// centre of a new circle.
std::int32_t cadCirclePerimeter(tCadEngine& engine) {
    std::int32_t added = 0;
    for (;;) {
        double px = 0, py = 0;
        if (cadGetEntryPoint(engine, "Pick circle to be added to perimeter or enter new circle center", px,
                             py) != 0)
            return added;
        tElementPicks picks;
        const double distance = cadNearestElement(engine, px, py, kRecArc, picks);
        std::uint8_t* arc = engine.GetVirtualDrawing().foundElement;
        // The limit follows the zoom: in a view 200 units wide, an arc more than 10 units from the
        // pick is ignored and a new circle is started.
        if (distance >= kNothingFound || arc == nullptr ||
            distance > kArcPickShare * engine.GetViewPort().GetViewWidth()) {
            SetBand(engine, kRubberCircle, px, py);
            double qx = px, qy = py;
            const int ended = cadGetEntryPoint(engine, "Enter point on diameter", qx, qy);
            // Done before the result is tested, so the band also goes when the entry is cancelled.
            SetBand(engine, kRubberOff, px, py);
            if (ended != 0)
                return added;
            const double r = cadDistance(px, py, qx, qy);
            // A full circle is an arc whose start and end coincide. Centre (10, 5) and point (13,
            // 9) give r = 5, with both ends at (15, 5).
            AddArc(engine, px + r, py, px, py, px + r, py, 1);
        } else {
            using L = ArcLayout;
            // The found arc is copied before adding moves the drawing.
            const std::vector<std::uint8_t> copy(arc, arc + cadRecordLength(arc));
            const std::uint8_t* a = copy.data();
            AddArc(engine, cadGet<double>(a, L::kStartX), cadGet<double>(a, L::kStartY),
                   cadGet<double>(a, L::kCentreX), cadGet<double>(a, L::kCentreY),
                   cadGet<double>(a, L::kEndX), cadGet<double>(a, L::kEndY), cadGet<std::int16_t>(a, L::kCw));
            // Searched again because adding may have moved the records, which would leave the
            // earlier pointer stale.
            if (cadNearestElement(engine, px, py, kRecArc, picks) < kNothingFound &&
                engine.GetVirtualDrawing().foundElement != nullptr)
                cadHighlightElement(engine, engine.GetVirtualDrawing().foundElement);
        }
        ++added;
    }
}

// Copies the lines and arcs of the object nearest to the pick into the perimeter and returns how
// many were added. Unlike the circle pick there is no limit by view width, so whatever the search
// finds is taken.
std::int32_t cadObjectPerimeter(tCadEngine& engine) {
    double x = 0, y = 0;
    if (cadGetEntryPoint(engine, "Select object to be added to perimeter", x, y) != 0)
        return 0;
    engine.Commands().Host().ShowCursorCross(false);
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, kFilterLinesArcsPolylines, picks) >= kNothingFound ||
        engine.GetVirtualDrawing().foundObject == nullptr)
        return 0;
    // The object is copied first: adding may move the drawing, and the object
    // picked may be the perimeter itself.
    std::uint8_t* found = engine.GetVirtualDrawing().foundObject;
    std::vector<std::uint8_t> object(found, found + tPatternHeader(found).GetObjectLength());
    std::int32_t added = 0;
    cadForEachElement(object.data(), [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        std::uint8_t* prototype = engine.GetPrototype(type);
        // The length must equal the prototype's, because the whole record is copied over it next;
        // a shorter or longer one is passed over.
        if ((type != kRecLine && type != kRecArc) || cadRecordLength(e) != cadRecordLength(prototype))
            return true;
        // cadAddElement is given only the type, so the values to add must be in the prototype
        // first. The whole record is copied, attributes included, whereas AddArc uses the current
        // defaults.
        std::memcpy(prototype, e, static_cast<std::size_t>(cadRecordLength(e)));
        cadBeginCommand(engine);
        // An element that could not be added is left out of the count, and the walk goes on with
        // the next.
        if (cadAddElement(engine, type) == nullptr)
            return true;
        ++added;
        return true;
    });
    // The picked object's records shown highlighted, once each.
    if (cadNearestElement(engine, x, y, kFilterLinesArcsPolylines, picks) < kNothingFound &&
        engine.GetVirtualDrawing().foundObject != nullptr) {
        // This walks the object in the drawing, not the copy, so the pointer has to come from the
        // new search.
        cadForEachElement(engine.GetVirtualDrawing().foundObject, [&](std::uint8_t* e) {
            const int type = cadRecordType(e);
            if (type == kRecLine || type == kRecArc)
                cadHighlightElement(engine, e);
            return true;
        });
    }
    engine.Commands().Host().ShowCursorCross(true);
    return added;
}
