// TERRAINDRAINAGEFLOWDIR: the flow directions shaded on the grid; each click
// traces the water course downhill from there, reports it and shows the
// catchment of the node where it stops.

#include <cstdio>
#include <vector>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "drainage_catchment.h"
#include "drainage_grid.h"
#include "drainage_settings.h"
#include "output/output_wnd.h"
#include "point_edit_frame.h"
#include "terrain/drainage.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Click to start tracking water course (Esc to quit).";

// State that must outlive a single hook call: the hook is entered anew for each event, so what
// Start loads has to be here when Click needs it.
struct FlowDirRun {
    GRIDHEADER header{};
    DrainageGrid grid;
    std::vector<DrainageCoursePoint> course;
    // True only once the grid is loaded and its codes are set; until then the hook ignores clicks.
    bool tracking = false;
    PointHookSnap snap;
};

// The one run of the command, built on first use and used again by later runs, so Start and the
// end event have to reset it.
FlowDirRun& Run() {
    static FlowDirRun run;
    return run;
}

// Adds a line to the output window; without one the text is dropped and the command goes on.
void Report(const char* text) {
    if (COutputWnd* output = terrainState().output)
        output->Add(text);
}

// The course as polylines of at most the window's vertex count, each next one
// starting at the last vertex of the one before.
void StoreCourse(CCadWindow& cad, const std::vector<DrainageCoursePoint>& course) {
    const DrainageSettings& s = terrainDrainageSettings();
    const auto start = [&] {
        cad.gsSetPrimHeader(kRecPolyline, 0, 0, static_cast<short>(s.courseLayer), s.coursePen, 0, 0.0f, 0, 0);
        cad.gsSetPolylineheader(0, 0, 0, 0, 0.0f, 0);
    };
    const int most = cad.gsGetEffectiveVertexCount();
    int held = 0;
    start();
    for (std::size_t i = 0; i < course.size(); ++i) {
        // A full polyline is closed and the next one repeats vertex i - 1, so the pieces join
        // without a gap. With most = 100, a course of 150 points becomes vertices 0 to 99 and 99
        // to 149. The test on i keeps course[i - 1] in range should most be 0.
        if (held == most && i > 0) {
            cad.gsAddPrim();
            start();
            cad.gsSetPolyvertex(course[i - 1].y, course[i - 1].x, 0, 0, 0, 0);
            held = 1;
        }
        cad.gsSetPolyvertex(course[i].y, course[i].x, 0, 0, 0, 0);
        ++held;
    }
    cad.gsAddPrim();
}

// One line per pair of neighbouring points, so a course of a single point draws nothing.
void DrawCourse(CCadWindow& cad, const std::vector<DrainageCoursePoint>& course) {
    for (std::size_t i = 1; i < course.size(); ++i)
        cad.gsDisplayLine(course[i - 1].y, course[i - 1].x, course[i].y, course[i].x,
                          terrainDrainageSettings().coursePen, 1, 0.0f, nullptr);
}

// Handles the start event: resets the run, writes the heading and loads the grid. If loading fails
// the command ends with tracking still false.
void Start(CCadWindow& cad) {
    FlowDirRun& run = Run();
    run.snap.saved = cad.gsSetSnapMode(0);
    terrainDrainageSettings().shadeGrid = 1;  // this command always shades
    run.course.clear();
    run.tracking = false;
    if (COutputWnd* output = terrainState().output)
        output->Setup(TRUE);
    Report("  Water course");
    Report("  ============");
    Report("");
    if (terrainDrainageLoadGrid(run.header, run.grid) == 0) {
        cad.EndFunc();
        return;
    }
    // The codes must be in place before tracking is switched on, because Click follows them
    // without a check of its own.
    terrainDrainageDirections(run.grid, true);
    run.tracking = true;
    cad.gsSetPrompt(kPrompt);
}

