// The seven section wizard commands, each the walk with its operation's step
// at one chainage: the limits checked against the section (the error box
// passing over the chainage or stopping the walk), then the operation.

#include <cstdio>
#include <string>

#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "roads/road_section_wizard.h"
#include "sections/layer_deduct.h"
#include "sections/section_interpolate.h"
#include "sections/section_point_run.h"
#include "sections/section_reshape_steps.h"
#include "sections/section_wizard.h"
#include "sections/section_work_routines.h"
#include "shell/road_state.h"

namespace {

// The wizard's limits at the section: kSectionStepBuilt when they fit, else
// what the user chose in the error box.
SectionOpStep CheckLimits(const XSECTION& section) {
    const SectionWizardState& s = sectionWizardState();
    int first = 0, last = 0;
    const int answer = s.byPointCodes != 0 ? CheckCodeRange(first, last, section) : CheckOffsetRange(section);
    if (answer == kSectionRangeFits)
        return kSectionStepBuilt;
    return answer == IDCANCEL ? kSectionStepStop : kSectionStepPassOver;
}

PointRunLimits RunLimits() {
    const SectionWizardState& s = sectionWizardState();
    return {s.byPointCodes != 0, s.leftOffset, s.rightOffset, s.leftCode, s.rightCode};
}

SectionOpStep RemovePointsStep(double /*chainage*/) {
    const SectionOpStep fits = CheckLimits(processSection());
    if (fits != kSectionStepBuilt)
        return fits;
    CopySection(resultSection(), processSection());
    return RemovePointRun(processSection(), RunLimits(), resultSection()) ? kSectionStepBuilt : kSectionStepPassOver;
}

SectionOpStep TransferPointsStep(double chainage) {
    const SectionWizardState& s = sectionWizardState();
    XSECTION& result = resultSection();
    result.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, s.storeLayer, &result) == 0)
        result.count = 0;
    const SectionOpStep fits = CheckLimits(processSection());
    if (fits != kSectionStepBuilt)
        return fits;
    XSECTION store{};
    CopySection(store, result);
    return TransferPointRun(processSection(), store, RunLimits(), static_cast<RunTransfer>(s.surfaceAction), result)
               ? kSectionStepBuilt
               : kSectionStepPassOver;
}

void ReportLine(const char* line) {
    if (COutputWnd* report = roadState().output)
        report->Add(line);
}

std::string LayerName(short layer) {
    char name[32] = "";
    dbfRoadLayerName(name, layer, 0);
    return name;
}

// The store layer's section at the chainage into the result; empty when it
// has none.
void ReadStoreSection(double chainage, XSECTION& result) {
    result.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, sectionWizardState().storeLayer, &result) == 0)
        result.count = 0;
    result.chainage = chainage;
}

SectionOpStep LayerDeductStep(double chainage) {
    SectionWizardState& s = sectionWizardState();
    const XSECTION& surface = processSection();
    XSECTION& result = resultSection();
    result.count = 0;
    result.capacity = kSectionCapacity;
    result.chainage = chainage;
    const LayerDeductSettings settings{s.depth,         s.leftCrossfallOffset, s.rightCrossfallOffset,
                                       s.leftExtension, s.rightExtension,      s.snipFill != 0,
                                       s.snipCut != 0};
    bool made = false;
    if (surface.count > 0) {
        const SectionOpStep fits = CheckLimits(surface);
        if (fits != kSectionStepBuilt)
            return fits;
        double left = s.leftOffset, right = s.rightOffset;
        if (s.byPointCodes == 0 ||
            LayerCutoffsByCodes(surface, s.leftCode, s.rightCode, settings, left, right)) {
            LayerCrossfalls crossfalls{s.leftCrossfall, s.rightCrossfall};
            made = DeductLayer(surface, settings, left, right, crossfalls, result);
            s.leftCrossfall = crossfalls.left;
            s.rightCrossfall = crossfalls.right;
        }
    }
    if (made)
        return kSectionStepBuilt;
    // Storing an empty layer would erase what the store layer holds here.
    PreviewWorkSections();
    char line[96];
    std::snprintf(line, sizeof line, "  Station :- %-10.3lf   no layer", chainage);
    ReportLine(line);
    return kSectionStepDone;
}

// Elevation interpolation ------------------------------------------------------

bool AskToGoOn(double chainage) {
    char text[96];
    std::snprintf(text, sizeof text, "Cannot interpolate level for chainage %.3lf", chainage);
    return MessageBox(nullptr, text, "Error", MB_OKCANCEL | MB_ICONERROR) != IDCANCEL;
}

