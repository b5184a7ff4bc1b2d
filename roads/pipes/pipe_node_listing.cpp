/*
 * Builds listing lines from a walk along the pipeline, one call of Next per node, with the
 * previous node and the running length carried in the object. The calls must follow the pipeline's
 * order, and a new listing needs a new PipeListing because nothing here resets the state.
 */
#include "pipes/pipe_node_listing.h"

#include <cmath>
#include <cstdio>

#include "core/numeric_functions.h"

namespace {

// Nodes closer than this along the road form no pipe of their own.
constexpr double kSameChainage = 0.0005;

std::string Format(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

std::string NodeOnly(const PIPE_NODE& node) {
    return Format("  %-10.3lf %-16s %8.3lf", node.chainage, node.name.c_str(), node.invertIn);
}

// The tolerance grows with the level, so rounding noise at a high invert is not printed as a drop.
bool HasDrop(const PIPE_NODE& node) {
    return node.type != 0 && std::fabs(node.invertOut - node.invertIn) > std::fabs(node.invertIn) * 1e-12 + 1e-12;
}

}  // namespace

std::vector<std::string> PipeListingHeading() {
    return {"  Pipe Nodes",
            "  ==========",
            "",
            "                                            %       Slope",
            "  Chainage   Name             Invert      Grade     Length  Acc.Len.",
            "  ========   ====             ======      =====     ======  ========"};
}

std::vector<std::string> PipeListing::Next(const PIPE_NODE& node) {
    std::vector<std::string> lines;
    const bool first = m_first;
    m_first = false;
    const double run = node.chainage - m_previous.chainage;
    if (first || std::fabs(run) <= kSameChainage) {
        lines.push_back(NodeOnly(node));
    } else {
        const double leaving = PipeLeavingLevel(m_previous);
        const double rise = node.invertIn - leaving;
        // Rounding before adding makes the accumulated column the sum of the lengths printed: a
        // run of 100 and a rise of 1 add 100.005.
        const double length = coreDoubleRound(std::hypot(run, rise), 3);
        m_accumulated += length;
        lines.push_back(Format("  %-10.3lf %-16s %8.3lf  %9.5lf  %7.3lf  %8.3lf", node.chainage, node.name.c_str(),
                               node.invertIn, rise / run * 100.0, length, m_accumulated));
    }
    if (!first && HasDrop(node))
        lines.push_back(Format("                              %8.3lf", node.invertOut));
    // Also done for a node printed without a pipe, so the next grade starts from it.
    m_previous = node;
    return lines;
}
