// TERRAINLINESFROMCAD: each straight CAD line, of every layer or of one, made
// a terrain line between two points, its ends' heights interpolated. An end
// within 0.01 of a point of the destination surface takes that point, so that
// lines meeting at an end share one point.

#include <cmath>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "cad_lines_to_dtm_dlg.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/site/site_points.h"
#include "output/output_wnd.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr short kLine = 3;
// EndPoint takes a hair off this limit, so an end exactly 0.01 away gets a point of its own. For
// example, after a line from (0, 0) to (10, 0), one starting at (10.004, 0) takes the point at
// (10, 0).
constexpr double kSharedEnd = 0.01;
constexpr double kSearchDistance = 100;

// Without a report window the line is dropped and the command carries on.
void Report(const std::string& line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line.c_str());
}

// The state of one run, handed by reference down to each end so that the counts and the filter are
// shared. The settings are referenced, not copied, and must outlive it.
struct LinesRun {
    const CadLinesSettings& settings;
    NAMEFILT filter{};
    int unique = 0;
    int processed = 0;
    int ignored = 0;
};

// The count is the number of points added so far, and 1 prints the column headings first. A
// record's x is the height up the drawing and its y the distance across, so the north-east setting
// puts x in the first column and otherwise y; the heading letters swap by the same test.
void terrainLinesFromCadListPoint(const SURVCOORD& rec, int count) {
    const bool northEast = terrainState().cad->gsIsNorthEast() != 0;
    const PointFamily& f = terrainFamilies().point;
    char line[128];
    if (count == 1) {
        std::snprintf(line, sizeof line, "  Name               %c Coord      %c Coord    Height",
                      northEast ? f.verticalAxis : f.horizontalAxis,
                      northEast ? f.horizontalAxis : f.verticalAxis);
        Report(line);
        Report("  ---------------- ---------- ------------ ---------");
    }
    std::snprintf(line, sizeof line, "  %-16s %10.3lf %12.3lf %9.3lf", rec.name, northEast ? rec.x : rec.y,
                  northEast ? rec.y : rec.x, rec.z);
    Report(line);
}

// The point of an end (across, up): the destination surface's point within
// 0.01, or a new one; 0 when the database refused it. added says which.
unsigned EndPoint(LinesRun& run, double across, double up, bool& added) {
    const CadLinesSettings& s = run.settings;
    added = false;
    SURVCOORD rec{};
    // The height is worked out before the search, but it serves a new point only: an existing
    // point that is taken keeps its own height.
    const double z = dbfCalcHeight(across, up, s.interpolation, kSearchDistance);
    dbfPackStruct(const_cast<char*>(s.name), across, up, z, s.destination, rec);
    // The database's axes run the other way round from the CAD window's, so up goes in first and
    // across second. The filter holds the search to the destination surface; a nearer point of
    // another surface is not taken.
    const unsigned near = dbfFindClosest(PNT_3D_record{up, across, z}, &run.filter, 1, 0);
    SURVCOORD found{};
    // The closest point may still be far off, so its plan distance decides; heights play no part.
    if (near != 0 && dbfGrabCoord(found, near) &&
        std::hypot(found.y - across, found.x - up) < kSharedEnd - (1e-12 * kSharedEnd + 1e-12))
        return near;
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) == 0)
        return 0;
    added = true;
    // Counted before it is listed, so that the first point arrives as 1 and brings the headings
    // with it.
    terrainLinesFromCadListPoint(rec, ++run.unique);
    return ref;
}

void ConvertLine(LinesRun& run, CCadWindow& cad) {
    // Counted before either end is tried, so the total of processed lines includes the ignored
    // ones.
    ++run.processed;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cad.gsGetLine(x1, y1, x2, y2);
    bool firstAdded = false, secondAdded = false;
    const unsigned first = EndPoint(run, x1, y1, firstAdded);
    if (first == 0) {
        ++run.ignored;
        return;
    }
    const unsigned second = EndPoint(run, x2, y2, secondAdded);
    if (second == 0) {
        // No half of a line stays behind.
        if (firstAdded) {
            // Only a point this line itself added is taken out again. One that was found may
            // belong to the user's survey or carry an earlier line. The count falls with it to
            // match the points that remain.
            dbfRemCoord(first);
            --run.unique;
        }
        ++run.ignored;
        return;
    }
    SURVCOORD rec{};
    // Plotting waits until both ends exist, so a point that is taken back has never been drawn.
    for (const unsigned ref : {first, second})
        if (dbfGrabCoord(rec, ref))
            dbfPlotPoint(ref, rec, 1);
    dbfAddLine(first, second, run.settings.lineType, 0);
}

void terrainLinesFromCadRun() {
    if (terrainLinesFromCadDialog() != 1)
        return;
    CCadWindow& cad = *terrainState().cad;
    const CadLinesSettings& s = terrainCadLinesSettings();
    std::string layer = "*All*";
    bool shown = false;
    // The layer is checked before the report is set up, so a bad one leaves the report as it was.
    // In the other mode "*All*" stays as the name shown.
    if (s.layerMode == 1 && !cadLinesLayer(cad, s.layer, layer, shown)) {
        ErrorMessage("Not a valid CAD layer name.\nAborting function.", terrainMainWindow());
        return;
    }
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    Report("");
    Report("  CAD lines to DTM");
    Report("  ================");
    Report("");
    Report("  Source CAD layer    = " + layer);
    Report("  Destination surface = " + std::string(dbfSurfaceName(s.destination)));
    LinesRun run{s};
    dbfResetFilter(run.filter);
    // Set after the reset, which would otherwise come last and could undo it. EndPoint relies on
    // this surface for its search.
    run.filter.surface = s.destination;
    const long handle =
        cad.gsGetListHandle(kLine, s.layerMode == 1 ? static_cast<short>(s.layer) : -1, 0, 0, 0, 0, 0, 0, 0);
    dbfDispStatus(nullptr, 4);
    // Each step loads the next object, which ConvertLine then reads from the window, so the line
    // must be converted before the walk moves on. A type of zero or less ends the walk.
    for (int type = cad.gsGetNextPrim(handle); type > 0; type = cad.gsGetNextPrim(handle))
        if (type == kLine)
            ConvertLine(run, cad);
    cad.gsFreeListHandle(handle);
    Report("  " + std::to_string(run.unique) + " unique points added.");
    Report("  " + std::to_string(run.processed) + " total lines processed.");
    Report("  " + std::to_string(run.ignored) + " lines ignored.");
    dbfDispStatus(nullptr, 5);
}

}  // namespace

// Runs from start to finish in one call, with no picks in the CAD window. When the opening is
// refused, neither the dialog nor the report appears.
void terrainMappingLinesFromCad() {
    // The point family gives the report its axis letters.
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    terrainLinesFromCadRun();
}
