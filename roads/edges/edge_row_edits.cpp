// A row of the graph under the cursor edited or inserted through its point
// dialog: the crossfall point's details or the single or dual widths, the
// widths shown as interpolated between the rows either side.

#include "edges/edge_control.h"
#include "edges/edge_point_runners.h"
#include "edges/edge_sheet_room.h"
#include "edges/edge_width_rows.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCrossfallSheet = 1;
constexpr int kWidthGraph = 1;

}  // namespace

int CEdgeControl::EditPoint(EdgePointData& record, const EdgePointData& nearest, int row) {
    if (m_activeGraph != kWidthGraph)
        return DisplayEdgePointDetailsDlg(&record);
    CSpreadFrame& sheet = *m_pSpread;
    sheet.Sheet(m_activeGraph + 1, 0);
    const int interior = row != 1 && row != sheet.LastFilledRow();
    const bool dual = edgeState().dualCarriageway != 0;
    EdgePointData shown = nearest;
    for (const EdgeWidthSlot& w : edgeWidthSlots(dual))
        shown.*w.slot = InterpolateCell(row, w.column, nearest.chainage);
    sheet.Sheet(kCrossfallSheet, 0);
    return dual ? DisplayEdgeDualWidthsDlg(&record, shown, interior)
                : DisplayEdgeSingleWidthsDlg(&record, shown, interior);
}

int CEdgeControl::EditRowAt(double chainage) {
    EdgePointData record;
    const int row = NearestRow(&record, chainage);
    if (row == 0)
        return 0;
    const EdgePointData nearest = record;
    if (!EditPoint(record, nearest, row))
        return 0;
    WriteRow(record, row);
    return 1;
}

void CEdgeControl::InsertRowAt(double chainage) {
    EdgePointData record;
    const int row = NearestRow(&record, chainage);
    if (row == 0)
        return;
    // A full sheet would push its last row out: refused before the point
    // is typed.
    CSpreadFrame& sheet = *m_pSpread;
    sheet.Sheet(m_activeGraph + 1, 0);
    const bool room = EdgeSheetHasRoom(sheet, 1);
    sheet.Sheet(kCrossfallSheet, 0);
    if (!room)
        return;
    const EdgePointData nearest = record;
    record.chainage = chainage;
    if (!EditPoint(record, nearest, row))
        return;
    const int at = EdgeAbove(chainage, nearest.chainage) ? row + 1 : row;
    sheet.Sheet(m_activeGraph + 1, 0);
    sheet.InsertRows(at, at);
    WriteRow(record, at);
    sheet.Sheet(kCrossfallSheet, 0);
}
