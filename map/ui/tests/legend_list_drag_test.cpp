// Dragging a row of the legend list window: the dotted rectangle that
// follows the mouse, the window scrolling while the mouse is beyond it, and
// the draw order the drop gives the themes.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"
#include "platform/ui/paint_dc.h"

namespace {

class LegendListDrag : public LegendListTest {
protected:
    // Rows of 60 pixels (the name, one sample, an empty row) from y 5:
    // A 5-65, B 65-125, C 125-185, D 185-245; numbered with gaps, as a view
    // file may leave them, or one after the other.
    void FourThemes(bool gaps = true) {
        const int numbers[] = {3, gaps ? 5 : 4, gaps ? 8 : 5, gaps ? 9 : 6};
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i)
            AddTheme(names[i], kRegionTheme, numbers[i]);
        Rebuild();
    }
    // Pixels of the row y from x 0 to 139 that differ from before.
    int Changed(int y, const std::vector<COLORREF>& before) const {
        int n = 0;
        for (int x = 0; x < 140; ++x)
            n += Line(y)[x] != before[x] ? 1 : 0;
        return n;
    }
    std::vector<COLORREF> Line(int y) const {
        CClientDC dc(m_list);
        std::vector<COLORREF> pixels;
        for (int x = 0; x < 140; ++x)
            pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (CThemeWidgets* row : Rows())
            names.push_back(row->Theme->Name);
        return names;
    }
};

TEST_F(LegendListDrag, TheDropPlacesTheDraggedThemeAndNumbersTheListAgain) {
    struct Case {
        const char* what;
        int fromY;
        int toY;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"on itself", 90, 110, {"A:0", "B:1", "C:2", "D:3"}},
        {"above the first row", 150, 2, {"C:0", "A:1", "B:2", "D:3"}},
        {"down, after the drop row", 30, 150, {"B:0", "C:1", "A:2", "D:3"}},
        {"up, after the drop row", 200, 30, {"A:0", "D:1", "B:2", "C:3"}},
        {"below every row", 90, 300, {"A:0", "C:1", "D:2", "B:3"}},
        {"the last below every row", 200, 300, {"A:0", "B:1", "C:2", "D:3"}},
    };
    for (const Case& c : cases)
        for (const bool gaps : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (gaps ? ", numbers with gaps" : ""));
            mapGetDatabase()->m_ThemeList->Destroy();
            FourThemes(gaps);
            // Hidden behind the rows' back: only rows made again show it.
            CTheme* hidden = Rows()[3]->Theme;
            hidden->Legend->Visible = 0;
            Drag({70, c.fromY}, {70, c.toY});
            EXPECT_EQ(Order(), c.order);
            std::vector<std::string> names;
            for (const std::string& entry : c.order)
                names.push_back(entry.substr(0, 1));
            EXPECT_EQ(RowNames(), names);
            // Rebuilt even when nothing moved.
            for (CThemeWidgets* row : Rows())
                EXPECT_EQ(row->Rects.empty(), row->Theme == hidden) << row->Theme->Name;
            EXPECT_FALSE(m_list->IsDragging());
        }
}

TEST_F(LegendListDrag, APressOutsideTheRowsDragsNothing) {
    FourThemes();
    Drag({70, 300}, {70, 30});
    EXPECT_EQ(Order(), (std::vector<std::string>{"A:3", "B:5", "C:8", "D:9"}));
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(LegendListDrag, RowsMadeAgainDuringADragEndItWithoutAnyChange) {
    FourThemes();
    Mouse(WM_LBUTTONDOWN, 70, 30);
    Rebuild();
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    Mouse(WM_MOUSEMOVE, 70, 200);
    Mouse(WM_LBUTTONUP, 70, 200);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A:3", "B:5", "C:8", "D:9"}));
}

TEST_F(LegendListDrag, TheDottedRectangleFollowsTheMouseAndGoesWithTheDrop) {
    FourThemes();
    const std::vector<COLORREF> top = Line(65), moved = Line(75), bottom = Line(124);
    Mouse(WM_LBUTTONDOWN, 70, 90);
    EXPECT_TRUE(m_list->IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), m_list);
    // B's area outlined, dotted: some pixels of its top and bottom lines inverted.
    EXPECT_GT(Changed(65, top), 20);
    EXPECT_LT(Changed(65, top), 140);
    EXPECT_GT(Changed(124, bottom), 20);

    Mouse(WM_MOUSEMOVE, 70, 100);
    EXPECT_EQ(Changed(65, top), 0);
    EXPECT_GT(Changed(75, moved), 20);

    Mouse(WM_LBUTTONUP, 70, 100);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(Changed(75, moved), 0);
}

