// The bank commands' run as the user runs it: the surfaces answered, a
// terrace point picked, the slopes and details asked, the old banks removed
// and new ones built; a Cancel at any dialog leaves the point database as it
// was; the level optimised until cut and fill balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "escape_when.h"
#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_dialog_runners.h"
#include "terrace_level_optimisation.h"
#include "terrace_shared.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"

namespace {

constexpr double kRunY = 1000, kRunX = 2000;

std::string RunCheckedFile(const std::string& name) {
    std::ifstream in(std::string(TV_SOURCE_DIR) + "/terrain/terraces/tests/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TerraceBankRun : public TerraceVolumeTest {
protected:
    void SetUp() override {
        TerraceVolumeTest::SetUp();
        terraceSurfaceKeys();
        View(kRunY - 150, kRunX - 150, kRunY + 150, kRunX + 150);
        coreSetJobDefaultDouble("Banks", "CutSlope", 1.5, 3);
        coreSetJobDefaultDouble("Banks", "FillSlope", 2, 3);
        coreSetJobDefaultDouble("Banks", "Spacing", 5, 3);
        coreSetJobDefaultDouble("Banks", "SearchDist", 40, 3);
        Optimise(false, 5);
    }
    static void Optimise(bool on, int percent) {
        coreSetJobDefault("Banks", "Optimize", (std::to_string(on ? 1 : 0) + "," + std::to_string(percent)).c_str());
    }
    // A ground falling 1 in 10 towards +y, a 40 x 30 pad at level on it.
    void SlopeSite(double level) {
        Ground(
            kRunY, kRunX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
        FlatTerrace(kRunY - 20, kRunY + 20, kRunX - 15, kRunX + 15, level);
    }
    // An answer, with the typing before it: a dialog that stays open after
    // its OK (the side-by-side slopes) takes only answers with typing.
    struct Answer {
        Answer(int r, const char* t = "") : result(r), typing(t) {}
        int result;
        const char* typing;
    };
    // The command started, its surfaces answered OK, the pad's corner picked
    // with the answers queued for what follows.
    void Run(void (*command)(), const std::vector<Answer>& answers) {
        uiClearAnswers();
        m_report.Clear();
        uiQueueAnswer(IDOK);
        Start(command);
        ASSERT_TRUE(HookRunning());
        for (const Answer& answer : answers)
            uiQueueAnswer(answer.result, answer.typing);
        Click(kRunY - 20 + 0.01, kRunX - 15 + 0.01);
        m_cad->DLLMouseMess(2030, 0, 0);
    }
    // The generated points, each by name and place (names repeat without
    // numbering), in order.
    static std::vector<std::string> BankNames() {
        std::vector<std::string> found;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::string(rec.name).find("bz") != std::string::npos) {
                char place[96];
                std::snprintf(place, sizeof place, "%s %.6f %.6f %.6f", rec.name, rec.y, rec.x, rec.z);
                found.push_back(place);
            }
        std::sort(found.begin(), found.end());
        return found;
    }
    // The pad's corners' heights.
    static std::vector<double> PadLevels() {
        std::vector<double> levels;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == 2 && std::string(rec.name).find("bz") == std::string::npos)
                levels.push_back(rec.z);
        return levels;
    }
};

// The earthworks of SlopeSite's 40 by 30 pad at level with banks of 1.5 in
// cut and 2 in fill, corners left out: the pad's prism, the two long faces
// (ground rising 0.1 away from the cut face, falling 0.1 away from the fill
// face: a triangle of depth d and width d / (1 / slope -+ 0.1) along 30) and
// the two end faces (ground level across them: a triangle of depth d and
// width slope x d at each a), integrated by the midpoint rule.
struct RunEarthworks {
    double cut = 0, fill = 0, area = 0;
};
RunEarthworks RunPadEarthworks(double level) {
    RunEarthworks e;
    const int steps = 40000;
    const double h = 40.0 / steps;
    for (int i = 0; i < steps; ++i) {
        const double depth = 100 - 0.1 * (-20 + (i + 0.5) * h) - level;  // ground less pad
        const double slope = depth > 0 ? 1.5 : 2.0;
        const double d = std::fabs(depth);
        (depth > 0 ? e.cut : e.fill) += (30 * d + 2 * 0.5 * slope * d * d) * h;
        e.area += (30 + 2 * slope * d) * h;
    }
    const double cutDepth = 102 - level, fillDepth = level - 98;
    const double cutWidth = cutDepth / (1 / 1.5 - 0.1), fillWidth = fillDepth / (1 / 2.0 - 0.1);
    e.cut += 15 * cutDepth * cutWidth;
    e.fill += 15 * fillDepth * fillWidth;
    e.area += 30 * (cutWidth + fillWidth);
    return e;
}

// The balance of one pass: cut available after stripping and compaction,
// fill required with its topsoil, and the imbalance in per cent of the
// smaller; a side of nothing is never balanced.
TEST(TerraceBalance, FollowsTheCutAndFillOfAPass) {
    struct Case {
        const char* what;
        double cutVolume, cutArea, fillVolume, fillArea, compaction, topsoil;
        double cut, fill, imbalance;
    };
    const Case cases[] = {
        {"balanced", -100, 0, 100, 0, 100, 0, 100, 100, 0},
        {"more cut", -150, 0, 100, 0, 90, 0, 135, 100, 35},
        {"more fill", -80, 0, 100, 0, 100, 0, 80, 100, 25},
        {"stripping and compaction", -200, 100, 50, 200, 80, 0.5, 120, 150, 25},
        {"no fill", -50, 0, 0, 0, 100, 0, 50, 0, 100},
        {"no cut", 0, 0, 30, 0, 100, 0, 0, 30, 100},
        // The stripping takes more than the cut: what it lacks is filled.
        {"negative cut", -2, 100, 50, 200, 100, 0.1, 0, 78, 100},
    };
    for (const Case& c : cases) {
        TerraceVolumeState v;
        v.cutVolume = c.cutVolume;
        v.cutArea = c.cutArea;
        v.fillVolume = c.fillVolume;
        v.fillArea = c.fillArea;
        const TerraceBalance b = terrainTerraceBalance(v, c.compaction, c.topsoil);
        EXPECT_NEAR(b.cut, c.cut, 1e-9) << c.what;
        EXPECT_NEAR(b.fill, c.fill, 1e-9) << c.what;
        EXPECT_NEAR(b.imbalance, c.imbalance, 1e-9) << c.what;
    }
}

// TERRAINBANKFIXED without optimisation: the old banks go, new ones are
// built at the slopes asked and the pad keeps its level.
TEST_F(TerraceBankRun, FixedSlopesBuildBanksRoundThePad) {
    SlopeSite(100);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    const std::vector<std::string> first = BankNames();
    // Corners with their fans and a station every 5 m round 140 m.
    ASSERT_GT(first.size(), 30u);
    for (const std::string& point : first)
        EXPECT_TRUE(point.rfind("tbza ", 0) == 0 || point.rfind("bbza ", 0) == 0 || point.rfind("sbza ", 0) == 0)
            << point;
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    EXPECT_EQ(BankNames(), first);
    for (double level : PadLevels())
        EXPECT_DOUBLE_EQ(level, 100);
}

// A Cancel at any dialog of the run leaves every record as it was before
// the pick, the banks of the last run with them.
TEST_F(TerraceBankRun, ACancelAtAnyDialogLeavesTheDatabaseAsItWas) {
    SlopeSite(100);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    ASSERT_FALSE(BankNames().empty());
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    struct Case {
        const char* what;
        void (*command)();
        std::vector<Answer> answers;
    };
    const Case cases[] = {
        {"fixed slopes", terrainTerraceFixedSlope, {IDCANCEL}},
        {"bank creation details", terrainTerraceFixedSlope, {IDOK, IDCANCEL}},
        {"variable details", terrainTerraceVariableSlope, {IDCANCEL}},
        {"variable slopes at the second side", terrainTerraceVariableSlope, {{IDOK}, {IDOK, "type 1089 1.25"}, {IDCANCEL}}},
        {"variable slopes at the last side",
         terrainTerraceVariableSlope,
         {{IDOK}, {IDOK, "type 1089 1.25"}, {IDOK, "type 1089 1.5"}, {IDOK, "type 1089 1.75"}, {IDCANCEL}}},
    };
    for (const Case& c : cases) {
        Run(c.command, c.answers);
        EXPECT_TRUE(TerraceImageOfDatabase() == before) << c.what;
        EXPECT_EQ(uiModalRecords().back().result, IDCANCEL) << c.what;
    }
}

// The level optimisation on a uniform slope: cut and fill balance within the
// per cent asked, without running out of passes, and the report says so.
TEST_F(TerraceBankRun, TheOptimisedLevelBalancesCutAndFill) {
    SlopeSite(103);
    Optimise(true, 5);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_EQ(MessagesStartingWith("Results do not converge"), 0);
    // The last level has its banks all round, as a plain run makes them.
    EXPECT_GT(BankNames().size(), 30u);
    const TerraceBalance b = terrainTerraceBalance(Volume(), 100, 0.1);
    EXPECT_LE(b.imbalance, 5);
    // The pad moved as one: all its corners at the same level, between the
    // ground's lowest and highest under it.
    const std::vector<double> levels = PadLevels();
    ASSERT_FALSE(levels.empty());
    for (double level : levels)
        EXPECT_NEAR(level, levels.front(), 1e-9);
    EXPECT_GT(levels.front(), 98 - 0.1);
    EXPECT_LT(levels.front(), 102 + 0.1);
    EXPECT_EQ(Boxes("Results").size(), 1u);
}

// The optimisation report of a pad balanced at the first level tried, as
// checked line by line.
TEST_F(TerraceBankRun, TheOptimisationReportIsTheOneChecked) {
    SlopeSite(100);
    Optimise(true, 20);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    std::string text;
    for (const std::string& line : ReportLines())
        text += line + "\n";
    // Its figures agree among themselves: the band columns sum to the
    // totals, 812.89 less 0.1 of 801.67 is available, 761.32 and 0.1 of
    // 821.33 required, the shortfall their difference, within 20 per cent
    // of the cut; the volumes are the pad's with its banks (within the
    // corners' cones of the closed form of EveryOptimisedLevelHasItsBanks).
    const std::string checked = RunCheckedFile("terrace_optimisation_report.txt");
    ASSERT_FALSE(checked.empty());
    EXPECT_EQ(text, checked);
}

// A pad without heights (and without ground, so that no bank gives one)
// has no level to optimise: the run stops with the reason.
TEST_F(TerraceBankRun, APadWithoutHeightsStopsTheOptimisation) {
    FlatTerrace(kRunY - 20, kRunY + 20, kRunX - 15, kRunX + 15, 0);
    Optimise(true, 5);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK});
    EXPECT_EQ(MessagesStartingWith("The terrace has no heights"), 1);
    EXPECT_EQ(MessagesStartingWith("Unable to get terrace optimisation limits"), 1);
    EXPECT_TRUE(Boxes("Results").empty());
}

