// TERRAINDRAINAGENETWORK: flow accumulation over the whole grid, a route
// segment drawn wherever the upstream count reaches the threshold, then on
// request the catchment of each clicked outlet.

#include <cmath>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "drainage_accumulation.h"
#include "drainage_catchment.h"
#include "drainage_grid.h"
#include "drainage_settings.h"
#include "drainage_table.h"
#include "point_edit_frame.h"
#include "terrain/drainage.h"
#include "terrain_state.h"

namespace {

constexpr const char* kOutletPrompt = "Click at outlet point (Esc to quit).";

// Lives from one hook call to the next: Start fills it, Click reads the grid and kCodeEnd empties
// it again.
struct NetworkRun {
    GRIDHEADER header{};
    DrainageGrid grid;
    std::vector<std::int32_t> counts;
    DrainageHeightTable table;
    bool interactive = false;
    PointHookSnap snap;
};

// One run for the whole program, built on first use, so the command, its hook and the click
// handler all see the same grid.
NetworkRun& Run() {
    static NetworkRun run;
    return run;
}

// From the node along its code's bearing to the centre of that neighbour.
void DrawRoute(CCadWindow& cad, double y, double x, int code, double spacing) {
    const DrainageSettings& s = terrainDrainageSettings();
    const double bearing = terrainDrainageBearing(code), length = terrainDrainageStepLength(code, spacing);
    const double toX = x + length * std::cos(bearing), toY = y + length * std::sin(bearing);
    cad.gsDisplayLine(y, x, toY, toX, s.coursePen, 1, 0.0f, nullptr);
    // The display line above is drawn in either case; a primitive goes into the CAD drawing only
    // when the output box was ticked.
    if (s.courseCad == 0)
        return;
    cad.gsSetPrimHeader(kRecLine, 0, 0, static_cast<short>(s.courseLayer), s.coursePen, 0, 1.0f, s.coursePen, 0);
    cad.gsSetLine(y, x, toY, toX);
    cad.gsAddPrim();
}

// The outermost ring of nodes is left out, so a grid with fewer than three rows or columns draws
// nothing.
void DrawRoutes(CCadWindow& cad, const NetworkRun& run) {
    const DrainageGrid& grid = run.grid;
    const int threshold = terrainDrainageSettings().routeThreshold;
    for (int r = 1; r < grid.rows - 1; ++r)
        for (int c = 1; c < grid.cols - 1; ++c) {
            std::int32_t largest = 0;
            const int code = terrainDrainageLargestInflow(r, c, grid, run.counts, largest);
            // Both counts must reach the threshold: the largest one flowing in and the node's own.
            // With a threshold of 4, an inflow of 5 into a node counted 3 gives no segment.
            if (largest < threshold || run.counts[grid.Index(r, c)] < threshold)
                continue;
            double y = 0, x = 0;
            terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, y, x);
            DrawRoute(cad, y, x, code, grid.spacing);
        }
}

// Runs the whole calculation in one hook call. The order matters: directions, sinks, table, counts
// and routes each use what the step before left in the run.
void Start(CCadWindow& cad) {
    NetworkRun& run = Run();
    run.snap.saved = cad.gsSetSnapMode(0);
    cad.gsSetPrompt("");
    run.interactive = false;
    dbfDispStatus("Creating accumulation matrix.", 4);
    // With no grid loaded the command ends itself here, before a table is written or a route
    // drawn.
    if (terrainDrainageLoadGrid(run.header, run.grid) == 0) {
        cad.EndFunc();
        return;
    }
    // The directions come from the heights as read.
    terrainDrainageDirections(run.grid, terrainDrainageSettings().shadeGrid != 0);
    dbfDispStatus("Removing simple sinks.", 4);
    terrainDrainageFillSinks(run.grid);
    dbfDispStatus("Sorting heights (Esc to cancel)", 4);
    const bool ordered = run.table.Write(terrainDrainageTablePath(), run.grid);
    // The matrix is given up once the table holds the heights, so this must stay below Write. The
    // rest of the grid stays, as Click needs its rectangle, spacing and directions.
    run.grid.heights = {};
    dbfDispStatus("Determining flow routes", 4);
    DrainageAccumulation accumulation(run.grid);
    // Without the table no node is counted, and so no route is drawn.
    if (ordered)
        run.table.VisitHighestFirst([&](int r, int c) { accumulation.Visit(r, c); });
    // The counts are moved out rather than copied, so the accumulation must not be used after this
    // line.
    run.counts = std::move(accumulation.Counts());
    dbfDispStatus("Drawing water routes", 4);
    DrawRoutes(cad, run);
    dbfDispGraph(0, 0, "");
    cad.gsSetPrompt("");
    // When no outlets are wanted the command finishes by itself; otherwise it stays hooked and
    // waits for clicks.
    if (terrainDrainageSettings().subsequentCatchments == 0) {
        cad.EndFunc();
        return;
    }
    dbfDispStatus("Interactively displaying catchment areas.", 5);
    cad.gsSetPrompt(kOutletPrompt);
    run.interactive = true;
}

// The tests run in this order because r and c hold a node only after terrainDrainageNodeAt has
// succeeded. A click off the grid is ignored without a message.
void Click(double y, double x) {
    const DrainageGrid& grid = Run().grid;
    int r = 0, c = 0;
    if (coreCheckInRect(PNT_2D_record{x, y}, grid.rect) != 0 &&
        terrainDrainageNodeAt(y, x, grid.rect, grid.spacing, r, c) != 0 && grid.Inside(r, c))
        terrainDrainageCatchment(r, c, grid);
}

}  // namespace

void terrainDrainageNetwork() {
    if (!terrainCommandOpening(true))
        return;
    // The header is read before the dialog opens, so without a grid the user is not asked for
    // settings.
    if (dbfReadGridHeader(&Run().header) == 0)
        return;
    if (terrainDrainageNetDialog() == 1)
        terrainState().cad->FunctionHook(terrainDrainageNetworkHook);
}

void terrainDrainageNetworkHook(CCadWindow* cad, short code, double x, double y) {
    NetworkRun& run = Run();
    switch (code) {
        case kCodeStart:
            Start(*cad);
            break;
        case kCodePoint:
            if (run.interactive)
                Click(x, y);
            break;
        case kCodeEnd:
            pointHookFinish(*cad, run.snap);
            // The grid, the counts and the table are released here because the run is static and
            // would otherwise keep them until the program ends.
            run.grid = DrainageGrid{};
            run.counts = {};
            run.table.Close();
            run.interactive = false;
            dbfDispStatus(nullptr, 5);
            break;
        case kCodeSuspend:
            // Only the snap mode is put back. The grid and the interactive flag stay, so outlets
            // can still be clicked after a resume.
            pointHookFinish(*cad, run.snap);
            break;
        case kCodeResume:
            // The mode is saved afresh, since the user may have changed it while the command was
            // suspended.
            run.snap.saved = cad->gsSetSnapMode(0);
            if (run.interactive)
                cad->gsSetPrompt(kOutletPrompt);
            break;
        default:
            break;
    }
}
