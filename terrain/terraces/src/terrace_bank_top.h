#pragma once
// The terrace top: along each side of a terrace's traced perimeter, where a
// bank at the cut or fill slope from the ground reaches the terrace level, a
// chain of "TOP" points at that level. And a terrace's elevation limits, the
// range the level optimisation searches.

#include "database/points/survey_coord.h"

class CMemFile;
class LongSection;

// Adds the top of every side of the perimeter (the state's perimeter count
// of references); stops at the first side that fails and at Escape.
void terrainGenerateBankTop(CMemFile& perimeter);

// The TOP points of side i, from p to o, at their distance to the right of
// the side, joined in order (none for a side of no length); 0 when the ground profile could not be taken
// or a point could not be added.
int terrainBankTopSegment(const SURVCOORD& p, const SURVCOORD& o, LongSection& profile, int i);

// The lowest and highest non-zero elevation of the work-surface points
// inside the terrace's perimeter, and the mean elevation of its network.
// record and ref: the picked point; ref is left on the leftmost point of the
// network. 1 when filled; 0 when nothing could be traced, the tracing failed
// (told) or no point inside has a height (told).
int terrainTerraceLimits(SURVCOORD& record, unsigned& ref, double& lowest, double& highest, double& mean);
