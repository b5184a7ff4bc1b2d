// The PI method's computation: the PI array rebuilt from the spreadsheet
// when it is open, the PI offsets moved into the coordinates once, then
// every curve computed in order along the road and checked.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/ini_list.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/site_display.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "spread/spread_frame.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The offset's direction is turned about by this rounded π, as the stored
// alignments were computed with it.
constexpr double kTurnAbout = 3.1415926536;

double Normalised(double bearing) {
    while (roadExceeds(bearing, 2.0 * kPi))
        bearing -= 2.0 * kPi;
    while (bearing < -1e-12)
        bearing += 2.0 * kPi;
    return bearing;
}

double Bearing(const HorCurveRec& from, const HorCurveRec& to) {
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

void Move(HorCurveRec& pi, double bearing, double distance) {
    coreSurvPolar(pi.y, pi.x, Normalised(bearing), distance, pi.y, pi.x);
}

// An end point moves square to its leg: right for a positive offset.
void OffsetEnd(HorCurveRec& pi, double legBearing) {
    Move(pi, legBearing + (pi.offset < 0.0 ? -kPi / 2.0 : kPi / 2.0), std::fabs(pi.offset));
}

// An interior PI moves square to the mean of its tangents, towards the
// inside of the bend for an offset on that side.
void OffsetInterior(HorCurveRec& pi, const HorCurveRec& previous, const HorCurveRec& next) {
    pi.backBearing = Bearing(previous, pi);
    pi.forwardBearing = Bearing(pi, next);
    const double d = pi.forwardBearing - pi.backBearing;
    pi.turn = d >= 0.0 ? 1 : -1;
    if (std::fabs(d) < kPi - coreTolerance(kPi)) {
        pi.deflection = std::fabs(d);
    } else {
        pi.turn = static_cast<short>(-pi.turn);
        pi.deflection = 2.0 * kPi - std::fabs(d);
    }
    double direction = pi.turn > 0 ? pi.backBearing + pi.deflection / 2.0 + kPi / 2.0
                                   : pi.backBearing - pi.deflection / 2.0 - kPi / 2.0;
    const bool inside = (pi.turn > 0) == (pi.offset > 0.0);
    if (!inside)
        direction += kTurnAbout;
    Move(pi, direction, std::fabs(pi.offset));
}

}  // namespace

int CHorAlignment::TakeSheetRow(const HorPIRow& row, int r, int start) {
    const int q = r - 1;
    HorCurveRec& entry = m_rows[static_cast<std::size_t>(q)];
    entry = HorCurveRec{};
    dbfNameCopy(entry.name, row.name);
    entry.radius = row.radius;
    entry.trIn = row.trIn;
    entry.trOut = row.trOut;
    entry.y = row.y;
    entry.x = row.x;
    entry.offset = row.offset;
    entry.number = static_cast<short>(q);
    // Rows inserted or moved in the sheet are numbered again from the start.
    if (r > 1 && static_cast<int>(m_sheet->NumberRC(r, 8)) != q + start)
        m_sheet->NumberRC(r, 8, q + start);
    if (entry.y != 0.0 || entry.x != 0.0)
        return 1;
    dbfTerrainInit(1);
    SURVCOORD point{};
    char name[sizeof entry.name];
    dbfNameCopy(name, entry.name);
    if (dbfLookup(kLookupAsk, name, point) == 0) {
        char text[80];
        std::snprintf(text, sizeof text, "PI %d coords are 0 but name not found in database", r);
        ErrorMessage(text);
        return 0;
    }
    entry.y = point.y;
    entry.x = point.x;
    HorPIRow shown = row;
    shown.y = entry.y;
    shown.x = entry.x;
    shown.number = static_cast<short>(q);
    PutPIRow(shown, r);
    return 1;
}

