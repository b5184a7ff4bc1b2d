// The browser cancelled (Escape, the close box, a Cancel command) closes as
// its close does: the slot freed, the selection gone from the map, the
// placement kept. It used to destroy only its window, leaving the slot a
// dead window and the theme's objects highlighted.

#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "map/database/map_pump_messages.h"
#include "map/themes/legend.h"
#include "platform/ui/user_input.h"

namespace {

class ThemeBrowserCancel : public BrowserTest {};

TEST_F(ThemeBrowserCancel, EscapeAndCancelCloseTheBrowserAsItsCloseDoes) {
    const struct {
        const char* how;
        void (*cancel)(CThemeGridDlg&);
    } cases[] = {
        {"Escape", [](CThemeGridDlg& browser) { uiPressKey(&browser, VK_ESCAPE); }},
        {"Cancel", [](CThemeGridDlg& browser) { browser.SendMessage(WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const auto& c : cases) {
        Select(*m_parcels, 1);
        CThemeGridDlg& browser = Browse("Parcels");
        browser.MoveWindow(40, 60, 420, 300);
        c.cancel(browser);
        mapPumpMessages(0);
        EXPECT_EQ(Browser(), nullptr) << c.how;
        EXPECT_EQ(mapIsThemeGridDlgOpen(), 0) << c.how;
        EXPECT_EQ(m_parcels->Legend->ObjectEntries[1].Selected, 0) << c.how;
        // The next browser stands where the cancelled one stood.
        CThemeGridDlg& again = Browse("Parcels");
        CRect rect;
        again.GetWindowRect(&rect);
        EXPECT_EQ(rect.left, 40) << c.how;
        EXPECT_EQ(rect.top, 60) << c.how;
        mapCloseThemeGridDlg();
    }
}

// The command finds no browser to ask about once the last one was cancelled.
TEST_F(ThemeBrowserCancel, TheCommandDoesNotAskAboutACancelledBrowser) {
    uiPressKey(&Browse("Parcels"), VK_ESCAPE);
    mapPumpMessages(0);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    mapSelectGridQuery();
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.text, "You are already browsing a theme !\nDo you want to change themes ?");
}

}  // namespace
