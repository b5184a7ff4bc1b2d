#include "database/points/point_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "points_fixture.h"

namespace {

using PointLinesTest = PointsTest;

bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    return std::find(slots, slots + count, ref) != slots + count;
}

TEST_F(PointLinesTest, ANewLineIsOwnedByTheFirstPointAndShadowedByTheSecond) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    EXPECT_EQ(dbfAddLine(a, b, 0, 0), 1);
    EXPECT_EQ(Grab(a).lines[0], b);
    EXPECT_EQ(Grab(b).shadows[0], a);
    EXPECT_EQ(Grab(a).features, 0);
    EXPECT_EQ(dbfAddLine(b, a, 0, 0), 0);  // the same line from the other end
    EXPECT_EQ(dbfAddLine(a, a, 0, 0), 0);
}

TEST_F(PointLinesTest, TheNinthLineFromAPointIsOwnedByItsPartner) {
    const unsigned a = Add("A", 0, 0);
    unsigned partners[9];
    for (int i = 0; i < 9; ++i) {
        partners[i] = Add(("B" + std::to_string(i)).c_str(), 10.0 * (i + 1), 5);
        ASSERT_EQ(dbfAddLine(a, partners[i], 0, 0), 1) << i;
    }
    const SURVCOORD recA = Grab(a);
    EXPECT_FALSE(Holds(recA.lines, kOwnLines, partners[8]));
    EXPECT_TRUE(Holds(recA.shadows, kShadowLines, partners[8]));
    EXPECT_EQ(Grab(partners[8]).lines[0], a);
    EXPECT_EQ(Grab(partners[7]).shadows[0], a);
}

TEST_F(PointLinesTest, TheOwnerToldIsTheEndWhoseOwnSlotsHoldTheLine) {
    const unsigned a = Add("A", 0, 0);
    unsigned partners[9];
    unsigned owner = 0;
    for (int i = 0; i < 9; ++i) {
        partners[i] = Add(("B" + std::to_string(i)).c_str(), 10.0 * (i + 1), 5);
        ASSERT_EQ(dbfAddLine(a, partners[i], 0, 0, owner), 1) << i;
        EXPECT_EQ(owner, i < kOwnLines ? a : partners[i]) << i;
    }
    // Made a feature line from either end, the line stays where it is held.
    owner = 0;
    EXPECT_EQ(dbfAddLine(partners[8], a, 1, 0, owner), 1);
    EXPECT_EQ(owner, partners[8]);
    owner = 0;
    EXPECT_EQ(dbfAddLine(partners[0], a, 1, 0, owner), 1);
    EXPECT_EQ(owner, a);
    EXPECT_TRUE(Holds(Grab(a).lines, kOwnLines, partners[0]));
}

TEST_F(PointLinesTest, ALineWithNoFreeSlotsIsRefusedWithoutWritingHalfOfIt) {
    const unsigned a = Add("A", 0, 0);
    // 8 own and 16 shadow slots of A taken.
    for (int i = 0; i < 24; ++i)
        ASSERT_EQ(dbfAddLine(a, Add(("P" + std::to_string(i)).c_str(), i + 1.0, 3), 0, 0), 1) << i;
    const unsigned b = Add("B", 50, 50);
    EXPECT_EQ(dbfAddLine(a, b, 0, 1), 0);
    const SURVCOORD recB = Grab(b);
    EXPECT_FALSE(Holds(recB.lines, kOwnLines, a));
    EXPECT_FALSE(Holds(recB.shadows, kShadowLines, a));
}

TEST_F(PointLinesTest, LinesBetweenSurfacesAreRefused) {
    const unsigned a = Add("A", 0, 0, 0, 1);
    const unsigned b = Add("B", 5, 5, 0, 2);
    EXPECT_EQ(dbfAddLine(a, b, 0, 1), 0);
    EXPECT_EQ(Grab(a).lines[0], 0u);
    EXPECT_EQ(Grab(b).shadows[0], 0u);
    const unsigned c = Add("C", 7, 7, 0, 0x4001);  // flags do not change the surface
    EXPECT_EQ(dbfAddLine(a, c, 0, 0), 1);
}

TEST_F(PointLinesTest, APlainLineBecomesAFeatureLineButNeverBack) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    EXPECT_EQ(dbfAddLine(b, a, 1, 0), 1);
    EXPECT_EQ(Grab(a).features, 1);
    EXPECT_EQ(dbfAddLine(a, b, 1, 0), 0);
    EXPECT_EQ(dbfAddLine(a, b, 0, 0), 0);
    EXPECT_EQ(Grab(a).features, 1);
    SURVCOORD recB = Grab(b);
    SURVCOORD recA = Grab(a);
    EXPECT_NE(dbfIsFeatureLine(recB, a, b), 0);
    EXPECT_NE(dbfIsFeatureLine(recA, b, a), 0);
}

TEST_F(PointLinesTest, DeletingALineOfTheOtherKindNeedsForce) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    const unsigned c = Add("C", 10, 10);
    ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(a, c, 0, 0), 1);

    EXPECT_EQ(dbfDelLine(a, b, 0, 0), 0);
    EXPECT_EQ(Grab(a).lines[0], b);
    EXPECT_EQ(dbfDelLine(c, a, 1, 0), 0);
    EXPECT_EQ(dbfDelLine(b, a, 1, 0), 1);  // from the shadow end
    EXPECT_EQ(Grab(a).lines[0], 0u);
    EXPECT_EQ(Grab(a).features, 0);
    EXPECT_EQ(Grab(b).shadows[0], 0u);

    EXPECT_EQ(dbfDelLine(a, c, 1, 1), 1);
    EXPECT_EQ(Grab(c).shadows[0], 0u);
    EXPECT_EQ(dbfDelLine(a, c, 0, 1), 0);  // nothing left to delete
}

