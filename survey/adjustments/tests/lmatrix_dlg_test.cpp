// "Observation Matrix Inspection" through its runner and made modeless: the
// cells of a small matrix of directions and distances, the headings, a grid
// the user cannot edit, "Proceed" and Cancel, and an empty matrix.

#include <array>
#include <cstring>
#include <numbers>
#include <string>

#include "core/grid_window.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/lmatrix_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

using LM = CLMatrixDlg;

// The copy stops one short of the field, so a longer name is cut and the last byte is not written
// here. SIXTEEN_CHARS_XY is 16 characters and is expected back whole, so the second name field
// must hold at least 17.
AdjustObservation Observed(const char* from, const char* to, double value) {
    AdjustObservation observation;
    std::strncpy(observation.from, from, sizeof observation.from - 1);
    std::strncpy(observation.to, to, sizeof observation.to - 1);
    observation.value = value;
    return observation;
}

// The parts are simply added, so a negative angle would need the sign on all three. 45°30'15" is
// 45.504167 degrees, or 0.794198 radians.
double Radians(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60 + seconds / 3600) * std::numbers::pi / 180;
}

class ObservationMatrix : public tSurveyDialogTest {
protected:
    const std::array<AdjustObservation, 4> m_observations{{
        Observed("STN1", "STN2", Radians(45, 30, 15)),
        Observed("STN1", "STN2", 123.4567),
        Observed("STN2", "SIXTEEN_CHARS_XY", Radians(359, 59, 59.6)),
        Observed("STN2", "STN3", 0.0004),
    }};
    // Matched to the observations by index. The second number decides how a row is shown: 1 for a
    // direction, with value and residual in radians, 0 for a distance in metres.
    const std::array<AdjustMisclosure, 4> m_residuals{{{0.0001, 1}, {-0.0042, 0}, {-0.00000485, 1}, {0.0125, 0}}};
};

// Directions appear as degrees.minutes-seconds, so 45°30'15" is 45.3015. 359°59'59.6" has to carry
// when the seconds round up, giving 360.0000 and not a 60 in the seconds place. Residuals of
// directions turn into seconds: 0.0001 × 206265 = 20.6.
TEST_F(ObservationMatrix, ShowsEachObservationWithItsResidual) {
    LM dialog(&Frame(), 4, m_residuals.data(), m_observations.data());
    ASSERT_TRUE(dialog.Create(&Frame()));
    ASSERT_NE(dialog.Grid(), nullptr);
    CGridWindow& grid = *dialog.Grid();
    ASSERT_EQ(grid.GetMaxRow(), 4);
    ASSERT_EQ(grid.GetMaxCol(), 4);
    const std::array<std::array<const char*, 4>, 4> cells{{
        {"STN1", "STN2", "45.3015", "20.6\""},
        {"STN1", "STN2", "123.457", "-0.004m"},
        {"STN2", "SIXTEEN_CHARS_XY", "360.0000", "-1.0\""},
        {"STN2", "STN3", "0.000", "0.013m"},
    }};
    for (long row = 1; row <= 4; ++row) {
        char heading[16] = {};
        // The grid's calls count differently. GetRowText takes rows from 0 and GetTextRC takes row
        // and column from 1, while QuickGetText takes the column first, from 0, with -1 for the
        // headings.
        grid.GetRowText(row - 1, heading, sizeof heading);
        EXPECT_STREQ(heading, std::to_string(row).c_str());
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(grid.GetTextRC(row, col), cells[row - 1][col - 1]) << row << "," << col;
    }
    EXPECT_STREQ(grid.QuickGetText(-1, -1), "Obs.");
    EXPECT_STREQ(grid.QuickGetText(0, -1), "From");
    EXPECT_STREQ(grid.QuickGetText(1, -1), "To");
    EXPECT_STREQ(grid.QuickGetText(2, -1), "Value");
    EXPECT_STREQ(grid.QuickGetText(3, -1), "Diff.");
    dialog.DestroyWindow();
}

// The dialog is given copies, so the fixture's own arrays remain as the reference for the
// comparison afterwards.
TEST_F(ObservationMatrix, ProceedAnswersOneCancelZeroAndNothingIsChanged) {
    const auto observations = m_observations;
    const auto residuals = m_residuals;
    uiQueueAnswer(IDOK);
    EXPECT_EQ(surveyLMatrixDialog(4, residuals.data(), observations.data()), 1);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveyLMatrixDialog(4, residuals.data(), observations.data()), 0);
    for (std::size_t i = 0; i < observations.size(); ++i) {
        EXPECT_EQ(observations[i].value, m_observations[i].value);
        EXPECT_EQ(residuals[i].residual, m_residuals[i].residual);
    }
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Observation Matrix Inspection");
}

// With a count of 0 both pointers are null, so the count has to be looked at before either array
// is read.
TEST_F(ObservationMatrix, AnEmptyMatrixHasNoRowsAndStillProceeds) {
    LM dialog(&Frame(), 0, nullptr, nullptr);
    ASSERT_TRUE(dialog.Create(&Frame()));
    ASSERT_NE(dialog.Grid(), nullptr);
    EXPECT_EQ(dialog.Grid()->GetMaxRow(), 0);
    dialog.DestroyWindow();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(surveyLMatrixDialog(0, nullptr, nullptr), 1);
}

TEST_F(ObservationMatrix, ANameFillingItsFieldIsReadToSixteenCharacters) {
    AdjustObservation observation;
    std::memset(observation.from, 'F', sizeof observation.from);  // no terminator
    std::strcpy(observation.to, "TO");
    const AdjustMisclosure residual{0.0, 0};
    // A single residual and a single observation are passed by address as arrays of one, which is
    // why the count must be 1.
    LM dialog(&Frame(), 1, &residual, &observation);
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(dialog.Grid()->GetTextRC(1, LM::kFromColumn), std::string(16, 'F'));
    EXPECT_EQ(dialog.Grid()->GetTextRC(1, LM::kToColumn), "TO");
    dialog.DestroyWindow();
}

TEST_F(ObservationMatrix, TheGridCannotBeEdited) {
    LM dialog(&Frame(), 4, m_residuals.data(), m_observations.data());
    ASSERT_TRUE(dialog.Create(&Frame()));
    CGridWindow& grid = *dialog.Grid();
    // The character goes to the active cell, so a filled one is chosen first. An accepted X would
    // then show both as changed text and in the modified flag.
    grid.SetActiveCell(1, LM::kFromColumn);
    UINT key = 'X';
    grid.OnCharDown(&key, FALSE);
    EXPECT_EQ(grid.GetTextRC(1, LM::kFromColumn), "STN1");
    EXPECT_FALSE(grid.GetModifiedFlag());
    dialog.DestroyWindow();
}

}  // namespace
