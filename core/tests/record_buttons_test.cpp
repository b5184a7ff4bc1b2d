// The record buttons: the arrow and bar each draws into its item, and a
// press on one in a dialog reaching the dialog as the ordinary click.
#include "core/record_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "platform/ui/window_pixels.h"

namespace {

// The calls of one drawing of the button into a W x H item at (10, 20).
std::vector<std::string> RecordButtonCalls(COwnerDrawButton& button, int w, int h, UINT state) {
    // A recording context notes each drawing call as text such as "LineTo(24,38)", so the tests
    // compare words and numbers rather than pixels.
    CRecordingDC dc(200, 100);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.itemState = state;
    item.hDC = dc.GetSafeHdc();
    // The item starts away from the origin, so a drawing that left out the item's own offset would
    // show wrong numbers. A 40 x 24 item is {10, 20, 50, 44} and its middle is (30, 32).
    item.rcItem = RECT{10, 20, 10 + w, 20 + h};
    button.DrawItem(&item);
    return dc.GetCalls();
}

// Keeps the calls of one function in their drawing order. The bracket is part of the match, so a
// name that merely begins another name does not catch it.
std::vector<std::string> RecordButtonCallsNamed(const std::vector<std::string>& calls, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (call.rfind(name + "(", 0) == 0)
            found.push_back(call);
    return found;
}

}  // namespace

// With the middle at (30, 32), an arrow to the left has its tip at x 30 - 6 = 24 and its base at x
// 36 from y 26 to 38; one to the right is the mirror image. The polygon closes by naming its first
// point again. The bar is two lines side by side, at the tip's x and one further out.
TEST(RecordButtons, EachDrawsItsArrowAndTheEndsTheirBar) {
    // 40 x 24: side 24 - 12 = 12, the tip 6 from the middle (x 20, y 12).
    CFirstButton first;
    CPrevButton previous;
    CNextButton next;
    CLastButton last;
    const struct {
        const char* name;
        COwnerDrawButton* button;
        const char* polygon;
        std::vector<std::string> bar;
    } cases[] = {
        {"first", &first, "Polygon(24 32,36 26,36 38,24 32)",
         {"MoveTo(24,26)", "LineTo(24,38)", "MoveTo(23,26)", "LineTo(23,38)"}},
        {"prev", &previous, "Polygon(24 32,36 26,36 38,24 32)", {}},
        {"next", &next, "Polygon(36 32,24 26,24 38,36 32)", {}},
        {"last", &last, "Polygon(36 32,24 26,24 38,36 32)",
         {"MoveTo(36,26)", "LineTo(36,38)", "MoveTo(37,26)", "LineTo(37,38)"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> calls = RecordButtonCalls(*c.button, 40, 24, 0);
        EXPECT_EQ(RecordButtonCallsNamed(calls, "Polygon"), std::vector<std::string>{c.polygon}) << c.name;
        // The moves and the lines are picked out apart and paired again by their place, the first
        // MoveTo with the first LineTo. An empty bar in the table asks that no such pair is found.
        std::vector<std::string> bar = RecordButtonCallsNamed(calls, "MoveTo");
        const std::vector<std::string> lines = RecordButtonCallsNamed(calls, "LineTo");
        std::vector<std::string> joined;
        for (std::size_t i = 0; i < bar.size() && i < lines.size(); ++i) {
            joined.push_back(bar[i]);
            joined.push_back(lines[i]);
        }
        EXPECT_EQ(joined, c.bar) << c.name;
    }
}

// Focus and press add a rectangle each, so both together give two. In the tall item the middle is
// (20, 45): the width of 8 puts the tip at x 24 and the base at x 16, while the height is still
// the item's less 12, 50 - 12 = 38, from y 26 to 64.
TEST(RecordButtons, FocusAndPressDrawTheFrameOnceEachAndATallButtonTakesItsWidth) {
    CNextButton next;
    const struct {
        UINT state;
        std::size_t frames;
    } states[] = {{0, 0}, {ODS_FOCUS, 1}, {ODS_SELECTED, 1}, {ODS_FOCUS | ODS_SELECTED, 2}};
    for (const auto& s : states)
        EXPECT_EQ(RecordButtonCallsNamed(RecordButtonCalls(next, 40, 24, s.state), "Rectangle").size(), s.frames)
            << s.state;
    // 20 x 50: side 20 - 12 = 8 from the width, the tip at 10 + 4.
    EXPECT_EQ(RecordButtonCallsNamed(RecordButtonCalls(next, 20, 50, 0), "Polygon"),
              std::vector<std::string>{"Polygon(24 45,16 26,16 64,24 45)"});
}

namespace {

// The ids here are the ones the click test subclasses and expects back. BS_OWNERDRAW leaves the
// drawing to the button's DrawItem.
const DlgTemplate kRecordButtonsTable{
    501,
    "Records",
    {
        {2158, DlgKind::PushButton, "First", nullptr, 7, 7, 30, 16, BS_OWNERDRAW},
        {2161, DlgKind::PushButton, "Next", nullptr, 47, 7, 30, 16, BS_OWNERDRAW},
    },
    90,
    30,
};

class RecordButtonsDialog : public CDialog {
public:
    RecordButtonsDialog() : CDialog(kRecordButtonsTable) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The high word is the notification code and the low word the control's id; other
        // notifications are not noted but still reach the base class.
        if (HIWORD(wParam) == BN_CLICKED)
            clicks.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    std::vector<int> clicks;
};

// The mouse pressed and let go on the button's middle.
void RecordButtonClick(CWnd& button) {
    RECT area{};
    button.GetClientRect(&area);
    uiClick(&button, POINT{area.right / 2, area.bottom / 2});
}

}  // namespace

TEST(RecordButtons, APressIsTheDialogsClickAndTheArrowIsShown) {
    uiClearAnswers();
    RecordButtonsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CFirstButton first;
    CNextButton next;
    // Subclassing needs the control's window, so it comes after Create.
    ASSERT_TRUE(first.SubclassDlgItem(2158, &dialog));
    ASSERT_TRUE(next.SubclassDlgItem(2161, &dialog));
    dialog.ShowWindow(SW_SHOW);
    // Next is pressed before first, against the template's order, so the list shows the order of
    // the presses.
    for (CWnd* button : {static_cast<CWnd*>(&next), static_cast<CWnd*>(&first)})
        RecordButtonClick(*button);
    EXPECT_EQ(dialog.clicks, (std::vector<int>{2161, 2158}));

    // The arrow's middle is black, the face beside it is not.
    CBitmap pixels;
    ASSERT_TRUE(uiCopyWindowPixels(next, pixels));
    RECT area{};
    next.GetClientRect(&area);
    const int midX = area.right / 2, midY = area.bottom / 2;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    EXPECT_EQ(dc.GetPixel(midX, midY), RGB(0, 0, 0));
    // The arrow starts 6 pixels below the top edge, so (2, 2) lies on the face.
    EXPECT_NE(dc.GetPixel(2, 2), RGB(0, 0, 0));
    dialog.DestroyWindow();
}
