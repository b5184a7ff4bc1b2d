// Level generation into layer 128 of a road's sections, and its listing.

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "escape_at_report_line.h"
#include "platform/ui/wnd.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "vertical_fixture.h"

namespace {

// +2 % to -3 % through a 100 m crest at 100, then -3 % to the end at 200:
// the curve runs from 50 to 150, its high point at 90.
const char* const kThreeVPIs =
    "[Vazuv]\nRange=0,0\n"
    "[LeftVertAlignment]\n0.000,100.000,0.000\n100.000,102.000,100.000\n200.000,99.000,0.000\n";

// The section file keeps levels as single-precision numbers.
constexpr double kLevelStoredTolerance = 2e-5;

double CrestLevel(double x) {
    if (x <= 50)
        return 100 + 0.02 * x;
    if (x >= 150)
        return 102 - 0.03 * (x - 100);
    const double u = x - 50;
    return 101 + 0.02 * u - 0.05 * u * u / 200.0;
}

}  // namespace

class VerticalLevelsTest : public VerticalTest {
protected:
    void SetUp() override {
        VerticalTest::SetUp();
        // The design sequence shows its dialogs: the run is listed, on the
        // screen as the print manager is answered.
        coreSetJobDefault("Vazuv", "AutoEdit", "0,1,0,0,0,0,0,0");
    }
    // Each side's listing asks the print manager once.
    static void ReportsAccepted(int count) {
        uiClearAnswers();
        for (int i = 0; i < count; ++i)
            uiQueueAnswer(IDOK);
    }
    // The levels made with the listing accepted, and its lines after the
    // four headings.
    std::vector<std::string> ListedBody(CVerticalAlignment& alignment) {
        ReportsAccepted(1);
        EXPECT_EQ(alignment.GenerateLevels(0), 1);
        const std::vector<std::string> lines = ReportLines();
        if (lines.size() <= 4) {
            ADD_FAILURE() << "the listing holds no more than its headings";
            return {};
        }
        return {lines.begin() + 4, lines.end()};
    }
};

