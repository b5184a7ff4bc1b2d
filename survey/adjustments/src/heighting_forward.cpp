// Forward and simultaneous heighting: height differences from one pair of
// stations at each "Process".

#include <cmath>
#include <optional>
#include <string>

#include "core/messages.h"
#include "database/points/survey_coord.h"
#include "survey/adjustments/heighting.h"
#include "survey/adjustments/heighting_dialog_runners.h"
#include "survey/adjustments/heighting_listing.h"
#include "survey/adjustments/heighting_points.h"
#include "survey/entry/curvature_refraction.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/entry/zenith_pair.h"
#include "survey/fieldbooks/field_book.h"

namespace {

// Two stations of one observation. Equal names look nothing up: both stay
// empty, so the plan distance is 0.
struct StationPair {
    // With equal names firstRef also stays 0.
    SURVCOORD first{};
    SURVCOORD second{};
    unsigned firstRef = 0;
    double distance = 0;
    double curvature = 0;
};

// kNo has already told the user which point is missing. kSamePoint is two different names that
// lead to one database point, and shows no message. kYes includes the case of equal names.
enum class PairFound { kNo, kSamePoint, kYes };

PairFound LookUpPair(const std::string& first, const std::string& second, StationPair& pair) {
    if (first != second) {
        pair.firstRef = surveyHeightingLookUp(first, pair.first);
        if (pair.firstRef == 0) {
            ErrorMessage("Base point not found", surveyFieldBookOwner());
            return PairFound::kNo;
        }
        const unsigned secondRef = surveyHeightingLookUp(second, pair.second);
        if (secondRef == 0) {
            ErrorMessage("Target point not found", surveyFieldBookOwner());
            return PairFound::kNo;
        }
        if (secondRef == pair.firstRef)
            return PairFound::kSamePoint;
    }
    // The distance comes from the stored coordinates, not from a measurement, so the points' plan
    // positions must be right before heights are carried between them.
    pair.distance = surveyPlanDistance(pair.first.y, pair.first.x, pair.second.y, pair.second.x);
    pair.curvature = surveyCurvatureRefraction(pair.distance);
    return PairFound::kYes;
}

// Lists the circle readings as they were booked, not the reduced angle the difference was worked
// from.
void WriteObservation(const char* name, double left, double right, double distance, double instrument,
                      double target, double curvature, double difference) {
    surveyOutputLine("  %-16s   %s  %s  %10.3lf %7.3lf %7.3lf %5.3lf %9.3lf", name,
                     surveyHeightingReading(left).c_str(), surveyHeightingReading(right).c_str(), distance,
                     instrument, target, curvature, difference);
}

// One press of Process. False, for a pair not usable or readings rejected, lists nothing and
// leaves the dialog's focus where it is.
bool ProcessForward(std::optional<unsigned>& lastBase) {
    const HeightingCommandSettings& s = heightingCommandSettings();
    StationPair pair;
    if (LookUpPair(s.baseStation, s.targetStation, pair) != PairFound::kYes)
        return false;
    double angle = s.circleLeft;
    // `angle` goes in as the circle left reading and comes out as the reduced vertical angle; a
    // result of 0 means the pair was refused.
    if (surveyReduceZenithPair(angle, s.circleRight, s.rejectionLimit) == 0)
        return false;
    // Rise along the sight, plus instrument height, less target height, plus curvature and
    // refraction. With 100 m, a tangent of 0.05, heights 1.5 and 1.8 and a correction of 0.001
    // this gives 5 + 1.5 - 1.8 + 0.001 = 4.701.
    const double difference =
        pair.distance * std::tan(angle) + s.instrumentHeight - s.targetHeight + pair.curvature;
    // The heading is written only when the base changes. An empty optional differs from every
    // reference, even 0, so the first observation always gets one.
    if (lastBase != pair.firstRef) {
        lastBase = pair.firstRef;
        surveyOutputNewLine();
        surveyOutputLine("  Verticals from %s", pair.first.name);
        surveyOutputNewLine();
        surveyOutputLine(
            "  Name                   C/L        C/R        Dist      IH      TH    CR    Ht Diff");
    }
    WriteObservation(pair.second.name, s.circleLeft, s.circleRight, pair.distance, s.instrumentHeight,
                     s.targetHeight, pair.curvature, difference);
    surveyOutputLine("  ================   =========  =========  ========== ======= ======= ===== =========");
    return true;
}

// The far station's readings arrive as arguments because the settings hold only one pair of circle
// readings. Two names for one point list nothing but still return true, unlike in ProcessForward.
bool ProcessSimultaneous(double targetLeft, double targetRight) {
    const HeightingCommandSettings& s = heightingCommandSettings();
    StationPair pair;
    const PairFound found = LookUpPair(s.baseStation, s.targetStation, pair);
    if (found != PairFound::kYes)
        return found == PairFound::kSamePoint;
    double first = s.circleLeft;
    double second = targetLeft;
    // Both pairs must pass the same rejection limit before anything is written.
    if (surveyReduceZenithPair(first, s.circleRight, s.rejectionLimit) == 0 ||
        surveyReduceZenithPair(second, targetRight, s.rejectionLimit) == 0)
        return false;
    const double instrument1 = s.instrumentHeight;
    // In this command the target height setting holds the height of the second instrument.
    const double instrument2 = s.targetHeight;
    // Half the difference of the two angles cancels the curvature and refraction they share, so no
    // correction is added. With a slope of 200, angles 0.02 and -0.018 and instruments 1.5 and
    // 1.6, it is 200 * sin(0.019) - 0.1, about 3.700.
    const double reciprocal = s.slopeDistance * std::sin((first - second) / 2) + instrument1 - instrument2;
    const double forward = pair.distance * std::tan(first) + instrument1 - instrument2 + pair.curvature;
    // Seen from the second station the instrument heights change places, so this normally has the
    // opposite sign to `forward`. The curvature correction is added both ways.
    const double back = pair.distance * std::tan(second) + instrument2 - instrument1 + pair.curvature;
    surveyOutputLine("  Verticals between %s and %s", pair.first.name, pair.second.name);
    surveyOutputLine("  Name                  C/L        C/R        Dist      IH      TH     CR    Ht Diff");
    WriteObservation(pair.first.name, s.circleLeft, s.circleRight, pair.distance, instrument1, instrument2,
                     pair.curvature, forward);
    WriteObservation(pair.second.name, targetLeft, targetRight, pair.distance, instrument2, instrument1,
                     pair.curvature, back);
    surveyOutputLine("         Simultaneous Reciprocal %9.3lf                         %10.3lf",
                     s.slopeDistance, reciprocal);
    surveyOutputNewLine();
    return true;
}

}  // namespace

void surveyHeightingForward() {
    if (!surveyBeginHeighting())
        return;
    surveyOutputLine("  Forward Vertical Readings");
    surveyOutputLine("  =========================");
    // Lives as long as the command and is captured by reference, so the base is remembered from
    // one press to the next and each new command starts with a fresh heading.
    std::optional<unsigned> lastBase;
    surveyForwardHeightDialog([&] { return ProcessForward(lastBase); });
    surveyOutputNewLine();
}

void surveyHeightingSimultaneous() {
    if (!surveyBeginHeighting())
        return;
    surveyOutputLine("  Simultaneous Vertical Readings");
    surveyOutputLine("  ==============================");
    surveyOutputNewLine();
    surveySimulHeightDialog(ProcessSimultaneous);
    surveyOutputNewLine();
}
