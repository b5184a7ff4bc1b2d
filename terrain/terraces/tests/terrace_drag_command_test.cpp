// TERRAINBANKDRAG run as the user runs it on the CAD window: the work
// surface answered, a pad point picked with the mouse, the pad's banks
// taken away, the pad dragged and turned with the mouse.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_records.h"
#include "platform/ui/modal_answers.h"
#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_site_fixture.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"

namespace {

constexpr double kDragCommandMicro = 1e-6;

class TerraceDragCommand : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        terraceSurfaceKeys();
        View(1000, 2000, 1400, 2300);
        // A free CAD snap: clicks land where they are made.
        UserSnap(1);
    }
    // A pad A B C D (clockwise with x up from its leftmost corner A) with a
    // bank to a toe ring, a second pad P Q R of the work surface apart from
    // it, and ground points under and beside them.
    void BankedPads() {
        const std::vector<std::pair<std::string, std::pair<double, double>>> corners = {
            {"A", {1100, 2100}}, {"B", {1110, 2140}}, {"C", {1160, 2130}}, {"D", {1150, 2090}}};
        std::vector<unsigned> pad;
        for (const auto& [name, at] : corners)
            pad.push_back(Point(name, at.first, at.second, 10, 2));
        for (std::size_t i = 0; i < pad.size(); ++i)
            Line(pad[i], pad[(i + 1) % pad.size()], true);
        const std::vector<std::pair<double, double>> toes = {{1092, 2094}, {1104, 2148}, {1168, 2136}, {1156, 2082}};
        std::vector<unsigned> toe;
        for (std::size_t i = 0; i < toes.size(); ++i) {
            toe.push_back(Point("bbz" + std::to_string(i + 1), toes[i].first, toes[i].second, 5,
                                static_cast<unsigned short>(2 | kTerraceBankFlag)));
            Line(pad[i], toe.back(), true);
            if (i > 0)
                Line(toe[i - 1], toe[i], true);
        }
        Line(toe.back(), toe.front(), true);
        const unsigned p = Point("P", 1300, 2250, 8, 2);
        const unsigned q = Point("Q", 1320, 2270, 8, 2);
        const unsigned r = Point("R", 1340, 2240, 8, 2);
        Line(p, q, true);
        Line(q, r, true);
        Line(r, p, true);
        Point("g1", 1120, 2110, 4, 1);
        Point("g2", 1250, 2200, 4, 1);
    }
    void Picked(double y, double x) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the work surface
        Start(terrainTerraceDynamicDrag);
        ASSERT_TRUE(HookRunning());
        Click(y, x);
        m_cad->DLLMouseMess(2030, 0, 0);
    }
    static std::pair<double, double> At(const std::string& name) {
        SURVCOORD rec{};
        EXPECT_TRUE(Named(name, rec)) << name;
        return {rec.y, rec.x};
    }
    static void ExpectAt(const std::string& name, std::pair<double, double> want) {
        const auto [y, x] = At(name);
        EXPECT_NEAR(y, want.first, kDragCommandMicro) << name;
        EXPECT_NEAR(x, want.second, kDragCommandMicro) << name;
    }
    static void ExpectOthersStayed() {
        ExpectAt("P", {1300, 2250});
        ExpectAt("Q", {1320, 2270});
        ExpectAt("R", {1340, 2240});
        ExpectAt("g1", {1120, 2110});
        ExpectAt("g2", {1250, 2200});
    }
    static std::set<std::string> NameSet() {
        const std::vector<std::string> names = Names();
        return {names.begin(), names.end()};
    }
};

// The pick takes the banks away and starts the drag; the first click puts
// A there, Yes, and the second click due east of it turns the pad a
// quarter turn clockwise. Positions by hand: (dy, dx) from A becomes
// (dx, -dy).
TEST_F(TerraceDragCommand, ThePickedPadIsDraggedAndTurnedWithoutItsBanks) {
    BankedPads();
    Picked(1102, 2102);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Indicate new terrace position");
    EXPECT_EQ(NameSet(), (std::set<std::string>{"A", "B", "C", "D", "P", "Q", "R", "g1", "g2"}));
    MoveTo(1180, 2150);
    MoveTo(1200, 2160);
    uiQueueAnswer(IDYES);
    Click(1200, 2160);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Indicate rotation for terrace");
    MoveTo(1200, 2200);
    MoveTo(1170, 2160);
    MoveTo(1240, 2160);
    Click(1240, 2160);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    ExpectAt("A", {1200, 2160});
    ExpectAt("B", {1240, 2150});
    ExpectAt("C", {1230, 2100});
    ExpectAt("D", {1190, 2110});
    ExpectOthersStayed();
    // The sides stay; each moved point carries no mark.
    EXPECT_EQ(LinedWith("A"), (std::set<std::string>{"B", "D"}));
    EXPECT_EQ(LinedWith("C"), (std::set<std::string>{"B", "D"}));
    for (const char* name : {"A", "B", "C", "D"}) {
        SURVCOORD rec{};
        ASSERT_TRUE(Named(name, rec));
        EXPECT_EQ(rec.work[0], 0) << name;
    }
}

