#include "database/points/point_lookup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/points/point_lines.h"
#include "platform/ui/modal_answers.h"
#include "points_fixture.h"

namespace {

using PointLookupTest = PointsTest;

SURVCOORD Position(double y, double x, double z, unsigned short surface) {
    SURVCOORD rec{};
    rec.y = y;
    rec.x = x;
    rec.z = z;
    rec.surface = surface;
    return rec;
}

TEST_F(PointLookupTest, FindingAMissingNameChangesNothing) {
    Add("P1", 1, 2, 3);
    char name[32] = "P2";
    SURVCOORD rec = Position(5, 5, 5, 1);
    EXPECT_EQ(dbfLookup(kLookupFind, name, rec), 0u);
    EXPECT_EQ(rec.y, 5.0);
    EXPECT_EQ(CountPoints(), 1);
}

TEST_F(PointLookupTest, AFoundPointIsReturnedWithItsRecord) {
    const unsigned ref = Add("P1", 1, 2, 3);
    char name[32] = "  P1 ";
    SURVCOORD rec{};
    EXPECT_EQ(dbfLookup(kLookupFind, name, rec), ref);
    EXPECT_STREQ(rec.name, "P1");
    EXPECT_DOUBLE_EQ(rec.z, 3.0);
}

TEST_F(PointLookupTest, ANameLongerThanSixteenCharactersIsLookedUpByItsFirstSixteen) {
    const unsigned ref = Add("ABCDEFGHIJKLMNOP", 1, 2, 3);
    char name[32] = "ABCDEFGHIJKLMNOPQRS";
    SURVCOORD rec{};
    EXPECT_EQ(dbfLookup(kLookupFind, name, rec), ref);
}

TEST_F(PointLookupTest, ReplacingMovesTheFoundPointAndItsLinesFollow) {
    const unsigned p = Add("P1", 1, 2, 3, 1);
    ASSERT_EQ(dbfAddLine(p, Add("Q1", 10, 2, 3, 1), 0, 0), 1);
    char name[32] = "P1";
    SURVCOORD rec = Position(400, 300, 9, 2);
    const unsigned moved = dbfLookup(kLookupReplace | kLookupKeepSurface, name, rec);
    ASSERT_NE(moved, 0u);
    const SURVCOORD stored = Grab(moved);
    EXPECT_DOUBLE_EQ(stored.y, 400.0);
    EXPECT_DOUBLE_EQ(stored.x, 300.0);
    EXPECT_DOUBLE_EQ(stored.z, 9.0);
    EXPECT_EQ(stored.surface, 1);
    EXPECT_EQ(rec.surface, 1);
    // Removing the old point may have moved Q within its bucket.
    char qName[32] = "Q1";
    SURVCOORD partner{};
    const unsigned qNow = dbfLookup(kLookupFind, qName, partner);
    ASSERT_NE(qNow, 0u);
    EXPECT_EQ(stored.lines[0], qNow);
    EXPECT_EQ(partner.shadows[0], moved);
    EXPECT_EQ(CountPoints(), 2);
}

TEST_F(PointLookupTest, ReplacingWithoutKeepingTakesTheCallersSurfaceAndAddsAMissingPoint) {
    Add("P1", 1, 2, 3, 1);
    char name[32] = "P1";
    SURVCOORD rec = Position(4, 5, 6, 2);
    const unsigned moved = dbfLookup(kLookupReplace, name, rec);
    EXPECT_EQ(Grab(moved).surface, 2);

    char missing[32] = "N7";
    SURVCOORD wanted = Position(7, 8, 9, 1);
    const unsigned added = dbfLookup(kLookupReplace, missing, wanted);
    ASSERT_NE(added, 0u);
    EXPECT_STREQ(Grab(added).name, "N7");
    EXPECT_DOUBLE_EQ(Grab(added).x, 8.0);
    EXPECT_EQ(CountPoints(), 2);
}

TEST_F(PointLookupTest, AddingDoesNotLook) {
    Add("P1", 1, 2, 3, 1);
    char name[32] = "P1";
    SURVCOORD rec = Position(4, 5, 6, 1);
    const unsigned added = dbfLookup(kLookupAdd, name, rec);
    ASSERT_NE(added, 0u);
    EXPECT_DOUBLE_EQ(Grab(added).y, 4.0);
    EXPECT_EQ(CountPoints(), 2);
    EXPECT_EQ(dbfLookup(0, name, rec), 0u);
}

}  // namespace

namespace {

// A missing point asked for: the dialog's answer decides.
TEST_F(PointLookupTest, AMissingPointIsAskedForWithThePointDialog) {
    const unsigned existing = Add("P1", 1, 2, 3);
    struct Case {
        const char* missing;  // a name not in the database
        const char* answer;
        int button;
        bool found;
        bool added;
    };
    const Case cases[] = {
        {"P7", "", IDCANCEL, false, false},
        {"P8", "type 9018 5; type 9020 6; type 9022 7", IDOK, false, true},
        {"P9", "type 9015 P1; press 9016", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const int before = CountPoints();
        char name[32];
        std::strcpy(name, c.missing);
        SURVCOORD rec = Position(50, 60, 70, 2);
        uiQueueAnswer(c.button, c.answer);
        const unsigned ref = dbfLookup(kLookupAsk, name, rec);
        EXPECT_STREQ(rec.name, c.missing) << "the caller's record is cleared and named";
        EXPECT_EQ(rec.y, 0.0);
        if (c.found) {
            EXPECT_EQ(ref, existing);
            EXPECT_STREQ(name, "P1");
        } else if (c.added) {
            ASSERT_NE(ref, 0u);
            SURVCOORD stored;
            dbfGrabCoord(stored, ref);
            EXPECT_STREQ(stored.name, c.missing);
            EXPECT_EQ(stored.y, 5.0);
            EXPECT_EQ(stored.x, 6.0);
            EXPECT_EQ(stored.z, 7.0);
            EXPECT_EQ(stored.surface, 1);
        } else {
            EXPECT_EQ(ref, 0u);
        }
        EXPECT_EQ(CountPoints(), before + (c.added ? 1 : 0));
    }
}

}  // namespace