// Every level the optimisation tries has its banks: the pass after the
// limits and each pass after a volume (whose traces go round the banks)
// still builds them on the terrace's own sides, so that the volume reported
// is the terrace's with its banks, which stay at the end.
TEST_F(TerraceBankRun, EveryOptimisedLevelHasItsBanks) {
    for (int percent : {20, 5, 1}) {
        SCOPED_TRACE(percent);
        SURVCOORD rec{};
        for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfStartCoord(rec, nullptr))
            dbfRemCoord(r);
        SlopeSite(100);
        Optimise(true, percent);
        Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
        EXPECT_EQ(terrainFamilies().terraceState.mode, kTerraceFixedSlope);
        EXPECT_FALSE(BankNames().empty());
        const std::vector<double> levels = PadLevels();
        ASSERT_FALSE(levels.empty());
        // The reported volumes are the pad's and its banks' at the final
        // level; the corners' cones, left out of the closed form, add a
        // little.
        const RunEarthworks closed = RunPadEarthworks(levels.front());
        const TerraceVolumeState& v = Volume();
        EXPECT_GT(std::fabs(v.cutVolume), closed.cut - 5);
        EXPECT_LT(std::fabs(v.cutVolume), closed.cut + 40);
        EXPECT_GT(v.fillVolume, closed.fill - 5);
        EXPECT_LT(v.fillVolume, closed.fill + 40);
        EXPECT_GT(v.cutArea + v.fillArea, closed.area - 5);
        EXPECT_LT(v.cutArea + v.fillArea, closed.area + 60);
    }
}

