#include "pipes/clash_check.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/network/link_records.h"

namespace {

// The grid's boxes are widened as the plan crossing's segment boxes are.
constexpr double kMargin = corePlane::kBoxMargin;
// Levels are held to millimetres, but their differences carry the rounding
// of binary fractions: a gap of just the clearance could come out a hair
// over it and be missed.
constexpr double kLevelTolerance = 1e-6;

// The outside bottom and top of a link's pipe at a plan point on it.
void ExtentAt(const ClashPipe& link, double h, double v, double& bottom, double& top) {
    const double along = std::hypot(h - link.startH, v - link.startV);
    const double length = std::hypot(link.endH - link.startH, link.endV - link.startV);
    const double invert = link.inletLevel - along * (link.inletLevel - link.outletLevel) / length;
    bottom = invert - link.wallBelow;
    top = bottom + link.outsideHeight;
}

crossings::tBox BoxOf(const ClashPipe& link) {
    return {std::min(link.startH, link.endH) - kMargin, std::min(link.startV, link.endV) - kMargin,
            std::max(link.startH, link.endH) + kMargin, std::max(link.startV, link.endV) + kMargin};
}

bool Finite(const ClashPipe& link) {
    return std::isfinite(link.startH) && std::isfinite(link.startV) && std::isfinite(link.endH) &&
           std::isfinite(link.endV);
}

}  // namespace

ClashLink clashLinkOf(const LinkRecord& record) {
    ClashLink link;
    link.node = record.node;
    link.nextNode = record.nextNode;
    ClashPipe& pipe = link.pipe;
    pipe.startH = record.startY, pipe.startV = record.startX;
    pipe.endH = record.endY, pipe.endV = record.endX;
    pipe.inletLevel = record.inletLevel, pipe.outletLevel = record.outletLevel;
    // Sizes in millimetres: the outside height less the inside one is the wall
    // above and below. A pipe table's round pipe has no second size; its
    // outside diameter is its height.
    const bool round = record.outerSize == 0 && record.size2 == 0;
    const double outside = round ? record.size3 : record.outerSize;
    const double inside = round ? record.size3 : record.size2;
    pipe.wallBelow = (outside - inside) / 2000.0;
    pipe.outsideHeight = outside / 1000.0;
    return link;
}

bool clashPlanCrossing(const ClashPipe& a, const ClashPipe& b, double& horizontal, double& vertical) {
    return coreIntOnLines(a.startH, a.startV, a.endH, a.endV, b.startH, b.startV, b.endH, b.endV, horizontal,
                          vertical) == 1;
}

bool clashTestPair(const ClashPipe& a, const ClashPipe& b, double clearance, ClashFinding& finding) {
    double h = 0, v = 0;
    if (!clashPlanCrossing(a, b, h, v))
        return false;
    double b1 = 0, t1 = 0, b2 = 0, t2 = 0;
    ExtentAt(a, h, v, b1, t1);
    ExtentAt(b, h, v, b2, t2);
    const double c = clearance + kLevelTolerance;
    const bool clash = (b2 <= b1 && b1 <= t2 + c) || (b2 - c <= t1 && t1 <= t2) ||
                       (b1 <= b2 && b2 <= t1 + c) || (b1 - c <= t2 && t2 <= t1);
    if (!clash)
        return false;
    // The larger of the two gaps is the one between the pipes: the other runs through both.
    const double below = b1 - t2, above = b2 - t1;
    finding.gap = above - coreTolerance(above) > below ? above : below;
    finding.horizontal = h;
    finding.vertical = v;
    return true;
}

std::string clashElementText(const ClashLink& link) {
    if (link.node == "__" || link.nextNode == "__")
        return "Pipe " + link.node;
    return link.node + " to " + link.nextNode;
}

CClashIndex::CClashIndex(const std::vector<ClashLink>& second) {
    // A link without a finite end crosses nothing; the grid is built on the others.
    std::vector<crossings::tBox> boxes;
    for (std::size_t i = 0; i < second.size(); ++i)
        if (Finite(second[i].pipe)) {
            m_indexed.push_back(static_cast<int>(i));
            m_pipes.push_back(second[i].pipe);
            boxes.push_back(BoxOf(second[i].pipe));
        }
    m_index.Build(std::move(boxes));
}

void CClashIndex::Find(const ClashPipe& pipe, int position, double clearance,
                       std::vector<ClashFinding>& found) {
    if (!Finite(pipe))
        return;
    m_index.Query(BoxOf(pipe), m_candidates);
    for (const int id : m_candidates) {
        m_lastLookedAt = m_indexed[id];
        ClashFinding finding;
        if (clashTestPair(pipe, m_pipes[id], clearance, finding)) {
            finding.first = position;
            finding.second = m_indexed[id];
            found.push_back(finding);
        }
    }
}
