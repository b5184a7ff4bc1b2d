// F1 in each of the point editing dialogs opens its own help page.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "survey/points/edit_point_dlg.h"
#include "survey/points/enter_point_dlg.h"
#include "survey/points/point_delete_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

// Runs the three point dialogs one after another with a scripted F1 and checks that the first
// modal window recorded is the help window with that dialog's page. A case pairs the page's file
// name with a function that builds and runs its dialog, and the stub page is written before the
// run.
struct HelpCase {
    const char* page;
    std::function<INT_PTR(CWnd*)> run;
};

class PointDialogHelp : public tSurveyDialogTest {};

TEST_F(PointDialogHelp, F1OpensEachPointDialogsOwnPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    const HelpCase cases[] = {
        {"Point_Details_Dialog.htm", [](CWnd* parent) { return CEditPointDlg(parent, 0, 0).DoModal(); }},
        {"Survey_Point_Entry_Dialog.htm", [](CWnd* parent) { return CEnterPointDlg(parent).DoModal(); }},
        {"Single_Point_Deletion_Dialog.htm", [](CWnd* parent) { return CPointDeleteDlg(parent).DoModal(); }},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.page);
        std::ofstream(pages / c.page) << "<html></html>";
        // Needed in each round: record 0 below must belong to this dialog, not to the one before.
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "key 1113 F1");
        EXPECT_EQ(c.run(&Frame()), IDCANCEL);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }
}

}  // namespace
