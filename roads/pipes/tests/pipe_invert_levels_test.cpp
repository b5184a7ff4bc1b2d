#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "database/strings/section_points.h"
#include "pipe_gen_road_fixture.h"
#include "pipes/pipe_invert_levels.h"

namespace {

class PipeInvertLevels : public tPipeGenRoadTest {
protected:
    void SetUp() override {
        tPipeGenRoadTest::SetUp();
        std::vector<tPipeGenStation> road;
        for (int c = 0; c <= 50; c += 10)
            road.push_back({double(c), 100.0 + c / 10.0, "", c == 20});
        MakePipeRoad(road);
        ASSERT_EQ(dbfRoadOpen(), 1);
    }
    void TearDown() override {
        dbfRoadClose();
        tPipeGenRoadTest::TearDown();
    }
    std::vector<std::pair<double, double>> Write(const std::vector<PIPE_NODE>& nodes, int escapeAfter = -1) {
        std::vector<std::pair<double, double>> lines;
        int polls = 0;
        m_finished = WritePipeInverts(
            nodes, 1, [&lines](double c, double z) { lines.emplace_back(c, z); },
            [&] { return ++polls == escapeAfter; });
        return lines;
    }
    bool m_finished = false;
};

const std::vector<PIPE_NODE> kInvertNodes{
    {"", 0.0, 98.0, 0.0, 0}, {"MH1", 15.0, 97.5, 97.0, 1}, {"", 35.0, 96.0, 0.0, 0}, {"", 45.0, 95.5, 0.0, 0}};

}  // namespace

// Every road chainage along the pipe holds in the pipe layer the one point
// (0, invert, 0, 0): a manhole its invert in, the chainages after it levels
// from its invert out; node chainages off the road become road chainages
// with the ground at the centre between their neighbours', all but the
// last node's.
TEST_F(PipeInvertLevels, EachChainageAlongThePipeHoldsItsInvert) {
    const std::vector<std::pair<double, double>> lines = Write(kInvertNodes);
    EXPECT_TRUE(m_finished);
    const std::vector<std::pair<double, double>> expected{{0, 98.0},  {10, 98.0 - 0.5 * 10 / 15}, {15, 97.5},
                                                          {20, 96.75}, {30, 96.25},               {35, 96.0},
                                                          {40, 95.75}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(lines[i].second, expected[i].second, 1e-9) << i;
        const XSECTION pipe = SectionAt(expected[i].first, kPipeLayer);
        ASSERT_EQ(pipe.count, 1) << expected[i].first;
        EXPECT_DOUBLE_EQ(pipe.points[0].offset, 0.0);
        // The file keeps levels in single precision.
        EXPECT_NEAR(pipe.points[0].elevation, expected[i].second, 1e-4);
        EXPECT_DOUBLE_EQ(pipe.points[0].identifier, 0.0);
        EXPECT_EQ(pipe.points[0].code, 0);
    }
    EXPECT_EQ(SectionAt(50, kPipeLayer).count, 0);
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 10, 15, 20, 30, 35, 40, 50}));
    // The new chainages' ground: the shape before them, the centre between
    // the neighbours' centres.
    for (const auto& [c, centre] : std::vector<std::pair<double, double>>{{15, 101.5}, {35, 103.5}}) {
        const XSECTION ground = SectionAt(c, 1);
        double level = 0;
        ASSERT_EQ(dbfSectElevation(0.0, &ground, level), 1) << c;
        EXPECT_NEAR(level, centre, 1e-4) << c;
    }
    EXPECT_EQ(SectionAt(15, 1).count, 3);
}

// A last node at a road chainage without ground there gets its invert and a
// centre of ground between the chainages either side.
TEST_F(PipeInvertLevels, TheLastNodeAtARoadChainageWithoutGroundGetsACentre) {
    ASSERT_EQ(dbfDelChainage(30), 1);
    CHGBASE record{};
    ASSERT_NE(dbfInsertChainage(30, &record), 0u);
    const std::vector<std::pair<double, double>> lines = Write({{"", 10.0, 98.0, 0.0, 0}, {"", 30.0, 97.0, 0.0, 0}});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), (std::pair<double, double>{30.0, 97.0}));
    const XSECTION ground = SectionAt(30, 1);
    ASSERT_EQ(ground.count, 1);
    EXPECT_NEAR(ground.points[0].elevation, 103.0, 1e-4);
    EXPECT_EQ(SectionAt(30, kPipeLayer).count, 1);
}

TEST_F(PipeInvertLevels, EscapeKeepsWhatWasWrittenAndNotTheLastNode) {
    const std::vector<std::pair<double, double>> lines = Write(kInvertNodes, 2);
    EXPECT_FALSE(m_finished);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(SectionAt(30, kPipeLayer).count, 1);
    EXPECT_EQ(SectionAt(35, kPipeLayer).count, 0);
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 10, 15, 20, 30, 40, 50}));
}

TEST_F(PipeInvertLevels, NoNodesWriteNothing) {
    EXPECT_TRUE(Write({}).empty());
    EXPECT_EQ(SectionAt(0, kPipeLayer).count, 0);
}