// Nothing the cut gives counts at compaction 0: no level balances, the
// terrace goes down at every adjustment, the twentieth ends the search with
// its message and the report of the last pass is still written.
TEST_F(TerraceBankRun, ALevelThatNeverBalancesStopsAfterTwentyAdjustments) {
    SlopeSite(100);
    Settings(3.0, 1, 0);
    Optimise(true, 1);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    EXPECT_EQ(MessagesStartingWith("Results do not converge after 20 iterations"), 1);
    EXPECT_EQ(Boxes("Results").size(), 1u);
    std::vector<std::string> lines = ReportLines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[1], "  Terrace Volume");
    // Down to the bottom of the range the limits gave: within 2^-20 of it.
    const std::vector<double> levels = PadLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(levels.front(), 98);
}

// Yes to the question lists the terrace's own points at their final level,
// without the bank points.
TEST_F(TerraceBankRun, YesListsTheFinalTerraceElevations) {
    SlopeSite(100);
    Optimise(true, 20);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDYES});
    const std::vector<std::string> lines = ReportLines();
    const auto head = std::find(lines.begin(), lines.end(), "  Terrace Elevations");
    ASSERT_NE(head, lines.end());
    const std::vector<double> levels = PadLevels();
    ASSERT_EQ(levels.size(), 4u);
    char level[32];
    std::snprintf(level, sizeof level, "%9.3lf", levels.front());
    int listed = 0;
    for (auto line = head + 5; line != lines.end() && !line->empty(); ++line) {
        EXPECT_EQ(line->find("bz"), std::string::npos) << *line;
        EXPECT_EQ(line->substr(line->size() - 9), level) << *line;
        ++listed;
    }
    EXPECT_EQ(listed, 4);
}

