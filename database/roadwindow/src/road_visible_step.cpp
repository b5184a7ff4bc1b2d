/*
 * Rounds the step up to whole spacings: spacing 10 and unit 25 give 30.
 */
#include "road_visible_step.h"

#include <cmath>

double VisibleStep(double spacing, double unit) {
    return spacing >= unit ? spacing : spacing * std::ceil(unit / spacing);
}
