/*
 * Draws single tabs of a CTabCtrlEx into a memory bitmap and inspects the pixels to check text
 * colours and images. The fixture gives the control a popup window as its parent and two tabs to
 * start with; Draw calls DrawItem directly, so no paint message is involved, and CountPixels
 * builds on it. The font tests draw nothing: they compare the two fonts the control keeps with the
 * one its window reports.
 */
#include "shell/tab_ctrl_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ui/image_list.h"
#include "platform/ui/window_font.h"

namespace {

// A window holding the tabs, as the output bar does.
class TabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_holder.Create(nullptr, "Tabs", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 60}, nullptr, 0));
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, RECT{0, 30, 400, 60}, &m_holder, 4102));
        m_tabs.InsertItem(0, "DTM/Vazuv");
        m_tabs.InsertItem(1, "Sewer");
    }

    // Draws one tab into a bitmap the size of the item, as the control asks for it.
    std::vector<COLORREF> Draw(int item) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_TAB;
        draw.itemID = static_cast<UINT>(item);
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = RECT{0, 0, kWidth, kHeight};
        // The fields filled in above do not say which tab is current; the control has to take that
        // from its own selection, which tests set with SetCurSel.
        m_tabs.DrawItem(&draw);
        std::vector<COLORREF> pixels;
        // Pixels are collected row by row, so (x, y) ends up at index y * kWidth + x; (3, 2) is at
        // 2 * 120 + 3 = 243. The image test relies on this order.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(dc.GetPixel(x, y));
            }
        }
        // The former bitmap goes back before picture and dc are destroyed at the end of the
        // function.
        dc.SelectObject(old);
        return pixels;
    }
    int CountPixels(int item, COLORREF colour) {
        const std::vector<COLORREF> pixels = Draw(item);
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 24;

    CWnd m_holder;
    CTabCtrlEx m_tabs;
};

TEST_F(TabsTest, IsAlwaysOwnerDrawn) {
    // SetUp does not ask for the owner-drawn style, so the control adds it itself, and it must not
    // lose TCS_BOTTOM in doing so.
    EXPECT_TRUE(m_tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_TRUE(m_tabs.GetStyle() & TCS_BOTTOM);
}

TEST_F(TabsTest, TheCurrentTabsTextIsInTheSelectedColourTheOthersInTheNormalOne) {
    m_tabs.SetCurSel(1);
    // Blue and dark grey, as the control starts.
    EXPECT_EQ(CountPixels(0, 0xFF0000), 0);
    EXPECT_GT(CountPixels(0, 0x323232), 0);
    // A COLORREF keeps red in its lowest byte, so 0xFF0000 is blue.
    EXPECT_GT(CountPixels(1, 0xFF0000), 0);
    EXPECT_EQ(CountPixels(1, 0x323232), 0);
    // The rest of the tab is the button face.
    EXPECT_GT(CountPixels(0, GetSysColor(COLOR_BTNFACE)), 120 * 24 / 2);
    // The selected colour comes first and the normal one second: green is then looked for on the
    // current tab 1, red on tab 0.
    m_tabs.SetColours(RGB(0, 160, 0), RGB(200, 0, 0));
    EXPECT_GT(CountPixels(1, RGB(0, 160, 0)), 0);
    EXPECT_GT(CountPixels(0, RGB(200, 0, 0)), 0);
}

TEST_F(TabsTest, ATabsImageIsDrawnAfterABlankJustBelowTheTopEdge) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_MASK | ILC_COLOR24, 1, 1));
    // Pixels of a 32-bit bitmap are 0x00RRGGBB, the reverse of a COLORREF, so this value is red
    // and GetPixel gives it back as RGB(255, 0, 0).
    std::vector<DWORD> red(16 * 16, 0x00FF0000);
    CBitmap strip;
    strip.CreateBitmap(16, 16, 1, 32, red.data());
    // The grey is the mask colour. It does not occur in the red strip, so no pixel of the image
    // becomes transparent.
    ASSERT_EQ(images.Add(&strip, RGB(192, 192, 192)), 0);
    m_tabs.SetImageList(&images);
    m_tabs.InsertItem(2, "Storm", 0);
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    // No font is selected into this DC, so the blank is measured in the default font, the one a
    // fresh DC in Draw starts with as well.
    const int blank = measure.GetTextExtent(" ").cx;
    const int edge = GetSystemMetrics(SM_CYEDGE);
    const std::vector<COLORREF> pixels = Draw(2);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * kWidth + x)]; };
    // Checks two opposite corners of the 16 by 16 image, then the pixels just left of it and just
    // above it. With a blank of 4 and an edge of 2, the image covers x 4 to 19 and y 2 to 17.
    EXPECT_EQ(at(blank, edge), RGB(255, 0, 0));
    EXPECT_EQ(at(blank + 15, edge + 15), RGB(255, 0, 0));
    EXPECT_NE(at(blank - 1, edge), RGB(255, 0, 0));
    EXPECT_NE(at(blank, edge - 1), RGB(255, 0, 0));
    // A tab without an image has none drawn.
    EXPECT_EQ(CountPixels(1, RGB(255, 0, 0)), 0);
    // The image list is local to this test while the control belongs to the fixture and outlives
    // it, so the list is detached before it is destroyed.
    m_tabs.SetImageList(nullptr);
}

TEST_F(TabsTest, FontStylesMakeBothFontsAndTheControlShowsTheHeavier) {
    struct Case {
        int selectedWeight;
        int normalWeight;
        // The larger of the two weights: bold if either font is bold, normal only if both are.
        int shown;
    } cases[] = {
        {FW_BOLD, FW_NORMAL, FW_BOLD}, {FW_NORMAL, FW_NORMAL, FW_NORMAL}, {FW_NORMAL, FW_BOLD, FW_BOLD}};
    for (const Case& c : cases) {
        // Weight, italic and underline of the selected font come first, then the same three for
        // the normal font.
        m_tabs.SetFontStyles(c.selectedWeight, TRUE, FALSE, c.normalWeight, FALSE, TRUE);
        EXPECT_EQ(m_tabs.GetSelectedFont().Description().lfWeight, c.selectedWeight);
        EXPECT_EQ(m_tabs.GetSelectedFont().Description().lfItalic, 1);
        EXPECT_EQ(m_tabs.GetNormalFont().Description().lfWeight, c.normalWeight);
        EXPECT_EQ(m_tabs.GetNormalFont().Description().lfUnderline, 1);
        LOGFONT shown{};
        ASSERT_TRUE(GetWindowFont(&m_tabs, shown));
        EXPECT_EQ(shown.lfWeight, c.shown) << c.selectedWeight << " " << c.normalWeight;
    }
}

TEST_F(TabsTest, SetFontsCopiesTheFontsAndShowsTheOneWithTheLargerHeightValue) {
    CFont selected;
    CFont normal;
    // The size is in tenths of a point, so 120 means 12 points. At 96 dots per inch that is a
    // height of -16, and -10 is the larger value although its letters are smaller.
    selected.CreatePointFont(120, "Arial");
    normal.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    const LONG selectedHeight = selected.Description().lfHeight;
    m_tabs.SetFonts(&selected, &normal);
    // Deleting the source font before reading the control's font shows that the control holds a
    // copy of its own.
    selected.DeleteObject();
    EXPECT_EQ(m_tabs.GetSelectedFont().Description().lfHeight, selectedHeight);
    LOGFONT shown{};
    ASSERT_TRUE(GetWindowFont(&m_tabs, shown));
    // -10 is not less than the 12-point font's larger negative height: the normal font is shown.
    EXPECT_EQ(shown.lfHeight, -10);
}

}  // namespace