// A Cancel leaves the database as it was whatever the terrace held before
// the pick: no banks yet and the marks the pad was made with; the banks,
// marks and level an optimisation left; the exclusion fences asked (and let
// go) when the optimisation leaves fenced areas out.
TEST_F(TerraceBankRun, ACancelAfterAnyEarlierRunLeavesTheDatabaseAsItWas) {
    SlopeSite(100);
    const tWorldPoints pond = {{kRunY - 5, kRunX - 5}, {kRunY + 5, kRunX - 5}, {kRunY + 5, kRunX + 5},
                               {kRunY - 5, kRunX + 5}, {kRunY - 5, kRunX - 5}};
    StoredFence("Polygon Names", 1, "Pond", "p*Pond", pond);
    coreSetJobDefault("Polygon Names", "Item2", "NULL");
    struct Case {
        const char* what;
        void (*command)();
        std::vector<Answer> answers;
        bool fences;
        const char* cancelled;  // the caption of the dialog cancelled
    };
    const std::vector<Case> cases = {
        {"fixed slopes", terrainTerraceFixedSlope, {IDCANCEL}, false, "Fixed Slope Details"},
        {"bank creation details", terrainTerraceFixedSlope, {IDOK, IDCANCEL}, false, "Bank Creation Details"},
        {"variable details", terrainTerraceVariableSlope, {IDCANCEL}, false, "Variable Slope Details"},
        {"variable slopes at the first side", terrainTerraceVariableSlope, {{IDOK}, {IDCANCEL}}, false,
         "Variable Slope Details"},
        {"exclusion fences", terrainTerraceFixedSlope, {IDOK, IDCANCEL}, true, "Select Polygon(s)"},
        {"details after the fences",
         terrainTerraceFixedSlope,
         {{IDOK}, {IDOK, "check 1642 Pond"}, {IDCANCEL}},
         true,
         "Bank Creation Details"},
    };
    const auto cancels = [&](const char* site) {
        const TerraceDatabaseImage before = TerraceImageOfDatabase();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(site) + ": " + c.what);
            Optimise(c.fences, 5);
            coreSetJobDefaultInt("TerraceVolume", "Exclusions", c.fences ? 1 : 0);
            Run(c.command, c.answers);
            EXPECT_TRUE(TerraceImageOfDatabase() == before);
            EXPECT_EQ(uiModalRecords().back().result, IDCANCEL);
            EXPECT_EQ(uiModalRecords().back().caption, c.cancelled);
            EXPECT_EQ(uiModalRecords().size(), c.answers.size() + 1);
            EXPECT_TRUE(terrainTerraceVolumeState().fenceNames.empty());
            EXPECT_EQ(terrainTerraceVolumeState().fences, nullptr);
        }
    };
    cancels("a pad without banks");
    coreSetJobDefaultInt("TerraceVolume", "Exclusions", 0);
    Optimise(true, 5);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    ASSERT_FALSE(BankNames().empty());
    cancels("after an optimisation");
}

