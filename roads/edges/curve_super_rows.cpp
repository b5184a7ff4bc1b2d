// The curves' superelevation rows in the Crossfalls sheet: each row written
// after the last, an overlap with the curve before asked about; the pair
// of a curve and the next across the straight between them classed; and
// the rows that join two curves the same way round.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "edges/edge_control.h"
#include "edges/edge_sheet.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCrossfallColumns = 5;
constexpr double kTwoThirds = 2.0 / 3.0;

double RoundToMillimetre(double chainage) {
    return std::round(chainage * 1000.0) / 1000.0;
}

// Checks all the columns AddSuperRow fills, so a row without a chainage still counts as occupied.
bool RowHoldsData(CSpreadFrame& sheet, int row) {
    for (int column = 1; column <= kCrossfallColumns; ++column)
        if (!sheet.TextRC(row, column).empty())
            return true;
    return false;
}

void AddToOutput(const char* title, const char* text) {
    if (COutputWnd* output = roadState().output) {
        char line[512];
        std::snprintf(line, sizeof line, "  %s %s\n", title, text);
        output->Add(line);
    }
}

// at <= value within at's tolerance.
bool NotBelow(double value, double at) {
    return !EdgeBelow(value, at);
}

}  // namespace

void CEdgeControl::ShowCrossfalls() {
    if (m_pSpread && m_pSpread->Sheet() != kEdgeCrossfallSheet)
        m_pSpread->Sheet(kEdgeCrossfallSheet, 0);
}

// `row` is the last row already in place; the first AddSuperRow writes below it. Call this before
// each run of rows, because it also clears the stop left by a full sheet or a refused overlap,
// which would otherwise make AddSuperRow return 0.
void CEdgeControl::BeginSuperRows(int row) {
    m_superRow = row;
    edgeState().lastSuperChainage = edgeState().haStart;
    m_superStopped = 0;
}

// Returns 1 when the caller may go on and 0 when the run has stopped. A 1 does not prove a row was
// written: an overlap the user accepts also returns 1, leaving the sheet and m_superRow as they
// were.
int CEdgeControl::AddSuperRow(double chainage, double left, double right, int curve) {
    if (m_superStopped || !m_pSpread)
        return 0;
    CSpreadFrame& sheet = *m_pSpread;
    // A rebuild lowers the capacity by m_superRebuild and, further down, writes over the existing
    // rows instead of inserting.
    const int capacity = std::min(roadModules().edge.maxRows, sheet.MaxRow()) - m_superRebuild;
    auto stopAtCapacity = [&] {
        ErrorMessage("Edge capacity reached");
        m_superStopped = 1;
        return 0;
    };
    if (m_superRow >= capacity)
        return stopAtCapacity();
    ShowCrossfalls();
    // Sheet chainages pass through dbfChgEquation on reading and dbfEquationChg on writing, so
    // comparisons use unconverted values. With no row above, minus infinity lets any chainage
    // through.
    const double previous = m_superRow >= 1 ? dbfChgEquation(sheet.NumberRC(m_superRow, 1)) : -HUGE_VAL;
    // The new chainage is rounded to the millimetre for this test only, so 100.1226 is no overlap
    // after a row at 100.123.
    if (NotBelow(RoundToMillimetre(chainage), previous)) {
        const int row = m_superRow + 1;
        if (!m_superRebuild && !sheet.TextRC(row, 1).empty()) {
            // The rows below move down one: the sheet's last row would be
            // pushed out of it, and with it another curve's row or the
            // closing row.
            if (RowHoldsData(sheet, sheet.MaxRow()))
                return stopAtCapacity();
            sheet.InsertRows(row, row);
        }
        edgeState().lastSuperChainage = chainage;
        sheet.NumberRC(row, 1, dbfEquationChg(chainage));
        sheet.NumberRC(row, 2, left);
        sheet.NumberRC(row, 3, right);
        sheet.NumberRC(row, 4, 0.0);
        sheet.NumberRC(row, 5, curve);
        m_superRow = row;
        return 1;
    }
    m_warnings = 1;
    char title[64], text[160], question[256];
    // Messages add m_horStartIndex to the curve number, while column 5 of the sheet keeps the
    // number without it.
    std::snprintf(title, sizeof title, "Curve %d -", curve + m_horStartIndex);
    std::snprintf(text, sizeof text,
                  "Overlap: Superelevation of curve %d overlaps previous curve super by %.3fm",
                  curve + m_horStartIndex, std::fabs(previous - chainage));
    AddToOutput(title, text);
    std::snprintf(question, sizeof question, "%s\n\nContinue?", text);
    if (MessageBox(nullptr, question, title, MB_YESNO | MB_ICONWARNING) == IDYES)
        return 1;
    m_superStopped = 1;
    return 0;
}