TEST_F(VerticalLevelsTest, EverySectionOfTheRoadGetsItsLevelAndTheListingNamesTheKeyPoints) {
    MakeSections(ChainagesEvery(10, 0, 200), {{-4, 95}, {0, 96}, {3, 97}});
    CVerticalAlignment* alignment = Made(kThreeVPIs);
    ASSERT_NE(alignment, nullptr);
    ReportsAccepted(1);
    verticalState().changed = 1;
    EXPECT_EQ(alignment->GenerateLevels(0), 1);
    for (const double c : ChainagesEvery(10, 0, 200)) {
        const auto points = LevelPoints(c);
        ASSERT_EQ(points.size(), 1u) << c;
        EXPECT_EQ(points[0].first, 0.0) << c;
        EXPECT_NEAR(points[0].second, CrestLevel(c), kLevelStoredTolerance) << c;
    }
    EXPECT_EQ(verticalState().changed, 0);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    // The wait cursor is gone with the run: the frame takes commands.
    EXPECT_EQ(cadLibrary().waitCount, 0);
    // Step 4 of the design sequence done.
    char list[64];
    coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
    EXPECT_STREQ(list, "1,1,1,1,0,1,1,1");

    const std::vector<std::string> expected = {
        "  Single Carriageway",
        "  ==================",
        "     Chainage      Elevation",
        "     ========      =========",
        "        0.000        100.000       E. V. C.",
        "       10.000        100.200       ",
        "       20.000        100.400       ",
        "       30.000        100.600       ",
        "       40.000        100.800       ",
        "       50.000        101.000       B. V. C.",
        "       60.000        101.175       ",
        "       70.000        101.300       ",
        "       80.000        101.375       ",
        "       90.000        101.400       High/Low point",
        "      100.000        101.375       ",
        "      110.000        101.300       ",
        "      120.000        101.175       ",
        "      130.000        101.000       ",
        "      140.000        100.775       ",
        "      150.000        100.500       E. V. C.",
        "      160.000        100.200       ",
        "      170.000         99.900       ",
        "      180.000         99.600       ",
        "      190.000         99.300       ",
        "      200.000         99.000       B. V. C.",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(VerticalLevelsTest, KeyPointsBetweenSectionsAreListedInOrder) {
    // Sections every 25 m: the BVC at 50 falls on one, the high point at 90
    // and the EVC at 150 between others.
    MakeSections({0, 25, 75, 100, 125, 175, 200});
    CVerticalAlignment* alignment = Made(kThreeVPIs);
    const std::vector<std::string> body = ListedBody(*alignment);
    const std::vector<std::string> expected = {
        "        0.000        100.000       E. V. C.",
        "       25.000        100.500       ",
        "       50.000        101.000       B. V. C.",
        "       75.000        101.344       ",
        "       90.000        101.400       High/Low point",
        "      100.000        101.375       ",
        "      125.000        101.094       ",
        "      150.000        100.500       E. V. C.",
        "      175.000         99.750       ",
        "      200.000         99.000       B. V. C.",
        "",
    };
    EXPECT_EQ(body, expected);
}

TEST_F(VerticalLevelsTest, AVPIWithoutACurveIsListedByItsHighPointOrAsAnEVCNeverAsABVC) {
    // +2 % to +1 % at 100 on a section; +1 % to -2 % at 190, a high point
    // between the sections at 175 and 200.
    MakeSections({0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300});
    CVerticalAlignment* alignment =
        Made("[Vazuv]\nRange=0,0\n[LeftVertAlignment]\n0,100,0\n100,102,0\n190,102.9,0\n300,100.7,0\n");
    const std::vector<std::string> body = ListedBody(*alignment);
    const std::vector<std::string> expected = {
        "        0.000        100.000       E. V. C.",
        "       25.000        100.500       ",
        "       50.000        101.000       ",
        "       75.000        101.500       ",
        "      100.000        102.000       E. V. C.",
        "      125.000        102.250       ",
        "      150.000        102.500       ",
        "      175.000        102.750       ",
        "      190.000        102.900       High/Low point",
        "      190.000        102.900       E. V. C.",
        "      200.000        102.700       ",
        "      225.000        102.200       ",
        "      250.000        101.700       ",
        "      275.000        101.200       ",
        "      300.000        100.700       B. V. C.",
        "",
    };
    EXPECT_EQ(body, expected);
}

TEST_F(VerticalLevelsTest, TheRangeLimitsTheRunAndSectionsPastTheLastVPIKeepTheirs) {
    MakeSections(ChainagesEvery(10, 0, 300), {{0, 500}});
    CVerticalAlignment* alignment =
        Made("[Vazuv]\nRange=30,250\n[LeftVertAlignment]\n0,100,0\n100,102,100\n200,99,0\n");
    ASSERT_EQ(alignment->GenerateLevels(0), 1);
    for (const double c : ChainagesEvery(10, 0, 300)) {
        const auto points = LevelPoints(c);
        ASSERT_EQ(points.size(), 1u) << c;
        EXPECT_NEAR(points[0].second, c >= 30 && c <= 200 ? CrestLevel(c) : 500.0, kLevelStoredTolerance)
            << c;
    }
}

TEST_F(VerticalLevelsTest, ADualRoadKeepsOnePointPerSideWhereTheLeftChainEndsEarly) {
    MakeSections(ChainagesEvery(10, 0, 200));
    CVerticalAlignment* alignment = Made(
        "[Vazuv]\nRange=0,0\n[LeftVertAlignment]\n0,100,0\n100,101,0\n"
        "[RightVertAlignment]\n0,90,0\n200,94,0\n");
    ASSERT_NE(alignment, nullptr);
    // Every run writes each section whole again.
    ReportsAccepted(6);
    for (int run = 0; run < 3; ++run)
        ASSERT_EQ(alignment->GenerateLevels(0), 1) << run;
    for (const double c : ChainagesEvery(10, 0, 200)) {
        const auto points = LevelPoints(c);
        const double right = 90 + 0.02 * c;
        if (c <= 100) {
            ASSERT_EQ(points.size(), 2u) << c;
            EXPECT_EQ(points[0].first, -1.0);
            EXPECT_NEAR(points[0].second, 100 + 0.01 * c, kLevelStoredTolerance) << c;
            EXPECT_EQ(points[1].first, 1.0);
            EXPECT_NEAR(points[1].second, right, kLevelStoredTolerance) << c;
        } else {
            ASSERT_EQ(points.size(), 1u) << c;
            EXPECT_EQ(points[0].first, 1.0);
            EXPECT_NEAR(points[0].second, right, kLevelStoredTolerance) << c;
        }
    }
    EXPECT_EQ(alignment->DesignFile()->GetInt("Carriageways", "Dual", -1), 1);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "  Dual Carriageway");
    EXPECT_EQ(lines[3], "  L.H.S  Carriageway");
}

TEST_F(VerticalLevelsTest, ChainageEquationsMoveTheSectionsAlongTheAlignmentInEitherEntryMode) {
    // Sections read 25 m less than they run: section s lies at running
    // chainage s + 25, where the crest of 25, 125, 225 has CrestLevel(s).
    const std::string road = DesignText() + "[Vazuv]\nRange=0,0\n[LongShort]\n-1000,100000,25\n";
    const std::vector<std::pair<const char*, std::string>> modes = {
        {"0", "[LeftVertAlignment]\n25,100,0\n125,102,100\n225,99,0\n"},
        // The same crest as element rows, stored with the chainages read.
        {"1",
         "[LeftVertGrades]\n0.000,100.000,2.0000000\n50.000,101.000,2.0000000\n"
         "150.000,100.500,-3.0000000\n200.000,99.000,-3.0000000\n"},
    };
    for (const auto& [mode, rows] : modes) {
        SCOPED_TRACE(mode);
        dbfKillCurrentClass();
        coreSetDefault("Vazuv", "Vertical", mode);
        MakeSections(ChainagesEvery(10, 0, 200), {{0, 500}});
        // Shown in the sheet first, which the run consumes.
        CVerticalAlignment* alignment = Made(road + rows, 1);
        ASSERT_NE(alignment, nullptr);
        ASSERT_NE(alignment->Sheet(), nullptr);
        ReportsAccepted(1);
        ASSERT_EQ(alignment->GenerateLevels(0), 1);
        for (const double c : ChainagesEvery(10, 0, 200)) {
            const auto points = LevelPoints(c);
            ASSERT_EQ(points.size(), 1u) << c;
            EXPECT_NEAR(points[0].second, CrestLevel(c), kLevelStoredTolerance) << c;
        }
    }
}

TEST_F(VerticalLevelsTest, EscapeKeepsTheSectionsAlreadyStored) {
    MakeSections(ChainagesEvery(10, 0, 200), {{0, 500}});
    CVerticalAlignment* alignment = Made(kThreeVPIs);
    ReportsAccepted(1);
    // The headings' four lines, then five sections.
    ASSERT_NO_FATAL_FAILURE(
        tRunEscapedAtReportLine(*m_cad, *m_report, 9, 1, [&] { EXPECT_EQ(alignment->GenerateLevels(0), 1); }));
    EXPECT_EQ(verticalState().escape, 1);
    int stored = 0;
    for (const double c : ChainagesEvery(10, 0, 200)) {
        const auto points = LevelPoints(c);
        ASSERT_EQ(points.size(), 1u);
        if (std::fabs(points[0].second - 500.0) > kLevelStoredTolerance) {
            EXPECT_NEAR(points[0].second, CrestLevel(c), kLevelStoredTolerance) << c;
            EXPECT_EQ(stored, c / 10) << "sections stored out of order";
            ++stored;
        }
    }
    EXPECT_EQ(stored, 5);
}

TEST_F(VerticalLevelsTest, NothingIsGeneratedWhileBusyOrWithoutVPIs) {
    MakeSections(ChainagesEvery(10, 0, 50), {{0, 500}});
    CVerticalAlignment* alignment = Made(kThreeVPIs);
    dbfRoadSetBusyFlag(1);
    uiClearAnswers();
    EXPECT_EQ(alignment->GenerateLevels(0), 0);
    EXPECT_EQ(MessagesShown("Busy Saving Vertical Alignment. Please wait for saving to finish."), 1);
    dbfRoadSetBusyFlag(0);
    ASSERT_EQ(LevelPoints(10).size(), 1u);
    EXPECT_NEAR(LevelPoints(10)[0].second, 500.0, kLevelStoredTolerance);
    // The range dialog cancelled.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(alignment->GenerateLevels(1), 0);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    EXPECT_NEAR(LevelPoints(10)[0].second, 500.0, kLevelStoredTolerance);

    dbfKillCurrentClass();
    alignment = Made("[Vazuv]\nRange=0,0\n[LeftVertAlignment]\n0,100,0\n");
    EXPECT_EQ(alignment->GenerateLevels(0), 0);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    EXPECT_EQ(cadLibrary().waitCount, 0);
}

TEST_F(VerticalLevelsTest, AnsweringYesToTheLevelsOfferAfterASaveGeneratesThem) {
    coreSetDefault("Vazuv", "WizardPrompt", "0");
    MakeSections(ChainagesEvery(10, 0, 200), {{0, 500}});
    CVerticalAlignment* alignment = Made(kThreeVPIs, 1);
    ASSERT_NE(alignment, nullptr);
    ASSERT_NE(alignment->Sheet(), nullptr);
    alignment->Sheet()->Modified(1);
    // Changed through the VPI dialog, whose runner marks the module's flag.
    roadModules().vertical.changed = 1;
    uiClearAnswers();
    uiQueueAnswer(IDYES);  // save
    uiQueueAnswer(IDYES);  // generate levels
    uiQueueAnswer(IDOK);   // the range
    uiQueueAnswer(IDOK);   // the listing
    alignment->PromptSave(1);
    EXPECT_EQ(MessagesShown("Busy Saving Vertical Alignment"), 0);
    EXPECT_EQ(MessagesShown("Do you want to generate them now?"), 1);
    EXPECT_NEAR(LevelPoints(90)[0].second, CrestLevel(90), kLevelStoredTolerance);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    EXPECT_FALSE(verticalChanged());
}

TEST_F(VerticalLevelsTest, CircularCurvesGiveTheLevelsOfCirclesTangentToBothGrades) {
    // A sag of -4 % to +3 % (radius 1500) and a crest of +3 % to -5 %
    // (radius 1000); each circle found as the one whose centre lies the
    // radius from both grade lines, on the inside of the bend.
    MakeSections(ChainagesEvery(10, 0, 600), {{0, 50}});
    CVerticalAlignment* alignment = Made(
        "[Vazuv]\nRange=0,0\n[DesignCriteria]\nVertCurveCircular=1\n"
        "[LeftVertAlignment]\n0.000,60.000,1500.000\n200.000,52.000,1500.000\n400.000,58.000,1000.000\n"
        "600.000,48.000,0.000\n");
    ASSERT_NE(alignment, nullptr);
    struct Bend {
        double c, z, g1, g2, r;
    };
    const Bend bends[] = {{200, 52, -0.04, 0.03, 1500}, {400, 58, 0.03, -0.05, 1000}};
    auto level = [&](double x) {
        for (const Bend& b : bends) {
            // Unit normals pointing up from each grade line.
            const double n1 = std::hypot(b.g1, 1.0), n2 = std::hypot(b.g2, 1.0);
            const double a1 = -b.g1 / n1, b1 = 1.0 / n1, a2 = -b.g2 / n2, b2 = 1.0 / n2;
            const double side = b.g2 > b.g1 ? 1.0 : -1.0;  // a sag's centre lies above
            // a·(cx - c) + b·(cz - z) = side·r for both lines.
            const double det = a1 * b2 - a2 * b1;
            const double dx = (side * b.r * b2 - side * b.r * b1) / det;
            const double dz = (a1 * side * b.r - a2 * side * b.r) / det;
            const double cx = b.c + dx, cz = b.z + dz;
            // The tangent points: the feet of the centre on the two lines.
            const double bvc = cx - a1 * side * b.r, evc = cx - a2 * side * b.r;
            if (x >= bvc && x <= evc) {
                const double h = std::sqrt(b.r * b.r - (x - cx) * (x - cx));
                return side > 0 ? cz - h : cz + h;
            }
        }
        if (x <= 200)
            return 60 - 0.04 * x;
        if (x <= 400)
            return 52 + 0.03 * (x - 200);
        return 58 - 0.05 * (x - 400);
    };
    ReportsAccepted(1);
    EXPECT_EQ(alignment->GenerateLevels(0), 1);
    for (const double c : ChainagesEvery(10, 0, 600)) {
        const auto points = LevelPoints(c);
        ASSERT_EQ(points.size(), 1u) << c;
        EXPECT_NEAR(points[0].second, level(c), kLevelStoredTolerance) << c;
    }
}
