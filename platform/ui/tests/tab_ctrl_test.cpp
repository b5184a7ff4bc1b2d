/*
 * Drives an owner-drawn tab control along the bottom of a popup window and checks when the parent
 * hears of a selection, what each draw request carries, and how a tab's text and image are read
 * back. Clicks are given to the parent and reach the tabs by position; the notification returns to
 * the parent's OnNotify, which records the selection at that moment. DrawItem keeps each request
 * and fills its rectangle, so that both the request and the pixels can be compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

constexpr UINT kTabsId = 4102;

// Draws each tab's inside in its own colour and notes what it was given.
class PaintedTabs : public CTabCtrl {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override {
        drawn.push_back(*item);
        // Red for the selected tab and blue for the others; the pixel checks rely on these two
        // colours.
        CDC::FromHandle(item->hDC)->FillSolidRect(
            &item->rcItem, item->itemState & ODS_SELECTED ? RGB(255, 0, 0) : RGB(0, 0, 255));
    }
    std::vector<DRAWITEMSTRUCT> drawn;
};

// Notes the tab that is current when each TCN_SELCHANGE arrives.
class Holder : public CWnd {
public:
    BOOL OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* /*result*/) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == TCN_SELCHANGE && tabs != nullptr) {
            // Read during the notification and not afterwards, which shows that the new tab was
            // current before the parent was told.
            changes.push_back(tabs->GetCurSel());
        }
        return TRUE;
    }
    CTabCtrl* tabs = nullptr;
    std::vector<int> changes;
};

class TabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            m_holder.Create(nullptr, "Tabs", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 120}, nullptr, 0));
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM | TCS_OWNERDRAWFIXED,
                                  RECT{0, 90, 400, 120}, &m_holder, kTabsId));
        for (const char* name : {"DTM/Vazuv", "Sewer", "Storm"}) {
            m_tabs.InsertItem(m_tabs.GetItemCount(), name);
        }
        // Linked only after the tabs are inserted, so that a notification during the inserts
        // leaves no entry in changes.
        m_holder.tabs = &m_tabs;
        QApplication::processEvents();
    }

    POINT CentreOf(int tab) const {
        RECT r;
        EXPECT_TRUE(m_tabs.GetItemRect(tab, &r));
        // The item rectangle is relative to the control, but clicks go to the holder, so the
        // control's top of 90 is added. A tab from 0,0 to 80,30 gives the point 40,105.
        return POINT{(r.left + r.right) / 2, 90 + (r.top + r.bottom) / 2};
    }

    Holder m_holder;
    PaintedTabs m_tabs;
};

TEST_F(TabCtrlTest, TheParentHearsOfAChosenTabOnceItIsCurrent) {
    uiClick(&m_holder, CentreOf(1));
    EXPECT_EQ(m_holder.changes, std::vector<int>{1});
    // The tab already current, and the program's own choice, are not told.
    uiClick(&m_holder, CentreOf(1));
    m_tabs.SetCurSel(2);
    EXPECT_EQ(m_holder.changes, std::vector<int>{1});
    // Giving a tab the focus chooses it as the user would.
    m_tabs.SetCurFocus(0);
    EXPECT_EQ(m_tabs.GetCurFocus(), 0);
    EXPECT_EQ(m_holder.changes, (std::vector<int>{1, 0}));
}

TEST_F(TabCtrlTest, OwnerDrawnTabsAreDrawnInsideTheirFramesByTheControl) {
    m_tabs.SetCurSel(1);
    // Drops the requests of earlier painting, so that those counted below come from the grab
    // alone.
    m_tabs.drawn.clear();
    auto* bar = qobject_cast<QTabBar*>(m_tabs.Data().widget.data());
    // grab renders the widget before it returns, so the requests are there to count without
    // running the event loop.
    const QImage shown = bar->grab().toImage();
    ASSERT_EQ(m_tabs.drawn.size(), 3u);
    for (const DRAWITEMSTRUCT& item : m_tabs.drawn) {
        EXPECT_EQ(item.CtlType, ODT_TAB);
        EXPECT_EQ(item.CtlID, kTabsId);
        EXPECT_EQ((item.itemState & ODS_SELECTED) != 0, item.itemID == 1) << item.itemID;
        const QRect frame = bar->tabRect(static_cast<int>(item.itemID));
        // RECT excludes its right and bottom edges, while a QRect made from two points includes
        // both corners, hence the subtraction of one.
        EXPECT_TRUE(frame.contains(QRect(QPoint(item.rcItem.left, item.rcItem.top),
                                         QPoint(item.rcItem.right - 1, item.rcItem.bottom - 1))));
    }
    EXPECT_EQ(shown.pixelColor(bar->tabRect(1).center()), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(bar->tabRect(2).center()), QColor(0, 0, 255));
}

TEST_F(TabCtrlTest, ReadsATabsTextWithinTheCallersBufferAndItsImage) {
    m_tabs.InsertItem(3, "Water", 4);
    char text[4] = {};
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(m_tabs.GetItem(3, &item));
    // Four bytes hold three characters and the terminator, so the text is cut short and the call
    // still succeeds.
    EXPECT_STREQ(text, "Wat");
    EXPECT_EQ(item.iImage, 4);
    ASSERT_TRUE(m_tabs.GetItem(0, &item));
    // The tabs from SetUp were inserted without an image, which reads back as -1 and not as image
    // 0.
    EXPECT_EQ(item.iImage, -1);
    EXPECT_FALSE(m_tabs.GetItem(9, &item));
}

}  // namespace
