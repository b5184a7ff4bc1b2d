#pragma once
// The clash dialog shown modeless over hand-made sewer and storm tables and
// pipe databases, its lists chosen, its buttons pressed and its grid read
// back as the user sees it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kept_picture.h"
#include "link_record_fixture.h"
#include "pipe_db_spread_fixture.h"
#include "pipes/check_grid.h"
#include "pipes/clashes_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/win_app.h"

// A sewer link from (1000, -2000) 100 m across to (1100, -2000), falling from
// 10.5 to 9.5; a 160 PVC pipe (150 inside, 170 outside): at 25 m its outside
// runs from 10.24 to 10.41.
inline const std::vector<Row> kClashSewer = {
    {{"NODE", "S1"},
     {"NEXT_NODE", "S2"},
     {"Y_COORD", "1000"},
     {"X_COORD", "-2000"},
     {"INLEVEL", "10.5"},
     {"OUTLEVEL", "9.5"},
     {"SIZE1", "160"},
     {"L_TYPE", "PVC"}},
    {{"NODE", "S2"},
     {"Y_COORD", "1100"},
     {"X_COORD", "-2000"},
     {"INLEVEL", "9.5"},
     {"OUTLEVEL", "9.4"},
     {"SIZE1", "160"},
     {"L_TYPE", "PVC"}},
};

// A storm link crossing it at 25 m, 40 m along its own 100 m; a 200 PVC pipe
// (190 inside, 220 outside) whose outside bottom there lies 0.3 m over the
// sewer's outside top.
inline const std::vector<Row> kClashStorm = {
    {{"NODE", "T1"},
     {"NEXT_NODE", "T2"},
     {"Y_COORD", "1025"},
     {"X_COORD", "-2040"},
     {"INLEVEL", "11.125"},
     {"OUTLEVEL", "10.125"},
     {"SIZE1", "200"},
     {"L_TYPE", "PVC"}},
    {{"NODE", "T2"},
     {"Y_COORD", "1025"},
     {"X_COORD", "-1940"},
     {"INLEVEL", "10"},
     {"OUTLEVEL", "9.9"},
     {"SIZE1", "200"},
     {"L_TYPE", "PVC"}},
};

// A pipe of a pipe database from one end (y, x) to the other with its inverts.
inline PipeDbRecord ClashPipe(const char* name, double y1, double x1, double y2, double x2, double invert1,
                              double invert2, double outside1, double outside2) {
    PipeDbRecord pipe;
    std::snprintf(pipe.name, sizeof pipe.name, "%s", name);
    pipe.y1 = y1, pipe.x1 = x1, pipe.y2 = y2, pipe.x2 = x2;
    pipe.invert1 = invert1, pipe.invert2 = invert2;
    pipe.outsideSize1 = outside1, pipe.outsideSize2 = outside2;
    pipe.count = 1;
    return pipe;
}

class ClashesDlgTest : public LinkRecordTest {
protected:
    void TearDown() override {
        if (m_dialog != nullptr && m_dialog->GetSafeHwnd() != nullptr)
            m_dialog->DestroyWindow();
        m_dialog.reset();
        LinkRecordTest::TearDown();
    }

    std::string Table(const std::string& name, const std::vector<PipeDbRecord>& pipes) {
        const std::string path = (m_jobs / (name + ".dbf")).string();
        MakePipeTable(path, name, pipes);
        return path;
    }

    CClashesDlg& Open() {
        m_dialog = std::make_unique<CClashesDlg>(&Frame());
        EXPECT_TRUE(m_dialog->Create(&Frame()));
        m_dialog->ShowWindow(SW_SHOW);
        uiClearAnswers();
        return *m_dialog;
    }
    CComboBox& List(int id) { return *static_cast<CComboBox*>(m_dialog->GetDlgItem(id)); }
    std::string Chosen(int id) {
        std::string text;
        if (List(id).GetCurSel() >= 0)
            List(id).GetLBText(List(id).GetCurSel(), text);
        return text;
    }
    // Both services chosen by their texts and the clearance typed, then Check pressed.
    void Check(const char* first, const char* second, const char* clearance) {
        List(CClashesDlg::kFirstService)
            .SetCurSel(List(CClashesDlg::kFirstService).FindStringExact(-1, first));
        List(CClashesDlg::kSecondService)
            .SetCurSel(List(CClashesDlg::kSecondService).FindStringExact(-1, second));
        m_dialog->SetDlgItemText(CClashesDlg::kClearance, clearance);
        PressCheck();
    }
    void PressCheck() { m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CClashesDlg::kCheck, BN_CLICKED), 0); }
    void Press(int id) { m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    // The grid's rows as shown: heading, then columns 1 to 5.
    std::vector<std::vector<std::string>> Rows() {
        CClashFormatGrid& grid = m_dialog->Grid();
        std::vector<std::vector<std::string>> rows;
        for (int row = 1; row <= grid.GetMaxRow(); ++row) {
            char heading[16] = "";
            grid.GetRowText(row, heading, sizeof heading);
            std::vector<std::string> cells{heading};
            for (int col = 1; col <= 5; ++col)
                cells.push_back(grid.GetTextRC(row, col));
            rows.push_back(cells);
        }
        return rows;
    }
    std::string Heading(int col) { return m_dialog->Grid().GetItemText(0, col); }

    // What the window shows saved as a PNG of that name (into
    // $TV_SCREENSHOT_DIR when set), at least minBytes long.
    static void KeepPicture(CWnd& window, const std::string& name, std::uintmax_t minBytes) {
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        tKeepPicture(window, name, minBytes);
    }

    std::unique_ptr<CClashesDlg> m_dialog;
};