// Two squares of the pad touching at one corner: the sides are walked again
// (each as a feature line) but the trace after it meets the shared corner
// twice; the run stops with the reason and the sides go back as they were.
TEST_F(TerraceBankRun, ATraceFailingAfterTheBanksAreCutLooseLeavesTheDatabaseAsItWas) {
    Ground(
        kRunY, kRunX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    const double corners[][2] = {{-20, -15}, {-20, 0}, {0, 0}, {0, -15}, {0, 15}, {20, 15}, {20, 0}};
    std::vector<unsigned> refs;
    for (const auto& c : corners)
        refs.push_back(Point("t" + std::to_string(refs.size()), kRunY + c[0], kRunX + c[1], 100, 2));
    const int sides[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {4, 5}, {5, 6}, {6, 2}};
    for (const auto& side : sides)
        Line(refs[static_cast<std::size_t>(side[0])], refs[static_cast<std::size_t>(side[1])]);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    Run(terrainTerraceFixedSlope, {IDOK});
    EXPECT_EQ(MessagesStartingWith("Polygon closes on itself"), 1);
    EXPECT_EQ(uiModalRecords().size(), 2u);
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
}

// Escape while the old bank points, already cut loose, are being removed:
// none of them stays behind, as a loose point is in no terrace's network and
// no later removal would find it. The site is dense enough for the removal
// to look for Escape part way.
TEST_F(TerraceBankRun, EscapeWhileTheLooseBankPointsGoLeavesNoneBehind) {
    Ground(
        kRunY, kRunX, 40, 1, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kRunY - 20, kRunY + 20, kRunX - 15, kRunX + 15, 100);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    ASSERT_FALSE(BankNames().empty());
    {
        const EscapeWhen escape(*this, *m_cad, "Removing bank points");
        Run(terrainTerraceFixedSlope, {IDOK, IDOK});
        ASSERT_TRUE(escape.Pressed());
    }
    SURVCOORD rec{};
    int loose = 0;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const auto some = [](unsigned r) { return r != 0; };
        const bool lined = std::any_of(std::begin(rec.lines), std::end(rec.lines), some) ||
                           std::any_of(std::begin(rec.shadows), std::end(rec.shadows), some);
        loose += (rec.surface & (kTerraceBankFlag | kTerraceEdgeFlag)) != 0 && !lined ? 1 : 0;
    }
    EXPECT_EQ(loose, 0);
}

