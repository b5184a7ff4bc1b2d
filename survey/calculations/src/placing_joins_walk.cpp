/*
 * Orders points into a walk by going from the start to the nearest point still waiting, and on
 * from there until none is left. Each point appears once, with its index and the leg from the stop
 * before. From 0 on a line, points at 5, -2 and 3 give indexes 1, 2, 0 with legs 2, 5, 2.
 */
#include "survey/calculations/placing_joins_walk.h"

#include <numeric>

#include "survey/entry/survey_tolerance.h"

std::vector<PlacingStop> surveyPlacingWalk(CalcPlanPoint start, std::span<const CalcPlanPoint> points) {
    std::vector<std::size_t> waiting(points.size());
    std::iota(waiting.begin(), waiting.end(), std::size_t{0});
    CalcPlanPoint here = start;
    std::vector<PlacingStop> stops;
    stops.reserve(points.size());
    while (!waiting.empty()) {
        // Farther than any two points of a survey lie apart; the first
        // waiting point is taken should none come nearer.
        double best = 2147483647.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const CalcPlanPoint& p = points[waiting[i]];
            const double d = surveyPlanDistance(here.y, here.x, p.y, p.x);
            if (surveyWithinRadius(d, best)) {
                best = d;
                at = i;
            }
        }
        const CalcPlanPoint& next = points[waiting[at]];
        stops.push_back({waiting[at], surveyPlanDistance(here.y, here.x, next.y, next.x)});
        here = next;
        // The last waiting index fills the gap, which saves shifting the rest; if the taken one is
        // itself last, it is just popped.
        waiting[at] = waiting.back();
        waiting.pop_back();
    }
    return stops;
}
