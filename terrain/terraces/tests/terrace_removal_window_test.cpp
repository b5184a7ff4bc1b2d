// The removal passes of the terrace work keep to their rectangle: a point
// the database moves into a removed point's place from outside the rectangle
// is not the pass's to remove or change.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "terrace_bank_removal.h"
#include "terrace_perimeter_command.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

class TerraceRemovalWindowTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        ASSERT_NE(dbfActiveSurface(1), 0);
        ASSERT_NE(dbfActiveSurface(2), 0);
    }
    // A closed square of work-surface points, corners (y0, x0) to (y0 + side,
    // x0 + side); its first corner's reference.
    static unsigned WindowSquare(const std::string& prefix, double y0, double x0, double side,
                                 std::uint16_t flags = 0) {
        const unsigned a = Point(prefix + "1", y0, x0, 10, static_cast<unsigned short>(2 | flags));
        const unsigned b = Point(prefix + "2", y0, x0 + side, 10, static_cast<unsigned short>(2 | flags));
        const unsigned c =
            Point(prefix + "3", y0 + side, x0 + side, 10, static_cast<unsigned short>(2 | flags));
        const unsigned d = Point(prefix + "4", y0 + side, x0, 10, static_cast<unsigned short>(2 | flags));
        Line(a, b, true);
        Line(b, c, true);
        Line(c, d, true);
        Line(d, a, true);
        return a;
    }
    // A corner (y, x) from which a 95 by 45 rectangle lies in one block of
    // the database, so that the points put there share its buckets.
    static std::pair<double, double> OneBlock() {
        for (double y = 1000; y < 1300; y += 5)
            for (double x = 2000; x < 2300; x += 5)
                if (dbfBlockNumber(y, x) == dbfBlockNumber(y + 95, x + 45))
                    return {y, x};
        ADD_FAILURE() << "no block holds the layout";
        return {1100, 2100};
    }
    static int RunOn(TerraceMode mode, const std::string& name) {
        terrainFamilies().terraceState.mode = mode;
        SURVCOORD record{};
        unsigned ref = 0;
        if (!Named(name, record, &ref))
            return -1;
        return terrainTerracePerimeterCommand(record, ref);
    }
    static std::set<std::string> NamesStarting(const std::string& prefix) {
        std::set<std::string> found;
        for (const std::string& name : Names())
            if (name.rfind(prefix, 0) == 0)
                found.insert(name);
        return found;
    }
};

// Two terraces side by side, their ground points added in turn so that the
// database's buckets mix them. The ground under the first is kept at its
// question (its marks stay); deleting the ground under the second takes
// that ground alone.
TEST_F(TerraceRemovalWindowTest, DeleteGroundKeepsTheMarkedGroundOutsideItsLimits) {
    // Close enough to share the database's blocks; the first's ground lies
    // outside the second's limits (its perimeter's widened by 10).
    const auto [y0, x0] = OneBlock();
    WindowSquare("A", y0 + 5, x0 + 5, 30);
    WindowSquare("B", y0 + 55, x0 + 5, 30);
    std::set<std::string> underA, underB;
    int n = 0;
    for (double y = 5; y < 30; y += 5)
        for (double x = 5; x < 30; x += 5) {
            const std::string b = "GB" + std::to_string(++n), a = "GA" + std::to_string(n);
            Point(b, y0 + 55 + y, x0 + 5 + x, 5, 1);
            Point(a, y0 + 5 + y, x0 + 5 + x, 5, 1);
            underB.insert(b);
            underA.insert(a);
        }
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    ASSERT_EQ(RunOn(kTerraceDeleteGround, "A1"), 1);
    ASSERT_EQ(NamesStarting("GA"), underA);

    uiQueueAnswer(IDYES);
    ASSERT_EQ(RunOn(kTerraceDeleteGround, "B3"), 1);
    EXPECT_EQ(Boxes("Delete").size(), 2u);
    EXPECT_TRUE(NamesStarting("GB").empty());
    EXPECT_EQ(NamesStarting("GA"), underA);
    EXPECT_EQ(NamesStarting("A").size(), 4u);
    EXPECT_EQ(NamesStarting("B").size(), 4u);
}