// The depths as the depths dialog writes them, the widest over 80
// characters: the optimisation's report bands by all of them.
TEST_F(TerraceBankRun, TheOptimisationReadsEveryDepthWritten) {
    SlopeSite(100);
    Optimise(true, 20);
    const char* depths =
        "1000.000,2000.000,3000.000,4000.000,5000.000,6000.000,7000.000,8000.000,9000.000,10000.000";
    ASSERT_GT(std::strlen(depths), 80u);
    coreSetJobDefault("Terrain", "Intervals", depths);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               return line.rfind("  9000.000 to 10000.000", 0) == 0;
                           }),
              lines.end());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("       Over 10000.000", 0) == 0; }),
              lines.end());
}

// The level adjustment of the creation details raises the picked terrace
// only: a second pad within its rectangle (marked as a last run left it)
// and the ground under both keep their heights.
TEST_F(TerraceBankRun, TheAdjustmentRaisesOnlyThePickedTerrace) {
    SlopeSite(100);
    Terrace({{kRunY - 20, kRunX + 22, 95}, {kRunY - 20, kRunX + 28, 95}, {kRunY - 10, kRunX + 28, 95}}, "o");
    std::map<std::string, double> heights;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        heights[rec.name] = rec.z;
    Run(terrainTerraceFixedSlope, {{IDOK}, {IDOK, "check 1140; type 1141 1.5"}});
    ASSERT_FALSE(BankNames().empty());
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const std::string name = rec.name;
        if (name.find("bz") != std::string::npos)
            continue;
        ASSERT_EQ(heights.count(name), 1u) << name;
        EXPECT_DOUBLE_EQ(rec.z, heights[name] + (name[0] == 't' ? 1.5 : 0)) << name;
    }
}

// On a dense ground the removals of every pass move points into the freed
// places; the perimeter and the pick followed, each level still has the
// pad's four corners and its banks.
TEST_F(TerraceBankRun, TheOptimisationFollowsThePerimeterOnADenseGround) {
    Ground(
        kRunY, kRunX, 40, 1, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kRunY - 20, kRunY + 20, kRunX - 15, kRunX + 15, 101);
    Optimise(true, 1);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
    EXPECT_TRUE(Boxes("Error").empty());
    const std::vector<double> levels = PadLevels();
    ASSERT_EQ(levels.size(), 4u);
    const RunEarthworks closed = RunPadEarthworks(levels.front());
    const TerraceVolumeState& v = Volume();
    EXPECT_GT(std::fabs(v.cutVolume), closed.cut - 5);
    EXPECT_LT(std::fabs(v.cutVolume), closed.cut + 40);
    EXPECT_GT(v.fillVolume, closed.fill - 5);
    EXPECT_LT(v.fillVolume, closed.fill + 40);
    EXPECT_LE(terrainTerraceBalance(v, 100, 0.1).imbalance, 1);
}

