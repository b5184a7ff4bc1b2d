#pragma once
// One line of a geographical points file: name, latitude and longitude each
// as degrees, minutes and seconds, and height, separated by commas. A
// missing field reads as 0 (an empty name).

#include <string>

// Names longer than this are cut.
constexpr int kGeoInputNameLength = 80;

struct GeoInputPoint {
    std::string name;
    double latitude = 0;   // decimal degrees, negative south
    double longitude = 0;  // decimal degrees, negative west
    double height = 0;
};

// The line, read whole, as a point. A "-" opening the degrees field makes the
// angle negative, so "-0,30,0" is half a degree south or west.
GeoInputPoint surveyReadGeoInputLine(const std::string& line);
