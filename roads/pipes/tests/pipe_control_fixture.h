#pragma once
// The pipe control on road 1 of a project with its terrain open: the road's
// design file written by the test, the pipe control made by a pipe command
// as the user starts it, and closed after each test (its save question
// answered No).

#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "hor_alignment_fixture.h"
#include "pipes/pipe_control.h"
#include "platform/ui/modal_answers.h"
#include "spread/spread_frame.h"

class tPipeControlTest : public HorAlignmentTerrainTest {
protected:
    void TearDown() override {
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        ClosePipeControl();
        uiClearAnswers();
        HorAlignmentTerrainTest::TearDown();
    }

    // The pipe control made on the design file (a current one, which the
    // road's opening leaves as it is) as the first pipe command makes it.
    CPipeControl* ControlOn(const std::string& design) {
        WriteDesign(1, "[Global]\nVersion=6\n" + design);
        dbfResetDesFile();
        RunPipeCommand(false, true, [](CPipeControl&, bool) {});
        return pipeControl();
    }

    // Sheet rows from 1, each cell as typed ("" an empty cell).
    static void Type(CSpreadFrame& sheet, int firstRow, const std::vector<std::vector<std::string>>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.TextRC(firstRow + static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c].c_str());
    }

    // The design file's lines of a section as "key=value", read from disk.
    std::vector<std::string> StoredSection(const char* section) const {
        INI_LIST file(RoadFile(1, "des").string().c_str());
        std::vector<std::string> lines;
        int first = 0, last = 0;
        if (!file.GetSectionLimits(section, &first, &last))
            return lines;
        for (int i = first + 1; i <= last; ++i)
            if (const INI_LINE* line = file.Get(i); line && line->GetData())
                lines.push_back(std::string(line->GetKey()) + "=" + line->GetData());
        return lines;
    }
};
