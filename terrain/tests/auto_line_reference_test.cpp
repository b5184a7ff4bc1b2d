// The intelli-lines of small random sites beside a plain transcription of
// the rules: every point tried against every other, crossings told by the
// signs of orientations rather than by intersection points.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "auto_line_passes.h"
#include "terrain/auto_lines.h"
#include "terrain_command_fixture.h"

namespace {

// One point of a site as the reference keeps it. Other points refer to it by its index in the
// site's vector, so the order of that vector must not change once lines are held.
struct ReferencePoint {
    unsigned ref = 0;
    std::string name;
    double x = 0, y = 0, z = 0;
    int surface = 1;
    std::vector<std::size_t> own;  // the points this one holds a line to
    // How many lines other points hold to this one; AddLine lets it reach 16 at most.
    int shadows = 0;
};

struct ReferencePass {
    double distance;
    std::function<bool(const std::string&)> takes;
};

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of the way from
// a to b with x to the right and y up, zero when the three are in line. For (0,0), (2,0), (1,3) it
// is 2 * 3 - 0 * 1 = 6.
double Orientation(const ReferencePoint& a, const ReferencePoint& b, const ReferencePoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// True when each segment has its ends strictly on opposite sides of the other. A shared end or an
// end lying on the other segment makes a product zero, which does not count as a crossing.
bool CrossInside(const ReferencePoint& a, const ReferencePoint& b, const ReferencePoint& c,
                 const ReferencePoint& d) {
    return Orientation(a, b, c) * Orientation(a, b, d) < 0 && Orientation(c, d, a) * Orientation(c, d, b) < 0;
}

// The sector of the direction from p to q, counted from the x axis towards y.
int ReferenceSector(const ReferencePoint& p, const ReferencePoint& q) {
    double a = std::atan2(q.y - p.y, q.x - p.x);
    if (a < 0)
        a += 2 * std::numbers::pi;
    // The eighth of a turn added first centres sector 0 on the x axis. A direction of 350 degrees
    // gives (350 + 22.5) / 45 = 8.27, so 8, which the remainder brings back to 0.
    return static_cast<int>(std::floor((a + std::numbers::pi / 8) / (std::numbers::pi / 4))) % 8;
}

class ReferenceSite {
public:
    explicit ReferenceSite(std::vector<ReferencePoint> points) : m_points(std::move(points)) {}

    // Joins two points once, whichever of them holds the line. The first named holds it if it has
    // fewer than 8 lines of its own and the other fewer than 16 shadows; failing that the roles
    // are swapped, and if that fails too no line is made.
    void AddLine(std::size_t a, std::size_t b) {
        for (std::size_t o : m_points[a].own)
            if (o == b)
                return;
        for (std::size_t o : m_points[b].own)
            if (o == a)
                return;
        if (m_points[a].own.size() < 8 && m_points[b].shadows < 16) {
            m_points[a].own.push_back(b);
            ++m_points[b].shadows;
        } else if (m_points[b].own.size() < 8 && m_points[a].shadows < 16) {
            m_points[b].own.push_back(a);
            ++m_points[a].shadows;
        }
    }

    // Passes run in order, and the first distance of zero or less ends the run, later passes
    // included. Within a pass the points go in vector order, which affects the result: a line made
    // for one point can bar a candidate of a later one.
    void Run(const std::vector<ReferencePass>& passes) {
        for (const ReferencePass& pass : passes) {
            if (pass.distance <= 0)
                return;
            for (std::size_t p = 0; p < m_points.size(); ++p)
                if (Takes(pass, m_points[p]))
                    Join(pass, p);
        }
    }

    // Keyed by the holder's name first, so a comparison also checks which end holds each line.
    std::map<std::pair<std::string, std::string>, bool> Lines() const {
        std::map<std::pair<std::string, std::string>, bool> lines;
        for (const ReferencePoint& p : m_points)
            for (std::size_t o : p.own)
                lines[{p.name, m_points[o].name}] = false;
        return lines;
    }

private:
    static bool Takes(const ReferencePass& pass, const ReferencePoint& p) {
        return p.z != 0 && p.surface == 1 && pass.takes(p.name);
    }

    // Picks the nearest point in each of the eight sectors, drops the picks whose line would cross
    // an existing one, then adds the rest.
    void Join(const ReferencePass& pass, std::size_t p) {
        const ReferencePoint& at = m_points[p];
        const double d = pass.distance;
        std::array<std::size_t, 8> chosen;
        chosen.fill(SIZE_MAX);
        std::array<double, 8> best;
        // Starting at the pass distance with a strict comparison leaves out a point exactly that
        // far off, and between equal distances keeps the earlier point.
        best.fill(d);
        for (std::size_t q = 0; q < m_points.size(); ++q) {
            const ReferencePoint& other = m_points[q];
            if (q == p || !Takes(pass, other) || std::fabs(other.x - at.x) > d ||
                std::fabs(other.y - at.y) > d)
                continue;
            const double distance = std::hypot(other.x - at.x, other.y - at.y);
            const int sector = ReferenceSector(at, other);
            if (distance < best[sector]) {
                best[sector] = distance;
                chosen[sector] = q;
            }
        }
        // Lines held by any point of surface 1 count here, even one the pass itself does not take.
        // A pick that is dropped is not replaced by the next nearest in its sector.
        for (std::size_t r = 0; r < m_points.size(); ++r) {
            const ReferencePoint& from = m_points[r];
            if (r == p || from.surface != 1 || std::fabs(from.x - at.x) > 2 * d ||
                std::fabs(from.y - at.y) > 2 * d)
                continue;
            for (std::size_t s : from.own)
                for (std::size_t& c : chosen)
                    if (s != p && c != SIZE_MAX && c != s && CrossInside(m_points[c], at, from, m_points[s]))
                        c = SIZE_MAX;
        }
        for (std::size_t c : chosen)
            if (c != SIZE_MAX)
                AddLine(p, c);
    }

    std::vector<ReferencePoint> m_points;
};

class AutoLineReferenceTest : public TerrainCommandTest {};

TEST_F(AutoLineReferenceTest, TheLinesOfRandomSitesAreThoseOfThePlainRules) {
    const struct {
        unsigned seed;
        int points;
        double side;  // the site's square, inside the view
    } sites[] = {{7, 60, 200}, {31, 140, 120}, {99, 90, 260}};
    const std::vector<std::string> prefixes{"A", "B", "KB", "TB"};
    for (const auto& site : sites) {
        SCOPED_TRACE("seed " + std::to_string(site.seed));
        SURVCOORD rec{};
        // Empties the database of the previous site's points, asking for the first one afresh
        // after each removal.
        while (dbfStartCoord(rec, nullptr) != 0)
            dbfRemCoord(dbfStartCoord(rec, nullptr));
        std::mt19937 random(site.seed);
        std::uniform_real_distribution<double> along(0, site.side);
        std::uniform_int_distribution<int> pick(0, 19);
        std::vector<ReferencePoint> points;
        for (int i = 0; i < site.points; ++i) {
            ReferencePoint p;
            // The index at the end makes every name unique, which the map of lines by name relies
            // on.
            p.name = prefixes[static_cast<std::size_t>(pick(random)) % prefixes.size()] + std::to_string(i);
            p.y = 1020 + along(random);
            p.x = 2020 + along(random);
            const int roll = pick(random);
            // A roll of 0 gives an elevation of zero and a roll of 1 puts the point on surface 2,
            // so about one point in ten is one that no pass may take.
            p.z = roll == 0 ? 0 : 50 + roll;
            p.surface = roll == 1 ? 2 : 1;
            points.push_back(p);
        }
        for (ReferencePoint& p : points)
            p.ref = Point(p.name, p.y, p.x, p.z, static_cast<unsigned short>(p.surface));
        // The database's walk order, which the command takes the points in.
        std::map<unsigned, ReferencePoint> byRef;
        for (const ReferencePoint& p : points)
            byRef[p.ref] = p;
        std::vector<ReferencePoint> ordered;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ordered.push_back(byRef.at(ref));
        ReferenceSite reference(ordered);
        // A few lines there already, between points of the first surface.
        for (std::size_t i = 0; i + 7 < ordered.size(); i += 7)
            if (ordered[i].surface == 1 && ordered[i + 3].surface == 1) {
                // The same pair in the same order goes to the database and to the reference, so
                // both start with the same lines. Elevation is not looked at, so an end may be a
                // point the passes leave out.
                Line(ordered[i].ref, ordered[i + 3].ref);
                reference.AddLine(i, i + 3);
            }
        const auto starts = [](const std::string& name, const char* prefix) {
            return name.rfind(prefix, 0) == 0;
        };
        reference.Run({
            {site.side / 6, [&](const std::string& n) { return starts(n, "KB") || starts(n, "TB"); }},
            {site.side / 9, [&](const std::string& n) { return !starts(n, "A") && !starts(n, "KB"); }},
            {site.side / 4, [](const std::string&) { return true; }},
        });
        coreDeleteJobSection("AutoLine");
        // The answers repeat the passes given to the reference: KB* and TB* in the first, all but
        // A* and KB* in the second, every name in the third. The distances are typed to six
        // decimals, 200 / 6 as 33.333333.
        uiQueueAnswer(IDOK, "type 1300 " + std::to_string(site.side / 6) + "; type 1310 KB*; type 1311 TB*;" +
                                "type 1301 " + std::to_string(site.side / 9) +
                                "; type 1314 ALL; type 1334 A*;" + "type 1335 KB*; type 1302 " +
                                std::to_string(site.side / 4) + "; type 1303 0");
        Start(terrainAutoLines);
        EXPECT_EQ(Lines(), reference.Lines());
    }
}

TEST(AutoLineSectors, EachDirectionFallsInItsEighthOfTheCircle) {
    constexpr double pi = std::numbers::pi;
    // A direction right on a boundary belongs to the sector below it, so pi / 8 is still 0 and 15
    // pi / 8 still 7, while a hair more moves on to the next. A full turn comes back to 0.
    const struct {
        double direction;
        int sector;
    } cases[] = {
        {1e-9, 0},        {pi / 8, 0},      {pi / 8 + 1e-9, 1},      {pi / 2, 2}, {pi, 4},
        {13 * pi / 8, 6}, {15 * pi / 8, 7}, {15 * pi / 8 + 1e-9, 0}, {2 * pi, 0}, {3 * pi / 8 - 1e-9, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(terrainAutoLineSector(c.direction), c.sector) << c.direction;
}

}  // namespace
