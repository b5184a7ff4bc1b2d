// Element entry: rows of chainage, level and grade (a start row, a BVC and
// an EVC row per curve, an end row) completed where a value is left out and
// turned into the VPIs they imply.

#include <algorithm>
#include <cmath>

#include "database/road/chainage_names.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_elements.h"
#include "vertical/vertical_geometry.h"
#include "vertical/vertical_rows.h"

namespace {

// Completes entered element rows and derives VPIs from them. A value within 1e-12 of zero counts
// as left out, so an entered zero is treated the same way. Rows come from the sheet, or from the
// saved section when there is no sheet, and are completed from the first onwards, because a level
// filled in one row feeds the next. ComputeFromElements then fills the side's points, while
// verticalElementVPIs builds plain rows by the same geometry.
bool Missing(double value) {
    return std::fabs(value) <= 1e-12;
}

// At least 0.001, so that rows at the same or reversed chainages never divide by zero.
double Run(double from, double to) {
    return std::max(to - from, 0.001);
}

}  // namespace

bool verticalCompleteElementRow(std::vector<VerticalRow>& rows, std::size_t index) {
    if (index >= rows.size())
        return false;
    VerticalRow& row = rows[index];
    // Rows 1, 3, 5 ... (even indices) start the alignment or end a curve.
    const bool opening = index % 2 == 0;
    // A missing grade is dealt with first and ends the call, so one call fills one value at most.
    // An opening row looks forward and the others look back: levels 10 and 12 at chainages 0 and
    // 100 give 2 either way. A last opening row has nothing to look forward to and keeps its zero.
    if (Missing(row.value)) {
        if (opening && index + 1 < rows.size()) {
            const VerticalRow& next = rows[index + 1];
            row.value = (next.level - row.level) * 100.0 / Run(row.chainage, next.chainage);
        } else if (!opening) {
            const VerticalRow& prev = rows[index - 1];
            row.value = (row.level - prev.level) * 100.0 / Run(prev.chainage, row.chainage);
        }
        return false;
    }
    if (!Missing(row.level) || index == 0)
        return false;
    const VerticalRow& prev = rows[index - 1];
    if (opening) {
        // The two grades meet at mid curve: from 100 at level 10 with grade 2 to 200 with grade
        // -1, the level is 10 + 1 - 0.5 = 10.5.
        const double mid = (prev.chainage + row.chainage) / 2.0;
        row.level = prev.level + prev.value / 100.0 * (mid - prev.chainage) + row.value / 100.0 * (row.chainage - mid);
    } else {
        row.level = prev.level + row.value / 100.0 * (row.chainage - prev.chainage);
    }
    return true;
}

std::vector<VerticalRow> verticalElementVPIs(const std::vector<VerticalRow>& rows) {
    std::vector<VerticalRow> vpis;
    // Clearing the lowest bit rounds down to an even count: 7 rows are used as 6, which give the
    // start, two curves and the end.
    const std::size_t used = rows.size() & ~static_cast<std::size_t>(1);
    if (used < 2)
        return vpis;
    vpis.push_back({rows[0].chainage, rows[0].level, 0.0});
    for (std::size_t b = 1; b + 1 < used; b += 2) {
        const VerticalRow& bvc = rows[b];
        const VerticalRow& evc = rows[b + 1];
        const double mid = (bvc.chainage + evc.chainage) / 2.0;
        // The VPI lies on the grade into the curve; the EVC row adds only its chainage.
        vpis.push_back({mid, bvc.level + bvc.value / 100.0 * (mid - bvc.chainage), evc.chainage - bvc.chainage});
    }
    vpis.push_back({rows[used - 1].chainage, rows[used - 1].level, 0.0});
    return vpis;
}

std::vector<VerticalRow> CVerticalAlignment::ElementRows(int side) {
    std::vector<VerticalRow> rows;
    if (m_sheet) {
        rows = SheetRows(side, 1, -1);
    } else {
        // Saved with the chainages the user reads: back to running ones.
        ReadRows(side == 1 ? kRightGradesSection : kLeftGradesSection, m_capacity, rows);
        for (VerticalRow& row : rows)
            row.chainage = dbfChgEquation(row.chainage);
    }
    // Rows past the capacity are dropped, whether they came from the sheet or the file.
    if (static_cast<int>(rows.size()) > m_capacity)
        rows.resize(static_cast<std::size_t>(m_capacity));
    for (std::size_t i = 0; i < rows.size(); ++i)
        verticalCompleteElementRow(rows, i);
    return rows;
}

VerticalRow CVerticalAlignment::CompleteElementRow(int r, int side) {
    // One row more than asked for is read, since an opening row takes its grade from the next.
    // Without a sheet the result is an empty row.
    std::vector<VerticalRow> rows = m_sheet ? SheetRows(side, 1, r + 1) : std::vector<VerticalRow>{};
    if (r < 1 || r > static_cast<int>(rows.size()))
        return {};
    // Earlier rows are completed in memory only, so that row r builds on their levels; the sheet
    // is left as typed there.
    for (int i = 0; i < r - 1; ++i)
        verticalCompleteElementRow(rows, static_cast<std::size_t>(i));
    const VerticalRow before = rows[static_cast<std::size_t>(r - 1)];
    if (verticalCompleteElementRow(rows, static_cast<std::size_t>(r - 1))) {
        VerticalRow shown = before;
        shown.level = rows[static_cast<std::size_t>(r - 1)].level;
        PutRow(shown, r, side);
    }
    return rows[static_cast<std::size_t>(r - 1)];
}

// Returns the number of points filled, or 0 when there are fewer than two rows or no array.
int CVerticalAlignment::ComputeFromElements(int side) {
    const std::vector<VerticalRow> rows = ElementRows(side);
    VerticalPoint* p = Points(side);
    const std::size_t used = rows.size() & ~static_cast<std::size_t>(1);
    if (used < 2 || !p)
        return 0;
    p[0] = VerticalPoint{};
    p[0].chainage = p[0].bvcChainage = p[0].evcChainage = rows[0].chainage;
    p[0].level = p[0].bvcLevel = p[0].evcLevel = rows[0].level;
    p[0].grade = rows[0].value;
    int k = 1;
    for (std::size_t b = 1; b + 1 < used; b += 2, ++k) {
        const VerticalRow& bvc = rows[b];
        const VerticalRow& evc = rows[b + 1];
        VerticalPoint& v = p[k];
        v = VerticalPoint{};
        v.bvcChainage = bvc.chainage;
        v.bvcLevel = bvc.level;
        v.evcChainage = evc.chainage;
        v.evcLevel = evc.level;
        v.grade = evc.value;
        v.curveValue = evc.chainage - bvc.chainage;
        v.chainage = bvc.chainage + v.curveValue / 2.0;
        // Half the length at the grade into the curve: BVC 100 at level 10 with grade 2 and EVC
        // 200 put the VPI at 150, level 11.
        v.level = bvc.level + v.curveValue / 2.0 * bvc.value / 100.0;
        SetTurningPoint(side, k, bvc.value, evc.value);
    }
    // After the loop k is the index of the end point, so the count is k + 1. Nothing leaves the
    // end, and its grade stays as reset.
    VerticalPoint& end = p[k];
    end = VerticalPoint{};
    end.chainage = end.bvcChainage = end.evcChainage = rows[used - 1].chainage;
    end.level = end.bvcLevel = end.evcLevel = rows[used - 1].level;
    return k + 1;
}
