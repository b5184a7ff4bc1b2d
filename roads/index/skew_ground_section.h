#pragma once
// The ground of a skew section: the terrain's lines cut along the section
// line of a new chainage, turned by its skew about the alignment point,
// drawn on the drawing and stored on the ground layer.

#include "database/road/road_records.h"

// The section extracted, cut to [Section] Offsets and stored on [Terrain]
// StoreSurf (0 stores nothing); true also when the chainage has no
// neighbour to take its direction from or the terrain gives no ground
// there. False when the extraction was stopped (Escape, or more crossings
// than a section holds).
bool ExtractSkewGroundSection(CHGBASE& chainage);
