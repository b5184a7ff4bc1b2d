// A geographical file's line as the conversion reads it: signs, minutes and
// seconds, missing fields, long names and lines.

#include <gtest/gtest.h>

#include <string>

#include "survey/conversions/geo_input_line.h"

namespace {

struct GeoLineCase {
    std::string line;
    std::string name;
    double latitude;
    double longitude;
    double height;
};

TEST(GeoInputLine, FieldsMakeTheNameAnglesAndHeight) {
    const std::string longName(120, 'L');
    const GeoLineCase cases[] = {
        {"P1,-26,0,0,29,0,0,100", "P1", -26, 29, 100},
        {"S,25,30,15,-28,15,36,1.5", "S", 25 + 30 / 60.0 + 15 / 3600.0, -(28 + 15 / 60.0 + 36 / 3600.0), 1.5},
        // The sign is the degrees field's own, so a zero there keeps it.
        {"H,-0,30,0,-0,0,36,0", "H", -0.5, -0.01, 0},
        {"M,10,30", "M", 10.5, 0, 0},
        {"", "", 0, 0, 0},
        {longName + ",1,0,0,2,0,0,3", longName.substr(0, 80), 1, 2, 3},
        // Cut at 80 characters, not bytes: the two-byte 80th stays whole.
        {std::string(79, 'L') + "\u00df,1,0,0,2,0,0,3", std::string(79, 'L') + "\u00df", 1, 2, 3},
        // A line far past 255 characters is read whole: its later fields stay in place.
        {"W," + std::string(300, '1') + "e-298,0,0,4,0,0,7", "W", 100.0 / 9, 4, 7},
    };
    for (const GeoLineCase& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const GeoInputPoint point = surveyReadGeoInputLine(c.line);
        EXPECT_EQ(point.name, c.name);
        EXPECT_NEAR(point.latitude, c.latitude, 1e-12);
        EXPECT_NEAR(point.longitude, c.longitude, 1e-12);
        EXPECT_DOUBLE_EQ(point.height, c.height);
    }
}

}  // namespace
