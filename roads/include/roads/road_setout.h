#pragma once
// Setting out: the six commands that turn the road's sections into data for
// the construction crew over a chainage range, listed in the report window
// (profile boards, with their file; poles at distances from the centre line
// and relative to section points; the layer cross check, the check-level
// table and the tolerance check).

void roadConstructionProfileBatters();
void roadConstructionOffsetPoles();
void roadConstructionRelativePoles();
void roadConstructionCrossCheck();
void roadConstructionFullTable();
void roadConstructionComparativeTable();
