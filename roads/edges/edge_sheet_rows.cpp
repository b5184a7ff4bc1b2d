// The edge sheets' Crossfalls and Widths rows as the graphs and the
// graphical editor read and write them: a row into a record and back, the
// row next to or nearest to a chainage, and a blank width cell filled from
// the rows around it.

#include <algorithm>
#include <cmath>

#include "database/road/chainage_names.h"
#include "edges/edge_control.h"
#include "edges/edge_width_rows.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCrossfallSheet = 0;
constexpr int kWidthSheet = 1;

double RowTolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}

bool NearZero(double v) {
    return std::fabs(v) <= 1e-12;
}

// The chainage a row is read at, through the road's equations: rows are
// found and filled by it, as the graphs draw them there.
double RowChainage(CSpreadFrame& sheet, int row) {
    return dbfChgEquation(sheet.NumberRC(row, 1));
}

}  // namespace

double CEdgeControl::InterpolateCell(int row, int column, double chainage) {
    if (!m_pSpread)
        return kEdgeBlankCell;
    CSpreadFrame& sheet = *m_pSpread;
    const int last = sheet.LastFilledRow();
    if (row < 1 || row > last)
        return kEdgeBlankCell;
    // The end rows hold a value: a blank one reads 0, as the design file
    // keeps blanks only between them.
    auto value = [&](int r) {
        return r == 1 || r == last ? sheet.NumberRC(r, column) : sheet.NumberRCBlancInvalid(r, column);
    };
    const double own = value(row);
    if (!EdgeIsBlank(own))
        return own;
    int up = row - 1;
    while (up >= 1 && EdgeIsBlank(value(up)))
        --up;
    int down = row + 1;
    while (down <= last && EdgeIsBlank(value(down)))
        ++down;
    if (up < 1 || down > last)
        return kEdgeBlankCell;
    const double v1 = value(up), c1 = RowChainage(sheet, up);
    const double v2 = value(down), c2 = RowChainage(sheet, down);
    if (std::fabs(c2 - c1) <= 1e-12)
        return v1;
    return v1 + (v2 - v1) * (chainage - c1) / (c2 - c1);
}

int CEdgeControl::ReadRow(EdgePointData* record, int row, int sheet, int fillBlanks) {
    if (!m_pSpread || !record)
        return 0;
    CSpreadFrame& frame = *m_pSpread;
    if (sheet < 0 || sheet >= frame.NumSheets())
        return 0;
    frame.Sheet(sheet + 1, 0);
    if (!ReadShownRow(record, row, sheet, fillBlanks))
        return 0;
    frame.Sheet(kCrossfallSheet + 1, 0);
    return 1;
}

int CEdgeControl::ReadShownRow(EdgePointData* record, int row, int sheet, int fillBlanks) {
    if (!m_pSpread || !record)
        return 0;
    CSpreadFrame& frame = *m_pSpread;
    const int last = frame.LastFilledRow();
    if (row < 1 || row > last)
        return 0;
    record->chainage = dbfChgEquation(frame.NumberRC(row, 1));
    if (sheet == kCrossfallSheet) {
        record->leftCrossfall = frame.NumberRC(row, 2);
        record->rightCrossfall = frame.NumberRC(row, 3);
        record->halfRounding = frame.NumberRC(row, 4);
        record->curveNumber = EdgeWholeNumber(frame.NumberRC(row, 5));
        if (row != 1 && NearZero(record->chainage) && NearZero(record->leftCrossfall) &&
            NearZero(record->rightCrossfall))
            return 0;
    } else if (sheet == kWidthSheet) {
        const bool dual = edgeState().dualCarriageway != 0;
        const bool end = row == 1 || row == last;
        auto read = [&](int column) {
            if (fillBlanks)
                return InterpolateCell(row, column, record->chainage);
            return end ? frame.NumberRC(row, column) : frame.NumberRCBlancInvalid(row, column);
        };
        if (dual) {
            for (const EdgeWidthSlot& w : kEdgeDualWidthSlots)
                record->*w.slot = read(w.column);
            if (NearZero(record->leftPivotSbp) && NearZero(record->rightPivotSbp))
                return 0;
        } else {
            for (const EdgeWidthSlot& w : kEdgeSingleWidthSlots)
                record->*w.slot = read(w.column);
            if (NearZero(record->leftWidth) && NearZero(record->rightWidth))
                return 0;
        }
    }
    return 1;
}

