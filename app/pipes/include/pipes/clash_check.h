#pragma once
// The pipe clash check's computation, apart from its dialog: where a link
// of one service crosses a link of another in plan, the two pipes' outside
// extents there, and whether they come closer than the clearance. The
// second service's links are indexed by their plan boxes, so each link of
// the first meets only the links it may cross, in their own order.

#include <string>
#include <vector>

#include "database/crossings/plan_index.h"

struct LinkRecord;

// A link's pipe as the check tests it: its plan ends (horizontal value
// first), its inverts there, and its wall below the invert and its outside
// height in metres.
struct ClashPipe {
    double startH = 0, startV = 0, endH = 0, endV = 0;
    double inletLevel = 0, outletLevel = 0;
    double wallBelow = 0, outsideHeight = 0;
};

// What the check takes from a link: its names and its pipe.
struct ClashLink {
    std::string node, nextNode;
    ClashPipe pipe;
};
ClashLink clashLinkOf(const LinkRecord& record);

// A clash of link `first` of the first service with link `second` of the
// second: the vertical gap (positive the clear distance between the pipes,
// negative their overlap) and the crossing point.
struct ClashFinding {
    int first = 0, second = 0;
    double gap = 0;
    double horizontal = 0, vertical = 0;
};

// The plan crossing of the two links: false when they are parallel or it
// lies more than 0.0001 outside the box of either.
bool clashPlanCrossing(const ClashPipe& a, const ClashPipe& b, double& horizontal, double& vertical);
// The pair's finding when it crosses and the pipes there are within the
// clearance of each other (or overlap); the positions are left to the caller.
bool clashTestPair(const ClashPipe& a, const ClashPipe& b, double clearance, ClashFinding& finding);
// A link as the grid names it: "node to next node", or "Pipe node" for a
// pipe database's pipe (a name "__").
std::string clashElementText(const ClashLink& link);

class CClashIndex {
public:
    explicit CClashIndex(const std::vector<ClashLink>& second);
    // The clashes of one link of the first service with the second's links,
    // in the second's order; the last link looked at is kept for the status.
    void Find(const ClashPipe& pipe, int position, double clearance, std::vector<ClashFinding>& found);
    int LastLookedAt() const { return m_lastLookedAt; }

private:
    // The pipes kept together, apart from the names, as every search reads them.
    std::vector<ClashPipe> m_pipes;
    std::vector<int> m_indexed;  // position in the second service of each box indexed
    crossings::tPlanIndex m_index;
    std::vector<int> m_candidates;
    int m_lastLookedAt = 0;
};
