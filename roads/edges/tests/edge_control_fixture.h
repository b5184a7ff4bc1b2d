#pragma once
// The edge control object made on a design file each test writes; the
// object released after each test.

#include <string>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "edges/edge_control.h"
#include "platform/ui/modal_answers.h"
#include "vazuv_fixture.h"

class EdgeControlTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        edgeState() = EdgeEditState{};
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        dbfKillCurrentClass();
        dbfRoadClose();
        dbfRoadSetBusyFlag(0);
        dbfRoadSetWizardFlag(-1);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        coreSetDefault("Vazuv", "EdgeControl", nullptr);
        VazuvTest::TearDown();
    }
    // The object made without editor on the design file.
    CEdgeControl* Made(const std::string& design) {
        WriteDesign(1, design);
        return CEdgeControl::Create(0);
    }
    static int EdgeMessagesShown(const std::string& text) {
        int shown = 0;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.text.find(text) != std::string::npos;
        return shown;
    }
};