void CHorAlignment::ApplyOffsets(int count) {
    HorCurveRec* pi = m_rows.get();
    const int last = count - 1;
    if (pi[0].offset != 0.0)
        OffsetEnd(pi[0], Bearing(pi[0], pi[1]));
    if (pi[last].offset != 0.0)
        OffsetEnd(pi[last], Bearing(pi[last - 1], pi[last]));
    for (int r = 1; r < last; ++r)
        if (pi[r].offset != 0.0)
            OffsetInterior(pi[r], pi[r - 1], pi[r + 1]);
    m_offsetsApplied = 1;
}

int CHorAlignment::Compute(int showMessages) {
    HorizontalState& state = horState();
    m_repeatedPI = 0;
    const int start = StartIndex();
    if (m_designFile)
        m_designFile->SetInt("Vazuv", "HorStartIndex", start);
    int count = std::min(state.rowsRead, m_rowCount);
    if (state.fromSheet && m_sheet) {
        count = 0;
        HorPIRow row;
        for (int r = 1; r <= m_rowCount && GetPIRow(row, r); ++r) {
            if (!TakeSheetRow(row, r, start))
                return 0;
            count = r;
        }
        m_offsetsApplied = 0;
    }
    if (count < 2)
        return count;
    // A PI given twice leaves a leg of no length and so of no bearing: the
    // curves computed on from it would run the road backwards.
    for (int i = 1; i < count && m_repeatedPI == 0; ++i) {
        const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
        const HorCurveRec& before = m_rows[static_cast<std::size_t>(i - 1)];
        if (roadIsZero(pi.y - before.y, before.y) && roadIsZero(pi.x - before.x, before.x))
            m_repeatedPI = i;
    }
    if (m_repeatedPI != 0) {
        if (showMessages)
            TellRepeatedPI();
        return 0;
    }
    if (!m_offsetsApplied)
        ApplyOffsets(count);
    // A computed array computes to itself, and the array the last
    // computation started from (as the sheet gives it again) to what it
    // left: then only the checks' messages are wanted again.
    if (!RowsAre(m_computedRows, count)) {
        if (!RowsAre(m_computedFrom, count)) {
            m_computedFrom.assign(m_rows.get(), m_rows.get() + count);
            ComputeCurves(count - 1, showMessages);
            m_computedRows.assign(m_rows.get(), m_rows.get() + count);
            ++m_computations;
            return count;
        }
        std::memcpy(m_rows.get(), m_computedRows.data(), m_computedRows.size() * sizeof(HorCurveRec));
    }
    if (showMessages && count > 2)
        CheckCurveOverlaps(count - 1, showMessages);
    return count;
}

bool CHorAlignment::TellRepeatedPI() {
    if (m_repeatedPI <= 0)
        return false;
    const int start = StartIndex();
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(m_repeatedPI)];
    const HorCurveRec& before = m_rows[static_cast<std::size_t>(m_repeatedPI - 1)];
    char text[128];
    std::snprintf(text, sizeof text, "PI %d (%s) has the same coordinates as PI %d (%s) before it",
                  m_repeatedPI + start, pi.name, m_repeatedPI - 1 + start, before.name);
    ErrorMessage(text);
    return true;
}

bool CHorAlignment::RowsAre(const std::vector<HorCurveRec>& kept, int count) const {
    // Bit for bit: a zero's sign turns a bearing.
    static_assert(std::is_trivially_copyable_v<HorCurveRec>);
    return kept.size() == static_cast<std::size_t>(count) &&
           std::memcmp(kept.data(), m_rows.get(), kept.size() * sizeof(HorCurveRec)) == 0;
}

int CHorAlignment::ComputeCurves(int last, int showMessages) {
    HorCurveRec* pi = m_rows.get();
    pi[0].etcChainage = pi[0].radius;
    pi[0].ecChainage = pi[0].etcChainage;
    double end = 0.0;
    if (last < 2) {
        ComputeTwoPointAlignment(end);
    } else {
        ComputeInteriorCurves(last, end);
    }
    pi[0].forwardBearing = pi[1].backBearing;
    pi[last].radius = pi[last].bcChainage = pi[last].btcChainage = end;
    pi[last].backBearing = pi[last - 1].forwardBearing;
    if (last < 2)
        return 1;
    return CheckCurveOverlaps(last, showMessages);
}
