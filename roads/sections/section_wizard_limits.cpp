/*
 * Turns the answer of the code or offset range check into a walk step, and copies the wizard's
 * limits into the form the point-run operations take.
 */
#include "sections/section_wizard_limits.h"

#include "platform/win/windefs.h"
#include "sections/section_work_routines.h"

SectionOpStep CheckWizardLimits(const XSECTION& section) {
    // Needed for the call; the values found are not used here.
    int first = 0, last = 0;
    const int answer = sectionWizardState().byPointCodes != 0 ? CheckCodeRange(first, last, section)
                                                              : CheckOffsetRange(section);
    if (answer == kSectionRangeFits)
        return kSectionStepBuilt;
    // Only Cancel stops the walk; other answers pass over this chainage.
    return answer == IDCANCEL ? kSectionStepStop : kSectionStepPassOver;
}

PointRunLimits WizardPointRunLimits() {
    const SectionWizardState& s = sectionWizardState();
    PointRunLimits limits;
    limits.byCodes = s.byPointCodes != 0;
    limits.leftOffset = s.leftOffset;
    limits.rightOffset = s.rightOffset;
    limits.leftCode = s.leftCode;
    limits.rightCode = s.rightCode;
    return limits;
}
