#pragma once
// The current road's cross sections as tables. ROADSECTIONLIST lists one
// layer's sections (or two layers' side by side) over a chainage range to
// the report window, showing each in the road window; ROADSECTIONEDIT edits
// one layer's sections chainage by chainage in a grid.

void roadSectionList();
void roadSectionEdit();
