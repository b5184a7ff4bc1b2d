// Edge level generation over a real road's chainages: the crossfalls of
// the TRH rotation, the rounding and the straights before the first
// crossfall point, widths, both range sources, Escape and a template of the
// other layout, checked in the levels stored.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/string_functions.h"
#include "database/points/site_display.h"
#include "templates/template_files.h"
#include "edge_levels_fixture.h"
#include "edges/edge_commands.h"
#include "edges/edge_control.h"
#include "escape_at_report_line.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "shell/process_flags.h"

namespace {

constexpr double kGeneratedTolerance = 2e-5;

}  // namespace

class EdgeGenerate : public EdgeLevelsTest {
protected:
    void SetUp() override {
        EdgeLevelsTest::SetUp();
        // The design sequence shows its dialogs: the run is listed.
        coreSetJobDefault("Vazuv", "AutoEdit", "0,1,0,0,0,0,0,0");
    }
    void TearDown() override {
        if (dbfTerrainIsOpen()) {
            uiQueueAnswer(IDNO);
            dbfTerrainInit(0);
            uiClearAnswers();
        }
        coreDeleteJobItem("Vazuv", "AutoEdit");
        coreDeleteJobItem("Vazuv", "AutoList");
        EdgeLevelsTest::TearDown();
    }
    // A single road at level 100 throughout, its level layer empty.
    CEdgeControl* Road(const std::string& edges, const std::vector<double>& chainages) {
        CEdgeControl* control = Made("[Carriageways]\nDual=0\n" + edges);
        MakeSections(chainages, std::vector<Points>(chainages.size(), Points{{0, 100.0}}));
        EXPECT_EQ(dbfRoadOpen(), 1);
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        for (const double chainage : chainages) {
            section->count = 0;
            section->chainage = chainage;
            dbfStoreSect(chainage, 2, section.get());
            // In the work files the run uses, also with the terrain open.
            dbfAddOffsetElevation(0.0, 100.0, 0, 0, section.get());
            dbfStoreSect(chainage, 128, section.get());
        }
        return control;
    }
    // The stored edges' levels (left, right) and offsets at a chainage.
    static std::vector<Stored> Edges(double chainage) {
        std::vector<Stored> edges;
        for (const Stored& p : SectionAt(chainage, 2))
            if (p.code == -100 || p.code == 100)
                edges.push_back(p);
        return edges;
    }
    static int StepDone(int step) {
        char flags[64] = "";
        coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
        return coreGetFieldInt(flags, 1, step + 1, ',') == 0 ? 1 : 0;
    }
};

