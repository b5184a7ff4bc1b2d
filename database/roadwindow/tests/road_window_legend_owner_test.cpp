// The legend after a road window is closed and a new one opened before the
// old frame is deleted (its deletion waits for the event loop): the new
// window's legend stays.

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/key_grid.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/ui/shortcut_bar.h"

namespace {

class RoadWindowLegendOwner : public DatabaseTest {
protected:
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    COXShortcutBar m_bar;
};

TEST_F(RoadWindowLegendOwner, AClosedWindowDeletedLaterLeavesTheNewWindowsLegend) {
    coreSetDefaultInt("Global", "RoadWindow", 0);
    CRoadWnd* first = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(first, nullptr);
    first->CreateKeyDlg();
    dbfCloseRoadWindow();
    ASSERT_EQ(dbfRoadWnd(), nullptr);
    // As a command that ends one view and starts the next at once does.
    CRoadWnd* second = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    second->CreateKeyDlg();
    PeekAndPump();
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(m_bar.GetGroupCaption(m_bar.GetGroup(0)), "Section Edit");
    auto* grid = dynamic_cast<CKeyGrid*>(m_bar.GetGroupChild(m_bar.GetExpandedGroup()));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetTextRC(1, 1), "Layer 1");
    // The legend still goes with its own window.
    second->CloseKeyDlg();
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
}

}  // namespace
