// A shading run's own points walk a window as the database does (the same
// points in the same order, over blocks read once, past inactive surfaces)
// and give the tracer what the database would: positions, surfaces, lines
// and their directions, and nothing for a reference that names no point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "damaged_line_refs.h"
#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_source.h"
#include "database/points/surfaces.h"
#include "points_fixture.h"
#include "site_shade_points.h"

namespace {

class SiteShadePointsTest : public PointsTest {
protected:
    // Points over many blocks of the grid, on surfaces 1 and 2, each joined
    // to a few of those added before it.
    void SetUp() override {
        PointsTest::SetUp();
        dbfGetExtents(&m_grid, m_blockSize);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> y(m_grid.minY, m_grid.maxY - m_blockSize),
            x(m_grid.minX, m_grid.maxX - m_blockSize), z(-50, 50);
        for (int i = 0; i < 400; ++i) {
            const std::string name = "P" + std::to_string(i);
            m_refs.push_back(Add(name.c_str(), y(random), x(random), z(random), i % 5 == 0 ? 2 : 1));
        }
        std::uniform_int_distribution<int> earlier(0, 20);
        for (std::size_t i = 1; i < m_refs.size(); ++i)
            for (int k = 0; k < 3; ++k)
                dbfAddLine(m_refs[i], m_refs[i - std::min<std::size_t>(i, 1 + earlier(random))], 0, 0);
    }

    static std::vector<std::pair<unsigned, std::uint16_t>> DatabaseWalk(RRect window) {
        std::vector<std::pair<unsigned, std::uint16_t>> walked;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref))
            walked.emplace_back(ref, rec.surface);
        return walked;
    }

    // The windows: the whole grid, one across block edges, a thin strip,
    // one beyond the grid.
    std::vector<RRect> Windows() const {
        const double w = m_grid.maxY - m_grid.minY, h = m_grid.maxX - m_grid.minX;
        const auto window = [](double minY, double maxY, double minX, double maxX) {
            RRect r;
            r.minY = minY;
            r.maxY = maxY;
            r.minX = minX;
            r.maxX = maxX;
            return r;
        };
        return {m_grid,
                window(m_grid.minY + 0.3 * w, m_grid.minY + 0.7 * w, m_grid.minX + 0.25 * h, m_grid.minX + 0.55 * h),
                window(m_grid.minY, m_grid.maxY, m_grid.minX + 0.5 * h, m_grid.minX + 0.5 * h + m_blockSize / 3),
                window(m_grid.maxY + w, m_grid.maxY + 2 * w, m_grid.minX, m_grid.maxX)};
    }

    RRect m_grid{};
    double m_blockSize = 0;
    std::vector<unsigned> m_refs;
};

TEST_F(SiteShadePointsTest, WalksEachWindowAsTheDatabaseDoes) {
    ASSERT_LT(dbfBlocksOf(m_grid).minRow, dbfBlocksOf(m_grid).maxRow);
    // Points of an inactive surface are left out of both walks.
    dbfSetSurfaceStatus(2, 0, 0);
    // One source for all the windows: later walks take blocks kept by earlier ones.
    tSiteShadePoints points(0);
    std::size_t walked = 0;
    for (const RRect& window : Windows()) {
        std::vector<std::pair<unsigned, std::uint16_t>> kept;
        points.WalkWindow(window, [&](unsigned ref, std::uint16_t surface) {
            kept.emplace_back(ref, surface);
            return true;
        });
        EXPECT_EQ(kept, DatabaseWalk(window));
        walked += kept.size();
    }
    // The windows hold points, and some of the whole grid's fall outside them.
    EXPECT_GT(walked, 400u * 4 / 5);
    EXPECT_LT(walked, 2 * 400u * 4 / 5);
    std::size_t visits = 0;
    points.WalkWindow(m_grid, [&](unsigned, std::uint16_t) { return ++visits < 3; });
    EXPECT_EQ(visits, 3u);
}

