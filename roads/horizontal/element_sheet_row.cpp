// A row of the element spreadsheet as a record.

#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/road_elements.h"
#include "spread/spread_frame.h"

int CHorAlignment::ReadElementRow(int r, HorElementRow& row) {
    row.Clear();
    // SheetElementRow uses the sheet without a check, so the missing sheet and the row range are
    // dealt with here; the row is then left cleared.
    if (!m_sheet || r < 1 || r > m_sheet->LastRow(2))
        return 0;
    return SheetElementRow(r, row);
}

int CHorAlignment::SheetElementRow(int r, HorElementRow& row) {
    row.Clear();
    row.type = m_sheet->TextRC(r, 1).c_str()[0];
    // The sheet shows the chainage with its equations.
    row.chainage = dbfChgEquation(m_sheet->NumberRC(r, 2));
    row.radius = m_sheet->NumberRC(r, 3);
    row.y = m_sheet->NumberRC(r, 4);
    row.x = m_sheet->NumberRC(r, 5);
    row.bearing = coreDmsRadAcc(m_sheet->NumberRC(r, 6), 4);
    // The first row's number is 0 whatever the sheet holds.
    row.number = r == 1 ? 0 : static_cast<short>(m_sheet->NumberRC(r, 7));
    // A row is empty only when all seven fields are. ValidateElements stops reading at the first 0
    // returned, so a blank row ends its element list.
    const bool empty = row.type == '\0' && row.chainage == 0.0 && row.radius == 0.0 && row.y == 0.0 &&
                       row.x == 0.0 && row.bearing == 0.0 && row.number == 0;
    return empty ? 0 : 1;
}
