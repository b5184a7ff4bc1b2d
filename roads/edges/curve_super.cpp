/*
 * Turns a curve's radius and the design criteria into a superelevation rate, a development length
 * on each side and the runouts that belong to them. LoadCurveSuperCriteria comes first: it returns
 * the criteria and also sets shared edge state, such as the GDM flag, that the later steps read.
 * RecalculateCurve then works out the rate, derives length and runout from it and hands the curve
 * to CheckTransitions, which warns about short transitions and stretches or shrinks the
 * development to fit them. SplitRunout is the separate path for lengths edited by hand, and
 * divides them again without going back to the criteria.
 */
#include "edges/curve_super.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "edges/edge_control.h"
#include "edges/edge_design_rows.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "shell/criteria_source.h"
#include "shell/design_section.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"
#include "shell/super_rate.h"

namespace {

constexpr double kNear = 1e-12;
// Below it a width field holds the sheet's blank mark.
constexpr double kBlankWidthBelow = -1073741823.5;
// Percent of the development placed before the curve when no transition adjoins it; with a
// transition the whole of it lies there. SplitRunout later tests the stored share against 100 to
// tell the two cases apart.
constexpr double kStraightShare = 66.667;
constexpr double kTransitionShare = 100.0;
constexpr int kRelativeGradientMethod = 1;

double FiniteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// The fallback is given twice because a field can also read as NaN or infinity, which FiniteOr
// replaces after the read.
double RowField(const std::string& row, int field, double fallback) {
    return FiniteOr(coreGetFieldDouble(row.c_str(), fallback, field, ','), fallback);
}

// The normal crossfall of the side the curve raises: the right one for a
// curve turning left.
double OuterCrossfall(const HorElement& curve) {
    // The sign of the radius carries the direction: below zero turns left. A radius of zero counts
    // as a right turn here.
    const EdgeValues& v = roadModules().edge;
    return curve.radius < -kNear ? v.straightRight : v.straightLeft;
}

double RoundTo3(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

// A development of which the runout is the part on the straight, kept whole
// under the TRH method: the runout's share follows the crossfall and rate.
void KeepDevelopment(double& length, double& runout, double crossfall, double rate) {
    // Only the part beyond the runout is kept. Length 60 with runout 10, crossfall -2 and rate 6
    // keeps 50: the runout becomes 2 * 50 / 4 = 25 and the length 75, so runout to length is 2 to
    // 6, as crossfall is to rate.
    const double developed = length - runout;
    runout = EdgeEqual(crossfall + rate, 0.0) ? 0.0 : std::fabs(crossfall) * developed / (crossfall + rate);
    length = developed + runout;
}

// One side's development made to fill its transition of length t.
void FitToTransition(double& length, double& runout, double t, double rate) {
    const double normal = roadModules().edge.straightLeft;
    if (edgeState().gdm != 0.0) {
        // Under GDM the runout lies inside the transition, so the length is the transition itself.
        // With t = 60, a normal crossfall of -2 and a rate of 8, the runout is 15 of those 60.
        length = t;
        // A curve without superelevation has nothing to run out.
        runout = EdgeEqual(rate, 0.0) ? 0.0 : std::fabs(normal) * t / rate;
        return;
    }
    // Without GDM the transition carries only what follows the runout, and the runout is added in
    // front of it. The same figures give 8 * 60 / 6 - 60 = 20, so the length becomes 80.
    const double size = std::fabs(rate);
    // A rate no steeper than the left normal crossfall, or a crossfall
    // already falling inwards, leaves nothing to run out before the
    // transition, where the runout would come out below zero.
    runout = EdgeAbove(size + normal, 0.0) ? std::max(0.0, size * t / (size + normal) - t) : 0.0;
    length = t + runout;
}

void WriteWarning(const HorElement& curve, const HorElement& previous, const HorElement& next) {
    COutputWnd* output = roadState().output;
    if (output == nullptr)
        return;
    // Outside GDM the runout lies beyond the transition, so it is taken off the lengths printed as
    // needed.
    const bool gdm = edgeState().gdm != 0.0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "  Warning : Curve %d Transition curves lengths too short\n\n"
                  "TR IN    : Current Horizontal TR length = %.2f, Calculated TR length for super= %.2f\n"
                  "TR OUT: Current Horizontal TR length = %.2f, Calculated TR length for super = %.2f",
                  static_cast<int>(curve.number), curve.startChainage - previous.startChainage,
                  gdm ? curve.developmentIn : curve.developmentIn - curve.runOutIn,
                  next.endChainage - next.startChainage,
                  gdm ? curve.runOffOut : curve.runOffOut - curve.runOutOut);
    output->Add(line);
}

// The shares of the development before and after the curve, the warning
// when a transition beside it is shorter than its development needs, and
// the development fitted to the transitions. True when it warned.
bool CheckTransitions(HorElement& curve, double runout, int method) {
    const bool trh = roadModules().edge.trhFormat != 0;
    const bool gdm = edgeState().gdm != 0.0;
    auto* previous = static_cast<HorElement*>(curve.Previous());
    auto* next = static_cast<HorElement*>(curve.Next());
    const bool transitionIn = previous != nullptr && previous->type == 't';
    const bool transitionOut = next != nullptr && next->type == 't';
    // Rounding to three decimals keeps floating-point noise from reporting a transition that is
    // exactly long enough.
    auto needed = [&](double development) {
        return RoundTo3(gdm || method == 0 ? development : development - runout);
    };

    double lengthIn = 0.0;
    bool shortIn = false;
    if (transitionIn) {
        lengthIn = curve.startChainage - previous->startChainage;
        curve.developmentBeforeCurve = kTransitionShare;
        // RecalculateCurve adds the runout to an outward-falling side's length when the TRH format
        // is off, so it comes off here first. With length 60 and runout 15 the curve holds 75
        // without TRH and 60 with it; under method 1 without GDM, both compare 45 with the
        // transition.
        shortIn = EdgeAbove(needed(curve.developmentIn - (trh ? 0.0 : runout)), lengthIn);
    } else {
        curve.developmentBeforeCurve = kStraightShare;
    }
    double lengthOut = 0.0;
    bool shortOut = false;
    if (transitionOut) {
        curve.runOffAfterCurve = kTransitionShare;
        // The transition's stored end is refreshed from the start of the element after it before
        // its length is measured; a last element keeps the end it has.
        if (auto* after = static_cast<HorElement*>(next->Next()))
            next->endChainage = after->startChainage;
        lengthOut = next->endChainage - next->startChainage;
        shortOut = EdgeAbove(needed(curve.runOffOut - (trh ? 0.0 : runout)), lengthOut);
    } else {
        curve.runOffAfterCurve = kStraightShare;
    }

    // A curve at either end of the alignment gets its shares but is neither warned about nor
    // fitted.
    if (previous == nullptr || next == nullptr)
        return false;
    const bool warned = shortIn || shortOut;
    // The warning must precede the fitting, which overwrites the calculated lengths it prints.
    if (warned)
        WriteWarning(curve, *previous, *next);
    // Fitting is not limited to short transitions: a longer one stretches the development to fill
    // it. A length of 0 means there is no transition on that side to fill.
    if (!EdgeEqual(lengthIn, 0.0))
        FitToTransition(curve.developmentIn, curve.runOutIn, lengthIn, curve.superelevation);
    if (!EdgeEqual(lengthOut, 0.0))
        FitToTransition(curve.runOffOut, curve.runOutOut, lengthOut, curve.superelevation);
    return warned;
}

}  // namespace