TEST_F(EdgeGenerate, TheCrossfallsOfEachChainageGiveItsEdgeLevels) {
    const std::string trh = "[DesignCriteria]\nTRH_Method=1\n[Vazuv]\nRange=0,0\n";
    const std::string plain = "[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nRange=0,0\n";
    const struct {
        const char* name;
        std::string design;
        std::vector<double> chainages;
        double width;
        // Crossfalls as slopes from left to right at each chainage.
        std::vector<std::pair<double, double>> crossfalls;
    } cases[] = {
        // Crown to one way over 80 m: the inner right side holds -2 % for
        // the first 40 m.
        {"TRH rotation",
         trh + "[SuperElevation_Grade]\n0,-2,-2,0,0\n80,6,-6,0,0\n[SuperElevation_Width]\n0,3.5,3.5\n",
         ChainagesEvery(20, 0, 80),
         3.5,
         {{2, -2}, {0, -2}, {-2, -2}, {-4, -4}, {-6, -6}}},
        {"no TRH",
         plain + "[SuperElevation_Grade]\n0,-2,-2,0,0\n80,6,-6,0,0\n[SuperElevation_Width]\n0,3.5,3.5\n",
         ChainagesEvery(20, 0, 80),
         3.5,
         {{2, -2}, {0, -3}, {-2, -4}, {-4, -5}, {-6, -6}}},
        // A rounding of 20 m at 100 between 0 and 0.1 %/m up on the left,
        // 0.05 %/m down on the right (edge_crossfall_reference.py).
        {"parabolic rounding",
         plain + "[SuperElevation_Grade]\n0,0,0,0,0\n100,0,0,20,0\n200,-10,-5,0,0\n[SuperElevation_Width]\n0,"
                 "10,10\n",
         {0, 90, 95, 100, 105, 110, 150, 200},
         10,
         {{0, 0},
          {0, 0},
          {0.0625, -0.03125},
          {0.25, -0.125},
          {0.5625, -0.28125},
          {1, -0.5},
          {5, -2.5},
          {10, -5}}},
        // The straights' normal crown (-2.0, -2.0 in the sheet) up to the
        // first crossfall point falls to both edges.
        {"normal crown before the first crossfall point",
         plain + "[SuperElevation_Grade]\n50,-3,-3,0,0\n100,-3,-3,0,0\n[SuperElevation_Width]\n0,3.5,3."
                 "5\n100,3.5,3.5\n",
         ChainagesEvery(25, 0, 100),
         3.5,
         {{2, -2}, {2, -2}, {3, -3}, {3, -3}, {3, -3}}},
    };
    for (const auto& c : cases) {
        CEdgeControl* control = Road(c.design, c.chainages);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->GenerateLevels(0), 1) << c.name;
        for (std::size_t i = 0; i < c.chainages.size(); ++i) {
            const std::vector<Stored> edges = Edges(c.chainages[i]);
            ASSERT_EQ(edges.size(), 2u) << c.name << " at " << c.chainages[i];
            const auto [left, right] = c.crossfalls[i];
            EXPECT_NEAR(edges[0].level, 100 - left * c.width / 100, kGeneratedTolerance)
                << c.name << " at " << c.chainages[i];
            EXPECT_NEAR(edges[1].level, 100 + right * c.width / 100, kGeneratedTolerance)
                << c.name << " at " << c.chainages[i];
            EXPECT_NEAR(edges[0].offset, -c.width, kGeneratedTolerance) << c.name;
            EXPECT_NEAR(edges[1].offset, c.width, kGeneratedTolerance) << c.name;
        }
        dbfKillCurrentClass();
        dbfRoadClose();
    }
}

TEST_F(EdgeGenerate, RoundingsAreCutToHalfTheDistanceToTheNeighbouringCrossfallPoints) {
    CEdgeControl* control = Road(
        "[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nRange=0,0\n"
        "[SuperElevation_Grade]\n0,-2,-2,30,0\n10,-3,-3,30,0\n20,-2,-2,30,0\n"
        "[SuperElevation_Width]\n0,0,0\n20,0,0\n",
        ChainagesEvery(10, 0, 20));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GenerateLevels(0), 1);
    ASSERT_GE(control->BreakCount(), 3);
    const double halves[] = {15, 5, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(control->Breaks()[i].leftHalfRound, halves[i]) << i + 1;
        EXPECT_DOUBLE_EQ(control->Breaks()[i].rightHalfRound, halves[i]) << i + 1;
    }
    // A width of 0 between two rows of 0 is a millimetre.
    const std::vector<Stored> edges = Edges(10);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edges[0].offset, -0.001, kGeneratedTolerance);
    EXPECT_NEAR(edges[1].offset, 0.001, kGeneratedTolerance);
}

TEST_F(EdgeGenerate, TheRangeComesFromTheDialogOrTheDesignFileWhoseEndOf0IsTheLastChainage) {
    const std::string edges =
        "[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n200,-2,-2,0,0\n"
        "[SuperElevation_Width]\n0,3,3\n";
    const struct {
        const char* name;
        std::string range;
        int interactive;
        const char* answer;
        double first, last;
    } cases[] = {
        {"design file, to the end", "[Vazuv]\nRange=20,0\n", 0, "", 20, 100},
        {"design file, within", "[Vazuv]\nRange=30,70\n", 0, "", 30, 70},
        {"dialog", "[Vazuv]\nRange=0,0\n", 1, "type 1019 40; type 1020 60", 40, 60},
        // Ends between road chainages: nothing beyond the stop is stored.
        {"design file, ends between chainages", "[Vazuv]\nRange=25,75\n", 0, "", 30, 70},
        {"dialog, ends between chainages", "[Vazuv]\nRange=0,0\n", 1, "type 1019 15; type 1020 45", 20, 40},
    };
    for (const auto& c : cases) {
        CEdgeControl* control = Road(edges + c.range, ChainagesEvery(10, 0, 100));
        ASSERT_NE(control, nullptr) << c.name;
        uiClearAnswers();
        if (c.interactive)
            uiQueueAnswer(IDOK, c.answer);
        uiQueueAnswer(IDOK);
        EXPECT_EQ(control->GenerateLevels(c.interactive), 1) << c.name;
        for (const double chainage : ChainagesEvery(10, 0, 100))
            EXPECT_EQ(Edges(chainage).size(),
                      chainage >= c.first - 1e-9 && chainage <= c.last + 1e-9 ? 2u : 0u)
                << c.name << " at " << chainage;
        EXPECT_EQ(StepDone(6), 1) << c.name;
        // The wait cursor is gone with the run: the frame takes commands.
        EXPECT_EQ(cadLibrary().waitCount, 0) << c.name;
        uiClearAnswers();
        dbfKillCurrentClass();
        dbfRoadClose();
        coreDeleteJobItem("Vazuv", "AutoList");
    }
}

