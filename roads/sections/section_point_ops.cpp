#include "sections/section_point_ops.h"

#include <cstdio>
#include <string>

#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "sections/section_interpolate.h"
#include "sections/section_point_run.h"
#include "sections/section_wizard_limits.h"
#include "sections/section_work_routines.h"
#include "shell/road_state.h"

namespace {

constexpr std::size_t kHeadingList = 199;

struct LayerNames {
    char process[32] = "";
    char destination[32] = "";
};

LayerNames Names() {
    const SectionWizardState& s = sectionWizardState();
    LayerNames names;
    dbfRoadLayerName(names.process, s.processLayer, 0);
    dbfRoadLayerName(names.destination, s.storeToLayer != 0 ? s.storeLayer : s.processLayer, 0);
    return names;
}

// The store layer's section at the chainage; empty when it has none.
void ReadStoreSection(double chainage, XSECTION& section) {
    section.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, sectionWizardState().storeLayer, &section) == 0)
        section.count = 0;
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
}

void AddReportLine(const char* line) {
    if (COutputWnd* report = roadState().output)
        report->Add(line);
}

// The question when a level cannot be found; false on Cancel.
bool GoOnWithoutLevel(double chainage) {
    char text[96];
    std::snprintf(text, sizeof text, "Cannot interpolate level for chainage %.3lf", chainage);
    return MessageBox(nullptr, text, "Error", MB_OKCANCEL | MB_ICONERROR) != IDCANCEL;
}

// The store layer's section as the chainage began: the levels point codes
// are interpolated on. Kept apart from resultSection, which Overwrite
// empties before the first point goes in.
XSECTION& storeLevels() {
    static XSECTION section{};
    return section;
}

// What this chainage's list has done to the store layer. Until a point has
// gone in, Overwrite starts from an empty section: a first entry passed over
// or declined must not leave the old section under the rest. A store that
// failed ends the list and the walk.
struct ChainageStores {
    bool stored = false;
    bool failed = false;
};
ChainageStores& chainageStores() {
    static ChainageStores stores;
    return stores;
}

// The entry's result stored; false when the layer refused it, which leaves
// the rest of the list.
bool StoreEntry(double chainage, XSECTION& result, const char* destinationName) {
    switch (StoreWorkSection(chainage, result, destinationName)) {
        case kSectionStored:
            chainageStores().stored = true;
            return true;
        case kSectionNotStored:
            return true;
        case kSectionStoreFailed:
            chainageStores().failed = true;
            return false;
    }
    return false;
}

// resultSection as the entry starts from: the store layer's section, empty
// under Overwrite while nothing of the list is stored at the chainage.
void StartEntry(double chainage) {
    XSECTION& result = resultSection();
    if (!chainageStores().stored && sectionWizardState().surfaceAction == kSurfaceOverwrite) {
        result.count = 0;
        result.capacity = kSectionCapacity;
        result.chainage = chainage;
        return;
    }
    ReadStoreSection(chainage, result);
}

// By offsets: the level from the process section; a full store section
// leaves the rest of the list.
bool InterpolateOffset(double chainage, const char* destinationName) {
    const SectionWizardState& s = sectionWizardState();
    const double v = s.currentOffset;
    double level = 0;
    if (!InterpLevelAt(v, processSection(), level))
        return GoOnWithoutLevel(chainage);
    if (s.storeToLayer == 0) {
        char line[80];
        std::snprintf(line, sizeof line, "  %10.3lf   %10.3lf", chainage, level);
        AddReportLine(line);
        return true;
    }
    StartEntry(chainage);
    XSECTION& result = resultSection();
    if (dbfAddOffsetElevation(v, level, 0, 0, &result) == 0)
        return false;
    return StoreEntry(chainage, result, destinationName);
}

