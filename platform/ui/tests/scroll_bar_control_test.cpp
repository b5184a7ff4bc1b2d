// A dialog's scroll bar control: the requests it reports, run from a queued
// answer's script, and a thumb that only the dialog moves.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

const DlgTemplate kScrolledDialog{
    2400,
    "Scrolled",
    {
        {2401, DlgKind::ScrollBar, nullptr, nullptr, 7, 7, 150, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 24, 50, 14},
    },
    170,
    45,
};

struct HeardScroll {
    UINT code;
    UINT pos;
    bool fromTheControl;
};

// Steps ten a line down, and nothing else: a page or the thumb is only heard.
class ScrolledDialog : public CDialog {
public:
    ScrolledDialog() : CDialog(kScrolledDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        Bar().SetScrollRange(0, 255);
        Bar().SetScrollPos(30);
        return TRUE;
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override {
        heard.push_back({code, pos, bar == &Bar()});
        if (code == SB_LINEDOWN)
            Bar().SetScrollPos(Bar().GetScrollPos() + 10);
    }
    CScrollBar& Bar() { return *static_cast<CScrollBar*>(GetDlgItem(2401)); }

    std::vector<HeardScroll> heard;
    int endPos = -1;
    int rangeMax = -1;
    int shownPos = -1;
    void OnOK() override {
        endPos = Bar().GetScrollPos();
        shownPos = qobject_cast<QScrollBar*>(Bar().Data().widget.data())->value();
        int minPos = -1;
        Bar().GetScrollRange(&minPos, &rangeMax);
        CDialog::OnOK();
    }
};

TEST(ScrollBarControl, ReportsEachRequestWithItselfAndKeepsTheThumbWhereTheDialogPutsIt) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "scroll 2401 linedown; scroll 2401 pageup; scroll 2401 thumb 200; scroll 2401 lineup");
    ScrolledDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::pair<UINT, UINT>> expected = {{SB_LINEDOWN, 0},       {SB_PAGEUP, 0},
                                                         {SB_THUMBTRACK, 200},   {SB_THUMBPOSITION, 200},
                                                         {SB_ENDSCROLL, 0},      {SB_LINEUP, 0}};
    ASSERT_EQ(dialog.heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dialog.heard[i].code, expected[i].first) << i;
        if (expected[i].first == SB_THUMBTRACK || expected[i].first == SB_THUMBPOSITION) {
            EXPECT_EQ(dialog.heard[i].pos, expected[i].second) << i;
        }
        EXPECT_TRUE(dialog.heard[i].fromTheControl) << i;
    }
    // The line down moved it by ten; the page, the dragged thumb and the line
    // up were heard and left it there.
    EXPECT_EQ(dialog.endPos, 40);
    EXPECT_EQ(dialog.shownPos, 40);
    EXPECT_EQ(dialog.rangeMax, 255);
}

TEST(ScrollBarControl, APositionOutsideTheRangeIsPutAtItsEnd) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    struct Placed : ScrolledDialog {
        BOOL OnInitDialog() override {
            ScrolledDialog::OnInitDialog();
            Bar().SetScrollPos(900);
            return TRUE;
        }
    } dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.endPos, 255);
}

const DlgTemplate kStandingDialog{
    2410,
    "Standing",
    {
        {2411, DlgKind::ScrollBar, nullptr, nullptr, 150, 7, 10, 80, SBS_VERT},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 24, 50, 14},
    },
    170,
    95,
};

// A bar over 1 to 101 with a page of 10: its thumb stops at 92, the first
// position of the last page. What it reports comes as WM_VSCROLL, with the
// track position read from its scroll information while the thumb is dragged.
class StandingDialog : public CDialog {
public:
    StandingDialog() : CDialog(kStandingDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 1;
        info.nMax = 101;
        info.nPage = 10;
        info.nPos = 5;
        Bar().SetScrollInfo(&info);
        return TRUE;
    }
    void OnHScroll(UINT, UINT, CScrollBar*) override { horizontal = true; }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override {
        SCROLLINFO info;
        bar->GetScrollInfo(&info);
        heard.push_back({code, static_cast<UINT>(info.nTrackPos), bar == &Bar()});
        if (code == SB_PAGEDOWN) {
            Bar().SetScrollPos(1000);
        }
        (void)pos;
    }
    void OnOK() override {
        Bar().GetScrollInfo(&end);
        CDialog::OnOK();
    }
    CScrollBar& Bar() { return *static_cast<CScrollBar*>(GetDlgItem(2411)); }

    std::vector<HeardScroll> heard;
    bool horizontal = false;
    SCROLLINFO end;
};

TEST(ScrollBarControl, AStandingBarReportsVerticallyAndKeepsItsThumbWithinTheLastPage) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "scroll 2411 thumb 60; scroll 2411 pagedown");
    StandingDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.horizontal);
    ASSERT_EQ(dialog.heard.size(), 4u);
    EXPECT_EQ(dialog.heard[0].code, SB_THUMBTRACK);
    EXPECT_EQ(dialog.heard[0].pos, 60u);
    EXPECT_EQ(dialog.heard[1].code, SB_THUMBPOSITION);
    EXPECT_EQ(dialog.heard[2].code, SB_ENDSCROLL);
    EXPECT_EQ(dialog.heard[3].code, SB_PAGEDOWN);
    EXPECT_TRUE(dialog.heard[3].fromTheControl);
    // The drag left the thumb where the dialog had it; the page down put it past the end.
    EXPECT_EQ(dialog.end.nPos, 92);
    EXPECT_EQ(dialog.end.nMin, 1);
    EXPECT_EQ(dialog.end.nMax, 101);
    EXPECT_EQ(dialog.end.nPage, 10u);
}

TEST(ScrollBarControl, AThumbHeldAndDraggedIsHeardAtEachMoveAndWhenLetGo) {
    uiClearAnswers();
    StandingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    uiDragScrollThumb(&dialog.Bar(), 30);
    uiDragScrollThumb(&dialog.Bar(), 70);
    ASSERT_EQ(dialog.heard.size(), 2u);
    EXPECT_EQ(dialog.heard[1].code, SB_THUMBTRACK);
    EXPECT_EQ(dialog.heard[1].pos, 70u);
    uiReleaseScrollThumb(&dialog.Bar());
    ASSERT_EQ(dialog.heard.size(), 4u);
    EXPECT_EQ(dialog.heard[2].code, SB_THUMBPOSITION);
    EXPECT_EQ(dialog.heard[3].code, SB_ENDSCROLL);
    // Let go once: a second release is no drag's end.
    uiReleaseScrollThumb(&dialog.Bar());
    EXPECT_EQ(dialog.heard.size(), 4u);
    dialog.DestroyWindow();
}

}  // namespace