TEST_F(SiteShadePointsTest, HandsOutWhatTheDatabaseHolds) {
    const tDamagedLineRefs damaged = dbfTestDamagedLineRefs(m_grid.minY + 1, m_grid.minX + 1);
    dbfTestPlantLines(m_refs[1], {damaged.pastCount, damaged.removed, damaged.pastLastBucket});
    tSiteShadePoints points(m_refs.size());
    tPointSource& database = dbfDatabasePoints();
    // Points met first as walked, as partners and as looked up alone.
    points.Walk(Windows()[1], [&](unsigned ref, const SURVCOORD& walked) {
        const SURVCOORD held = Grab(ref);
        EXPECT_EQ(walked.x, held.x);
        EXPECT_EQ(walked.surface, held.surface);
        EXPECT_EQ(std::vector<unsigned>(std::begin(walked.shadows), std::end(walked.shadows)),
                  std::vector<unsigned>(std::begin(held.shadows), std::end(held.shadows)));
        return true;
    });
    for (unsigned ref : m_refs) {
        unsigned ours[tLineAngles::kSlots], theirs[tLineAngles::kSlots];
        tTracerDirection ourDirections[tLineAngles::kSlots], theirDirections[tLineAngles::kSlots];
        const int count = points.LineDirections(ref, ours, ourDirections);
        ASSERT_EQ(count, database.LineDirections(ref, theirs, theirDirections)) << ref;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(ours[i], theirs[i]);
            EXPECT_EQ(ourDirections[i].x, theirDirections[i].x);
            EXPECT_EQ(ourDirections[i].y, theirDirections[i].y);
        }
        const SURVCOORD held = Grab(ref);
        const SURVCOORD& found = *points.Find(ref);
        EXPECT_EQ(std::make_pair(found.y, found.z), std::make_pair(held.y, held.z));
        EXPECT_EQ(std::vector<unsigned>(std::begin(found.lines), std::end(found.lines)),
                  std::vector<unsigned>(std::begin(held.lines), std::end(held.lines)));
    }
    for (unsigned none : {damaged.pastCount, damaged.removed, damaged.pastLastBucket}) {
        unsigned partners[tLineAngles::kSlots];
        tTracerDirection directions[tLineAngles::kSlots];
        double x = 0, y = 0, z = 0;
        EXPECT_EQ(points.LineDirections(none, partners, directions), -1);
        EXPECT_FALSE(points.Position(none, x, y, z));
        EXPECT_EQ(points.Find(none), nullptr);
    }
}

TEST_F(SiteShadePointsTest, TheLongestLineOutOfAViewIsTheOneTheDatabaseFinds) {
    const tDamagedLineRefs damaged = dbfTestDamagedLineRefs(m_grid.minY + 1, m_grid.minX + 1);
    dbfTestPlantLines(m_refs[1], {damaged.pastCount, damaged.removed, damaged.pastLastBucket});
    tPointSource& database = dbfDatabasePoints();
    tSiteShadePoints points(0);
    const std::vector<RRect> windows = Windows();
    int reached = 0;
    for (std::uint16_t surface : {std::uint16_t{1}, std::uint16_t{2}, kAllSurfaces})
        for (const RRect& window : windows)
            for (const RRect& view : windows) {
                const double ours = points.LongestLineOut(window, view, surface);
                EXPECT_EQ(ours, database.LongestLineOut(window, view, surface)) << surface;
                reached += ours > 0;
            }
    // Not all none: lines leave most views but the whole grid from the windows on it.
    EXPECT_GE(reached, 2 * 9);
}

TEST_F(SiteShadePointsTest, MarkedSlotsLeaveTheUnmarkedLines) {
    // A centre with lines to six points (own slots) and from ten (shadows).
    const double cy = (m_grid.minY + m_grid.maxY) / 2, cx = (m_grid.minX + m_grid.maxX) / 2;
    const unsigned centre = Add("C", cy, cx);
    std::vector<unsigned> own, shadows;
    for (int k = 0; k < 16; ++k) {
        const std::string name = "R" + std::to_string(k);
        const unsigned ring = Add(name.c_str(), cy + std::cos(k * 0.39) * 0.1, cx + std::sin(k * 0.39) * 0.1);
        ASSERT_EQ(k < 6 ? dbfAddLine(centre, ring, 0, 0) : dbfAddLine(ring, centre, 0, 0), 1) << k;
        (k < 6 ? own : shadows).push_back(ring);
    }
    tSiteShadePoints points(0);
    std::vector<unsigned> far, slots = own;
    slots.insert(slots.end(), shadows.begin(), shadows.end());
    EXPECT_EQ(points.UnmarkedLines(centre, far), 16);
    ASSERT_EQ(far, slots);
    // Either kind of slot, the first own and the last shadow ones.
    points.MarkEdgeUsed(centre, own[0]);
    points.MarkEdgeUsed(centre, shadows.back());
    points.MarkEdgeUsed(centre, shadows[8]);
    points.UnmarkedLines(centre, far);
    std::vector<unsigned> left(slots.begin() + 1, slots.end() - 1);
    left.erase(left.begin() + 13);
    EXPECT_EQ(far, left);
}

}  // namespace
