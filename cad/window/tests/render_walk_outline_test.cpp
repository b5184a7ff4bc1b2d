// The debug settings' clip display: while the redraw walks the virtual
// drawings it outlines each one's box in a pen of its own (drawing 0 in pen 15).
#include <algorithm>
#include <string>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/render/pen_colours.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class WalkOutlineTest : public WindowTest {
public:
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

TEST_F(WalkOutlineTest, EachVirtualDrawingIsOutlinedWhileTheClipDisplayIsOn) {
    cadVmemSettings().memoryLimit = 0;  // every virtual drawing in a temporary file
    CCadWindow& w = Window();
    for (int i = 0; i < 2000; ++i) {
        w.gsStartPat("LOT");
        for (int k = 0; k < 10; ++k) {
            w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
            w.gsSetLine(i, k, i + 1, k);
            w.gsAddPrim();
        }
    }
    ASSERT_GT(w.Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    // The whole drawing in view.
    double x = 1000, y = 5;
    w.Engine().WorldToDrawing(x, y);
    w.GetVPort()->SetWindowWidth(2200 / w.Engine().DrawingToWorldLength(1.0), x, y);
    EXPECT_FALSE(SelectsPen(w, 15));
    cadDebugSwitches().showVirtualDrawings = 1;
    EXPECT_TRUE(SelectsPen(w, 15));
}

}  // namespace
