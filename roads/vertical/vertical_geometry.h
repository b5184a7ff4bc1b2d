#pragma once
// The numbers the vertical computations share.

struct VerticalPoint;

// Two values are one when they differ by no more than this of the second.
double verticalTolerance(double value);
// Percent from one VPI to the next; 0 when they are not apart.
double verticalGrade(const VerticalPoint& from, const VerticalPoint& to);

// A circular curve's circle: tangent to the back grade at the BVC, below
// the curve at a crest and above it at a sag.
struct VerticalCircle {
    double centreChainage = 0.0;
    double centreLevel = 0.0;
    double radius = 0.0;
    bool crest = true;
};
VerticalCircle verticalCircle(const VerticalPoint& v, double back, double front);
