// The modeless record windows closed before a command opens a dialog.

#include <string>

#include <gtest/gtest.h>

#include "map/database/map_modeless_windows.h"

namespace {

std::string gClosed;

// Setting a new list replaces the earlier one, so the last close gives "123" alone. A null entry
// is passed over, and closing with nothing set does nothing.
TEST(MapModelessWindows, ThoseSetAreClosedInTheirOrder) {
    gClosed.clear();
    mapCloseAllModalDialogs();
    EXPECT_EQ(gClosed, "");
    mapSetModelessWindows({[] { gClosed += "properties "; }, nullptr, [] { gClosed += "browser"; }});
    mapCloseAllModalDialogs();
    EXPECT_EQ(gClosed, "properties browser");
    mapSetModelessWindows({[] { gClosed += "1"; }, [] { gClosed += "2"; }, [] { gClosed += "3"; }});
    gClosed.clear();
    mapCloseAllModalDialogs();
    EXPECT_EQ(gClosed, "123");
    // The list outlives the test, so it is emptied here.
    mapSetModelessWindows({});
}

}  // namespace
