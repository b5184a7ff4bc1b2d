/*
 * Turns fit results and layout point indices into the sentences shown to the user. Each public
 * function puts a fixed opening before text picked by a switch, and reads nothing but its
 * arguments.
 */
#include "intersections/edge_fit_message.h"

namespace {

// The switch has no default: kNotCalculated breaks out to the last return, and so does a value
// with no case of its own. A new EdgeFit value therefore reads as not calculated until it gets a
// case here.
const char* Reason(EdgeFit why) {
    switch (why) {
        case EdgeFit::kFitted:
            return "it is fitted";
        case EdgeFit::kMissesMainRoad:
            return "the intersecting road's edge does not reach the main road's edge";
        case EdgeFit::kArcMissesMainRoad:
            return "the central radius does not fit between the road edges";
        case EdgeFit::kNoCentralRadius:
            return "the central radius is 0";
        case EdgeFit::kCurveWithoutCurve:
            return "a lead-in or lead-out curve needs a curve at the other end";
        case EdgeFit::kNoPiOffset:
            return "a lead-in or lead-out has no PI offset";
        case EdgeFit::kCentralAboveLead:
            return "the central radius is larger than a lead curve's radius";
        case EdgeFit::kLeadCurvesApart:
            return "the lead curves leave no room for the central radius";
        case EdgeFit::kLeadsTooShort:
            return "a lead-in or lead-out PI offset is too short for the central radius";
        case EdgeFit::kNotCalculated:
            break;
    }
    return "the intersection has not been calculated";
}

// An index other than the three named ones falls to the intersecting road's point, so callers must
// pass real layout indices.
const char* LayoutPointName(int index) {
    switch (index) {
        case kMainRoadLeft:
            return "the main road's left point";
        case kMainRoadRight:
            return "the main road's right point";
        case kIntersectionPoint:
            return "the intersection point";
        default:
            return "the intersecting road's point";
    }
}

}  // namespace

// For "Left" and kNoCentralRadius this gives "Cannot fit the Left edge: the central radius is 0".
std::string EdgeNotFittedMessage(const char* side, EdgeFit why) {
    return std::string("Cannot fit the ") + side + " edge: " + Reason(why);
}

// The order of the arguments matters: the first is said to lie on the second.
std::string CoincidentLayoutPointsMessage(int moved, int onto) {
    return std::string("Cannot calculate the intersection: ") + LayoutPointName(moved) + " lies on " +
           LayoutPointName(onto);
}
