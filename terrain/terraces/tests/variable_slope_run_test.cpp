// The variable-slope command as the user runs it: the side lit while its
// slopes are typed is the side whose banks take them, the suffix typed ends
// the generated names, and an optimised terrace keeps the banks of the
// level found.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "script_output.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"
#include "terrain_families.h"

namespace {

constexpr double kPadY = 1000, kPadX = 2000;
constexpr double kGround = 100, kPadLevel = 90;

class VariableSlopeRun : public TerraceVolumeTest {
protected:
    void SetUp() override {
        TerraceVolumeTest::SetUp();
        terraceSurfaceKeys();
        View(kPadY - 150, kPadX - 150, kPadY + 150, kPadX + 150);
        coreSetJobDefaultDouble("Banks", "Spacing", 5, 3);
        coreSetJobDefaultDouble("Banks", "SearchDist", 60, 3);
        coreSetJobDefault("Banks", "Optimize", "0,5");
    }
    // A level ground above a pad 40 across by 30: all of it in cut.
    void LevelSite() {
        Ground(
            kPadY, kPadX, 100, 10, [](double, double) { return kGround; }, Rising);
        FlatTerrace(kPadY - 20, kPadY + 20, kPadX - 15, kPadX + 15, kPadLevel);
    }
    // The command started, its surfaces answered, the pad's corner picked with
    // the answers that follow queued; the device calls made meanwhile.
    std::vector<std::string> RunVariable(const std::vector<std::pair<int, std::string>>& answers) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the surfaces
        Start(terrainTerraceVariableSlope);
        EXPECT_TRUE(HookRunning());
        for (const auto& [result, typing] : answers)
            uiQueueAnswer(result, typing);
        return CallsWhile([&] {
            Click(kPadY - 20 + 0.01, kPadX - 15 + 0.01);
            m_cad->DLLMouseMess(2030, 0, 0);
        });
    }
    static std::string Job(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    // The segments drawn in the pen's colour, in order, as "(px,py)-(px,py)".
    std::vector<std::string> SegmentsInPen(const std::vector<std::string>& calls, int pen) {
        const std::string colour = std::to_string(m_cad->gsGetPenColor(pen));
        std::vector<std::string> segments;
        std::string current, from;
        for (const std::string& call : calls) {
            if (call.rfind("SelectPen(", 0) == 0)
                current = call.substr(call.rfind(',') + 1, call.size() - call.rfind(',') - 2);
            else if (call.rfind("MoveTo(", 0) == 0)
                from = call.substr(6);
            else if (call.rfind("LineTo(", 0) == 0) {
                if (current == colour)
                    segments.push_back(from + "-" + call.substr(6));
                from = call.substr(6);
            }
        }
        return segments;
    }
};

TEST_F(VariableSlopeRun, EachSideLitTakesTheSlopesTypedWhileItWasLit) {
    LevelSite();
    const TerraceFamily& pens = terrainFamilies().terrace;
    const std::array<double, 4> cut{1.0, 2.0, 3.0, 1.5};
    std::vector<std::pair<int, std::string>> answers{{IDOK, ""}};  // the details
    for (double c : cut)
        answers.push_back({IDOK, "type 1089 " + std::to_string(c) + "; type 1090 2"});
    answers.push_back({IDOK, ""});  // the level adjustment
    const std::vector<std::string> calls = RunVariable(answers);
    ASSERT_NE(m_cad->gsGetPenColor(pens.fillPen), m_cad->gsGetPenColor(pens.cutPen));
    ASSERT_NE(m_cad->gsGetPenColor(pens.fillPen), m_cad->gsGetPenColor(pens.perimPen));
    ASSERT_NE(m_cad->gsGetPenColor(pens.fillPen), m_cad->gsGetPenColor(pens.toePen));
    EXPECT_EQ(Job("Banks", "CutSlope"), "1.500");

    // In cut throughout, nothing but the lit sides is drawn in the fill pen.
    const std::vector<std::string> lit = SegmentsInPen(calls, pens.fillPen);
    ASSERT_EQ(lit.size(), 4u);
    const std::array<std::array<double, 2>, 4> corners{{{kPadY - 20, kPadX - 15},
                                                         {kPadY - 20, kPadX + 15},
                                                         {kPadY + 20, kPadX + 15},
                                                         {kPadY + 20, kPadX - 15}}};
    std::vector<SURVCOORD> toes;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (std::string(rec.name).rfind("tbz", 0) == 0)
            toes.push_back(rec);
    ASSERT_FALSE(toes.empty());
    for (std::size_t k = 0; k < lit.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // The pad's side the k-th highlight lies on, either way round.
        int side = -1;
        for (int j = 0; j < 4; ++j) {
            const auto& a = corners[j];
            const auto& b = corners[(j + 1) % 4];
            if (lit[k] == Segment(a[0], a[1], b[0], b[1]) || lit[k] == Segment(b[0], b[1], a[0], a[1]))
                side = j;
        }
        ASSERT_GE(side, 0) << lit[k];
        const auto& a = corners[side];
        const auto& b = corners[(side + 1) % 4];
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        const double uy = (b[0] - a[0]) / length, ux = (b[1] - a[1]) / length;
        const auto across = [&](double y, double x) { return (y - a[0]) * ux - (x - a[1]) * uy; };
        // Outward is away from the pad's middle.
        const double outward = across(kPadY, kPadX) < 0 ? 1 : -1;
        // Every bank point outside this side, square to it between its ends,
        // is where the cut slope rises the 10 to the ground: 10 c out.
        int found = 0;
        for (const SURVCOORD& toe : toes) {
            const double along = (toe.y - a[0]) * uy + (toe.x - a[1]) * ux;
            const double off = outward * across(toe.y, toe.x);
            if (along < -1e-6 || along > length + 1e-6 || off < 1e-3)
                continue;
            ++found;
            EXPECT_NEAR(off, (kGround - kPadLevel) * cut[k], 1e-3) << toe.name;
            EXPECT_NEAR(toe.z, kGround, 1e-6) << toe.name;
        }
        EXPECT_GE(found, 5);
    }
}

}  // namespace

