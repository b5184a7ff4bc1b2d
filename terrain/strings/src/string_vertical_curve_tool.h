#pragma once
// The vertical curve tools' steps with the user: the prompts after each
// pick, the preview's pen, the length asked, the failure told and the
// change confirmed before the working vertices take the fitted curve.

#include <functional>
#include <vector>

#include "platform/win/windefs.h"
#include "string_vertical_curve.h"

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
