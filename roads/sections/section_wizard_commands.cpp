// The seven section wizard commands, each the walk with its operation's step
// at one chainage: the limits checked against the section (the error box
// passing over the chainage or stopping the walk), then the operation.

#include "database/road/section_file.h"
#include "platform/win/windefs.h"
#include "roads/road_section_wizard.h"
#include "sections/section_point_run.h"
#include "sections/section_wizard.h"
#include "sections/section_work_routines.h"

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

}  // namespace

void roadSectionElevationInterpolate() { sectionWalk(kSectionOpInterpolate, nullptr); }
void roadSectionRemovePoints() { sectionWalk(kSectionOpRemovePoints, &RemovePointsStep); }
void roadSectionTransferPoints() { sectionWalk(kSectionOpTransferPoints, &TransferPointsStep); }
void roadSectionAbsoluteChange() { sectionWalk(kSectionOpAbsoluteChange, nullptr); }
void roadSectionExpandShrink() { sectionWalk(kSectionOpExpandShrink, nullptr); }
void roadSectionBoxDeduct() { sectionWalk(kSectionOpBoxDeduct, nullptr); }
void roadSectionLayerDeduct() { sectionWalk(kSectionOpLayerDeduct, nullptr); }
