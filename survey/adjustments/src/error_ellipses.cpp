/*
 * Turns 2x2 cofactor blocks into error ellipses and keeps one set of them on the CAD window until
 * its function ends. The axes come from the eigenvalues of the block; the ellipse record adds the
 * centre, the end of the major axis and the rotation for drawing. Showing a set hooks the window
 * function, fills the shared list and installs the redraw, in that order, because the end code of
 * an earlier display clears the list and takes its redraw away.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "survey/adjustments/network_shared.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr const char* kEllipsePrompt = "Error ellipses displayed...Press ESC to cancel";

std::vector<ErrorEllipse>& Shown() {
    static std::vector<ErrorEllipse> ellipses;
    return ellipses;
}

void ReleasePrompt(CCadWindow& cad) {
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

}  // namespace

// The semi-axes follow from the eigenvalues half + h and half - h, and the bearing runs from x
// towards y. With qxx 4, qyy 1, qxy 0 and sigma0 1, half is 2.5 and h 1.5, so the semi-axes are 2
// and 1, the bearing 0 and the ratio 2.
EllipseAxes surveyEllipseAxes(double qxx, double qyy, double qxy, double sigma0) {
    const double half = (qxx + qyy) / 2;
    const double h = std::sqrt((qxx - qyy) * (qxx - qyy) / 4 + qxy * qxy);
    const double major = half + h;
    // Rounding may take the minor eigenvalue of a thin block below zero.
    const double minor = std::max(half - h, 0.0);
    const double variance = sigma0 * sigma0;
    EllipseAxes axes;
    axes.semiMajor = std::sqrt(std::max(major * variance, 0.0));
    axes.semiMinor = std::sqrt(minor * variance);
    axes.bearing = 0.5 * std::atan2(2 * qxy, qxx - qyy);
    axes.ratio = minor > 0 ? std::sqrt(major / minor) : 1.0;
    return axes;
}

ErrorEllipse surveyErrorEllipse(double qxx, double qyy, double qxy, double sigma0, double y, double x) {
    const EllipseAxes axes = surveyEllipseAxes(qxx, qyy, qxy, sigma0);
    ErrorEllipse e;
    e.centreY = y;
    e.centreX = x;
    e.axisY = y + axes.semiMajor * std::sin(axes.bearing);
    e.axisX = x + axes.semiMajor * std::cos(axes.bearing);
    e.majorAxis = 2 * axes.semiMajor;
    e.ratio = axes.ratio;
    // The bearing counts from x, which is up in the window, so a bearing of 0 becomes a rotation
    // of 90 degrees.
    e.rotation = 90 - axes.bearing * 180 / std::numbers::pi;
    return e;
}

void surveyShowEllipses(std::vector<ErrorEllipse> ellipses) {
    CCadWindow* cad = surveyState().cad;
    // Hooking ends a display still running, which lets its set go first.
    if (cad != nullptr)
        cad->FunctionHook(surveyEllipseHook);
    Shown() = std::move(ellipses);
    dbfSetRedrawHook(surveyEllipseRedraw);
    if (cad != nullptr)
        cad->gsRefresh();
}

const std::vector<ErrorEllipse>& surveyShownEllipses() {
    return Shown();
}

void surveyEllipseRedraw(_bsRECT*) {
    CCadWindow* cad = surveyState().cad;
    if (cad == nullptr)
        return;
    const long pen = surveyState().defaultPen;
    // The window runs across in y and up in x.
    for (const ErrorEllipse& e : Shown())
        cad->gsDisplayEllipse(e.centreY, e.centreX, e.axisY, e.axisX, e.ratio, e.rotation, pen, 1, 0, nullptr);
}

void surveyEllipseHook(CCadWindow* cad, short code, double, double) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            cad->gsSetPrompt(kEllipsePrompt);
            break;
        // The set and its redraw stay in place, so the ellipses are still drawn while suspended.
        case kCodeSuspend:
            ReleasePrompt(*cad);
            break;
        case kCodeEnd:
            // Another display hooking its function over the ellipses has
            // installed its redraw first.
            if (dbfGetRedrawHook() == surveyEllipseRedraw)
                dbfSetRedrawHook(nullptr);
            ReleasePrompt(*cad);
            Shown().clear();
            Shown().shrink_to_fit();
            // What the display drew goes from the screen with it.
            cad->gsRefresh();
            break;
        default:
            break;
    }
}