TEST_F(EdgeGenerate, AStartAboveTheStopIsRefusedInTheRangeDialog) {
    CEdgeControl* control =
        Road("[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n", ChainagesEvery(10, 0, 100));
    ASSERT_NE(control, nullptr);
    uiClearAnswers();
    // OK refused and the dialog left with Cancel.
    uiQueueAnswer(IDCANCEL, "type 1019 80; type 1020 20; press 1");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(control->GenerateLevels(1), 0);
    EXPECT_EQ(EdgeMessagesShown("The start chainage lies beyond the stop chainage"), 1);
    for (const double chainage : ChainagesEvery(10, 0, 100))
        EXPECT_TRUE(Edges(chainage).empty()) << chainage;
    EXPECT_EQ(StepDone(6), 0);
}

TEST_F(EdgeGenerate, EscapeKeepsTheChainagesAlreadyStored) {
    CEdgeControl* control = Road(
        "[Vazuv]\nRange=0,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
        "[SuperElevation_Width]\n0,3,3\n",
        ChainagesEvery(10, 0, 100));
    ASSERT_NE(control, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    // The heading's eight lines, then three chainages.
    ASSERT_NO_FATAL_FAILURE(
        tRunEscapedAtReportLine(*m_cad, *m_report, 11, 1, [&] { EXPECT_EQ(control->GenerateLevels(0), 1); }));
    for (const double chainage : ChainagesEvery(10, 0, 100))
        EXPECT_EQ(Edges(chainage).size(), chainage < 25 ? 2u : 0u) << chainage;
    EXPECT_EQ(StepDone(6), 1);
}

TEST_F(EdgeGenerate, ADualTemplateOnASingleRoadIsToldOnThePrompt) {
    TEMPLATE tpl{};
    tpl.type = kTemplateDual;
    tpl.leftPaveNumber = -1;
    tpl.rightPaveNumber = -1;
    const std::string path = (m_folder / "Wide.tem").string();
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
    CEdgeControl* control =
        Road("[Vazuv]\nRange=0,0\n[TemplateIndex]\n1," + path +
                 ",Wide\n"
                 "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
                 "[SuperElevation_Width]\n0,3,3\n[SuperElevation_Template]\n0,Wide,,,,,,,,,\n",
             ChainagesEvery(50, 0, 100));
    ASSERT_NE(control, nullptr);
    // The template paths are offered, and left (after the listing's
    // destinations, refused).
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(control->GenerateLevels(0), 1);
    EXPECT_EQ(control->TemplateMismatch(), 1);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].caption, "Road Template Paths");
    // Its runner leaves the prompt line empty.
    EXPECT_EQ(std::string(cadLibrary().prompt), "");
    // The run goes on with the template.
    for (const double chainage : ChainagesEvery(50, 0, 100))
        EXPECT_FALSE(SectionAt(chainage, 2).empty()) << chainage;
}

