/*
 * Walks the pipeline from the start manhole to the stop manhole, has TrenchSegment measure the
 * pipes between nodes and reports a leg when a manhole closes it. ComputeTrenchVolumes prepares
 * the run by clearing the sums, opening the road and copying the nodes; MeasureTrench then keeps
 * the place in the leg in local variables and the amounts in the accumulators. The road stays open
 * for the whole walk and is closed after it, also when Esc ended it early.
 */
#include "pipes/pipe_trench_volumes.h"

#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_layer_names.h"
#include "database/road/road_opening.h"
#include "pipes/pipe_trench_report.h"
#include "pipes/pipe_trench_segment.h"
#include "platform/ui/message_box.h"

namespace {

// Nodes nearer than this are one point of the pipeline.
constexpr double kSameNode = 0.0005;

bool IsManholeNamed(const PIPE_NODE& node, const std::string& name) {
    return PipeIsManhole(node) && node.name == name;
}

bool AskOverwrite(short layer) {
    char name[64] = "";
    dbfRoadLayerName(name, layer, 0);
    char question[128];
    std::snprintf(question, sizeof question, "OK to overwrite %s", name);
    return MessageBox(nullptr, question, "Overwrite", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Needed because ReportTrenchLeg adds up only the volumes. It must run before the next leg's first
// pipe, which clears legLength.
void AddLegToTotals(TrenchAccumulators& sums) {
    for (int i = 0; i < kDepthCategories; ++i)
        sums.totalLength[i] += sums.legLength[i];
}

}  // namespace

void MeasureTrench(const std::vector<PIPE_NODE>& nodes, const PipeValues& settings, bool writeSections,
                   TrenchAccumulators& sums) {
    TrenchReport report;
    const CPacedMessagePolls paced;
    int escape = 0;
    const PIPE_NODE* legStart = nullptr;
    const PIPE_NODE* previous = nullptr;
    // A leg ends at the first manhole after a pipe of it was measured, so
    // nodes at one chainage neither end a leg nor carry its lengths over.
    bool measured = false;
    TrenchRoadRead read;
    for (const PIPE_NODE& node : nodes) {
        if (legStart == nullptr) {
            if (IsManholeNamed(node, settings.startManhole)) {
                legStart = &node;
            } else if (IsManholeNamed(node, settings.stopManhole)) {
                report.Printf("  Error : Stop manhole %s comes before start manhole %s", node.name.c_str(),
                              settings.startManhole.c_str());
                break;
            }
        } else {
            // previous is set here, since legStart was found in an earlier pass. Nodes at 100.0000
            // and 100.0003 count as one point and give no pipe, but the later one still becomes
            // previous, so the next pipe leaves from its level.
            if (std::fabs(node.chainage - previous->chainage) > kSameNode) {
                const TrenchPipe pipe{previous->chainage, PipeLeavingLevel(*previous), node.chainage,
                                      PipeArrivingLevel(node), !measured};
                TrenchSegment(pipe, settings, writeSections, sums, report, read);
                measured = true;
            }
            // One manhole both closes a leg and starts the next; other nodes only add pipes to the
            // current leg.
            if (PipeIsManhole(node) && measured) {
                ReportTrenchLeg(legStart->name, node.name, settings, sums, report);
                AddLegToTotals(sums);
                legStart = &node;
                measured = false;
            }
            // Tested after the leg is closed, so that the last leg is reported and added before
            // the walk ends.
            if (IsManholeNamed(node, settings.stopManhole))
                break;
        }
        previous = &node;
        // Esc skips the total table; the legs already reported stay in the report.
        if (dbfCheckEscape(escape, 1) != 0 || escape != 0)
            return;
    }
    if (legStart != nullptr)
        ReportTrenchTotal(settings, sums, report);
}

void ComputeTrenchVolumes(CPipeControl& control) {
    const PipeValues& settings = roadModules().pipe;
    TrenchReport report;
    report.Start();
    TrenchAccumulators& sums = control.trench;
    // Cleared before the checks, so a refused run leaves zero sums rather than those of the run
    // before.
    sums = {};
    if (settings.startManhole == settings.stopManhole) {
        ErrorMessage("Common start and end points");
        return;
    }
    if (dbfRoadOpen() == 0)
        return;
    control.roadOpen = true;
    // Answering No does not stop the run: the volumes are still measured and reported, but no
    // sections are stored.
    const bool writeSections = AskOverwrite(settings.trenchLayer);
    dbfDispStatus("Calculating Volumes (Esc to cancel)", 4);
    report.Add("  Trench Volumes");
    report.Add("  ==============");
    report.Blank();
    std::vector<PIPE_NODE> nodes;
    for (const PipeSheetNode& row : control.Nodes())
        nodes.push_back(row.node);
    MeasureTrench(nodes, settings, writeSections, sums);
    report.Blank();
    dbfDispStatus(nullptr, 5);
    dbfRoadClose();
    control.roadOpen = false;
}
