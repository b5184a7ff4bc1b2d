#pragma once
// The traverse reduction's lines in the output window.

#include <string>

// An angle as degrees, minutes and rounded seconds with the book's separator
// between them ("%3d%c%02d%c%02d"); the degrees carry the sign of a negative
// angle, a minus before a zero too.
std::string surveyTraverseAngle(double radians);
// The same with the given separator; zeroPadded false pads the minutes and
// seconds with blanks instead ("%3d %2d %2d" with a blank separator).
std::string surveyListAngle(double radians, char separator, bool zeroPadded = true);
// The angle reduced below a full turn first.
std::string surveyTraverseDirection(double radians);

// Whether the drawing uses north-east coordinates: listings give x first.
bool surveyListNorthEast();
// The two coordinates of a point in listing order: x first in a north-east
// drawing, y first otherwise.
void surveyTraverseListOrder(double y, double x, double& first, double& second);
// The axis letters and the y and x values of a coordinate line in listing
// order (the first letter heads y).
void surveyTraverseListAxes(double dy, double dx, char& firstLetter, double& first, char& secondLetter,
                            double& second);
