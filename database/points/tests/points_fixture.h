#pragma once
// A started Database library with the project's point database opened by the
// site display (its work copy in the project's folder), and a way to add
// points.

#include <gtest/gtest.h>

#include <cstring>

#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

class PointsTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        uiClearAnswers();
    }
    void TearDown() override {
        uiQueueAnswer(IDNO);  // the changes are not kept
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }

protected:
    unsigned Add(const char* name, double y, double x, double z = 0.0, unsigned short surface = 1) {
        SURVCOORD rec{};
        char copy[32];
        std::strcpy(copy, name);
        dbfPackStruct(copy, y, x, z, surface, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1) << name;
        return ref;
    }
    static SURVCOORD Grab(unsigned ref) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        return rec;
    }
    static int CountPoints() {
        int count = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref))
            ++count;
        return count;
    }
};
