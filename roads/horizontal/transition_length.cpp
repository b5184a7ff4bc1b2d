// The shortest transition a curve's radius needs at the design speed, and
// the lane width it is worked from.

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "shell/design_section.h"
#include "shell/super_rate.h"

namespace {

// The run-off of the superelevation at 1 in n over the lanes it turns.
double RelativeGradientLength(CHorAlignment& alignment, double radius, double chainage) {
    // Field 1 of the criteria row is n and field 3 the greatest superelevation rate, 140 and 10
    // where absent.
    const char* super = alignment.SuperCriteria();
    const double n = coreGetFieldDouble(super, 140.0, 1, ',');
    const double maxRate = coreGetFieldDouble(super, 10.0, 3, ',');
    const double lanesFactor = dbfGetRoadDefaultDouble("DesignCriteria", "LanesFactor", 1.0);
    // The size of the radius picks the rate, and the cap holds whatever the lookup returns.
    const double rate = std::min(SuperRateForRadius(std::fabs(radius), maxRate), maxRate);
    // Without any superelevation there is nothing to run off.
    if (rate == 0.0)
        return 0.0;
    // Rate 10, width 3.4, factor 1 and n 140 give 10 * 3.4 * 140 / 100 = 47.6.
    double length = std::fabs(rate * (alignment.LaneWidthAt(chainage) * lanesFactor * n) / 100.0);
    if (dbfGetRoadDefaultInt("DesignCriteria", "GDM", 0) == 0) {
        char straight[64];
        dbfGetRoadDefault("DesignCriteria", "StraightSuper", "-2.0,-2.0", straight, sizeof straight);
        // A negative radius takes the first crossfall, any other the second. At -2 against rate 10
        // a fifth comes off, 47.6 to 38.08.
        const double crossfall = coreGetFieldDouble(straight, -2.0, radius < 0.0 ? 1 : 2, ',');
        // The normal crossfall's part of the run-off lies on the straight.
        length -= std::fabs(crossfall) * length / rate;
    }
    return length;
}

}  // namespace

// The radius may carry a sign, which matters only for the run-off's crossfall; the chainage serves
// only its lane width.
double CHorAlignment::MinTransitionLength(double radius, double chainage) {
    const char* criteria = HorizontalCriteria();
    if (criteria[0] == '\0')
        return 0.0;
    const double noTransitionFrom = coreGetFieldDouble(criteria, 24.0, 8, ',');
    const double size = std::fabs(radius);
    // A radius equal to the limit, within the tolerance, already needs no transition.
    if (size >= noTransitionFrom - coreTolerance(noTransitionFrom))
        return 0.0;
    double length = 0.0;
    if (dbfGetRoadDefaultInt("DesignCriteria", "TRH_L", 1) == 1) {
        length = RelativeGradientLength(*this, radius, chainage);
    } else {
        const double speed = roadDesignSpeed();
        const double q = dbfGetRoadDefaultDouble("DesignCriteria", "QFactor", 0.3);
        // Speed 100, radius 500 and q 0.3 give 1000000 / 7005, about 142.8.
        length = speed * speed * speed / (size * 46.7 * q);
    }
    // The cap holds for both methods: factor 24 at radius 500 allows about 109.5, so 142.8 is cut
    // to that.
    return std::min(length, std::sqrt(coreGetFieldDouble(criteria, 24.0, 9, ',') * size));
}

// Takes the first row, in reading order, whose chainage lies strictly beyond the given one: with
// rows at 100 and 200, chainage 100 reads the row at 200.
double CHorAlignment::LaneWidthAt(double chainage) {
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    double width = 0.0;
    bool found = false;
    roadReadDesignSection(m_designFile, "SuperElevation_Width", INT_MAX, [&](int, const char* row) {
        // The callback cannot end the reading, so later rows are passed over here.
        if (found || !(coreGetFieldDouble(row, 0.0, 1, ',') > chainage))
            return;
        found = true;
        width = dual ? coreGetFieldDouble(row, 3.4, 3, ',') + coreGetFieldDouble(row, 0.0, 4, ',')
                     : coreGetFieldDouble(row, 3.4, 2, ',');
    });
    // A width of zero counts as none and gives way to the design settings' lane width.
    return found && width != 0.0 ? width : horDesignSettings().laneWidth;
}
