#include "database/strings/plot_strings.h"

#include "string_pick_fixture.h"

namespace {

using PlotStrings = StringPickTest;

TEST_F(PlotStrings, ListedFamiliesAreDrawnWithTheirDerivedStrings) {
    const std::string road = NewFamily("ROAD");
    AddString(road, "ROAD", {{0, 0}, {10, 0}, {20, 0}}, "LROAD");
    AddString(road, "LROAD", {{0, 5}, {20, 5}});
    const std::string lot = NewFamily("LOT");
    AddString(lot, "LOT", {{30, 0}, {30, 10}, {40, 10}});
    SetClosed(lot);
    int escaped = 1;
    auto plot = [&] { return LinesDrawn([&] { dbfPlotStrings(escaped); }).size(); };

    // ROAD 2 segments, LROAD 1, LOT 2 and its closing one.
    EXPECT_EQ(plot(), 6u);
    EXPECT_EQ(escaped, 0);

    // A derived string switched off is not drawn.
    coreSetJobDefault("StrLines_ROAD", "LROAD", "0,0,1,0,0.0,0");
    EXPECT_EQ(plot(), 5u);
    // A family switched off is not drawn at all.
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    EXPECT_EQ(plot(), 3u);
}

}  // namespace
