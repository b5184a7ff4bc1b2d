// The three generators that fill the Pipe Alignment sheet from the road:
// Auto Manholes, Auto Lengths and Parallel Pipes. Each runs only when its
// settings dialog ends with OK; rows go after the sheet's last row.

#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_generate_lengths.h"
#include "pipes/pipe_generate_road.h"
#include "pipes/pipe_longsection_hook.h"
#include "pipes/pipe_road_session.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "roads/road_pipes.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kStatusShown = 4;
constexpr int kStatusCleared = 5;

PipeValues& Pipes() {
    return roadModules().pipe;
}

// Rows after the sheet's last row holding data, found once: finding it
// again for every row would read the sheet's empty rows each time.
class RowAppender {
public:
    // The next row is fixed here, so an appender must be made after the sheet has been emptied or
    // kept; one made earlier would go on below rows that are gone.
    explicit RowAppender(CPipeControl& control) : m_control(control), m_next(control.LastRow() + 1) {}
    void operator()(const PIPE_NODE& node) { m_control.WriteNode(m_next++, node); }

private:
    CPipeControl& m_control;
    int m_next;
};

// Emptied without the question whether to save it first.
void DiscardSheet(CPipeControl& control) {
    // SetupSheet offers to save only a sheet marked as modified, so clearing the mark first
    // suppresses the question.
    control.Sheet()->Modified(0);
    control.SetupSheet();
}

// The format must take exactly one double, the chainage.
void ShowProgress(const char* format, double chainage) {
    char text[64];
    std::snprintf(text, sizeof text, format, chainage);
    dbfDispStatus(text, kStatusShown);
}

// A manhole row has type 1 and the same level for invert in and invert out. Its coordinates are
// stored along with the row.
void AppendManhole(RowAppender& append, const PipeRoadStation& station, double level) {
    append(PIPE_NODE{station.name, station.chainage, level, level, 1});
    StoreManholeCoordinates(station);
}

