// The walk of the water outline from triangle to triangle until it returns to
// the line it started from, along the site perimeter where the level leaves
// the site.

#include "water_outline.h"

#include <cstdio>
#include <string>

#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "core/survey_functions.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "terrain_state.h"

namespace {

struct Corner {
    double x = 0;
    double y = 0;
    double z = 0;
};

Corner CornerOf(unsigned ref) {
    Corner c;
    dbfDatabasePoints().Position(ref, c.x, c.y, c.z);
    return c;
}

// The stretch from a to b to the run's hook, if any.
using Stretch = void (*)(const PNT_2D_record& a, const PNT_2D_record& b);

void Show(Stretch stretch, const PNT_2D_record& a, const PNT_2D_record& b) {
    if (stretch != nullptr)
        stretch(a, b);
}

bool SameLine(const DamLine& a, const DamLine& b) {
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

void Refuse(const std::string& text) {
    ErrorMessage(text.c_str(), terrainMainWindow());
}

std::string WithLevel(const char* format, double level) {
    char text[512];
    std::snprintf(text, sizeof text, format, level, level);
    return text;
}

// Turns the first polygon's ring until its first line crosses the level;
// false when no line does.
bool TurnToCrossing(CArray<unsigned>& ring, double level) {
    const INT_PTR size = ring.GetSize();
    for (INT_PTR tries = 0; tries < size; ++tries) {
        const double z0 = CornerOf(ring[0]).z, z1 = CornerOf(ring[1]).z;
        if (terrainDamBetween(level, z0, z1) && std::fabs(z0 - z1) > coreTolerance(z1))
            return true;
        for (INT_PTR i = 0; i + 1 < size; ++i)
            ring[i] = ring[i + 1];
        ring[size - 1] = ring[0];
    }
    return false;
}

// Follows the perimeter from its line (entry i - 1, entry i), which the
// level has just crossed into, along the lower ground until the level comes
// back in; the line it comes in by, or none when it never does.
bool FollowPerimeter(INT_PTR i, double level, const CArray<unsigned>& ring, CArray<PNT_2D_record>& outline,
                     DamLine& next, Stretch stretch) {
    // The ring closes on its first entry: positions go round its distinct
    // vertices.
    const INT_PTR length = ring.GetSize() - 1;
    const auto entry = [&](INT_PTR at) { return ring[(at % length + length) % length]; };
    const Corner a = CornerOf(entry(i)), b = CornerOf(entry(i - 1));
    const bool downwards = b.z + coreTolerance(b.z) < a.z;
    Corner nearEnd = downwards ? b : a;
    outline.Add(PNT_2D_record{nearEnd.x, nearEnd.y});
    for (INT_PTR steps = 0; steps < length; ++steps) {
        i += downwards ? -1 : 1;
        const Corner farEnd = CornerOf(downwards ? entry(i - 1) : entry(i));
        const PNT_2D_record nearPoint{nearEnd.x, nearEnd.y}, farPoint{farEnd.x, farEnd.y};
        if (terrainDamBetween(level, nearEnd.z, farEnd.z)) {
            double distance = 0, direction = 0;
            coreSurvJoin(nearEnd.y, nearEnd.x, farEnd.y, farEnd.x, distance, direction);
            const double share = coreDoubleDivide(level - nearEnd.z, farEnd.z - nearEnd.z);
            PNT_2D_record crossing{};
            coreSurvPolar(nearEnd.y, nearEnd.x, direction, distance * share, crossing.y, crossing.x);
            Show(stretch, crossing, nearPoint);
            outline.Add(crossing);
            next = {entry(i), entry(i - 1)};
            return true;
        }
        Show(stretch, nearPoint, farPoint);
        outline.Add(farPoint);
        nearEnd = farEnd;
    }
    return false;
}

// The perimeter line the walk's next line is, as the position of its later
// entry; 0 when it is not one.
INT_PTR PerimeterPosition(const DamLine& line, const CArray<unsigned>& perimeter) {
    for (INT_PTR i = 1; i < perimeter.GetSize(); ++i)
        if (SameLine(line, DamLine{perimeter[i - 1], perimeter[i]}))
            return i;
    return 0;
}

}  // namespace

bool terrainDamTracePolygon(const DamLine& line, CArray<unsigned>& ring) {
    unsigned status = kPolyClosed;
    dbfFindPoly(line.first, line.second, ring, status, 0, 1);
    if (status == kPolyClosed && ring.GetSize() >= 3)
        return true;
    dbfSetErrorHook();
    Refuse(std::string("No perimeter could be found\n") + dbfPolyFailureText(status));
    return false;
}

int terrainDamTraceWaterLevel(double& level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter,
                              const CArray<unsigned>& perimeterRefs, CArray<PNT_2D_record>& outline, int& ray,
                              std::FILE* work,
                              void (*stretch)(const PNT_2D_record& a, const PNT_2D_record& b)) {
    outline.RemoveAll();
    DamLine line;
    if (!terrainDamFindStartLine(level, start, perimeter, ray, line))
        return 0;
    DamLine startLine;
    bool firstPolygon = true;
    CArray<unsigned> ring;
    for (;;) {
        if (!terrainDamTracePolygon(line, ring))
            return 0;
        if (firstPolygon && !TurnToCrossing(ring, level)) {
            Refuse(WithLevel("Cannot find an intersection of the %.3fm contour from the\nclicked or lowest point "
                             "within the current field of view. Ensure\nthat the present zoom window encloses "
                             "the desired\nwater level.\nAborting.",
                             level));
            return 0;
        }
        PNT_3D_record entry{}, exit{};
        unsigned j = static_cast<unsigned>(ring.GetSize());
        dbfContourPoly(ring, level, entry, exit, j);
        // A polygon the level does not leave has no exit line.
        if (j == 0 || j >= ring.GetSize()) {
            Refuse("Aborting.");
            return 0;
        }
        outline.Add(PNT_2D_record{exit.x, exit.y});
        if (firstPolygon) {
            line = {ring[j - 1], ring[j]};
            startLine = line;
            firstPolygon = false;
            continue;
        }
        Show(stretch, PNT_2D_record{entry.x, entry.y}, PNT_2D_record{exit.x, exit.y});
        line = {ring[j], ring[j - 1]};
        if (const INT_PTR i = PerimeterPosition(line, perimeterRefs);
            i != 0 && !FollowPerimeter(i, level, perimeterRefs, outline, line, stretch)) {
            Refuse("Aborting.");
            return 0;
        }
        if (SameLine(line, startLine))
            return 1;
        if (terrainMarkContourEdge(line.first, line.second, work) == 1) {
            Refuse(WithLevel("Cannot track %.3f contour due to insufficient DTM lines.\nSolution: Add more lines "
                             "within polygons near the error indicator.\nGenerating the %.3f contour using "
                             "'Contours from Lines' will also assist you in identifying the problem "
                             "polygon.\nAborting",
                             level));
            const Corner marked = CornerOf(line.first);
            dbfSetShowableError(PNT_3D_record{marked.x, marked.y, marked.z});
            dbfSetErrorHook();
            return 0;
        }
    }
}