TEST_F(EdgeGenerate, ATemplateStillOfTheOtherLayoutAfterTheTemplatePathsEndsTheRunWithTheChainagesStored) {
    TEMPLATE tpl{};
    tpl.leftPaveNumber = -1;
    tpl.rightPaveNumber = -1;
    tpl.type = kTemplateSingle;
    const std::string narrow = (m_folder / "Narrow.tem").string();
    ASSERT_EQ(roadWriteTemplateFile(narrow.c_str(), tpl), 1);
    tpl.type = kTemplateDual;
    const std::string wide = (m_folder / "Wide.tem").string();
    ASSERT_EQ(roadWriteTemplateFile(wide.c_str(), tpl), 1);
    CEdgeControl* control =
        Road("[Vazuv]\nRange=0,0\n[TemplateIndex]\n1," + narrow + ",Narrow\n2," + wide +
                 ",Wide\n"
                 "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
                 "[SuperElevation_Width]\n0,3,3\n[SuperElevation_Template]\n0,Narrow,,,,,,,,,\n50,Wide,,,,,,,,,\n",
             ChainagesEvery(50, 0, 100));
    ASSERT_NE(control, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(control->GenerateLevels(0), 1);
    EXPECT_EQ(control->TemplateMismatch(), 1);
    EXPECT_EQ(EdgeMessagesShown("Dual carriageway template specified for single carriageway road"), 1);
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].caption, "Road Template Paths");
    // OK wrote the road's templates through their keys.
    const std::string design = Contents(RoadFile(1, "des"));
    EXPECT_NE(design.find("[TemplatePaths]\nPath1=" + narrow + "\nPath2=" + wide + "\n"), std::string::npos)
        << design;
    // The chainage before the mismatch is kept; none after it is made.
    EXPECT_FALSE(SectionAt(0, 2).empty());
    EXPECT_TRUE(SectionAt(50, 2).empty());
    EXPECT_TRUE(SectionAt(100, 2).empty());
    EXPECT_EQ(StepDone(6), 1);
}

TEST_F(EdgeGenerate, ADualSectionTakesItsWidthsAlongAndItsKerbsByTheSideItsCrossfallFalls) {
    TEMPLATE tpl{};
    tpl.type = kTemplateDual;
    tpl.leftPaveNumber = -1;
    tpl.rightPaveNumber = -1;
    const std::string path = (m_folder / "Split.tem").string();
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
    CEdgeControl* control = Made(
        "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nRange=0,0\n"
        "[TemplateIndex]\n1," +
        path +
        ",Split\n"
        // Crown to one way falling left to right.
        "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,3,3,0,0\n"
        "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n100,7,3.5,1,8,4,1.5\n"
        "[SuperElevation_KerbL]\n0,11,12,13,14\n[SuperElevation_KerbR]\n0,21,22,23,24\n"
        "[SuperElevation_Template]\n0,Split,,,,,,,,,\n");
    ASSERT_NE(control, nullptr);
    const std::vector<double> chainages = {0, 50, 100};
    MakeSections(chainages, std::vector<Points>(3, Points{{-1, 100.0}, {1, 100.5}}));
    ASSERT_EQ(dbfRoadOpen(), 1);
    EXPECT_EQ(control->GenerateLevels(0), 1);
    const struct {
        double chainage;
        double leftShoulder, rightShoulder;
        int kerbs[4];  // left shoulder, left median, right shoulder, right median
    } cases[] = {
        // Left rising to the left (+2 left to right): its shoulder the
        // -super kerb, its median the +super one; right falling likewise.
        {0, -8.5, 10, {11, 14, 21, 24}},
        // Pivots 6 m and 7 m out halfway, both sides past level there.
        {50, -9.5, 11, {12, 13, 22, 23}},
        {100, -10.5, 12, {12, 13, 22, 23}},
    };
    for (const auto& c : cases) {
        const std::vector<Stored> points = SectionAt(c.chainage, 2);
        double left = 0, right = 0;
        for (const Stored& p : points) {
            if (p.code == -100)
                left = p.offset;
            if (p.code == 100)
                right = p.offset;
        }
        EXPECT_NEAR(left, c.leftShoulder, kGeneratedTolerance) << c.chainage;
        EXPECT_NEAR(right, c.rightShoulder, kGeneratedTolerance) << c.chainage;
        const std::vector<unsigned char> image = LayerImage(c.chainage, 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Word(image, 82 + 2 * i), c.kerbs[i]) << c.chainage << " kerb " << i;
    }
}

