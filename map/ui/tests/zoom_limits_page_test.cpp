// The "Zoom Limits" page: the legend's limits shown as the page is shown and
// written back as it is left, kept in range, and what the map's redraw makes
// of them in the real CAD window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display_page_fixture.h"
#include "map/project/theme_view_file.h"
#include "map/ui/zoom_limits_page.h"
#include "two_region_themes_fixture.h"

namespace {

using ZoomPage = CZoomLimitsPage;

class ZoomLimitsPageTest : public TwoRegionThemesTest {
protected:
    void SetUp() override {
        TwoRegionThemesTest::SetUp();
        m_second->Legend->Visible = 0;
    }
    void TearDown() override {
        m_sheet.reset();
        TwoRegionThemesTest::TearDown();
    }
    CLegend& Legend() { return *m_first->Legend; }
    void Show() {
        m_sheet = std::make_unique<PageOnSheet>();
        m_sheet->Show(m_page, *m_first);
    }
    CPropertySheet& Sheet() { return *m_sheet->sheet; }
    void Type(int id, const char* text) {
        m_page.GetDlgItem(id)->SetWindowText("");
        TypeInto(m_page, id, text);
    }
    // The view width about the square's middle, as the zoom rectangle gives it.
    double ZoomTo(double width) {
        Window().gsZoomRect(-35 - width / 2, -25 - width * 3 / 8, -35 + width / 2, -25 + width * 3 / 8);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Window().gsGetZoomRect(&x1, &y1, &x2, &y2);
        return std::fabs(x2 - x1);
    }
    // Whether the square of the first theme shows after a paint by the map's redraw.
    bool FirstDrawn() {
        m_dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
        Paint([] { mapRedraw(nullptr); });
        long x = 0, y = 0;
        Window().gsWorldToScreenPixel(-35, -25, &x, &y);
        return m_dc.GetPixel(static_cast<int>(x), static_cast<int>(y)) == kFirstFill;
    }

    ZoomPage m_page;
    std::unique_ptr<PageOnSheet> m_sheet;
};

TEST_F(ZoomLimitsPageTest, TheLimitsShowAsThePageIsShownAndGoBackAsItIsLeft) {
    Legend().UpperZoomLimit = 2500.5;
    Legend().LowerZoomLimit = 12.25;
    Show();
    EXPECT_EQ(ItemText(m_page, ZoomPage::kUpper), "2500.500");
    EXPECT_EQ(ItemText(m_page, ZoomPage::kLower), "12.250");
    Type(ZoomPage::kUpper, "800");
    Type(ZoomPage::kLower, "0");
    // Not before the page is left.
    EXPECT_EQ(Legend().UpperZoomLimit, 2500.5);
    ASSERT_TRUE(Sheet().SetActivePage(0));
    EXPECT_EQ(Legend().UpperZoomLimit, 800);
    EXPECT_EQ(Legend().LowerZoomLimit, 0);
    // Shown again from the legend's values.
    Legend().LowerZoomLimit = 3;
    ASSERT_TRUE(Sheet().SetActivePage(1));
    EXPECT_EQ(ItemText(m_page, ZoomPage::kLower), "3.000");

    CRegionTheme again("First", "First_Crd", "First_Atr");
    mapApplyThemeView(again, mapThemeViewRow(*m_first));
    EXPECT_EQ(again.Legend->UpperZoomLimit, 800);
    EXPECT_EQ(again.Legend->LowerZoomLimit, 3);
}

TEST_F(ZoomLimitsPageTest, AValueOutOfRangeIsTakenAsTheNearestLimitWithAMessage) {
    Show();
    const struct {
        const char* typed;
        double taken;
        bool told;
    } cases[] = {{"10000", 10000, false}, {"10000.5", 10000, true}, {"-1", 0, true}, {"0.001", 0.001, false}};
    for (const auto& c : cases) {
        uiClearAnswers();
        Type(ZoomPage::kUpper, c.typed);
        ASSERT_TRUE(Sheet().SetActivePage(0)) << c.typed;
        EXPECT_EQ(Legend().UpperZoomLimit, c.taken) << c.typed;
        EXPECT_EQ(!MessagesShown().empty(), c.told) << c.typed;
        ASSERT_TRUE(Sheet().SetActivePage(1));
    }
}

TEST_F(ZoomLimitsPageTest, AnUpperLimitOf500LeavesTheThemeOutOfAView600WideNotOf500) {
    Show();
    Type(ZoomPage::kUpper, "500");
    Type(ZoomPage::kLower, "0");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    EXPECT_NEAR(ZoomTo(600), 600, 1e-9);
    EXPECT_FALSE(FirstDrawn());
    EXPECT_NEAR(ZoomTo(500), 500, 1e-9);
    EXPECT_TRUE(FirstDrawn());
    // A lower limit of zero draws at every zoom.
    ASSERT_TRUE(Sheet().SetActivePage(1));
    Type(ZoomPage::kUpper, "0");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    for (const double width : {0.5, 60.0, 600.0, 2000.0}) {
        ZoomTo(width);
        EXPECT_TRUE(FirstDrawn()) << width;
    }
    // A lower limit of 500 leaves out the view 400 wide.
    ASSERT_TRUE(Sheet().SetActivePage(1));
    Type(ZoomPage::kLower, "500");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    ZoomTo(400);
    EXPECT_FALSE(FirstDrawn());
    ZoomTo(500);
    EXPECT_TRUE(FirstDrawn());
}

// A zoom window dragged from right to left, or from top to bottom, is as
// wide as the same window dragged the other way.
TEST_F(ZoomLimitsPageTest, AViewDraggedRightToLeftMeetsTheLimitsAsTheSameViewDoes) {
    Show();
    Type(ZoomPage::kUpper, "500");
    Type(ZoomPage::kLower, "450");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    const struct {
        double width;
        bool drawn;
    } cases[] = {{600, false}, {500, true}, {460, true}, {400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const double x1 = -35 - c.width / 2, x2 = -35 + c.width / 2;
        const double y1 = -25 - c.width * 3 / 8, y2 = -25 + c.width * 3 / 8;
        for (const bool reversed : {false, true}) {
            if (reversed)
                Window().gsZoomRect(x2, y2, x1, y1);
            else
                Window().gsZoomRect(x1, y1, x2, y2);
            EXPECT_EQ(FirstDrawn(), c.drawn) << reversed;
        }
    }
}

}  // namespace
