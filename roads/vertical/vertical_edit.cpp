// Editing the vertical alignment in the long section: VPIs inserted,
// edited, deleted and moved with the mouse, each written into the side's
// spreadsheet row so that the sheet and the picture stay one.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/road/alignment_geometry.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "vertical/vertical_dialog_runners.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_edit.h"
#include "vertical/vertical_geometry.h"

namespace {

// Turns mouse points and row numbers into changes of the side's sheet rows. Inserting and editing
// share one path: the point goes into verticalState().currentPoint, the details dialog works on it
// there, and only an accepted dialog lets it reach the sheet. Gather runs before Points is indexed
// and again after a row is written or deleted, so the computed points follow the sheet. Sheet rows
// count from 1 and Points from 0, so row r is Points(side)[r - 1].
constexpr int kXorDraw = 10;
constexpr int kNormalDraw = 13;

VerticalCurveCriteria CurveCriteria() {
    const VerticalValues& v = roadModules().vertical;
    return {v.designCriteria != 0, static_cast<double>(v.minKCrest), static_cast<double>(v.minKSag),
            static_cast<double>(v.minLength)};
}

// Rows are inserted and deleted on the side's own sheet; the active one is
// shown again after.
class OnSideSheet {
public:
    // Sheets count from 1 and sides from 0, so side 1 works on sheet 2. A null sheet is accepted
    // and nothing is switched.
    OnSideSheet(CSpreadFrame* sheet, int side) : m_sheet(sheet) {
        if (m_sheet)
            m_sheet->Sheet(side + 1, 0);
    }
    // The active side is read when the scope closes, not remembered from the start. Callers put
    // the object in its own braces so that the active sheet is back before they go on.
    ~OnSideSheet() {
        if (m_sheet)
            m_sheet->Sheet(verticalState().activeSide + 1, 0);
    }
    OnSideSheet(const OnSideSheet&) = delete;
    OnSideSheet& operator=(const OnSideSheet&) = delete;

private:
    CSpreadFrame* m_sheet;
};

}  // namespace

void verticalSetPrompt(const char* text) {
    char shown[128];
    // The road window gets a copy cut at 127 characters; a null text shows as an empty one.
    std::snprintf(shown, sizeof shown, "%s", text ? text : "");
    dbfRoadDisplayPrompt(shown);
    RdSetPrompt(text);
    RdShowPrompt();
}

void verticalShowActiveSide() {
    char side[32];
    std::snprintf(side, sizeof side, "%s", CVerticalAlignment::SideName(verticalState().activeSide));
    dbfRoadDisplayActiveSide(side);
}

int CVerticalAlignment::NearestPoint(double chainage, double level, int side) {
    const int rows = DataRows(side);
    if (rows == 0)
        return 0;
    const int count = Gather(side, 0);
    // Only the rows within two of the one found by chainage are measured: row 5 of 6 gives rows 3
    // to 6. Distance counts chainage and level in the same unit, and on a tie the lower row stays.
    const int r = RowAtChainage(side, 1, std::min(rows, count), chainage);
    const VerticalPoint* p = Points(side);
    int best = 0;
    double bestDistance = 0.0;
    for (int row = std::max(1, r - 2); row <= std::min(r + 2, count); ++row) {
        const double distance = std::hypot(p[row - 1].chainage - chainage, p[row - 1].level - level);
        if (best == 0 || distance < bestDistance) {
            best = row;
            bestDistance = distance;
        }
    }
    return best;
}

// Gives the row a new VPI will take, or 0 once the user has been told why there is none. With VPIs
// at 0, on a curve from 80 to 120, and at 200, chainage 50 gives row 2, 150 gives row 3 and 250
// gives row 4, while 100 is refused.
int CVerticalAlignment::InsertRowFor(int side, double chainage) {
    const int count = Gather(side, 0);
    if (count == 0)
        return 1;
    const VerticalPoint* p = Points(side);
    if (chainage < p[0].bvcChainage - verticalTolerance(p[0].bvcChainage))
        return 1;
    for (int i = 0; i < count; ++i) {
        const VerticalPoint& v = p[i];
        const bool afterLast = i == 0 || chainage > p[i - 1].evcChainage + verticalTolerance(p[i - 1].evcChainage);
        if (afterLast && chainage < v.bvcChainage - verticalTolerance(v.bvcChainage))
            return i + 1;
        if (chainage >= v.bvcChainage - verticalTolerance(v.bvcChainage) &&
            chainage <= v.evcChainage + verticalTolerance(v.evcChainage)) {
            // The first row has no curve, so index i is also the curve's number. A VPI without a
            // curve leaves the loop instead and ends in the last message, which keeps two VPIs off
            // the same chainage.
            if (v.evcChainage - v.bvcChainage > verticalTolerance(v.evcChainage)) {
                char text[64];
                std::snprintf(text, sizeof text, "Alignment point falls on curve %d", i);
                ErrorMessage(text);
                return 0;
            }
            break;
        }
    }
    if (chainage > p[count - 1].evcChainage + verticalTolerance(p[count - 1].evcChainage))
        return count + 1;
    ErrorMessage("Error determining alignment point position");
    return 0;
}