int CEdgeControl::WriteRow(EdgePointData record, int row) {
    if (!m_pSpread || row < 1)
        return 0;
    CSpreadFrame& frame = *m_pSpread;
    const EdgeEditState& state = edgeState();
    frame.Sheet(m_activeGraph + 1, 0);
    const double chainage = std::clamp(record.chainage, state.haStart, std::max(state.haStart, state.haEnd));
    frame.NumberRC(row, 1, dbfEquationChg(chainage));
    if (m_activeGraph == kCrossfallSheet) {
        frame.NumberRC(row, 2, record.leftCrossfall);
        frame.NumberRC(row, 3, record.rightCrossfall);
        frame.NumberRC(row, 4, record.halfRounding);
    } else if (m_activeGraph == kWidthSheet) {
        auto write = [&](int column, double value) {
            if (EdgeIsBlank(value))
                frame.TextRC(row, column, "");
            else
                frame.NumberRC(row, column, value);
        };
        for (const EdgeWidthSlot& w : edgeWidthSlots(edgeState().dualCarriageway != 0))
            write(w.column, record.*w.slot);
    }
    return 1;
}

int CEdgeControl::FindRow(int first, int last, double chainage) {
    if (!m_pSpread)
        return 0;
    CSpreadFrame& frame = *m_pSpread;
    const EdgeEditState& state = edgeState();
    if (chainage >= state.haEnd - RowTolerance(state.haEnd))
        return last;
    if (chainage <= state.haStart + RowTolerance(state.haStart) || last - first == 1)
        return first;
    int mid = 0;
    while (first < last - 1) {
        mid = (first + last) / 2;
        const double c = RowChainage(frame, mid);
        if (chainage < c - RowTolerance(c)) {
            const double before = RowChainage(frame, mid - 1);
            if (chainage >= before - RowTolerance(before))
                break;
            last = mid;
        } else if (chainage > c + RowTolerance(c)) {
            const double after = RowChainage(frame, mid + 1);
            if (chainage <= after + RowTolerance(after))
                break;
            first = mid;
        } else {
            break;
        }
    }
    return mid;
}

int CEdgeControl::NearestRow(EdgePointData* record, double chainage) {
    if (!m_pSpread || !record)
        return 0;
    CSpreadFrame& frame = *m_pSpread;
    const EdgeEditState& state = edgeState();
    const int sheet = m_activeGraph;
    const int fill = sheet == kWidthSheet;
    frame.Sheet(sheet + 1, 0);
    const int last = frame.LastFilledRow();
    if (last < 1)
        return 0;
    // The row is the one returned even when reading it finds no values:
    // the record holds what the sheet shows.
    if (chainage >= state.haEnd) {
        ReadRow(record, last, sheet, fill);
        return last;
    }
    // A sheet of one row has no range to search: that row is the nearest.
    if (chainage <= state.haStart || last == 1) {
        ReadRow(record, 1, sheet, fill);
        return 1;
    }
    const int r = FindRow(1, last, chainage);
    // The graph's sheet, which reading a row leaves.
    auto at = [&](int row) {
        frame.Sheet(sheet + 1, 0);
        return RowChainage(frame, row);
    };
    if (r < 1)
        return 0;
    const double c = at(r);
    ReadRow(record, r, sheet, 0);
    // The row found lies next to the chainage, so the nearest is it or a
    // neighbour: a neighbour nearer beyond the tolerance, the chainage on
    // the neighbour's own one included; two as near give the row found.
    auto nearer = [&](int other) { return EdgeBelow(std::fabs(chainage - at(other)), std::fabs(chainage - c)); };
    for (const int other : {r - 1, r + 1})
        if (other >= 1 && other <= last && nearer(other)) {
            ReadRow(record, other, sheet, fill);
            return other;
        }
    return r;
}

int EdgeWholeNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return 0;
    return static_cast<int>(value);
}
