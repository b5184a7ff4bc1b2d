#pragma once
// The Vazuv library with the spreadsheet frames made on the main frame, the
// current road's design file written by each test, and the current
// alignment released after it.

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/win_app.h"
#include "shell/design_section.h"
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
    // The rows of a section of the design file, as the road readers take them.
    static std::vector<std::string> SectionRows(INI_LIST* file, const char* section) {
        std::vector<std::string> rows;
        roadReadDesignSection(file, section, 100, [&](int, const char* text) { rows.emplace_back(text); });
        return rows;
    }
    // The alignment shown under the element method on the design file, its
    // chainage equations in force.
    CHorAlignment* ElementSheetOn(const std::string& design) {
        coreSetDefault("Vazuv", "Horizontal", "1");
        WriteDesign(1, design);
        dbfLoadChgEquations();
        return roadHorizontalAlignment(1);
    }
    // Element sheet rows from 1: the type, then columns 2 to 7 (chainage,
    // radius, Y, X, bearing D.MMSS, number).
    static void FillElementSheet(CSpreadFrame& sheet, const std::vector<const char*>& types,
                                 const std::vector<std::vector<double>>& cells) {
        for (std::size_t i = 0; i < types.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            sheet.TextRC(r, 1, types[i]);
            for (int column = 2; column <= 7; ++column)
                sheet.NumberRC(r, column, cells[i][static_cast<std::size_t>(column - 2)]);
        }
    }
    // The stored alignment read without a sheet, as a direct command has it;
    // the road is closed first so that its design file is read again.
    CHorAlignment* StoredAlignment(const std::string& design) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();  // the last computation's start index saved first
        WriteDesign(1, design);
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        if (alignment)
            horState().rowsRead = alignment->ReadAlignment();
        return alignment;
    }
    static void PumpMessages() {
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
    }
    // A cell of the road's alignment sheet changed and the sheet closed,
    // saved, without coordination.
    static void SaveEditedSheet() {
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        ASSERT_NE(alignment, nullptr);
        ASSERT_NE(alignment->Sheet(), nullptr);
        alignment->Sheet()->NumberRC(2, 2, 80);
        alignment->Sheet()->Modified(1);
        uiClearAnswers();
        uiQueueAnswer(IDYES);  // save
        uiQueueAnswer(IDNO);   // no coordination now
        SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
        PumpMessages();
    }
};

// As above with the project's terrain open, as the horizontal commands need.
class HorAlignmentTerrainTest : public HorAlignmentTest {
protected:
    void SetUp() override {
        HorAlignmentTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        HorAlignmentTest::TearDown();
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
    }
};
