// The intelli-lines of small random sites beside a plain transcription of
// the rules: every point tried against every other, crossings told by the
// signs of orientations rather than by intersection points.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "auto_line_passes.h"
#include "core/survey_functions.h"
#include "segment_geos.h"
#include "terrain/auto_lines.h"
#include "terrain_command_fixture.h"

namespace {

struct ReferencePoint {
    unsigned ref = 0;
    std::string name;
    double x = 0, y = 0, z = 0;
    int surface = 1;
    std::vector<std::size_t> own;  // the points this one holds a line to
    int shadows = 0;
};

struct ReferencePass {
    double distance;
    std::function<bool(const std::string&)> takes;
};

double Orientation(const ReferencePoint& a, const ReferencePoint& b, const ReferencePoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool CrossInside(const ReferencePoint& a, const ReferencePoint& b, const ReferencePoint& c,
                 const ReferencePoint& d) {
    return Orientation(a, b, c) * Orientation(a, b, d) < 0 && Orientation(c, d, a) * Orientation(c, d, b) < 0;
}

// The sector of the direction from p to q, counted from the x axis towards y.
int ReferenceSector(const ReferencePoint& p, const ReferencePoint& q) {
    double a = std::atan2(q.y - p.y, q.x - p.x);
    if (a < 0)
        a += 2 * std::numbers::pi;
    return static_cast<int>(std::floor((a + std::numbers::pi / 8) / (std::numbers::pi / 4))) % 8;
}

class ReferenceSite {
public:
    explicit ReferenceSite(std::vector<ReferencePoint> points) : m_points(std::move(points)) {}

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

    void Run(const std::vector<ReferencePass>& passes) {
        for (const ReferencePass& pass : passes) {
            if (pass.distance <= 0)
                return;
            for (std::size_t p = 0; p < m_points.size(); ++p)
                if (Takes(pass, m_points[p]))
                    Join(pass, p);
        }
    }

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

    void Join(const ReferencePass& pass, std::size_t p) {
        const ReferencePoint& at = m_points[p];
        const double d = pass.distance;
        std::array<std::size_t, 8> chosen;
        chosen.fill(SIZE_MAX);
        std::array<double, 8> best;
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

class AutoLineReferenceTest : public TerrainCommandTest {
protected:
    // The points stored in an emptied database, given back in the
    // database's walk order, which the command takes them in.
    static std::vector<ReferencePoint> StoredInWalkOrder(std::vector<ReferencePoint> points) {
        SURVCOORD rec{};
        while (dbfStartCoord(rec, nullptr) != 0)
            dbfRemCoord(dbfStartCoord(rec, nullptr));
        std::map<unsigned, ReferencePoint> byRef;
        for (ReferencePoint& p : points) {
            p.ref = Point(p.name, p.y, p.x, p.z, static_cast<unsigned short>(p.surface));
            byRef[p.ref] = p;
        }
        std::vector<ReferencePoint> ordered;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ordered.push_back(byRef.at(ref));
        return ordered;
    }
    // Patches of side by side grid points from each corner (y, x), some
    // points left out.
    void CompareGridSite(const std::vector<std::pair<int, int>>& patches, int side, unsigned seed);
};

TEST_F(AutoLineReferenceTest, TheLinesOfRandomSitesAreThoseOfThePlainRules) {
    const struct {
        unsigned seed;
        int points;
        double side;  // the site's square, inside the view
    } sites[] = {{7, 60, 200}, {31, 140, 120}, {99, 90, 260}};
    const std::vector<std::string> prefixes{"A", "B", "KB", "TB"};
    for (const auto& site : sites) {
        SCOPED_TRACE("seed " + std::to_string(site.seed));
        std::mt19937 random(site.seed);
        std::uniform_real_distribution<double> along(0, site.side);
        std::uniform_int_distribution<int> pick(0, 19);
        std::vector<ReferencePoint> points;
        for (int i = 0; i < site.points; ++i) {
            ReferencePoint p;
            p.name = prefixes[static_cast<std::size_t>(pick(random)) % prefixes.size()] + std::to_string(i);
            p.y = 1020 + along(random);
            p.x = 2020 + along(random);
            const int roll = pick(random);
            p.z = roll == 0 ? 0 : 50 + roll;
            p.surface = roll == 1 ? 2 : 1;
            points.push_back(p);
        }
        const std::vector<ReferencePoint> ordered = StoredInWalkOrder(points);
        ReferenceSite reference(ordered);
        // A few lines there already, between points of the first surface.
        for (std::size_t i = 0; i + 7 < ordered.size(); i += 7)
            if (ordered[i].surface == 1 && ordered[i + 3].surface == 1) {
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
        uiQueueAnswer(IDOK, "type 1300 " + std::to_string(site.side / 6) + "; type 1310 KB*; type 1311 TB*;" +
                                "type 1301 " + std::to_string(site.side / 9) +
                                "; type 1314 ALL; type 1334 A*;" + "type 1335 KB*; type 1302 " +
                                std::to_string(site.side / 4) + "; type 1303 0");
        Start(terrainAutoLines);
        EXPECT_EQ(Lines(), reference.Lines());
    }
}

// On a grid of whole units distances tie (6,8 and 8,6 lie in one eighth,
// both 10 away), candidates stand exactly the search distance away, links
// run along existing lines, meet them at their ends and cross them at grid
// points; the small and the large searches of the database both serve.
void AutoLineReferenceTest::CompareGridSite(const std::vector<std::pair<int, int>>& patches, int side,
                                            unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> roll(0, 99);
    std::vector<ReferencePoint> points;
    for (const auto& [y0, x0] : patches)
        for (int cell = 0; cell < side * side; ++cell) {
            const int i = cell / side, j = cell % side;
            if (roll(random) >= 45)
                continue;
            ReferencePoint p;
            const int kind = roll(random) % 4;
            const std::string number = std::to_string(points.size());
            // A long name fills the name's sixteen characters.
            p.name = kind == 0   ? "K" + number
                     : kind == 1 ? "KB" + number
                     : kind == 2 ? "T" + number
                                 : "KERBTOP" + std::string(9 - number.size(), '0') + number;
            p.y = y0 + i;
            p.x = x0 + j;
            const int r = roll(random);
            p.z = r < 5 ? 0 : 40 + r % 7;
            p.surface = r >= 5 && r < 10 ? 2 : 1;
            points.push_back(p);
        }
    const std::vector<ReferencePoint> ordered = StoredInWalkOrder(points);
    ReferenceSite reference(ordered);
    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t k = 0; k < ordered.size(); ++k)
        at[{static_cast<int>(ordered[k].y), static_cast<int>(ordered[k].x)}] = k;
    // Lines there already, of up to four units either way.
    std::uniform_int_distribution<int> step(-4, 4);
    for (std::size_t k = 0; k < ordered.size(); k += 4) {
        const auto other = at.find(
            {static_cast<int>(ordered[k].y) + step(random), static_cast<int>(ordered[k].x) + step(random)});
        if (other == at.end() || other->second == k || ordered[k].surface != 1 ||
            ordered[other->second].surface != 1)
            continue;
        if (dbfAddLine(ordered[k].ref, ordered[other->second].ref, 0, 0) == 1)
            reference.AddLine(k, other->second);
    }
    const std::map<std::pair<std::string, std::string>, bool> before = reference.Lines();
    const auto starts = [](const std::string& name, const char* prefix) {
        return name.rfind(prefix, 0) == 0;
    };
    reference.Run({
        {10, [&](const std::string& n) { return starts(n, "K") && !starts(n, "KB"); }},
        {3, [&](const std::string& n) { return !starts(n, "T"); }},
        {5, [&](const std::string& n) { return starts(n, "KB") || starts(n, "T"); }},
        {2, [](const std::string&) { return true; }},
    });
    coreDeleteJobSection("AutoLine");
    uiQueueAnswer(IDOK,
                  "type 1300 10; type 1310 K*; type 1330 KB*;"
                  "type 1301 3; type 1314 ALL; type 1334 T*;"
                  "type 1302 5; type 1318 KB*; type 1319 T*;"
                  "type 1303 2; type 1322 ALL");
    Start(terrainAutoLines);
    const auto lines = Lines();
    EXPECT_EQ(lines, reference.Lines());
    // And on its own: no new line crosses, as GEOS tells it, a line whose
    // ends lie within twice the shortest pass distance of its own ends,
    // which its crossing test looked at however the two were made.
    std::map<std::string, SURVCOORD> named;
    for (const ReferencePoint& p : ordered)
        dbfPackStruct(const_cast<char*>(p.name.c_str()), p.y, p.x, p.z, 1, named[p.name]);
    const auto near = [](const SURVCOORD& u, const SURVCOORD& v) {
        return std::max(std::fabs(u.x - v.x), std::fabs(u.y - v.y)) <= 2 * 2;
    };
    struct Made {
        std::string ends;
        SURVCOORD a, b;
        bool before;
    };
    std::vector<Made> made;
    for (const auto& [ends, feature] : lines)
        made.push_back({ends.first + "-" + ends.second, named.at(ends.first), named.at(ends.second),
                        before.count(ends) != 0});
    const SegmentGeos geos;
    for (std::size_t i = 0; i < made.size(); ++i)
        for (std::size_t k = i + 1; k < made.size(); ++k) {
            const Made& m = made[i];
            const Made& n = made[k];
            if ((m.before && n.before) || !near(m.a, n.a) || !near(m.a, n.b) || !near(m.b, n.a) ||
                !near(m.b, n.b))
                continue;
            EXPECT_FALSE(geos.Crosses(m.a, m.b, n.a, n.b)) << m.ends << " " << n.ends;
        }
}

TEST_F(AutoLineReferenceTest, TheLinesOfAGridSiteAreThoseOfThePlainRules) {
    CompareGridSite({{1100, 2100}}, 36, 2027);
}

// A point cache of the fewest buckets: the lines a pass stores leave the
// cache with their buckets and the next passes read them back.
class AutoLineSmallCacheTest : public AutoLineReferenceTest {
protected:
    void WriteProgramDefaults() override { coreSetDefault("Global", "DTMRamCap", "1"); }
};

TEST_F(AutoLineSmallCacheTest, TheLinesOfALargeGridSiteAreThoseOfThePlainRules) {
    // A patch on every other corner of the database's blocks, each
    // patch in four blocks: more buckets than the cache holds.
    std::vector<std::pair<int, int>> patches;
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b)
            patches.emplace_back(1000 + 32 * (2 * a + 1) - 4, 2000 + 32 * (2 * b + 1) - 4);
    View(1000, 2000, 1800, 2800);
    CompareGridSite(patches, 8, 88);
}

TEST(AutoLineSectors, EachDirectionFallsInItsEighthOfTheCircle) {
    constexpr double pi = std::numbers::pi;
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

// The sector told from an offset is the one of its direction: on and beside
// every bound, on the axes, for tiny and coincident offsets, and at random.
TEST(AutoLineSectors, AnOffsetFallsInTheSectorOfItsDirection) {
    constexpr double pi = std::numbers::pi;
    const auto bySector = [](double dx, double dy) {
        double direction = coreGetAngle(dx, dy);
        if (direction <= 1e-12)
            direction += 2 * pi;
        return terrainAutoLineSector(direction);
    };
    std::vector<std::pair<double, double>> offsets = {{0, 0}, {1e-13, 0}, {0, -1e-13}, {1e-10, 1e-10}};
    for (int bound = 0; bound < 16; ++bound)
        for (const double beside : {-1e-6, -1e-11, -1e-13, 0.0, 1e-13, 1e-11, 1e-6})
            for (const double length : {1.5, 1e-4, 3e5}) {
                const double angle = bound * pi / 8 + beside;
                offsets.emplace_back(length * std::cos(angle), length * std::sin(angle));
            }
    std::mt19937 random(67);
    std::uniform_real_distribution<double> along(-2, 2);
    for (int i = 0; i < 20000; ++i)
        offsets.emplace_back(along(random), along(random));
    for (const auto& [dx, dy] : offsets)
        EXPECT_EQ(terrainAutoLineSectorOf(dx, dy), bySector(dx, dy)) << dx << ", " << dy;
}

}  // namespace