CurveSuperCriteria LoadCurveSuperCriteria() {
    CurveSuperCriteria criteria;
    EdgeEditState& state = edgeState();
    // With the design speed off the row stays empty and the GDM flag keeps the value it already
    // had.
    if (state.designSpeedOn) {
        char key[32];
        std::snprintf(key, sizeof key, "Speed%d", state.designSpeed);
        char row[257];
        roadCriteriaSetting(roadCriteriaFile(true), "RoadSDesign", key, "", row, sizeof row);
        criteria.row = row;
        state.gdm = FiniteOr(dbfGetRoadDefaultDouble("DesignCriteria", "GDM", 1.0), 1.0);
    }
    LoadStraightCrossfalls();
    LoadSuperRounding(criteria);
    criteria.slopeFactor = RowField(criteria.row, 1, 140.0);
    state.minRunoff = RowField(criteria.row, 2, 40.0);
    criteria.maxRate = RowField(criteria.row, 3, 10.0);
    state.compoundCurveLength = RowField(criteria.row, 4, 105.0);
    state.brokenBackTangent = RowField(criteria.row, 5, 500.0);
    criteria.lanesFactor = FiniteOr(dbfGetRoadDefaultDouble("DesignCriteria", "LanesFactor", 1.0), 1.0);
    return criteria;
}

