/*
 * Reads a polyline from the CAD window into memory, has a plan of points made from it, by vertex
 * or at a spacing, and stores that plan as terrain points joined in a chain. The reading, the
 * planning and the storing are separate steps, so a polyline read earlier can be converted after
 * the window has moved on to another object. All conversions end in Store, which feeds the plan to
 * a PointChain; the chain adds, joins and lists one point at a time. The name, height and surface
 * come from the caller's template, and only the position changes from point to point.
 */
#include "poly_to_dtm_convert.h"

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "point_report_line.h"
#include "poly_to_dtm_geometry.h"
#include "poly_to_dtm_settings.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

// Without a CAD window the answer is false, so listing still works.
bool NorthEast() {
    CCadWindow* cad = terrainState().cad;
    return cad != nullptr && cad->gsIsNorthEast() != 0;
}

// Adds the planned points in order, each joined to the one before.
class PointChain {
public:
    // The template is copied, so Add can fill in positions without touching the caller's record.
    PointChain(const SURVCOORD& pointTemplate, int lineType)
        : m_template(pointTemplate), m_lineType(lineType) {}

    // False, told, when the database refused the point or its line.
    bool Add(PNT_2D_record at) {
        SURVCOORD rec = m_template;
        // The axes swap here: a plan point at x 100, y 250 is stored with y 100 and x 250.
        rec.y = at.x;
        rec.x = at.y;
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            return false;
        }
        // A previous reference of 0 marks the first point, which has nothing to join to. If the
        // line is refused, the new point stays in the database, but the chain still ends at the
        // point before it.
        if (m_previous != 0 && dbfAddLine(m_previous, ref, m_lineType, 0) == 0) {
            ErrorMessage("Error adding line to database", terrainMainWindow());
            return false;
        }
        terrainPolyListPoint(rec);
        if (m_first == 0)
            m_first = ref;
        m_previous = ref;
        return true;
    }
    // Points A, B and C, already joined as A-B and B-C, gain C-A. An empty chain has no first
    // point and a single point is its own last, so neither gets a line.
    void Close() {
        if (m_first != 0 && m_previous != m_first)
            dbfAddLine(m_previous, m_first, m_lineType, 0);
    }

private:
    SURVCOORD m_template;
    int m_lineType;
    unsigned m_first = 0;
    unsigned m_previous = 0;
};

void Store(const PolyPlan& plan, const SURVCOORD& pointTemplate, int lineType) {
    PointChain chain(pointTemplate, lineType);
    for (const PNT_2D_record& at : plan.points)
        if (!chain.Add(at))
            break;
    // A closed line is closed even after a refused point: what was made is kept.
    if (plan.close)
        chain.Close();
    // Told last, after the points planned before the failure have been stored.
    if (plan.failure != nullptr)
        ErrorMessage(plan.failure, terrainMainWindow());
}

}  // namespace

bool polyReadPolyline(CCadWindow& cad, PolylineRead& line) {
    short spline = 0, closed = 0, count = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    if (cad.gsGetPolylineheader(spline, closed, first, second, width, carried, count) != 0)
        return false;
    // The header's count is kept beside the vertices because reading may stop early and still
    // return true. Fewer vertices than the count means a partial read, and callers that need the
    // whole line must compare the two.
    line.closed = closed != 0;
    line.count = count;
    line.vertices.clear();
    for (short i = 0; i < count; ++i) {
        PolyVertex v;
        float start = 0, end = 0, third = 0;
        if (cad.gsGetPolyvertex(i, v.at.x, v.at.y, start, end, third, v.kind) != 0)
            break;
        line.vertices.push_back(v);
    }
    return true;
}

// The CAD window must exist and its prim buffer must already hold the polyline.
void terrainPolylineVerticesToDTM(const SURVCOORD& pointTemplate, int lineType) {
    PolylineRead line;
    if (!polyReadPolyline(*terrainState().cad, line)) {
        ErrorMessage("Bad type returned from CAD", terrainMainWindow());
        return;
    }
    Store(polyVertexPlan(line), pointTemplate, lineType);
}

void terrainPolylineSpacedToDTM(const SURVCOORD& pointTemplate, int lineType, double spacing) {
    PolylineRead line;
    if (!polyReadPolyline(*terrainState().cad, line)) {
        ErrorMessage("Bad polyline type returned from CAD", terrainMainWindow());
        return;
    }
    Store(polySpacedPlan(line, spacing), pointTemplate, lineType);
}

void polyConvertWithSettings(const SURVCOORD& pointTemplate) {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    if (polyDtmSpaced())
        terrainPolylineSpacedToDTM(pointTemplate, s.lineType, s.spacing);
    else
        terrainPolylineVerticesToDTM(pointTemplate, s.lineType);
}

// Makes the same choice as polyConvertWithSettings but never touches the CAD window, so the prim
// buffer may hold anything by now.
void polyConvertLine(const PolylineRead& line, const SURVCOORD& pointTemplate) {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    Store(polyDtmSpaced() ? polySpacedPlan(line, s.spacing) : polyVertexPlan(line), pointTemplate, s.lineType);
}

// The axis letters swap with the north-east setting, the same test that terrainPolyListPoint
// passes on for its rows.
void terrainPolyListHeading(unsigned short surface) {
    const PointFamily& f = terrainFamilies().point;
    const bool northEast = NorthEast();
    char heading[96];
    std::snprintf(heading, sizeof heading, "  Name                 %c Coord       %c Coord     Height",
                  northEast ? f.verticalAxis : f.horizontalAxis,
                  northEast ? f.horizontalAxis : f.verticalAxis);
    Report("  Polyline to DTM");
    Report("  ===============");
    Report(("  Destination surface = " + std::string(dbfSurfaceName(surface))).c_str());
    Report(heading);
    Report("  ---------------- ----------- ------------- ----------");
}

void terrainPolyListPoint(const SURVCOORD& rec) {
    terrainReportPointLine(rec, NorthEast());
}
