// The redraw's walks over virtual drawings kept in temporary files: the debug
// settings' clip display outlines each one's box in a pen of its own (drawing
// 0 in pen 15), and a drawing that cannot be loaded ends the walk.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/debug_switches.h"
#include "cad/base/fake_tick_source.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class WalkTest : public WindowTest {
public:
    // Lots of ten lines each, every one on the next of the given layers:
    // several virtual drawings.
    void Lots(CCadWindow& w, const std::vector<short>& layers) {
        for (int i = 0; i < 2000; ++i) {
            w.gsStartPat("LOT");
            for (int k = 0; k < 10; ++k) {
                w.gsSetPrimHeader(3, 0, 0, layers[static_cast<std::size_t>(i) % layers.size()], 1, 1, 0, 0,
                                  0);
                w.gsSetLine(i, k, i + 1, k);
                w.gsAddPrim();
            }
        }
    }
    void TearDown() override {
        cadDebugSwitches().showVirtualDrawings = 0;
        cadVmemSettings().memoryLimit = 32.0;
        WindowTest::TearDown();
    }
    bool SelectsPen(CCadWindow& w, std::int32_t pen) {
        CRecordingDC dc(400, 300);
        w.SetViewDirty();
        w.DrawOn(dc);
        const std::string colour =
            "," + std::to_string(cadGetPenRGB(w.Engine().GetLayerTable(), pen, -1)) + ")";
        const auto calls = dc.GetCalls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.rfind("SelectPen(", 0) == 0 && c.size() > colour.size() &&
                   c.compare(c.size() - colour.size(), colour.size(), colour) == 0;
        });
    }
};

TEST_F(WalkTest, EachVirtualDrawingIsOutlinedWhileTheClipDisplayIsOn) {
    cadVmemSettings().memoryLimit = 0;  // every virtual drawing in a temporary file
    CCadWindow& w = Window();
    Lots(w, {0});
    ASSERT_GT(w.Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    // The whole drawing in view.
    double x = 1000, y = 5;
    w.Engine().WorldToDrawing(x, y);
    w.GetVPort()->SetWindowWidth(2200 / w.Engine().DrawingToWorldLength(1.0), x, y);
    EXPECT_FALSE(SelectsPen(w, 15));
    cadDebugSwitches().showVirtualDrawings = 1;
    EXPECT_TRUE(SelectsPen(w, 15));
}

TEST_F(WalkTest, AnyObjectWalkDrawsEachVirtualDrawingInItsDebugPen) {
    cadVmemSettings().memoryLimit = 0;
    CCadWindow& w = Window();
    Lots(w, {0});
    tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
    ASSERT_GT(vd.GetDrawingCount(), 2);
    CRecordingDC dc(400, 300);
    tUseOtherhDC target(&dc, &w.Engine().GetLayerTable());
    tDC* before = w.Renderer().GetDC();
    w.Renderer().SetDC(&target);
    // A walk that draws what it visits, and the pen each object was drawn in.
    struct Drawn {
        tPatternWalk walk;
        std::vector<std::pair<int, std::int16_t>> pens;  // virtual drawing, override pen
    } drawn;
    auto drawEach = [&] {
        drawn.pens.clear();
        w.Engine().ForEachPattern(
            [](tPatternWalk* walk) {
                auto* d = reinterpret_cast<Drawn*>(walk);
                walk->document->DrawObject(walk->object);
                d->pens.emplace_back(walk->drawing->GetCurrentDrawing(),
                                     gDrawOverride != 0 ? gOverridePen : -1);
            },
            &drawn.walk);
    };
    drawEach();
    EXPECT_TRUE(
        std::all_of(drawn.pens.begin(), drawn.pens.end(), [](const auto& p) { return p.second == -1; }));

    cadDebugSwitches().showVirtualDrawings = 1;
    dc.ClearCalls();
    drawEach();
    w.Renderer().SetDC(before);
    ASSERT_FALSE(drawn.pens.empty());
    drawn.pens.pop_back();  // the object being built belongs to no virtual drawing
    for (const auto& [n, pen] : drawn.pens)
        EXPECT_EQ(pen, n % 15 != 0 ? n % 15 : 15) << "virtual drawing " << n;
    EXPECT_EQ(gDrawOverride, 0);  // the walk leaves no pen behind
    // Drawing 1's box: a dashed outline in pen 1 precedes its objects.
    const std::string pen1 = "," + std::to_string(cadGetPenRGB(w.Engine().GetLayerTable(), 1, -1)) + ")";
    const auto calls = dc.GetCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.rfind("SelectPen(", 0) == 0 && c.find(pen1) != std::string::npos;
    }));
}

// Breaks the window's redraw when a prompt-area message reaches it, as a key would.
class BreakOnMessage : public CWnd {
public:
    explicit BreakOnMessage(CCadWindow& w) : m_window(w) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadPromptMessage)
            m_window.SetAbortFlag(true);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CCadWindow& m_window;
};

TEST_F(WalkTest, InputThatArrivesDuringARedrawIsTakenBetweenObjects) {
    CCadWindow& w = Window();
    Lots(w, {0});
    double x = 1000, y = 5;
    w.Engine().WorldToDrawing(x, y);
    w.GetVPort()->SetWindowWidth(2200 / w.Engine().DrawingToWorldLength(1.0), x, y);
    auto linesDrawn = [&] {
        CRecordingDC dc(400, 300);
        w.SetViewDirty();
        w.DrawOn(dc);
        const auto calls = dc.GetCalls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("LineTo(", 0) == 0; });
    };
    const auto all = linesDrawn();
    BreakOnMessage keyboard(w);
    ASSERT_TRUE(keyboard.Create(nullptr, "Keyboard", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    const auto broken = [&] {
        tFakeTickSource clock(31);  // every pump finds its interval passed
        keyboard.PostMessage(kCadPromptMessage, 0, 0);
        return linesDrawn();
    }();
    w.SetAbortFlag(false);
    keyboard.DestroyWindow();
    EXPECT_GT(all, 1000);
    EXPECT_LT(broken, all / 10);
}

TEST_F(WalkTest, DrawingThatCannotBeLoadedEndsEveryLayerPass) {
    cadVmemSettings().memoryLimit = 0;
    CCadWindow& w = Window();
    tLayerTable& layers = w.Engine().GetLayerTable();
    const auto roads = static_cast<short>(layers.Add("ROADS")), lots = static_cast<short>(layers.Add("LOTS"));
    Lots(w, {0, roads, lots});
    ASSERT_GT(w.Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    // The temporary files of the stored drawings are lost.
    for (const auto& file : std::filesystem::directory_iterator(m_folder))
        if (file.is_regular_file())
            std::filesystem::remove(file.path());
    auto reports = [&](bool byLayer) {
        cadPendingNotices().clear();
        cadSystemSettings().RedrawByLayer = byLayer ? 1 : 0;
        CRecordingDC dc(400, 300);
        w.SetViewDirty();
        w.DrawOn(dc);
        cadSystemSettings().RedrawByLayer = 0;
        return cadPendingNotices().size();
    };
    const std::size_t once = reports(false);
    ASSERT_GT(once, 0u);
    EXPECT_EQ(reports(true), once);  // not once for each of the three layers
}

}  // namespace
