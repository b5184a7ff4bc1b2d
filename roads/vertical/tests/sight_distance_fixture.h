#pragma once
// A road for the sight check and the sight profile: its chainages and
// sections written into the open road's section file, the envelope lists
// and the coordination line let go after each test.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/road/section_file.h"
#include "horizontal/road_elements.h"
#include "shell/road_state.h"
#include "vertical_fixture.h"

class SightRoadTest : public VerticalTest {
protected:
    void SetUp() override {
        VerticalTest::SetUp();
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
    }
    void TearDown() override {
        for (UI_LIST** list : {&roadState().leftSight, &roadState().rightSight}) {
            delete *list;
            *list = nullptr;
        }
        coreSetJobDefault("HorizCurve", "Coord", nullptr);
        VerticalTest::TearDown();
    }
    // A section at (x, y) on the layer, placed square to the road by its
    // neighbours: the offsets given, each at the level plus its own rise.
    static void Lay(double chainage, double x, double y, double level,
                    const std::vector<std::pair<double, double>>& points, short layer = 1) {
        tStoreChainage(chainage, x, y);
        auto section = tEmptySection(chainage);
        for (const auto& [offset, rise] : points)
            dbfAddOffsetElevation(offset, level + rise, 0, 0, section.get());
        ASSERT_EQ(dbfStoreSect(chainage, layer, section.get()), 1);
    }
    static std::vector<HSightEle*> Points(UI_LIST* list) {
        std::vector<HSightEle*> points;
        if (list != nullptr)
            for (UI_ELEMENT* e = list->First(); e != nullptr; e = e->Next())
                points.push_back(static_cast<HSightEle*>(e));
        return points;
    }
};
