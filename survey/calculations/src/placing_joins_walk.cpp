#include "survey/calculations/placing_joins_walk.h"

#include <numeric>

#include "survey/entry/survey_tolerance.h"

std::vector<PlacingStop> surveyPlacingWalk(double y, double x, std::span<const PlacingPosition> points) {
    std::vector<std::size_t> waiting(points.size());
    std::iota(waiting.begin(), waiting.end(), std::size_t{0});
    std::vector<PlacingStop> stops;
    stops.reserve(points.size());
    while (!waiting.empty()) {
        // Farther than any two points of a survey lie apart; the first
        // waiting point is taken should none come nearer.
        double best = 2147483647.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const PlacingPosition& p = points[waiting[i]];
            const double d = surveyPlanDistance(y, x, p.y, p.x);
            if (surveyWithinRadius(d, best)) {
                best = d;
                at = i;
            }
        }
        const PlacingPosition& next = points[waiting[at]];
        stops.push_back({waiting[at], surveyPlanDistance(y, x, next.y, next.x)});
        y = next.y;
        x = next.x;
        waiting[at] = waiting.back();
        waiting.pop_back();
    }
    return stops;
}
