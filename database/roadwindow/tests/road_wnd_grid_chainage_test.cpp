#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "database/road/chainage_names.h"
#include "platform/gdi/recording_dc.h"
#include "road_input_fixture.h"

namespace {

using RoadGridChainage = RoadInputTest;

// The pixel columns of the upright lines a grid draws.
std::set<int> UprightColumns(CRoadWnd& road) {
    CRecordingDC dc(400, 300);
    road.SetDrawingDevice(&dc);
    road.PlotGrids();
    road.SetDrawingDevice(nullptr);
    std::set<int> columns;
    int fromX = 0, fromY = 0;
    for (const std::string& call : dc.GetCalls()) {
        int x = 0, y = 0;
        if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &fromX, &fromY) == 2)
            continue;
        if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) == 2 && x == fromX && y != fromY)
            columns.insert(x);
    }
    return columns;
}

// Chainages past 100 up to 200 read 50 on: the upright lines of 110 to 200
// show at 160 to 250, whether the view asked for the equations or not.
TEST_F(RoadGridChainage, UprightLinesStandAtTheChainagesAfterTheEquationsWhateverTheFlag) {
    WriteDesign(1, "[LongShort]\n100,200,50\n");
    dbfLoadChgEquations();
    for (int equations : {0, 1}) {
        StartView(equations);  // x = pixel column
        const std::set<int> columns = UprightColumns(*m_road);
        for (int x : {0, 50, 100, 160, 200, 250})
            EXPECT_EQ(columns.count(x), 1u) << equations << " at " << x;
        for (int x : {110, 140})
            EXPECT_EQ(columns.count(x), 0u) << equations << " at " << x;
    }
    WriteDesign(1, "");
    dbfLoadChgEquations();
}

}  // namespace
