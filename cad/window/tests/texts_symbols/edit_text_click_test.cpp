// A double click on a text opens the editor of that text.
#include <string>

#include "cad/base/drag_state.h"
#include "cad/input/selection_hook.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

class TextClickTest : public WindowTest {
public:
    // The drag state is reached without a window and so outlasts the test; a drag left by the
    // clicks must not carry over into the next one.
    void TearDown() override {
        cadDragState() = tDragState();
        WindowTest::TearDown();
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    // The first text of the drawing's objects, null when there is none.
    std::uint8_t* FirstText() {
        tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
        std::uint8_t* found = nullptr;
        // Steps from object to object by stored length. The lambda returns false once a text is
        // found, which ends the element walk, and the loop condition then ends the outer one.
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects() && !found;
             p += tPatternHeader(p).GetObjectLength())
            cadForEachElement(p, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecText)
                    found = e;
                return found == nullptr;
            });
        return found;
    }
};

TEST_F(TextClickTest, DoubleClickOnATextRunsTheTextEntryOnIt) {
    cadSetSelectionHook(nullptr);  // the editing commands' own selection
    ASSERT_NE(cadSelectionHook(), nullptr);
    UnitView();
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsAddText(0, 0, "abc"), 0);
    w.Engine().GetVirtualDrawing().addpat("_");
    w.UpdateWindow();
    std::uint8_t* text = FirstText();
    ASSERT_NE(text, nullptr);
    double x = cadGet<double>(text, TextLayout::kX), y = cadGet<double>(text, TextLayout::kY);
    w.Engine().DrawingToWorld(x, y);
    // UnitView puts world (0, 0) at pixel (200, 150) with one pixel to a unit, and screen y runs
    // downwards: world (10, 20) would be pixel (210, 130).
    const int px = 200 + static_cast<int>(x), py = 150 - static_cast<int>(y);

    for (const int answer : {IDCANCEL, IDOK}) {
        // Cleared in each pass so that a dirty flag after IDOK can come from that pass alone.
        w.Engine().SetDataDirty(false);
        uiClearAnswers();
        uiQueueAnswer(answer);
        w.SendMessage(WM_MOUSEMOVE, 0, At(px, py));
        w.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(px, py));
        ASSERT_EQ(uiModalRecords().size(), 1u) << answer;
        EXPECT_EQ(uiModalRecords()[0].text, "155");
        // One entry is expected after both passes, so the second must not leave a further one.
        EXPECT_EQ(w.Engine().GetUndo().size(), 1u);
        if (answer == IDOK) {
            EXPECT_TRUE(w.Engine().IsDataDirty());
        }
        // Looked up afresh, since the edit may have moved or replaced the record that the old
        // pointer named.
        text = FirstText();
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(cadTextField(text, TextLayout::kText), "abc");
    }
}

}  // namespace