TEST_F(EdgeGenerate, AWidthRowInsideARotationLeavesTheCrossfallsAsTheyWere) {
    // One way, crown at 80, one way the other way at 160 (TRH): the crown's
    // right side is reached at 40 and held to 80. A width row at 60, inside
    // that hold, changes no crossfall.
    const std::string grades =
        "[DesignCriteria]\nTRH_Method=1\n[Vazuv]\nRange=0,0\n"
        "[SuperElevation_Grade]\n0,6,-6,0,0\n80,-2,-2,0,0\n160,-6,6,0,0\n";
    const std::vector<double> chainages = ChainagesEvery(10, 0, 160);
    std::vector<std::pair<double, double>> plain;
    for (const char* widths :
         {"[SuperElevation_Width]\n0,3,3\n", "[SuperElevation_Width]\n0,3,3\n60,3,3\n"}) {
        CEdgeControl* control = Road(grades + widths, chainages);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GenerateLevels(0), 1);
        std::vector<std::pair<double, double>> levels;
        for (const double chainage : chainages) {
            const std::vector<Stored> edges = Edges(chainage);
            ASSERT_EQ(edges.size(), 2u) << chainage;
            levels.emplace_back(edges[0].level, edges[1].level);
        }
        // The right edge: -6 % to -2 % over the first 40 m, then held.
        const double right[] = {-6, -5, -4, -3, -2, -2, -2, -2, -2};
        for (int i = 0; i <= 8; ++i)
            EXPECT_NEAR(levels[i].second, 100 + right[i] * 0.03, kGeneratedTolerance)
                << widths << chainages[i];
        if (plain.empty())
            plain = levels;
        for (std::size_t i = 0; i < chainages.size(); ++i) {
            EXPECT_NEAR(levels[i].first, plain[i].first, kGeneratedTolerance) << widths << chainages[i];
            EXPECT_NEAR(levels[i].second, plain[i].second, kGeneratedTolerance) << widths << chainages[i];
        }
        dbfKillCurrentClass();
        dbfRoadClose();
    }
}

TEST_F(EdgeGenerate, ChainagesBeforeTheFirstControlPointHoldItsWidths) {
    // A widening from 3.5 m at 50 to 7 m at 100 on a road from 0: the road
    // before it is 3.5 m wide, not the widening run backwards to nothing.
    CEdgeControl* control = Road(
        "[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nRange=0,0\n"
        "[SuperElevation_Grade]\n50,-2,-2,0,0\n100,-2,-2,0,0\n"
        "[SuperElevation_Width]\n50,3.5,3.5\n100,7,7\n",
        ChainagesEvery(25, 0, 100));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GenerateLevels(0), 1);
    const double widths[] = {3.5, 3.5, 3.5, 5.25, 7};
    for (int i = 0; i < 5; ++i) {
        const double chainage = 25.0 * i;
        const std::vector<Stored> edges = Edges(chainage);
        ASSERT_EQ(edges.size(), 2u) << chainage;
        EXPECT_NEAR(edges[0].offset, -widths[i], kGeneratedTolerance) << chainage;
        EXPECT_NEAR(edges[1].offset, widths[i], kGeneratedTolerance) << chainage;
        EXPECT_NEAR(edges[0].level, 100 - 0.02 * widths[i], kGeneratedTolerance) << chainage;
        EXPECT_NEAR(edges[1].level, 100 - 0.02 * widths[i], kGeneratedTolerance) << chainage;
    }
}

TEST_F(EdgeGenerate, NoRunWithoutControlPointsOrBeyondTheCapacity) {
    CEdgeControl* empty = Road("[Vazuv]\nRange=0,0\n", ChainagesEvery(50, 0, 100));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GenerateLevels(0), 0);
    EXPECT_EQ(StepDone(6), 0);
    dbfKillCurrentClass();
    dbfRoadClose();
    CEdgeControl* control = Road(
        "[Vazuv]\nRange=0,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n50,-2,-2,0,0\n"
        "[SuperElevation_Width]\n25,3,3\n75,3,3\n",
        ChainagesEvery(50, 0, 100));
    ASSERT_NE(control, nullptr);
    roadModules().edge.maxRows = 3;
    uiClearAnswers();
    EXPECT_EQ(control->GenerateLevels(0), 0);
    EXPECT_EQ(EdgeMessagesShown("The maximum number of Edge control points = 4, exceeds the maximum of 3"),
              1);
    EXPECT_TRUE(Edges(0).empty());
    roadModules().edge.maxRows = 200;
}

