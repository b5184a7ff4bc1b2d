// The fixed-slope command from the pick, then the delete-banks command on
// the same pad: every generated point goes, the corner marks with them, and
// the bare perimeter is back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "terrace_bank_removal.h"
#include "terrace_volume_fixture.h"
#include "terrain/terraces.h"

namespace {

constexpr double kDeleteRunY = 1000, kDeleteRunX = 2000;

class TerraceBankDeleteRun : public TerraceVolumeTest {
protected:
    void SetUp() override {
        TerraceVolumeTest::SetUp();
        terraceSurfaceKeys();
        View(kDeleteRunY - 150, kDeleteRunX - 150, kDeleteRunY + 150, kDeleteRunX + 150);
        coreSetJobDefaultDouble("Banks", "CutSlope", 1.5, 3);
        coreSetJobDefaultDouble("Banks", "FillSlope", 2, 3);
        coreSetJobDefaultDouble("Banks", "Spacing", 5, 3);
        coreSetJobDefaultDouble("Banks", "SearchDist", 40, 3);
        coreSetJobDefault("Banks", "Optimize", "0,5");
    }
    // A ground falling 1 in 10 towards +y.
    void SlopeGround() {
        Ground(
            kDeleteRunY, kDeleteRunX, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    }
    // The command started, its pick made at the pad's south-west corner
    // with the answers queued for what follows.
    void PickWith(void (*command)(), const std::vector<int>& answers) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the surfaces
        Start(command);
        ASSERT_TRUE(HookRunning());
        for (int answer : answers)
            uiQueueAnswer(answer);
        Click(kDeleteRunY - 20 + 0.01, kDeleteRunX - 15 + 0.01);
        m_cad->DLLMouseMess(2030, 0, 0);
        EXPECT_TRUE(Boxes("Error").empty());
    }
    void FixedSlopes() { PickWith(terrainTerraceFixedSlope, {IDOK, IDOK}); }
    void DeleteBanks() { PickWith(terrainTerraceDeleteBanks, {IDYES}); }
};

// What a terrace's points and lines are, slot order aside: each point's
// name, place, height and surface word; each line by its ends with its
// feature bit.
struct DeleteRunShape {
    std::map<unsigned, std::string> points;
    std::set<std::string> lines;
    bool operator==(const DeleteRunShape&) const = default;
};
DeleteRunShape DeleteRunShapeOfDatabase() {
    DeleteRunShape shape;
    SURVCOORD rec{};
    char text[160];
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::snprintf(text, sizeof text, "%s %.6f %.6f %.6f %u", rec.name, rec.y, rec.x, rec.z,
                      static_cast<unsigned>(rec.surface));
        shape.points[ref] = text;
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (rec.lines[slot] != 0) {
                std::snprintf(text, sizeof text, "%u-%u %u", std::min(ref, rec.lines[slot]),
                              std::max(ref, rec.lines[slot]),
                              static_cast<unsigned>(rec.features >> slot & 1));
                shape.lines.insert(text);
            }
    }
    return shape;
}

TEST_F(TerraceBankDeleteRun, DeletingTheGeneratedBanksRestoresTheBarePerimeter) {
    SlopeGround();
    FlatTerrace(kDeleteRunY - 20, kDeleteRunY + 20, kDeleteRunX - 15, kDeleteRunX + 15, 100);
    // The bare pad as the terrace commands keep it: its sides feature lines.
    DeleteBanks();
    const DeleteRunShape bare = DeleteRunShapeOfDatabase();
    FixedSlopes();
    std::size_t generated = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        generated += (rec.surface & (kTerraceBankFlag | kTerraceEdgeFlag)) != 0 ? 1 : 0;
    // Corners' bisectors and fans, 5 m stations on 40 x 30 with their banks,
    // but for the two stations where the ground meets the level.
    EXPECT_EQ(generated, 4u * 3 + 2 * (7 + 5) * 2 - 2);
    EXPECT_FALSE(DeleteRunShapeOfDatabase() == bare);
    DeleteBanks();
    const DeleteRunShape after = DeleteRunShapeOfDatabase();
    EXPECT_EQ(after.points, bare.points);
    std::vector<std::string> gained, lost;
    std::set_difference(after.lines.begin(), after.lines.end(), bare.lines.begin(), bare.lines.end(),
                        std::back_inserter(gained));
    std::set_difference(bare.lines.begin(), bare.lines.end(), after.lines.begin(), after.lines.end(),
                        std::back_inserter(lost));
    EXPECT_TRUE(gained.empty()) << ::testing::PrintToString(gained);
    EXPECT_TRUE(lost.empty()) << ::testing::PrintToString(lost);
}

// The same on an L: its concave corner's mark and feet go with the banks.
TEST_F(TerraceBankDeleteRun, DeletingTheBanksOfAnLClearsItsCornerMark) {
    SlopeGround();
    Terrace({{kDeleteRunY - 20, kDeleteRunX - 15, 101},
             {kDeleteRunY - 20, kDeleteRunX + 15, 101},
             {kDeleteRunY, kDeleteRunX + 15, 101},
             {kDeleteRunY, kDeleteRunX, 101},
             {kDeleteRunY + 20, kDeleteRunX, 101},
             {kDeleteRunY + 20, kDeleteRunX - 15, 101}});
    DeleteBanks();
    const DeleteRunShape bare = DeleteRunShapeOfDatabase();
    FixedSlopes();
    int corners = 0, feet = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        corners += (rec.surface & kTerraceCornerFlag) != 0 ? 1 : 0;
        feet += (rec.surface & kTerraceEdgeFlag) != 0 ? 1 : 0;
    }
    EXPECT_EQ(corners, 1);
    EXPECT_GT(feet, 2);
    DeleteBanks();
    const DeleteRunShape after = DeleteRunShapeOfDatabase();
    EXPECT_EQ(after.points, bare.points);
    EXPECT_TRUE(after.lines == bare.lines);
}

}  // namespace
