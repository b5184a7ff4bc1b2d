#pragma once
// An outfall's line in the rebuilt input: a node the list already holds as
// an outfall keeps the type, stage, gate and the subcatchment its flow is
// routed onto, as the SWMM editors gave them.

#include <string>

namespace swmmsync {

class NamedLines;

// outfalls: the list's OUTFALLS lines before the rebuild.
std::string OutfallLine(NamedLines& outfalls, const std::string& name, double invert);

}  // namespace swmmsync
