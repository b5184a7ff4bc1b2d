#pragma once
// The vertical curves of the string long-section editor: the heights of the
// working vertices between two picked vertices replaced by a parabola that
// joins the grade arriving at the first and the grade leaving the second.
// Smoothing runs the curve from one picked vertex to the other; a curve of
// given length is symmetrical about the tangents' intersection, with straight
// grades out to the picked vertices; a curve through a point takes the length
// that puts it through the point. Chainages are the working chainages along
// the plan, grades in per cent. The graph's tool steps pick the vertices and
// draw the preview; these functions do the rest, their messages included.

#include <functional>
#include <string>
#include <vector>

#include "platform/win/windefs.h"

class CVertexEle;
class UI_LIST;

// A point of the profile: chainage across, elevation up.
struct CurvePoint {
    double chainage = 0;
    double z = 0;
};

// The prompts of the three tools after each pick (the first prompt of each
// is the frame's, shown when the tool is chosen).
constexpr const char* kSmoothEndPrompt = "Vertical Smooth: Indicate vertex at end of vertical curve";
constexpr const char* kSmoothStartPrompt = "Vertical Smooth: Indicate vertex at start of vertical curve";
constexpr const char* kCurveEndPrompt = "Vertical Curve: Indicate vertex at end of vertical curve";
constexpr const char* kCurveStartPrompt = "Vertical Curve: Indicate vertex at start of vertical curve";
constexpr const char* kCurvePointPrompt = "Vertical Curve: Indicate a point on the curve";

// The preview: a solid pen of this width and colour over the graph.
constexpr int kCurvePreviewWidth = 2;
constexpr COLORREF kCurvePreviewColour = RGB(0, 255, 0);

// The new profile drawn before the user confirms it, in profile points; the
// graph maps them to its pixels.
using CurvePreview = std::function<void(const std::vector<CurvePoint>& profile)>;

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

// The tool's whole step: fits, shows a failure in an error box over owner,
// draws the preview, asks "Alter string as indicated?" and applies on Yes.
// True when the working vertices were changed.
bool stringsInsertVerticalCurve(UI_LIST& working, int a, int b, double length, HWND owner,
                                const CurvePreview& preview);
// The length of the symmetrical curve between a and b that passes through
// the point (chainage c, elevation z); 0, after an error box, when there is
// none (nothing shown when a picked vertex is at an end of the string).
double stringsCurveLengthThroughPoint(const UI_LIST& working, int a, int b, double c, double z, HWND owner);

// The length asked for the curve of given length ("Insert Vertical Curve",
// the last length typed offered and kept in [TerrainStrings] VCurveLen); a
// length below 0.001 is raised to it. False on Cancel.
bool stringsAskCurveLength(double& length);
// The curve of given length's last step: the length asked, and the curve
// inserted on OK. True when the working vertices were changed.
bool stringsInsertCurveOfLength(UI_LIST& working, int a, int b, HWND owner, const CurvePreview& preview);
// The point curve's last step: the length through the point, and the curve
// inserted when there is one. True when the working vertices were changed.
bool stringsInsertCurveThroughPoint(UI_LIST& working, int a, int b, double c, double z, HWND owner,
                                    const CurvePreview& preview);
