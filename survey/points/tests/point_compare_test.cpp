// The compare through its dialog and the filter sheet on a real point
// database: hand-worked report lines, the radius and height difference at
// their limits, a cluster, the start surface, the settings kept, and an
// asymmetric cloud against a brute-force search of every pair.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "survey/entry/point_scan.h"
#include "survey/points/point_compare.h"
#include "screen_fixture.h"

namespace {

class PointCompare : public tScreenTest {
protected:
    // The compare with the dialog answered by script and the filter sheet
    // taken as the project has it.
    void Compare(const std::string& script) {
        m_report.Clear();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        surveyPointCompare();
    }
    std::string Script(double radius, int option, double heightDiff, std::uint16_t surface = 1) const {
        char text[160];
        std::snprintf(text, sizeof text, "type 1069 %.4f; type 1072 %.4f; check %d; select 1005 %s", radius,
                      heightDiff, option == 1 ? 1070 : 1071, Surface(surface).c_str());
        return text;
    }
    // The pairs listed, by the names at the start of each line and after
    // the coordinates.
    std::vector<std::pair<std::string, std::string>> Pairs() const {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const std::string& line : Body("  ====   ")) {
            char first[32] = "", second[32] = "";
            double a = 0, b = 0;
            if (std::sscanf(line.c_str(), "%31s %lf %lf %31s", first, &a, &b, second) == 4)
                pairs.emplace_back(first, second);
        }
        return pairs;
    }
};

TEST_F(PointCompare, ListsEachExaminedPointWithItsFirstNeighbourAsWorkedByHand) {
    AddPoint("A1", 1000, 2000, 10);
    AddPoint("A2", 1000.3, 2000.3999, 10.25);  // 0.49992 away
    Compare(Script(0.5, 1, 0.5));
    EXPECT_EQ(LinesFrom("  Compare")[0], "  Compare Coordinates ( Radius 0.500 )");
    EXPECT_EQ(LinesFrom("  Compare")[1], "  ====================================");
    EXPECT_EQ(LinesFrom("  Name")[0],
              "  Name                  H            V         Name               DH     DV    Dist    Dz");
    const std::vector<std::string> body = Body("  ====   ");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0], "  A1                 1000.000     2000.000     A2               -0.300 -0.400  0.500 -0.250");

    // North-east drawings list x first, the heading's letters too.
    NorthEast(true);
    Compare(Script(0.5, 1, 0.5));
    EXPECT_EQ(LinesFrom("  Name")[0],
              "  Name                  V            H         Name               DV     DH    Dist    Dz");
    ASSERT_EQ(Body("  ====   ").size(), 1u);
    EXPECT_EQ(Body("  ====   ")[0],
              "  A1                 2000.000     1000.000     A2               -0.400 -0.300  0.500 -0.250");
}

TEST_F(PointCompare, ARadiusIsExclusiveAndAHeightDifferenceToo) {
    AddPoint("A1", 1000, 2000, 10);
    AddPoint("A2", 1000.3, 2000.3999, 10);  // within 0.5
    AddPoint("B1", 1100, 2000, 10);
    AddPoint("B2", 1100.3, 2000.4, 10);  // 0.5 exactly
    AddPoint("C1", 1200, 2000, 5);
    AddPoint("C2", 1200.06, 2000.08, 5.6);  // 0.1 in plan, 0.6 in height
    AddPoint("D1", 1300, 2000, 5);
    AddPoint("D2", 1300.06, 2000.08, 4.6);  // 0.1 in plan, 0.4 in height
    AddPoint("E1", 1400, 2000, 5);
    AddPoint("E2", 1400.06, 2000.08, 5.5);  // 0.5 in height exactly
    AddPoint("G1", 1500, 2000, 10);
    AddPoint("G2", 1500, 1999.5001, 10);  // 0.4999 down
    AddPoint("H1", 1600, 2000, 10);
    AddPoint("H2", 1599.5, 2000, 10);  // 0.5 across, exactly
    using Pairs_ = std::vector<std::pair<std::string, std::string>>;
    Compare(Script(0.5, 1, 0.5));
    EXPECT_EQ(Pairs(), (Pairs_{{"A1", "A2"}, {"C1", "C2"}, {"D1", "D2"}, {"E1", "E2"}, {"G1", "G2"}}));
    Compare(Script(0.5, 2, 0.5));
    EXPECT_EQ(LinesFrom("  Compare")[0], "  Compare Coordinates ( Radius 0.500 / Difference 0.500 )");
    EXPECT_EQ(Pairs(), (Pairs_{{"A1", "A2"}, {"D1", "D2"}, {"G1", "G2"}}));
}

