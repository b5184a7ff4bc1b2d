/*
 * Keeps the wizard's single settings object and gives names to the two work sections, which are
 * the first two slots of the section editor's array. A run first resets the settings and empties
 * both sections; the operation code then selects a details page, and a page number selects the
 * factory registered for it. Because the sections belong to the editor, whatever a wizard step
 * writes into them is also in the editor's state.
 */
#include "sections/section_wizard.h"

#include "core/defaults.h"
#include "platform/ui/property_sheet.h"
#include "sections/section_editor_state.h"
#include "shell/module_resets.h"

SectionWizardState& sectionWizardState() {
    static SectionWizardState state;
    return state;
}

// The chainage range, the layers and the store switches are not assigned here.
void ResetSectionWizardState() {
    InitSectionGlobals();
    SectionWizardState& s = sectionWizardState();
    s.operation = kSectionOpNone;
    s.escape = 0;
    s.depth = 0.2;
    s.addAsConstant = 1;
    s.leftCode = -1;
    s.rightCode = 1;
    s.leftOffset = 0.0;
    s.rightOffset = 0.0;
    s.startValue = 0.0;
    s.endValue = 0.0;
    s.onGrade = 0;
    s.toElevation = 0;
    s.withinRadius = 0;
    s.includeOutside = 0;
    // A layer deduction measures its crossfalls afresh on each run.
    s.leftCrossfall = 0.0;
    s.rightCrossfall = 0.0;
    s.processPen = coreGetDefaultInt("Global", "Surf1", 4);
    s.resultPen = coreGetDefaultInt("Global", "Surf2", 5);
}

XSECTION& processSection() { return sectionEditor().sections[0]; }
XSECTION& resultSection() { return sectionEditor().sections[1]; }

void ClearWorkSections() {
    // The list holds pointers, since a braced list of the sections themselves would be filled with
    // copies and the clearing would be lost.
    for (XSECTION* section : {&processSection(), &resultSection()}) {
        section->count = 0;
        section->capacity = kSectionCapacity;
    }
}

int SectionWizardDetailsPage(int operation) {
    switch (operation) {
    case kSectionOpInterpolate: return kSectionPageInterpolate;
    case kSectionOpRemovePoints:
    case kSectionOpTransferPoints: return kSectionPageCodeOffset;
    case kSectionOpAbsoluteChange: return kSectionPageChange;
    case kSectionOpExpandShrink: return kSectionPageExpandShrink;
    case kSectionOpBoxDeduct: return kSectionPageBoxDeduct;
    case kSectionOpLayerDeduct: return kSectionPageLayerDeduct;
    // An operation without a page gives -1, which RunDetailsPage answers with 0.
    default: return -1;
    }
}

std::array<SectionWizardPageFactory, kSectionWizardPageCount>& sectionWizardPages() {
    static std::array<SectionWizardPageFactory, kSectionWizardPageCount> pages{};
    return pages;
}

void SetSectionWizardPage(SectionWizardPage page, SectionWizardPageFactory factory) {
    // A page number outside the table is ignored.
    if (page >= 0 && page < kSectionWizardPageCount)
        sectionWizardPages()[page] = factory;
}
