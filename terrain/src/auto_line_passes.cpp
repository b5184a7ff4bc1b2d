#include "auto_line_passes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "break_lines_geometry.h"
#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Tolerance(double v) {
    return 1e-12 * std::fabs(v) + 1e-12;
}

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

// A segment's bounding box. A crossing lies within both segments' boxes
// widened by a tenth of a millimetre, so boxes further apart than that
// cannot cross: most of the lines near a point are passed over on it.
struct SegmentBox {
    double minX, maxX, minY, maxY;

    SegmentBox(double ax, double ay, double bx, double by)
        : minX(std::min(ax, bx)), maxX(std::max(ax, bx)), minY(std::min(ay, by)), maxY(std::max(ay, by)) {}
    void Add(const SegmentBox& o) {
        minX = std::min(minX, o.minX), maxX = std::max(maxX, o.maxX);
        minY = std::min(minY, o.minY), maxY = std::max(maxY, o.maxY);
    }
    bool Near(const SegmentBox& o) const {
        constexpr double kApart = 3e-4;  // beyond both widenings
        return o.minX - maxX <= kApart && minX - o.maxX <= kApart && o.minY - maxY <= kApart &&
               minY - o.maxY <= kApart;
    }
};

// The best partner found so far in one direction sector.
struct Sector {
    double distance = 0;
    unsigned ref = 0;
    double x = 0;
    double y = 0;
};

class PassRun {
public:
    PassRun(AutoLineFamily& family, int pass, const RRect& area, const tPreparedPolygon* fence)
        : m_family(family), m_pass(family.pass[pass]), m_number(pass + 1), m_area(area), m_fence(fence) {}

    // False when Escape ended it.
    bool Run() {
        SURVCOORD p{};
        for (unsigned ref = dbfStartCoord(p, &m_area); ref != 0; ref = dbfNextCoord(p, ref)) {
            const bool due = m_poll.Due();
            if (TakesPart(p) && InFence(p)) {
                if (due) {
                    char status[96];
                    std::snprintf(status, sizeof status,
                                  "Generating pass %d lines for point %u (Esc to cancel)", m_number, ref);
                    dbfDispStatus(status, 4);
                }
                Join(ref, p);
                // The searches moved the scan window off the work area.
                dbfScanLimits(&m_area);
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
    bool InFence(const SURVCOORD& rec) const {
        return m_fence == nullptr || m_fence->Contains(PNT_2D_record{rec.x, rec.y}) != 0;
    }
    RRect Square(const SURVCOORD& p, double half) const {
        return RRect{p.y + half, p.y - half, p.x - half, p.x + half};
    }

    void Join(unsigned ref, const SURVCOORD& p) {
        const double d = m_pass.distance;
        Sector sectors[8];
        for (Sector& s : sectors)
            s.distance = d;
        FindNearest(ref, p, sectors);
        LeaveOutCrossings(ref, p, sectors);
        const int feature = m_family.featureLines != 0 ? 1 : 0;
        for (const Sector& s : sectors)
            if (s.ref != 0 && dbfAddLine(ref, s.ref, feature, 0) == 1)
                Draw(p, s, feature);
    }

    void FindNearest(unsigned ref, const SURVCOORD& p, Sector (&sectors)[8]) const {
        RRect box = Square(p, m_pass.distance);
        SURVCOORD q{};
        for (unsigned at = dbfStartCoord(q, &box); at != 0; at = dbfNextCoord(q, at)) {
            if (at == ref || !TakesPart(q))
                continue;
            const double dx = q.x - p.x;
            const double dy = q.y - p.y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            double direction = coreGetAngle(dx, dy);
            if (direction <= 1e-12)
                direction += 2 * kPi;
            Sector& s = sectors[terrainAutoLineSector(direction)];
            // The first found stays at an equal distance.
            if (distance < s.distance - Tolerance(s.distance))
                s = Sector{distance, at, q.x, q.y};
        }
    }

    // Empties each sector whose link to the point would cross a line
    // between two other points anywhere but at an end.
    void LeaveOutCrossings(unsigned ref, const SURVCOORD& p, Sector (&sectors)[8]) const {
        int held = 0;
        SegmentBox links(p.x, p.y, p.x, p.y);
        for (const Sector& c : sectors) {
            if (c.ref != 0) {
                ++held;
                links.Add(SegmentBox(c.x, c.y, p.x, p.y));
            }
        }
        if (held == 0)
            return;
        RRect box = Square(p, 2 * m_pass.distance);
        SURVCOORD r{};
        SURVCOORD s{};
        for (unsigned at = dbfStartCoord(r, &box); at != 0 && held > 0; at = dbfNextCoord(r, at)) {
            if (at == ref || dbfCheckSurface(r.surface, m_family.surface) == 0)
                continue;
            for (const std::uint32_t end : r.lines) {
                if (end == 0 || end == ref || !dbfGrabCoord(s, end))
                    continue;
                const SegmentBox line(r.x, r.y, s.x, s.y);
                if (!line.Near(links))
                    continue;
                for (Sector& c : sectors) {
                    if (c.ref == 0 || c.ref == end || !line.Near(SegmentBox(c.x, c.y, p.x, p.y)))
                        continue;
                    if (terrainSegmentsCross({p.x, p.y}, {c.x, c.y}, {r.x, r.y}, {s.x, s.y})) {
                        c.ref = 0;
                        --held;
                    }
                }
            }
        }
    }

    void Draw(const SURVCOORD& p, const Sector& c, int feature) const {
        CCadWindow* cad = terrainState().cad;
        if (cad == nullptr)
            return;
        // Survey y runs across the window.
        cad->gsDisplayLine(p.y, p.x, c.y, c.x, m_family.passPens[m_number - 1],
                           static_cast<short>(m_family.lineTypes[feature]), 0.0f, nullptr);
    }

    AutoLineFamily& m_family;
    const AutoLinePass& m_pass;
    int m_number;
    RRect m_area;
    const tPreparedPolygon* m_fence;
    PollRate m_poll;
};

}  // namespace

int terrainAutoLineSector(double direction) {
    // "Up to" a bound takes the bound and its tolerance; "above" starts past them.
    for (int k = 0; k < 8; ++k) {
        const double upTo = (2 * k + 1) * kPi / 8;
        if (direction <= upTo + Tolerance(upTo))
            return k;
    }
    return 0;
}

bool terrainRunAutoLinePasses(AutoLineFamily& family, const RRect& area, const tPreparedPolygon* fence) {
    for (int pass = 0; pass < family.passes; ++pass) {
        // A pass with no distance ends the work, the later passes too.
        if (family.pass[pass].distance <= 0)
            return true;
        if (!PassRun(family, pass, area, fence).Run())
            return false;
    }
    return true;
}
