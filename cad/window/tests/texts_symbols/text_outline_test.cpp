// The outline of a text painted on the view: its four sides joined end to
// end, drawn as lines of no width while a quarter millimetre of paper is
// under half a pixel, and in that width when it is more.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

struct tOutlineStroke {
    int x1, y1, x2, y2;
    int width;  // of the pen the stroke was drawn with
};

class TextOutline : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        m_wrapper = std::make_unique<tUseOtherhDC>(&m_dc, &Window().Engine().GetLayerTable());
        m_saved = Window().Renderer().GetDC();
        Window().Renderer().SetDC(m_wrapper.get());
    }
    void TearDown() override {
        Window().Renderer().SetDC(m_saved);
        m_wrapper.reset();
        WindowTest::TearDown();
    }
    // A turned label of a fixed screen size, outlined, at the view's centre
    // (width drawing units across the view).
    std::vector<tOutlineStroke> OutlineAt(double width) {
        CCadWindow& w = Window();
        w.GetVPort()->SetWindowWidth(width, 0, 0);
        w.GetVPort()->UpdateFromClient();
        double x = 0, y = 0;
        w.Engine().DrawingToWorld(x, y);
        m_dc.ClearCalls();
        w.gsDisplayText("IP 1234", x, y, 3, 4, 300, -49.4f, 0, nullptr, false, true);
        std::vector<tOutlineStroke> strokes;
        int atX = 0, atY = 0, penWidth = -1;
        for (const std::string& call : m_dc.GetCalls()) {
            int a = 0, b = 0;
            long colour = 0;
            if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%ld)", &a, &b, &colour) == 3) {
                penWidth = b;
            } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
                atX = a, atY = b;
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
                strokes.push_back({atX, atY, a, b, penWidth});
                atX = a, atY = b;
            }
        }
        return strokes;
    }

    CRecordingDC m_dc{400, 300};
    std::unique_ptr<tUseOtherhDC> m_wrapper;
    tDC* m_saved = nullptr;
};

TEST_F(TextOutline, FourSidesJoinedEndToEndInThePensWidth) {
    // A pixel of 10,000 drawing units (a tenth of a millimetre of paper) or
    // of 1,000: the quarter millimetre is 0.25 or 2.5 pixels.
    const struct {
        double viewWidth;
        int penWidth;
    } views[] = {{400 * 10000.0, 0}, {400 * 1000.0, 3}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.viewWidth);
        const std::vector<tOutlineStroke> sides = OutlineAt(view.viewWidth);
        ASSERT_EQ(sides.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const tOutlineStroke& side = sides[k];
            const tOutlineStroke& next = sides[(k + 1) % 4];
            EXPECT_EQ(side.width, view.penWidth) << k;
            EXPECT_EQ(side.x2, next.x1) << k;
            EXPECT_EQ(side.y2, next.y1) << k;
            // Turned a third of a right angle, no side runs along an axis.
            EXPECT_NE(side.x1, side.x2) << k;
            EXPECT_NE(side.y1, side.y2) << k;
        }
    }
}

}  // namespace
