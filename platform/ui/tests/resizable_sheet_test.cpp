/*
 * Checks how a resizable property sheet lays out its pages and buttons, and how OK and Apply reach
 * the pages. The layout tests create the sheet without a modal loop, note where the controls
 * opened, resize the frame and compare the places afterwards. Each move or page change is followed
 * by a pump before anything is measured. The Apply tests run the sheet modally instead: queued
 * answers press its buttons while the sheet and its pages append to one shared log, and the order
 * of its entries is what gets compared.
 */
#include "platform/ui/resizable_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

namespace {

// A page whose controls hold to different anchors, and a larger one shown later.
const DlgTemplate kAnchoredPage{420,
                                "Anchored",
                                {
                                    {301, DlgKind::Edit, "", nullptr, 7, 7, 100, 60},
                                    {302, DlgKind::PushButton, "Go", nullptr, 120, 60, 40, 14},
                                    {303, DlgKind::Static, "Mid", nullptr, 60, 80, 40, 8},
                                    {304, DlgKind::CheckBox, "Still", nullptr, 7, 80, 40, 10},
                                },
                                170,
                                100};
// At 220 by 140 against the first page's 170 by 100, a page left at its own table's size would not
// match the sheet's page area.
const DlgTemplate kLaterPage{421, "Later", {{301, DlgKind::Edit, "", nullptr, 7, 7, 200, 120}}, 220, 140};

// Goes through screen coordinates, so the result is relative to the client area of whatever is
// passed as page: a page for its controls, the sheet itself for its buttons. Moving the whole
// frame therefore does not change it.
RECT PlaceIn(const CWnd& window, const CWnd& page) {
    RECT rect{};
    window.GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

class AnchoredPage : public CResizablePage {
public:
    AnchoredPage() : CResizablePage(kAnchoredPage) {}
    BOOL OnInitDialog() override {
        CResizablePage::OnInitDialog();
        // The corners hold to different points, so the control stretches: its top left stays and
        // its bottom right takes the whole growth.
        AddAnchor(301, kAnchorTopLeft, kAnchorBottomRight);
        AddAnchor(302, kAnchorBottomRight);
        // Anchor points are percentages of the page's growth. With both corners at 50, 100 the
        // control keeps its size and moves by half the added width and all the added height. 304
        // gets no anchor at all.
        AddAnchor(303, AnchorPoint{50, 100}, AnchorPoint{50, 100});
        return TRUE;
    }
};

struct ResizableSheets : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        sheet.EnableApplyButton();
        sheet.AddPage(&anchored);
        sheet.AddPage(&later);
        // Creates the window without entering a modal loop, so the tests can move the frame and
        // pump for themselves. The Apply button and both pages are in place before this.
        ASSERT_TRUE(sheet.CDialog::Create());
        PeekAndPump();
        GetSizes();
        // The order fixes the indexes used by the tests: before[0] is 301 and before[3] is 304.
        for (int id : {301, 302, 303, 304})
            before.push_back(PlaceIn(*anchored.GetDlgItem(id), anchored));
    }
    void TearDown() override { sheet.DestroyWindow(); }
    void GetSizes() {
        sheet.GetClientRect(&sheetRect);
        anchored.GetClientRect(&pageRect);
    }
    // Sizes the sheet's inside by dx, dy from where it opened.
    void Grow(int dx, int dy) {
        // Adding to the outer size changes the client area by the same amount, as the frame's
        // borders keep their width. Negative values shrink it. The top left corner stays where it
        // is.
        RECT outer{};
        sheet.GetWindowRect(&outer);
        sheet.MoveWindow(outer.left, outer.top, outer.right - outer.left + dx, outer.bottom - outer.top + dy);
        PeekAndPump();
    }

    CResizableSheet sheet{"Resizable"};
    AnchoredPage anchored;
    CResizablePage later{kLaterPage};
    // The client sizes at opening, taken once in SetUp; later growth and the least size are
    // measured against them.
    RECT sheetRect{}, pageRect{};
    std::vector<RECT> before;
};

