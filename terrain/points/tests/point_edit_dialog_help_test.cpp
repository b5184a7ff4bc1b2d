// F1 in either point dialog opens its own page of the program's help.

#include <functional>
#include <memory>
#include <string>

#include "edit_point_dlg.h"
#include "insert_point_dlg.h"
#include "terrain_command_fixture.h"

namespace {

// Runs each row's factory and hands the new dialog to HelpPageOpened, whose result must be that
// row's page under Terrain/Dialogs/.
class PointEditDialogHelp : public TerrainCommandTest {};

}  // namespace

TEST_F(PointEditDialogHelp, EachDialogOpensItsOwnPage) {
    const unsigned ref = Point("A1", 1100, 2100, 10);
    SURVCOORD proposal = {};
    const struct {
        const char* page;
        std::function<std::unique_ptr<CDialog>()> make;
    } dialogs[] = {
        {"Point_Details_Dialog.htm", [&] { return std::make_unique<CEditPointDlg>(m_frame.get(), ref, 1); }},
        {"Insert_Point_Dialog.htm",
         [&] { return std::make_unique<CInsertPointDlg>(m_frame.get(), &proposal); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.page);
        // The dialog is a temporary that lives until this whole expression ends, so it outlasts
        // the HelpPageOpened call and is gone before the next row.
        EXPECT_EQ(HelpPageOpened(*d.make(), d.page), std::string("Terrain/Dialogs/") + d.page);
    }
}
