// The alignment's spreadsheets written into the road's design file.

#include <string>
#include <utility>
#include <vector>

#include "core/ini_list.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "shell/design_section.h"
#include "spread/spread_frame.h"

namespace {

constexpr const char* kCannotSave = "Could not Save Horizontal Alignment";

bool RowIsBlank(CSpreadFrame& sheet, int r, int columns) {
    for (int column = 1; column <= columns; ++column)
        if (!sheet.TextRC(r, column).empty())
            return false;
    return true;
}

// The section's rows with those beyond the row limit, which could not be
// read, kept after them.
void WriteKeepingUnread(INI_LIST& file, const char* section, std::vector<std::string> lines, int limit) {
    for (std::string& row : roadDesignSectionRowsFrom(&file, section, limit))
        lines.push_back(std::move(row));
    roadWriteDesignSection(file, section, lines);
}

// The sheet's edits count as kept only once the file holds them: a save the
// disk refused leaves the sheet marked, so closing it still asks.
void SaveAndUnmark(INI_LIST& file, CSpreadFrame* sheet) {
    if (file.Save() && sheet)
        sheet->Modified(0);
}

}  // namespace

void CHorAlignment::SaveAlignmentSheet() {
    // Without a sheet the rows come from the PI array.
    if (!m_sheet)
        ErrorMessage(kCannotSave);
    if (!m_designFile)
        return;
    std::vector<std::string> lines;
    HorPIRow row;
    if (m_sheet) {
        // Every row the sheet shows: a row left blank must not drop the rows
        // below it from the file.
        const int last = m_sheet->LastFilledRow();
        for (int r = 1; r <= last; ++r)
            if (!RowIsBlank(*m_sheet, r, 7) && SheetPIRow(row, r))
                lines.push_back(roadPILine(row, r - 1));
    } else {
        for (int r = 1; GetPIRow(row, r); ++r) {
            // The coordinates hold the offsets already: saved again, the
            // next computation would move each PI a second time.
            if (m_offsetsApplied)
                row.offset = 0.0;
            lines.push_back(roadPILine(row, r - 1));
        }
    }
    WriteKeepingUnread(*m_designFile, kAlignmentSection, std::move(lines), m_rowCount);
    SaveAndUnmark(*m_designFile, m_sheet);
}

void CHorAlignment::SaveElementSheet() {
    if (!m_sheet) {
        ErrorMessage(kCannotSave);
        return;
    }
    if (!m_designFile)
        return;
    std::vector<std::string> lines;
    HorElementRow row;
    const int last = m_sheet->LastFilledRow();
    for (int r = 1; r <= last; ++r) {
        if (RowIsBlank(*m_sheet, r, 7) || !SheetElementRow(r, row))
            continue;
        // Stored as the sheet shows it: the chainage with its equations, the
        // bearing D.MMSS with the decimals of its seconds.
        row.chainage = dbfEquationChg(row.chainage);
        row.bearing = coreRadDms(row.bearing, 0);
        lines.push_back(roadElementLine(row));
    }
    WriteKeepingUnread(*m_designFile, kElementSection, std::move(lines), m_rowCount);
    SaveAndUnmark(*m_designFile, m_sheet);
}
