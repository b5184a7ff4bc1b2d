#pragma once
// The section wizard's commands: each walks a chainage range of the current
// road, reshaping the process layer's section at every chainage and storing
// the result to the store layer, its details asked once for the range or
// once per chainage.

void roadSectionElevationInterpolate();
void roadSectionRemovePoints();
void roadSectionTransferPoints();
void roadSectionAbsoluteChange();
void roadSectionExpandShrink();
void roadSectionBoxDeduct();
void roadSectionLayerDeduct();
