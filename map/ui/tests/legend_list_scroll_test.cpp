// Scrolling the legend list window: the bars shown while the rows do not
// fit, the positions each request gives, and the rows moving with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "legend_list_fixture.h"
#include "map/ui/legend_list_commands.h"

namespace {

// Sends the list window scroll requests and new sizes, then compares its stored positions, the
// bars' ranges and the places of the rows' parts. Two rules run through the tests: a part stands
// at its unscrolled place less the position, and a range ends at the total less the client size.
// Rows must be made before they can be scrolled, and positions carry over from one request to the
// next. The client size is read again after a resize, because a bar that shows takes room from it.
class LegendListScroll : public LegendListTest {
protected:
    // Twenty rows of 60 pixels.
    void ManyThemes() {
        // With the 5 pixels above the first row the total height is 20 * 60 + 5 = 1205.
        for (int i = 0; i < 20; ++i)
            AddTheme("T" + std::to_string(i));
        Rebuild();
    }
    // The request goes in the low word and the thumb's position in the high word, where only the
    // two SB_THUMB requests need it. A zero lParam marks the window's own bar, not a scroll bar
    // control, as the sender.
    void Scroll(UINT message, UINT code, UINT thumb = 0) {
        m_list->SendMessage(message, MAKELONG(code, thumb), 0);
    }
    // Sizes the whole window, borders and bars included, so the rows get less than this; Client()
    // tells how much.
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
    // The position at which the last row's end meets the bottom of the client area.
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
    // Each step starts where the one before it ended, so the order is part of the test. Line and
    // page down at the limit stay there, SB_ENDSCROLL moves nothing, and a page up from 90 stops
    // at 0 instead of going negative.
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
        // The second row shows that all parts move together. Unscrolled it starts at 65 and its
        // sample at 65 + 22 = 87; at position 37 they stand at 28 and 50.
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
    // New rows must be laid out from the current position, not from 0, or they would disagree with
    // the bar, which still stands at 100.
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
    // Read after both bars have come up, since the vertical one narrows the client area and so
    // lengthens the horizontal range.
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

// A bar shows once its total reaches the client size, equal included.
TEST_F(LegendListScroll, ABarShowsWhenItsTotalIsTheClientSizeAndNotBelow) {
    // A hidden theme's row is 40 high, so two of them give 5 + 40 + 40 = 85, a total small enough
    // to meet exactly with a window size.
    AddTheme("A").Legend->Visible = 0;
    AddTheme("B").Legend->Visible = 0;
    Rebuild();
    ASSERT_EQ(m_list->GetTotalHeight(), 85);
    ASSERT_EQ(m_list->GetTotalWidth(), 145);
    Resize(300, 300);
    ASSERT_FALSE(m_list->IsVScrollShown() || m_list->IsHScrollShown());
    // Measured while no bar shows, so the difference is the frame alone and can be added to a
    // wanted client size.
    const int borderX = 300 - Client().Width(), borderY = 300 - Client().Height();
    struct Case {
        bool vertical;
        int more;  // client size less the total
        bool shown;
    };
    const Case cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, true}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.vertical ? "vertical" : "horizontal") << " " << c.more);
        // Back to a size without bars first, so that no case inherits a bar from the one before.
        Resize(300, 300);
        if (c.vertical)
            Resize(300, 85 + c.more + borderY);
        else
            Resize(145 + c.more + borderX, 300);
        // A vertical bar takes width and not height, so the measured side keeps its size even when
        // the bar shows. The other side stays near 300, well above its total, and brings up no
        // second bar.
        EXPECT_EQ(c.vertical ? Client().Height() : Client().Width(), (c.vertical ? 85 : 145) + c.more);
        EXPECT_EQ(c.vertical ? m_list->IsVScrollShown() : m_list->IsHScrollShown(), c.shown);
        int low = -1, high = -1;
        m_list->GetScrollRange(c.vertical ? SB_VERT : SB_HORZ, &low, &high);
        // Even a bar that shows has nowhere to go here: at equality the total less the client size
        // is 0.
        EXPECT_EQ(high, 0);
    }
}

