/*
 * Turns levels and chainages into grades and back for one node between two neighbours. An edited
 * level or chainage leads to new slopes; an edited slope moves a manhole's level, or a bend as a
 * whole to where the two grade lines meet. Slopes are per cent, so a slope is also the rise over
 * 100 of chainage, and a missing neighbour leaves its slope untouched.
 */
#include "pipes/pipe_node_grades.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kEqualSlopes = 0.001;
constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;

// The per-cent grade over a chainage step; none over no step, where the
// slope shown stays as it was.
bool Grade(double rise, double run, double& grade) {
    if (std::fabs(run) <= kTolerance)
        return false;
    grade = rise / run * 100.0;
    return true;
}

}  // namespace

PIPE_NODE pipeMissingNode() {
    return {"", kMissingNode, kMissingNode, kMissingNode, 0};
}

bool pipeNodeExists(const PIPE_NODE& node) {
    return !coreNear(node.chainage, kMissingNode);
}

double PipeNodeGrades::PreviousLevel() const {
    return std::fabs(previous.invertOut) > kTolerance ? previous.invertOut : previous.invertIn;
}

void PipeNodeGrades::SetInSlope() {
    if (pipeNodeExists(previous))
        Grade(invertIn - PreviousLevel(), chainage - previous.chainage, inSlope);
}

void PipeNodeGrades::SetOutSlope(double leaving) {
    if (pipeNodeExists(next))
        Grade(next.invertIn - leaving, next.chainage - chainage, outSlope);
}

void PipeNodeGrades::SlopesFromLevels() {
    SetOutSlope(Manhole() ? invertOut : invertIn);
    SetInSlope();
}

// A manhole's leaving pipe starts from its invert out, so there the invert in bears only on the
// arriving slope.
void PipeNodeGrades::InvertInChanged() {
    SetInSlope();
    if (!Manhole())
        SetOutSlope(invertIn);
}

void PipeNodeGrades::InvertOutChanged() {
    if (Manhole()) {
        SetOutSlope(invertOut);
        return;
    }
    SetInSlope();
    SetOutSlope(invertIn);
}

bool PipeNodeGrades::InSlopeChanged() {
    if (Manhole() && pipeNodeExists(previous))
        invertIn = PreviousLevel() + inSlope * (chainage - previous.chainage) / 100.0;
    return type == 0 ? MoveBend() : true;
}

bool PipeNodeGrades::OutSlopeChanged() {
    if (Manhole() && pipeNodeExists(next))
        invertOut = next.invertIn - outSlope * (next.chainage - chainage) / 100.0;
    return type == 0 ? MoveBend() : true;
}

bool PipeNodeGrades::MoveBend() {
    const bool hasPrevious = pipeNodeExists(previous);
    const bool hasNext = pipeNodeExists(next);
    if (!hasPrevious || !hasNext) {
        // An end bend stays at its chainage on the grade from its one
        // neighbour: there are no two grade lines to meet.
        if (hasPrevious)
            invertIn = PreviousLevel() + inSlope * (chainage - previous.chainage) / 100.0;
        else if (hasNext)
            invertIn = next.invertIn - outSlope * (next.chainage - chainage) / 100.0;
        return true;
    }
    const double from = PreviousLevel();
    // Nearly parallel lines meet far away or nowhere, so the bend goes halfway between its
    // neighbours in chainage and level.
    if (std::fabs(inSlope - outSlope) < kEqualSlopes) {
        chainage = (previous.chainage + next.chainage) / 2.0;
        invertIn = (from + next.invertIn) / 2.0;
        return true;
    }
    int onFirst = 0;
    int onSecond = 0;
    // Each line runs through a neighbour and a point 100 along. With neighbours at 0 and 100, both
    // at level 10, and slopes of 1 and -1, the second points are (100, 11) and (0, 11), and the
    // bend lands at 50, level 10.5.
    const PNT_2D_record meet =
        coreIntersectionLines(previous.chainage, from, previous.chainage + 100.0, from + inSlope, next.chainage,
                              next.invertIn, next.chainage - 100.0, next.invertIn - outSlope, onFirst, onSecond);
    // A meeting point at 0, 0 within the tolerance counts as no meeting.
    const bool nowhere = std::fabs(meet.x) <= kTolerance && std::fabs(meet.y) <= kTolerance;
    if (nowhere || meet.x < previous.chainage - coreTolerance(previous.chainage) ||
        meet.x > next.chainage + coreTolerance(next.chainage))
        return false;
    chainage = meet.x;
    invertIn = meet.y;
    return true;
}

// Positive where the pipe turns downwards: slopes of 1 and -1 give about 1.146.
double PipeNodeGrades::Deflection() const {
    return (std::atan(inSlope / 100.0) - std::atan(outSlope / 100.0)) * kDegreesPerRadian;
}