// The suffix typed in the details ends every generated name; a comma or
// nothing leaves the names bare.
TEST_F(VariableSlopeRun, TheSuffixTypedEndsTheGeneratedNames) {
    const struct {
        const char* typed;
        std::string expected;  // what follows "tbz", "sbz"
    } cases[] = {{"q", "q"}, {",", ""}, {"", ""}};
    LevelSite();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        std::vector<std::pair<int, std::string>> answers{{IDOK, std::string("type 1093 ") + c.typed}};
        for (int side = 0; side < 4; ++side)
            answers.push_back({IDOK, ""});
        answers.push_back({IDOK, ""});
        RunVariable(answers);
        std::set<std::string> kinds;
        for (const std::string& name : Names())
            if (name.size() >= 3 && name.compare(1, 2, "bz") == 0)
                kinds.insert(name);
        EXPECT_EQ(kinds, (std::set<std::string>{"sbz" + c.expected, "tbz" + c.expected}));
    }
}

// With optimisation the banks are built again at every level tried, so the
// passes compare like with like and settle within the per cent asked; the
// banks left stand at the level found, each toe where the side's slope
// meets the ground falling 1 in 10 across the pad.
TEST_F(VariableSlopeRun, TheOptimisedTerraceKeepsTheBanksOfItsFinalLevel) {
    coreSetJobDefault("Banks", "Optimize", "1,5");
    Settings(3.0, 1, 100, 0);
    Ground(
        kPadY, kPadX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kPadY - 20, kPadY + 20, kPadX - 15, kPadX + 15, 103);
    std::vector<std::pair<int, std::string>> answers{{IDOK, ""}};
    for (int side = 0; side < 4; ++side)
        answers.push_back({IDOK, "type 1089 1.5; type 1090 2.5"});
    answers.push_back({IDOK, ""});    // the level adjustment
    answers.push_back({IDNO, ""});    // the report's destination
    answers.push_back({IDNO, ""});    // no elevations listing
    RunVariable(answers);
    EXPECT_TRUE(Boxes("Error").empty());
    std::vector<SURVCOORD> pad, banks;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != 2)
            continue;
        const std::string name = rec.name;
        (name.rfind("tbz", 0) == 0 || name.rfind("bbz", 0) == 0 ? banks : pad).push_back(rec);
    }
    ASSERT_FALSE(pad.empty());
    const double level = pad.front().z;
    ASSERT_GT(level, 98);
    ASSERT_LT(level, 102);
    // The sides running along y, square to the ground's fall: the section
    // off them is level, so the toe lies slope x depth out.
    int checked = 0;
    for (const SURVCOORD& bank : banks) {
        const double off = std::fabs(bank.x - kPadX) - 15;
        if (std::fabs(bank.y - kPadY) > 20 + 1e-6 || off < 1e-3)
            continue;
        const double ground = 100 - 0.1 * (bank.y - kPadY);
        const double slope = ground > level ? 1.5 : 2.5;
        EXPECT_NEAR(off, slope * std::fabs(ground - level), 1e-3) << bank.name << " " << bank.y;
        EXPECT_NEAR(bank.z, ground, 1e-6) << bank.name;
        ++checked;
    }
    EXPECT_GE(checked, 10);
    // The last volume is that of the pad with these banks, as a fine
    // integration with cone corners has it.
    std::istringstream reference(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                               "/terrain/terraces/tests/data/terrace_bank_cone_volume.py " +
                                               std::to_string(level) + " 1.5 2.5"));
    std::string word;
    double cut = 0, fill = 0;
    reference >> word >> cut >> word >> fill;
    ASSERT_GT(cut, 0);
    EXPECT_NEAR(std::fabs(Volume().cutVolume), cut, 0.01 * cut);
    EXPECT_NEAR(Volume().fillVolume, fill, 0.01 * fill);
}
