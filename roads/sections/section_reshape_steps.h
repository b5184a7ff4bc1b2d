#pragma once
// The walk's steps of absolute change, expand/shrink and box deduction: each
// builds resultSection from processSection at the chainage with the
// wizard's values, or asks whether to pass over a chainage its limits do
// not fit.

#include "sections/section_wizard.h"

SectionOpStep AbsoluteChangeStep(double chainage);
SectionOpStep ExpandShrinkStep(double chainage);
SectionOpStep BoxDeductStep(double chainage);
