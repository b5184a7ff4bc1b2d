// The curves' superelevation tied to their rows in the Crossfalls sheet:
// each curve's rate, development and runout read back from the rows it
// wrote, and the rows of the curves the curve dialog marked written again,
// one curve in place or the whole sheet rebuilt.

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/road/chainage_names.h"
#include "edges/edge_control.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCurveRowsRead = 4;
// A place of the rows read that no row filled.
constexpr double kNoRow = -999.9;
constexpr double kShareOnTransition = 100.0;
constexpr double kShareOnStraight = 66.667;
// The pair class of two curves whose developments are joined.
constexpr short kJoinedPair = -2;

struct SuperRow {
    double chainage = kNoRow;
    double left = kNoRow;
    double right = kNoRow;
    int curve = 0;
};

// The Crossfalls rows 1..last (index 0 unused), as the sheet shows them.
std::vector<SuperRow> CrossfallRows(CSpreadFrame& sheet, int last) {
    std::vector<SuperRow> rows(static_cast<std::size_t>(last) + 1);
    for (int r = 1; r <= last; ++r)
        rows[r] = {dbfChgEquation(sheet.NumberRC(r, 1)), sheet.NumberRC(r, 2), sheet.NumberRC(r, 3),
                   EdgeWholeNumber(sheet.NumberRC(r, 5))};
    return rows;
}

double ShareBeside(const UI_ELEMENT* element) {
    return element && static_cast<const HorElement*>(element)->type == 't' ? kShareOnTransition
                                                                           : kShareOnStraight;
}

// A row at the normal crown tied to no curve, over whatever the row held.
void WriteNormalRow(CSpreadFrame& sheet, int row, double chainage) {
    const EdgeValues& v = roadModules().edge;
    sheet.NumberRC(row, 1, dbfEquationChg(chainage));
    sheet.NumberRC(row, 2, v.straightLeft);
    sheet.NumberRC(row, 3, v.straightRight);
    sheet.TextRC(row, 4, "");
    sheet.TextRC(row, 5, "");
}

// The runout of a development read back; none where neither a normal
// crossfall nor a rate gives the rotation a length.
double RunoutOf(double length, double rate, double normal) {
    return std::fabs(std::fabs(normal) + rate) <= 1e-12 ? 0.0
                                                        : CEdgeControl::RunoutLength(length, rate, normal);
}

}  // namespace

void CEdgeControl::NoteAlignmentEnds() {
    if (auto* first = static_cast<HorElement*>(m_horList.First())) {
        edgeState().haStart = first->startChainage;
        edgeState().haEnd = static_cast<HorElement*>(m_horList.Last())->startChainage;
    }
}

void CEdgeControl::ReadCurveSuper() {
    if (!m_pSpread)
        return;
    const EdgeValues& v = roadModules().edge;
    const double n = std::min(v.straightLeft, v.straightRight);
    const bool trh = v.trhFormat != 0;
    CSpreadFrame& sheet = *m_pSpread;
    ShowCrossfalls();
    const int last = sheet.LastFilledRow();
    const std::vector<SuperRow> rows = CrossfallRows(sheet, last);
    auto atNormal = [&](const SuperRow& row) { return row.left == n && row.right == n; };
    auto atStraight = [&](const SuperRow& row) {
        return row.left == v.straightLeft && row.right == v.straightRight;
    };

    // Every curve ends where the next element starts, those without rows
    // too, whose rows the dialog and the development then place.
    for (HorElement* c = HorElement::NextCurve(static_cast<HorElement*>(m_horList.First())); c;
         c = HorElement::NextCurve(c))
        if (auto* next = static_cast<HorElement*>(c->Next()))
            c->endChainage = next->startChainage;
    int r = 1;
    for (HorElement* c = HorElement::NextCurve(static_cast<HorElement*>(m_horList.First())); c;
         c = HorElement::NextCurve(c)) {
        while (r < last && (rows[r].curve == 0 || rows[r].curve < c->number))
            ++r;
        // A curve whose rows are gone is passed over for the one the rows
        // belong to.
        while (c && c->number < rows[r].curve)
            c = HorElement::NextCurve(c);
        if (!c || r >= last)
            break;
        SuperRow row[kCurveRowsRead];
        int count = 0;
        for (; count < kCurveRowsRead && r < last && rows[r].curve == c->number; ++count, ++r)
            row[count] = rows[r];

        // A lone row (the writing stopped after it) gives no rate or length.
        const bool normalIn = count > 1 && atNormal(row[0]);
        const bool straightIn = count > 1 && atStraight(row[0]);
        if (normalIn || straightIn) {
            c->superelevation = std::max(std::fabs(row[0].left), std::fabs(row[1].right));
            c->developmentIn = row[1].chainage - row[0].chainage;
            if (normalIn && trh) {
                c->runOutIn = RunoutOf(c->developmentIn, c->superelevation, n);
                c->developmentIn -= c->runOutIn;
            }
            if (straightIn)
                c->runOutIn = 0.0;
        }
        const int e = count == kCurveRowsRead ? 3 : 2;
        const bool normalOut = atNormal(row[e]);
        const bool straightOut = atStraight(row[e]);
        if (normalOut || straightOut) {
            if (!normalIn && !straightIn)
                c->superelevation = std::max(std::fabs(row[e].left), std::fabs(row[e - 1].right));
            c->runOffOut = row[e].chainage - row[e - 1].chainage;
            if (normalOut && trh) {
                c->runOutOut = RunoutOf(c->runOffOut, c->superelevation, n);
                c->runOffOut -= c->runOutOut;
            }
            if (straightOut)
                c->runOutOut = 0.0;
        }
        c->developmentBeforeCurve = ShareBeside(c->Previous());
        c->runOffAfterCurve = ShareBeside(c->Next());
    }
}

