// The link marks in the status bytes: which bit each slot's mark is, the
// slot found by its partner (own lines first), and a mark stored on the
// point database read back with the point, the other marks kept.

#include <gtest/gtest.h>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "survey/exchange/link_marks.h"
#include "survey_dialog_fixture.h"

namespace {

// Walks the two ends of each run of eight: slot 7 is the top bit of byte 0, kOwnLines starts byte
// 1 at its lowest bit, and kOwnLines + 15 is the top bit of byte 2.
TEST(LinkMarks, EachSlotIsItsBitOfTheFirstThreeStatusBytes) {
    const struct {
        int slot, byte;
        std::uint8_t bit;
    } cases[] = {{0, 0, 0x01}, {7, 0, 0x80}, {kOwnLines, 1, 0x01}, {kOwnLines + 7, 1, 0x80},
                 {kOwnLines + 8, 2, 0x01}, {kOwnLines + 15, 2, 0x80}};
    for (const auto& c : cases) {
        SURVCOORD rec{};
        // Byte 3 holds a pattern of its own, so a mark or a clearing that reaches past byte 2
        // shows.
        rec.work[3] = 0x5A;
        surveyMarkLink(rec, c.slot);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(rec.work[b], b == c.byte ? c.bit : 0) << "slot " << c.slot << " byte " << b;
        EXPECT_TRUE(surveyLinkMarked(rec, c.slot));
        surveyClearLinkMarks(rec);
        EXPECT_FALSE(surveyLinkMarked(rec, c.slot));
        EXPECT_EQ(rec.work[3], 0x5A) << "the rest of the status bytes stay";
    }
}

TEST(LinkMarks, ThePartnersSlotIsFoundOwnLinesFirst) {
    SURVCOORD rec{};
    // Partner 77 stands in an own slot and in the first shadow slot; the answer must be 3, not
    // kOwnLines.
    rec.lines[3] = 77;
    rec.shadows[0] = 77;
    rec.shadows[12] = 90;
    EXPECT_EQ(surveyLinkSlotTo(rec, 77), 3);
    EXPECT_EQ(surveyLinkSlotTo(rec, 90), kOwnLines + 12);
    EXPECT_EQ(surveyLinkPartner(rec, kOwnLines + 12), 90u);
    EXPECT_EQ(surveyLinkSlotTo(rec, 5), -1);
    // The free slots of the record hold 0, so a plain search for 0 would stop at slot 0.
    EXPECT_EQ(surveyLinkSlotTo(rec, 0), -1) << "an empty slot names no partner";
}

class StoredLinkMarks : public tSurveyDialogTest {};

TEST_F(StoredLinkMarks, AMarkStoredIsReadBackWithThePointAtBothEnds) {
    const unsigned a = AddPoint("A", 10, 10), b = AddPoint("B", 20, 10), c = AddPoint("C", 15, 20);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    // C is the first end here, so the line lies among A's shadows.
    ASSERT_EQ(dbfAddLine(c, a, 0, 0), 1);
    ASSERT_TRUE(surveyMarkStoredLink(a, b));
    ASSERT_TRUE(surveyMarkStoredLink(a, c));
    ASSERT_TRUE(surveyMarkStoredLink(b, a));
    EXPECT_FALSE(surveyMarkStoredLink(b, c)) << "no line joins B and C";
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, a));
    EXPECT_TRUE(surveyLinkMarked(rec, surveyLinkSlotTo(rec, b)));
    EXPECT_TRUE(surveyLinkMarked(rec, surveyLinkSlotTo(rec, c)));
    EXPECT_GE(surveyLinkSlotTo(rec, c), kOwnLines) << "C owns that line";
    ASSERT_TRUE(dbfGrabCoord(rec, b));
    EXPECT_TRUE(surveyLinkMarked(rec, surveyLinkSlotTo(rec, a)));
    ASSERT_TRUE(dbfGrabCoord(rec, c));
    // A mark belongs to one end: A to C was marked in A's record, and C's own stays unmarked.
    EXPECT_FALSE(surveyLinkMarked(rec, surveyLinkSlotTo(rec, a)));
}

}  // namespace