// Traces one course from the clicked position. A click outside the grid rectangle, or one that
// gives no usable node, ends the command.
void Click(CCadWindow& cad, double y, double x) {
    FlowDirRun& run = Run();
    const DrainageGrid& grid = run.grid;
    run.course.clear();
    int r = 0, c = 0;
    if (coreCheckInRect(PNT_2D_record{x, y}, grid.rect) == 0) {
        cad.EndFunc();
        return;
    }
    // NodeAt refuses row or column 0, Inside refuses those past the far end of the matrix; both
    // are needed before Height and Code index the vectors.
    if (terrainDrainageNodeAt(y, x, grid.rect, grid.spacing, r, c) == 0 || !grid.Inside(r, c)) {
        ErrorMessage("Error", terrainMainWindow());
        cad.EndFunc();
        return;
    }
    const double startElevation = grid.Height(r, c) / 1000.0;
    // A course that cannot leave its node ends where it starts.
    double endElevation = startElevation, length = 0;
    // The course begins at the clicked position itself, but with the elevation of the node it
    // falls in.
    run.course.push_back({x, y, startElevation});
    // Each code leads to a strictly lower node and border nodes have code 0, so the loop must end,
    // at the latest on the border. r and c move along and afterwards hold the node where the water
    // stops.
    for (int code = grid.Code(r, c); code != 0; code = grid.Code(r, c)) {
        terrainDrainageStep(r, c, code);
        DrainageCoursePoint next;
        terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, next.y, next.x);
        next.elevation = grid.Height(r, c) / 1000.0;
        // This reference is valid only until the push_back below, which may move the vector's
        // storage; the line is therefore drawn first.
        const DrainageCoursePoint& last = run.course.back();
        cad.gsDisplayLine(last.y, last.x, next.y, next.x, terrainDrainageSettings().coursePen, 1, 0.0f, nullptr);
        run.course.push_back(next);
        endElevation = next.elevation;
        length += terrainDrainageStepLength(code, grid.spacing);
    }
    char line[128];
    std::snprintf(line, sizeof line, "  Start elevation: %9.3f m", startElevation);
    Report(line);
    std::snprintf(line, sizeof line, "  End elevation:   %9.3f m", endElevation);
    Report(line);
    std::snprintf(line, sizeof line, "  Length:          %9.3f m", length);
    Report(line);
    std::snprintf(line, sizeof line, "  Median gradient: %9.1f %%", terrainDrainageMedianGradient(run.course));
    Report(line);
    // r and c are now the end of the course, which serves as the outlet of the catchment.
    const DrainageCatchmentArea area = terrainDrainageCatchment(r, c, grid);
    // Each node stands for one cell of d by d: 40 nodes at a spacing of 5 give 1000 sq. m.
    std::snprintf(line, sizeof line, "  Catchment area:  %9.0f sq. m", area.count * grid.spacing * grid.spacing);
    Report(line);
    std::snprintf(line, sizeof line, "  Longest path is from point: %.1f , %.1f", area.longestY, area.longestX);
    Report(line);
    Report("");
    // The catchment cells were filled after the course was traced and cover its nodes, so a course
    // that is not stored is drawn once more on top.
    if (terrainDrainageSettings().courseCad != 0)
        StoreCourse(cad, run.course);
    else
        DrawCourse(cad, run.course);
}

}  // namespace

// Entry point: reads the header into the run, where Start picks it up, and installs the hook only
// when the dialog is left with OK.
void terrainDrainageFlowDir() {
    if (!terrainCommandOpening(true))
        return;
    if (dbfReadGridHeader(&Run().header) == 0)
        return;
    if (terrainFlowDirnDialog() == 1)
        terrainState().cad->FunctionHook(terrainDrainageFlowDirHook);
}

void terrainDrainageFlowDirHook(CCadWindow* cad, short code, double x, double y) {
    FlowDirRun& run = Run();
    switch (code) {
        case kCodeStart:
            Start(*cad);
            break;
        case kCodePoint:
            if (run.tracking)
                Click(*cad, x, y);
            break;
        case kCodeEnd:
            run.course.clear();
            // Assigning an empty grid releases both matrices, which would otherwise stay allocated
            // in the static run until the next start.
            run.grid = DrainageGrid{};
            run.tracking = false;
            pointHookFinish(*cad, run.snap);
            break;
        // Suspending hands over the saved snap mode but keeps grid, codes and tracking, so that
        // the command can go on without loading again.
        case kCodeSuspend:
            pointHookFinish(*cad, run.snap);
            break;
        case kCodeResume:
            // The snap mode is saved afresh, as it may have been changed while the command was
            // suspended.
            run.snap.saved = cad->gsSetSnapMode(0);
            if (run.tracking)
                cad->gsSetPrompt(kPrompt);
            break;
        default:
            break;
    }
}
