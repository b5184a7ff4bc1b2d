#pragma once
// A project's road whose words open the road's sheets: they are frames of the
// main window, as the program starts them, and their questions are answered
// No as the road is put away after the test.

#include <gtest/gtest.h>

#include "database/points/database_app.h"
#include "platform/ui/modal_answers.h"
#include "road_project_fixture.h"
#include "spread/spread_frame.h"

class RoadSheetsProjectTest : public RoadProjectTest {
protected:
    void SetUp() override {
        RoadProjectTest::SetUp();
        initSpreadAPI(&Frame());
    }
    void TearDown() override {
        PutRoadAway();
        RoadProjectTest::TearDown();
    }
    void PutRoadAway() {
        uiClearAnswers();
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        uiClearAnswers();
        initSpreadAPI(nullptr);
    }
};
