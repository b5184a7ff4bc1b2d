#include "database/points/site_display.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/points/name_filter.h"
#include "database_fixture.h"

namespace {

using SiteDisplayTest = DatabaseTest;

TEST_F(SiteDisplayTest, TheViewRectangleIsTheCadWindowsViewWithItsSidesOrdered) {
    double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    Cad().gsGetZoomRect(&h1, &v1, &h2, &v2);
    RRect view{};
    dbfGetViewRect(view);
    EXPECT_DOUBLE_EQ(view.maxY, std::max(h1, h2));
    EXPECT_DOUBLE_EQ(view.minY, std::min(h1, h2));
    EXPECT_DOUBLE_EQ(view.minX, std::min(v1, v2));
    EXPECT_DOUBLE_EQ(view.maxX, std::max(v1, v2));
    EXPECT_LT(view.minY, view.maxY);
    EXPECT_LT(view.minX, view.maxX);
}

TEST_F(SiteDisplayTest, EscapeIsTakenFromTheCadWindowAndStaysCancelled) {
    int cancelled = 0;
    EXPECT_EQ(dbfCheckEscape(cancelled, 0), 0);

    Cad().SetAbortFlag(true);
    EXPECT_EQ(dbfCheckEscape(cancelled, 1), 1);
    EXPECT_EQ(cancelled, 1);
    // The reset cleared the window's flag; the caller's flag stays set.
    int fresh = 0;
    EXPECT_EQ(dbfCheckEscape(fresh, 0), 0);
    EXPECT_EQ(dbfCheckEscape(cancelled, 0), 1);
}

TEST_F(SiteDisplayTest, SurfacesOutsideTheRangeHavePenOneAndHiddenLines) {
    for (unsigned short s : {0, 129, 0x2000}) {
        dbfTerrainSetPen(s, 9);
        dbfSetShowLine(s, 1, 0);
        EXPECT_EQ(dbfTerrainPen(s), 1) << s;
        EXPECT_EQ(dbfShowLine(s), 0) << s;
    }
    dbfTerrainSetPen(7, 42);
    EXPECT_EQ(dbfTerrainPen(7), 42);
    EXPECT_EQ(dbfTerrainPen(0x2007), 42);
    EXPECT_EQ(dbfShowLine(7), 1);
    dbfSetShowLine(7, 0, 0);
    EXPECT_EQ(dbfShowLine(7), 0);
    dbfSetShowLine(7, 1, 1);
    EXPECT_EQ(dbfShowLine(7), 1);
}

TEST_F(SiteDisplayTest, TheFilterIsHandedOutWithItsSwitch) {
    int on = 0;
    NAMEFILT* shown = dbfGetTerrainFilterPointer(on);
    shown->heightMode = 4;
    shown->low = 12.5;
    dbfSetTerrainFilter(1);
    NAMEFILT copy{};
    EXPECT_EQ(dbfGetTerrainFilter(copy), 1);
    EXPECT_EQ(copy.heightMode, 4);
    EXPECT_EQ(copy.low, 12.5);
    dbfSetTerrainFilter(0);
    EXPECT_EQ(dbfGetTerrainFilter(copy), 0);
}

}  // namespace
