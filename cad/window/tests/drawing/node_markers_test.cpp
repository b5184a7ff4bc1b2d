// SHOWNODE in a real window: markers for the nodes of the elements in view,
// nothing for an element outside it.
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class NodeMarkersTest : public WindowTest {
public:
    // The drawing calls SHOWNODE makes.
    std::size_t MarkerCalls(CCadWindow& w) {
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &w.Engine().GetLayerTable());
        tDC* old = w.SetpDC(&wrapper);
        dc.ClearCalls();
        w.Engine().ExecuteCommandLine("SHOWNODE");
        const std::size_t calls = dc.GetCalls().size();
        w.SetpDC(old);
        return calls;
    }
};

TEST_F(NodeMarkersTest, ElementsInViewAreMarkedAndOthersNot) {
    CCadWindow& w = Window();
    UnitView();
    w.Engine().ExecuteCommandLine("LINE [-100,0] [100,0] [#]");
    EXPECT_GT(MarkerCalls(w), 0u);

    double fx = 5000, fy = 5000;
    w.Engine().WorldToDrawing(fx, fy);
    View(100 / w.Engine().DrawingToWorldLength(1.0), fx, fy);
    w.GetVPort()->UpdateFromClient();
    EXPECT_EQ(MarkerCalls(w), 0u);
}

}  // namespace
