// The commands on the finished node list: the node listing, the manhole
// data and the invert levels written to the road.

#include <new>
#include <vector>

#include "core/messages.h"
#include "database/points/site_display.h"
#include "index/index_report.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_invert_levels.h"
#include "pipes/pipe_longsection_hook.h"
#include "pipes/pipe_node_listing.h"
#include "pipes/pipe_road_session.h"
#include "roads/road_pipes.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

// Counts as pressed when either the call's result or the flag it sets is nonzero.
bool EscapePressed() {
    int escaped = 0;
    return dbfCheckEscape(escaped, 1) != 0 || escaped != 0;
}

// Copies the nodes in the sheet's order and drops their row numbers, which the invert writer has
// no use for.
std::vector<PIPE_NODE> NodesOf(const CPipeControl& control) {
    std::vector<PIPE_NODE> nodes;
    for (const PipeSheetNode& row : control.Nodes())
        nodes.push_back(row.node);
    return nodes;
}

void ListPipeDetails(const CPipeControl& control) {
    IndexReport report("Listing Pipe Details (Esc to cancel)");
    for (const std::string& line : PipeListingHeading())
        report.Add(line.c_str());
    // One listing object takes the nodes in order and may return several lines for each, so it
    // must not be created anew inside the loop.
    PipeListing listing;
    for (const PipeSheetNode& row : control.Nodes()) {
        for (const std::string& line : listing.Next(row.node))
            report.Add(line.c_str());
        // Asked after the node's lines are added, so a cancelled listing ends on a whole node.
        if (EscapePressed())
            break;
    }
}

// Gathers copies of the manhole nodes for the dialog. A sheet whose last row is 1 or less returns
// without a message, while one with bends but no manholes says so.
void ShowManholeData(const CPipeControl& control) {
    if (control.LastRow() <= 1)
        return;
    std::vector<PIPE_NODE> manholes;
    try {
        for (const PipeSheetNode& row : control.Nodes())
            if (PipeIsManhole(row.node))
                manholes.push_back(row.node);
    } catch (const std::bad_alloc&) {
        // The partly filled list is abandoned: the dialog shows all the manholes or does not open.
        ErrorMessage("Unable to allocate memory for pipe data");
        return;
    }
    if (manholes.empty()) {
        ErrorMessage("No manholes in pipe data");
        return;
    }
    // The pointer reaches into the local vector, so it is good only until this function returns,
    // and nothing here copies the vector back to the sheet.
    DisplayPipeManholeDlg(manholes.data(), static_cast<int>(manholes.size()));
}

void WriteInvertLevels(CPipeControl& control) {
    // A named object, so the session lasts until the inverts are written; the test below returns
    // before a report is opened.
    const PipeRoadSession road(control);
    if (!road.IsOpen())
        return;
    IndexReport report("Calculating Invert Levels (Esc to cancel)");
    for (const char* line : {"  Invert Levels", "  =============", "", "  Chainage   Elevation", "  =========  ========="})
        report.Add(line);
    // The result is not needed: Escape is asked after each node's pipe, and chainages written by
    // then stay in the road. The report line is added as each chainage is written, so the report
    // shows how far the work got.
    WritePipeInverts(
        NodesOf(control), roadModules().pipe.groundLayer,
        [&report](double chainage, double level) { report.Printf("  %-9.3lf  %9.3lf", chainage, level); },
        &EscapePressed);
}

}  // namespace

void roadPipeReviewAlignment() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) { ListPipeDetails(control); });
}

void roadPipeManholeData() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) { ShowManholeData(control); });
}

void roadPipeInvertLevels() {
    RunPipeCommand(true, false, [](CPipeControl& control, bool) { WriteInvertLevels(control); });
}

namespace {

// The pipe view's menu runs these as the Road menu does.
constexpr int kReviewKey = 7, kInvertLevelsKey = 9, kManholeDataKey = 114;

// Registered during static initialisation, so the view's keys call the same functions as the
// commands above.
[[maybe_unused]] const bool kKeysSet = (pipeSetViewKeyCommand(kReviewKey, &roadPipeReviewAlignment),
                                        pipeSetViewKeyCommand(kInvertLevelsKey, &roadPipeInvertLevels),
                                        pipeSetViewKeyCommand(kManholeDataKey, &roadPipeManholeData), true);

}  // namespace
