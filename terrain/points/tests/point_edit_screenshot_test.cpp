// The stored point's details dialog as the edit command shows it, saved as a
// PNG (also into $TV_SCREENSHOT_DIR when set).


#include "edit_point_dlg.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditPicture : public TerrainCommandTest {};

}  // namespace

TEST_F(PointEditPicture, ThePointDetailsOfAStoredPoint) {
    const unsigned ref = Point("BM14", 1187.342, 2163.905, 131.27, 0x4000 | 1);
    CEditPointDlg dialog(m_frame.get(), ref, 1);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    dialog.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(dialog, "point_details_dialog.png", 3000);
    dialog.DestroyWindow();
}
