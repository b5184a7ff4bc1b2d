#pragma once
// A road's 128 layer names in its design file's [RoadLayerNames]: one row
// "n,name" per layer, names of at most 25 characters, "Layer n" for a layer
// without a row.

#include <array>
#include <string>

class INI_LIST;

inline constexpr int kRoadLayerNameLength = 25;
using RoadLayerNames = std::array<std::string, 128>;

// "Layer 1" to "Layer 128".
RoadLayerNames roadDefaultLayerNames();
// The rows of the section over the names: a row whose layer is not 1 to 128
// is ignored, blank rows are skipped rather than ending the section, and a
// name is cut to its 25 characters and trimmed; an empty name leaves the
// layer its own.
void roadReadLayerNames(INI_LIST& design, RoadLayerNames& names);
// The section, every copy of it, replaced by a row for every layer, each
// name trimmed with its commas as blanks; the list is not saved.
void roadWriteLayerNames(INI_LIST& design, const RoadLayerNames& names);
