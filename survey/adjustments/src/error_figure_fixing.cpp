// The station to fix oriented and fixed by least squares: each direction
// weighs as one second of arc, each distance as 5 mm; the orientation of a
// known station with two or more directions, and of the station to fix with
// any, is eliminated from the normal equations of the two coordinate
// corrections.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "survey/adjustments/error_figure.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kRho = 206264.81;
// The inverse square of 0.005: it applies to residuals in metres, while directions weigh 1 with
// residuals in seconds.
constexpr double kDistanceWeight = 40000.0;
constexpr int kMostSteps = 10;

// Sums over the directions observed from one station, from which its unknown orientation is
// eliminated.
struct OrientationSums {
    double a = 0.0, b = 0.0, l = 0.0;
    int count = 0;
};

void Position(int entry, double y, double x, double& outY, double& outX) {
    // The station to fix is taken from the running estimate; the iteration does not move its table
    // entry.
    if (entry == 1) {
        outY = y;
        outX = x;
        return;
    }
    const ErrorFigureStation& station = errorFigureTables().stations[entry];
    outY = station.y;
    outX = station.x;
}

// Read from the row itself, so it stays as booked while the value in the observation table is
// turned.
double BookedValue(int r) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    return row.value;
}

char RowCode(int r) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    return row.code;
}

}  // namespace

double surveyErrorFigureAngleGap(double a, double b) {
    double gap = std::remainder(a - b, kTurn);
    if (gap <= -std::numbers::pi)
        gap += kTurn;
    return gap;
}

namespace {

int EndLeastSquares(int result) {
    dbfDispStatus(nullptr, 5);
    return result;
}

}  // namespace

// Turns the station's own directions into bearings by its longest ray, on which an error in the
// provisional position has the least effect. The table is rewritten from the booked values, so
// orienting again from another position does not add to the earlier correction. Without a usable
// direction from the station nothing changes.
void surveyErrorFigureOrient(int rows, const SURVCOORD& station) {
    ErrorFigureTables& tables = errorFigureTables();
    int longest = 0;
    double longestDistance = 1e-12;
    double longestBearing = 0.0;
    for (int r = 2; r <= rows; ++r) {
        const ErrorFigureObservation& o = tables.observations[r];
        if (o.from != 1 || RowCode(r) != '%')
            continue;
        const ErrorFigureStation& target = tables.stations[o.to];
        double distance = 0.0, bearing = 0.0;
        coreSurvJoin(station.y, station.x, target.y, target.x, distance, bearing);
        if (distance > longestDistance + 1e-12 * longestDistance) {
            longest = r;
            longestDistance = distance;
            longestBearing = bearing;
        }
    }
    if (longest == 0)
        return;
    // In degrees, a bearing of 10 booked as 350 gives -340 and so a correction of 20; a direction
    // booked as 345 then becomes 365 and is brought back to 5.
    double correction = longestBearing - BookedValue(longest);
    if (correction < -1e-12)
        correction += kTurn;
    for (int r = 2; r <= rows; ++r) {
        ErrorFigureObservation& o = tables.observations[r];
        if (o.from != 1 || RowCode(r) != '%')
            continue;
        o.value = BookedValue(r) + correction;
        if (o.value >= kTurn - (kTurn * 1e-12 + 1e-12))
            o.value -= kTurn;
    }
}