TEST_F(PointCompare, AClusterListsItsFirstPairAndTheSecondPointWithTheThird) {
    AddPoint("E1", 1400, 2000);
    AddPoint("E2", 1400.2, 2000.05);
    AddPoint("E3", 1400.4, 2000.1);
    Compare(Script(0.5, 1, 0.5));
    using Pairs_ = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Pairs(), (Pairs_{{"E1", "E2"}, {"E2", "E3"}}));
    // The listed points hold the mark, the last one none.
    const auto points = StoredPoints();
    EXPECT_EQ(surveyMark(points.at("E1")), 1);
    EXPECT_EQ(surveyMark(points.at("E2")), 1);
    EXPECT_EQ(surveyMark(points.at("E3")), 0);
}

TEST_F(PointCompare, OnlyPointsOfTheInitialSurfaceAreExaminedButAnyAreNeighbours) {
    AddPoint("F1", 1500, 2000, 0, 2);
    AddPoint("F2", 1500.1, 2000.2, 0, 1);
    Compare(Script(0.5, 1, 0.5, 1));
    using Pairs_ = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Pairs(), (Pairs_{{"F2", "F1"}}));
    Compare(Script(0.5, 1, 0.5, 2));
    EXPECT_EQ(Pairs(), (Pairs_{{"F1", "F2"}}));
}

TEST_F(PointCompare, TheChoiceIsKeptInTheProjectAndOpensTheNextCompare) {
    AddPoint("A1", 1000, 2000, 10);
    AddPoint("A2", 1000.3, 2000.3999, 10.7);
    // Nothing stored yet: surface 2, 0.5, and the height difference checked.
    Compare("select 1005 " + Surface(1));
    EXPECT_EQ(LinesFrom("  Compare")[0], "  Compare Coordinates ( Radius 0.500 / Difference 0.500 )");
    EXPECT_TRUE(Pairs().empty());
    Compare(Script(0.75, 1, 0.8126, 1));
    char text[32];
    coreGetJobDefault("ComparePoints", "ScreenDist", "", text, sizeof text);
    EXPECT_STREQ(text, "0.750");
    coreGetJobDefault("ComparePoints", "HeightDiff", "", text, sizeof text);
    EXPECT_STREQ(text, "0.813");
    EXPECT_EQ(coreGetJobDefaultInt("ComparePoints", "ScreenAction", 0), 1);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "WorkSurf", 0), 1);
    Compare("");
    EXPECT_EQ(LinesFrom("  Compare")[0], "  Compare Coordinates ( Radius 0.750 )");
    EXPECT_EQ(Pairs().size(), 1u);
}

TEST_F(PointCompare, CancelInTheDialogOrTheFilterSheetListsNothing) {
    AddPoint("A1", 1000, 2000);
    AddPoint("A2", 1000.1, 2000);
    uiQueueAnswer(IDCANCEL);
    surveyPointCompare();
    EXPECT_EQ(m_report.GetLineCount(), 0);
    uiQueueAnswer(IDOK, Script(0.5, 1, 0.5));
    uiQueueAnswer(IDCANCEL);
    surveyPointCompare();
    EXPECT_EQ(m_report.GetLineCount(), 0);
    EXPECT_EQ(surveyMark(StoredPoints().at("A1")), 0);
}

// Clusters of random size and spread on two surfaces, heights scattered:
// the report against every pair searched by brute force in the walk's order.
TEST_F(PointCompare, AnAsymmetricCloudAgainstABruteForceSearchOfEveryPair) {
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> across(-40, 55), spread(0, 1.2), unit(0, 1);
    int number = 0;
    for (int cluster = 0; cluster < 120; ++cluster) {
        const double y = 3000 + across(random), x = 7000 + 1.3 * across(random);
        const int size = 1 + static_cast<int>(unit(random) * 5);
        for (int k = 0; k < size; ++k) {
            const std::string name = "Q" + std::to_string(++number);
            AddPoint(name.c_str(), y + spread(random) - 0.4, x + spread(random) * 0.7, 100 + 2 * unit(random),
                     unit(random) < 0.3 ? 2 : 1);
        }
    }
    for (const int option : {1, 2}) {
        SCOPED_TRACE(option);
        const double radius = 0.6, heightDiff = 0.9;
        const std::vector<tMet> walk = Walk();
        std::vector<bool> marked(walk.size(), false);
        std::vector<std::pair<std::string, std::string>> expected;
        for (std::size_t p = 0; p < walk.size(); ++p) {
            const SURVCOORD& a = walk[p].rec;
            if ((a.surface & 0xff) != 1)
                continue;
            for (std::size_t q = 0; q < walk.size(); ++q) {
                const SURVCOORD& b = walk[q].rec;
                if (q == p || marked[q])
                    continue;
                const double d = std::sqrt((a.y - b.y) * (a.y - b.y) + (a.x - b.x) * (a.x - b.x));
                if (d >= radius - 1e-9 || (option == 2 && std::fabs(a.z - b.z) >= heightDiff - 1e-9))
                    continue;
                marked[p] = true;
                expected.emplace_back(a.name, b.name);
                break;
            }
        }
        Compare(Script(radius, option, heightDiff, 1));
        EXPECT_GT(expected.size(), 40u);
        EXPECT_EQ(Pairs(), expected);
    }
}

}  // namespace
