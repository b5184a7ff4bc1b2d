// The polygon's vertices, perimeter and area, listed in the report window.

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "polygon_area.h"
#include "terrain/polygons.h"
#include "terrain_state.h"

namespace {

// With no output window the line is dropped, so callers need no check of their own.
void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

void ReportVertex(const PNT_2D_record& v, unsigned reference) {
    char line[160];
    SURVCOORD rec{};
    // Reference 0 means the vertex was not taken from a point. Such a vertex, or one whose record
    // can't be read, is listed without name and height. The position always comes from the polygon
    // itself, y before x.
    if (reference != 0 && dbfGrabCoord(rec, reference))
        std::snprintf(line, sizeof line, "  %-16s %13.3lf %13.3lf %9.3lf", rec.name, v.y, v.x, rec.z);
    else
        std::snprintf(line, sizeof line, "                   %13.3lf %13.3lf", v.y, v.x);
    Report(line);
}

}  // namespace

void terrainPolygonAreaReport(CArray<PNT_2D_record>& polygon, CArray<unsigned>& references) {
    dbfDispStatus("Calculating polygon area", 4);
    if (COutputWnd* output = terrainState().output)
        output->Setup(TRUE);
    Report("  Area Calculation");
    Report("  ================");
    Report("");
    const INT_PTR count = polygon.GetSize();
    // The references may be fewer than the vertices; a vertex beyond their end is given 0 and
    // listed by position alone.
    for (INT_PTR i = 0; i < count; ++i)
        ReportVertex(polygon[i], i < references.GetSize() ? references[i] : 0);
    const PolygonMeasure measure = terrainPolygonMeasure(polygon);
    char line[80];
    Report("");
    std::snprintf(line, sizeof line, "  Perimeter = %.3lf m", measure.perimeter);
    Report(line);
    std::snprintf(line, sizeof line, "  Area      = %.3lf m2", measure.area);
    Report(line);
    Report("");
    dbfDispStatus(nullptr, 5);
}
