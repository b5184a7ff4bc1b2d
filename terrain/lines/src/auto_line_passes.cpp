#include "auto_line_passes.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numbers>
#include <vector>

#include "auto_line_points.h"
#include "auto_line_segment_box.h"
#include "break_lines_geometry.h"
#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain_families.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A point's status line and Escape poll cost more than joining it: shown
// for the first point and then at a rate the eye still follows, so that
// a long pass spends its time on the points.
class PollRate {
public:
    bool Due() {
        const auto now = std::chrono::steady_clock::now();
        if (m_polled && now - m_last < std::chrono::milliseconds(40))
            return false;
        m_polled = true;
        m_last = now;
        return true;
    }

private:
    bool m_polled = false;
    std::chrono::steady_clock::time_point m_last;
};

// The boxes of a point's links, each by its sector, and together.
struct tLinks {
    explicit tLinks(const tAutoLinePoint& p) : all(p.x, p.y, p.x, p.y) {}
    void Hold(int sector, const SegmentBox& box) {
        boxes[sector] = box;
        held |= 1u << sector;
        all.Add(box);
    }
    void Drop(int sector) { held &= ~(1u << sector); }
    // Bit k: sector k's link is held and its box is near line's. One round
    // a held link, the same few for every line near the point: a branch that
    // is learnt.
    unsigned NearOnes(const SegmentBox& line) const {
        unsigned near = 0;
        for (unsigned rest = held; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            near |= static_cast<unsigned>(line.Near(boxes[k])) << k;
        }
        return near;
    }

    SegmentBox all;
    SegmentBox boxes[8];
    unsigned held = 0;  // bit k: sector k's link
};

// The best partner found so far in one direction sector.
struct Sector {
    double distance = 0;
    unsigned ref = 0;
    double x = 0;
    double y = 0;
    std::uint32_t place = 0;  // among the points held
};

// The nearest two distances found in each sector, in any order, and the
// place of the nearest. Walked in the walk's order, a partner nearer than
// every other of its sector by more than their tolerances takes the sector
// whatever came before it, so the order need not be made.
struct NearestTwo {
    explicit NearestTwo(double distance) {
        std::fill(std::begin(first), std::end(first), distance);
        std::fill(std::begin(second), std::end(second), distance);
    }
    void Add(int sector, double distance, std::uint32_t place) {
        if (distance < first[sector]) {
            second[sector] = first[sector];
            first[sector] = distance;
            places[sector] = place;
            found |= 1u << sector;
        } else if (distance < second[sector]) {
            second[sector] = distance;
        }
    }
    // Each sector's nearest stands apart from the next. Beyond a nanometre
    // a farther distance less its tolerance is never below a nearer one's:
    // the tolerance grows more slowly than the distances' own steps.
    bool StandApart() const {
        constexpr double kFinest = 1e-9;
        for (unsigned rest = found; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            if (!(second[k] >= kFinest && first[k] < second[k] - coreTolerance(second[k])))
                return false;
        }
        return true;
    }

    double first[8], second[8];
    std::uint32_t places[8] = {};
    unsigned found = 0;  // bit k: sector k has a partner
};

class PassRun {
public:
    PassRun(AutoLineFamily& family, int pass, const RRect& area, const tPreparedPolygon* fence,
            AutoLineAdded added)
        : m_family(family),
          m_pass(family.pass[pass]),
          m_number(pass + 1),
          m_area(area),
          m_fence(fence),
          m_added(added),
          // The crossing test looks twice the distance round a point.
          m_points(area, 2 * m_pass.distance, family.surface,
                   [this](const SURVCOORD& rec) { return TakesPart(rec); }) {}

