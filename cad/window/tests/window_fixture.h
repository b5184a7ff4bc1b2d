#pragma once
// A CAD window on a temporary drawing store, with helpers that build
// primitives through the gs protocol as another library would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"
#include "platform/ui/modal_answers.h"

// A top-level frame for a window whose output goes to its frame's caption.
class CaptionFrame : public CWnd {
public:
    CaptionFrame() { Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 500, 400}, nullptr, 0); }
};

class WindowTest : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("cad_window_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_folder);
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        cadMaxPatternSize = kDefaultMaxPatternSize;
        uiClearAnswers();
        cadSetNormalMode();
    }
    void TearDown() override {
        m_window.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
    }

    // A window whose drawing area (the client area above the ruler) has that size.
    CCadWindow& Window(int width = 400, int height = 300) {
        if (!m_window) {
            m_window = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_window->CreateView(width, height + m_window->GetRulerHeight()));
            // The drawing area is the whole client area: no scroll bars at a refresh.
            cadPut<std::int16_t>(m_window->Engine().GetDrawingState().GetViewDefaults(),
                                 CCadWindow::kViewScrollBars, 0);
        }
        return *m_window;
    }
    // A window on letter paper, its view fitted to it: a text's frame is laid
    // out in the view's pixels, so records with texts match only between like views.
    static void PutOnLetterPaper(CCadWindow& w) {
        std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
        const double letter[4] = {-5588, -4318, 5588, 4318};
        cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize, 4);
        for (int i = 0; i < 4; ++i)
            cadPut(dd, DrawingDefaultsLayout::kPaper + 8 * i, letter[i]);
        w.GetVPort()->FitPaper(letter);
    }
    // Sets a view of the given width (drawing units) centred on a point.
    void View(double width, double cx, double cy) { Window().GetVPort()->SetWindowWidth(width, cx, cy); }
    // One world unit per pixel of a 400 pixel wide window, world (0, 0) at its centre.
    void UnitView() {
        CCadWindow& w = Window();
        double cx = 0, cy = 0;
        w.Engine().WorldToDrawing(cx, cy);
        View(400 / w.Engine().DrawingToWorldLength(1.0), cx, cy);
        w.GetVPort()->UpdateFromClient();
    }
    // On the unit view, a cross of two lines meeting at (20, 0) and an arc about
    // (100, 0) of radius 10: one of each feature the snaps and jumps look for.
    void DrawSnapFeatures() {
        UnitView();
        CCadWindow& w = Window();
        w.gsSetLine(0, 0, 40, 0);
        w.gsAddPrim();
        w.gsSetLine(20, -20, 20, 20);
        w.gsAddPrim();
        w.gsSetArc(110, 0, 100, 0, 90, 0, 0, 1, 0);
        w.gsAddPrim();
    }

    std::filesystem::path m_folder;
    std::unique_ptr<CCadWindow> m_window;
};
