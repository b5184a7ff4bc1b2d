#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "point_database_fixture.h"

namespace {

struct Placed {
    double y;
    double x;
    unsigned short surface;
};

// A window walk against the points the test itself placed, over a site of
// 25 x 25 blocks of 100 with a cache of three buckets, while points are
// added, moved to other blocks, nudged in place and removed.
class PointWindowWalk : public PointDatabaseTest {
protected:
    unsigned Slots() const override { return 3; }

    void SetUp() override {
        PointDatabaseTest::SetUp();
        MakeAndOpen(1250, 1250, 2041);
        ASSERT_DOUBLE_EQ(dbfBlockSize(), 100);
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
    }

    void Place(const std::string& name, double y, double x, unsigned short surface = 1) {
        Add(name.c_str(), y, x, 0, surface);
        m_model[name] = {y, x, surface};
    }

    // The model's names inside the window, in the order the walk met them.
    static std::map<std::string, int> Walk(RRect window) {
        std::map<std::string, int> found;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            ++found[rec.name];
        return found;
    }
    std::map<std::string, int> Expected(const RRect& w, unsigned short inactive) const {
        std::map<std::string, int> expected;
        for (const auto& [name, p] : m_model)
            if (p.surface != inactive && p.y <= w.maxY && p.y >= w.minY && p.x >= w.minX && p.x <= w.maxX)
                ++expected[name];
        return expected;
    }

    unsigned RefOf(const std::string& name) {
        SURVCOORD rec{};
        unsigned ref = 0;
        EXPECT_EQ(dbfFindName(const_cast<char*>(name.c_str()), ref, rec), 1) << name;
        return ref;
    }

    std::map<std::string, Placed> m_model;
};

TEST_F(PointWindowWalk, SmallAndLargeWindowsGiveExactlyThePointsInsideThem) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> across(0, 2500);
    std::uniform_int_distribution<int> edge(0, 25);
    int next = 0;
    const auto name = [&] { return "W" + std::to_string(next++); };
    // Scattered points, a crowded block (chains of buckets), and points on
    // block edges and corners.
    for (int i = 0; i < 1500; ++i)
        Place(name(), across(random), across(random), i % 9 == 0 ? 2 : 1);
    std::uniform_real_distribution<double> crowd(1210, 1290);
    for (int i = 0; i < 1100; ++i)
        Place(name(), crowd(random), crowd(random));
    for (int i = 0; i < 200; ++i)
        Place(name(), 100.0 * edge(random), i % 2 ? 100.0 * edge(random) : across(random));

    std::uniform_real_distribution<double> side(0, 70);
    const auto check = [&](const RRect& w, unsigned short inactive) {
        EXPECT_EQ(Walk(w), Expected(w, inactive)) << w.minY << ".." << w.maxY << " x " << w.minX << ".." << w.maxX;
    };
    const auto windows = [&](unsigned short inactive) {
        for (int i = 0; i < 150; ++i) {
            const double y = across(random), x = across(random);
            const double h = side(random), v = side(random);
            check({y + v, y, x, x + h}, inactive);
        }
        for (int i = 0; i < 100; ++i) {
            // On block edges: from an edge, up to one, and a line along one.
            const double y = 100.0 * edge(random), x = 100.0 * edge(random);
            const double h = side(random);
            check({y + h, y, x - h, x}, inactive);
            check({y, y - h, x, x + h}, inactive);
            check({y, y, x - h, x + h}, inactive);
            check({y + 0.0005, y - 0.0005, x - 0.0005, x + 0.0005}, inactive);
        }
        // Single points, exactly.
        auto at = m_model.begin();
        for (int i = 0; i < 40; ++i, std::advance(at, 37)) {
            check({at->second.y, at->second.y, at->second.x, at->second.x}, inactive);
        }
        check({2500, 0, 0, 2500}, inactive);
        check({-10, -60, 2490, 2530}, inactive);  // partly off the site
    };

    windows(0);
    for (int round = 0; round < 3; ++round) {
        // Moves to other blocks, nudges in place, removals and additions.
        std::uniform_int_distribution<int> pick(0, next - 1);
        for (int i = 0; i < 150; ++i) {
            const std::string moved = "W" + std::to_string(pick(random));
            auto found = m_model.find(moved);
            if (found == m_model.end())
                continue;
            const unsigned ref = RefOf(moved);
            SURVCOORD rec{};
            dbfGrabCoord(rec, ref);
            switch (i % 3) {
            case 0:
                rec.y = across(random);
                rec.x = across(random);
                ASSERT_NE(dbfEditCoord(rec, ref), 0u);
                found->second.y = rec.y;
                found->second.x = rec.x;
                break;
            case 1: {
                // Within its block.
                const double y = std::min(std::floor(rec.y / 100), 24.0) * 100 + 1 + 98 * (i % 7) / 7.0;
                const RRect before{rec.y + 5, rec.y - 5, rec.x - 5, rec.x + 5};
                check(before, 0);  // its bucket's positions now kept
                rec.y = y;
                dbfStoreCoord(rec, ref, 0);
                found->second.y = y;
                check(before, 0);
                check({y + 5, y - 5, rec.x - 5, rec.x + 5}, 0);
                break;
            }
            default:
                dbfRemCoord(ref);
                m_model.erase(found);
                break;
            }
        }
        for (int i = 0; i < 100; ++i)
            Place(name(), crowd(random), across(random));
        windows(0);
    }
    dbfSetSurfaceStatus(2, 0, 0);
    windows(2);
}

// A walk with a test of each image meets, in the same order, exactly the
// points a plain walk meets that pass it, in small windows and large ones
// (positions sorted or every record read), a surface put out of use too.
TEST_F(PointWindowWalk, AWalkWithATestMeetsThePointsAPlainWalkMeetsThatPassIt) {
    std::mt19937 random(31);
    std::uniform_real_distribution<double> across(0, 2500);
    std::uniform_real_distribution<double> crowd(1210, 1290);
    for (int i = 0; i < 1500; ++i)
        Add(("A" + std::to_string(i)).c_str(), i < 700 ? crowd(random) : across(random),
            i < 700 ? crowd(random) : across(random), i % 3, i % 5 == 0 ? 2 : 1);
    const tPointImageTest level = [](const tPointImage& image) { return image.Height() == 0; };
    // The start is a plain walk's; every point after it is one the test passed.
    const auto tested = [&](RRect window) {
        std::vector<std::string> names;
        SURVCOORD rec{};
        unsigned ref = dbfStartCoord(rec, &window);
        if (ref != 0 && rec.z == 0)
            names.push_back(rec.name);
        while (ref != 0 && (ref = dbfNextCoordWhere(rec, ref, level)) != 0)
            names.push_back(rec.name);
        return names;
    };
    const auto plainPassing = [&](RRect window) {
        std::vector<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            if (rec.z == 0)
                names.push_back(rec.name);
        return names;
    };
    const RRect windows[] = {
        {1260, 1240, 1240, 1260},  // small, in the crowded block
        {1300, 1200, 1150, 1350},  // over half a block and its neighbours' edges
        {2500, 0, 0, 2500},        // the whole site
        {1256, 1255, 1210, 1290},  // a thin band
    };
    for (const unsigned char status : {3, 0}) {
        dbfSetSurfaceStatus(2, static_cast<char>(status), 0);
        for (const RRect& w : windows) {
            SCOPED_TRACE(testing::Message() << int{status} << " " << w.minY << ".." << w.maxY);
            const std::vector<std::string> expected = plainPassing(w);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(tested(w), expected);
        }
    }
}

}  // namespace