    // False when Escape ended it.
    bool Run() {
        unsigned ref = 0;
        std::uint32_t at = 0;
        while (m_points.NextInArea(ref, at)) {
            const tAutoLinePoint& p = m_points.Point(at);
            ref = p.ref;
            const bool due = m_poll.Due();
            if (p.takesPart && InFence(p)) {
                if (due) {
                    char status[96];
                    std::snprintf(status, sizeof status,
                                  "Generating pass %d lines for point %u (Esc to cancel)", m_number, ref);
                    dbfDispStatus(status, 4);
                }
                Join(at, p);
            }
            if (due && dbfCheckEscape(m_family.escape, 1) != 0)
                return false;
        }
        return true;
    }

private:
    bool TakesPart(const SURVCOORD& rec) const {
        if (std::fabs(rec.z) <= 1e-12 || dbfCheckSurface(rec.surface, m_family.surface) == 0)
            return false;
        char name[sizeof rec.name];
        std::memcpy(name, rec.name, sizeof name);
        return dbfNameFilter(name, &m_pass.names[0][0]) != 0;
    }
    bool InFence(const tAutoLinePoint& rec) const {
        return m_fence == nullptr || m_fence->Contains(PNT_2D_record{rec.x, rec.y}) != 0;
    }
    static RRect Square(const tAutoLinePoint& p, double half) {
        return terrainWidenedBox(RRect{p.y, p.y, p.x, p.x}, half);
    }

    void Join(std::uint32_t at, const tAutoLinePoint& p) {
        const double d = m_pass.distance;
        Sector sectors[8];
        for (Sector& s : sectors)
            s.distance = d;
        FindNearest(at, p, sectors);
        LeaveOutCrossings(at, p, sectors);
        const int feature = m_family.featureLines != 0 ? 1 : 0;
        for (const Sector& s : sectors)
            if (s.ref != 0 && m_points.AddLine(at, s.place, feature) == 1 && m_added != nullptr)
                m_added(m_family, m_number - 1, feature, PNT_2D_record{p.x, p.y}, PNT_2D_record{s.x, s.y});
    }

