// The solidify run: the road opened and its settings taken, each chainage of
// the range solidified in turn until Escape, the layer names written at the
// end.

#include <cstdio>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_solidify.h"
#include "runners/section_runners.h"
#include "sections/chainage_range_walk.h"
#include "sections/solidify_layerworks.h"
#include "shell/module_resets.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

// Text is dropped when the road state has no output window, so callers need no check of their own.
void Report(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

// The point number found for the code counts from 1, so number 1 reads points[0]. Anything below 1
// means no such point and gives 0.0, which a caller cannot tell from an edge at offset 0.
double EdgeOffset(const XSECTION& section, int code) {
    const int at = dbfRelativePtno(code, section);
    return at >= 1 ? section.points[at - 1].offset : 0.0;
}

// One chainage's layers; false when the user ends the run.
bool SolidifyChainage(SolidifyRun& run) {
    char line[96];
    std::snprintf(line, sizeof line, "  Chainage %.3lf", run.chainage);
    Report(line);
    const SolidifyValues& s = run.settings;
    LAYBASE record{};
    // A chainage without a layer record goes on as template 0, so the name lookup below decides
    // whether it has a template.
    if (dbfGrabLayer(run.chainage, s.batterLayer, &record) == 0)
        record.templateNumber = 0;
    char name[64] = "";
    dbfGetTemplName(record.templateNumber, name);
    if (name[0] == '\0') {
        Report("  No template specified");
        std::snprintf(line, sizeof line, "No template specified at chainage %.3lf", run.chainage);
        // Cancel ends the whole run; OK skips this chainage and the walk goes on.
        return MessageBox(nullptr, line, "Error", MB_OKCANCEL | MB_ICONERROR) != IDCANCEL;
    }
    XSECTION& batter = *run.batter;
    batter.capacity = kSectionCapacity;
    // The section object is reused along the range, so a failed read must empty it or points of an
    // earlier chainage could be taken for this one's.
    if (dbfGrabSect(run.chainage, s.batterLayer, &batter) == 0)
        batter.count = 0;
    batter.chainage = run.chainage;
    run.leftEdgeOffset = EdgeOffset(batter, -103);
    run.rightEdgeOffset = EdgeOffset(batter, 103);
    // Cut edges and batter points also live in the run, and are cleared so that nothing carries
    // over from the chainage before.
    run.leftCutEdge = 0.0;
    run.rightCutEdge = 0.0;
    run.batterPoints = {};
    *run.tpl = TEMPLATE{};
    // The Database has told of a template it cannot read.
    if (dbfRoadLoadTemplate(name, *run.tpl) == 0)
        return true;
    // The counts pick the builder: 3 left and 0 right is a single carriageway, 3 and 2 a dual one,
    // but only on a road set as dual. Other mixes, such as 0 and 2, are reported and skipped.
    const int left = run.tpl->ranges[kLeftLayerworksRange].count;
    const int right = run.tpl->ranges[kRightLayerworksRange].count;
    if (left > 0 && right == 0)
        SolidifySingleCarriageway(run);
    else if (run.dual && left > 0 && right > 0)
        SolidifyDualCarriageway(run);
    else
        Report("  No layerworks defined");
    return !run.storeFailed;
}

}  // namespace

// Returns 0 when the road does not open or the dialog is declined, otherwise the settings' start
// layer, even after a run that ended early.
int SolidifyLayerworks(int interactive) {
    if (dbfRoadOpen() == 0)
        return 0;
    InitSolidifyGlobals();
    SolidifyValues& s = roadModules().solidify;
    if (interactive != 0) {
        if (DisplayFreezeLayerDlg(0) == 0) {
            dbfRoadClose();
            return 0;
        }
    } else {
        LoadSolidifySettings(0);
    }
    SolidifyRun run{s};
    run.automatic = interactive == 0;
    run.names = LoadRoadLayerNames();
    dbfRoadSetBusyFlag(1);
    COutputWnd* report = roadState().output;
    if (report != nullptr && interactive != 0)
        report->Setup(1);
    Report("  Solidify Layerworks");
    Report("  ===================");
    if (report != nullptr)
        report->NewLine();
    run.dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    dbfDispStatus("Solidifying layerworks (Esc to cancel)", 4);
    WalkChainageRange(s.range.start, s.range.stop, s.escape, [&run](double chainage) {
        run.chainage = chainage;
        const bool goOn = SolidifyChainage(run);
        // Cleared even when the chainage was skipped, so it marks the first one visited, not the
        // first one solidified.
        run.firstChainage = false;
        return goOn;
    });
    // Reached however the walk ended, so the names are written after a cancelled run too.
    SaveRoadLayerNames(run.names);
    dbfCloseRoadWindow();
    dbfRoadClose();
    if (report != nullptr)
        report->NewLine();
    dbfDispStatus(nullptr, 5);
    dbfRoadSetBusyFlag(0);
    dbfDestroyTemplList();
    return s.startLayer;
}

void roadSolidifyLayerworks() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    SolidifyLayerworks(1);
}
