#pragma once
// The edge editor opened on a single or a dual road's design file (its
// real five sheets), the Widths and Templates sheets then set row by row,
// and the lane dialog run on them with queued answers; read back as
// numbers, a blank cell as the blank mark.

#include <string>
#include <vector>

#include "core/defaults.h"
#include "edge_editor_sheets_fixture.h"
#include "edges/edge_point_runners.h"
#include "edges/edge_sheet.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

using LaneRows = std::vector<std::vector<double>>;
inline constexpr double kLaneBlank = kEdgeBlankCell;

class AuxiliaryLaneTest : public EdgeEditorSheetsTest {
protected:
    // The editor on a road of the carriageways with the templates Urban and
    // Rural, every sheet emptied and the Widths and Templates rows set.
    CSpreadFrame* Road(bool dual, const LaneRows& widths,
                       const std::vector<std::pair<double, std::string>>& templates) {
        const std::string design = std::string("[Carriageways]\nDual=") + (dual ? "1" : "0") +
                                   "\n[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n1,0,Urban\n2,0,Rural\n"
                                   "[SuperElevation_Grade]\n0,-2,-2,0,0\n2000,-2,-2,0,0\n";
        WriteDesign(1, design);
        uiClearAnswers();
        CEdgeControl* control = CEdgeControl::Create(1);
        if (!control || !control->Spread())
            return nullptr;
        CSpreadFrame& sheets = *control->Spread();
        for (const int s : {kEdgeWidthSheet, kEdgeTemplateSheet}) {
            sheets.Sheet(s, 0);
            sheets.DeleteRows(1, sheets.MaxRow());
        }
        sheets.Sheet(kEdgeWidthSheet, 0);
        for (std::size_t r = 0; r < widths.size(); ++r)
            for (std::size_t c = 0; c < widths[r].size(); ++c)
                SetCell(sheets, static_cast<int>(r) + 1, static_cast<int>(c) + 1, widths[r][c]);
        sheets.Sheet(kEdgeTemplateSheet, 0);
        for (std::size_t r = 0; r < templates.size(); ++r) {
            sheets.NumberRC(static_cast<int>(r) + 1, 1, templates[r].first);
            sheets.TextRC(static_cast<int>(r) + 1, 2, templates[r].second.c_str());
        }
        sheets.Sheet(kEdgeCrossfallSheet, 0);
        return &sheets;
    }
    static void SetCell(CSpreadFrame& sheets, int row, int column, double value) {
        if (value == kLaneBlank)
            sheets.TextRC(row, column, "");
        else
            sheets.NumberRC(row, column, value);
    }
    // The filled rows of the Widths sheet, columns 1..columns.
    static LaneRows Widths(CSpreadFrame& sheets, int columns) {
        const int shown = sheets.Sheet();
        sheets.Sheet(kEdgeWidthSheet, 0);
        LaneRows rows;
        for (int r = 1; r <= sheets.LastFilledRow(); ++r) {
            std::vector<double> row;
            for (int c = 1; c <= columns; ++c)
                row.push_back(sheets.NumberRCBlancInvalid(r, c));
            rows.push_back(row);
        }
        sheets.Sheet(shown, 0);
        return rows;
    }
    // The Templates sheet's rows as "chainage name".
    static std::vector<std::string> Templates(CSpreadFrame& sheets) {
        const int shown = sheets.Sheet();
        sheets.Sheet(kEdgeTemplateSheet, 0);
        std::vector<std::string> rows;
        for (int r = 1; r <= sheets.LastFilledRow(); ++r) {
            char chainage[32];
            std::snprintf(chainage, sizeof chainage, "%.3f ", sheets.NumberRC(r, 1));
            rows.push_back(chainage + sheets.TextRC(r, 2));
        }
        sheets.Sheet(shown, 0);
        return rows;
    }
};
