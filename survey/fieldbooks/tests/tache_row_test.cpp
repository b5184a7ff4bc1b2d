/*
 * Fills cells of a new tache book's sheet and reads them back through surveyTacheReadRow, which
 * returns 1 for a row with content and 0 for none. surveyNewTache has to run before cells are set;
 * without a book the read gives 0. Rows are numbered from 1.
 */
#include <cmath>

#include "survey/fieldbooks/tache_row.h"
#include "tache_book_fixture.h"

namespace {

constexpr double kTacheSecond = M_PI / 180.0 / 3600.0;

TEST_F(TacheBookTest, TheRowReaderTurnsTheSheetIntoRadiansAndATrimmedName) {
    surveyNewTache();
    ASSERT_NE(surveyTacheBook().Window(), nullptr);
    EXPECT_EQ(TacheSheet().ColText(3), "H.Angle");
    TacheSheet().TextRC(1, 1, "t");
    TacheSheet().TextRC(1, 2, " P,12345678901234567890 ");
    // Angles are written as degrees, point, two digits of minutes and two of seconds: 123.4556 is
    // 123 degrees 45 minutes 56 seconds.
    TacheSheet().NumberRC(1, 3, 123.4556);
    TacheSheet().NumberRC(1, 4, 84.0001);
    TacheSheet().NumberRC(1, 5, 100.0);
    TacheSheet().NumberRC(1, 6, 1.65);
    TacheObservation row;
    ASSERT_EQ(surveyTacheReadRow(row, 1), 1);
    EXPECT_EQ(row.code, 't');
    // The outer blanks go, the comma becomes a blank, and 16 characters stay: P, the blank and 14
    // digits.
    EXPECT_STREQ(row.name, "P 12345678901234");
    EXPECT_NEAR(row.horizontal, (123 * 3600 + 45 * 60 + 56) * kTacheSecond, 1e-9);
    EXPECT_NEAR(row.vertical, (84 * 3600 + 1) * kTacheSecond, 1e-9);
    EXPECT_DOUBLE_EQ(row.distance, 100.0);
    EXPECT_DOUBLE_EQ(row.height, 1.65);
}

TEST_F(TacheBookTest, TheRowReaderGivesNoRowOutsideTheSheetOrForAnEmptyOne) {
    surveyNewTache();
    TacheSheet().TextRC(1, 2, "A");      // a name alone is a row
    TacheSheet().NumberRC(2, 5, 1e-13);  // within 1e-12 of zero is nothing
    TacheSheet().TextRC(3, 4, "nan");
    TacheSheet().NumberRC(4, 6, -0.001);
    TacheObservation row;
    EXPECT_EQ(surveyTacheReadRow(row, 0), 0);
    EXPECT_EQ(surveyTacheReadRow(row, 1), 1);
    EXPECT_EQ(row.code, '\0');
    EXPECT_EQ(surveyTacheReadRow(row, 2), 0);
    EXPECT_EQ(surveyTacheReadRow(row, 3), 0);
    EXPECT_EQ(surveyTacheReadRow(row, 4), 1);
    EXPECT_EQ(surveyTacheReadRow(row, 5), 0);
}

TEST_F(TacheBookTest, WithoutATacheBookThereIsNoRow) {
    TacheObservation row;
    EXPECT_EQ(surveyTacheReadRow(row, 1), 0);
}

}  // namespace
