#pragma once
// A graphical alignment command run as the user runs it: the stored PIs
// opened in their sheet by the command, the view over them, and the hook's
// codes sent through the CAD window's own dispatch at world points (the
// PI's Y across, X up). The sheet's rows and the recomputed PI array are
// read back.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "hor_alignment_fixture.h"
#include "roads/horizontal_graphical.h"
#include "roads/horizontal_tools.h"

class GraphicalEditTest : public HorAlignmentTerrainTest {
protected:
    void TearDown() override {
        m_cad->EndFunc();
        HorAlignmentTerrainTest::TearDown();
    }
    // The command started on the stored PI rows with the view on the
    // rectangle; the alignment it opened.
    CHorAlignment* Started(void (*command)(), const std::string& rows, double left = 900, double bottom = 900,
                           double right = 1700, double top = 1700) {
        // The road closed first so that its design file is read again.
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[HorizontalAlignment]\n" + rows);
        m_cad->gsZoomRect(left, bottom, right, top);
        uiClearAnswers();
        command();
        return horState().current;
    }

    void Click(double y, double x) {
        m_cad->gsSetCurrCoord(y, x);
        m_cad->DLLMouseMess(2029, MK_LBUTTON, 0);
    }
    void MoveTo(double y, double x) {
        m_cad->gsSetCurrCoord(y, x);
        m_cad->DLLMouseMess(2028, 0, 0);
    }
    void RightClick(double y, double x) {
        m_cad->gsSetCurrCoord(y, x);
        m_cad->DLLMouseMess(2032, MK_RBUTTON, 0);
        m_cad->DLLMouseMess(2033, 0, 0);
    }
    bool HookRunning() { return m_cad->GetFunctionActive(); }
    static std::string Prompt() { return cadLibrary().prompt; }
    std::pair<double, double> Cursor() {
        double y = 0, x = 0;
        m_cad->gsGetCurrCoord(&y, &x);
        return {y, x};
    }

    // Sheet row r: name, radius, transitions, Y, X, offset.
    static std::string RowText(CHorAlignment& alignment, int r) {
        CSpreadFrame* sheet = alignment.Sheet();
        char text[160];
        std::snprintf(text, sizeof text, "%s %.3f %.3f %.3f %.3f %.3f %.3f", sheet->TextRC(r, 1).c_str(),
                      sheet->NumberRC(r, 2), sheet->NumberRC(r, 3), sheet->NumberRC(r, 4),
                      sheet->NumberRC(r, 5), sheet->NumberRC(r, 6), sheet->NumberRC(r, 7));
        return text;
    }
    static std::vector<std::string> RowTexts(CHorAlignment& alignment) {
        std::vector<std::string> rows;
        for (int r = 1; r <= alignment.Sheet()->LastRow(1); ++r)
            rows.push_back(RowText(alignment, r));
        return rows;
    }
};
