// The main frame as a user sees it after start-up in the design environment,
// with a drawing window of a small subdivision beside the design-environment
// frame, saved as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "shell/ide_frame.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/mode_commands.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// A road with kerbs, lots on both sides, a sewer line with manholes and
// labels, laid out in metres and added in the drawing's own units.
void DrawSubdivision(CCadWindow& window) {
    tCadEngine& engine = window.Engine();
    const double scale = 1.0 / engine.DrawingToWorldLength(1.0);
    const double originX = -110, originY = -45;  // the layout's lower left, about the paper's centre
    auto at = [&](double x, double y) { return std::pair{(x + originX) * scale, (y + originY) * scale}; };
    auto line = [&](double x1, double y1, double x2, double y2, int pen, int type) {
        const auto [ax, ay] = at(x1, y1);
        const auto [bx, by] = at(x2, y2);
        window.gsAddLine(ax, ay, bx, by, pen, type, 0, 0);
    };
    auto rect = [&](double x1, double y1, double x2, double y2, int pen) {
        const auto [ax, ay] = at(x1, y1);
        const auto [bx, by] = at(x2, y2);
        window.gsAddRect(ax, ay, bx, by, pen, 0);
    };
    constexpr double kRoadY = 50;
    line(0, kRoadY - 6, 230, kRoadY - 6, 1, 0);
    line(0, kRoadY + 6, 230, kRoadY + 6, 1, 0);
    line(0, kRoadY, 230, kRoadY, 5, 2);
    for (int lot = 0; lot < 9; ++lot) {
        const double x = 5 + lot * 25;
        rect(x, kRoadY + 9, x + 23, kRoadY + 44, 3);
        rect(x, kRoadY - 44, x + 23, kRoadY - 9, 3);
        rect(x + 5, kRoadY + 20, x + 18, kRoadY + 36, 8);
        rect(x + 5, kRoadY - 36, x + 18, kRoadY - 20, 8);
    }
    for (int manhole = 0; manhole < 6; ++manhole) {
        const double x = 10 + manhole * 42;
        const auto [cx, cy] = at(x, kRoadY + 2.5);
        window.gsAddCircle(cx, cy, cx + 1.5 * scale, cy);
        if (manhole > 0)
            line(x - 40.5, kRoadY + 2.5, x - 1.5, kRoadY + 2.5, 2, 0);
    }
    window.gsRedraw();
}

class MainFrameScreenshot : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        const fs::path shipped = fs::path(TV_SOURCE_DIR) / "data" / "Vellmora Software" / "Users" / "Guest";
        for (const char* name : {"IDE.MEN", "CAD.MEN", "HATCH.PAT"})
            fs::copy_file(shipped / name, m_user / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(MainFrameScreenshot, TheDesignEnvironmentWithADrawingWindow) {
    Frame().MoveWindow(0, 0, 1280, 860);
    IdeModeCommand();
    char toolbars[268] = "IDE.MEN";
    ASSERT_EQ(Frame().LoadToolbarFile(toolbars), 0);
    auto* ide = dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    ASSERT_NE(ide, nullptr);
    ide->SetWindowText("Orvanta");

    CCadWindow* drawing = Frame().NewDrawingWindow();
    ASSERT_NE(drawing, nullptr);
    auto* drawingFrame = dynamic_cast<CCADFrame*>(Frame().MDIGetActive());
    ASSERT_NE(drawingFrame, nullptr);
    drawingFrame->SetWindowText("Subdivision stage 2");
    drawingFrame->MoveWindow(260, 40, 720, 470);
    // The windows take their sizes (and fit their paper) before the drawing is framed.
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    DrawSubdivision(ide->CadWindow());
    DrawSubdivision(*drawing);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();

    // The drawing window's menus are those of the drawing menu file.
    ASSERT_NE(Frame().Menus().Current(), nullptr);
    EXPECT_EQ(Frame().Menus().Current()->name, "CAD");
    std::string caption;
    Frame().GetWindowText(caption);
    EXPECT_EQ(caption, "Terravane [Orvanta mode]");

    const fs::path file = fs::temp_directory_path() / "main_frame_design_environment.png";
    ASSERT_TRUE(Frame().SaveAsPng(file.c_str()));
    EXPECT_GT(fs::file_size(file), 20000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(file, fs::path(folder) / file.filename(), fs::copy_options::overwrite_existing);
    fs::remove(file);
}

}  // namespace
