#include "survey/entry/zenith_pair.h"

#include <cmath>
#include <numbers>

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"

namespace {

// A zenith past half a turn was read on face right: booked alone on face
// left, or the two faces booked in each other's columns.
double ElevationOf(double zenith) {
    constexpr double kHalfPi = std::numbers::pi / 2;
    return zenith < std::numbers::pi - kSurveyTolerance ? kHalfPi - zenith : zenith - 3 * kHalfPi;
}

}  // namespace

int surveyReduceZenithPair(double& faceLeft, double faceRight, double rejectionLimit) {
    if (surveyIsZero(faceRight)) {
        faceLeft = ElevationOf(faceLeft);
        return 1;
    }
    const double excess = faceLeft + faceRight - 2 * std::numbers::pi;
    if (surveyWithinRadius(std::fabs(excess), rejectionLimit)) {
        faceLeft = ElevationOf(faceLeft - excess / 2);
        return 1;
    }
    CMDIFrameWnd* frame = surveyState().frame;
    ErrorMessage("Rejection limit exceeded", frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    return 0;
}
