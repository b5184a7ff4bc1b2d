#pragma once
// The Vazuv library with the spreadsheet frames made on the main frame, the
// current road's design file written by each test, and the current
// alignment released after it.

#include <string>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"
#include "vazuv_fixture.h"

class HorAlignmentTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        initSpreadAPI(m_frame.get());
    }
    void TearDown() override {
        dbfKillCurrentClass();
        PumpMessages();
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the road's changes are not saved
        dbfRoadInit(0, 1);
        uiClearAnswers();
        initSpreadAPI(nullptr);
        VazuvTest::TearDown();
    }
    static void PumpMessages() {
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
    }
};
