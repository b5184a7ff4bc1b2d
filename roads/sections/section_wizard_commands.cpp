// The seven section wizard commands, each the walk with its operation's step
// at one chainage: the limits checked against the section (the error box
// passing over the chainage or stopping the walk), then the operation.

#include <cstdio>

#include "output/output_wnd.h"
#include "roads/road_section_wizard.h"
#include "sections/layer_deduct.h"
#include "sections/section_point_ops.h"
#include "sections/section_reshape_steps.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_limits.h"
#include "sections/section_work_routines.h"
#include "shell/road_state.h"

namespace {

// Without an output window the line is dropped.
void ReportLine(const char* line) {
    if (COutputWnd* report = roadState().output)
        report->Add(line);
}

// Deducts a layer from the process section into the result section. It hands back the user's
// answer when the limits do not fit, Built when a layer was made, and Done when there is none,
// after previewing and reporting that itself.
SectionOpStep LayerDeductStep(double chainage) {
    SectionWizardState& s = sectionWizardState();
    const XSECTION& surface = processSection();
    XSECTION& result = resultSection();
    // Emptied before any return, so that a chainage without a layer does not keep the result of
    // the one before.
    result.count = 0;
    result.capacity = kSectionCapacity;
    result.chainage = chainage;
    const LayerDeductSettings settings{s.depth,         s.leftCrossfallOffset, s.rightCrossfallOffset,
                                       s.leftExtension, s.rightExtension,      s.snipFill != 0,
                                       s.snipCut != 0};
    bool made = false;
    if (surface.count > 0) {
        const SectionOpStep fits = CheckWizardLimits(surface);
        if (fits != kSectionStepBuilt)
            return fits;
        // The wizard's offsets serve as cutoffs directly. By point codes they are only starting
        // values handed to LayerCutoffsByCodes, and if that fails no deduction is tried.
        double left = s.leftOffset, right = s.rightOffset;
        if (s.byPointCodes == 0 ||
            LayerCutoffsByCodes(surface, s.leftCode, s.rightCode, settings, left, right)) {
            // The crossfalls go in from the wizard state and are written back after the deduction,
            // so each chainage starts from what the last attempted one left. Chainages that never
            // reach DeductLayer leave them unchanged.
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
    // Done, not Built, because Built would make the walk store the empty result.
    return kSectionStepDone;
}

}  // namespace

void roadSectionElevationInterpolate() {
    // The one operation of the seven that adds its own heading lines to the report.
    sectionWalk(kSectionOpInterpolate, &InterpolateAtChainage, &InterpolationHeading);
}
void roadSectionRemovePoints() {
    sectionWalk(kSectionOpRemovePoints, &RemovePointsAtChainage);
}
void roadSectionTransferPoints() {
    sectionWalk(kSectionOpTransferPoints, &TransferPointsAtChainage);
}
void roadSectionAbsoluteChange() {
    sectionWalk(kSectionOpAbsoluteChange, &AbsoluteChangeStep);
}
void roadSectionExpandShrink() {
    sectionWalk(kSectionOpExpandShrink, &ExpandShrinkStep);
}
void roadSectionBoxDeduct() {
    sectionWalk(kSectionOpBoxDeduct, &BoxDeductStep);
}
void roadSectionLayerDeduct() {
    sectionWalk(kSectionOpLayerDeduct, &LayerDeductStep);
}