// Iterates from the given y and x, returning 1 once a step is small enough and 0 when cancelled,
// singular or not converging. On 0, y, x and the station's oriented directions in the table may
// already have moved.
int surveyErrorFigureLeastSquares(int rows, double& y, double& x) {
    ErrorFigureTables& tables = errorFigureTables();
    int& escape = surveyErrorFigureBook().EscapeFlag();
    dbfDispStatus("Least Squares reduction (Esc to cancel)", 4);
    for (int step = 0; step < kMostSteps; ++step) {
        double n11 = 0.0, n22 = 0.0, n12 = 0.0, u1 = 0.0, u2 = 0.0;
        std::vector<OrientationSums> sums(tables.stations.size());
        for (int r = 2; r <= rows; ++r) {
            ErrorFigureRow row;
            surveyErrorFigureReadRow(row, r);
            const ErrorFigureObservation& o = tables.observations[r];
            double fromY = 0.0, fromX = 0.0, toY = 0.0, toX = 0.0;
            Position(o.from, y, x, fromY, fromX);
            Position(o.to, y, x, toY, toX);
            double d = 0.0, beta = 0.0;
            coreSurvJoin(fromY, fromX, toY, toX, d, beta);
            // A join of no length tells nothing of the station's place.
            const bool fixes = (o.from == 1 || o.to == 1) && d > 1e-9;
            const double sign = o.from == 1 ? -1.0 : 1.0;
            // l is computed minus observed, and a and b are the negative derivatives, so a row
            // asks for a * dy + b * dx = l.
            double a = 0.0, b = 0.0, l = 0.0, w = 1.0;
            if (row.code == '%') {
                l = surveyErrorFigureAngleGap(beta, o.value) * 3600.0 * 180.0 / std::numbers::pi;
                if (fixes) {
                    a = sign * -kRho * std::cos(beta) / d;
                    b = sign * kRho * std::sin(beta) / d;
                }
                // A direction between two known stations has zero coefficients, but its l still
                // bears on the orientation of the station it was observed from.
                OrientationSums& s = sums[o.from];
                s.a += a;
                s.b += b;
                s.l += l;
                ++s.count;
            } else {
                l = d - row.value;
                if (fixes) {
                    a = sign * -std::sin(beta);
                    b = sign * -std::cos(beta);
                }
                w = kDistanceWeight;
            }
            n11 += w * a * a;
            n22 += w * b * b;
            n12 += w * a * b;
            u1 += w * a * l;
            u2 += w * b * l;
            if (dbfCheckEscape(escape, 1) != 0)
                return EndLeastSquares(0);
        }
        for (std::size_t k = 1; k < sums.size(); ++k) {
            // The station to fix is oriented from the position being fixed:
            // even its single direction tells nothing of that position. A
            // known station's single direction stays a bearing.
            const OrientationSums& s = sums[k];
            if (s.count < (k == 1 ? 1 : 2))
                continue;
            // Two directions with a of 3 and 1 give 10 - 16 / 2 = 2; a single one of 3 gives 9 - 9
            // / 1 = 0 and so drops out.
            n11 -= s.a * s.a / s.count;
            n22 -= s.b * s.b / s.count;
            n12 -= s.a * s.b / s.count;
            u1 -= s.a * s.l / s.count;
            u2 -= s.b * s.l / s.count;
        }
        // A geometry that does not fix both coordinates (one direction, two
        // rays from the station alone) leaves the system singular.
        const double determinant = n11 * n22 - n12 * n12;
        // The <= also catches the case of no usable observation, where both sides are 0, before
        // the division.
        if (!std::isfinite(determinant) || std::fabs(determinant) <= 1e-10 * std::fabs(n11 * n22)) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "Observations do not fix the station: the normal equations are singular "
                          "(determinant %.3g)",
                          determinant);
            dbfDispStatus(nullptr, 5);
            ErrorMessage(text, surveyFieldBookOwner());
            return 0;
        }
        const double dy = (n22 * u1 - n12 * u2) / determinant;
        const double dx = (n11 * u2 - n12 * u1) / determinant;
        y += dy;
        x += dx;
        if (const OrientationSums& s = sums[1]; s.count >= 1) {
            // The mean misclosure left after the shift turns the station's directions together,
            // ready for the next step: a sum of 30 seconds over 3 directions, with no shift, turns
            // each by 10.
            const double seconds = (s.l - s.a * dy - s.b * dx) / s.count;
            const double radians = seconds / 3600.0 * std::numbers::pi / 180.0;
            for (int r = 2; r <= rows; ++r)
                if (tables.observations[r].from == 1 && RowCode(r) == '%')
                    tables.observations[r].value += radians;
        }
        // The shift has already been applied to y and x when the loop ends here.
        if (std::hypot(dy, dx) < 0.001 - (0.001 * 1e-12 + 1e-12))
            return EndLeastSquares(1);
    }
    dbfDispStatus(nullptr, 5);
    ErrorMessage("Observations do not converge", surveyFieldBookOwner());
    return 0;
}