void CVerticalAlignment::InsertPoint(double chainage, double level, int side) {
    VerticalEditState& state = verticalState();
    if (!m_sheet)
        return;
    // The limits hold only when there are horizontal elements, and std::clamp needs the first
    // chainage to be no greater than the last.
    if (m_horElements.Count() > 0)
        chainage = std::clamp(chainage, state.firstElementChainage, state.lastElementChainage);
    // The grades from the neighbouring VPIs to the point size its curve.
    const int count = Gather(side, 0);
    const VerticalPoint* p = Points(side);
    int after = 0;
    // Ends as the index of the first VPI at or past the point, so after - 1 is the one before it.
    while (after < count && p[after].chainage < chainage)
        ++after;
    const bool inside = after > 0 && after < count &&
                        std::fabs(p[after].chainage - chainage) > verticalTolerance(chainage) &&
                        std::fabs(p[after - 1].chainage - chainage) > verticalTolerance(chainage);
    double back = 0.0, front = 0.0;
    if (inside) {
        // Grades are in percent: from 100 at level 10 to 200 at level 12 is 2, and on to 300 at
        // level 11 is -1.
        back = (level - p[after - 1].level) / (chainage - p[after - 1].chainage + 1e-21) * 100.0;
        front = (p[after].level - level) / (p[after].chainage - chainage + 1e-21) * 100.0;
    }
    state.currentPoint = {chainage, level, verticalDefaultCurveValue(back, front, CurveCriteria(), Circular(), inside)};
    // The point has no row yet, so what an earlier edit left in these fields is cleared before the
    // dialog opens.
    state.selectedRow = -99;
    state.currentK = 0.0;
    state.backGrade = 0.0;
    state.frontGrade = 0.0;
    if (!DisplayVerCurveDetailsDlg(Points(side), count, 0))
        return;

    // The chainage is taken from the state, not from the mouse, so a value changed in the dialog
    // decides the row.
    const int row = InsertRowFor(side, state.currentPoint.chainage);
    if (row == 0)
        return;
    if (DataRows(side) >= m_sheet->MaxRow()) {
        // The sheet's last row would be pushed off its end.
        ErrorMessage("Spreadsheet limit exceeded");
        return;
    }
    {
        const OnSideSheet on(m_sheet, side);
        m_sheet->InsertRows(row, row);
    }
    // The sheet holds running chainages, as the long section shows them.
    PutRow(state.currentPoint, row, side);
    Gather(side, 1);
    state.changed = 1;
}

void CVerticalAlignment::EditPoint(int row, int side) {
    VerticalEditState& state = verticalState();
    VerticalRow point;
    if (!GetRow(row, side, point))
        return;
    state.currentPoint = point;
    state.selectedRow = row;
    const int count = Gather(side, 0);
    const VerticalPoint* p = Points(side);
    // A point's grade is the one leaving it, so the grade into row 3 is stored with row 2. The
    // first row has none before it and the last none after, and neither has a K.
    state.backGrade = row > 1 ? p[row - 2].grade : 0.0;
    state.frontGrade = row < count ? p[row - 1].grade : 0.0;
    state.currentK = row > 1 && row < count ? std::fabs(CurveK(side, row - 1)) : 0.0;
    if (!DisplayVerCurveDetailsDlg(Points(side), count, 1))
        return;
    PutRow(state.currentPoint, row, side);
    Gather(side, 1);
    state.changed = 1;
}

// A row outside the data is ignored. Row numbers and points fetched before the call no longer hold
// after it.
void CVerticalAlignment::DeletePoint(int row, int side) {
    if (!m_sheet || row < 1 || row > DataRows(side))
        return;
    {
        const OnSideSheet on(m_sheet, side);
        m_sheet->DeleteRows(row, row);
    }
    Gather(side, 1);
    m_sheet->Sheet(verticalState().activeSide + 1, 1);
}

// Works on the grades in the state and on Points as last gathered, so both must belong to this row
// before the call. Only rows with a neighbour on each side are checked, and the result goes into
// currentPoint, not into the sheet.
void CVerticalAlignment::CheckMinimumLength(int row) {
    VerticalEditState& state = verticalState();
    const VerticalValues& v = roadModules().vertical;
    const int side = state.activeSide;
    if (!m_sheet || !v.designCriteria || row < 2 || row >= DataRows(side))
        return;
    const double b = state.backGrade;
    const double f = state.frontGrade;
    const VerticalPoint& point = Points(side)[row - 1];
    const double length = point.evcChainage - point.bvcChainage;
    // K is the length per percent of grade change: 60 long from 2 to -1 gives 20. With a least K
    // of 30 the length must be 90. A grade that increases through the VPI makes a sag, otherwise
    // the crest value applies.
    const double k = std::fabs(length / (b - f + 1e-21));
    const double kMin = b - f < -1e-12 ? v.minKSag : v.minKCrest;
    if (kMin - k <= verticalTolerance(k))
        return;
    const double minimum = std::fabs(b - f) * kMin;
    char text[160];
    std::snprintf(text, sizeof text,
                  "The current Curve Length of %.3f is less than the minimum of %.3f.\nUse the minimum curve length?",
                  length, minimum);
    if (MessageBox(nullptr, text, "Adjust Length", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    double& value = state.currentPoint.value;
    if (value >= 0.0) {
        value = minimum;
        if (Circular()) {
            // A circular curve's value is its length over the angle between the grades: 90 over
            // 0.03 gives 3000. Without an angle the length itself stays.
            const double angle = dbfCalcI(b, f);
            if (std::fabs(angle) > 1e-12)
                value = minimum / angle;
        }
    } else {
        // An unsymmetrical curve keeps the share before its VPI.
        const double share = std::fabs(value - std::ceil(value));
        // The whole part is the length and the fraction the share: -60.4 with a minimum of 89.2
        // becomes -90.4. Rounding up keeps the length from falling short and leaves the fraction
        // free for the share.
        value = -(std::ceil(minimum) + share);
    }
}
