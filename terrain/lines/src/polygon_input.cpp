// The polygon the user draws for the clip, copy and area commands and for a
// new fence: one click per vertex, closed by a click near the first vertex.

#include <algorithm>
#include <cmath>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "point_edit_frame.h"
#include "terrain/fences.h"
#include "terrain/polygons.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// A closing click at fewer corners would hand on a polygon that encloses
// nothing, and an outside clip by it would delete every point.
constexpr INT_PTR kLeastCorners = 3;

PointFamily& Family() {
    return terrainFamilies().point;
}

PolygonInput& Input() {
    return Family().polygon;
}

// Records hold x up and y across, while the window takes the horizontal value first, hence y
// before x.
void Side(CCadWindow* cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    cad->gsDisplayLine(a.y, a.x, b.y, b.x, Family().perimPen, 1, 0.0f, nullptr);
}

bool Same(const PNT_2D_record& a, const PNT_2D_record& b) {
    return a.x == b.x && a.y == b.y;
}

// The band is drawn in exclusive-or: drawn again, it goes.
void InvertBand(CCadWindow* cad) {
    const PolygonInput& in = Input();
    // Just after a click both ends are the same, so there is no band to draw or take away.
    if (Same(in.rubberStart, in.rubberEnd))
        return;
    cad->gsSetDrawMode(kDrawInvert);
    Side(cad, in.rubberStart, in.rubberEnd);
    cad->gsSetDrawMode(kDrawNormal);
}

// Stage 1 means the next click is a first vertex. The rubber band is left alone, so a caller must
// deal with it separately.
void ForgetPolygon() {
    PolygonInput& in = Input();
    in.vertices.RemoveAll();
    in.references.RemoveAll();
    in.stage = 1;
    in.sides = 0;
    in.closed = false;
}

const char* StagePrompt() {
    return Input().stage == 1 ? "Perimeter: Indicate start point" : "Perimeter: Indicate next point";
}

void Prompt(CCadWindow* cad) {
    cad->gsSetPrompt(StagePrompt());
}

// In terrain snap mode clicks go to points; otherwise the window's own
// object snaps serve.
void Begin(CCadWindow* cad) {
    pointHookBegin(*cad, Input().snap, StagePrompt(), terrainIsSnapMode() != 0);
}

double SnapDistance() {
    RRect view;
    dbfGetViewRect(view);
    // polySnap is a percentage of the view's shorter side: at 2, a view of 400 by 300 gives a
    // distance of 6. Zooming in therefore narrows the closing distance on the ground.
    return Family().polySnap * std::min(view.SizeX(), view.SizeY()) / 100;
}

void HandOn(CArray<PNT_2D_record>& polygon, CArray<unsigned>& references) {
    switch (Input().use) {
        case tPolygonUse::Clip:
            terrainClipPolygon(polygon);
            break;
        case tPolygonUse::Fence:
            terrainSaveFence(polygon);
            break;
        case tPolygonUse::Area:
            terrainPolygonAreaReport(polygon, references);
            break;
        case tPolygonUse::Copy:
            terrainCopyPolygon(polygon);
            break;
        case tPolygonUse::Volume:
            // Without a receiver set, a volume polygon is simply dropped.
            if (Input().volumeHandOn != nullptr)
                Input().volumeHandOn(polygon);
            break;
    }
}

