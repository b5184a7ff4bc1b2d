#include "pipes/pipe_invert_levels.h"

#include <cmath>
#include <memory>

#include "database/points/site_geometry.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"

namespace {

constexpr double kNudge = 1e-21;

double Hair(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

class SectionBuffer {
public:
    SectionBuffer() : m_section(std::make_unique<XSECTION>()) { Clear(0.0); }
    XSECTION* Clear(double chainage) {
        m_section->count = 0;
        m_section->capacity = kSectionCapacity;
        m_section->chainage = chainage;
        return m_section.get();
    }
    // The section at the road chainage, the cursor moved there; empty when
    // the road has no such chainage.
    XSECTION* Grab(double chainage, short layer) {
        XSECTION* s = Clear(chainage);
        double at = chainage;
        if (dbfFindChainage(at, 1) == 0 || std::fabs(at - chainage) > Hair(chainage) ||
            dbfGrabSect(at, layer, s) == 0)
            s->count = 0;
        return s;
    }

private:
    std::unique_ptr<XSECTION> m_section;
};

// A section's level at the centre line, its first point's when it does not
// reach the centre; none without points.
bool CentreLevel(const XSECTION& section, double& level) {
    if (section.count < 1)
        return false;
    if (dbfSectElevation(0.0, &section, level) == 0)
        level = section.points[0].elevation;
    return true;
}

// The ground's level at the centre line at s, between the chainages before
// and after; none when either has no ground.
bool InterpolatedGround(SectionBuffer& buffer, short layer, double before, double after, double s, double& level) {
    double low = 0.0;
    double high = 0.0;
    if (!CentreLevel(*buffer.Grab(before, layer), low) || !CentreLevel(*buffer.Grab(after, layer), high))
        return false;
    level = dbfInterpolateEle(low, high, after - before, s - before);
    return true;
}

void RemoveCentre(XSECTION& section) {
    for (int i = section.count; i >= 1; --i)
        if (std::fabs(section.points[i - 1].offset) <= 1e-12)
            dbfDeleteOffsetElevation(i, i, &section, 0);
}

void StorePipePoint(SectionBuffer& buffer, double chainage, double level) {
    XSECTION* s = buffer.Clear(chainage);
    dbfAddOffsetElevation(0.0, level, 0.0, 0, s);
    dbfStoreSect(chainage, kPipeLayer, s);
}

// A chainage of its own at s, when no road chainage lies there, carrying the
// ground of the chainage before with a centre point at the interpolated
// level.
void InsertNodeChainage(SectionBuffer& buffer, short groundLayer, double s) {
    double after = s;
    if (dbfFindChainage(after, 1) == 0 || after >= kNoChainage || after < s - Hair(s) ||
        std::fabs(after - s) <= Hair(s))
        return;
    double before = after;
    if (dbfPrevChainage(before, 1) == 0 || before >= kNoChainage || before >= after)
        return;
    double level = 0.0;
    if (!InterpolatedGround(buffer, groundLayer, before, after, s, level))
        return;
    CHGBASE record{};
    if (dbfInsertChainage(s, &record) == 0)
        return;
    // The chainage before's shape, its centre at the interpolated level.
    XSECTION* ground = buffer.Grab(before, groundLayer);
    ground->chainage = s;
    RemoveCentre(*ground);
    dbfAddOffsetElevation(0.0, level, 0.0, 0, ground);
    dbfStoreSect(dbfRoundChg(s), groundLayer, ground);
}

void WritePipe(SectionBuffer& buffer, const PIPE_NODE& a, const PIPE_NODE& b,
               const std::function<void(double, double)>& line) {
    const double s = dbfRoundChg(a.chainage);
    const double n = dbfRoundChg(b.chainage);
    const double leaving = PipeLeavingLevel(a);
    double r = s;
    unsigned record = dbfFindChainage(r, 1);
    if (r < s - Hair(s))
        return;
    for (; record != 0 && r < kNoChainage && r < n - Hair(n); record = dbfNextChainage(r, 1)) {
        const double level =
            std::fabs(r - s) <= Hair(s) ? a.invertIn : leaving + (r - s) * (b.invertIn - leaving) / (n - s + kNudge);
        StorePipePoint(buffer, r, level);
        line(r, level);
    }
}

// The road chainage after (or before) the first at or after s.
bool Beside(double s, bool after, double& chainage) {
    chainage = s;
    if (dbfFindChainage(chainage, 1) == 0 || chainage >= kNoChainage)
        return false;
    const double found = chainage;
    const unsigned record = after ? dbfNextChainage(chainage, 1) : dbfPrevChainage(chainage, 1);
    return record != 0 && chainage < kNoChainage && (after ? chainage > found : chainage < found);
}

bool IsRoadChainage(double s) {
    double at = s;
    return dbfFindChainage(at, 1) != 0 && at < kNoChainage && std::fabs(at - s) <= Hair(s);
}

// The last node: its invert at its chainage, and a centre point of ground
// there when the chainage has none. Unlike the other nodes it makes no
// chainage of its own: off the road's chainages nothing is written for it.
void WriteLastNode(SectionBuffer& buffer, short groundLayer, const PIPE_NODE& last,
                   const std::function<void(double, double)>& line) {
    const double s = dbfRoundChg(last.chainage);
    if (!IsRoadChainage(s))
        return;
    StorePipePoint(buffer, s, last.invertIn);
    double level = 0.0;
    double before = 0.0;
    double after = 0.0;
    if (buffer.Grab(s, groundLayer)->count == 0 && Beside(s, false, before) && Beside(s, true, after) &&
        InterpolatedGround(buffer, groundLayer, before, after, s, level)) {
        XSECTION* ground = buffer.Clear(s);
        dbfAddOffsetElevation(0.0, level, 0.0, 0, ground);
        dbfStoreSect(s, groundLayer, ground);
    }
    line(s, last.invertIn);
}

}  // namespace

bool WritePipeInverts(const std::vector<PIPE_NODE>& nodes, short groundLayer,
                      const std::function<void(double, double)>& line, const std::function<bool()>& escaped) {
    if (nodes.empty())
        return true;
    SectionBuffer buffer;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        InsertNodeChainage(buffer, groundLayer, dbfRoundChg(nodes[i].chainage));
        WritePipe(buffer, nodes[i], nodes[i + 1], line);
        if (escaped())
            return false;
    }
    WriteLastNode(buffer, groundLayer, nodes.back(), line);
    return true;
}
