// A triangulated site with its feature lines in the CAD window, and the
// settings dialog, saved as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "cad/window/cad_window.h"
#include "terrain/triangulate_dlg.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

namespace fs = std::filesystem;

// Checks by its size that the picture is more than a nearly empty one, copies it if a folder is
// set, and removes the temporary. The ASSERT ends this function only, so a missing file does not
// stop the calling test.
void Keep(const fs::path& file, std::uintmax_t minBytes) {
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), minBytes);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(file, fs::path(folder) / file.filename(), fs::copy_options::overwrite_existing);
    fs::remove(file);
}

TEST_F(TriangulateTest, PicturesOfATriangulatedSiteAndTheSettings) {
    // Scattered levels over a site crossed by a road's two kerb lines and
    // round a pond's edge, the kerbs and the edge feature lines.
    std::mt19937 random(64);
    std::uniform_real_distribution<double> across(0, 300), up(0, 200);
    for (int i = 0; i < 160; ++i) {
        const double dy = across(random), dx = up(random);
        // The road's middle runs at up = 0.3 * across + 60, so at 90 for 100 across. Levels within
        // 8 of it are dropped, which leaves 2 clear beyond the kerbs at 6 to either side.
        const bool onRoad = std::fabs(dx - 0.3 * dy - 60) < 8;
        // Distances are scaled by the pond's half-axes, 35 and 20, so its edge is at 1; the limit
        // of 1.1 keeps levels a tenth outside it.
        const bool inPond = std::hypot((dy - 210) / 35, (dx - 155) / 20) < 1.1;
        if (!onRoad && !inPond)
            Point(dy, dx);
    }
    for (const double offset : {-6.0, 6.0}) {
        unsigned previous = 0;
        for (double dy = 0; dy <= 300; dy += 30) {
            const unsigned here = Point(dy, 0.3 * dy + 60 + offset);
            if (previous != 0)
                Feature(previous, here);
            previous = here;
        }
    }
    std::vector<unsigned> pond;
    for (int i = 0; i < 10; ++i)
        pond.push_back(Point(210 + 35 * std::cos(i * 0.6283), 155 + 20 * std::sin(i * 0.6283)));
    // The remainder joins the last point, 9, to point 0 and closes the ring.
    for (std::size_t i = 0; i < pond.size(); ++i)
        Feature(pond[i], pond[(i + 1) % pond.size()]);
    dbfToggleLines();

    Cad().MoveWindow(0, 0, 900, 640);
    Triangulate({.maxLength = 60});
    Cad().gsZoomAll();
    // Painting waits for messages, so they are pumped before the window is saved.
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    EXPECT_GT(PlainLines().size(), 300u);
    const fs::path site = fs::temp_directory_path() / "triangulated_site.png";
    ASSERT_TRUE(Cad().SaveAsPng(site.c_str()));
    Keep(site, 20000);

    TriangulateSettings settings{.surface = 1, .maxLength = 60, .retain = 0, .singlePass = 0};
    CTriangulateDlg dialog(&Frame(), settings);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const fs::path settingsFile = fs::temp_directory_path() / "triangulation_settings.png";
    ASSERT_TRUE(dialog.SaveAsPng(settingsFile.c_str()));
    Keep(settingsFile, 5000);
    dialog.DestroyWindow();
}

}  // namespace
