#pragma once
// The wizard's limits at one chainage: checked on the section, by point
// codes or by offsets as the wizard is set, and handed to the point-run
// operations.

#include "database/strings/xsection.h"
#include "sections/section_point_run.h"
#include "sections/section_wizard.h"

// kSectionStepBuilt when the limits fit the section; else the error box has
// been shown and the step is the user's answer: pass over the chainage or
// stop the walk.
SectionOpStep CheckWizardLimits(const XSECTION& section);

PointRunLimits WizardPointRunLimits();
