// Packed D.MMSS angles to radians, against values worked by hand:
// (degrees + minutes / 60 + seconds / 3600) x pi / 180.

#include <gtest/gtest.h>

#include "survey/entry/dms_angle.h"

namespace {

TEST(DmsAngle, SplitsDegreesMinutesAndSecondsWithTheSignOfTheValue) {
    const struct {
        double dms;
        double radians;
    } cases[] = {
        {25.3015, 0.4451316813107204},         // 25 30' 15"
        {-25.3015, -0.4451316813107204},       // the negative angle
        {25.30149999999, 0.4451316813107204},  // read to 1e-8 first: 25.3015
        {123.45678912, 2.1601740951688524},    // 123 45' 67.8912", the seconds to 1e-4
        {0.59599999, 0.017453292035129613},    // 0 59' 59.9999", kept short of a degree
        {10.006, 0.1748238134080987},          // 10 00' 60" is 10 01'
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(surveyDmsToRadians(c.dms), c.radians, 1e-15) << c.dms;
}

}  // namespace
