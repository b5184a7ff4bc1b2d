/*
 * Checks that CSizablePropertySheet takes a requested size, passes the difference on to its pages,
 * and keeps its tabs in one row. Expected page sizes are not fixed numbers: a plain CPropertySheet
 * with the same pages is measured first, and the sizable sheet must differ from it by exactly the
 * change asked for. The tab tests go through the CTabCtrl to the QTabBar beneath it and compare
 * its geometry with font and style metrics. A size is set before Create, and a sheet's window is
 * destroyed before the pages it shows.
 */
#include "platform/ui/sizable_property_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/string_table.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

namespace {

// Pages of different natural sizes, as a sheet's pages may be.
const DlgTemplate kSmallPage{410, "Small", {{300, DlgKind::Static, "Width", nullptr, 7, 7, 40, 8}}, 120, 60};
// Wider but lower than the small page (170 by 40 against 120 by 60), so the two can only end up
// with equal rectangles if the sheet imposes them.
const DlgTemplate kWidePage{411, "Wide", {{300, DlgKind::Edit, "", nullptr, 7, 7, 150, 12}}, 170, 40};
const DlgTemplate kHost{412, "Host", {{200, DlgKind::Static, "", nullptr, 4, 4, 8, 8}}, 400, 300};

RECT RectIn(const CWnd& window, const CWnd& sheet) {
    RECT rect{};
    window.GetWindowRect(&rect);
    sheet.ScreenToClient(&rect);
    return rect;
}

int Width(const RECT& rect) {
    return rect.right - rect.left;
}
int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// Owns the host window, two pages and at most one sheet. Modal answers are global state, so they
// are cleared both before and after a test.
struct SizableSheets : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        ASSERT_TRUE(host.Create());
    }
    void TearDown() override {
        // The sheet may be null here, either because the test made none or because it has already
        // reset it.
        if (sheet != nullptr)
            sheet->DestroyWindow();
        host.DestroyWindow();
        uiClearAnswers();
    }
    // A sheet of the two pages, made as a visible child of the host.
    CSizablePropertySheet& Made(int width, int height, bool sized = true) {
        // The size has to be set before Create. With sized false, width and height are ignored and
        // no size is set at all.
        sheet = std::make_unique<CSizablePropertySheet>();
        sheet->AddPage(&small);
        sheet->AddPage(&wide);
        if (sized)
            sheet->SetSheetSize(width, height);
        EXPECT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
        PeekAndPump();
        return *sheet;
    }
    // The page area a plain sheet gives the first page.
    RECT NaturalPage() {
        // Also fills natural with the whole sheet's size, so a test must call this before it reads
        // that member.
        CPropertySheet plain("");
        CPropertyPage first(kSmallPage), second(kWidePage);
        plain.AddPage(&first);
        plain.AddPage(&second);
        EXPECT_TRUE(plain.Create(&host, WS_CHILD | WS_VISIBLE));
        PeekAndPump();
        RECT sheetRect{};
        plain.GetWindowRect(&sheetRect);
        const RECT page = RectIn(first, plain);
        natural = {0, 0, Width(sheetRect), Height(sheetRect)};
        // The pages are declared after the sheet and so are destructed before it; the window is
        // taken down while they still exist.
        plain.DestroyWindow();
        return page;
    }
    void ChooseTab(int index) {
        static_cast<CTabCtrl*>(sheet->GetDlgItem(AFX_IDC_TAB_CONTROL))->SetCurFocus(index);
        PeekAndPump();
    }

    CDialog host{kHost};
    CPropertyPage small{kSmallPage};
    CPropertyPage wide{kWidePage};
    // Declared after the pages, so it is destructed before them.
    std::unique_ptr<CSizablePropertySheet> sheet;
    RECT natural{};  // the plain sheet's size
};

