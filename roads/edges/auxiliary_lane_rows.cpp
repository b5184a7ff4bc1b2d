#include "edges/auxiliary_lane_rows.h"

#include <cmath>
#include <utility>
#include <vector>

#include "edges/edge_control.h"
#include "edges/edge_sheet.h"
#include "edges/edge_sheet_room.h"
#include "spread/spread_frame.h"

namespace {

// The tolerance of the chainage being placed.
bool SameChainage(double placed, double row) {
    return std::fabs(row - placed) <= std::fabs(placed) * 1e-12 + 1e-12;
}

}  // namespace

int LaneWidthColumn(bool dual, bool medianSide, double w) {
    const bool left = w < 0.0;
    if (!dual)
        return left ? 2 : 3;
    if (medianSide)
        return left ? 4 : 6;
    return left ? 3 : 7;
}

AuxiliaryLaneRows::AuxiliaryLaneRows(CSpreadFrame& sheets, int column, double width, LaneTemplates templates)
    : m_sheets(sheets), m_column(column), m_width(std::fabs(width)), m_templates(std::move(templates)) {}

int AuxiliaryLaneRows::FirstAtOrBeyond(double x, int from) {
    // The rows are in chainage order: the first not below x is searched for.
    int low = from, high = m_last + 1;
    const double tolerance = std::fabs(x) * 1e-12 + 1e-12;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (m_sheets.NumberRC(mid, 1) < x - tolerance)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

bool AuxiliaryLaneRows::RowAt(int row, double x) {
    return row <= m_last && SameChainage(x, m_sheets.NumberRC(row, 1));
}

bool AuxiliaryLaneRows::Place(double x, int from, Placed& placed) {
    const int row = FirstAtOrBeyond(x, from);
    if (row > m_last)
        return false;
    placed = {row, !RowAt(row, x)};
    if (placed.inserted) {
        m_sheets.InsertRows(row, row);
        ++m_last;
    }
    m_sheets.NumberRC(row, 1, x);
    return true;
}

double AuxiliaryLaneRows::Width(int row) {
    // The end rows always hold a width: a blank one reads 0.
    if (row == 1 || row == m_last)
        return m_sheets.NumberRC(row, m_column);
    return m_sheets.NumberRCBlancInvalid(row, m_column);
}

double AuxiliaryLaneRows::NearestWidth(int row, int step) {
    for (; row >= 1 && row <= m_last; row += step)
        if (const double w = Width(row); !EdgeIsBlank(w))
            return w;
    return 0.0;
}

void AuxiliaryLaneRows::ClearWidths(int first, int last) {
    for (int r = first; r <= last && r < m_last; ++r)
        m_sheets.TextRC(r, m_column, "");
}

void AuxiliaryLaneRows::SetWidthPoint(double taperWidth, int row) {
    m_sheets.NumberRC(row, m_column, m_width + taperWidth);
}

void AuxiliaryLaneRows::AppendEnd(double x, double taperWidth) {
    const int row = m_last + 1;
    // A new last row with only the lane's width would read 0 everywhere
    // else: it takes the old last row's widths.
    for (int c = 2; c <= m_sheets.MaxCol(); ++c)
        m_sheets.TextRC(row, c, m_sheets.TextRC(m_last, c).c_str());
    m_sheets.NumberRC(row, 1, x);
    m_sheets.NumberRC(row, m_column, taperWidth);
    m_last = row;
}

void AuxiliaryLaneRows::InsertLaneWidths(double a, double b, double c, double d) {
    ShowSheet(kEdgeWidthSheet);
    m_last = m_sheets.LastFilledRow();
    if (m_last < 1)
        return;
    Placed start;
    if (!Place(a, 1, start)) {
        AppendEnd(d, Width(m_last));
        return;
    }
    const int f = start.row;
    if (start.inserted && f == 1) {
        for (int col = 2; col <= m_sheets.MaxCol(); ++col)
            m_sheets.TextRC(1, col, m_sheets.TextRC(2, col).c_str());
    } else if (start.inserted || EdgeIsBlank(Width(f))) {
        // The road's width where the taper starts, without the lane.
        m_sheets.NumberRC(f, m_column, NearestWidth(f - 1, -1));
    }
    const double taperWidth = Width(f);
    int previous = f;
    for (const double x : {b, c}) {
        Placed point;
        if (!Place(x, previous + 1, point)) {
            // The rows end before the lane does: it runs out at d.
            ClearWidths(previous + 1, m_last - 1);
            AppendEnd(d, taperWidth);
            return;
        }
        ClearWidths(previous + 1, point.row - 1);
        SetWidthPoint(taperWidth, point.row);
        previous = point.row;
    }
    Placed end;
    if (!Place(d, previous + 1, end)) {
        ClearWidths(previous + 1, m_last - 1);
        return;
    }
    ClearWidths(previous + 1, end.row - 1);
    if (end.row != m_last && (end.inserted || EdgeIsBlank(Width(end.row))))
        m_sheets.NumberRC(end.row, m_column, NearestWidth(end.row + 1, 1));
}

void AuxiliaryLaneRows::SetTemplateRange(const std::string& name, double x1, double x2) {
    m_last = m_sheets.LastFilledRow();
    Placed start;
    if (!Place(x1, 1, start))
        return;
    // The range's end searched for, so that the rows inside it are named
    // without reading each one's chainage.
    const int end = FirstAtOrBeyond(x2, start.row);
    for (int r = start.row; r < end && r <= m_last; ++r)
        m_sheets.TextRC(r, 2, name.c_str());
    if (end > m_last || RowAt(end, x2))
        return;
    m_sheets.InsertRows(end, end);
    ++m_last;
    m_sheets.NumberRC(end, 1, x2);
    m_sheets.TextRC(end, 2, m_sheets.TextRC(end + 1, 2).c_str());
}

void AuxiliaryLaneRows::ApplyLaneTemplates(double a, double b, double c, double d) {
    ShowSheet(kEdgeTemplateSheet);
    const std::pair<const std::string*, std::pair<double, double>> ranges[] = {
        {&m_templates.taperIn, {a, b}}, {&m_templates.lane, {b, c}}, {&m_templates.taperOut, {c, d}}};
    for (const auto& [name, range] : ranges)
        if (!name->empty())
            SetTemplateRange(*name, range.first, range.second);
    m_sheets.Sheet(kEdgeCrossfallSheet, 1);
}

int AuxiliaryLaneRows::WidthRowsNeeded(double a, double b, double c, double d) {
    m_last = m_sheets.LastFilledRow();
    if (m_last < 1)
        return 0;
    int needed = 0;
    int from = 1;
    for (const double x : {a, b, c}) {
        const int row = FirstAtOrBeyond(x, from);
        if (row > m_last)
            return needed + 1;
        needed += RowAt(row, x) ? 0 : 1;
        from = row;
    }
    const int row = FirstAtOrBeyond(d, from);
    return needed + (row <= m_last && !RowAt(row, d) ? 1 : 0);
}

int AuxiliaryLaneRows::TemplateRowsNeeded(double a, double b, double c, double d) {
    m_last = m_sheets.LastFilledRow();
    const std::pair<const std::string*, std::pair<double, double>> ranges[] = {
        {&m_templates.taperIn, {a, b}}, {&m_templates.lane, {b, c}}, {&m_templates.taperOut, {c, d}}};
    // A range inserts a row at each end that no row is at, when a row lies
    // beyond it; a range's end is the next one's start.
    std::vector<double> added;
    auto add = [&](double x) {
        const int row = FirstAtOrBeyond(x, 1);
        if (row > m_last || RowAt(row, x))
            return;
        for (const double other : added)
            if (SameChainage(x, other))
                return;
        added.push_back(x);
    };
    for (const auto& [name, range] : ranges) {
        if (name->empty() || FirstAtOrBeyond(range.first, 1) > m_last)
            continue;
        add(range.first);
        add(range.second);
    }
    return static_cast<int>(added.size());
}

bool AuxiliaryLaneRows::HasRoom(double a, double b, double c, double d) {
    // Each sheet shown costs a redraw: the Widths sheet, where the lane
    // starts, is left current when there is room.
    const int shown = m_sheets.Sheet();
    ShowSheet(kEdgeTemplateSheet);
    bool room = EdgeSheetHasRoom(m_sheets, TemplateRowsNeeded(a, b, c, d));
    if (room) {
        ShowSheet(kEdgeWidthSheet);
        room = EdgeSheetHasRoom(m_sheets, WidthRowsNeeded(a, b, c, d));
    }
    if (!room)
        ShowSheet(shown);
    return room;
}

void AuxiliaryLaneRows::ShowSheet(int sheet) {
    if (m_sheets.Sheet() != sheet)
        m_sheets.Sheet(sheet, 0);
}
