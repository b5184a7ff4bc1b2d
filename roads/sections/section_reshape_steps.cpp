/*
 * Carries out one chainage of the walk at a time: a step packs the shared wizard state into a
 * parameter struct, and the matching section routine writes resultSection from processSection. A
 * true return reports the section as built; a false one hands the decision to the user through
 * Refused. The settings must be in the wizard state before a step runs, since they are read afresh
 * on each call.
 */
#include "sections/section_reshape_steps.h"

#include <cmath>
#include <cstdio>

#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "sections/section_box_deduct.h"
#include "sections/section_reshape.h"
#include "sections/section_wizard_limits.h"

namespace {

// OK passes over the chainage, Cancel stops the walk.
SectionOpStep Refused(double chainage) {
    char text[96];
    std::snprintf(text, sizeof text, "Invalid parameters for chainage %.3lf", chainage);
    // Any answer other than IDCANCEL lets the walk go on.
    return MessageBox(nullptr, text, "Error", MB_OKCANCEL | MB_ICONERROR) == IDCANCEL ? kSectionStepStop
                                                                                      : kSectionStepPassOver;
}

// Along the whole range the value runs from start to end; a chainage given
// on its own takes the start value entered for it.
double ValueAt(double chainage) {
    const SectionWizardState& s = sectionWizardState();
    // With start 2 and end 5, a lone chainage gets 2 and the end value is ignored.
    if (s.wholeRange == 0)
        return s.startValue;
    return SectionRangeValue(s.startValue, s.endValue, chainage, s.startChainage, s.stopChainage);
}

}  // namespace

SectionOpStep AbsoluteChangeStep(double chainage) {
    const SectionWizardState& s = sectionWizardState();
    const AbsoluteChange change{ValueAt(chainage), s.addAsConstant != 0, s.toElevation != 0};
    if (!AbsoluteChangeSection(processSection(), WizardPointRunLimits(), change, resultSection()))
        return Refused(chainage);
    return kSectionStepBuilt;
}

SectionOpStep ExpandShrinkStep(double chainage) {
    const SectionWizardState& s = sectionWizardState();
    // The radius loses its sign, so -50 and 50 give the same limit.
    const ExpandShrink move{s.leftOffset,       ValueAt(chainage), s.moveLeft != 0, s.onGrade != 0,
                            s.withinRadius != 0, std::fabs(s.radius)};
    if (!ExpandShrinkSection(processSection(), move, resultSection()))
        return Refused(chainage);
    return kSectionStepBuilt;
}

SectionOpStep BoxDeductStep(double chainage) {
    const SectionWizardState& s = sectionWizardState();
    // Depth bypasses ValueAt, so it stays constant along a whole range.
    const BoxDeduct box{s.depth, s.leftBatter != 0, s.rightBatter != 0, s.includeOutside != 0};
    if (!BoxDeductSection(processSection(), WizardPointRunLimits(), box, resultSection()))
        return Refused(chainage);
    return kSectionStepBuilt;
}
