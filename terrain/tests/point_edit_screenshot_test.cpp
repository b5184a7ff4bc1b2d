// The stored point's details dialog as the edit command shows it, saved as a
// PNG (also into $TV_SCREENSHOT_DIR when set).

#include <cstdlib>
#include <filesystem>

#include "edit_point_dlg.h"
#include "terrain_command_fixture.h"

namespace {

namespace fs = std::filesystem;

class PointEditPicture : public TerrainCommandTest {};

}  // namespace

TEST_F(PointEditPicture, ThePointDetailsOfAStoredPoint) {
    const unsigned ref = Point("BM14", 1187.342, 2163.905, 131.27, 0x4000 | 1);
    CEditPointDlg dialog(m_frame.get(), ref, 1);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    dialog.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const fs::path file = fs::temp_directory_path() / "point_details_dialog.png";
    ASSERT_TRUE(dialog.SaveAsPng(file.c_str()));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 3000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(file, fs::path(folder) / file.filename(), fs::copy_options::overwrite_existing);
    fs::remove(file);
    dialog.DestroyWindow();
}