TEST_F(LegendListScroll, RowsMadeWhileScrolledBothWaysStandWhereTheScrolledRowsDid) {
    Classify(AddTheme("Parcels"), 2);
    AddTheme("Roads", kLineTheme);
    AddTheme("Wells", kPointTheme).Legend->Visible = 0;
    Rebuild();
    Resize(100, 80);
    ASSERT_TRUE(m_list->IsHScrollShown() && m_list->IsVScrollShown());
    // Both positions lie within their ranges: the totals are 145 by 205 in a window of 100 by 80.
    // The two differ, so an exchange of the axes would show.
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 7);
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 30);
    struct Place {
        CRect area, button, box;
        std::vector<CRect> samples;
    };
    const auto places = [&] {
        std::vector<Place> out;
        for (CThemeWidgets* row : Rows())
            out.push_back({row->Area, PlaceOf(row->LegendButton), PlaceOf(row->CheckBox), row->Rects});
        return out;
    };
    // Places are kept as copied rectangles, so the comparison does not depend on the row objects
    // after Rebuild().
    const std::vector<Place> scrolled = places();
    Rebuild();
    const std::vector<Place> rebuilt = places();
    ASSERT_EQ(rebuilt.size(), 3u);
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rebuilt[i].area, scrolled[i].area);
        EXPECT_EQ(rebuilt[i].button, scrolled[i].button);
        EXPECT_EQ(rebuilt[i].box, scrolled[i].box);
        EXPECT_EQ(rebuilt[i].samples, scrolled[i].samples);
    }
    // Parcels from (-7, -25): its button, box, and wider first sample.
    EXPECT_EQ(rebuilt[0].area, CRect(-7, -25, 133, 75));
    EXPECT_EQ(rebuilt[0].button, CRect(3, -25, 23, -5));
    EXPECT_EQ(rebuilt[0].box.TopLeft(), CPoint(33, -25));
    EXPECT_EQ(rebuilt[0].samples[0], CRect(5, -3, 51, 13));
    EXPECT_EQ(rebuilt[0].samples[2], CRect(15, 37, 51, 53));
    EXPECT_EQ(rebuilt[1].samples[0], CRect(15, 97, 51, 113));
    EXPECT_EQ(m_list->GetVScrollPos(), 30);
    EXPECT_EQ(m_list->GetHScrollPos(), 7);
}

// After each change the bars' ranges end where the rows do, and a position
// past a shorter range's end has gone to it, the rows with it: no blank
// window below the last row, no row the thumb cannot reach.
TEST_F(LegendListScroll, APositionPastAShorterRangeGoesToItsEndWithTheRows) {
    ManyThemes();
    // Without this the hide and show commands in the steps would do nothing.
    mapState().projectOpen = 1;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other. Hiding all themes cuts the total from 1205 to 20 * 40 + 5 =
    // 805, so a position at the old bottom lies 400 past the new end. Growing from 200 to 390
    // shortens the vertical range by 190, and widening from 100 to 130 shortens the horizontal one
    // by 30.
    const Step steps[] = {
        {"at the bottom", [&] { Scroll(WM_VSCROLL, SB_BOTTOM); }},
        {"every theme hidden", [] { mapHideAllThemes(); }},
        {"shown again", [] { mapShowAllThemes(); }},
        {"lower, at the bottom", [&] { Resize(200, 200), Scroll(WM_VSCROLL, SB_BOTTOM); }},
        {"higher", [&] { Resize(200, 390); }},
        {"narrow, at the right", [&] { Resize(100, 300), Scroll(WM_HSCROLL, SB_RIGHT); }},
        {"wider", [&] { Resize(130, 300); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        ASSERT_TRUE(m_list->IsVScrollShown());
        const int vLimit = m_list->GetTotalHeight() - Client().Height();
        // A client area wider than the rows would give a negative limit; the range then ends at 0.
        const int hLimit = std::max(0, m_list->GetTotalWidth() - Client().Width());
        int low = -1, high = -1;
        m_list->GetScrollRange(SB_VERT, &low, &high);
        EXPECT_EQ(high, vLimit);
        m_list->GetScrollRange(SB_HORZ, &low, &high);
        EXPECT_EQ(high, hLimit);
        const int v = m_list->GetVScrollPos(), h = m_list->GetHScrollPos();
        EXPECT_LE(v, vLimit);
        EXPECT_LE(h, hLimit);
        EXPECT_EQ(m_list->GetScrollPos(SB_VERT), v);
        EXPECT_EQ(m_list->GetScrollPos(SB_HORZ), h);
        CThemeWidgets& first = *Rows().front();
        EXPECT_EQ(first.Area.TopLeft(), CPoint(-h, 5 - v));
        EXPECT_EQ(PlaceOf(first.LegendButton).TopLeft(), CPoint(10 - h, 5 - v));
        // The last row ends at the total less the position, so it reaches the client's bottom
        // exactly when the position is within the limit.
        EXPECT_GE(Rows().back()->Area.bottom, Client().bottom);
    }
}

TEST_F(LegendListScroll, AWindowSizedWhileHiddenKeepsItsRowsAsItShows) {
    ManyThemes();
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 100);
    // Sized while hidden, it hears of its size as it shows, while its
    // controls are being shown.
    m_frame.ShowWindow(SW_HIDE);
    // Higher than the 1205 pixels of rows, so the bar must go and the position of 100 return to 0.
    Resize(300, 2000);
    m_frame.ShowWindow(SW_SHOW);
    EXPECT_FALSE(m_list->IsVScrollShown());
    EXPECT_EQ(m_list->GetVScrollPos(), 0);
    EXPECT_EQ(Rows()[0]->Area.top, 5);
    EXPECT_EQ(PlaceOf(Rows()[0]->LegendButton).top, 5);
    // The last row is checked too, at 1145, since a layout cut short while the controls are being
    // shown could leave later rows at their scrolled places.
    EXPECT_EQ(PlaceOf(Rows()[19]->CheckBox).top, 5 + 19 * 60);
}

}  // namespace
