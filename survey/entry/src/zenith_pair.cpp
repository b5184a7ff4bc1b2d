#include "survey/entry/zenith_pair.h"

#include <cmath>
#include <numbers>

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"

namespace {
// Survey values count as zero, and distances as within a limit, by this
// much relative and absolute.
constexpr double kTolerance = 1e-12;
}  // namespace

int surveyReduceZenithPair(double& faceLeft, double faceRight, double rejectionLimit) {
    constexpr double kHalfPi = std::numbers::pi / 2;
    if (std::fabs(faceRight) <= kTolerance) {
        faceLeft = kHalfPi - faceLeft;
        return 1;
    }
    const double excess = faceLeft + faceRight - 2 * std::numbers::pi;
    if (rejectionLimit - (std::fabs(rejectionLimit) * kTolerance + kTolerance) > std::fabs(excess)) {
        faceLeft = kHalfPi - (faceLeft - excess / 2);
        return 1;
    }
    CMDIFrameWnd* frame = surveyState().frame;
    ErrorMessage("Rejection limit exceeded", frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    return 0;
}
