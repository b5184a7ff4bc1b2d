// The frame every section wizard command runs in: the road opened, the
// wizard's first run, then each chainage record of the range read, handed to
// the operation and its result shown, listed and stored; a result the store
// layer refuses ends the walk.

#include <cstdio>
#include <string>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_layer_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "runners/section_runners.h"
#include "sections/section_wizard.h"
#include "sections/section_work_routines.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

// The title carries two leading blanks, and sectionWalk relies on them when it sizes the
// underline.
struct OperationTexts {
    SectionWizardOp operation;
    const char* title;
    const char* status;
};

constexpr OperationTexts kTexts[] = {
    {kSectionOpInterpolate, "  Elevation Interpolation", "Interpolating points (Esc to cancel)"},
    {kSectionOpRemovePoints, "  Point Removal", "Deleting points (Esc to cancel)"},
    {kSectionOpTransferPoints, "  Point Transfer", "Transfering points (Esc to cancel)"},
    {kSectionOpAbsoluteChange, "  Absolute Changes", "Absolute changes to section (Esc to cancel)"},
    {kSectionOpExpandShrink, "  Expand \\ Shrink", "Expanding \\ Shrinking section (Esc to cancel)"},
    {kSectionOpBoxDeduct, "  Layerwork Box Deduction", "Deducting box (Esc to cancel)"},
    {kSectionOpLayerDeduct, "  Layer Deduction", "Deducting layer (Esc to cancel)"},
};

// An operation missing from the table gets the interpolation texts, so the reference returned is
// valid for whatever is passed.
const OperationTexts& TextsOf(SectionWizardOp operation) {
    for (const OperationTexts& texts : kTexts)
        if (texts.operation == operation)
            return texts;
    return kTexts[0];
}

// The details page's run for one chainage.
int RunDetailsPage(SectionWizardOp operation) {
    // The answer goes straight back to WalkRange, where 0 ends the whole walk and not just this
    // chainage.
    switch (SectionWizardDetailsPage(operation)) {
    case kSectionPageExpandShrink: return DisplaySectionWizardExpandShrink();
    case kSectionPageChange: return DisplaySectionWizardAbsoluteChange();
    case kSectionPageBoxDeduct: return DisplaySectionWizardBoxDeduct();
    case kSectionPageLayerDeduct: return DisplaySectionWizardLayerDeduct();
    case kSectionPageCodeOffset: return DisplaySectionWizardCodeOffset();
    case kSectionPageInterpolate: return DisplaySectionWizardInterpolate();
    default: return 0;
    }
}

std::string LayerName(short layer) {
    char name[32] = "";
    dbfRoadLayerName(name, layer, 0);
    return name;
}

// Each pass reads the process layer, runs the step and deals with its result before moving c on.
// Returning early is enough to stop, because the road, the status line and the busy flag are put
// right by sectionWalk afterwards.
void WalkRange(SectionWizardOp operation, SectionOperation step, const std::string& processName,
               const std::string& destinationName) {
    SectionWizardState& s = sectionWizardState();
    const double first = dbfRoundChg(s.startChainage);
    const double last = dbfRoundChg(s.stopChainage);
    double c = s.startChainage;
    // The walk needs both a non-zero answer and a real chainage in c; kNoChainage counts as no
    // record.
    if (dbfFindChainage(c, 0) == 0 || c == kNoChainage)
        return;
    for (;;) {
        // The comparison uses rounded values on both sides, so a record differing from a range end
        // by less than the rounding still belongs to the range. The unrounded c is what the reads
        // and stores receive.
        const double rounded = dbfRoundChg(c);
        if (rounded < first || rounded > last || dbfCheckEscape(s.escape, 0) != 0 || s.escape != 0)
            return;
        processSection().capacity = kSectionCapacity;
        // A section that cannot be read is treated as empty; otherwise the points of the previous
        // chainage would still be counted as this one's.
        if (dbfGrabSect(c, s.processLayer, &processSection()) == 0)
            processSection().count = 0;
        processSection().chainage = c;
        // Unless the settings were given for the whole range, the page comes up at each chainage,
        // after the section is loaded so that it can work from it.
        if (s.wholeRange == 0 && RunDetailsPage(operation) == 0)
            return;
        // Without a step the chainage is passed over: nothing is previewed, listed or stored, and
        // the walk goes on.
        const SectionOpStep done = step != nullptr ? step(c) : kSectionStepPassOver;
        if (done == kSectionStepStop)
            return;
        if (done == kSectionStepBuilt) {
            resultSection().chainage = c;
            PreviewWorkSections();
            // Escape pressed during this listing cuts it short, but the result still goes to the
            // store step. The flag stays set and ends the walk before another chainage is
            // processed.
            ListSectionPair(processSection(), resultSection(), processName.c_str(), destinationName.c_str());
            // A result left unstored, because storing is off or the question was answered No, does
            // not stop the walk.
            if (StoreWorkSection(c, resultSection(), destinationName.c_str()) == kSectionStoreFailed) {
                TellStoreFailure(c, destinationName.c_str());
                return;
            }
        }
        if (dbfNextChainage(c, 0) == 0 || c == kNoChainage)
            return;
    }
}

}  // namespace

// The settings are reset before the range page is shown, so the choices made there survive into
// the walk. The busy flag goes up only after that page is accepted, which is why the cancel path
// has just the road to close.
void sectionWalk(SectionWizardOp operation, SectionOperation step, SectionHeading heading) {
    if (!roadCommandMayStart())
        return;
    ResetSectionWizardState();
    SectionWizardState& s = sectionWizardState();
    s.escape = 0;
    dbfRoadInit(1, 0);
    ClearWorkSections();
    if (dbfRoadOpen() == 0)
        return;
    // Set after the reset, which had put kSectionOpNone here, and before the range page runs.
    s.operation = operation;
    if (DisplaySectionWizardRange() == 0) {
        dbfRoadClose();
        return;
    }

    const OperationTexts& texts = TextsOf(operation);
    dbfRoadSetBusyFlag(1);
    COutputWnd* report = roadState().output;
    // The destinations the user keeps or chooses; the report goes on either way.
    if (report != nullptr)
        report->Setup(1);
    if (report != nullptr) {
        const std::string title = texts.title;
        report->Add(title.c_str());
        // The underline matches the title without its two leading blanks: "  Point Removal" has 15
        // characters and gets 13 equals signs.
        report->Add(("  " + std::string(title.size() - 2, '=')).c_str());
        report->NewLine();
        if (heading != nullptr)
            heading(*report);
    }
    const std::string processName = LayerName(s.processLayer);
    // With storing off there is no destination layer to name, so both columns of the listing carry
    // the process layer's name.
    const std::string destinationName = s.storeToLayer != 0 ? LayerName(s.storeLayer) : processName;
    dbfDispStatus(texts.status, 4);

    {
        // Escape is polled at every listed row: messages run a few
        // milliseconds apart, not at each poll.
        const CPacedMessagePolls paced;
        WalkRange(operation, step, processName, destinationName);
    }

    // Reached however the walk ended, so Escape or a failed store also closes the window and the
    // road and clears the busy flag.
    dbfCloseRoadWindow();
    dbfRoadClose();
    if (report != nullptr)
        report->NewLine();
    dbfDispStatus(nullptr, 5);
    dbfRoadSetBusyFlag(0);
}
