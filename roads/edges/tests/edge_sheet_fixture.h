#pragma once
// The edge control with a real five-sheet spreadsheet frame laid out as the
// editor lays it out for a single or a dual road (the sheets, their rows and
// columns), made offscreen on the main frame and given to the control; the
// frame taken down after each test.

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/chainage_names.h"
#include "edge_control_fixture.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

class EdgeSheetTest : public EdgeControlTest {
protected:
    void SetUp() override {
        EdgeControlTest::SetUp();
        initSpreadAPI(m_frame.get());
    }
    void TearDown() override {
        if (m_control)
            m_control->SetSpread(nullptr);
        if (m_sheet)
            m_sheet->DestroyWindow();
        m_sheet = nullptr;
        m_control = nullptr;
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        initSpreadAPI(nullptr);
        EdgeControlTest::TearDown();
    }

    // The control on the design file with its spreadsheet of rows rows.
    CEdgeControl* WithSheets(const std::string& design, bool dual, int rows = 200) {
        m_control = Made(design);
        if (!m_control)
            return nullptr;
        edgeState().dualCarriageway = dual ? 1 : 0;
        m_sheet = createSpreadFrame("Edge Control", "Tevan6", "Edge_Levels_Spreadsheet.htm");
        if (!m_sheet)
            return m_control;
        const int singleColumns[5] = {5, 3, 11, 5, 5};
        const int dualColumns[5] = {5, 7, 11, 9, 9};
        const char* names[5] = {"Crossfalls", "Widths", "Templates", "Kerbs Left", "Kerbs Right"};
        m_sheet->StartLongOp();
        m_sheet->NumSheets(5);
        for (int s = 1; s <= 5; ++s) {
            m_sheet->SheetName(s, names[s - 1]);
            m_sheet->Sheet(s, 0);
            m_sheet->MaxRow(rows);
            m_sheet->MaxCol(dual ? dualColumns[s - 1] : singleColumns[s - 1]);
        }
        m_sheet->Sheet(1, 0);
        m_sheet->EndLongOp();
        m_sheet->Modified(0);
        m_control->SetSpread(m_sheet);
        return m_control;
    }
    // Rows from 1 on a sheet: each cell a number, "" for an empty cell or a
    // text as it stands when it starts with a letter.
    void Fill(int sheet, const std::vector<std::vector<std::string>>& rows) {
        m_sheet->Sheet(sheet, 0);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                m_sheet->TextRC(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c].c_str());
        m_sheet->Sheet(1, 0);
    }
    // A sheet's cells as texts, rows 1..count, columns 1..columns.
    std::vector<std::vector<std::string>> Cells(int sheet, int count, int columns) {
        const int shown = m_sheet->Sheet();
        m_sheet->Sheet(sheet, 0);
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r <= count; ++r) {
            std::vector<std::string> row;
            for (int c = 1; c <= columns; ++c)
                row.push_back(m_sheet->TextRC(r, c));
            rows.push_back(row);
        }
        m_sheet->Sheet(shown, 0);
        return rows;
    }

    CEdgeControl* m_control = nullptr;
    CSpreadFrame* m_sheet = nullptr;
};
