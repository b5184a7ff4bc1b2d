// PIs inserted, appended and deleted in the PI spreadsheet from points
// picked on the CAD window; the curves and legs around the edit are erased
// and drawn again as it happens.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kXorDrawing = 10;
constexpr int kNormalDrawing = 13;
constexpr int kUndecided = 0;
constexpr int kInsert = 1;
constexpr int kAppend = 2;

void SetDrawMode(int mode) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetDrawMode(mode);
}

// The start chainage (the start point's radius cell) when row r is the
// start point.
double StartChainageCell(CHorAlignment& alignment, int r) {
    HorPIRow first;
    return r == 1 && alignment.GetPIRow(first, 1) ? first.radius : 0.0;
}

}  // namespace

void CHorAlignment::InsertPIAt(const PlanPoint& point) {
    if (!m_sheet)
        return;
    HorizontalState& state = horState();
    const int pen = roadModules().horizontal.centreLinePen;
    state.currentPI = FindNearestPI(point, 1);
    if (state.piCount >= m_rowCount) {
        ErrorMessage("Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file");
        return;
    }
    const int start = StartIndex();
    if (!DisplayHorInsertDetailsDlg(start))
        return;
    // Once decided the mode stays for the command, but a pick nearest the
    // end point appends.
    if (state.currentPI >= state.piCount) {
        state.insertState = kAppend;
    } else if (state.insertState == kUndecided) {
        state.insertState = kInsert;
        state.currentPI = 0;
    }
    HorPIRow row{};
    row.y = point.y;
    row.x = point.x;
    std::snprintf(row.name, sizeof row.name, "%s", horDialogValues().insertName);
    if (state.insertState == kAppend) {
        const int last = state.piCount + 1;
        HorCurveRec& entry = m_rows[static_cast<std::size_t>(last - 1)];
        entry = HorCurveRec{};
        entry.y = point.y;
        entry.x = point.x;
        roadCopyName(entry.name, sizeof entry.name, row.name);
        row.number = static_cast<short>(last - 1);
        PutPIRow(row, last);
        state.piCount = Compute(1);
        DrawTangents(state.piCount, pen);
    } else {
        const int r = state.currentPI + 1;
        SetDrawMode(kXorDrawing);
        DrawCurveArc(r - 1, pen);
        DrawCurveArc(r, pen);
        DrawTangents(r, pen);
        SetDrawMode(kNormalDrawing);
        row.number = static_cast<short>(r - 1);
        const double startChainage = StartChainageCell(*this, r);
        m_sheet->InsertRows(r, r);
        // Row 1 holds the start index and, in its radius cell, the start
        // chainage: a new start point keeps both, and the old start becomes
        // a PI without a curve.
        if (r == 1) {
            m_sheet->NumberRC(1, 8, start);
            row.radius = startChainage;
        }
        PutPIRow(row, r);
        HorPIRow following;
        for (int k = r + 1; GetPIRow(following, k); ++k) {
            following.number = 0;  // the computation numbers them again
            if (r == 1 && k == 2)
                following.radius = 0.0;
            PutPIRow(following, k);
        }
        state.piCount = Compute(1);
        for (const int arc : {r - 1, r, r + 1})
            DrawCurveArc(arc, pen);
        DrawTangents(r, pen);
        DrawTangents(r + 1, pen);
    }
    roadModules().horizontal.edited = 1;
    PlotAlignment(1);
}

void CHorAlignment::DeletePI(int row) {
    HorizontalState& state = horState();
    if (!m_sheet || row <= 0 || row > state.piCount)
        return;
    const int pen = roadModules().horizontal.centreLinePen;
    SetDrawMode(kXorDrawing);
    for (const int arc : {row - 1, row, row + 1})
        DrawCurveArc(arc, pen);
    DrawTangents(row, pen);
    SetDrawMode(kNormalDrawing);
    const double startChainage = StartChainageCell(*this, row);
    m_sheet->DeleteRows(row, row);
    HorPIRow following;
    for (int k = row; GetPIRow(following, k); ++k) {
        following.number = 0;
        // The next PI becomes the start: it takes the start chainage, and a
        // start has no curve.
        if (k == 1) {
            following.radius = startChainage;
            following.trIn = following.trOut = 0.0;
        }
        PutPIRow(following, k);
    }
    state.piCount = Compute(1);
    DrawCurveArc(row - 1, pen);
    DrawCurveArc(row, pen);
    DrawTangents(row, pen);
    roadModules().horizontal.edited = 1;
    PlotAlignment(1);
}
