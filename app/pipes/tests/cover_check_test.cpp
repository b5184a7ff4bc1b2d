#include "cover_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "cover_check_fixture.h"
#include "cover_pipe_height.h"

namespace {

// Ground of a valley square to y = 50 whose lowest cover over a 300 mm pipe
// (330 mm to its top) from A at y = 0 to B at y = 100, invert 98 falling 1 %,
// is 0.9 m at 50 m, 0.02 m more each metre either way.
double CoverValley(double y, double /*x*/) {
    return 98 - 0.01 * y + 0.33 + 0.9 + 0.02 * std::fabs(y - 50);
}

// A plane rising 2 % to +y and falling 1 % to +x.
double CoverPlane(double y, double x) {
    return 100 + 0.02 * y - 0.01 * x;
}

class CoverWalk : public CoverCheckTest {
protected:
    std::vector<CoverFinding> Check(int kind, double tolerance) {
        CoverCheckSettings check;
        check.kind = kind;
        check.settings = kind == 1 ? dbfStormGetIniFile() : dbfSewerGetIniFile();
        check.surface = static_cast<unsigned short>(check.settings->ReadInt("Quorvale", "Soft", 0));
        check.search = check.settings->ReadInt("Quorvale", "SoftSeek", 0);
        check.tolerance = tolerance;
        std::vector<CoverFinding> findings;
        m_unread = coverCheckLinks(check, m_stop, [&](const CoverFinding& f) {
            findings.push_back(f);
            for (double value : {f.coverA, f.coverB, f.lowestCover, f.distance, f.xA, f.yA, f.xB, f.yB})
                EXPECT_TRUE(std::isfinite(value)) << f.link;
            if (m_stopAtFirst)
                m_stop = true;
        });
        return findings;
    }
    struct Lowest {
        const char* link;
        double cover, distance;
    };
    // The findings' links in order, each with its lowest cover and where.
    static void ExpectLowest(const std::vector<CoverFinding>& findings, const std::vector<Lowest>& expected,
                             double near) {
        ASSERT_EQ(findings.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(findings[i].link, expected[i].link);
            EXPECT_NEAR(findings[i].lowestCover, expected[i].cover, near) << expected[i].link;
            EXPECT_NEAR(findings[i].distance, expected[i].distance, near) << expected[i].link;
        }
    }
    static std::vector<std::string> Links(const std::vector<CoverFinding>& findings) {
        std::vector<std::string> links;
        for (const CoverFinding& f : findings)
            links.push_back(f.link);
        return links;
    }

