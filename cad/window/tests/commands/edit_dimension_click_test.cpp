// A double click on a dimension opens the menu of its edits.
#include <string>

#include "cad/base/drag_state.h"
#include "cad/engine/dimension_adding.h"
#include "cad/input/selection_hook.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

// Sends real mouse messages to a window that holds one linear dimension and answers the menu and
// the text question from a queue. The dimension is then read back from the stored records, so the
// test covers the path from the click to the edited text. The drag state is global and is reset
// after the test.
class DimensionClickEditTest : public WindowTest {
public:
    void TearDown() override {
        cadDragState() = tDragState();
        WindowTest::TearDown();
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    std::string FirstDimensionText() {
        tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
        std::string text;
        // Steps from object to object by the length in each header and stops at the first text
        // that isn't empty.
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects() && text.empty();
             p += tPatternHeader(p).GetObjectLength())
            cadForEachElement(p, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLinearDim)
                    text = cadTextField(e, LinearDimLayout::kText);
                return text.empty();
            });
        return text;
    }
};

TEST_F(DimensionClickEditTest, DoubleClickOnADimensionEditsItsTextFromTheMenu) {
    cadSetSelectionHook(nullptr);
    // The click below counts on this view: world (0,0) at pixel (200,150), one pixel to a unit, y
    // upwards. The text point (25,20) is therefore at pixel (225,130).
    UnitView();
    CCadWindow& w = Window();
    tCadEngine& engine = w.Engine();
    // A horizontal dimension from world (0,0) to (50,0), its text at (25,20).
    double x1 = 0, y1 = 0, x2 = 50, y2 = 0, tx = 25, ty = 20;
    engine.WorldToDrawing(x1, y1);
    engine.WorldToDrawing(x2, y2);
    engine.WorldToDrawing(tx, ty);
    ASSERT_EQ(cadAddLinearDimension(engine, x1, y1, x2, y2, tx, ty, "50", 0, 0), 0);
    engine.GetVirtualDrawing().addpat("_");
    w.UpdateWindow();
    // A linear dimension is picked by its text point.
    const int px = 200 + 25, py = 150 - 20;
    uiClearAnswers();
    uiQueueAnswer(IDOK, "1");           // Text
    uiQueueAnswer(IDOK, "fifty feet");  // the new text
    w.SendMessage(WM_MOUSEMOVE, 0, At(px, py));
    w.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(px, py));
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "Menu");
    EXPECT_EQ(FirstDimensionText(), "fifty feet");
    // The edit is a single undo step, and adding the dimension left none.
    EXPECT_EQ(engine.GetUndo().size(), 1u);
    EXPECT_TRUE(engine.IsDataDirty());
}

}  // namespace
