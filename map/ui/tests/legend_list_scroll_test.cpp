// Scrolling the legend list window: the bars shown while the rows do not
// fit, the positions each request gives, and the rows moving with them.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"

namespace {

class LegendListScroll : public LegendListTest {
protected:
    // Twenty rows of 60 pixels.
    void ManyThemes() {
        for (int i = 0; i < 20; ++i)
            AddTheme("T" + std::to_string(i));
        Rebuild();
    }
    void Scroll(UINT message, UINT code, UINT thumb = 0) {
        m_list->SendMessage(message, MAKELONG(code, thumb), 0);
    }
    void Resize(int width, int height) { m_list->MoveWindow(0, 0, width, height); }
    CRect Client() const {
        CRect client;
        m_list->GetClientRect(&client);
        return client;
    }
};

TEST_F(LegendListScroll, EachVerticalRequestMovesTheRowsWithinTheRange) {
    ManyThemes();
    ASSERT_TRUE(m_list->IsVScrollShown());
    const int page = Client().Height();
    const int limit = m_list->GetTotalHeight() - page;
    int minPos = -1, maxPos = -1;
    m_list->GetScrollRange(SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(minPos, 0);
    EXPECT_EQ(maxPos, limit);

    struct Step {
        UINT code;
        UINT thumb;
        int position;
    };
    const Step steps[] = {
        {SB_LINEUP, 0, 0},
        {SB_LINEDOWN, 0, 1},
        {SB_PAGEDOWN, 0, 1 + page},
        {SB_BOTTOM, 0, limit},
        {SB_LINEDOWN, 0, limit},
        {SB_PAGEDOWN, 0, limit},
        {SB_LINEUP, 0, limit - 1},
        {SB_ENDSCROLL, 0, limit - 1},
        {SB_THUMBTRACK, 37, 37},
        {SB_THUMBPOSITION, 90, 90},
        {SB_PAGEUP, 0, 0},
        {SB_PAGEDOWN, 0, page},
        {SB_TOP, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "code " << s.code << " thumb " << s.thumb);
        Scroll(WM_VSCROLL, s.code, s.thumb);
        EXPECT_EQ(m_list->GetVScrollPos(), s.position);
        EXPECT_EQ(m_list->GetScrollPos(SB_VERT), s.position);
        CThemeWidgets& second = *Rows()[1];
        EXPECT_EQ(second.Area.top, 65 - s.position);
        EXPECT_EQ(PlaceOf(second.LegendButton).top, 65 - s.position);
        EXPECT_EQ(PlaceOf(second.CheckBox).top, 65 - s.position);
        EXPECT_EQ(second.Rects[0].top, 87 - s.position);
    }
}

TEST_F(LegendListScroll, RowsMadeWhileScrolledStartAtThePosition) {
    ManyThemes();
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 100);
    Rebuild();
    EXPECT_EQ(Rows()[0]->Area.top, 5 - 100);
    EXPECT_EQ(PlaceOf(Rows()[0]->LegendButton).top, 5 - 100);
    EXPECT_EQ(m_list->GetVScrollPos(), 100);
}

TEST_F(LegendListScroll, TheBarsShowWhileTheRowsDoNotFitAndPutThePositionsBack) {
    AddTheme("Parcels");
    AddTheme("Roads");
    Rebuild();
    EXPECT_FALSE(m_list->IsHScrollShown());
    EXPECT_FALSE(m_list->IsVScrollShown());

    // Narrower than a row and lower than the two: both bars, then the
    // horizontal requests move the rows sideways.
    Resize(100, 80);
    EXPECT_TRUE(m_list->IsHScrollShown());
    EXPECT_TRUE(m_list->IsVScrollShown());
    const int limit = m_list->GetTotalWidth() - Client().Width();
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(m_list->GetHScrollPos(), 1);
    EXPECT_EQ(Rows()[0]->Area.left, -1);
    EXPECT_EQ(PlaceOf(Rows()[0]->LegendButton).left, 9);
    EXPECT_EQ(PlaceOf(Rows()[0]->CheckBox).left, 39);
    EXPECT_EQ(Rows()[0]->Rects[0].left, 21);
    Scroll(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(m_list->GetHScrollPos(), limit);
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(m_list->GetVScrollPos(), 1);

    // Room again: the bars go, the positions return to 0 and the rows are
    // laid out from there.
    Resize(300, 400);
    EXPECT_FALSE(m_list->IsHScrollShown());
    EXPECT_FALSE(m_list->IsVScrollShown());
    EXPECT_EQ(m_list->GetHScrollPos(), 0);
    EXPECT_EQ(m_list->GetVScrollPos(), 0);
    EXPECT_EQ(Rows()[0]->Area, CRect(0, 5, 140, 65));
    EXPECT_EQ(PlaceOf(Rows()[1]->LegendButton), CRect(10, 65, 30, 85));
}

TEST_F(LegendListScroll, AWindowSizedWhileHiddenKeepsItsRowsAsItShows) {
    ManyThemes();
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 100);
    // Sized while hidden, it hears of its size as it shows, while its
    // controls are being shown.
    m_frame.ShowWindow(SW_HIDE);
    Resize(300, 2000);
    m_frame.ShowWindow(SW_SHOW);
    EXPECT_FALSE(m_list->IsVScrollShown());
    EXPECT_EQ(m_list->GetVScrollPos(), 0);
    EXPECT_EQ(Rows()[0]->Area.top, 5);
    EXPECT_EQ(PlaceOf(Rows()[0]->LegendButton).top, 5);
    EXPECT_EQ(PlaceOf(Rows()[19]->CheckBox).top, 5 + 19 * 60);
}

}  // namespace