void LoadSuperRounding(CurveSuperCriteria& criteria) {
    const SettingList rounding = SettingList::Job("Vazuv", "SuperRounding");
    criteria.rateRounding = FiniteOr(rounding.Double(1, 0.0), 0.0);
    criteria.lengthRounding = FiniteOr(rounding.Double(2, 0.0), 0.0);
}

// Works on the quotient: 6.23 with a step of 0.5 gives 12.46 steps, taken up to 13, so 6.5. The
// tolerance for a whole quotient grows with its size, since the floating-point error does too.
double RoundUpTo(double value, double step) {
    if (std::fabs(step) <= kNear)
        return value;
    // A value already on a step stays there, though its quotient may come
    // out a hair above the whole number (1.1 / 0.1).
    const double steps = value / step;
    const double whole = std::round(steps);
    return step *
           (std::fabs(steps - whole) <= 1e-9 * std::max(1.0, std::fabs(whole)) ? whole : std::ceil(steps));
}

double SuperLaneWidthAt(double chainage) {
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr)
        return 0.0;
    const bool dual = edgeState().dualCarriageway != 0;
    bool found = false;
    bool before = false;
    double beforeChainage = 0.0;
    double width = 0.0;
    // Relies on rows in ascending chainage, as the first usable row at or beyond the chainage
    // settles the answer and `found` makes the callback ignore the rest. Widths of 3.5 at 100 and
    // 4.5 at 200 give 4.0 at 150.
    roadReadDesignSection(design, kEdgeWidthSection, INT_MAX, [&](int, const char* row) {
        if (found)
            return;
        // The rows hold chainages as the sheets show them.
        const double at = dbfChgEquation(coreGetFieldDouble(row, 0.0, 1, ','));
        const double rowWidth =
            dual ? coreGetFieldDouble(row, 0.0, 3, ',') + coreGetFieldDouble(row, 0.0, 4, ',')
                 : coreGetFieldDouble(row, 0.0, 2, ',');
        if (!std::isfinite(at) || !std::isfinite(rowWidth) || rowWidth < kBlankWidthBelow)
            return;
        if (!EdgeBelow(at, chainage)) {
            found = true;
            // Without an earlier row the first width is held backwards; the second test avoids
            // dividing by zero when two rows share a chainage.
            if (before && at > beforeChainage)
                width += (rowWidth - width) * (chainage - beforeChainage) / (at - beforeChainage);
            else
                width = rowWidth;
            return;
        }
        before = true;
        beforeChainage = at;
        width = rowWidth;
    });
    return width;
}

void SplitRunout(HorElement& curve) {
    const double rate = curve.superelevation;
    // The rate is a divisor below, so a curve without superelevation leaves with its lengths and
    // runouts untouched.
    if (std::fabs(rate) <= kNear)
        return;
    const double crossfall = OuterCrossfall(curve);
    // A runout exists only under TRH and while the outer side does not already fall inwards;
    // otherwise both are cleared at the end.
    if (roadModules().edge.trhFormat != 0 && !(crossfall > kNear)) {
        if (EdgeEqual(curve.developmentBeforeCurve, 100.0) && edgeState().gdm == 0.0) {
            KeepDevelopment(curve.developmentIn, curve.runOutIn, crossfall, rate);
            KeepDevelopment(curve.runOffOut, curve.runOutOut, crossfall, rate);
            return;
        }
        // Here the entered length stands and only the runout inside it is worked out: crossfall
        // -2, rate 8 and length 60 give 15.
        curve.runOutIn = std::fabs(crossfall * curve.developmentIn / rate);
        curve.runOutOut = std::fabs(crossfall * curve.runOffOut / rate);
        return;
    }
    curve.runOutIn = 0.0;
    curve.runOutOut = 0.0;
}

