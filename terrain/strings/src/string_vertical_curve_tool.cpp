/*
 * Joins the curve fitting to the user's answers. Both insert routes settle a length first, typed
 * or worked out from a point, and end in stringsInsertVerticalCurve, the one place here that
 * applies a fit to the working vertices. A refusal or failure at any step returns false before
 * that happens.
 */
#include "string_vertical_curve_tool.h"

#include <cmath>
#include <string>

#include "core/defaults.h"
#include "core/messages.h"
#include "platform/ui/message_box.h"
#include "question_dlg.h"

bool stringsInsertVerticalCurve(UI_LIST& working, int a, int b, double length, HWND owner,
                                const CurvePreview& preview) {
    VerticalCurveFit fit;
    std::string message;
    // An empty message means the fit failed with nothing to tell, so the step ends without a box.
    if (!stringsFitVerticalCurve(working, a, b, length, fit, message)) {
        if (!message.empty())
            ErrorMessage(message.c_str(), owner);
        return false;
    }
    // The callback may be empty; the question is then asked with nothing drawn.
    if (preview)
        preview(fit.preview);
    if (MessageBox(owner, "Alter string as indicated?", "Alter String", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    stringsApplyVerticalCurve(working, a, fit);
    return true;
}

double stringsCurveLengthThroughPoint(const UI_LIST& working, int a, int b, double c, double z, HWND owner) {
    std::string message;
    const double length = stringsCurveLengthThrough(working, a, b, c, z, message);
    if (length == 0 && !message.empty())
        ErrorMessage(message.c_str(), owner);
    return length;
}

bool stringsAskCurveLength(double& length) {
    double value = coreGetJobDefaultDouble("TerrainStrings", "VCurveLen", 0);
    if (terrainAskQuestion("Insert Vertical Curve", "Specify the Curve Length", &value) == 0)
        return false;
    // Stored before the minimum is applied: typing 0 keeps 0 as the next default, while the caller
    // receives 0.001.
    coreSetJobDefaultDouble("TerrainStrings", "VCurveLen", value, 3);
    length = value < 0.001 ? 0.001 : value;
    return true;
}

bool stringsInsertCurveOfLength(UI_LIST& working, int a, int b, HWND owner, const CurvePreview& preview) {
    double length = 0;
    return stringsAskCurveLength(length) && stringsInsertVerticalCurve(working, a, b, length, owner, preview);
}

bool stringsInsertCurveThroughPoint(UI_LIST& working, int a, int b, double c, double z, HWND owner,
                                    const CurvePreview& preview) {
    const double length = stringsCurveLengthThroughPoint(working, a, b, c, z, owner);
    // Any error box has already been shown by the call above, so a zero length ends quietly here.
    if (std::fabs(length) <= 1e-12)
        return false;
    return stringsInsertVerticalCurve(working, a, b, length, owner, preview);
}
