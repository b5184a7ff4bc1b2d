#pragma once
// The node listing's lines: a heading, then each node with its chainage,
// name and invert and, from the second node on, the grade and slope length
// of the pipe arriving at it and the length accumulated so far.

#include <string>
#include <vector>

#include "pipes/pipe_node.h"

std::vector<std::string> PipeListingHeading();

class PipeListing {
public:
    // The lines of the next node in pipeline order.
    std::vector<std::string> Next(const PIPE_NODE& node);

private:
    bool m_first = true;
    PIPE_NODE m_previous;
    double m_accumulated = 0.0;
};