// One entry placed at the chainage; false leaves the rest of the list.
bool InterpolateAtOffset(double chainage, int entryNumber) {
    const SectionWizardState& s = sectionWizardState();
    const XSECTION& process = processSection();
    XSECTION& result = resultSection();
    const std::string storeName = LayerName(s.storeLayer);
    auto startResult = [&] {
        if (entryNumber == 1 && s.surfaceAction == kSurfaceOverwrite) {
            result.count = 0;
            result.capacity = kSectionCapacity;
            result.chainage = chainage;
        } else {
            ReadStoreSection(chainage, result);
        }
    };
    double offset = s.currentOffset;
    if (s.byPointCodes == 0) {
        double level = 0.0;
        if (!InterpLevelAt(offset, process, level))
            return AskToGoOn(chainage);
        if (s.storeToLayer != 0) {
            startResult();
            if (AddInterpolatedPoint(offset, process, result) == InterpAdd::Full)
                return false;
            StoreWorkSection(chainage, result, storeName.c_str());
        } else {
            char line[64];
            std::snprintf(line, sizeof line, "  %10.3lf   %10.3lf", chainage, level);
            ReportLine(line);
        }
        return true;
    }
    if (!InterpEntryOffset(s.currentOffset, true, process, offset))
        return AskToGoOn(chainage);
    if (s.storeToLayer == 0) {
        // By codes the level comes from the store layer, which is not read.
        char line[64];
        std::snprintf(line, sizeof line, "  %10.3lf   no level", chainage);
        ReportLine(line);
        return true;
    }
    startResult();
    // The level of the store layer's own section at the code's offset.
    XSECTION levels{};
    CopySection(levels, result);
    switch (AddInterpolatedPoint(offset, levels, result)) {
    case InterpAdd::Outside: return AskToGoOn(chainage);
    case InterpAdd::Full: return false;
    case InterpAdd::Added: break;
    }
    StoreWorkSection(chainage, result, storeName.c_str());
    return true;
}

SectionOpStep InterpolateStep(double chainage) {
    SectionWizardState& s = sectionWizardState();
    const XSECTION& process = processSection();
    XSECTION& result = resultSection();
    if (s.heightWholeStoreLayer != 0) {
        ReadStoreSection(chainage, result);
        const std::string storeName = LayerName(s.storeLayer);
        for (int i = 0; i < result.count; ++i) {
            double level = 0.0;
            // Points beyond the process section's ends keep their level.
            if (InterpLevelAt(result.points[i].offset, process, level))
                result.points[i].elevation = level;
            StoreWorkSection(chainage, result, storeName.c_str());
        }
    } else {
        const int used = InterpEntriesUsed(s.interpOffsets);
        for (int entry = 0; entry < used; ++entry) {
            s.currentOffset = s.interpOffsets[static_cast<std::size_t>(entry)];
            if (!InterpolateAtOffset(chainage, entry + 1))
                break;
        }
    }
    if (s.storeToLayer != 0) {
        const std::string processName = LayerName(s.processLayer);
        const std::string storeName = LayerName(s.storeLayer);
        ListSectionPair(process, result, processName.c_str(), storeName.c_str());
        PreviewWorkSections();
    }
    return kSectionStepDone;
}

void InterpolateHeading(COutputWnd& report) {
    const SectionWizardState& s = sectionWizardState();
    std::string line = "  Elevations derived from " + LayerName(s.processLayer);
    report.Add(line.c_str());
    if (s.wholeRange != 0) {
        if (s.heightWholeStoreLayer != 0) {
            line = "  Alter elevations of " + LayerName(s.storeLayer);
        } else {
            const char* suffix = s.byPointCodes != 0 ? " plc" : "m";
            std::string list;
            const int used = InterpEntriesUsed(s.interpOffsets);
            for (int entry = 0; entry < used; ++entry) {
                char text[64];
                std::snprintf(text, sizeof text, entry == 0 ? "%.3lf%s" : ", %.3lf%s",
                              s.interpOffsets[static_cast<std::size_t>(entry)], suffix);
                if (std::string(text).size() + list.size() > 199) {
                    list += " ...";
                    break;
                }
                list += text;
            }
            line = std::string(s.byPointCodes != 0 ? "  Interpolate at PLC(s) : " : "  Interpolate at Offset(s) : ") +
                   list;
        }
        report.Add(line.c_str());
    }
    report.NewLine();
}

}  // namespace

void roadSectionElevationInterpolate() {
    sectionWalk(kSectionOpInterpolate, &InterpolateStep, &InterpolateHeading);
}
void roadSectionRemovePoints() { sectionWalk(kSectionOpRemovePoints, &RemovePointsStep); }
void roadSectionTransferPoints() { sectionWalk(kSectionOpTransferPoints, &TransferPointsStep); }
void roadSectionAbsoluteChange() { sectionWalk(kSectionOpAbsoluteChange, &AbsoluteChangeStep); }
void roadSectionExpandShrink() { sectionWalk(kSectionOpExpandShrink, &ExpandShrinkStep); }
void roadSectionBoxDeduct() { sectionWalk(kSectionOpBoxDeduct, &BoxDeductStep); }
void roadSectionLayerDeduct() { sectionWalk(kSectionOpLayerDeduct, &LayerDeductStep); }