TEST_F(PointLinesTest, APointsPlainLinesGoAtBothEndsItsFeatureLinesAndTheLinesToItStay) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    const unsigned c = Add("C", 10, 10);
    const unsigned d = Add("D", 0, 10);
    const unsigned e = Add("E", -10, 0);
    ASSERT_EQ(dbfAddLine(c, b, 0, 0), 1);  // B lists C before A
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(a, c, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(a, e, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(d, a, 0, 0), 1);  // D's own line, listed back at A
    const SURVCOORD before = Grab(a);

    EXPECT_EQ(dbfDelPlainLines(a), 2);
    const SURVCOORD after = Grab(a);
    EXPECT_EQ(after.lines[0], 0u);
    EXPECT_EQ(after.lines[1], c);
    EXPECT_EQ(after.lines[2], 0u);
    EXPECT_EQ(after.features, 0b010);
    EXPECT_EQ(after.shadows[0], d);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_STREQ(after.name, "A");
    EXPECT_EQ(Grab(b).shadows[0], c);
    EXPECT_EQ(Grab(b).shadows[1], 0u);
    EXPECT_EQ(Grab(c).lines[0], b);
    EXPECT_EQ(Grab(c).shadows[0], a);
    EXPECT_EQ(Grab(e).shadows[0], 0u);
    EXPECT_EQ(Grab(d).lines[0], a);

    EXPECT_EQ(dbfDelPlainLines(a), 0);
    EXPECT_EQ(dbfDelPlainLines(d), 1);
    EXPECT_EQ(Grab(a).shadows[0], 0u);
    EXPECT_EQ(dbfDelPlainLines(0), 0);
}

TEST_F(PointLinesTest, AMovedPointsPartnersAreRedirected) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    const unsigned c = Add("C", 20, 0);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(c, a, 0, 0), 1);
    SURVCOORD recA = Grab(a);
    dbfAdjustShadowRef(recA, a, 777);
    EXPECT_EQ(Grab(b).shadows[0], 777u);
    EXPECT_EQ(Grab(c).lines[0], 777u);
}

TEST_F(PointLinesTest, ShadowSlotsAreRebuiltFromTheOwnLinesOfTheListedPoints) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    const unsigned c = Add("C", 20, 0);
    SURVCOORD recA = Grab(a);
    recA.lines[0] = b;
    recA.lines[3] = c;
    dbfStoreCoord(recA, a, 0);
    FILE* refs = std::tmpfile();
    const std::uint32_t listed[] = {a, 0};
    std::fwrite(listed, sizeof listed[0], 2, refs);
    EXPECT_EQ(dbfCreateShadowLines(2, refs, 1), 1);
    std::fclose(refs);
    EXPECT_EQ(Grab(b).shadows[0], a);
    EXPECT_EQ(Grab(c).shadows[0], a);
}

TEST_F(PointLinesTest, ValidationTellsAndMarksEveryMismatchInView) {
    const unsigned a = Add("A", 100, 100);
    const unsigned b = Add("B", 110, 100);
    const unsigned c = Add("C", 100, 110);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(a, c, 0, 0), 1);
    SURVCOORD recB = Grab(b);
    recB.shadows[0] = 0;  // B forgets the line from A
    dbfStoreCoord(recB, b, 0);
    Cad().gsZoomRect(50, 50, 150, 150);
    uiClearAnswers();
    EXPECT_EQ(dbfValidateData(), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Shadow line mismatch on %u and %u", a, b);
    EXPECT_EQ(uiModalRecords()[0].text, expected);
    EXPECT_STREQ(Grab(b).name, "B!");
    EXPECT_STREQ(Grab(c).name, "C");
}

}  // namespace

namespace {

TEST_F(PointLinesTest, AnEditOntoAnotherSurfaceDropsTheLinesToPartnersLeftBehind) {
    const unsigned a = Add("A", 0, 0);
    const unsigned b = Add("B", 10, 0);
    const unsigned c = Add("C", 0, 10, 0, 2);
    ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
    SURVCOORD moved = Grab(a);
    moved.surface = 2;
    const unsigned edited = dbfEditCoord(moved, a);
    ASSERT_NE(edited, 0u);
    EXPECT_FALSE(Holds(Grab(edited).lines, kOwnLines, b));
    EXPECT_FALSE(Holds(Grab(b).shadows, kShadowLines, a));
    EXPECT_FALSE(Holds(Grab(b).shadows, kShadowLines, edited));
    // A line on the new surface stays with the moved point.
    ASSERT_EQ(dbfAddLine(edited, c, 0, 0), 1);
    SURVCOORD again = Grab(edited);
    again.z = 5;
    const unsigned twice = dbfEditCoord(again, edited);
    EXPECT_TRUE(Holds(Grab(twice).lines, kOwnLines, c));
    EXPECT_TRUE(Holds(Grab(c).shadows, kShadowLines, twice));
}

}  // namespace