    std::vector<std::string> m_unread;
    bool m_stop = false;
    bool m_stopAtFirst = false;
};

TEST_F(CoverWalk, ALinkIsReportedWhenItsLowestCoverIsBelowTheGradeLessTheTolerance) {
    MakeGround(CoverValley, -10, 110, -10, 10);
    struct Case {
        int kind;
        double tolerance;
        bool reported;
    } cases[] = {{0, 0.05, true}, {0, 0.15, false}, {1, 0.05, true}, {1, 0.15, false}};
    for (const Case& c : cases) {
        OpenNetwork(c.kind, {{"A", "B", 0, 0, 98, 1, 1.2}, {"B", "", 100, 0, 97, 1, 0.8}});
        const std::vector<CoverFinding> findings = Check(c.kind, c.tolerance);
        ASSERT_EQ(findings.size(), c.reported ? 1U : 0U) << c.kind << " " << c.tolerance;
        if (!c.reported)
            continue;
        const CoverFinding& f = findings[0];
        EXPECT_EQ(f.link, "Node A to Node B");
        EXPECT_DOUBLE_EQ(f.coverA, 1.2);
        EXPECT_DOUBLE_EQ(f.coverB, 0.8);
        EXPECT_NEAR(f.lowestCover, 0.9, 1e-6);
        EXPECT_NEAR(f.distance, 50, 1e-6);
        EXPECT_DOUBLE_EQ(f.yA, 0);
        EXPECT_DOUBLE_EQ(f.yB, 100);
        EXPECT_TRUE(m_unread.empty());
    }
}

// The same ground under links of equal covers, a reservoir and outfalls.
TEST_F(CoverWalk, EqualCoversReservoirsAndOutfalls) {
    MakeGround(CoverValley, -10, 110, -30, 30);
    OpenNetwork(0, {
                       // 0.9 below 0.95 - 0.04, not below 0.95 - 0.06 (two tolerances below)
                       {"E1", "E2", 0, 0, 98, 1, 0.95},
                       {"E2", "", 100, 0, 97, 1, 0.95},
                       // A reservoir reaches no height over its invert: 1.23 m, not 0.9 m.
                       {"R1", "R2", 0, 20, 98, 1, 1.2, "Reservoir"},
                       {"R2", "", 100, 20, 97, 1, 1.2, "Reservoir"},
                   });
    EXPECT_EQ(Links(Check(0, 0.04)), (std::vector<std::string>{"Node E1 to Node E2"}));
    EXPECT_TRUE(Check(0, 0.06).empty());
    // Reported only where it needs more than 1.23 m.
    OpenNetwork(0, {{"R1", "R2", 0, 20, 98, 1, 1.25, "Reservoir"}, {"R2", "", 100, 20, 97, 1, 1.25}});
    const std::vector<CoverFinding> reservoir = Check(0, 0);
    ASSERT_EQ(reservoir.size(), 1U);
    EXPECT_NEAR(reservoir[0].lowestCover, 1.23, 1e-6);
}

// On a plane the cover runs straight, lowest at one end: at A one way, at B
// the other (worked out apart from the walk: 1.17 at 0 and 0.67 at 100).
TEST_F(CoverWalk, OnASlopingPlaneTheLowestCoverIsAtTheEndTheGroundFallsTo) {
    MakeGround(CoverPlane, -10, 90, -10, 70);
    OpenNetwork(0, {
                       {"A1", "B1", 0, 0, 98.5, 0.5, 1.2},
                       {"B1", "", 80, 60, 98, 0.5, 0.8},
                       {"A2", "B2", 80, 60, 99.5, 0.5, 1.2},
                       {"B2", "", 0, 0, 99, 0.5, 0.8},
                   });
    const std::vector<CoverFinding> findings = Check(0, 0);
    ExpectLowest(findings, {{"Node A1 to Node B1", 1.17, 0}, {"Node A2 to Node B2", 0.67, 100}}, 1e-6);
    ASSERT_EQ(findings.size(), 2U);
    EXPECT_DOUBLE_EQ(findings[1].yA, 80);
    EXPECT_DOUBLE_EQ(findings[1].xA, 60);
    EXPECT_DOUBLE_EQ(findings[1].yB, 0);
    EXPECT_DOUBLE_EQ(findings[1].xB, 0);
}

// Oblique links over the valley's fold, one each way, on the storm table:
// point C where the link crosses y = 50, worked out apart from the terrain
// (the ground function at both ends and at that crossing): 0.592130 at
// 49.016278 and 0.987351 at 46.837777, of about 1.0955 required.
TEST_F(CoverWalk, AnObliqueLinkIsLowestWhereItCrossesTheFoldEitherWay) {
    MakeGround(CoverValley, -10, 110, -30, 30);
    OpenNetwork(1, {
                       {"A1", "B1", 5, -17, 98.2, 0.8, 1.3},
                       {"B1", "", 93, 21, 97, 1, 0.9},
                       {"A2", "B2", 93, 21, 97.6, 0.4, 0.9},
                       {"B2", "", 5, -17, 97, 1, 1.3},
                   });
    ExpectLowest(Check(1, 0.105),
                 {{"Node A1 to Node B1", 0.592130, 49.016278}, {"Node A2 to Node B2", 0.987351, 46.837777}},
                 1e-6);
    EXPECT_EQ(Links(Check(1, 0.11)), (std::vector<std::string>{"Node A1 to Node B1"}));
}

// The table's ground level at a manhole is the ground there, lower than the
// model or off its edge. Flat ground at 100 to y = 60: 1.67 m over the pipe
// at A, 0.01 m more each metre towards B at y = 100.
TEST_F(CoverWalk, TheManholesGroundLevelCountsAtEitherEnd) {
    MakeGround([](double, double) { return 100.0; }, -10, 60, -10, 10);
    struct Case {
        const char* name;
        std::optional<double> groundA, groundB;
        double yA, yB;
        bool reported;
        double lowest, distance;
    } cases[] = {
        {"low at A", 99.4, {}, 0, 50, true, 1.07, 0},
        {"low at B", {}, 98.5, 0, 50, true, 0.67, 50},
        {"B off the model", {}, 100, 0, 100, false, 0, 0},
        {"both off the model", 100, 100, 200, 300, false, 0, 0},
        {"both off the model, B low", 100, 98.5, 200, 300, true, 1.17, 100},
    };
    for (const Case& c : cases) {
        CoverNodeRow a{"A", "B", c.yA, 0, 98, 1, 1.2};
        CoverNodeRow b{"B", "", c.yB, 0, 97, 1, 1.2};
        a.ground = c.groundA;
        b.ground = c.groundB;
        OpenNetwork(0, {a, b});
        const std::vector<CoverFinding> findings = Check(0, 0);
        ASSERT_EQ(findings.size(), c.reported ? 1U : 0U) << c.name;
        if (c.reported) {
            EXPECT_NEAR(findings[0].lowestCover, c.lowest, 1e-6) << c.name;
            EXPECT_NEAR(findings[0].distance, c.distance, 1e-6) << c.name;
        }
    }
}

// A node of no record of its own is named, and its link is not measured to
// the last link's end (whatever end it took, 5 m would be missing); the walk
// goes on with the next link.
TEST_F(CoverWalk, ALinkToANodeOfNoRecordIsSkippedAndNamed) {
    MakeGround(CoverValley, -10, 110, -30, 30);
    OpenNetwork(0, {
                       {"A", "B", 0, 0, 98, 1, 1.2},
                       {"B", "", 100, 0, 97, 1, 0.8},
                       {"C", "GONE", 0, 20, 98, 1, 5},
                       {"D", "B", 0, -20, 98, 1, 1.2},
                   });
    EXPECT_EQ(Links(Check(0, 0.05)), (std::vector<std::string>{"Node A to Node B", "Node D to Node B"}));
    EXPECT_EQ(m_unread, (std::vector<std::string>{"Node C to Node GONE"}));
}

// Two nodes on one plan position need the larger of their covers.
TEST_F(CoverWalk, NodesOnOnePositionNeedTheLargerCover) {
    MakeGround(CoverPlane, -10, 30, -10, 30);
    // Ground 100 at (0, 0); the pipe top at 98.8: cover 1.2.
    struct Case {
        double coverA, coverB;
        bool reported;
    } cases[] = {{1.0, 1.5, true}, {1.5, 1.0, true}, {1.0, 1.1, false}, {1.3, 1.3, true}};
    for (const Case& c : cases) {
        OpenNetwork(0, {{"P", "Q", 0, 0, 98.47, 0, c.coverA}, {"Q", "", 0, 0, 98.47, 0, c.coverB}});
        const std::vector<CoverFinding> findings = Check(0, 0);
        ASSERT_EQ(findings.size(), c.reported ? 1U : 0U) << c.coverA << " " << c.coverB;
        if (c.reported) {
            EXPECT_NEAR(findings[0].lowestCover, 1.2, 1e-6);
        }
    }
}

TEST_F(CoverWalk, TheStopFlagEndsTheWalkAfterTheCurrentLink) {
    MakeGround(CoverValley, -10, 110, -30, 30);
    OpenNetwork(1, {
                       {"A", "B", 0, 0, 98, 1, 1.2},
                       {"B", "", 100, 0, 97, 1, 0.8},
                       {"C", "B", 0, 20, 98, 1, 1.2},
                   });
    m_stopAtFirst = true;
    EXPECT_EQ(Links(Check(1, 0)), (std::vector<std::string>{"Node A to Node B"}));
}

TEST(CoverRequired, GradesFromAToBAndTakesTheLargerOnOnePosition) {
    struct Case {
        double a, b, distance, length, required;
    } cases[] = {
        {1.2, 0.8, 50, 100, 1.0},  {0.8, 1.2, 25, 100, 0.9}, {1.2, 0.8, 0, 100, 1.2},
        {1.2, 0.8, 100, 100, 0.8}, {1.2, 1.2, 40, 0, 1.2},   {1.0, 1.5, 0, 0, 1.5},
        {1.5, 1.0, 0, 0, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(coverRequiredAt(c.a, c.b, c.distance, c.length), c.required, 1e-12)
            << c.a << " " << c.b << " " << c.distance << " " << c.length;
}

class CoverHeight : public CoverCheckTest {};

TEST_F(CoverHeight, PipesReachHalfTheirWallAboveTheNominalSizeSectionsTheirOverallHeight) {
    OpenNetwork(0, {},
                "[Link Type 1]\nName=Concrete\nSet1=300,290,360\nSet2=375,365,456\n"
                "[Link Type 2]\nName=Culvert\nType=Box\nSet1=1200,600,1300,700\nSet2=1500,600,1600,750\n"
                "Set3=1200,900,1300,1050\n"
                "[Link Type 3]\nName=Swale\nType=Open Drain\nSet1=300,200,500\n"
                "[Link Type 4]\nName=Arch\nType=Portal\nSet1=1800,1200,1900,1400\n"
                "[Link Type 5]\nName=Concrete\nType=Pipe\nSet1=300,290,380\n"
                "[Link Type 6]\nName=Special\nType=Custom\nSet1=900,450,1000,520,0.5,2.0,1.2,0.4,50,1\n"
                "[Link Type 8]\nName=Hidden\nType=Pipe\nSet1=300,290,360\n");
    TINIFile* settings = dbfSewerGetIniFile();
    struct Case {
        const char* type;
        int size1, size2, height;
    } cases[] = {
        {"Concrete", 300, 0, 340},     // the later section's row wins: 300 + 80 / 2
        {"Concrete", 375, 0, 415},     // 375 + 81 / 2, cut to a whole millimetre
        {"Concrete", 250, 0, 0},       // no such size
        {"Culvert", 1200, 900, 1050},  // the row of both sizes, past the first of 1200
        {"Culvert", 1200, 600, 700},  {"Culvert", 1200, 750, 0}, {"Arch", 1800, 1200, 1400},
        {"Special", 900, 450, 520},   {"Swale", 300, 200, 0},    {"Reservoir", 300, 0, 0},
        {"Hidden", 300, 0, 0},        {"Nothing", 300, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coverPipeHeight(settings, c.type, c.size1, c.size2), c.height)
            << c.type << " " << c.size1 << " " << c.size2;
}

}  // namespace