int CEdgeControl::JoinedRowsOn(HorElement& first, HorElement& second) {
    // Only a pair the same way round is joined, and its check warns of nothing.
    if ((first.radius < 0.0) != (second.radius < 0.0) ||
        CheckCurvePair(&first, edgeState().brokenBackTangent) != kJoinedPair ||
        EdgeAbove(std::fabs(second.radius), std::fabs(first.radius)))
        return kNoSharedRow;
    return EdgeBelow(first.endChainage - first.startChainage, edgeState().compoundCurveLength) ? kLastRowRewritten
                                                                                              : kJoinRowOnFirst;
}

void CEdgeControl::RedevelopCurves(int all) {
    if (!m_pSpread || m_horList.Count() == 0)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    NoteAlignmentEnds();
    const EdgeEditState& state = edgeState();
    ShowCrossfalls();
    // Rebuilt, the old rows are written over from the first and those left
    // beyond the closing row deleted: deleting them all first would move
    // every row below each one deleted.
    const int oldLast = all ? sheet.LastFilledRow() : 0;
    if (all) {
        WriteNormalRow(sheet, 1, state.haStart);
        m_superRebuild = 1;
    }
    // Rebuilt, every curve follows the rows written last.
    int after = 1;
    // Once the writing stopped (the capacity, an overlap declined) the
    // later curves write nothing: in place they keep their rows, rebuilt
    // the sheet closes after the last row written.
    bool stopped = false;
    for (auto* e = static_cast<HorElement*>(m_horList.First()); e; e = static_cast<HorElement*>(e->Next())) {
        if (!e->edited || e->type != 'c')
            continue;
        e->edited = 0;
        int ahead = kNoSharedRow;
        if (stopped)
            continue;
        if (!all) {
            ShowCrossfalls();
            const int last = sheet.LastFilledRow();
            auto curveAt = [&](int row) { return EdgeWholeNumber(sheet.NumberRC(row, 5)); };
            int first = 1;
            while (first < last && curveAt(first) < e->number)
                ++first;
            int end = first;
            while (end < last && curveAt(end) == e->number)
                ++end;
            // A joined pair shares rows: the join's row under the curve
            // before's number is this curve's to write again, and the one
            // under this curve's number the next curve's to keep.
            HorElement* previous = HorElement::PreviousCurve(e);
            HorElement* next = HorElement::NextCurve(e);
            const bool ownRows = end > first;
            if (previous && first > 1 && curveAt(first - 1) == previous->number &&
                JoinedRowsOn(*previous, *e) == kJoinRowOnFirst)
                --first;
            ahead = next ? JoinedRowsOn(*e, *next) : kNoSharedRow;
            if (ahead == kJoinRowOnFirst && ownRows)
                --end;
            after = first - 1;
            if (end > first)
                sheet.DeleteRows(first, end - 1);
        }
        stopped = !DevelopCurveSuper(*e, after);
        if (!stopped && ahead == kLastRowRewritten)
            BringBackToCurveStart(*e, HorElement::NextCurve(e)->radius < -1e-12 ? -1.0 : 1.0);
        after = m_superRow;
    }
    if (all) {
        m_superRebuild = 0;
        WriteNormalRow(sheet, after + 1, state.haEnd);
        if (oldLast > after + 1)
            sheet.DeleteRows(after + 2, oldLast);
    }
}