// By codes: the offset of the code's point on the process section, the
// level of the store section there; a full store section passes over the
// entry alone.
bool InterpolateCode(double chainage, const char* destinationName) {
    const SectionWizardState& s = sectionWizardState();
    double offset = 0;
    if (!InterpEntryOffset(s.currentOffset, true, processSection(), offset))
        return GoOnWithoutLevel(chainage);
    if (s.storeToLayer == 0) {
        // No store section is read, so no level is known.
        char line[80];
        std::snprintf(line, sizeof line, "  %10.3lf   %10s", chainage, "no level");
        AddReportLine(line);
        return true;
    }
    StartEntry(chainage);
    XSECTION& result = resultSection();
    switch (AddInterpolatedPoint(offset, storeLevels(), result)) {
        case InterpAdd::Outside:
            return GoOnWithoutLevel(chainage);
        case InterpAdd::Full:
            return true;
        case InterpAdd::Added:
            break;
    }
    return StoreEntry(chainage, result, destinationName);
}

}  // namespace

void InterpolationHeading(COutputWnd& report) {
    const SectionWizardState& s = sectionWizardState();
    const LayerNames names = Names();
    char line[320];
    std::snprintf(line, sizeof line, "  Elevations derived from %s", names.process);
    report.Add(line);
    if (s.wholeRange != 0) {
        if (s.heightWholeStoreLayer != 0) {
            char store[32] = "";
            dbfRoadLayerName(store, s.storeLayer, 0);
            std::snprintf(line, sizeof line, "  Alter elevations of %s", store);
        } else {
            const bool codes = s.byPointCodes != 0;
            std::string list;
            const int used = InterpEntriesUsed(s.interpOffsets);
            for (int i = 0; i < used; ++i) {
                char entry[64];
                std::snprintf(entry, sizeof entry, i == 0 ? "%.3lf%s" : ", %.3lf%s", s.interpOffsets[i],
                              codes ? " plc" : "m");
                if (std::string(entry).size() + list.size() > kHeadingList) {
                    list += " ...";
                    break;
                }
                list += entry;
            }
            std::snprintf(line, sizeof line,
                          codes ? "  Interpolate at PLC(s) : %s" : "  Interpolate at Offset(s) : %s",
                          list.c_str());
        }
        report.Add(line);
    }
    report.NewLine();
}

bool interpolateAtOffset(double chainage, int entry, const char* /*processName*/,
                         const char* destinationName) {
    // The first entry begins the chainage's list.
    if (entry == 1)
        chainageStores() = ChainageStores{};
    return sectionWizardState().byPointCodes != 0 ? InterpolateCode(chainage, destinationName)
                                                  : InterpolateOffset(chainage, destinationName);
}

SectionOpStep InterpolateAtChainage(double chainage) {
    SectionWizardState& s = sectionWizardState();
    const LayerNames names = Names();
    XSECTION& result = resultSection();
    // What the layer holds stands for the result until an entry changes it.
    ReadStoreSection(chainage, result);
    chainageStores() = ChainageStores{};
    if (s.heightWholeStoreLayer != 0) {
        RelevelSection(result, processSection());
        // Stored once the whole section is levelled, so a No to the question
        // never leaves a section levelled in part; a layer without a section
        // here has no point to level and nothing to store.
        if (result.count > 0)
            StoreEntry(chainage, result, names.destination);
    } else {
        storeLevels() = result;
        const int used = InterpEntriesUsed(s.interpOffsets);
        for (int entry = 1; entry <= used; ++entry) {
            s.currentOffset = s.interpOffsets[entry - 1];
            if (!interpolateAtOffset(chainage, entry, names.process, names.destination))
                break;
        }
    }
    if (s.storeToLayer != 0) {
        ListSectionPair(processSection(), result, names.process, names.destination);
        PreviewWorkSections();
    }
    if (chainageStores().failed) {
        TellStoreFailure(chainage, names.destination);
        return kSectionStepStop;
    }
    return kSectionStepDone;
}

SectionOpStep RemovePointsAtChainage(double /*chainage*/) {
    XSECTION& result = resultSection();
    result = processSection();
    const SectionOpStep step = CheckWizardLimits(result);
    if (step == kSectionStepBuilt)
        RemovePointRun(processSection(), WizardPointRunLimits(), result);
    return step;
}

SectionOpStep TransferPointsAtChainage(double chainage) {
    XSECTION& result = resultSection();
    ReadStoreSection(chainage, result);
    const XSECTION old = result;
    const SectionOpStep step = CheckWizardLimits(processSection());
    if (step == kSectionStepBuilt)
        TransferPointRun(processSection(), old, WizardPointRunLimits(),
                         static_cast<RunTransfer>(sectionWizardState().surfaceAction), result);
    return step;
}
