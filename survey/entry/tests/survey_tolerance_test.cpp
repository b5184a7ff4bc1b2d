// Distances against a radius with the survey commands' tolerance: a point on
// the radius, or within 1e-12 of it, lies outside.

#include <gtest/gtest.h>

#include "survey/entry/survey_tolerance.h"

namespace {

TEST(SurveyTolerance, APointOnTheRadiusLiesOutsideIt) {
    const struct {
        double d, r;
        bool within;
    } cases[] = {
        {0.4, 0.5, true},
        {0.5, 0.5, false},
        {0.5 - 5e-13, 0.5, false},
        {0.5 - 1e-11, 0.5, true},
        // The relative part: 1e-7 short of a million is still on the radius.
        {1e6 - 1e-5, 1e6, true},
        {1e6 - 1e-7, 1e6, false},
        {0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(surveyWithinRadius(c.d, c.r), c.within) << c.d << " " << c.r;
    EXPECT_EQ(surveyPlanDistance(1, 2, 4, 6), 5);
    EXPECT_TRUE(surveyIsZero(1e-12));
    EXPECT_TRUE(surveyIsZero(-1e-12));
    EXPECT_FALSE(surveyIsZero(1.1e-12));
}

}  // namespace
