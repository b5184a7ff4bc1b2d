#pragma once
// A line of the mining-grid conversion's input file: name, old Y, old X and
// height, comma-separated; a missing field reads as 0 (an empty name).

#include <string>
#include <string_view>

struct GoldfieldsPoint {
    std::string name;  // at most kGoldfieldsNameMax characters
    double y = 0;
    double x = 0;
    double height = 0;
};

constexpr int kGoldfieldsNameMax = 80;

// The point of the line, whole however long (the name cut to its most).
// False for a line to pass over: both coordinates zero (a blank line among
// them), or a coordinate or height that is no finite number.
bool surveyReadGoldfieldsLine(std::string_view line, GoldfieldsPoint& point);
