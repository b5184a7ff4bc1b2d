/*
 * Finds the polylines that a drawn segment crosses and turns them into terrain points, the nearest
 * first, each one a step in height from the last. The search walks the CAD objects, reads each
 * polyline into memory and keeps its crossing nearest the segment's first point. A list ordered by
 * that distance then drives the conversion, which works from the stored reads and not from the CAD
 * window. The dialog comes between the two, so nothing is reported or stored until the user
 * accepts.
 */
#include "poly_to_dtm_crossing.h"

#include <cmath>
#include <utility>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "poly_to_dtm_convert.h"
#include "poly_to_dtm_multiple_dlg.h"
#include "poly_to_dtm_settings.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr short kPolyline = 36;
// Close to the largest double, so that a real crossing's distance lies below it.
constexpr double kNoCrossing = 1.7e308;

// The meeting of p-q with the straight edge a-b, when it lies on both.
bool EdgeCrossing(PNT_2D_record p, PNT_2D_record q, PNT_2D_record a, PNT_2D_record b,
                  PNT_2D_record& meeting) {
    int onFirst = 0, onSecond = 0;
    meeting = coreIntersectionLines(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y, onFirst, onSecond);
    return onFirst != 0 && onSecond != 0;
}

// The crossing of the polyline nearest p: its edge's start vertex and its
// distance; the distance stays kNoCrossing when p-q crosses no edge. A
// closed polyline's closing edge counts as any other.
void NearestCrossing(const PolylineRead& line, PNT_2D_record p, PNT_2D_record q, PointElement& nearest) {
    const auto& v = line.vertices;
    const int n = static_cast<int>(v.size());
    // A polyline that was read only in part is left out, and an empty one has no first vertex to
    // start from.
    if (n == 0 || n < line.count)
        return;
    // A closed polyline of 4 straight vertices has 4 edges, and at i = 4 the index wraps to vertex
    // 0; an open one stops at i = 3.
    const int last = line.closed ? n : n - 1;
    PNT_2D_record previous = v[0].at;
    for (int i = 1; i <= last; ++i) {
        const PolyVertex& vertex = v[i % n];
        PNT_2D_record next = vertex.at;
        PNT_2D_record meeting{};
        bool crosses = false;
        if (vertex.kind == 0) {
            crosses = EdgeCrossing(p, q, previous, next, meeting);
        } else if (polyIsArcCentre(vertex.kind)) {
            // An arc needs the vertex after its centre. In a closed polyline of 4 entries with a
            // centre at index 3, the arc ends at vertex 0; in an open one it has no end, and the
            // search stops with what it has found.
            if (i + 1 > n || (i + 1 == n && !line.closed))
                return;
            next = v[(i + 1) % n].at;
            crosses = terrainArcCrossesSegment(p, q, previous, vertex.at, next, vertex.kind, meeting);
            // The arc's end has been used with its centre; without this step it would be taken
            // again as a straight edge of no length.
            ++i;
        } else {
            ErrorMessage("Spline-smoothed polylines are unsupported in this routine.");
            return;
        }
        const double d = std::hypot(meeting.x - p.x, meeting.y - p.y);
        // A crossing must be nearer by more than the tolerance, so of two equally near, as at a
        // shared corner, the earlier edge is kept.
        if (crosses && d < nearest.m_value - coreTolerance(nearest.m_value)) {
            nearest.m_value = d;
            nearest.m_point = previous;
        }
        previous = next;
    }
}

void StartReport(unsigned short surface) {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    terrainPolyListHeading(surface);
}

}  // namespace

// The pointers go through UI_ELEMENT first because a void pointer may only be cast back to the
// type it came from, and the list deals in UI_ELEMENT. Distances within the tolerance compare as
// equal.
int terrainCompareCrossingDistance(void* first, void* second) {
    const double a = static_cast<PointElement*>(static_cast<UI_ELEMENT*>(first))->m_value;
    const double b = static_cast<PointElement*>(static_cast<UI_ELEMENT*>(second))->m_value;
    if (a < b - coreTolerance(b))
        return -1;
    return a > b + coreTolerance(b) ? 1 : 0;
}

void terrainFindCrossedPolylines(PNT_2D_record p, PNT_2D_record q, UI_LIST& list) {
    CCadWindow& cad = *terrainState().cad;
    const long handle = cad.gsGetListHandle(kPolyline, -1, 1, 0, 0, 0, 0, 0, 0);
    if (handle <= 0)
        return;
    // The list gives each object's header before its elements.
    for (int type = cad.gsGetNextPrim(handle); type > 0; type = cad.gsGetNextPrim(handle)) {
        // Fresh for each object, since a crossed polyline's read is moved into its element.
        PolylineRead line;
        if (type != kPolyline || !polyReadPolyline(cad, line))
            continue;
        PointElement nearest(PNT_2D_record{}, kNoCrossing);
        NearestCrossing(line, p, q, nearest);
        if (nearest.m_value < kNoCrossing - coreTolerance(kNoCrossing))
            list.Add(new CrossedPolyline(std::move(line), nearest.m_point, nearest.m_value));
    }
    cad.gsFreeListHandle(handle);
}

void terrainPolyToDTMCrossing(PNT_2D_record p, PNT_2D_record q) {
    CCadWindow& cad = *terrainState().cad;
    cad.EndFunc();
    cad.SetAbortFlag(false);
    UI_LIST crossed(terrainCompareCrossingDistance);
    terrainFindCrossedPolylines(p, q, crossed);
    // Checked before the dialog, which is given the number of polylines found.
    if (crossed.Count() == 0) {
        ErrorMessage("No intersections found with CAD polylines.");
        return;
    }
    terrainInitPointCommand();
    if (terrainPolyToDTMMultipleDialog(crossed.Count()) != 1)
        return;
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    StartReport(s.surface);
    dbfDispStatus(nullptr, 4);
    // Points at the point family's own next name, not a copy, so each increment below also moves
    // on the name that later point commands start from.
    char* name = terrainFamilies().point.nextName;
    double height = s.startHeight;
    for (UI_ELEMENT* e = crossed.First(); e != nullptr; e = e->Next()) {
        SURVCOORD pointTemplate{};
        // The zero position is only a filler: the chain overwrites it for each point, while name,
        // height and surface carry through.
        dbfPackStruct(name, 0, 0, height, s.surface, pointTemplate);
        polyConvertLine(static_cast<CrossedPolyline*>(e)->m_line, pointTemplate);
        if (s.increment != 0)
            dbfIncrString(name);
        // With a start height of 100 and an interval of 5, three polylines get 100, 105 and 110,
        // counted outwards from the segment's first point.
        height += s.interval;
    }
    cad.gsRefresh();
    dbfDispStatus(nullptr, 5);
}
