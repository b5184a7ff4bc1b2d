#pragma once
// How a double polar is listed: the correction factor, each station with
// its observations as typed, its oriented direction, reduced distance and
// provisional point, then the proportional error and misclosure and the
// point kept.

#include <string>

#include "survey/calculations/double_polar.h"

struct DoublePolarStation {
    std::string name;
    // As typed: the direction before its correction.
    DoublePolarSight sight;
};

// factor in metres per kilometre; target: the new point's name.
void surveyListDoublePolar(const DoublePolarStation& first, const DoublePolarStation& second, double factor,
                           const DoublePolarFix& fix, const std::string& target);
