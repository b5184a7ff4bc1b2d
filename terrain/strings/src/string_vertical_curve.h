#pragma once
// The vertical curves of the string long-section editor: the heights of the
// working vertices between two picked vertices replaced by a parabola that
// joins the grade arriving at the first and the grade leaving the second.
// Smoothing runs the curve from one picked vertex to the other; a curve of
// given length is symmetrical about the tangents' intersection, with straight
// grades out to the picked vertices; a curve through a point takes the length
// that puts it through the point. Chainages are the working chainages along
// the plan, grades in per cent. The graph's tool steps pick the vertices and
// draw the preview; the tool header's steps ask and tell the user.

#include <string>
#include <vector>

class CVertexEle;
class UI_LIST;

// A point of the profile: chainage across, elevation up.
struct CurvePoint {
    double chainage = 0;
    double z = 0;
};

// The fitted curve between working vertices a and b before it is applied.
struct VerticalCurveFit {
    double g1 = 0, g2 = 0;  // grade in, grade out
    CurvePoint pi, bvc, evc;
    int j = 0, k = 0;  // the positions in the copy the curve walks
    // Copies of working vertices a to b, their new elevations set.
    std::vector<CurvePoint> profile;
    // r, then the curve's vertices, then s: what the preview draws.
    std::vector<CurvePoint> preview;
};

// The intersection of the incoming tangent through r and the outgoing one
// through s; (0, 0) when they are parallel.
CurvePoint stringsTangentIntersection(double g1, const CurvePoint& r, double g2, const CurvePoint& s);
// The elevation at the chainage on the (unsymmetrical) parabola from BVC to
// EVC whose tangents meet at PI; the PI's elevation when either half has no
// length.
double stringsCurveElevation(double g1, const CurvePoint& bvc, double g2, const CurvePoint& evc,
                             const CurvePoint& pi, double chainage);

// Fits the curve of length L (0: smoothing from a to b) over the working
// vertices a to b. False when no curve fits: message then holds the error
// box's text, or is empty for a refusal without one (a picked vertex at an
// end of the string).
bool stringsFitVerticalCurve(const UI_LIST& working, int a, int b, double length, VerticalCurveFit& fit,
                             std::string& message);
// Gives working vertices a to b - 1 the fitted elevations; the end vertex
// keeps its own.
void stringsApplyVerticalCurve(UI_LIST& working, int a, const VerticalCurveFit& fit);

// The length of the symmetrical curve between a and b that passes through
// the point (chainage c, elevation z); 0 when there is none, message then
// holding the error box's text, or empty when a picked vertex is at an end
// of the string.
double stringsCurveLengthThrough(const UI_LIST& working, int a, int b, double c, double z, std::string& message);