    void FindNearest(std::uint32_t at, const tAutoLinePoint& p, Sector (&sectors)[8]) {
        NearestTwo nearest(m_pass.distance);
        VisitPartners(at, p,
                      [&](const Found& found) { nearest.Add(found.sector, found.distance, found.place); });
        if (nearest.StandApart()) {
            for (unsigned rest = nearest.found; rest != 0; rest &= rest - 1) {
                const int k = std::countr_zero(rest);
                Take(sectors[k], nearest.first[k], nearest.places[k]);
            }
            return;
        }
        // The first found in the walk's order stays at an equal distance:
        // the square walked again, its partners kept and ordered.
        m_found.clear();
        VisitPartners(at, p, [&](const Found& found) { m_found.push_back(found); });
        std::sort(m_found.begin(), m_found.end(),
                  [](const Found& a, const Found& b) { return a.walk < b.walk; });
        for (const Found& found : m_found) {
            Sector& s = sectors[found.sector];
            if (found.distance < s.distance - coreTolerance(s.distance))
                Take(s, found.distance, found.place);
        }
    }
    // visit(found) for each partner of the point at place at, in the order
    // the square gives them, nearer than the pass's distance.
    template <class Visit>
    void VisitPartners(std::uint32_t at, const tAutoLinePoint& p, Visit&& visit) const {
        // A point no nearer than that could not take any sector.
        const double beyond = m_pass.distance - coreTolerance(m_pass.distance);
        m_points.VisitSquare(Square(p, m_pass.distance), [&](std::uint32_t q, const tAutoLinePoint&) {
            const std::uint32_t walk = m_points.PartnerWalk(q);
            if (q == at || walk == tAutoLinePoints::kNoPartner)
                return true;
            const PNT_2D_record& point = m_points.Position(q);
            const double dx = point.x - p.x, dy = point.y - p.y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance < beyond)
                visit(Found{walk, q, distance, terrainAutoLineSectorOf(dx, dy)});
            return true;
        });
    }
    void Take(Sector& s, double distance, std::uint32_t place) const {
        const tAutoLinePoint& point = m_points.Point(place);
        s = Sector{distance, point.ref, point.x, point.y, place};
    }

    // Empties each sector whose link to the point would cross a line
    // between two other points anywhere but at an end.
    void LeaveOutCrossings(std::uint32_t at, const tAutoLinePoint& p, Sector (&sectors)[8]) const {
        tLinks links(p);
        for (int k = 0; k < 8; ++k)
            if (sectors[k].ref != 0)
                links.Hold(k, SegmentBox(sectors[k].x, sectors[k].y, p.x, p.y));
        if (links.held == 0)
            return;
        // Only the points whose lines reach that far round the links can
        // cross them.
        const double reach = m_points.MostReach() + SegmentBox::kApart;
        const SegmentBox& all = links.all;
        const RRect near = terrainWidenedBox(RRect{all.high[1], all.low[1], all.low[0], all.high[0]}, reach);
        // A point whose lines come nowhere near the links is passed over
        // before its place in the square is told.
        m_points.VisitSquare(
            Square(p, 2 * m_pass.distance), near,
            [&](std::uint32_t from) { return m_points.LinesBox(from).Near(all); },
            [&](std::uint32_t from, const tAutoLinePoint& r) {
                if (from != at)
                    for (std::uint8_t k = 0; k < r.lines; ++k)
                        if (r.ends[k] != at)
                            LeaveOutCrossings(p, r, r.ends[k], m_points.Position(r.ends[k]), links, sectors);
                return links.held > 0;
            });
    }

    // The sectors whose links cross the line from r to s, the point at
    // place end; none of its ends is the point p.
    static void LeaveOutCrossings(const tAutoLinePoint& p, const tAutoLinePoint& r, std::uint32_t end,
                                  const PNT_2D_record& s, tLinks& links, Sector (&sectors)[8]) {
        const SegmentBox line(r.x, r.y, s.x, s.y);
        if (!line.Near(links.all))
            return;
        // A link falls once any line crosses it, so the order they are
        // tried in leaves the same ones standing.
        for (unsigned near = links.NearOnes(line); near != 0; near &= near - 1) {
            const int k = std::countr_zero(near);
            Sector& c = sectors[k];
            if (c.place != end && terrainSegmentsCross({p.x, p.y}, {c.x, c.y}, {r.x, r.y}, s)) {
                c.ref = 0;
                links.Drop(k);
            }
        }
    }

    AutoLineFamily& m_family;
    const AutoLinePass& m_pass;
    int m_number;
    RRect m_area;
    const tPreparedPolygon* m_fence;
    AutoLineAdded m_added;
    PollRate m_poll;
    tAutoLinePoints m_points;
    // A partner near enough, and its sector.
    struct Found {
        std::uint32_t walk;
        std::uint32_t place;
        double distance;
        int sector;
    };
    std::vector<Found> m_found;  // kept for their storage
};

}  // namespace

int terrainAutoLineSector(double direction) {
    // "Up to" a bound takes the bound and its tolerance; "above" starts past them.
    for (int k = 0; k < 8; ++k) {
        const double upTo = (2 * k + 1) * kPi / 8;
        if (direction <= upTo + coreTolerance(upTo))
            return k;
    }
    return 0;
}

int terrainAutoLineSectorByAngle(double dx, double dy) {
    double direction = coreGetAngle(dx, dy);
    if (direction <= 1e-12)
        direction += 2 * kPi;
    return terrainAutoLineSector(direction);
}

bool terrainRunAutoLinePasses(AutoLineFamily& family, const RRect& area, const tPreparedPolygon* fence,
                              AutoLineAdded added) {
    for (int pass = 0; pass < family.passes; ++pass) {
        // A pass with no distance ends the work, the later passes too.
        if (family.pass[pass].distance <= 0)
            return true;
        if (!PassRun(family, pass, area, fence, added).Run())
            return false;
    }
    return true;
}
