// A geometry file loaded into a window's drawing is drawn on its view at once.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/file/geometry_commands.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class GeometryLoadDrawTest : public WindowTest {};

TEST_F(GeometryLoadDrawTest, ALoadedGeometryFileIsDrawnAcrossTheView) {
    UnitView();
    tCadEngine& engine = Window().Engine();
    // The construction line y = 0 (0 x + 1 y = 0) through the view's middle.
    std::uint8_t* line = engine.GetVirtualDrawing().AddGeometryRecord(52);
    ASSERT_NE(line, nullptr);
    cadPut(line, 12, 0.0);
    cadPut(line, 20, 1.0);
    cadPut(line, 28, 0.0);
    const std::string path = (m_folder / "site.geo").string();
    ASSERT_EQ(SaveGeometryFile(engine, path), 0);

    CRecordingDC dc(400, 300);
    tUseOtherhDC target(&dc, &engine.GetLayerTable());
    tDC* before = Window().Renderer().GetDC();
    Window().Renderer().SetDC(&target);
    dc.ClearCalls();
    ASSERT_EQ(LoadGeometryFile(engine, path), 0);
    const std::vector<std::string> calls = dc.GetCalls();
    Window().Renderer().SetDC(before);
    // Dotted (the geometry line type) across the view at its middle row.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MoveTo(0,150)"), calls.end());
    const auto onRow = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("LineTo(", 0) == 0 && call.size() > 5 && call.substr(call.size() - 5) == ",150)";
    });
    EXPECT_GT(onRow, 1);

    // A refused file draws nothing.
    Window().Renderer().SetDC(&target);
    dc.ClearCalls();
    EXPECT_NE(LoadGeometryFile(engine, (m_folder / "none.geo").string()), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
    Window().Renderer().SetDC(before);
}

}  // namespace
