/*
 * Fills cells of a new traverse book's sheet and checks what surveyTraverseReadRow makes of them:
 * angles in radians, a cleaned name, and a result of 1 for a row or 0 for none. The book must be
 * created before cells are set, and a read without one gives 0. One row object serves several
 * reads, so a later read has to replace what an earlier one left.
 */
#include <cmath>

#include "field_book_fixture.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

constexpr double kSecond = M_PI / 180.0 / 3600.0;

TEST_F(FieldBookTest, TheRowReaderTurnsTheSheetIntoRadiansAndATrimmedName) {
    surveyNewTraverse();
    ASSERT_NE(surveyTraverseBook().Window(), nullptr);
    Sheet().TextRC(1, 1, "u");
    Sheet().TextRC(1, 2, "  P,12345678901234567890 ");
    // Read as 90 degrees 30 minutes 15 seconds, the digits after the point being minutes and
    // seconds in pairs.
    Sheet().NumberRC(1, 3, 90.3015);
    Sheet().NumberRC(1, 4, 270.3016);
    Sheet().NumberRC(1, 5, 123.456);
    Sheet().NumberRC(1, 6, 89.5959);
    Sheet().NumberRC(1, 8, 1.52);
    TraverseRow row;
    ASSERT_EQ(surveyTraverseReadRow(row, 1), 1);
    EXPECT_EQ(row.code, 'u');
    EXPECT_STREQ(row.name, "P 12345678901234");
    EXPECT_NEAR(row.horizontalLeft, (90 * 3600 + 30 * 60 + 15) * kSecond, 1e-9);
    EXPECT_NEAR(row.horizontalRight, (270 * 3600 + 30 * 60 + 16) * kSecond, 1e-9);
    EXPECT_DOUBLE_EQ(row.distance, 123.456);
    EXPECT_NEAR(row.verticalLeft, (89 * 3600 + 59 * 60 + 59) * kSecond, 1e-9);
    // Column 7 was never filled, and an empty cell reads as zero.
    EXPECT_EQ(row.verticalRight, 0.0);
    EXPECT_DOUBLE_EQ(row.height, 1.52);
}

TEST_F(FieldBookTest, TheRowReaderGivesNoRowOutsideTheSheetOrForAnEmptyOne) {
    surveyNewTraverse();
    Sheet().TextRC(1, 2, "A");        // a name alone is a row
    Sheet().NumberRC(2, 5, 1e-13);    // a number within 1e-12 of zero is none
    Sheet().TextRC(3, 6, "nan");      // nor is a text that is no number
    // A small negative height is still a value, being further than 1e-12 from zero, so row 4
    // counts.
    Sheet().NumberRC(4, 8, -0.001);
    TraverseRow row;
    EXPECT_EQ(surveyTraverseReadRow(row, 0), 0);
    EXPECT_EQ(surveyTraverseReadRow(row, 1), 1);
    EXPECT_EQ(row.code, '\0');
    EXPECT_EQ(surveyTraverseReadRow(row, 2), 0);
    EXPECT_EQ(surveyTraverseReadRow(row, 3), 0);
    EXPECT_EQ(surveyTraverseReadRow(row, 4), 1);
    EXPECT_EQ(surveyTraverseReadRow(row, 5), 0);
}

TEST_F(FieldBookTest, ANameCutAtSixteenCharactersEndsOnALetterAndCommasAloneAreNoName) {
    surveyNewTraverse();
    // After the leading blank goes, STATION, a blank and ABCDEFG take 15 characters; the blank in
    // 16th place is dropped after the cut.
    Sheet().TextRC(1, 2, " STATION,ABCDEFG HIJ");  // the 16th character a blank
    Sheet().TextRC(2, 2, " ,, ,");
    TraverseRow row;
    ASSERT_EQ(surveyTraverseReadRow(row, 1), 1);
    EXPECT_STREQ(row.name, "STATION ABCDEFG");
    EXPECT_EQ(surveyTraverseReadRow(row, 2), 0);
    // The name read from row 1 is gone although this read returned 0.
    EXPECT_STREQ(row.name, "");
}

TEST_F(FieldBookTest, WithoutABookThereIsNoRow) {
    TraverseRow row;
    EXPECT_EQ(surveyTraverseReadRow(row, 1), 0);
}

}  // namespace
