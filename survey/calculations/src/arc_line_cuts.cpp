#include "survey/calculations/arc_line_cuts.h"

#include <cmath>
#include <initializer_list>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

ArcLineCuts surveyArcLineCuts(CalcPlanPoint station, double direction, CalcPlanPoint centre, double radius) {
    double distance = 0, towardsCentre = 0;
    coreSurvJoin(station.y, station.x, centre.y, centre.x, distance, towardsCentre);
    const double offSight = towardsCentre - direction;
    // The centre's distance from the sight line, and the foot of that
    // perpendicular along the sight from the station.
    const double h = std::fabs(distance * std::sin(offSight));
    const double foot = distance * std::cos(offSight);
    // Written so that a NaN from points too far apart fails as a miss.
    if (!(h <= radius + coreTolerance(radius)))
        return {};
    const bool outside = distance > radius + coreTolerance(radius);
    if (outside && foot < 0)
        return {};
    // Half the chord. A sight grazing within the tolerance has none, so
    // that its two cuts are one: the square root would magnify the rounding
    // of h into micrometres. The sine rule's t = R·sin(δ ± ψ)/sin δ gives
    // the same cuts but loses them for a sight through the centre, where
    // sin δ is 0.
    const double halfChord = coreNear(h, radius) ? 0.0 : std::sqrt(std::fmax(0.0, (radius - h) * (radius + h)));
    ArcLineCuts cuts;
    // Signed distances along the sight: a negative one lies behind the station.
    coreSurvPolar(station.y, station.x, direction, foot + halfChord, cuts.first.y, cuts.first.x);
    coreSurvPolar(station.y, station.x, direction, foot - halfChord, cuts.second.y, cuts.second.x);
    for (const CalcPlanPoint& cut : {cuts.first, cuts.second})
        if (!std::isfinite(cut.x) || !std::isfinite(cut.y))
            return {};
    cuts.intersect = true;
    return cuts;
}