// Escape while a pass computes its volume leaves the search: the mode is
// the command's again, the fences are let go and the report of that pass
// is still written, the question still asked.
TEST_F(TerraceBankRun, EscapeDuringAPassVolumeStillReports) {
    SlopeSite(100);
    const tWorldPoints pond = {{kRunY - 5, kRunX - 5}, {kRunY + 5, kRunX - 5}, {kRunY + 5, kRunX + 5},
                               {kRunY - 5, kRunX + 5}, {kRunY - 5, kRunX - 5}};
    StoredFence("Polygon Names", 1, "Pond", "p*Pond", pond);
    coreSetJobDefault("Polygon Names", "Item2", "NULL");
    coreSetJobDefaultInt("TerraceVolume", "Exclusions", 1);
    Optimise(true, 1);
    {
        const EscapeWhen escape(*this, *m_cad, "Calculating volume");
        Run(terrainTerraceFixedSlope, {{IDOK}, {IDOK, "check 1642 Pond"}, {IDOK}, {IDOK}, {IDNO}});
        ASSERT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(terrainFamilies().terraceState.mode, kTerraceFixedSlope);
    EXPECT_TRUE(terrainTerraceVolumeState().fenceNames.empty());
    EXPECT_EQ(terrainTerraceVolumeState().fences, nullptr);
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_EQ(Boxes("Results").size(), 1u);
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Terrace Volume"), lines.end());
}

// An L-shaped pad's banks mark its concave corner; a Cancel puts that mark
// back with the banks.
TEST_F(TerraceBankRun, ACancelPutsBackTheConcaveCornersMark) {
    Ground(
        kRunY, kRunX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    Terrace({{kRunY - 20, kRunX - 15, 101},
             {kRunY - 20, kRunX + 15, 101},
             {kRunY, kRunX + 15, 101},
             {kRunY, kRunX, 101},
             {kRunY + 20, kRunX, 101},
             {kRunY + 20, kRunX - 15, 101}});
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    int corners = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        corners += (rec.surface & kTerraceCornerFlag) != 0 ? 1 : 0;
    ASSERT_GT(corners, 0);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    for (const std::vector<Answer>& answers :
         {std::vector<Answer>{IDCANCEL}, std::vector<Answer>{IDOK, IDCANCEL}}) {
        Run(terrainTerraceFixedSlope, answers);
        EXPECT_TRUE(TerraceImageOfDatabase() == before) << answers.size();
    }
}

// Escape during the first banks, or in the first pass before its volume:
// no level is computed, so nothing is reported (the volume state still
// holds an earlier command's figures) and the final elevations are not
// offered.
TEST_F(TerraceBankRun, EscapeBeforeAnyVolumeReportsNoOptimisation) {
    for (const char* stage : {"Doing side 2 of 4", "Adjusting terrace elevations"}) {
        SCOPED_TRACE(stage);
        SURVCOORD rec{};
        for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfStartCoord(rec, nullptr))
            dbfRemCoord(r);
        SlopeSite(100);
        Optimise(true, 5);
        TerraceVolumeState& stale = terrainTerraceVolumeState();
        stale.cutVolume = -4321;
        stale.fillVolume = 1234;
        {
            const EscapeWhen escape(*this, *m_cad, stage);
            Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
            ASSERT_TRUE(escape.Pressed());
        }
        const std::vector<std::string> lines = ReportLines();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "  Terrace Volume"), lines.end());
        EXPECT_TRUE(Boxes("Results").empty());
        EXPECT_EQ(MessagesStartingWith("Terrace optimisation terminated"), 0);
        EXPECT_EQ(MessagesStartingWith("Unable to get terrace optimisation limits"), 0);
        EXPECT_EQ(terrainFamilies().terraceState.mode, kTerraceFixedSlope);
    }
}

// Escape while the last run's marks are cleared abandons the run before
// anything but marks has changed: the old banks and sides stay as they were.
TEST_F(TerraceBankRun, EscapeWhileTheMarksAreClearedChangesOnlyMarks) {
    Ground(
        kRunY, kRunX, 40, 1, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kRunY - 20, kRunY + 20, kRunX - 15, kRunX + 15, 100);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    ASSERT_FALSE(BankNames().empty());
    const auto unmarked = [] {
        TerraceDatabaseImage image;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            std::fill(std::begin(rec.work), std::end(rec.work), 0);
            std::vector<unsigned char> bytes(kSurvCoordSize);
            dbfEncodeCoord(rec, bytes.data());
            image[ref] = bytes;
        }
        return image;
    };
    const TerraceDatabaseImage before = unmarked();
    {
        const EscapeWhen escape(*this, *m_cad, "Resetting bank flags");
        Run(terrainTerraceFixedSlope, {IDOK, IDOK});
        ASSERT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_TRUE(unmarked() == before);
}