// Classes the pair by result: 0 needs nothing, 1 is a reverse pair short of tangent, -1 a pair
// turning the same way with a tangent under maxTangent, and -2 such a pair whose developments also
// overlap.
short CEdgeControl::CheckCurvePair(HorElement* curve, double maxTangent) {
    if (!edgeState().designSpeedOn || curve == nullptr)
        return 0;
    HorElement* straight = static_cast<HorElement*>(curve->Next());
    // Steps over the transition out of the curve to reach the straight.
    while (straight != nullptr && straight->type != 's')
        straight = static_cast<HorElement*>(straight->Next());
    auto* afterStraight = straight ? static_cast<HorElement*>(straight->Next()) : nullptr;
    if (afterStraight == nullptr)
        return 0;
    const double tangent = afterStraight->startChainage - straight->startChainage;
    // Whatever follows the straight and is not a curve is taken as the transition into the next
    // one, and a curve must come straight after it.
    const bool transition = afterStraight->type != 'c';
    HorElement* next = transition ? static_cast<HorElement*>(afterStraight->Next()) : afterStraight;
    if (next == nullptr || next->type != 'c')
        return 0;

    const bool trh = roadModules().edge.trhFormat != 0;
    const double runoutA = trh ? curve->runOutOut : 0.0;
    const double runoutB = trh ? next->runOutIn : 0.0;
    const double lengthA = curve->runOffOut;
    const double lengthB = next->developmentIn;

    if ((curve->radius < 0.0) == (next->radius < 0.0)) {
        if (NotBelow(tangent, maxTangent))
            return 0;
        double joined = 0.0;
        // With no transition, two thirds of each development lies on the straight. Lengths 60 and
        // 45 with runouts 10 and 8 give 40 - 10 + 30 - 8 = 52, so a tangent of 50 returns -2 and
        // one of 55 returns -1.
        if (!transition)
            joined = kTwoThirds * lengthA - runoutA + kTwoThirds * lengthB - runoutB;
        else if (edgeState().gdm == 0.0)
            joined = lengthA + lengthB;
        else
            joined = lengthB + lengthA - runoutA - runoutB;
        return tangent < joined ? -2 : -1;
    }

    double needed = 0.0;
    if (transition) {
        const int gdm = dbfGetRoadDefaultInt("DesignCriteria", "GDM", 0);
        // With transitions only the runouts share the straight. Runouts of 15 and 10 need 25.
        // Under GDM 1 a tangent of 25 is enough. Under GDM 0 it takes 50 to return 0; 30 returns 1
        // silently, and 20 returns 1 with the warning.
        needed = runoutA + runoutB;
        if (gdm == 1 && NotBelow(tangent, needed))
            return 0;
        if (gdm != 0 && gdm != 1)
            return 0;
        if (gdm == 0) {
            if (NotBelow(tangent, 2.0 * needed))
                return 0;
            if (NotBelow(tangent, needed))
                return 1;
        }
    } else {
        // Lengths 60 and 45 need 70 here. With runouts of 10 and 8, a tangent of 88 returns 0, 75
        // returns 1 silently and 65 goes on to the warning.
        needed = kTwoThirds * (lengthA + lengthB);
        if (NotBelow(tangent, runoutA + runoutB + needed))
            return 0;
        if (NotBelow(tangent, needed))
            return 1;
    }
    m_warnings = 1;
    char title[64], text[256];
    std::snprintf(title, sizeof title, "Curve %d and %d -", curve->number + m_horStartIndex,
                  next->number + m_horStartIndex);
    std::snprintf(text, sizeof text,
                  "Reverse Curves: Current tangent between reverse curves = %.3f\n"
                  "  Tangent length needed for super development = %.3f",
                  tangent, needed);
    AddToOutput(title, text);
    return 1;
}

// Rewrites the last row in place instead of adding one, so the row being replaced must be the
// latest written. It moves to the start of the previous curve with two thirds of that curve's
// rate: a rate of 6 and sign 1 give 4 and -4.
void CEdgeControl::BringBackToCurveStart(const HorElement& previous, double sign) {
    if (!m_pSpread || m_superRow < 1)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    ShowCrossfalls();
    sheet.NumberRC(m_superRow, 1, dbfEquationChg(previous.startChainage));
    sheet.NumberRC(m_superRow, 2, sign * kTwoThirds * previous.superelevation);
    sheet.NumberRC(m_superRow, 3, -sign * kTwoThirds * previous.superelevation);
}

// Returns the chainage at which the current curve's rate is reached, or the previous curve's end
// when the current curve is too short. The change of rate is placed inside the flatter of the two
// curves; equal radii use the previous one.
double CEdgeControl::JoinCurveSuper(HorElement* previous, HorElement* current, double minCurveLength,
                                    double minRunoff, int sign, int* tooShort) {
    *tooShort = 0;
    if (previous == nullptr || current == nullptr)
        return 0.0;
    const HorElement& p = *previous;
    const HorElement& c = *current;
    // The runout's length for each percent the crossfall turns through; a
    // normal crossfall of 0 gives none, so the join takes the least runoff.
    const double normal = std::fabs(roadModules().edge.straightLeft);
    // With a runout of 10, a normal crossfall of 2 and rates of 4 and 7, the join is 10 / 2 * 3 =
    // 15, unless minRunoff is greater.
    const double join =
        normal <= 1e-12
            ? minRunoff
            : std::max(minRunoff, c.runOutOut / normal * std::fabs(c.superelevation - p.superelevation));
    const double s = sign;
    if (EdgeAbove(std::fabs(c.radius), std::fabs(p.radius))) {
        // Holds the previous rate to the end of its curve, so the change starts only there. This
        // row stays even when the current curve then proves too short.
        AddSuperRow(p.endChainage, s * p.superelevation, -s * p.superelevation, c.number);
        if (NotBelow(c.endChainage - c.startChainage, minCurveLength)) {
            const double at = c.startChainage + join;
            AddSuperRow(at, s * c.superelevation, -s * c.superelevation, c.number);
            return at;
        }
        *tooShort = 1;
        return p.endChainage;
    }
    if (NotBelow(p.endChainage - p.startChainage, minCurveLength)) {
        AddSuperRow(c.startChainage - join, s * p.superelevation, -s * p.superelevation, p.number);
    } else {
        // Too short to carry the development itself.
        BringBackToCurveStart(p, s);
    }
    AddSuperRow(c.startChainage, s * c.superelevation, -s * c.superelevation, c.number);
    return c.startChainage;
}