// Dragged twice: the second run marks the pad anew at its new place and
// moves it from there; No keeps its directions.
TEST_F(TerraceDragCommand, ASecondDragMovesThePadFromWhereTheFirstLeftIt) {
    BankedPads();
    Picked(1102, 2102);
    uiQueueAnswer(IDNO);
    Click(1200, 2160);
    ASSERT_FALSE(HookRunning());
    ExpectAt("C", {1260, 2190});
    Picked(1202, 2162);
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDNO);
    Click(1010, 2010);
    ASSERT_FALSE(HookRunning());
    ExpectAt("A", {1010, 2010});
    ExpectAt("B", {1020, 2050});
    ExpectAt("C", {1070, 2040});
    ExpectAt("D", {1060, 2000});
    ExpectOthersStayed();
}

// The right button while turning ends the drag: the pad stays where it is
// (its banks went at the pick), and the next drag starts afresh.
TEST_F(TerraceDragCommand, TheRightButtonLeavesThePadWhereItWas) {
    BankedPads();
    Picked(1102, 2102);
    const TerraceDatabaseImage picked = TerraceImageOfDatabase();
    uiQueueAnswer(IDYES);
    Click(1200, 2160);
    MoveTo(1240, 2160);
    RightClick(1240, 2160);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    EXPECT_TRUE(TerraceImageOfDatabase() == picked);
    ExpectAt("A", {1100, 2100});
    Picked(1102, 2102);
    uiQueueAnswer(IDNO);
    Click(1200, 2160);
    ExpectAt("A", {1200, 2160});
    ExpectAt("B", {1210, 2200});
    ExpectOthersStayed();
}

// With the terrain snap on, a click near a point of the work surface puts A
// on it while the drag runs from the pick; the user's CAD snap comes back
// at the end.
TEST_F(TerraceDragCommand, TheTerrainSnapHoldsFromThePickToTheEnd) {
    BankedPads();
    UserSnap(3);
    const char userSnap = CadSnap();
    terrainState().snapMode = 1;
    Picked(1102, 2102);
    ASSERT_TRUE(HookRunning());
    EXPECT_NE(CadSnap(), userSnap);
    uiQueueAnswer(IDNO);
    MoveTo(1297, 2246);
    Click(1297, 2246);
    EXPECT_FALSE(HookRunning());
    ExpectAt("A", {1300, 2250});
    ExpectAt("C", {1360, 2280});
    EXPECT_EQ(CadSnap(), userSnap);
}

// A pad whose banks the fixed-slope command built on a sloping ground.
class TerraceDragGeneratedBanks : public TerraceVolumeTest {
protected:
    void SetUp() override {
        TerraceVolumeTest::SetUp();
        terraceSurfaceKeys();
        View(850, 1850, 1150, 2150);
        UserSnap(1);
        coreSetJobDefaultDouble("Banks", "CutSlope", 1.5, 3);
        coreSetJobDefaultDouble("Banks", "FillSlope", 2, 3);
        coreSetJobDefaultDouble("Banks", "Spacing", 5, 3);
        coreSetJobDefaultDouble("Banks", "SearchDist", 40, 3);
        coreSetJobDefault("Banks", "Optimize", "0,5");
    }
    void Picked(void (*command)(), const std::vector<int>& answers) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the surfaces
        Start(command);
        ASSERT_TRUE(HookRunning());
        for (int answer : answers)
            uiQueueAnswer(answer);
        Click(980.01, 1985.01);
        m_cad->DLLMouseMess(2030, 0, 0);
    }
    static std::map<std::string, std::pair<double, double>> Places(unsigned short surface) {
        std::map<std::string, std::pair<double, double>> places;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == surface)
                places[rec.name] = {rec.y, rec.x};
        return places;
    }
};

// The generated banks go at the pick; the pad alone moves, its corners by
// the click less its first corner, and the ground stays.
TEST_F(TerraceDragGeneratedBanks, TheDragTakesTheGeneratedBanksAwayAndMovesThePad) {
    Ground(
        1000, 2000, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(980, 1020, 1985, 2015, 105);
    Picked(terrainTerraceFixedSlope, {IDOK, IDOK});
    const std::map<std::string, std::pair<double, double>> banked = Places(2);
    // Bank points besides the four corners.
    ASSERT_GT(banked.size(), 4u);
    const std::map<std::string, std::pair<double, double>> ground = Places(1);
    Picked(terrainTerraceDynamicDrag, {});
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDNO);
    Click(1010, 2020);
    ASSERT_FALSE(HookRunning());
    const std::map<std::string, std::pair<double, double>> pad = Places(2);
    const std::map<std::string, std::pair<double, double>> want = {
        {"t0", {1010, 2020}}, {"t1", {1010, 2050}}, {"t2", {1050, 2050}}, {"t3", {1050, 2020}}};
    ASSERT_EQ(pad.size(), want.size());
    for (const auto& [name, at] : want) {
        ASSERT_EQ(pad.count(name), 1u) << name;
        EXPECT_NEAR(pad.at(name).first, at.first, kDragCommandMicro) << name;
        EXPECT_NEAR(pad.at(name).second, at.second, kDragCommandMicro) << name;
    }
    EXPECT_EQ(Places(1), ground);
}

}  // namespace
