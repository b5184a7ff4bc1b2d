#pragma once
// Line segments of a drawing object chained end to end into one run of
// points: the older map version drew an outline as loose lines in any order
// and direction.

#include <vector>

#include "cad/base/cad_pt.h"

// segments holds pairs, pair k the two ends of segment k (a lone last point
// is not a segment). The chain starts at a free end where there is one and
// follows ends that meet within 1e-6; its points are appended to output.
// Without memory for the chaining: said, nothing appended, false.
bool SortAndBuildSegmentList(const std::vector<_CadPt>& segments, std::vector<_CadPt>& output);
