// The element method's counterpart of the PI computation: the element list
// brought into the PI array, checked for rising chainages and completed.

#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/road_elements.h"

namespace {

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

double SignOf(double radius) {
    return radius < 0.0 ? -1.0 : 1.0;
}

double BearingBetween(const HorCurveRec& from, const HorCurveRec& to) {
    double distance = 0.0;
    double bearing = 0.0;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
    return bearing;
}

// The angle at a clothoid's start between its tangent and its chord.
double ChordAngle(double length, double radius) {
    double x = 0.0;
    double y = 0.0;
    dbfQubicSpiraldata_half(length, length / (2.0 * std::fabs(radius)), x, y);
    return std::atan2(y, x);
}

void ShowNumbered(const char* format, int number) {
    char message[80];
    std::snprintf(message, sizeof message, format, number);
    ErrorMessage(message);
}

}  // namespace

int CHorAlignment::ValidateElements() {
    HorizontalState& state = horState();
    int count = state.rowsRead;
    if (state.fromSheet) {
        HorElementRow row;
        count = 0;
        while (count < m_rowCount && ReadElementRow(count + 1, row)) {
            HorCurveRec& entry = m_rows[static_cast<std::size_t>(count)];
            entry = HorCurveRec{};
            entry.name[0] = row.type;
            entry.trIn = row.chainage;
            entry.radius = row.radius;
            entry.y = row.y;
            entry.x = row.x;
            entry.forwardBearing = row.bearing;
            entry.number = row.number;
            ++count;
        }
    }
    if (count <= 0) {
        ErrorMessage("Alignment is incomplete");
        return 0;
    }

    short nextCurve = 1;
    // The piece before was a straight or an exit transition.
    bool afterStraight = true;
    for (int j = 1; j < count; ++j) {
        HorCurveRec& p = m_rows[static_cast<std::size_t>(j - 1)];
        const HorCurveRec& n = m_rows[static_cast<std::size_t>(j)];
        if (p.trIn + coreTolerance(p.trIn) >= n.trIn) {
            ShowNumbered("Chainage error in item %d", j + 1);
            return 0;
        }
        const double length = n.trIn - p.trIn;
        switch (p.name[0]) {
        case 's':
            p.number = 0;
            p.radius = 0.0;
            if (IsZero(p.forwardBearing))
                p.forwardBearing = BearingBetween(p, n);
            afterStraight = true;
            break;
        case 'c':
            if (p.number != 0) {
                nextCurve = static_cast<short>(p.number + 1);
            } else {
                p.number = nextCurve++;
            }
            if (IsZero(p.radius))
                ShowNumbered("Circular curve %d requires a radius", j);
            if (IsZero(p.forwardBearing)) {
                // The start tangent lies half the arc's deflection before the
                // chord; an arc without radius is taken as its chord.
                p.forwardBearing = BearingBetween(p, n);
                if (!IsZero(p.radius))
                    p.forwardBearing -= SignOf(p.radius) * length / (2.0 * std::fabs(p.radius));
            }
            afterStraight = false;
            break;
        case 't':
            if (afterStraight) {
                // Entry: numbered as the arc it leads into.
                if (p.number == 0 && n.number == 0)
                    p.number = nextCurve;
                else if (p.number == 0 && n.number > 0)
                    p.number = n.number;
                if (IsZero(p.forwardBearing) && !IsZero(n.radius))
                    p.forwardBearing = BearingBetween(p, n) - SignOf(n.radius) * ChordAngle(length, n.radius);
                afterStraight = false;
            } else {
                // Exit: its bearing is the one at its end, pointing back.
                if (p.number == 0)
                    p.number = static_cast<short>(nextCurve - 1);
                if (IsZero(p.radius))
                    ShowNumbered("Transition out %d requires a radius", j);
                if (IsZero(p.forwardBearing) && !IsZero(p.radius))
                    p.forwardBearing = BearingBetween(n, p) + SignOf(p.radius) * ChordAngle(length, p.radius);
                afterStraight = true;
            }
            break;
        default:
            break;
        }
    }
    return count;
}
