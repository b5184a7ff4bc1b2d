#include "survey/entry/zenith_pair.h"

#include <cmath>
#include <numbers>

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"

int surveyReduceZenithPair(double& faceLeft, double faceRight, double rejectionLimit) {
    constexpr double kHalfPi = std::numbers::pi / 2;
    if (surveyIsZero(faceRight)) {
        // A zenith booked alone past half a turn was read on face right.
        faceLeft =
            faceLeft < std::numbers::pi - kSurveyTolerance ? kHalfPi - faceLeft : faceLeft - 3 * kHalfPi;
        return 1;
    }
    const double excess = faceLeft + faceRight - 2 * std::numbers::pi;
    if (surveyWithinRadius(std::fabs(excess), rejectionLimit)) {
        faceLeft = kHalfPi - (faceLeft - excess / 2);
        return 1;
    }
    CMDIFrameWnd* frame = surveyState().frame;
    ErrorMessage("Rejection limit exceeded", frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    return 0;
}
