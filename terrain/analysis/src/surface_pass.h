#pragma once
// The surface polygon pass: one surface's line model, as far as it lies in
// the terrain view, walked polygon by polygon. Every closed polygon of DTM
// lines is traced once, cut into triangles and each triangle handed to the
// pass's own work (a sum, a classification). The outer perimeter's lines are
// marked first so that the outside is not traced again; an outside met all
// the same (the perimeter went round a face inside the model, or a second
// island) goes round the other way from the faces and is left out.

#include <functional>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"
#include "platform/win/array.h"

struct link_list_hdr;

// How a pass shows itself and treats what it meets.
struct SurfacePassStyle {
    int statusKind = 4;          // the status line's kind while it runs
    int clearKind = 5;           // and the kind that clears it
    bool drawPerimeter = false;  // the perimeter's trace draws its lines
    bool drawPolygons = false;   // each polygon's trace draws its lines
    bool errorMarker = true;     // a failed perimeter sets the error-marker hook
    bool polygonMarker = false;  // a polygon's failed trace marks where it failed
    bool askOnOpen = true;       // a polygon that does not close asks whether to go on
    bool progress = false;       // a progress bar over both scans
    int escapeReset = 1;         // as dbfCheckEscape takes it
};

// The lowest height of a surface in view without a heighted point.
constexpr double kSurfacePassNoHeight = 2147483647.0;

// What the pass does between its scans and with each triangle: lowest is the
// lowest non-zero height of the surface in view (kSurfacePassNoHeight for
// none); false from beforePolygons or from triangle ends the pass without a
// result. refused hears of the polygon on the line from a to b that did not
// close (its tracing status) when the user would not go on past it.
struct SurfacePassWork {
    std::function<bool(double lowest)> beforePolygons;
    std::function<bool(const TRIAG_3D_record&)> triangle;
    std::function<void(unsigned a, unsigned b, unsigned status)> refused;
};

// The datum just below the lowest height a pass found: floor(lowest) - 1,
// and -1 for a surface in view without a heighted point (it lies at 0).
double terrainDatumBelow(double lowest);

// What the pass has of the window: normalDrawing puts it back to drawing
// plainly before the perimeter's trace draws, goOn asks whether to go on past
// a polygon that does not close (style.askOnOpen). Either may be none, and no
// question goes on.
struct SurfacePassWindow {
    void (*normalDrawing)() = nullptr;
    bool (*goOn)() = nullptr;
};

// 1 when the pass ran to its end, 0 when no perimeter was found, Escape was
// pressed, the user would not go on or the work refused. Escape and the
// user's refusals set the surface family's escape flag.
int terrainSurfacePass(unsigned short surface, const SurfacePassStyle& style, const SurfacePassWork& work,
                       const SurfacePassWindow& window);
// The same in the CAD window, asking the user in a message box.
int terrainSurfacePass(unsigned short surface, const SurfacePassStyle& style, const SurfacePassWork& work);
// The CAD window's side of a pass, for passes run through another entry.
const SurfacePassWindow& terrainSurfacePassCadWindow();

// The pass for the surface family's operation (sloped area, plan area or
// volume): the sums go into the family's area and volume, each triangle is
// painted in the default pen. The volume asks its datum after the first scan.
int terrainSurfaceAreaVolume();

// The traced polygon (closed: its first point repeated at its end) cut into
// triangles appended to list; 1 when triangles were made.
int terrainTriangulatePolygon(const CArray<unsigned>& polygon, link_list_hdr* list);
// Takes the list's first triangle into triangle and frees it; 0 when the
// list is empty (its header then reset).
int terrainNextTriangle(TRIAG_3D_record& triangle, link_list_hdr* list);
// Frees every triangle the list holds.
void terrainFreeTriangles(link_list_hdr* list);

// The processed bit of the directed line from a to b, kept in a's status
// bytes (own line i: bit i of the first; back reference j: bit j of the
// second for j below 8, else bit j - 8 of the third).
void terrainMarkLineProcessed(unsigned a, unsigned b);
// The other ends of the point's lines whose processed bit is clear, own
// lines first, then back references, in slot order; their number.
int terrainOpenLines(const SURVCOORD& point, CArray<unsigned>& open);

// Per-triangle quantities, square and cubic metres.
double terrainPlanAreaTriangle(const TRIAG_3D_record& triangle);
double terrainSlopedAreaTriangle(const TRIAG_3D_record& triangle);
// ((z1 + z2 + z3) / 3 - datum) times the plan area: negative below the datum.
double terrainPrismVolume(const TRIAG_3D_record& triangle, double datum);
