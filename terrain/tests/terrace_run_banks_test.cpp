// The bank commands' run as the user runs it: the surfaces answered, a
// terrace point picked, the slopes and details asked, the old banks removed
// and new ones built; a Cancel at any dialog leaves the point database as it
// was; the level optimised until cut and fill balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_level_optimisation.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"

namespace {

constexpr double kRunY = 1000, kRunX = 2000;

std::string RunCheckedFile(const std::string& name) {
    std::ifstream in(std::string(TV_SOURCE_DIR) + "/terrain/tests/data/" + name, std::ios::binary);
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
    // totals, 685.61 less 0.1 of 651.33 is available, 617.03 and 0.1 of
    // 619.67 required, the shortfall their difference, within 20 per cent.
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

}  // namespace
