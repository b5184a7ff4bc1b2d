// INTERSECTPERIM: perimeter parts between intersection points, along the
// line or arc identified between them.

#include <vector>

#include "cad/base/plane_geometry.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/store/element_records.h"
#include "perimeter_trace_geometry.h"

namespace {

// Adds perimeter pieces one after another, each running from the last intersection to the next
// along an element the user points at. Each pass asks for the element, then for the end point,
// moves that point to the nearest intersection and adds a line or an arc with the current
// defaults. The end of one piece becomes the start of the next. The cursor record is shared state:
// its snap letter is switched between the prompts and restored by SnapLetter when the function
// returns.
constexpr int kFilterLinesArcsPolylines = 13;

// The cursor's snap letter, put back on every exit.
class SnapLetter {
public:
    explicit SnapLetter(tCadEngine& engine)
        : m_cursor(engine.GetPrototype(kRecCursor)), m_saved(m_cursor.SnapLetter()) {}
    ~SnapLetter() { m_cursor.SetSnapLetter(m_saved); }
    // Copying is barred because each copy would restore the letter again when destroyed.
    SnapLetter(const SnapLetter&) = delete;
    SnapLetter& operator=(const SnapLetter&) = delete;
    void Set(char letter) { m_cursor.SetSnapLetter(letter); }
    tCursor& Cursor() { return m_cursor; }

private:
    // Must stay declared before m_saved, whose initialiser reads the letter through it.
    tCursor m_cursor;
    char m_saved;
};

void Band(tCadEngine& engine, tCursor& cursor, std::int16_t shape, double x, double y) {
    // Shape and anchor go into the cursor record before the view's band is reset; without a view
    // only the record changes.
    cursor.Set16(CursorLayout::kRubberShape, shape);
    cursor.SetAnchor(x, y);
    if (tCadView* view = cadViewOf(engine))
        cadResetRubberBand(*view);
}

// The point moved to the nearest intersection, the cursor put there.
void ToIntersection(tCadEngine& engine, tCursor& cursor, double& x, double& y) {
    cadNearestIntersection(engine, x, y);
    cursor.SetPosition(x, y);
    engine.SetCursorPosition(x, y);
}

}  // namespace

std::int32_t cadIntersectionPerimeter(tCadEngine& engine) {
    tCommandHost& host = engine.Commands().Host();
    SnapLetter snap(engine);
    snap.Set('A');
    double x1 = 0, y1 = 0;
    if (cadGetEntryPoint(engine, "Enter first intersection point of perimeter", x1, y1) != 0) {
        host.ShowCursorCross(false);
        return 0;
    }
    host.ShowCursorCross(false);
    ToIntersection(engine, snap.Cursor(), x1, y1);
    std::int32_t added = 0;
    for (;;) {
        snap.Set('F');
        double ex = 0, ey = 0;
        if (cadGetEntryPoint(engine, "Identify next element of perimeter", ex, ey) != 0) {
            host.ShowCursorCross(true);
            return added;
        }
        host.ShowCursorCross(false);
        tElementPicks picks;
        if (cadNearestElement(engine, ex, ey, kFilterLinesArcsPolylines, picks) >= kNothingFound ||
            engine.GetVirtualDrawing().foundElement == nullptr)
            return added;
        const std::uint8_t* found = engine.GetVirtualDrawing().foundElement;
        const bool arc = cadRecordType(found) == kRecArc;
        // The arc's geometry is taken by value here, so the found pointer is not needed once
        // pieces are added.
        const tGeomArc circle = arc ? cadArcOfElement(found) : tGeomArc{};
        if (!arc) {
            snap.Cursor().SetPosition(x1, y1);
            Band(engine, snap.Cursor(), kRubberLine, x1, y1);
        }
        host.ShowCursorCross(true);
        snap.Set('A');
        double x2 = x1, y2 = y1;
        const int ended = cadGetEntryPoint(engine, "Enter next intersection point", x2, y2);
        host.ShowCursorCross(false);
        // Turned off before the result is tested, so that a cancelled entry also removes the band.
        Band(engine, snap.Cursor(), kRubberOff, x1, y1);
        if (ended != 0)
            return added;
        ToIntersection(engine, snap.Cursor(), x2, y2);
        host.ShowCursorCross(true);
        const tLineArcDefaults d = cadLineArcDefaults(engine);
        cadSetXorMode();
        cadBeginCommand(engine);
        if (!arc) {
            // cadAddLine takes the pen before the line type, while cadAddArc below takes the line
            // type first.
            cadAddLine(engine, x1, y1, x2, y2, d.pen, d.lineType, 0, 0);
        } else {
            const double r = cadPointDistance(circle.sx, circle.sy, circle.cx, circle.cy);
            // Both ends are moved onto the circle, since an intersection found nearby need not lie
            // exactly at radius r.
            cadProjectToCircle(circle.cx, circle.cy, r, x1, y1);
            cadProjectToCircle(circle.cx, circle.cy, r, x2, y2);
            const double a1 = cadTraceAngle(circle.cx, circle.cy, x1, y1);
            double ae = cadTraceAngle(circle.cx, circle.cy, ex, ey);
            // Keeps the difference from going negative: with a1 = 350 and ae = 20, ae becomes 380
            // and the difference 30, so the direction is 0. With a1 = 30 and ae = 350 it is 320,
            // so the direction is 1. The picked point decides this, not the end point.
            if (ae < a1)
                ae += 360;
            cadAddArc(engine, x1, y1, circle.cx, circle.cy, x2, y2, ae - a1 > 180 ? 1 : 0, d.lineType, d.pen,
                      0, 0, 1.0, 0);
        }
        ++added;
        cadSetNormalMode();
        // For an arc this is the end as moved onto the circle, so the next piece starts from
        // there.
        x1 = x2;
        y1 = y2;
    }
}