TEST_F(LegendListDrag, TheWindowScrollsWhileTheMouseIsBeyondIt) {
    for (int i = 0; i < 20; ++i)
        AddTheme("T" + std::to_string(i));
    Rebuild();
    ASSERT_TRUE(m_list->IsVScrollShown());
    CRect client;
    m_list->GetClientRect(&client);
    const int page = client.Height();
    const int limit = m_list->GetTotalHeight() - page;
    ASSERT_GT(limit, page);

    Mouse(WM_LBUTTONDOWN, 70, 30);
    struct Step {
        int y;
        int position;
    };
    // A line within 20 pixels of the edge, a page beyond; inside, none.
    const Step steps[] = {{client.bottom + 5, 1},
                          {client.bottom + 21, 1 + page},
                          {client.bottom - 5, 1 + page},
                          {-20, page},
                          {-21, 0},
                          {-3, 0}};
    for (const Step& s : steps) {
        Mouse(WM_MOUSEMOVE, 70, s.y);
        EXPECT_EQ(m_list->GetVScrollPos(), s.position) << s.y;
        EXPECT_EQ(m_list->GetScrollPos(SB_VERT), s.position) << s.y;
    }
    EXPECT_EQ(Rows()[0]->Area.top, 5);
    Mouse(WM_LBUTTONUP, 70, -3);
    // Dropped above the first row: T0 stays first, numbered from 0.
    EXPECT_EQ(Order()[0], "T0:0");
    EXPECT_EQ(Order()[19], "T19:19");
}

TEST_F(LegendListDrag, WhileScrolledTheRowsAreFoundWhereTheyStand) {
    for (int i = 0; i < 6; ++i)
        AddTheme("T" + std::to_string(i));
    Rebuild();
    m_list->MoveWindow(0, 0, 200, 200);
    m_list->SendMessage(WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, 100), 0);
    ASSERT_EQ(m_list->GetVScrollPos(), 100);
    // Row k from 5 + 60k - 100: y 30 lies in the third row, y 150 in the fifth.
    Drag({70, 30}, {70, 150});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"T0", "T1", "T3", "T4", "T2", "T5"}));
    EXPECT_EQ(m_list->GetVScrollPos(), 100);
    EXPECT_EQ(Rows()[0]->Area.top, -95);
    // Beside the rows and above y 5: the top.
    Drag({70, 30}, {200, 2});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"T3", "T0", "T1", "T4", "T2", "T5"}));
    // At y 2 the second row, scrolled up to there: just after it.
    Drag({70, 150}, {70, 2});
    EXPECT_EQ(Order(), (std::vector<std::string>{"T3:0", "T0:1", "T2:2", "T1:3", "T4:4", "T5:5"}));
}

// The mouse taken by another window mid-drag: the drag is over, its
// rectangle gone, and a later press and release beside the rows moves nothing.
TEST_F(LegendListDrag, ADragWhoseMouseAnotherWindowTakesEndsWithoutAChange) {
    FourThemes();
    const std::vector<COLORREF> top = Line(65);
    Mouse(WM_LBUTTONDOWN, 70, 90);
    m_frame.SetCapture();
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_EQ(Changed(65, top), 0);
    ReleaseCapture();
    Mouse(WM_MOUSEMOVE, 70, 100);
    EXPECT_EQ(Changed(65, top), 0);
    Mouse(WM_LBUTTONDOWN, 70, 300);
    Mouse(WM_LBUTTONUP, 70, 300);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A:3", "B:5", "C:8", "D:9"}));
}

TEST_F(LegendListDrag, WithoutTheVerticalBarTheMouseBeyondScrollsNothing) {
    FourThemes();
    ASSERT_FALSE(m_list->IsVScrollShown());
    Mouse(WM_LBUTTONDOWN, 70, 30);
    Mouse(WM_MOUSEMOVE, 70, 900);
    EXPECT_EQ(m_list->GetVScrollPos(), 0);
    Mouse(WM_LBUTTONUP, 70, 900);
    EXPECT_EQ(Order(), (std::vector<std::string>{"B:0", "C:1", "D:2", "A:3"}));
}

}  // namespace