TEST_F(SizableSheets, APageChosenLaterTakesTheFirstPagesEnlargedPlace) {
    const RECT plainPage = NaturalPage();
    // The growth asked for over the natural size. A natural width of 300, for example, gives dx =
    // 160, and the page must then be 160 wider too. The assertions below make sure that the sheet
    // really is enlarged.
    const int dx = 460 - Width(natural), dy = 280 - Height(natural);
    ASSERT_GT(dx, 0);
    ASSERT_GT(dy, 0);
    CSizablePropertySheet& s = Made(460, 280);
    RECT outer{};
    s.GetWindowRect(&outer);
    EXPECT_EQ(Width(outer), 460);
    EXPECT_EQ(Height(outer), 280);
    const RECT first = RectIn(small, s);
    EXPECT_EQ(Width(first), Width(plainPage) + dx);
    EXPECT_EQ(Height(first), Height(plainPage) + dy);

    // The second page is shown for the first time only now, after the sheet was enlarged, and must
    // still take the first page's rectangle rather than its own template size.
    ChooseTab(1);
    ASSERT_EQ(s.GetActivePage(), &wide);
    const RECT second = RectIn(wide, s);
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(Width(second), Width(first));
    EXPECT_EQ(Height(second), Height(first));

    ChooseTab(0);
    const RECT again = RectIn(small, s);
    EXPECT_EQ(Width(again), Width(first));
    EXPECT_EQ(Height(again), Height(first));
}

TEST_F(SizableSheets, ASmallerSizeShrinksTheSheetAndItsPage) {
    const RECT plainPage = NaturalPage();
    const int width = Width(natural) - 30, height = Height(natural) - 20;
    CSizablePropertySheet& s = Made(width, height);
    RECT outer{};
    s.GetWindowRect(&outer);
    EXPECT_EQ(Width(outer), width);
    EXPECT_EQ(Height(outer), height);
    // The tabs and borders keep their size, so the page loses the full 30 and 20.
    const RECT page = RectIn(small, s);
    EXPECT_EQ(Width(page), Width(plainPage) - 30);
    EXPECT_EQ(Height(page), Height(plainPage) - 20);
}

TEST_F(SizableSheets, WithoutASizeTheSheetHasNothingToShow) {
    CSizablePropertySheet& s = Made(0, 0, false);
    RECT outer{};
    s.GetWindowRect(&outer);
    EXPECT_EQ(Width(outer), 0);
    EXPECT_EQ(Height(outer), 0);
}

TEST_F(SizableSheets, ManyTabsStayInOneRowThatScrolls) {
    sheet = std::make_unique<CSizablePropertySheet>("Settings", nullptr);
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    std::vector<std::string> captions;
    std::vector<DlgTemplate> tables;
    // All captions are stored before c_str() is taken from any of them, since a growing vector may
    // move its strings and leave the pointers dangling. The tables are likewise complete before
    // pages are made from them.
    for (int i = 0; i < 8; ++i)
        captions.push_back("Lighting and materials " + std::to_string(i + 1));
    for (const std::string& caption : captions)
        tables.push_back(DlgTemplate{420, caption.c_str(), {}, 100, 40});
    for (const DlgTemplate& table : tables) {
        pages.push_back(std::make_unique<CPropertyPage>(table));
        sheet->AddPage(pages.back().get());
    }
    sheet->SetSize(240, 160);
    ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
    PeekAndPump();
    auto* tabs = static_cast<CTabCtrl*>(sheet->GetDlgItem(AFX_IDC_TAB_CONTROL));
    RECT firstTab{}, lastTab{};
    tabs->GetItemRect(0, &firstTab);
    tabs->GetItemRect(7, &lastTab);
    // Equal tops mean that the tabs did not wrap into a second row.
    EXPECT_EQ(lastTab.top, firstTab.top);
    EXPECT_GT(lastTab.left, 240) << "the last tab lies beyond the row's end, to be scrolled to";
    auto* bar = qobject_cast<QTabBar*>(tabs->Data().widget.data());
    ASSERT_NE(bar, nullptr);
    int arrows = 0;
    // QTabBar scrolls with a pair of tool buttons, which are visible only when the tabs overflow
    // the row.
    for (auto* button : bar->findChildren<QToolButton*>())
        arrows += button->isVisible() ? 1 : 0;
    EXPECT_EQ(arrows, 2);
    RECT text{};
    tabs->GetItemRect(0, &text);
    EXPECT_GT(Width(text), bar->fontMetrics().horizontalAdvance(QString::fromStdString(captions[0])))
        << "a tab keeps its whole text";
    sheet->DestroyWindow();  // before its pages go
    // The local pages are gone by the time TearDown runs, so it must find no sheet.
    sheet.reset();
}

