#pragma once
// The vertical alignment with its spreadsheet on the Vazuv fixture: the
// road's sections stored first, the alignment made as a command makes it,
// its sheets read back cell by cell as the grid shows them.

#include <cstdio>
#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "hor_alignment_fixture.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/ui_defs.h"
#include "vertical/vertical_alignment.h"

class VerticalSheetTest : public HorAlignmentTest {
protected:
    void SetUp() override {
        HorAlignmentTest::SetUp();
        verticalState() = VerticalEditState{};
    }
    void TearDown() override {
        // An edited sheet is not saved as the alignment goes.
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        uiClearAnswers();
        verticalState() = VerticalEditState{};
        HorAlignmentTest::TearDown();
    }
    // Sections at the chainages holding the layer, level at the centre line
    // as given and 1 m lower 5 m to the left.
    struct SectionLevel {
        double chainage;
        short layer;
        double level;
    };
    static void StoreSections(const std::vector<SectionLevel>& sections) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        for (const SectionLevel& s : sections) {
            CHGBASE record{};
            dbfInsertChainage(s.chainage, &record);
            XSECTION section{};
            section.capacity = kSectionCapacity;
            section.chainage = s.chainage;
            section.count = 2;
            section.points[0] = SECTMEM{-5.0, static_cast<float>(s.level - 1.0), 0, 0};
            section.points[1] = SECTMEM{5.0, static_cast<float>(s.level + 1.0), 0, 0};
            ASSERT_TRUE(dbfStoreSect(s.chainage, s.layer, &section));
        }
        dbfRoadClose();
    }
    // The alignment made with its spreadsheet, as the open command makes it.
    static CVerticalAlignment* Made() {
        CVerticalAlignment* made = CVerticalAlignment::Create(1);
        PumpMessages();
        return made;
    }
    // Gone as another road function takes over, an edited sheet not saved.
    static void Release() {
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        uiClearAnswers();
    }
    static CUGCtrl& Grid(CSpreadFrame& sheet) { return *dynamic_cast<CUGCtrl*>(sheet.GetPane()); }
    // Rows 1..count of a side, each cell with three decimals, "" when empty.
    static std::vector<std::string> SideRows(CSpreadFrame& sheet, int side, int count) {
        const int shown = sheet.Sheet();
        sheet.Sheet(side + 1, 0);
        std::vector<std::string> rows;
        for (int r = 1; r <= count; ++r) {
            std::string row;
            for (int column = 1; column <= 3; ++column) {
                char cell[64] = "";
                if (!sheet.TextRC(r, column).empty())
                    std::snprintf(cell, sizeof cell, "%.3f", sheet.NumberRC(r, column));
                row += (column > 1 ? "," : "") + std::string(cell);
            }
            rows.push_back(row);
        }
        sheet.Sheet(shown, 0);
        return rows;
    }
    static std::vector<std::string> MessagesShown() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
};
