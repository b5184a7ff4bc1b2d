// A PI's label: its name, or the first design-criteria warning its curve
// earns at the road's design speed, as a listing line or a drawing label.

#include <cmath>
#include <cstdio>
#include <string>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "core/string_functions.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The horizontal criteria line's fields.
struct CurveCriteria {
    double minRadius, minLength, maxLength;
    double smallDeflection, smallDeflectionIncrement;
    double compoundRatio, brokenBackStraight;
};

CurveCriteria ReadCurveCriteria(const char* line) {
    CurveCriteria c{};
    c.minRadius = coreGetFieldDouble(line, 0.0, 1, ',');
    c.minLength = coreGetFieldDouble(line, 0.0, 2, ',');
    c.maxLength = coreGetFieldDouble(line, 0.0, 3, ',');
    c.smallDeflection = coreGetFieldDouble(line, 0.0, 4, ',');
    c.smallDeflectionIncrement = coreGetFieldDouble(line, 0.0, 5, ',');
    c.compoundRatio = coreGetFieldDouble(line, 0.0, 6, ',');
    c.brokenBackStraight = coreGetFieldDouble(line, 0.0, 7, ',');
    return c;
}

// The two forms of one warning.
struct Warning {
    // An empty listing means no warning so far. The later checks test it, so each warning has to
    // fill it or a later one would take its place.
    std::string listing;
    std::string label;
    // The overlap with the next curve is told but keeps the centre-line pen.
    bool warningPen = true;
};

// Text beyond 511 characters is cut off. The values go straight to snprintf, so names must be
// passed as plain character pointers, not as std::string.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

// The text goes into the buffer and the pen to draw it with is returned. The checks run in a fixed
// order and the first to fail decides the label, so a curve with several faults shows just one.
int CHorAlignment::CurveLabel(int pi, char* buffer, int size, int listing) {
    const HorCurveRec& curve = m_rows[pi];
    // A leading asterisk is not part of the name shown.
    const char* name = curve.name[0] == '*' ? curve.name + 1 : curve.name;
    const int centreLinePen = roadModules().horizontal.centreLinePen;
    const int last = horState().piCount - 1;
    const char* line = HorizontalCriteria();
    // The end points have no curve to check. Stopping at them also ensures that the row after this
    // one, read further down, is within the alignment.
    if (pi <= 0 || pi >= last || line[0] == '\0' || horDesignSettings().designOn == 0) {
        coreStrncpy(buffer, name, static_cast<std::size_t>(size));
        return centreLinePen;
    }

    const CurveCriteria c = ReadCurveCriteria(line);
    const double radius = curve.radius;
    // The whole deflection is used, with nothing taken off for transitions: a radius of 500
    // turning through 0.2 counts as 100 long.
    const double length = radius * curve.deflection;
    double minLength = c.minLength;
    // A least length of 150, an angle of 5 and an increment of 30 require 300 of every curve
    // deflecting less than 5 degrees.
    if (curve.deflection < c.smallDeflection * kDegree)
        minLength += c.smallDeflectionIncrement * std::floor(c.smallDeflection);
    Warning w;
    if (radius < c.minRadius) {
        w = {Formatted("  Warning: Radius < design criteria of %.2fm.", c.minRadius),
             Formatted("%s\\NThe radius of %.2f is less \\Nthan the minimum radius of %.2f", name, radius,
                       c.minRadius)};
    } else if (length > c.maxLength) {
        w = {Formatted("  Warning: Curve length > design criteria of %.2fm", c.maxLength),
             Formatted("%s\\NCurve Length of %.2f is greater \\Nthan the maximum of %.2f", name, length,
                       c.maxLength)};
    } else if (length < minLength) {
        w = {
            Formatted("  Warning: Curve length < design criteria %.2fm", minLength),
            Formatted("%s\\NCurve length %.2f is less \\Nthan the minimum of %.2f", name, length, minLength)};
    }
    if (w.listing.empty()) {
        // The requirement is taken at the middle of the arc, with the radius signed by the turn.
        // It is rounded to three decimals and then eased by the tolerance, so a transition entered
        // as exactly the required length is not flagged for its last binary digits.
        const double minTransition = coreRoundValue(
            MinTransitionLength(curve.turn * radius, (curve.bcChainage + curve.ecChainage) / 2.0), 3);
        const double shortest = minTransition - coreTolerance(minTransition);
        if (curve.trIn < shortest || curve.trOut < shortest)
            w = {Formatted("  Warning: Transition lengths < design criteria of %.2fm", minTransition),
                 Formatted("%s\\NTransition lengths of %.2f are less than the minimum of %.2f", name,
                           curve.trIn, minTransition)};
    }
    // The checks against the next curve; the last PI has none.
    const HorCurveRec& next = m_rows[pi + 1];
    // Only two curves turning the same way can be compound or broken-back, and the next PI must
    // itself be an interior one.
    if (w.listing.empty() && pi + 1 < last && next.turn == curve.turn) {
        // A curve without transitions has its btc and etc chainages set equal to its bc and ec, so
        // this difference holds for both kinds. It is negative when the curves overlap.
        const double straight = next.btcChainage - curve.etcChainage;
        // Less than 2 between the curves counts as touching, and they are judged by their radii; a
        // longer straight is judged by its length.
        if (straight < 2.0 - coreTolerance(2.0)) {
            const double ratio = c.compoundRatio;
            // Dividing both ways makes the order of the curves irrelevant: 300 followed by 600
            // gives 0.5 and 2, and the 2 exceeds a ratio of 1.5.
            if (radius / next.radius > ratio || next.radius / radius > ratio) {
                const double larger = std::fmax(radius, next.radius);
                const double smaller = std::fmin(radius, next.radius);
                w = {Formatted("  Warning: Compound Curve, R.ratio between adjacent curves > %.3f", ratio),
                     Formatted("%s\\NCompound curve adjacent radii\\N(R1 = %.2f) / (R2 = %.2f) > %.3f", name,
                               larger, smaller, ratio)};
            }
        } else if (straight < c.brokenBackStraight) {
            w = {
                Formatted("  Warning: Tagent length between Broken-back curves < %.2f", c.brokenBackStraight),
                Formatted("%s\\NBroken-back curves\\NTangent of %.2f is less than %.2f", name, straight,
                          c.brokenBackStraight)};
        }
    }
    // This covers curves turning either way. An overlapping pair with the same turn gets here only
    // if its radii passed the ratio check above.
    if (w.listing.empty() && pi + 1 < last && next.btcChainage < curve.etcChainage)
        w = {"  Warning: This curve overlaps with the next curve.",
             Formatted("%s\\NThis curve overlaps with the next curve", name), false};

    if (w.listing.empty()) {
        coreStrncpy(buffer, name, static_cast<std::size_t>(size));
        return centreLinePen;
    }
    // Both forms were made together; a non-zero listing picks the one-line form.
    coreStrncpy(buffer, (listing != 0 ? w.listing : w.label).c_str(), static_cast<std::size_t>(size));
    return w.warningPen ? horDesignSettings().warningPen : centreLinePen;
}
