// Long sections along named bend points over grounds whose model is exact (a
// tilted plane, a ridge whose crest is a grid line, a flat site): every point
// stored in the road lies on the ground within a millimetre, at the chainage
// its plan position gives.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "long_section_fixture.h"

namespace {

struct LongGroundCase {
    const char* what;
    double (*ground)(double y, double x);
    std::vector<std::pair<double, double>> bends;  // y, x
    std::string dialog;                             // the extraction dialog's answers
    double start = 0;                               // the first bend point's chainage
    int roadId = 1;                                 // [Global] RoadId before the run
    double minDistance = 0;
    int profilePoints = -1;  // -1: some, not counted
};

double Flat(double, double) {
    return 50;
}

class LongExtractGround : public LongSectionTest {};

TEST_F(LongExtractGround, EveryStoredPointLiesOnTheGroundAtItsChainage) {
    const std::vector<std::pair<double, double>> across = {{1015, 2012}, {1105, 2090}, {1180, 2185}};
    const LongGroundCase cases[] = {
        {"plane, every crossing", Plane, across, "", 0, 1, 0, -1},
        {"plane, points 5 apart at least", Plane, across, "type 1004 5", 0, 1, 5, -1},
        {"ridge crossed", Ridge, {{1030, 2050}, {1170, 2150}}, "", 0, 1, 0, -1},
        {"no line between the bend points", Plane, {{1002, 2001}, {1004, 2001.5}}, "", 0, 1, 0, 0},
        {"flat ground", Flat, across, "", 0, 1, 0, -1},
        {"chainages from 1000", Plane, across, "", 1000, 1, 0, -1},
        {"road number 0 goes to road 1", Plane, across, "", 0, 0, 0, -1},
        {"road number past the most roads goes to road 1", Plane, across, "", 0, 101, 0, -1},
    };
    for (const LongGroundCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {  // each case on a project of its own
            TearDown();
            SetUp();
        }
        Site(c.ground);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.bends.size(); ++i) {
            names.push_back("BEND" + std::to_string(i + 1));
            Point(names.back(), c.bends[i].first, c.bends[i].second, 0, kBendSurface);
        }
        coreSetJobDefaultInt("Global", "RoadId", c.roadId);
        AnswerByName(c.dialog, names, c.start);
        uiQueueAnswer(IDYES);  // "Add section to road 1"
        Start(terrainLongSectionExtract);
        ASSERT_EQ(Boxes("Add Section").size(), 1u);
        EXPECT_EQ(Boxes("Add Section")[0].text, "Add section to road 1");
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), 1);

        std::vector<Bend> bends;
        double chainage = c.start;
        for (std::size_t i = 0; i < c.bends.size(); ++i) {
            if (i > 0)
                chainage += std::hypot(c.bends[i].first - c.bends[i - 1].first,
                                       c.bends[i].second - c.bends[i - 1].second);
            bends.push_back({c.bends[i].first, c.bends[i].second, chainage});
        }
        const std::vector<StoredLongPoint> stored = Stored();
        ASSERT_GE(stored.size(), c.bends.size());
        int named = 0, profile = 0;
        double lastProfile = -1e9;
        for (const StoredLongPoint& p : stored) {
            SCOPED_TRACE(p.chainage);
            if (p.kind == 5) {
                ASSERT_LT(named, static_cast<int>(bends.size()));
                EXPECT_EQ(p.name, names[named]);
                EXPECT_NEAR(p.chainage, bends[named].chainage, 1e-3);
                EXPECT_NEAR(p.y, bends[named].y, 1e-6);
                EXPECT_NEAR(p.x, bends[named].x, 1e-6);
                EXPECT_NEAR(p.elevation, c.ground(p.y, p.x), 1e-3);
                ++named;
            } else {
                EXPECT_EQ(p.kind, 6);
                const auto [y, x] = AlongBends(bends, p.chainage);
                EXPECT_NEAR(p.elevation, c.ground(y, x), 1e-3);
                EXPECT_GT(p.chainage - lastProfile, c.minDistance);
                lastProfile = p.chainage;
                ++profile;
            }
        }
        EXPECT_EQ(named, static_cast<int>(bends.size()));
        if (c.profilePoints >= 0)
            EXPECT_EQ(profile, c.profilePoints);
        else
            EXPECT_GT(profile, 0);
    }
}

}  // namespace