// Takes one click as a vertex: the first opens the polygon, later ones draw a side, and one near
// the first vertex closes it and hands it on. Vertices and references are added together, so the
// same index serves both.
void AddVertex(CCadWindow* cad, double h, double v) {
    PolygonInput& in = Input();
    PNT_2D_record vertex{v, h};
    unsigned reference = 0;
    SURVCOORD rec{};
    // A picked point replaces the clicked position before the closing test, so closing is judged
    // by where the point lies.
    if (terrainIsSnapMode() && (reference = pointPick(*cad, h, v, rec)) != 0)
        vertex = {rec.x, rec.y};
    const INT_PTR count = in.vertices.GetSize();
    const double snap = SnapDistance();
    const bool closing = count > 0 && std::hypot(vertex.x - in.vertices[0].x, vertex.y - in.vertices[0].y) <=
                                          snap + coreTolerance(snap);
    // With one or two vertices placed, a click near the first is ignored entirely; with three it
    // closes a triangle, stored as four vertices.
    if (closing && count < kLeastCorners)
        return;
    if (in.stage == 1) {
        in.rubberOn = true;
        in.rubberStart = in.rubberEnd = vertex;
        in.stage = 2;
        in.sides = 0;
        in.closed = false;
    } else {
        ++in.stage;
        // The band must go while its old ends are still known; drawn after they change, it would
        // leave a stray line.
        InvertBand(cad);
        const PNT_2D_record& previous = in.vertices[count - 1];
        if (closing) {
            // The side goes to the first vertex, not to the click near it.
            Side(cad, previous, in.vertices[0]);
            // An exact copy of the first vertex, and of its reference, gives the receivers the
            // repeated last vertex they expect.
            vertex = in.vertices[0];
            reference = in.references[0];
            in.closed = true;
        } else {
            Side(cad, previous, vertex);
        }
        in.rubberStart = in.rubberEnd = vertex;
        ++in.sides;
    }
    in.vertices.Add(vertex);
    in.references.Add(reference);
    if (!in.closed)
        return;
    in.rubberOn = false;
    in.sides = static_cast<int>(in.vertices.GetSize());
    // The procedure may end this command (the clip's resize does): it works
    // on its own copy.
    CArray<PNT_2D_record> polygon;
    CArray<unsigned> references;
    polygon.Copy(in.vertices);
    references.Copy(in.references);
    // Cleared before handing on, so the input is already back at its first stage if the procedure
    // runs messages or ends the command.
    ForgetPolygon();
    HandOn(polygon, references);
}

void Restart(CCadWindow* cad) {
    PolygonInput& in = Input();
    // The band is inverted away before its ends are reset, as they are what locates it.
    if (in.rubberOn)
        InvertBand(cad);
    in.rubberOn = false;
    in.rubberStart = in.rubberEnd = {};
    ForgetPolygon();
}

void Redraw(CCadWindow* cad) {
    const PolygonInput& in = Input();
    cad->gsSetDrawMode(kDrawNormal);
    for (INT_PTR i = 1; i < in.vertices.GetSize(); ++i)
        Side(cad, in.vertices[i - 1], in.vertices[i]);
    if (in.rubberOn)
        InvertBand(cad);
}

}  // namespace

void terrainPerimeterHook(CCadWindow* window, short code, double x, double y) {
    PolygonInput& in = Input();
    switch (code) {
        case kCodeStart:
            // The end of the command sets the ended flag, which stops the procedures' loops; a new
            // start must clear it or they would stop at once.
            in.suspended = false;
            in.ended = false;
            Restart(window);
            window->gsSetDrawMode(kDrawNormal);
            Begin(window);
            break;
        case kCodeMove:
            if (in.stage > 1 && in.rubberOn && !in.suspended) {
                // The first call erases the band at its old end, the second draws it at the new
                // one.
                InvertBand(window);
                in.rubberEnd = PNT_2D_record{y, x};
                InvertBand(window);
            }
            break;
        case kCodePoint:
            AddVertex(window, x, y);
            // The polygon's procedure may have ended the command during the click, and then no
            // prompt is due.
            if (window->GetFunctionActive())
                Prompt(window);
            break;
        case kCodeRightDown:
            Restart(window);
            // Forgetting the vertices does not remove the sides already drawn; the refresh does.
            window->gsRefresh();
            Prompt(window);
            break;
        case kCodeEnd:
            in.ended = true;
            Restart(window);
            in.suspended = false;
            window->gsSetDrawMode(kDrawNormal);
            pointHookFinish(*window, in.snap);
            break;
        case kCodeSuspend:
            in.suspended = true;
            // Only the drawing of the band goes. The vertices and the band's ends stay, so
            // resuming can draw them again and carry on.
            if (in.rubberOn)
                InvertBand(window);
            pointHookFinish(*window, in.snap);
            break;
        case kCodeResume:
            in.suspended = false;
            Redraw(window);
            Begin(window);
            break;
        default:
            break;
    }
}
