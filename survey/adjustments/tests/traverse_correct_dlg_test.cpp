// "Temperature & Elevation corrections" through its runner with queued
// answers: the stored values shown and replaced on OK, a value out of range
// taken as its limit, nothing changed by Cancel, and a new book's zeros.

#include <string>

#include "platform/ui/ui_defs.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_correct_dlg.h"
#include "survey/entry/survey_settings_books.h"
#include "survey_dialog_fixture.h"

namespace {

using TC = CTraverseCorrectDlg;

// The book is reached through a function and not held by the fixture, so values stored by one test
// would still be there for the next; initialising it in SetUp gives each test the same start.
class TraverseCorrections : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitTraverseBook();
    }
    static TraverseBookSettings& Book() { return traverseBookSettings(); }
};

TEST_F(TraverseCorrections, OkStoresBothValues) {
    // The answer is queued before the runner is called, because the call returns only once the
    // dialog has been answered. 1179 is the elevation field and 1274 the temperature field.
    uiQueueAnswer(IDOK, "type 1179 1234.5678; type 1274 -0.123456");
    EXPECT_EQ(surveyTraverseCorrectDialog(), 1);
    // Three decimals are kept here and five for the temperature: 1234.5678 becomes 1234.568 and
    // -0.123456 becomes -0.12346.
    EXPECT_DOUBLE_EQ(Book().meanElevation, 1234.568);  // as the field shows it
    EXPECT_DOUBLE_EQ(Book().temperatureCorrection, -0.12346);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TraverseCorrections, OpensWithTheValuesLastAcceptedAndCancelKeepsThem) {
    Book().meanElevation = 812.25;
    Book().temperatureCorrection = 0.015;
    // Built directly instead of through the runner, so the fields can be read while the dialog is
    // still open.
    TC dialog(&Frame(), {Book().meanElevation, Book().temperatureCorrection});
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string elevation;
    std::string temperature;
    dialog.GetDlgItemText(TC::kElevation, elevation);
    dialog.GetDlgItemText(TC::kTemperature, temperature);
    EXPECT_EQ(elevation, "812.250");
    EXPECT_EQ(temperature, "0.01500");
    dialog.DestroyWindow();

    // Both typed values are within range, so only the Cancel can keep them out of the book.
    uiQueueAnswer(IDCANCEL, "type 1179 5; type 1274 6");
    EXPECT_EQ(surveyTraverseCorrectDialog(), 0);
    EXPECT_DOUBLE_EQ(Book().meanElevation, 812.25);
    EXPECT_DOUBLE_EQ(Book().temperatureCorrection, 0.015);
}

TEST_F(TraverseCorrections, AValueOutOfRangeIsTakenAsItsNearerLimit) {
    struct Case {
        const char* elevation;
        const char* temperature;
        double takenElevation;
        double takenTemperature;
    };
    // Between them the two cases pass each field's upper and lower limit, the first elevation by
    // just 0.001.
    for (const Case& c : {Case{"10000.001", "-1000.5", 10000.0, -1000.0}, Case{"-25000", "999999", -10000.0, 1000.0}}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1179 ") + c.elevation + "; type 1274 " + c.temperature);
        uiQueueAnswer(IDOK);  // the elevation's range message
        uiQueueAnswer(IDOK);  // the temperature's
        EXPECT_EQ(surveyTraverseCorrectDialog(), 1) << c.elevation;
        EXPECT_DOUBLE_EQ(Book().meanElevation, c.takenElevation) << c.elevation;
        EXPECT_DOUBLE_EQ(Book().temperatureCorrection, c.takenTemperature) << c.temperature;
        // One message per field, counted afresh for each case.
        EXPECT_EQ(Messages().size(), 2u) << c.elevation;
    }
}

TEST_F(TraverseCorrections, ANewBookStartsFromZero) {
    // Non-zero values go in first, since SetUp has already initialised the book and zeros would
    // otherwise prove nothing.
    Book().meanElevation = 300;
    Book().temperatureCorrection = 2;
    Book().orientation = 0.5;
    surveyInitTraverseBook();
    EXPECT_EQ(Book().meanElevation, 0.0);
    EXPECT_EQ(Book().temperatureCorrection, 0.0);
    EXPECT_EQ(Book().orientation, 0.0);
}

}  // namespace
