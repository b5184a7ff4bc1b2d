// Help in every alignment dialog opens the dialog's own page of the help
// file beside the program, or says the file cannot be opened.

#include <filesystem>
#include <fstream>
#include <functional>

#include "alignment_dialog_fixture.h"
#include "core/ui_list.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/hor_records.h"

// Runs seven alignment dialogs one after another, presses Help in each, cancels it and checks what
// Help did. SetUp gives the shared horizontal state three PIs, as many as m_rows holds, and
// Runners pairs each page's file name with a call that shows its dialog. Both tests walk that one
// table, the first with the pages on disk and the second without.
class AlignmentDialogHelp : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        horState().piCount = 3;
    }
    // Each runner shown, Help pressed and the dialog cancelled.
    std::vector<std::pair<const char*, std::function<void()>>> Runners() {
        return {
            {"Coordination_Details_Dialog.htm", [] { DisplayCoordinateDetailsDlg(); }},
            {"Hor_Insert_Details_Dialog.htm", [] { DisplayHorInsertDetailsDlg(1); }},
            {"Horizontal_PI_Details_Dialog.htm",
             [this] {
                 int automatic = 0;
                 DisplayHorEditDetailsDlg(2, 1, m_rows, &automatic);
             }},
            {"Curve_Fitting_Dialog.htm", [] { DisplayHorCurveFitDlg(); }},
            {"Survey_Details_Dialog.htm", [] { DisplayHorSurveyDlg(); }},
            {"Validate_Horizontal_Alignment_Dialog.htm",
             [] {
                 std::int16_t action = 0;
                 DisplayHorValidateDlg(nullptr, 1.0, &action);
             }},
            {"Road_Track_Generation_Dialog.htm", [] { DisplayTrackGenDlg(); }},
        };
    }
    HorCurveRec m_rows[3] = {};
};

TEST_F(AlignmentDialogHelp, EachDialogOpensItsOwnPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& [page, run] : Runners()) {
        // The temporary stream closes at the end of this statement, so the page is complete on
        // disk before its dialog runs.
        std::ofstream(pages / page) << "<html></html>";
        // Cleared on each pass so that an answer left by one dialog cannot be taken by the next.
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "press 9");
        run();
        EXPECT_EQ(tHelpOpened(), std::string("Vazuv/Dialogs/") + page);
    }
}

TEST_F(AlignmentDialogHelp, WithoutTheHelpFileTheUserIsTold) {
    for (const auto& [page, run] : Runners()) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "press 9");
        run();
        // The expected message is the same for every dialog, so the page name is printed to tell
        // which one failed.
        EXPECT_TRUE(Told("Unable to open help file " + (m_program / "Tevan6.chm").string())) << page;
    }
}