TEST_F(ResizableSheets, AnchoredControlsFollowThePageAsTheFrameGrows) {
    const RECT okWas = PlaceIn(*sheet.GetDlgItem(IDOK), sheet);
    const RECT cancelWas = PlaceIn(*sheet.GetDlgItem(IDCANCEL), sheet);
    Grow(80, 50);
    RECT page{};
    anchored.GetClientRect(&page);
    // Client rectangles start at 0, 0, so right and bottom are the width and height.
    const int dx = page.right - pageRect.right, dy = page.bottom - pageRect.bottom;
    // The page itself follows the frame.
    EXPECT_EQ(dx, 80);
    EXPECT_EQ(dy, 50);
    const RECT edit = PlaceIn(*anchored.GetDlgItem(301), anchored);
    EXPECT_EQ(edit.left, before[0].left);
    EXPECT_EQ(edit.top, before[0].top);
    EXPECT_EQ(edit.right, before[0].right + dx);
    EXPECT_EQ(edit.bottom, before[0].bottom + dy);
    const RECT go = PlaceIn(*anchored.GetDlgItem(302), anchored);
    EXPECT_EQ(go.left, before[1].left + dx);
    EXPECT_EQ(go.top, before[1].top + dy);
    EXPECT_EQ(go.right - go.left, before[1].right - before[1].left);
    const RECT mid = PlaceIn(*anchored.GetDlgItem(303), anchored);
    // With dx at 80 the control moves 40 to the right, while its top moves the full 50.
    EXPECT_EQ(mid.left, before[2].left + dx / 2);
    EXPECT_EQ(mid.top, before[2].top + dy);
    // Unanchored controls stay where their table put them.
    const RECT still = PlaceIn(*anchored.GetDlgItem(304), anchored);
    EXPECT_EQ(still.left, before[3].left);
    EXPECT_EQ(still.top, before[3].top);
    // The buttons keep their distance to the frame's right and bottom.
    const RECT ok = PlaceIn(*sheet.GetDlgItem(IDOK), sheet);
    const RECT cancel = PlaceIn(*sheet.GetDlgItem(IDCANCEL), sheet);
    EXPECT_EQ(ok.left, okWas.left + 80);
    EXPECT_EQ(ok.top, okWas.top + 50);
    EXPECT_EQ(cancel.right, cancelWas.right + 80);
}

TEST_F(ResizableSheets, ShrinkingBackRestoresTheTablesPlacesAndTheOpeningSizeIsTheLeast) {
    Grow(120, 90);
    Grow(-120, -90);
    // The ids are consecutive, so 301 + i is the control whose opening place is before[i].
    for (int i = 0; i < 4; ++i) {
        const RECT now = PlaceIn(*anchored.GetDlgItem(301 + i), anchored);
        EXPECT_EQ(now.left, before[i].left) << i;
        EXPECT_EQ(now.right, before[i].right) << i;
        EXPECT_EQ(now.bottom, before[i].bottom) << i;
    }
    // Smaller than it opened is refused.
    Grow(-60, -40);
    RECT now{};
    sheet.GetClientRect(&now);
    EXPECT_EQ(now.right, sheetRect.right);
    EXPECT_EQ(now.bottom, sheetRect.bottom);
}

TEST_F(ResizableSheets, APageShownLaterTakesTheSheetsPageAreaNotItsTablesSize) {
    Grow(40, 30);
    ASSERT_TRUE(sheet.SetActivePage(1));
    PeekAndPump();
    RECT first{}, second{};
    anchored.GetClientRect(&first);
    // The first page is hidden by now but still has its window, so its size can be read for
    // comparison.
    later.GetClientRect(&second);
    EXPECT_EQ(second.right, first.right);
    EXPECT_EQ(second.bottom, first.bottom);
    Grow(30, 20);
    later.GetClientRect(&second);
    // first was measured before this second growth, so the page now shown must exceed it by
    // exactly 30 and 20.
    EXPECT_EQ(second.right, first.right + 30);
    EXPECT_EQ(second.bottom, first.bottom + 20);
}

TEST_F(ResizableSheets, AtTheButtonsWidthEveryVisibleButtonIsWholeApartAndApplyIsLast) {
    // The least size is given as client size: the buttons' width with the opening height. It
    // replaces the opening width as the limit, which is why the sheet can get narrower than
    // sheetRect below.
    sheet.SetMinTrackSize(SIZE{sheet.GetMinButtonsWidth(), sheetRect.bottom});
    RECT outer{};
    sheet.GetWindowRect(&outer);
    // Ten by ten is far below the limit, so the frame ends up at the least size itself.
    sheet.MoveWindow(outer.left, outer.top, 10, 10);
    PeekAndPump();
    RECT now{};
    sheet.GetClientRect(&now);
    EXPECT_EQ(now.right, sheet.GetMinButtonsWidth());
    EXPECT_LT(now.right, sheetRect.right);
    EXPECT_EQ(now.bottom, sheetRect.bottom);
    const RECT ok = PlaceIn(*sheet.GetDlgItem(IDOK), sheet);
    const RECT cancel = PlaceIn(*sheet.GetDlgItem(IDCANCEL), sheet);
    const RECT apply = PlaceIn(*sheet.GetDlgItem(ID_APPLY_NOW), sheet);
    EXPECT_GE(ok.left, 0);
    EXPECT_LE(ok.right, cancel.left);
    EXPECT_LE(cancel.right, apply.left);
    EXPECT_LE(apply.right, now.right);
}

