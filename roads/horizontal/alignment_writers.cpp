// The alignment's spreadsheets written into the road's design file.

#include <string>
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

}  // namespace

void CHorAlignment::SaveAlignmentSheet() {
    // Without a sheet the rows come from the PI array.
    if (!m_sheet)
        ErrorMessage(kCannotSave);
    if (!m_designFile)
        return;
    std::vector<std::string> lines;
    HorPIRow row;
    for (int r = 1; GetPIRow(row, r); ++r)
        lines.push_back(roadPILine(row, r - 1));
    roadWriteDesignSection(*m_designFile, kAlignmentSection, lines);
    if (m_sheet)
        m_sheet->Modified(0);
    m_designFile->Save();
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
    for (int r = 1; ReadElementRow(r, row); ++r) {
        // Stored as the sheet shows it: the chainage with its equations, the
        // bearing D.MMSS with the decimals of its seconds.
        row.chainage = dbfEquationChg(row.chainage);
        row.bearing = coreRadDms(row.bearing, 0);
        lines.push_back(roadElementLine(row));
    }
    roadWriteDesignSection(*m_designFile, kElementSection, lines);
    m_sheet->Modified(0);
    m_designFile->Save();
}
