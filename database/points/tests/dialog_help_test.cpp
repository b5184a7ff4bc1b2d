#include "database/points/dialog_help.h"

#include <filesystem>
#include <fstream>

#include "database_fixture.h"

namespace {

class DialogHelp : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        uiClearAnswers();  // what the library's start reported
    }
};

TEST_F(DialogHelp, OpensTheTopicOfTheHelpFileBesideTheProgram) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Point_Details_Dialog.htm") << "<html></html>";

    dbfShowDialogHelp(Frame().m_hWnd, "Survey/Dialogs/Point_Details_Dialog.htm");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].caption, (m_program / "Tevan6.chm").string());
    EXPECT_EQ(uiModalRecords()[0].text, "Survey/Dialogs/Point_Details_Dialog.htm");
}

TEST_F(DialogHelp, AMissingPageIsReported) {
    dbfShowDialogHelp(Frame().m_hWnd, "Database/Dialogs/Grid_Settings_Dialog.htm");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
    EXPECT_EQ(uiModalRecords()[0].text.rfind(
                  "Unable to open help file " + (m_program / "Tevan6.chm").string() + "\n", 0),
              0u);
}

}  // namespace
