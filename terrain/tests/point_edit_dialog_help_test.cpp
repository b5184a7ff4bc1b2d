// F1 in either point dialog opens its own page of the program's help.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "edit_point_dlg.h"
#include "insert_point_dlg.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditDialogHelp : public TerrainCommandTest {};

}  // namespace

TEST_F(PointEditDialogHelp, EachDialogOpensItsOwnPage) {
    const unsigned ref = Point("A1", 1100, 2100, 10);
    SURVCOORD proposal = {};
    const struct {
        const char* page;
        // Each dialog is made only when its turn comes. The lambdas hold ref and proposal by
        // reference, so both must outlive the loop.
        std::function<std::unique_ptr<CDialog>()> make;
    } dialogs[] = {
        {"Point_Details_Dialog.htm", [&] { return std::make_unique<CEditPointDlg>(m_frame.get(), ref, 1); }},
        {"Insert_Point_Dialog.htm",
         [&] { return std::make_unique<CInsertPointDlg>(m_frame.get(), &proposal); }},
    };
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.page);
        // The temporary stream closes at the end of the statement, so the page is complete on disk
        // before the help message is sent.
        std::ofstream(pages / d.page) << "<html></html>";
        const std::unique_ptr<CDialog> dialog = d.make();
        ASSERT_TRUE(dialog->Create(m_frame.get()));
        // The check below wants exactly one record, so the one left by the dialog before must be
        // gone first.
        uiClearAnswers();
        dialog->SendMessage(WM_HELP);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords().back().text, std::string("Terrain/Dialogs/") + d.page);
        dialog->DestroyWindow();
    }
}