void GenerateAutoManholes(CPipeControl& control) {
    if (control.LastRow() > 1 &&
        MessageBox(nullptr, "Lose changes to existing pipe data", "Info", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    DiscardSheet(control);
    // A local object, so the session lasts until the walk below has ended.
    const PipeRoadSession road(control);
    if (!road.IsOpen())
        return;
    PipeValues& v = Pipes();
    RowAppender append(control);
    WalkPipeStations(kFirstChainage, v.groundLayer, [&](const PipeRoadStation& station) {
        if (!station.manhole)
            return true;
        // The bend dialog reads these values as it opens, so they are set first. Either way of
        // typing the invert leaves the result in bendInvert, which is read after OK.
        v.bendName = station.name;
        v.bendChainage = station.chainage;
        v.bendGround = station.ground;
        // Cancel at one manhole gives false where the other paths give true; manholes already
        // accepted keep their rows.
        if (DisplayPipeBendDlg() == 0)
            return false;
        AppendManhole(append, station, v.bendInvert);
        return true;
    });
}

// Where Auto Lengths starts, the sheet emptied or kept as asked; none when
// it does not run.
std::optional<PipePoint> AutoLengthStart(CPipeControl& control) {
    const PipeValues& v = Pipes();
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    if (nodes.empty()) {
        // Continuing from the last node needs a node to continue from, and the sheet has none.
        if (v.generateFromChainage == 0) {
            ErrorMessage("No existing point to continue from");
            return std::nullopt;
        }
        DiscardSheet(control);
        return PipePoint{v.startChainage, v.startElevation};
    }
    // Continuing keeps all rows and asks nothing: the new pipe starts at the last node's chainage,
    // at the level at which the pipe leaves it.
    if (v.generateFromChainage == 0) {
        const PIPE_NODE& last = nodes.back().node;
        return PipePoint{last.chainage, PipeLeavingLevel(last)};
    }
    // Yes keeps the rows and appends to them, No empties the sheet without offering to save, and
    // Cancel leaves it untouched. Both Yes and No start from the typed chainage and elevation.
    const int answer =
        MessageBox(nullptr, "Add to existing pipe data", "Update", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return std::nullopt;
    if (answer == IDNO)
        DiscardSheet(control);
    return PipePoint{v.startChainage, v.startElevation};
}

void GenerateAutoLengths(CPipeControl& control) {
    const PipeValues& v = Pipes();
    // Tested with a tolerance, as a double entered as zero need not be compared exactly. It comes
    // before AutoLengthStart, so a refused run has not emptied the sheet.
    if (std::fabs(v.pipeLength) <= 1e-12) {
        ErrorMessage("Cannot run Auto Lengths with a pipe length of 0 m");
        return;
    }
    // Settled before the RowAppender is made, since this call may empty the sheet and so change
    // which row comes next.
    const std::optional<PipePoint> start = AutoLengthStart(control);
    if (!start)
        return;
    const PipeRoadSession road(control);
    if (!road.IsOpen())
        return;
    RowAppender append(control);
    // The flag beside the start is false when the start is the sheet's last node, which already
    // has its row. The callback holds append by reference, so append must outlive the walk.
    AutoLengthsWalk walk(v.pipeLength, v.minDepth, {*start, v.generateFromChainage != 0},
                         [&append](const PIPE_NODE& node) { append(node); });
    WalkPipeStations(start->chainage, v.groundLayer, [&](const PipeRoadStation& station) {
        if (station.manhole)
            StoreManholeCoordinates(station);
        walk.Visit(station);
        ShowProgress("Auto Lengths: chg %.3f", station.chainage);
        return true;
    });
    // Called once the stations have run out, while append and the road session are still alive.
    walk.Finish();
}

void GenerateParallelPipe(CPipeControl& control) {
    if (control.LastRow() > 1) {
        const int answer =
            MessageBox(nullptr, "Add to existing pipe data", "Parallel Generation", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        if (answer == IDNO) {
            // Emptied through the question whether to save the rows first.
            control.Sheet()->Modified(1);
            // SetupSheet reaches AskSaveNodes, which asks only about a modified sheet; with the
            // mark set just before, the question appears even for rows already saved.
            control.SetupSheet();
        }
    }
    const PipeRoadSession road(control);
    if (!road.IsOpen())
        return;
    const PipeValues& v = Pipes();
    RowAppender append(control);
    WalkPipeStations(v.startChainage, v.groundLayer, [&](const PipeRoadStation& station) {
        // The pipe follows the ground at the minimum depth: ground 48.500 and depth 1.200 give
        // level 47.300.
        const double level = station.ground - v.minDepth;
        // A manhole gets a named type 1 row with the level on both sides. Any other station gets a
        // type 0 row with no name, the level as invert in and 0 as invert out.
        if (station.manhole)
            AppendManhole(append, station, level);
        else
            append(PIPE_NODE{{}, station.chainage, level, 0.0, 0});
        ShowProgress("Parallel Pipes: chg %.3f", station.chainage);
        return true;
    });
}

}  // namespace

void roadPipeAutoManholes() {
    // The lambda captures nothing, because RunPipeCommand takes a plain function pointer; the
    // settings travel through the pipe module's values instead.
    RunPipeCommand(true, false, [](CPipeControl& control, bool) {
        if (DisplayPipeSurfaceDlg() != 0)
            GenerateAutoManholes(control);
    });
}

void roadPipeAutoLengths() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) {
        if (DisplayPipeAutogenDlg() != 0)
            GenerateAutoLengths(control);
        // Runs on every way out, including a cancelled dialog or a generator that returned early,
        // so no progress text is left standing.
        dbfDispStatus(nullptr, kStatusCleared);
    });
}

void roadPipeParallelPipes() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) {
        if (DisplayPipeParallelDlg() != 0)
            GenerateParallelPipe(control);
        dbfDispStatus(nullptr, kStatusCleared);
    });
}

namespace {

// The pipe view's menu runs the generators as the Road menu does.
constexpr int kAutoManholesKey = 116, kAutoLengthsKey = 117, kParallelPipesKey = 118;

// Registered during static initialisation, like the dialog runners. The menu calls the same
// functions as the Road menu, so both pass through RunPipeCommand.
[[maybe_unused]] const bool kKeysSet = (pipeSetViewKeyCommand(kAutoManholesKey, &roadPipeAutoManholes),
                                        pipeSetViewKeyCommand(kAutoLengthsKey, &roadPipeAutoLengths),
                                        pipeSetViewKeyCommand(kParallelPipesKey, &roadPipeParallelPipes), true);

}  // namespace
