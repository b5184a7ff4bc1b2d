#pragma once
// Invert levels: the pipeline's invert written into the open road, chainage
// by chainage, as the pipe layer (one point at the centre line), so that the
// road's sections see the pipe. A node away from every road chainage but
// the last gets a chainage of its own, its ground interpolated at the centre
// line.

#include <functional>
#include <vector>

#include "pipes/pipe_node.h"

inline constexpr short kPipeLayer = 128;

// Each chainage written is told to line (chainage, level); escaped is asked
// after every node and ends the work at once. False when it did.
bool WritePipeInverts(const std::vector<PIPE_NODE>& nodes, short groundLayer,
                      const std::function<void(double, double)>& line, const std::function<bool()>& escaped);
