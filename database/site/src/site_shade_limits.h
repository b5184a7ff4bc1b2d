#pragma once
// The slope classes' and height bands' limits with their tolerances worked
// out once a run: every triangle's class and every strip's band is found by
// comparing against them, class by class.

#include "database/points/site_shading_settings.h"

struct ShadeEdge {
    double low, high;
    double lowBelow, highBelow;  // less tol of the limit
    double lowAbove, highAbove;  // plus it
};

struct ShadeLimits {
    explicit ShadeLimits(const SiteShadingSettings& s);
    ShadeEdge slope[kShadeClasses];
    ShadeEdge height[kShadeClasses];
};