// Bank removal of one terrace beside another whose generated points carry a
// mark (a volume's marks, say): the other terrace's points are outside the
// rectangle and stay, flags and all.
TEST_F(TerraceRemovalWindowTest, BankRemovalKeepsMarkedBankPointsOutsideItsRectangle) {
    terrainFamilies().terraceState.mode = kTerraceFixedSlope;
    const auto [y0, x0] = OneBlock();
    const unsigned a1 = WindowSquare("A", y0 + 10, x0 + 5, 30);
    WindowSquare("B", y0 + 55, x0 + 5, 30);
    // Generated points in turn: the first terrace's toe (joined along it and
    // to its corner) and the second terrace's, marked, some with the corner
    // flag.
    std::vector<unsigned> toeA;
    std::set<std::string> bankB;
    for (int i = 0; i < 60; ++i) {
        toeA.push_back(Point("bbzA" + std::to_string(i), y0 + 5, x0 + i * 0.6, 5,
                             static_cast<unsigned short>(2 | kTerraceBankFlag)));
        if (i > 0)
            Line(toeA[i - 1], toeA[i], true);
        const std::string b = "bbzB" + std::to_string(i);
        const unsigned ref =
            Point(b, y0 + 51, x0 + i * 0.6, 5,
                  static_cast<unsigned short>(2 | (i % 2 ? kTerraceBankFlag : kTerraceCornerFlag)));
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 2;
        dbfStoreCoordFlags(rec, ref);
        bankB.insert(b);
    }
    Line(a1, toeA[0], true);
    uiClearAnswers();
    unsigned ref = a1;
    RRect rectangle{};
    ASSERT_EQ(terrainTerraceResetBanks(ref, rectangle), 1);
    EXPECT_TRUE(NamesStarting("bbzA").empty());
    EXPECT_EQ(NamesStarting("bbzB"), bankB);
    for (const std::string& name : bankB) {
        SURVCOORD rec{};
        ASSERT_TRUE(Named(name, rec));
        EXPECT_NE(rec.surface & (kTerraceBankFlag | kTerraceCornerFlag), 0) << name;
    }
}

}  // namespace

namespace {

// The reference bank removal answers is the terrace's leftmost point after
// the removal too: put last into its bucket, that point is moved by the
// database into a removed bank point's place.
TEST_F(TerraceRemovalWindowTest, BankRemovalAnswersTheLeftmostPointWhereItNowStands) {
    terrainFamilies().terraceState.mode = kTerraceFixedSlope;
    const auto [y0, x0] = OneBlock();
    const unsigned short bank = static_cast<unsigned short>(2 | kTerraceBankFlag);
    const unsigned t1 = Point("tbz1a", y0 + 2, x0 + 2, 12, bank);
    const unsigned t2 = Point("tbz2a", y0 + 2, x0 + 38, 12, bank);
    const unsigned b = Point("B", y0 + 10, x0 + 30, 10, 2);
    const unsigned c = Point("C", y0 + 40, x0 + 30, 10, 2);
    const unsigned d = Point("D", y0 + 40, x0 + 10, 10, 2);
    const unsigned a = Point("A", y0 + 10, x0 + 10, 10, 2);
    Line(a, b, true);
    Line(b, c, true);
    Line(c, d, true);
    Line(d, a, true);
    Line(a, t1, true);
    Line(b, t2, true);
    Line(t1, t2, true);
    uiClearAnswers();
    unsigned ref = c;
    RRect rectangle{};
    ASSERT_EQ(terrainTerraceResetBanks(ref, rectangle), 1);
    EXPECT_TRUE(NamesStarting("tbz").empty());
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    EXPECT_STREQ(rec.name, "A");
    EXPECT_EQ(rec.y, y0 + 10);
    EXPECT_EQ(rec.x, x0 + 10);
}

}  // namespace

namespace {

// The temporary surface's copies left by a merge that did not end lie
// inside the terrace and carry sequence numbers in their first status byte:
// the walk of the ground does not meet them, nor may a removal that moves
// one into a freed place.
TEST_F(TerraceRemovalWindowTest, DeleteGroundLeavesTheTemporaryCopiesAlone) {
    const auto [y0, x0] = OneBlock();
    WindowSquare("A", y0 + 5, x0 + 5, 30);
    std::set<std::string> copies;
    for (int i = 1; i <= 20; ++i) {
        Point("G" + std::to_string(i), y0 + 6 + i, x0 + 10, 5, 1);
        const std::string copy = "copy" + std::to_string(i);
        const unsigned ref = Point(copy, y0 + 6 + i, x0 + 20, 10, 0);
        SURVCOORD rec{};
        dbfSetRawWalk(true);
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 1;
        dbfStoreCoordFlags(rec, ref);
        dbfSetRawWalk(false);
        copies.insert(copy);
    }
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    ASSERT_EQ(RunOn(kTerraceDeleteGround, "A1"), 1);
    EXPECT_TRUE(NamesStarting("G").empty());
    std::set<std::string> left;
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if ((rec.surface & 0xFF) == 0)
            left.insert(rec.name);
    dbfSetRawWalk(false);
    EXPECT_EQ(left, copies);
}

}  // namespace
