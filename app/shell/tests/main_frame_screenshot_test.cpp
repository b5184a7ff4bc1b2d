// The main frame as a user sees it after start-up in the design environment,
// with a drawing window of a small subdivision beside the design-environment
// frame, saved as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "shell/ide_frame.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/mode_commands.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// A road with kerbs, lots on both sides, a sewer line with manholes and labels.
void DrawSubdivision(CCadWindow& window) {
    constexpr double kRoadY = 50;
    window.gsAddLine(0, kRoadY - 6, 200, kRoadY - 6, 1, 0, 0, 0);
    window.gsAddLine(0, kRoadY + 6, 200, kRoadY + 6, 1, 0, 0, 0);
    window.gsAddLine(0, kRoadY, 200, kRoadY, 5, 2, 0, 0);
    for (int lot = 0; lot < 8; ++lot) {
        const double x = 5 + lot * 24;
        window.gsAddRect(x, kRoadY + 9, x + 22, kRoadY + 40, 3, 0);
        window.gsAddRect(x, kRoadY - 40, x + 22, kRoadY - 9, 3, 0);
        window.gsAddRect(x + 5, kRoadY + 18, x + 17, kRoadY + 32, 8, 0);
        window.gsAddText(x + 8, kRoadY + 12, std::to_string(101 + lot).c_str());
        window.gsAddText(x + 8, kRoadY - 16, std::to_string(201 + lot).c_str());
    }
    for (int manhole = 0; manhole < 5; ++manhole) {
        const double x = 10 + manhole * 45;
        window.gsAddCircle(x, kRoadY + 2.5, x + 1.5, kRoadY + 2.5);
        if (manhole > 0)
            window.gsAddLine(x - 43.5, kRoadY + 2.5, x - 1.5, kRoadY + 2.5, 2, 0, 0, 0);
    }
    window.gsAddArc(200, kRoadY - 6, 200, kRoadY + 30, 236, kRoadY + 30, 0, 0, 1, 0, 0, 1, 0);
    window.gsAddText(60, kRoadY + 1, "ACACIA AVENUE");
    // The elements are in world units; the view is set in drawing units.
    double cx = 118, cy = 50;
    window.Engine().WorldToDrawing(cx, cy);
    window.GetVPort()->SetWindowWidth(250 / window.Engine().DrawingToWorldLength(1.0), cx, cy);
    window.GetVPort()->UpdateFromClient();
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