// Cut that counts twice (200 per cent compaction) is balanced by a pad
// higher than plain cut is: more fill for the same ground (no cut at all
// sends it down: ALevelThatNeverBalancesStopsAfterTwentyAdjustments).
TEST_F(TerraceBankRun, TheSearchRaisesThePadWhenTheCutCountsMore) {
    std::vector<double> balanced;
    for (double compaction : {100.0, 200.0}) {
        SCOPED_TRACE(compaction);
        SURVCOORD rec{};
        for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfStartCoord(rec, nullptr))
            dbfRemCoord(r);
        SlopeSite(100);
        Settings(3.0, 1, compaction);
        Optimise(true, 5);
        Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
        EXPECT_TRUE(Boxes("Error").empty());
        EXPECT_LE(terrainTerraceBalance(Volume(), compaction, 0.1).imbalance, 5);
        const std::vector<double> levels = PadLevels();
        ASSERT_FALSE(levels.empty());
        balanced.push_back(levels.front());
    }
    EXPECT_GT(balanced[1], balanced[0] + 0.1);
}

// A pad built well above or below the ground balances at the same level as
// one built near it: the search is about the pad's own level, not the mean
// of its network with the banks down to the ground.
TEST_F(TerraceBankRun, APadFarFromTheGroundBalancesWhereOneNearItDoes) {
    std::vector<double> balanced;
    for (double start : {100.0, 108.0, 93.0}) {
        SCOPED_TRACE(start);
        SURVCOORD rec{};
        for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfStartCoord(rec, nullptr))
            dbfRemCoord(r);
        SlopeSite(start);
        Optimise(true, 1);
        Run(terrainTerraceFixedSlope, {IDOK, IDOK, IDOK, IDNO});
        EXPECT_EQ(MessagesStartingWith("Results do not converge"), 0);
        EXPECT_LE(terrainTerraceBalance(Volume(), 100, 0.1).imbalance, 1);
        const std::vector<double> levels = PadLevels();
        ASSERT_FALSE(levels.empty());
        balanced.push_back(levels.front());
    }
    EXPECT_NEAR(balanced[1], balanced[0], 0.05);
    EXPECT_NEAR(balanced[2], balanced[0], 0.05);
}

}  // namespace

namespace {

// A first level within the per cent asked is taken at once: one volume, no
// adjustment, the report written.
TEST_F(TerraceBankRun, AFirstLevelWithinThePerCentIsTakenAtOnce) {
    SlopeSite(100);
    Run(terrainTerraceFixedSlope, {IDOK, IDOK});
    ASSERT_FALSE(BankNames().empty());
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.optimize = 1;
    s.optimizeTolerance = 20;
    std::vector<BankSlopes> slopes(terrainTerraceShared().perimeter.size(), BankSlopes{1.5, 2});
    unsigned ref = terrainTerraceShared().perimeter.front();
    SURVCOORD record{};
    ASSERT_TRUE(dbfGrabCoord(record, ref));
    RRect rectangle{};
    uiClearAnswers();
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the report's destination
    uiQueueAnswer(IDNO);  // "Print final terrace elevations"
    EXPECT_EQ(terrainTerraceOptimiseLevel(record, ref, rectangle, slopes), 1);
    const TerraceBalance b = terrainTerraceBalance(Volume(), s.compaction, s.topsoil);
    EXPECT_LE(b.imbalance, 20);
    EXPECT_EQ(Boxes("Results").size(), 1u);
    ASSERT_FALSE(ReportLines().empty());
}

}  // namespace
