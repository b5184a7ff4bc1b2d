// The four bound terrace commands run as the user runs them: the surfaces
// answered, a terrace point picked with the mouse, the work of the command
// on a real database.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "terrace_bank_removal.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"

namespace {

constexpr double kSiteY = 1000, kSiteX = 2000;

std::string CheckedFile(const std::string& name) {
    std::ifstream in(std::string(TV_SOURCE_DIR) + "/terrain/terraces/tests/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TerraceCommandRuns : public TerraceVolumeTest {
protected:
    void SetUp() override {
        TerraceVolumeTest::SetUp();
        terraceSurfaceKeys();
        View(kSiteY - 150, kSiteX - 150, kSiteY + 150, kSiteX + 150);
    }
    // The command started with its surfaces' dialog answered OK, then a
    // release of the left button on the world point (y, x), the first
    // question after it answered.
    void PickedRun(void (*command)(), double y, double x, int answer) {
        uiQueueAnswer(IDOK);
        Start(command);
        ASSERT_TRUE(HookRunning());
        uiQueueAnswer(answer);
        Release(y, x);
    }
    void Release(double y, double x) {
        Click(y, x);
        m_cad->DLLMouseMess(2030, 0, 0);
    }
    std::string ReportText() const {
        std::string text;
        for (const std::string& line : ReportLines())
            text += line + "\n";
        return text;
    }
    static std::set<std::string> NamesStartingWith(const std::string& prefix) {
        std::set<std::string> found;
        for (const std::string& name : Names())
            if (name.rfind(prefix, 0) == 0)
                found.insert(name);
        return found;
    }
    // The plane ground and pad of the checked volume report.
    void PlaneSite() {
        Ground(
            kSiteY, kSiteX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
        FlatTerrace(kSiteY - 70, kSiteY + 90, kSiteX - 20, kSiteX + 20, 100);
        Settings(4, 1, 110, 0.15, "North pad");
    }
};

// TERRAINTERRACEVOLUME: the pad's corner picked, the volume dialog and the
// report's destination answered; the report is the one checked by hand for
// the same pad computed directly.
TEST_F(TerraceCommandRuns, TheVolumeCommandReportsThePadPicked) {
    PlaneSite();
    uiClearAnswers();
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the surfaces
    Start(terrainTerraceVolume);
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDOK);  // the volume dialog
    uiQueueAnswer(IDOK);  // the report's destination
    Release(kSiteY - 69, kSiteX - 19);
    EXPECT_EQ(ReportText(), CheckedFile("terrace_volume_report.txt"));
}

// TERRAINTERRACEDELGROUND: Yes removes the ground points under the pad and
// keeps the others; the pad keeps its points.
TEST_F(TerraceCommandRuns, DeleteGroundOnYesRemovesTheGroundUnderThePadOnly) {
    PlaneSite();
    const std::size_t ground = NamesStartingWith("g").size();
    for (int answer : {IDNO, IDYES}) {
        uiClearAnswers();
        PickedRun(terrainTerraceDeleteGround, kSiteY + 89, kSiteX + 19, answer);
        ASSERT_EQ(Boxes("Delete").size(), 1u);
        if (answer == IDNO) {
            EXPECT_EQ(NamesStartingWith("g").size(), ground);
        }
    }
    // Inside the pad (y -70..90, x -20..20 about the site) every ground
    // point went; outside none did.
    std::set<std::string> left = NamesStartingWith("g");
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            const double a = -100 + 10.0 * i, b = -100 + 10.0 * j;
            const bool under = a >= -70 && a <= 90 && b >= -20 && b <= 20;
            EXPECT_EQ(left.count("g" + std::to_string(i) + "_" + std::to_string(j)), under ? 0u : 1u)
                << a << " " << b;
        }
    EXPECT_EQ(NamesStartingWith("t").size(), 4u);
}

// TERRAINTERRACETOP: the base dialog answered; bank top points at the
// terrace level are added on the work surface, where the banks reach it.
TEST_F(TerraceCommandRuns, TheTopCommandAddsTopPointsAtTheTerraceLevel) {
    PlaneSite();
    coreSetJobDefaultDouble("Banks", "Level", 100, 3);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the surfaces
    Start(terrainTerraceTop);
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDOK);  // the base details
    Release(kSiteY - 69, kSiteX - 19);
    EXPECT_EQ(DialogsShown("Terrace Base Details"), 1);
    const std::set<std::string> tops = NamesStartingWith("TOP");
    EXPECT_FALSE(tops.empty());
    for (const std::string& name : tops) {
        SURVCOORD rec{};
        ASSERT_TRUE(Named(name, rec));
        EXPECT_NEAR(rec.z, terrainFamilies().terraceState.platformLevel, 1e-6) << name;
        EXPECT_EQ(rec.surface & 0xff, 2) << name;
    }
}

// TERRAINBANKDELETE: the banks of a pad go on Yes, its corners stay.
TEST_F(TerraceCommandRuns, DeleteBanksRemovesTheBankPoints) {
    const unsigned a = Point("A", 1100, 2100, 10, 2);
    const unsigned b = Point("B", 1100, 2200, 10, 2);
    const unsigned c = Point("C", 1200, 2200, 10, 2);
    const unsigned d = Point("D", 1200, 2100, 10, 2);
    Line(a, b, true);
    Line(b, c, true);
    Line(c, d, true);
    Line(d, a, true);
    std::vector<unsigned> toe;
    const std::vector<std::pair<unsigned, std::pair<double, double>>> banked = {
        {a, {1090, 2090}}, {b, {1090, 2210}}, {c, {1210, 2210}}, {d, {1210, 2090}}};
    for (const auto& [from, at] : banked) {
        toe.push_back(Point("bbz" + std::to_string(toe.size() + 1), at.first, at.second, 5,
                            static_cast<unsigned short>(2 | kTerraceBankFlag)));
        Line(from, toe.back(), true);
        if (toe.size() > 1)
            Line(toe[toe.size() - 2], toe.back(), true);
    }
    Line(toe.back(), toe.front(), true);
    View(1000, 2000, 1300, 2300);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the work surface
    Start(terrainTerraceDeleteBanks);
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDYES);
    Release(1101, 2101);
    EXPECT_EQ(Boxes("Delete").size(), 1u);
    EXPECT_TRUE(NamesStartingWith("bbz").empty());
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"A", "B", "C", "D"}));
}

}  // namespace