bool RecalculateCurve(HorElement& curve, const CurveSuperCriteria& criteria) {
    const EdgeValues& v = roadModules().edge;
    const EdgeEditState& state = edgeState();
    curve.edited = 1;
    const double crossfall = OuterCrossfall(curve);
    const double laneWidth = SuperLaneWidthAt(curve.startChainage);

    // Without design criteria the steeper of the two normal crossfalls serves as the rate. With
    // them, the rate for the radius is raised to at least the outer crossfall, then capped at the
    // maximum.
    double rate = std::max(std::fabs(v.straightLeft), std::fabs(v.straightRight));
    if (state.designSpeedOn && !criteria.row.empty())
        rate = std::min(std::max(SuperRateForRadius(curve.radius, criteria.maxRate), std::fabs(crossfall)),
                        criteria.maxRate);
    curve.superelevation = RoundUpTo(rate, criteria.rateRounding);
    rate = curve.superelevation;

    const int method = dbfGetRoadDefaultInt("DesignCriteria", "TRH_L", 1);
    double length = 0.0;
    double runout = 0.0;
    if (method == kRelativeGradientMethod) {
        // For a lane 3.5 wide, a lanes factor of 1, a slope factor of 140, a rate of 8 and a
        // crossfall of -2, the length is 490 * 8 / 100 = 39.2 and the runout 9.8.
        const double lane = laneWidth * criteria.lanesFactor * criteria.slopeFactor;
        length = std::fabs(lane * rate / 100.0);
        runout = std::fabs(lane * std::fabs(crossfall)) / 100.0;
    } else {
        const double q = dbfGetRoadDefaultDouble("DesignCriteria", "QFactor", 0.3);
        const double speed = state.designSpeed;
        length = speed * speed * speed / (std::fabs(curve.radius) * 46.7 * q);
        // The speed formula gives little length on flat curves, so the lane width and rate set a
        // lower limit: 3.5 * 8 / 0.5 = 56.
        length = std::max(length, laneWidth * rate / 0.5);
        runout = EdgeEqual(rate, 0.0) ? 0.0 : std::fabs(crossfall) * length / rate;
    }
    curve.developmentIn = curve.runOffOut = length;
    curve.runOutIn = curve.runOutOut = v.trhFormat != 0 ? runout : 0.0;
    // An outer side already falling inwards has no adverse crossfall to remove, so any runout is
    // taken out of the length and cleared.
    if (crossfall > kNear) {
        curve.developmentIn -= curve.runOutIn;
        curve.runOffOut -= curve.runOutOut;
        curve.runOutIn = curve.runOutOut = 0.0;
    } else if (v.trhFormat == 0) {
        curve.developmentIn += runout;
        curve.runOffOut += runout;
    }
    // Rounding comes after the runout has been added or removed, so the stored total lands on a
    // step; the runout itself is not rounded.
    curve.developmentIn = RoundUpTo(curve.developmentIn, criteria.lengthRounding);
    curve.runOffOut = RoundUpTo(curve.runOffOut, criteria.lengthRounding);
    if (auto* next = static_cast<HorElement*>(curve.Next()))
        curve.endChainage = next->startChainage;
    return CheckTransitions(curve, runout, method);
}

void StartSuperWarnings() {
    COutputWnd* output = roadState().output;
    if (output == nullptr || output->Setup(1) == 0)
        return;
    output->Add("  Slave Super Warnings");
    output->Add("  ====================");
    output->NewLine();
}
