#pragma once
// A section's level at an offset, found by the first point at or after the
// offset: what the section editor's overlays and the elevation
// interpolation's levelling read a section by.

#include "database/strings/xsection.h"

// The index (from 0) of the first point whose offset is at least the offset,
// within 1e-12·(1 + |point offset|); the point count when none is. A first
// point on the offset counts as the end of the first segment (1), so the
// section's own first point has a segment to be read on.
int SectionPointAtOrAfter(const XSECTION& section, double offset);

// The level on the segment ending at that point; 0 before the first point,
// after the last one and on a section of fewer than two points.
double SectionLevelAtOffset(const XSECTION& section, double offset);
