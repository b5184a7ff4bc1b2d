#include "survey/adjustments/traverse_angles.h"

#include <cmath>
#include <numbers>

#include "survey/entry/survey_tolerance.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * std::numbers::pi;
}  // namespace

double surveyMeanDirection(double faceLeft, double faceRight) {
    if (surveyIsZero(faceRight))
        return faceLeft;
    double right = faceRight + kPi;
    if (right > kTurn - kSurveyTolerance)
        right -= kTurn;
    double left = faceLeft;
    // Readings either side of the zero direction meet above it.
    if (std::fabs(left - right) > kPi) {
        if (left < right)
            left += kTurn;
        else
            right += kTurn;
    }
    double mean = (left + right) / 2;
    if (mean > kTurn - kSurveyTolerance)
        mean -= kTurn;
    // What the tolerance left just below zero is the zero direction itself.
    return mean < 0 ? 0.0 : mean;
}

double surveyVerticalAngle(double faceLeft, double faceRight) {
    if (surveyIsZero(faceLeft) && surveyIsZero(faceRight))
        return 0.0;
    // No face-left zenith reads 0 (straight up): a face right booked alone
    // is a full turn less its face-left reading.
    const double zenith = surveyIsZero(faceLeft) ? kTurn - faceRight
                          : !surveyIsZero(faceRight) && faceRight != faceLeft ? (faceLeft - faceRight + kTurn) / 2
                                                                               : faceLeft;
    // A face-right zenith booked alone in the face-left column lies past half a turn.
    return zenith < kPi - kSurveyTolerance ? kPi / 2 - zenith : zenith - 3 * kPi / 2;
}

double surveyFullTurn(double angle) {
    angle = std::fmod(angle, kTurn);
    if (angle < 0)
        angle += kTurn;
    return angle >= kTurn ? 0.0 : angle;
}

double surveyHalfTurn(double angle) {
    angle = surveyFullTurn(angle);
    return angle > kPi ? angle - kTurn : angle;
}
