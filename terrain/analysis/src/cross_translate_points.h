#pragma once
// The points of a road cross section the translation takes and the names
// they get from their place in the section.

#include <cstddef>

struct XSECTION;

// The points left of the centre line (offset below -1e-12) and right of it
// (above 1e-12).
void terrainCountSectionSides(const XSECTION& section, int& left, int& right);

// The name of point position (1..count, in offset order) with the suffix
// character appended (0: none): "clx" on the centre line or alone, the outer
// two of a side with at least two points "tblx"/"bblx" and "sblx" (right:
// "tbrx"/"bbrx" and "sbrx"), the others "l%dx" and "r%dx" counted from the
// centre line.
void terrainTranslatedPointName(const XSECTION& section, int position, int left, int right, char suffix,
                                char* name, std::size_t size);
