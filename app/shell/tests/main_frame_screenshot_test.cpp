// The main frame as a user sees it after start-up in the design environment,
// with a drawing window of a small subdivision beside the design-environment
// frame, and the design environment alone in two modes, saved as PNGs (also
// into $TV_SCREENSHOT_DIR when set).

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
        CopyShippedUserFiles();
    }
    // The main frame as start-up leaves it: the design environment with its menus and toolbars.
    CIDEFrame* StartDesignEnvironment() {
        Frame().MoveWindow(0, 0, 1280, 860);
        IdeModeCommand();
        char toolbars[268] = "IDE.MEN";
        EXPECT_EQ(Frame().LoadToolbarFile(toolbars), 0);
        return dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    }
};

TEST_F(MainFrameScreenshot, TheDesignEnvironmentWithADrawingWindow) {
    CIDEFrame* ide = StartDesignEnvironment();
    ASSERT_NE(ide, nullptr);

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

    SaveScreenshot("main_frame_design_environment.png");
}

// The design environment alone in a mode: the mode's menu bar and the
// frame's button set down its left edge.
TEST_F(MainFrameScreenshot, TheDesignEnvironmentInTheTerrainAndSewerModes) {
    CIDEFrame* ide = StartDesignEnvironment();
    ASSERT_NE(ide, nullptr);
    ide->MoveWindow(0, 0, 1000, 600);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    DrawSubdivision(ide->CadWindow());
    Frame().SetProjectPath("/home/guest/Projects/Subdivision stage 2.tvp");
    Frame().SetComponentOpen(tComponent::kSewer, true);
    struct Shot {
        void (*command)();
        const char* caption;
        const char* file;
    } shots[] = {
        {TerrainModeCommand, "Terrain", "main_frame_terrain_mode.png"},
        {SewerModeCommand, "Sewer", "main_frame_sewer_mode.png"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.caption);
        shot.command();
        for (int i = 0; i < 20; ++i)
            PeekAndPump();
        std::string caption;
        Frame().GetWindowText(caption);
        EXPECT_EQ(caption, std::string("/home/guest/Projects/Subdivision stage 2.tvp - Terravane [") +
                               shot.caption + " mode]");
        SaveScreenshot(shot.file);
    }
}

}  // namespace