TEST_F(EdgeGenerate, TheSkewSectionsPassTakesTheProjectsLayerAndDepthAndKeepsTheCurrentControl) {
    // The edge commands work on the project's terrain.
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    uiClearAnswers();
    CEdgeControl* control = Road(
        "[Vazuv]\nRange=0,50\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
        "[SuperElevation_Width]\n0,3,3\n",
        ChainagesEvery(25, 0, 100));
    ASSERT_NE(control, nullptr);
    dbfRoadClose();
    coreSetJobDefault("Vazuv", "ApplyWorkSurf", "0");
    coreSetJobDefault("Vazuv", "WorkSurf", "4");
    coreSetJobDefault("Areas", "LayerWork", "0.25");
    // The report's destinations accepted.
    uiQueueAnswer(IDOK);
    roadEdgeGenerateSingleLevels();
    EXPECT_EQ(edgeState().current, control);
    EXPECT_EQ(roadModules().edge.levelLayer, 4);
    EXPECT_DOUBLE_EQ(roadModules().edge.layerWorkDepth, 0.25);
    EXPECT_DOUBLE_EQ(roadModules().edge.range.stop, 50);
    EXPECT_EQ(StepDone(6), 1);
    for (const double chainage : ChainagesEvery(25, 0, 100)) {
        const std::vector<Stored> points = SectionAt(chainage, 4);
        if (chainage > 50) {
            EXPECT_TRUE(points.empty()) << chainage;
            continue;
        }
        ASSERT_EQ(points.size(), 3u) << chainage;
        EXPECT_NEAR(points[1].level, 99.75, kGeneratedTolerance) << chainage;
        EXPECT_NEAR(points[0].level, 99.75 - 0.06, kGeneratedTolerance) << chainage;
    }
    for (const char* key : {"ApplyWorkSurf", "WorkSurf"})
        coreDeleteJobItem("Vazuv", key);
    coreDeleteJobItem("Areas", "LayerWork");
}

// Over a chainage equation the control rows stand at the chainages the
// sheets show: each row's own section takes its crossfalls and widths, and
// the run reaches the road's last section. The crossfalls run linear in the
// chainages shown, the widths in the road's equated chainages.
TEST_F(EdgeGenerate, ControlRowsKeepTheirSectionsOverAChainageEquation) {
    const std::string edges =
        "[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nRange=0,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n80,6,-6,0,0\n"
        "120,6,-6,0,0\n[SuperElevation_Width]\n0,3,3\n80,5,5\n120,5,5\n";
    for (const double shift : {10.0, -10.0}) {
        SCOPED_TRACE(shift);
        char equation[64];
        std::snprintf(equation, sizeof equation, "[LongShort]\n30,1000,%g\n", shift);
        CEdgeControl* control = Road(edges + equation, ChainagesEvery(20, 0, 120));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GenerateLevels(0), 1);
        const auto equated = [shift](double c) { return c > 30 ? c + shift : c; };
        for (const double c : ChainagesEvery(20, 0, 120)) {
            SCOPED_TRACE(c);
            const std::vector<Stored> e = Edges(c);
            ASSERT_EQ(e.size(), 2u);
            // The sheet's crossfalls, outwards from the centre line.
            const double left = (e[0].level - 100) / -e[0].offset * 100;
            const double right = (e[1].level - 100) / e[1].offset * 100;
            const bool row = c == 0 || c >= 80;
            if (row || shift > 0) {
                EXPECT_NEAR(left, c < 80 ? -2 + 8 * c / 80 : 6, 1e-3);
                EXPECT_NEAR(right, c < 80 ? -2 - 4 * c / 80 : -6, 1e-3);
                EXPECT_NEAR(-e[0].offset, c < 80 ? 3 + 2 * equated(c) / equated(80) : 5, 1e-4);
                EXPECT_NEAR(e[1].offset, -e[0].offset, 1e-9);
            }
        }
        dbfKillCurrentClass();
        dbfRoadClose();
    }
}
