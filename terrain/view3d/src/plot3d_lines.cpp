// The 3D plot's Lines model: the line model of one surface drawn in
// perspective, hung from a curtain along the near side of its perimeter
// over the base rectangle of the model box.

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

struct PerimeterPoint {
    double y = 0;
    double x = 0;
    double height = 0;
    Plot3DPoint at{};
};

// The perimeter's points from its start, each once (the trace ends on its
// start again); empty when it could not be traced.
std::vector<PerimeterPoint> Perimeter(const Plot3D& plot, unsigned short surface) {
    dbfDispStatus("Locating Perimeter", 4);
    unsigned start = 0, next = 0, status = kPolyDeadEnd;
    CArray<unsigned> traced;
    dbfPolyStart(start, next, surface, nullptr);
    dbfFindPoly(start, next, traced, status, 0, 0);
    dbfDispStatus(nullptr, 5);
    std::vector<PerimeterPoint> points;
    if (status != kPolyClosed)
        return points;
    for (int i = 0; i + 1 < traced.GetSize(); ++i) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, traced[i]))
            continue;
        PerimeterPoint point{rec.y, rec.x, rec.z - plot.datum};
        point.at = plot3DProject(plot, point.y, point.x, point.height);
        points.push_back(point);
    }
    return points;
}

// Verticals down to the base from the perimeter's side nearest the eye: from
// the first point of the largest X (or the last point, when it comes before
// the first of the smallest X) to the end, then from the first point to the
// one of the smallest X.
void Curtain(Plot3D& plot, const std::vector<PerimeterPoint>& perimeter) {
    if (perimeter.empty())
        return;
    std::size_t largest = 0, smallest = 0;
    for (std::size_t i = 1; i < perimeter.size(); ++i) {
        if (perimeter[i].at.x > perimeter[largest].at.x)
            largest = i;
        if (perimeter[i].at.x < perimeter[smallest].at.x)
            smallest = i;
    }
    const std::size_t start = largest < smallest ? perimeter.size() - 1 : largest;
    const int pen = plot.settings.pens[kPlot3DBasePen];
    const auto vertical = [&](const PerimeterPoint& p) {
        plot3DAddLine(plot, p.at, plot3DProject(plot, p.y, p.x, 0), pen);
    };
    for (std::size_t i = start; i < perimeter.size(); ++i)
        vertical(perimeter[i]);
    for (std::size_t i = 0; i <= smallest; ++i)
        vertical(perimeter[i]);
}

void BaseRectangle(Plot3D& plot) {
    const RRect& b = plot.box;
    const double corners[5][2] = {
        {b.minY, b.minX}, {b.minY, b.maxX}, {b.maxY, b.maxX}, {b.maxY, b.minX}, {b.minY, b.minX}};
    for (int i = 1; i < 5; ++i)
        plot3DAddLine(plot, plot3DProject(plot, corners[i - 1][0], corners[i - 1][1], 0),
                      plot3DProject(plot, corners[i][0], corners[i][1], 0),
                      plot.settings.pens[kPlot3DBasePen]);
}

// Each point's own lines whose far end is not below the datum; false at Escape.
bool SurfaceLines(Plot3D& plot, unsigned short surface) {
    const int pen = dbfTerrainPen(surface);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfCheckSurface(rec.surface, surface) != 0) {
            const Plot3DPoint from = plot3DProject(plot, rec.y, rec.x, rec.z - plot.datum);
            for (std::uint32_t other : rec.lines) {
                SURVCOORD end{};
                if (other == 0 || !dbfGrabCoord(end, other) || end.z - plot.datum < -1e-12)
                    continue;
                plot3DAddLine(plot, from, plot3DProject(plot, end.y, end.x, end.z - plot.datum), pen);
            }
        }
        if (plot3DEscaped(plot))
            return false;
    }
    return true;
}

}  // namespace

void terrain3DPlotLines(Plot3D& plot) {
    const auto surface = static_cast<unsigned short>(plot.settings.lineSurface);
    const std::vector<PerimeterPoint> perimeter = Perimeter(plot, surface);
    if (perimeter.empty())
        return;
    dbfDispStatus("Plotting 3D View (Esc to cancel)", 4);
    Curtain(plot, perimeter);
    BaseRectangle(plot);
    if (SurfaceLines(plot, surface)) {
        if (plot.settings.contours != 0)
            plot3DContours(plot);
        // Escape among the contours leaves the arrow out too.
        if (!plot3DEscaped(plot))
            plot3DNorthArrow(plot);
    }
    dbfDispStatus(nullptr, 5);
}