// A row that fits once the tabs' padding beside their captions shrinks
// shows every tab, its caption whole in the room the style gives the text;
// a row with room to spare keeps the style's padding.
TEST_F(SizableSheets, TabsNarrowTheirPaddingToFitTheRowWithTheirCaptionsWhole) {
    const std::vector<std::string> captions{"View", "Material", "Lighting", "Output"};
    for (const bool squeezed : {true, false}) {
        SCOPED_TRACE(squeezed ? "squeezed" : "roomy");
        sheet = std::make_unique<CSizablePropertySheet>("Settings", nullptr);
        std::vector<std::unique_ptr<CPropertyPage>> pages;
        std::vector<DlgTemplate> tables;
        for (const std::string& caption : captions)
            tables.push_back(DlgTemplate{420, caption.c_str(), {}, 100, 40});
        for (const DlgTemplate& table : tables) {
            pages.push_back(std::make_unique<CPropertyPage>(table));
            sheet->AddPage(pages.back().get());
        }
        // Text is measured with the application's font because no tab bar exists yet, and the
        // sheet's width has to be settled before Create.
        const QFontMetrics metrics(QApplication::font());
        const int styled = QApplication::style()->pixelMetric(QStyle::PM_TabBarTabHSpace);
        int texts = 0;
        for (const std::string& caption : captions)
            texts += metrics.horizontalAdvance(QString::fromStdString(caption));
        // Squeezed: half the style's padding a tab, besides the sheet's margins.
        const int padding = squeezed ? std::max(styled / 2, metrics.averageCharWidth() + 1) : 2 * styled;
        // With a style padding of 24 and an average character width of 7, the squeezed case allows
        // max(12, 8) = 12 a tab, or texts + 48 + 40 in all, while the roomy case allows 48 a tab.
        // The 40 leaves room for the sheet's margins.
        sheet->SetSheetSize(texts + 4 * padding + 40, 200);
        ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
        PeekAndPump();
        auto* tabs = static_cast<CTabCtrl*>(sheet->GetDlgItem(AFX_IDC_TAB_CONTROL));
        auto* bar = qobject_cast<QTabBar*>(tabs->Data().widget.data());
        ASSERT_NE(bar, nullptr);
        // Guards the premise: if the style's full padding fitted the bar, the squeezed case would
        // prove nothing.
        if (squeezed) {
            ASSERT_GT(texts + 4 * styled, bar->width()) << "the style's padding would not fit";
        }
        int arrows = 0;
        for (auto* button : bar->findChildren<QToolButton*>())
            arrows += button->isVisible() ? 1 : 0;
        EXPECT_EQ(arrows, 0);
        for (int i = 0; i < bar->count(); ++i) {
            SCOPED_TRACE(captions[static_cast<std::size_t>(i)]);
            const QRect tab = bar->tabRect(i);
            EXPECT_GE(tab.left(), 0);
            // QRect::right() is left + width - 1, hence the last valid column is width - 1.
            EXPECT_LE(tab.right(), bar->width() - 1);
            // The option is filled by hand because QTabBar's own initStyleOption is protected. The
            // style then tells how much of the tab is left for text.
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = tab;
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            EXPECT_GE(text.width(), metrics.horizontalAdvance(bar->tabText(i)));
            if (!squeezed) {
                EXPECT_GE(tab.width(), metrics.horizontalAdvance(bar->tabText(i)) + styled);
            }
        }
        sheet->DestroyWindow();  // before its pages go
        sheet.reset();
    }
}

TEST_F(SizableSheets, TheCaptionMayComeFromAStringResource) {
    // The string must be registered before the sheet is constructed from its id. No window is
    // needed, as the caption can be read from the template straight after construction.
    AfxRegisterString(41230, "3D View");
    CSizablePropertySheet titled(41230u, nullptr);
    EXPECT_STREQ(titled.GetTemplate().caption, "3D View");
}

}  // namespace
