/*
 * Checks a solved control network against its observations and writes the result to the output
 * window. The check puts the final coordinates, the last iteration's orientations and the
 * residuals together again and reports what does not close. The final listing sets the adjusted
 * coordinates beside those still in the database, and the ellipses come from the inverse that the
 * last iteration left. All of it needs a converged solution, since the rows and residuals are
 * filled only then.
 */
#include "survey/adjustments/control_listing.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"

namespace {

// A line longer than 511 characters is cut to fit the buffer.
void Write(COutputWnd& output, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    output.Add(line);
}

// Degrees, minutes and whole seconds with the book's separator; an angle
// below a degree keeps its sign.
std::string AngleText(double radians, int width) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = controlBookSettings().dmsSeparator;
    // A whole number of degrees cannot carry a sign at zero: minus 5 minutes 10 seconds breaks
    // into 0 degrees, so "-0" is written for it. An angle that rounds to nothing stays a plain 0.
    const std::string degreeText =
        radians < 0 && degrees == 0 && (minutes != 0 || seconds != 0) ? "-0" : std::to_string(degrees);
    char text[48];
    std::snprintf(text, sizeof text, "%*s%c%02d%c%02d", width, degreeText.c_str(), separator, std::abs(minutes),
                  separator, std::abs(seconds));
    return text;
}

// The small margins let a value equal to the accuracy pass in spite of rounding.
bool Beyond(double q, double accuracy) {
    return std::fabs(q) > accuracy + accuracy * 1e-12 + 1e-12;
}

}  // namespace

bool surveyControlCheckObservations(const ControlNetwork& network, const ControlSolution& solution,
                                    const NetAdjustWeights& weights, COutputWnd& output) {
    // A weight is the inverse of an accuracy: a distance weight of 50 allows 0.02, and a direction
    // weight of 0.5 allows 2, divided by kSurveyRho to give radians.
    const double sigmaDirection = 1 / weights.direction / kSurveyRho;
    const double sigmaDistance = 1 / weights.distance;
    bool passed = true;
    for (std::size_t i = 0; i < solution.rows.size(); ++i) {
        // Row i and residual i belong together, and the residuals have already had their weights
        // divided out by the solver.
        const ControlSystemRow& row = solution.rows[i];
        const ControlSight& sight = network.sights[row.sight];
        const NetworkStation& s = network.stations[sight.from];
        const NetworkStation& t = network.stations[sight.to];
        double d = 0, bearing = 0;
        coreSurvJoin(s.y, s.x, t.y, t.x, d, bearing);
        if (row.direction) {
            // The set-up's correction comes out of the solution scaled by kSurveyRho, the
            // orientation it corrects is in radians. The remainder takes out whole turns, so a
            // difference just under a full turn becomes a small negative one.
            double q = std::remainder(bearing - sight.mean - solution.orientations[sight.setup] -
                                          solution.solution[sight.setup] / kSurveyRho,
                                      2 * std::numbers::pi);
            q -= solution.residuals[i] / kSurveyRho;
            if (Beyond(q, sigmaDirection)) {
                Write(output, "  Error in direction check %s to %s = %s", s.name.c_str(), t.name.c_str(),
                      AngleText(q, 4).c_str());
                passed = false;
            }
        } else {
            const double q = d - sight.horizontal - solution.residuals[i];
            if (Beyond(q, sigmaDistance)) {
                Write(output, "  Error in distance check %s to %s = %.3lf", s.name.c_str(), t.name.c_str(), q);
                passed = false;
            }
        }
    }
    return passed;
}

void surveyControlFinalListing(const ControlNetwork& network, COutputWnd& output) {
    output.Add("  Final Horizontal Adjustment");
    output.Add("  ===========================");
    output.NewLine();
    output.Add("                   <--- Provisional ----> <------ Final ------->");
    output.Add("  Name             Y Coord    X Coord     Y Coord    X Coord       dY      dX");
    output.Add("  ================ ========== =========== ========== =========== ======= =======");
    for (const NetworkStation& station : network.stations) {
        if (station.free == 0) {
            Write(output, "  %-16s                        %10.3lf %11.3lf", station.name.c_str(), station.y, station.x);
            continue;
        }
        char name[17] = {};
        station.name.copy(name, 16);
        // The provisional values come from the database because the iterations have overwritten
        // those in the network.
        SURVCOORD stored{};
        unsigned ref = 0;
        dbfFindName(name, ref, stored);
        Write(output, "  %-16s %10.3lf %11.3lf %10.3lf %11.3lf %7.3lf %7.3lf", station.name.c_str(), stored.y,
              stored.x, station.y, station.x, station.y - stored.y, station.x - stored.x);
    }
    output.NewLine();
}

std::vector<ErrorEllipse> surveyControlEllipses(const ControlNetwork& network, const ControlSolution& solution,
                                                COutputWnd& output) {
    output.Add("  Error Ellipse Details");
    output.Add("  =====================");
    output.NewLine();
    output.Add("  Name             Semi-Major Semi-Minor Angle");
    output.Add("  ---------------- ---------- ---------- ---------");
    const std::size_t u = static_cast<std::size_t>(network.Unknowns());
    std::vector<ErrorEllipse> ellipses;
    for (const NetworkStation& station : network.stations) {
        if (station.free == 0)
            continue;
        // The set-ups' orientations take the first columns, then each free station an x and y
        // pair. With 3 set-ups and unknown 2 the x column is 7 and the y column 8; for u = 9 the
        // three elements are 70, 80 and 79.
        const std::size_t xi = static_cast<std::size_t>(network.Setups() + 2 * station.unknown);
        const double qxx = solution.inverse[xi * u + xi];
        const double qyy = solution.inverse[(xi + 1) * u + xi + 1];
        const double qxy = solution.inverse[(xi + 1) * u + xi];
        const EllipseAxes axes = surveyEllipseAxes(qxx, qyy, qxy, solution.sigma0);
        // The same cofactors give the listed axes and the drawn ellipse, which is centred on the
        // adjusted position.
        ellipses.push_back(surveyErrorEllipse(qxx, qyy, qxy, solution.sigma0, station.y, station.x));
        Write(output, "  %-16s   %8.5lf   %8.5lf %s", station.name.c_str(), axes.semiMajor, axes.semiMinor,
              AngleText(axes.bearing, 3).c_str());
    }
    output.NewLine();
    return ellipses;
}
