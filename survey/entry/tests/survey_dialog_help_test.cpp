// A survey dialog's help: its page under "Survey/Dialogs/" of the help file
// beside the program, and the message when the file cannot be opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_dialog_help.h"

namespace {

class SurveyDialogHelp : public DatabaseTest {};

TEST_F(SurveyDialogHelp, OpensTheDialogsPageUnderTheSurveyDialogs) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Point_Selection_Dialog.htm") << "<html></html>";

    surveyShowDialogHelp(Frame().m_hWnd, "Point_Selection_Dialog.htm");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].caption, (m_program / "Tevan6.chm").string());
    EXPECT_EQ(uiModalRecords()[0].text, "Survey/Dialogs/Point_Selection_Dialog.htm");
}

TEST_F(SurveyDialogHelp, AMissingHelpFileIsReportedOverTheDialog) {
    surveyShowDialogHelp(Frame().m_hWnd, "Station_Status_Dialog.htm");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Unable to open help file", 0), 0u);
}

}  // namespace
