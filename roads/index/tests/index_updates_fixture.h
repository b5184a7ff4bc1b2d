#pragma once
// What the batter and chainage insertion tests share: a road on disk with
// cross sections on layer 1 (and layer 2), and the looks at the open road
// its commands leave behind: chainages, sections and layer records.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/points/database_app.h"
#include "database/road/section_file.h"
#include "road_chainages.h"
#include "section_road_fixture.h"

// A section of the points given as (offset, level).
inline XSECTION tIndexSection(std::initializer_list<std::pair<double, double>> points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const auto& [offset, level] : points)
        s.points[s.count++] = {offset, level, 0, 0};
    return s;
}

class tIndexUpdatesTest : public tSectionRoadTest {
protected:
    void TearDown() override {
        // The index lets the road go as another road function would take it.
        dbfKillCurrentClass();
        tSectionRoadTest::TearDown();
    }

    // The layer record at the chainage as the open road holds it (the
    // road opened for the look when no command holds it open).
    static LAYBASE LayerAt(double chainage, short layer) {
        double at = chainage;
        LAYBASE record{};
        EXPECT_NE(dbfFindChainage(at, 1), 0u);
        EXPECT_EQ(at, chainage);
        dbfGrabLayer(at, layer, &record);
        return record;
    }
    static XSECTION SectionAt(double chainage, short layer) {
        double at = chainage;
        XSECTION s{};
        s.capacity = kSectionCapacity;
        EXPECT_NE(dbfFindChainage(at, 1), 0u);
        EXPECT_EQ(at, chainage);
        dbfGrabSect(at, layer, &s);
        return s;
    }
    static std::vector<double> Chainages() { return tRoadChainages(); }
    // The layer's record at the chainage changed by edit and stored, the
    // road opened and closed around it.
    template <class Edit>
    static void EditLayer(double chainage, short layer, Edit&& edit) {
        ASSERT_EQ(dbfRoadOpen(), 1);
        LAYBASE record = LayerAt(chainage, layer);
        edit(record);
        EXPECT_EQ(dbfStoreLayer(chainage, layer, &record), 1);
        dbfRoadClose();
    }
};
