#pragma once
// The numbers the vertical computations share.

struct VerticalPoint;

// Two values are one when they differ by no more than this of the second.
double verticalTolerance(double value);
// Percent from one VPI to the next; 0 when they are not apart.
double verticalGrade(const VerticalPoint& from, const VerticalPoint& to);

// The level of a parabolic curve x along it from its start, given the VPI's
// level, the back and front grades (percent) and the curve's lengths before
// and after the VPI; unsymmetrical when those differ. With nothing before
// the VPI the road takes the front grade from it, the VPI its high or low
// point.
double verticalParabolaLevel(double level, double back, double front, double before, double after, double x);

// A circular curve's circle: tangent to the back grade at the BVC, below
// the curve at a crest and above it at a sag.
struct VerticalCircle {
    double centreChainage = 0.0;
    double centreLevel = 0.0;
    double radius = 0.0;
    bool crest = true;
};
VerticalCircle verticalCircle(const VerticalPoint& v, double back, double front);

// The design criteria's part a new VPI's curve is sized by.
struct VerticalCurveCriteria {
    bool checkOn = false;
    double crestK = 0.0;
    double sagK = 0.0;
    double minLength = 0.0;
};
// The shortest curve the criteria allow between the grades (percent): the
// change of grade times the sag's or the crest's least K.
double verticalMinimumCurveLength(double back, double front, const VerticalCurveCriteria& criteria);
// A VPI inserted between the grades gets this curve value: the longer of
// that curve and the least curve length, as a radius when curves are
// circular; 0 with the check off or where no VPI may go (placeable false:
// outside the alignment or on a VPI).
double verticalDefaultCurveValue(double back, double front, const VerticalCurveCriteria& criteria, bool circular,
                                 bool placeable);
