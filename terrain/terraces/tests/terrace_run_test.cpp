// The terrace run as a pick starts it: the marks of the last run cleared
// (Escape there abandons it), a bank removal whose walk stops short, and the
// drag outline drawn.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_records.h"
#include "escape_when.h"
#include "terrace_bank_removal.h"
#include "terrace_drag_hook.h"
#include "terrace_shared.h"
#include "terrain/terraces.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

class TerraceRunTest : public TerracePickTest {
protected:
    // The square terrace T1 (1100, 2100) .. T4 (1100, 2160), a bank point
    // below each corner joined along the toe.
    static void BankedTerrace() {
        const double corners[4][2] = {{1100, 2100}, {1100, 2160}, {1160, 2160}, {1160, 2100}};
        const double banks[4][2] = {{1092, 2092}, {1092, 2168}, {1168, 2168}, {1168, 2092}};
        unsigned t[4], b[4];
        for (int i = 0; i < 4; ++i) {
            t[i] = Point("T" + std::to_string(i + 1), corners[i][0], corners[i][1], 10, 2);
            b[i] = Point("bbz" + std::to_string(i + 1) + "a", banks[i][0], banks[i][1], 6,
                         static_cast<unsigned short>(2 | kTerraceBankFlag));
        }
        for (int i = 0; i < 4; ++i) {
            Line(t[i], t[(i + 1) % 4], true);
            Line(t[i], b[i], true);
            Line(b[i], b[(i + 1) % 4], true);
        }
    }
    static std::set<std::string> NameSet() {
        const std::vector<std::string> names = Names();
        return {names.begin(), names.end()};
    }
};

// Escape while the last run's marks are cleared abandons the run: no
// question is asked and nothing is deleted.
TEST_F(TerraceRunTest, EscapeWhileClearingTheMarksAbandonsTheRun) {
    const unsigned a = Point("T1", 1100, 2100, 10, 2), b = Point("T2", 1100, 2160, 10, 2),
                   c = Point("T3", 1160, 2130, 10, 2);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    // Enough points for the pass to look at Escape on its way.
    for (int i = 0; i < 3000; ++i)
        Point("G" + std::to_string(i), 1110 + (i % 60) * 0.5, 2110 + (i / 60) * 0.5, 5, 1);
    const std::size_t points = Names().size();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Start(terrainTerraceDeleteGround);
    uiQueueAnswer(IDYES);
    const EscapeWhen escape(*this, *m_cad, "Resetting bank flags");
    Release(1160, 2131);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(Boxes("Delete").empty());
    EXPECT_EQ(Names().size(), points);
}

// The drag outline: a line between each pair of consecutive points in the
// pen's low byte, nothing for fewer than two points.
TEST_F(TerraceRunTest, TheOutlineDrawsALineBetweenConsecutivePoints) {
    std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    const std::vector<PNT_2D_record> ring = {{2100, 1100}, {2200, 1100}, {2150, 1180}, {2100, 1100}};  // x, y
    for (std::size_t count : {0u, 1u, 4u}) {
        SCOPED_TRACE(count);
        outline.assign(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(count));
        const std::set<std::string> drawn = SegmentsLeftBy([] { terrainTerraceDrawOutline(13, 0x103); });
        std::set<std::string> expected;
        for (std::size_t i = 1; i < count; ++i)
            expected.insert(Segment(ring[i - 1].y, ring[i - 1].x, ring[i].y, ring[i].x));
        EXPECT_EQ(drawn, expected);
    }
    outline.clear();
}

}  // namespace

namespace {

// Delete banks on a terrace whose outline is open: after the question the
// walk meets the dead end, which is told and marked; nothing changes.
TEST_F(TerraceRunTest, DeleteBanksOnAnOpenOutlineTellsTheDeadEnd) {
    const unsigned a = Point("T1", 1100, 2100, 10, 2), b = Point("T2", 1100, 2160, 10, 2),
                   c = Point("T3", 1160, 2160, 10, 2), d = Point("T4", 1160, 2100, 10, 2);
    Line(a, b, true);
    Line(b, c, true);
    Line(c, d, true);
    const unsigned bank = Point("bbz1a", 1092, 2092, 6, static_cast<unsigned short>(2 | kTerraceBankFlag));
    Line(a, bank, true);
    const std::set<std::string> before = NameSet();
    const LineSet lines = Lines();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Start(terrainTerraceDeleteBanks);
    uiQueueAnswer(IDYES);
    Release(1160, 2160);
    EXPECT_EQ(Boxes("Delete").size(), 1u);
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Connecting line not found");
    EXPECT_EQ(NameSet(), before);
    EXPECT_EQ(Lines(), lines);
}

}  // namespace

namespace {

// Escape during the walk is the user's own stop: nothing is told.
TEST_F(TerraceRunTest, EscapeDuringTheWalkTellsNothing) {
    BankedTerrace();
    const std::set<std::string> before = NameSet();
    terrainFamilies().terraceState.mode = kTerraceFixedSlope;
    uiClearAnswers();
    const EscapeWhen escape(*this, *m_cad, "Rebuilding terrace perimeter");
    SURVCOORD rec{};
    unsigned ref = 0;
    ASSERT_TRUE(Named("T3", rec, &ref));
    RRect rectangle{};
    EXPECT_EQ(terrainTerraceResetBanks(ref, rectangle), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_EQ(NameSet(), before);
}

}  // namespace