// Pages that log how they were applied and when they were shown; a page
// told to refuse does so once.
class ApplyingPage : public CPropertyPage {
public:
    ApplyingPage(const DlgTemplate& table, std::vector<std::string>& log) : CPropertyPage(table), m_log(log) {}
    BOOL OnSetActive() override {
        m_log.push_back(std::string("set ") + GetTemplate().caption);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // 304 is the check box of kAnchoredPage. Clicking it marks the page as changed, which is
        // what enables Apply.
        if (LOWORD(wParam) == 304 && HIWORD(wParam) == BN_CLICKED) {
            SetModified(TRUE);
            return TRUE;
        }
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    BOOL OnApply() override {
        const bool ok = LastApplyForm() == ApplyForm::OK;
        m_log.push_back(std::string(ok ? "ok " : "apply ") + GetTemplate().caption);
        // The flag is cleared before refusing, so the next attempt goes through and the modal loop
        // can end.
        if (refuse) {
            refuse = false;
            return FALSE;
        }
        return TRUE;
    }
    bool refuse = false;

private:
    std::vector<std::string>& m_log;
};

// Logs whether Apply could be pressed each time a script step reaches it.
class ApplySheet : public CPropertySheet {
public:
    explicit ApplySheet(std::vector<std::string>& log) : CPropertySheet("Applied"), m_log(log) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The base class applies the pages first, so their entries come before "pressed" in the
        // log. A disabled button sends no command and leaves no entry.
        const BOOL handled = CPropertySheet::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == ID_APPLY_NOW)
            m_log.push_back("pressed");
        return handled;
    }

private:
    std::vector<std::string>& m_log;
};

struct ApplySheets : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        sheet.EnableApplyButton();
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    void TearDown() override { uiClearAnswers(); }
    // Declared before the sheet and the pages because they keep references to it; it is built
    // first and destroyed last.
    std::vector<std::string> log;
    ApplySheet sheet{log};
    ApplyingPage first{kAnchoredPage, log};
    ApplyingPage second{kLaterPage, log};
};

using Log = std::vector<std::string>;

TEST_F(ApplySheets, ApplyWaitsForAChangeAppliesThePagesMadeAndWaitsAgainThenOkAppliesInItsOwnForm) {
    // Apply is disabled until a change and again after it; the second page,
    // never shown, is applied by neither.
    uiQueueAnswer(IDOK, "press 12321; check 304; press 12321; press 12321");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(log, (Log{"set Anchored", "apply Anchored", "pressed", "ok Anchored"}));
}

TEST_F(ApplySheets, APageRefusingOkIsShownAndKeepsTheSheetOpen) {
    second.refuse = true;
    // Selecting both tabs creates both pages, so OK reaches the second one too. It refuses, which
    // logs "set Later" as the sheet turns to it, and the next queued answer runs OK over both
    // pages again.
    uiQueueAnswer(0, "select 12320 Later; select 12320 Anchored; press 1");
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(log, (Log{"set Anchored", "set Later", "set Anchored", "ok Anchored", "ok Later", "set Later",
                        "ok Anchored", "ok Later"}));
}

TEST(ApplyButton, ASheetWithoutItHasNoneAndOkCallsEachPagesOk) {
    uiClearAnswers();
    struct OkPage : CPropertyPage {
        using CPropertyPage::CPropertyPage;
        // Does not pass on to the base class, so applies would count only calls of OnApply made
        // from elsewhere.
        void OnOK() override { ++oks; }
        BOOL OnApply() override { return ++applies, TRUE; }
        int oks = 0, applies = 0;
    } page{kLaterPage};
    CPropertySheet sheet("Plain");
    sheet.AddPage(&page);
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(page.oks, 1);
    EXPECT_EQ(page.applies, 0);
    ASSERT_TRUE(sheet.CDialog::Create());
    // Looked up while the window exists and checked after it is gone; the modal run has already
    // destroyed its own window, hence the second creation.
    const bool hadApply = sheet.GetDlgItem(ID_APPLY_NOW) != nullptr;
    sheet.DestroyWindow();
    EXPECT_FALSE(hadApply);
}

}  // namespace
