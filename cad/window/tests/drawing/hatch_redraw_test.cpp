// Hatch objects redrawn in a CAD window: their pattern lines in the
// perimeter's pen, as the view's hatch display asks.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/render/hatch_object.h"
#include "cad/base/view_port.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Builds a hatched square in a window, redraws the window on a recording device and counts the
// hatch lines among the calls it made. SetUp writes a small pattern file and loads it, so the
// table is there before HatchedSquare puts a hatch on the current object. HatchDisplay then
// changes the view's setting, and Strokes redraws and counts. The object and the setting persist
// between counts, so one square serves the whole test.
class HatchRedraw : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
        ASSERT_NE(nullptr, cadHatchTable());
    }
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    // A 100 by 100 square (world units, centred on the origin) in pen 3,
    // hatched with lines 10 world units apart.
    void HatchedSquare() {
        UnitView();
        CCadWindow& w = Window();
        // The first corner is repeated at the end, so that side i can run from corner i to i + 1
        // and the fourth side closes the square.
        const double corners[5][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}, {-50, -50}};
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0), 0);
            w.gsSetLine(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
            ASSERT_EQ(w.gsAddPrim(), 0);
        }
        // DrawingToWorldLength(1.0) is the world length of one drawing unit, so its reciprocal is
        // drawing units per world unit. Ten of those, divided by the units in a millimetre, give
        // the spacing in millimetres.
        const double unitsPerWorld = 1.0 / w.Engine().DrawingToWorldLength(1.0);
        const double scale = 10 * unitsPerWorld / DrawingUnitsPerMm;
        ASSERT_GT(scale, 0.01);
        ASSERT_LT(scale, 1e6);
        tPatternHeader h(w.Engine().GetVirtualDrawing().CurrentObject());
        h.SetHatch(0x0F000001);
        cadPut(h.Bytes(), PatternLayout::kScaleX, static_cast<float>(scale));
    }
    void HatchDisplay(std::int16_t display) {
        cadPut(Window().Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
               display);
    }
    // The horizontal strokes about 100 pixels long that the redraw made.
    int Strokes(std::string* pen = nullptr) {
        CRecordingDC dc(400, 300);
        dc.ClearCalls();
        Window().DrawOn(dc);
        int strokes = 0;
        int x = 0, y = 0;
        std::string lastPen;
        for (const std::string& call : dc.GetCalls()) {
            int a = 0, b = 0;
            if (call.rfind("SelectPen(", 0) == 0)
                lastPen = call;
            // A LineTo call names only its end, so the position is carried along from call to call
            // to know where each stroke starts.
            if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
                x = a;
                y = b;
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
                // Level strokes 98 to 102 pixels long count, in either direction.
                if (b == y && std::abs(std::abs(a - x) - 100) <= 2) {
                    ++strokes;
                    if (pen != nullptr)
                        *pen = lastPen;
                }
                x = a;
                y = b;
            }
        }
        return strokes;
    }
};

TEST_F(HatchRedraw, HatchDisplayDecidesWhichHatchObjectsAreDrawn) {
    HatchedSquare();
    HatchDisplay(1);
    std::string pen;
    EXPECT_EQ(10, Strokes(&pen));
    const COLORREF colour = cadGetPenRGB(Window().Engine().GetLayerTable(), 3, -1);
    EXPECT_EQ("SelectPen(0,0," + std::to_string(colour) + ")", pen);  // the perimeter's pen

    HatchDisplay(0);
    // No strokes here also shows that the square's own level sides add nothing to the ten counted
    // above.
    EXPECT_EQ(0, Strokes());

    HatchDisplay(2);
    tPatternHeader(Window().Engine().GetVirtualDrawing().CurrentObject()).SetMark(0);
    EXPECT_EQ(0, Strokes());
    tPatternHeader(Window().Engine().GetVirtualDrawing().CurrentObject()).SetMark(1);
    EXPECT_EQ(10, Strokes());
}

}  // namespace
