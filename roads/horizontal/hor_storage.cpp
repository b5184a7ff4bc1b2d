// The alignment's two sections of the design file read into the
// spreadsheet or the PI array.

#include <cstdio>

#include "core/ini_list.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "shell/design_section.h"
#include "spread/spread_frame.h"

namespace {

// Rows taken, and 1 for a missing or empty section: one point, so nothing
// is computed from it.
int RowsTaken(int rows) {
    return rows < 1 ? 1 : rows;
}

}  // namespace

int CHorAlignment::LoadAlignmentSheet() {
    if (!m_sheet)
        return 1;
    const int start = m_designFile ? m_designFile->GetInt("Vazuv", "HorStartIndex", 0) : 0;
    CSpreadFrame& sheet = *m_sheet;
    sheet.StartLongOp();
    const int rows = roadReadDesignSection(m_designFile, kAlignmentSection, m_rowCount, [&](int i, const char* text) {
        const HorPIRow pi = roadParsePILine(text);
        const int r = i + 1;
        sheet.TextRC(r, 1, pi.name);
        const double values[] = {pi.radius, pi.trIn, pi.trOut, pi.y, pi.x, pi.offset};
        for (int column = 2; column <= 7; ++column)
            sheet.NumberRC(r, column, values[column - 2]);
        sheet.NumberRC(r, 8, pi.number + start);
    });
    sheet.EndLongOp();
    sheet.Modified(0);
    return RowsTaken(rows);
}

int CHorAlignment::LoadElementSheet() {
    if (!m_sheet)
        return 1;
    CSpreadFrame& sheet = *m_sheet;
    const int rows = roadReadDesignSection(m_designFile, kElementSection, m_rowCount, [&](int i, const char* text) {
        const HorElementRow element = roadParseElementLine(text);
        const int r = i + 1;
        const char type[2] = {element.type, '\0'};
        sheet.TextRC(r, 1, type);
        sheet.NumberRC(r, 2, element.chainage);
        sheet.NumberRC(r, 3, element.radius);
        sheet.NumberRC(r, 4, element.y);
        sheet.NumberRC(r, 5, element.x);
        // The sheet shows whole seconds.
        sheet.NumberRC(r, 6, coreRadDms(coreDmsRadAcc(element.bearing, 4), 1));
        sheet.NumberRC(r, 7, element.number);
    });
    sheet.Modified(0);
    return RowsTaken(rows);
}

int CHorAlignment::ReadAlignment() {
    const int rows = roadReadDesignSection(m_designFile, kAlignmentSection, m_rowCount, [&](int i, const char* text) {
        const HorPIRow pi = roadParsePILine(text);
        HorCurveRec& entry = m_rows[static_cast<std::size_t>(i)];
        std::snprintf(entry.name, sizeof entry.name, "%.16s", pi.name);
        entry.radius = pi.radius;
        entry.trIn = pi.trIn;
        entry.trOut = pi.trOut;
        entry.y = pi.y;
        entry.x = pi.x;
        entry.number = pi.number;
        entry.offset = pi.offset;
    });
    // The PIs stand as entered again, so their offsets are still to apply.
    if (rows > 0)
        m_offsetsApplied = 0;
    return RowsTaken(rows);
}

int CHorAlignment::ReadElements() {
    const int rows = roadReadDesignSection(m_designFile, kElementSection, m_rowCount, [&](int i, const char* text) {
        const HorElementRow element = roadParseElementLine(text);
        HorCurveRec& entry = m_rows[static_cast<std::size_t>(i)];
        entry.name[0] = element.type;
        // The file holds the chainage with its equations, as the sheet
        // shows it; the element list runs on running chainages.
        entry.trIn = dbfChgEquation(element.chainage);
        entry.radius = element.radius;
        entry.y = element.y;
        entry.x = element.x;
        entry.forwardBearing = coreDmsRadAcc(element.bearing, 4);
        entry.number = element.number;
    });
    return RowsTaken(rows);
}
