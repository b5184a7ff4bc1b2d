#include "site_bank_node.h"

#include <optional>

#include "site_bank_points.h"

namespace {

constexpr int kContinuous = 1;

}  // namespace

BankStrokes SiteBankNodeStrokes(const SURVCOORD& node, const SiteBankSettings& s) {
    const BankPoint p = BankPointOf(node);
    std::optional<BankPoint> bankPoint, middle1, middle2;
    bool low = false;
    // A neighbour that is neither a side point nor a bank line point takes
    // the pen of the line before it; the first line starts with the bank pen.
    int pen = s.pen;
    BankStrokes strokes;
    SURVCOORD buffer{};
    SiteVisitNeighbours(node, buffer, [&](unsigned, const SURVCOORD& q) {
        const BankPoint other = BankPointOf(q);
        if (SiteIsSidePoint(q)) {
            pen = s.referencePen;
            (middle1 ? middle2 : middle1) = BankLerp(p, other, 0.5);
        } else if (SiteIsBankLinePoint(q)) {
            pen = s.pen;
            bankPoint = other;
            low = node.z <= q.z;
        }
        strokes.push_back({p, other, pen, kContinuous});
    });
    if (!bankPoint || !middle2)
        return strokes;
    for (const BankPoint& m : {*middle1, *middle2}) {
        if (low)
            strokes.push_back({*bankPoint, BankLerp(*bankPoint, m, s.shortShare), s.shortPen, kContinuous});
        else
            strokes.push_back({BankLerp(m, *bankPoint, s.shortShare), m, s.shortPen, kContinuous});
    }
    return strokes;
}
