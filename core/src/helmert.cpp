/*
 * Fits a shift, rotation and scale between two plane coordinate systems to pairs of common points,
 * then carries other points across. Callers hold an opaque handle; adding or removing a pair
 * solves the whole list again, so that the parameters match the pairs held. A handle can instead
 * start with parameters given by the caller, which stay in force until the first pair is added.
 * Residuals then show how well each pair fits the solution.
 */
#include "core/helmert.h"

#include <cmath>
#include <new>

#include "core/survey_functions.h"
#include "core/ui_list.h"
#include "geometry_tolerance.h"

namespace {

// A node of the point list. The list's UI_ELEMENT pointers are cast back without a check, so
// nothing else may be added to it.
class TransformElement : public UI_ELEMENT {
public:
    TransformElement(double sourceX, double sourceY, double targetX, double targetY, int weight)
        : m_sourceX(sourceX), m_sourceY(sourceY), m_targetX(targetX), m_targetY(targetY), m_weight(weight) {}

    double m_sourceX;
    double m_sourceY;
    double m_targetX;
    double m_targetY;
    // Kept with the pair so that each solution can run over the points
    // themselves (see Solve).
    int m_weight;
};

struct HelmertTransform {
    // 1 while the parameters come from the caller rather than from Solve; no common points are
    // then needed to transform.
    int userFlag = 0;
    double b = 0;
    double a = 0;
    double targetCentreY = 0;
    double sourceCentreX = 0;
    double sourceCentreY = 0;
    double targetCentreX = 0;
    double scale = 0;
    double rotation = 0;
    double scaleChange = 0;
    UI_LIST points;

    void Solve();
    // Works on the offset from the source centre, so a and b are valid only together with the
    // centres they were solved with.
    void Transform(double x, double y, double& X, double& Y) const {
        X = targetCentreX + a * (x - sourceCentreX) + b * (y - sourceCentreY);
        Y = targetCentreY + a * (y - sourceCentreY) - b * (x - sourceCentreX);
    }
    TransformElement* Point(int index) const {
        return index < 0 ? nullptr : static_cast<TransformElement*>(points.Get(index));
    }
};

// Weighted least squares over the common points. The sums are formed from
// coordinates taken about the centres: sums of raw squares of survey
// coordinates (millions of metres) would cancel away the millimetres. The
// centres are weighted means, so weights other than 1 act as repeated pairs.
void HelmertTransform::Solve() {
    const double previousScale = scale;
    double weight = 0, sumX = 0, sumY = 0, sumTargetX = 0, sumTargetY = 0;
    for (auto* e = static_cast<TransformElement*>(points.First()); e != nullptr;
         e = static_cast<TransformElement*>(e->Next())) {
        weight += e->m_weight;
        sumX += e->m_weight * e->m_sourceX;
        sumY += e->m_weight * e->m_sourceY;
        sumTargetX += e->m_weight * e->m_targetX;
        sumTargetY += e->m_weight * e->m_targetY;
    }
    // One pair can't fix rotation and scale, and the centres divide by the weight. The scale also
    // goes to 0 here, so the next solution counts as a first one.
    if (points.Count() < 2 || weight <= 0) {
        a = b = 0.0;
        sourceCentreX = sourceCentreY = targetCentreX = targetCentreY = 0.0;
        scale = rotation = scaleChange = 0.0;
        return;
    }
    sourceCentreX = sumX / weight;
    sourceCentreY = sumY / weight;
    targetCentreX = sumTargetX / weight;
    targetCentreY = sumTargetY / weight;
    // direct and cross, divided by squares, are the least squares values of a and b. Sources (-1,
    // 0) and (1, 0) with targets (0, -1) and (0, 1) give squares 2, direct 0 and cross -2, so a =
    // 0 and b = -1, and Transform takes (1, 0) to (0, 1).
    double squares = 0, direct = 0, cross = 0;
    for (auto* e = static_cast<TransformElement*>(points.First()); e != nullptr;
         e = static_cast<TransformElement*>(e->Next())) {
        const double u = e->m_sourceX - sourceCentreX;
        const double v = e->m_sourceY - sourceCentreY;
        const double U = e->m_targetX - targetCentreX;
        const double V = e->m_targetY - targetCentreY;
        squares += e->m_weight * (u * u + v * v);
        direct += e->m_weight * (u * U + v * V);
        cross += e->m_weight * (v * U - u * V);
    }
    // Keeps the division defined when all source points coincide; a and b then come out as 0.
    const double d = squares + 1e-21;
    a = direct / d;
    b = cross / d;
    scale = std::sqrt(a * a + b * b);
    rotation = coreGetAngle(a, b);
    // Too small a change is none before it is cut down: the floor would turn
    // the rounding of an unchanged scale, just above it, into -0.001 %.
    const double change = (previousScale - scale) * 100.0 / (previousScale + 1e-21);
    // The upper bound also drops the first solution: with a previous scale of 0, dividing by 1e-21
    // gives a huge figure that is no real change.
    const bool none =
        std::fabs(change) < 0.001 - coreTolerance(0.001) || std::fabs(change) > 1000.0 + coreTolerance(1000.0);
    // Floor goes down on both sides of 0: 0.0125 becomes 0.012, and -0.0125 becomes -0.013. A
    // positive result means the scale has shrunk.
    scaleChange = none ? 0.0 : std::floor(change * 1000.0) / 1000.0;
}

// The cast checks nothing: handle must come from one of the init functions and not yet be freed.
HelmertTransform* from(void* handle) {
    return static_cast<HelmertTransform*>(handle);
}

}  // namespace

int helmertInitTransform(void** handle) {
    *handle = new (std::nothrow) HelmertTransform;
    return *handle != nullptr ? 1 : 0;
}

int helmertInitUserTransform(void** handle, double sourceCentreX, double sourceCentreY, double targetCentreX,
                             double targetCentreY, double a, double b) {
    auto* transform = new (std::nothrow) HelmertTransform;
    *handle = transform;
    if (transform == nullptr) {
        return 0;
    }
    transform->userFlag = 1;
    transform->sourceCentreX = sourceCentreX;
    transform->sourceCentreY = sourceCentreY;
    transform->targetCentreX = targetCentreX;
    transform->targetCentreY = targetCentreY;
    transform->a = a;
    transform->b = b;
    // Derived here because Solve doesn't run for given parameters.
    transform->scale = std::sqrt(a * a + b * b);
    transform->rotation = coreGetAngle(a, b);
    return 1;
}

int helmertAddCommonPoint(void* handle, double sourceX, double sourceY, double targetX, double targetY,
                          int weight) {
    HelmertTransform* transform = from(handle);
    auto* point = new (std::nothrow) TransformElement(sourceX, sourceY, targetX, targetY, weight);
    if (point == nullptr) {
        return 0;
    }
    transform->points.Add(point);
    // A new pair ends the use of given parameters: Solve replaces them, with zeros while there is
    // only one pair.
    transform->userFlag = 0;
    transform->Solve();
    return 1;
}

// The pair leaves with the weight it was added with, which callers also pass.
int helmertRemoveCommonPoint(void* handle, int index, int /*weight*/) {
    HelmertTransform* transform = from(handle);
    TransformElement* point = transform->Point(index);
    if (point == nullptr) {
        return 0;
    }
    // Unlinked before it is deleted, so that Solve walks only the remaining pairs.
    transform->points.Subtract(point);
    delete point;
    transform->userFlag = 0;
    transform->Solve();
    return 1;
}

int helmertGetPointCount(void* handle) {
    return from(handle)->points.Count();
}

void helmertGetAccumulators(void* handle, int& count, double& scale, double& rotation, double& scaleChange) {
    const HelmertTransform* transform = from(handle);
    count = transform->points.Count();
    scale = transform->scale;
    rotation = transform->rotation;
    scaleChange = transform->scaleChange;
}

void helmertGetTransformParams(void* handle, double& sourceCentreX, double& sourceCentreY,
                               double& targetCentreX, double& targetCentreY, double& a, double& b) {
    const HelmertTransform* transform = from(handle);
    sourceCentreX = transform->sourceCentreX;
    sourceCentreY = transform->sourceCentreY;
    targetCentreX = transform->targetCentreX;
    targetCentreY = transform->targetCentreY;
    a = transform->a;
    b = transform->b;
}

int helmertTransformPoint(void* handle, double sourceX, double sourceY, double& targetX, double& targetY) {
    const HelmertTransform* transform = from(handle);
    // Two separate pairs already determine the four parameters exactly and leave nothing to check
    // them by; three are required unless the caller gave the parameters.
    if (!transform->userFlag && transform->points.Count() < 3) {
        return 0;
    }
    transform->Transform(sourceX, sourceY, targetX, targetY);
    return 1;
}

namespace {

int nextIndex(const HelmertTransform* transform, int index) {
    return index + 1 < transform->points.Count() ? index + 1 : -1;
}

}  // namespace

// Returns the index to ask for next: with three pairs, 0 gives 1, 1 gives 2 and 2 gives -1. A
// negative index also gives -1, but leaves the coordinates untouched.
int helmertGetCommonPoint(void* handle, int index, double& sourceX, double& sourceY, double& targetX,
                          double& targetY) {
    const HelmertTransform* transform = from(handle);
    const TransformElement* point = transform->Point(index);
    if (point == nullptr) {
        return -1;
    }
    sourceX = point->m_sourceX;
    sourceY = point->m_sourceY;
    targetX = point->m_targetX;
    targetY = point->m_targetY;
    return nextIndex(transform, index);
}

int helmertCalcResidual(void* handle, int index, double& sourceX, double& sourceY, double& targetX,
                        double& targetY, double& residualX, double& residualY) {
    const HelmertTransform* transform = from(handle);
    const TransformElement* point = transform->Point(index);
    // Cleared before the early return, since the distance overload reads them without looking at
    // the result.
    residualX = 0.0;
    residualY = 0.0;
    // userFlag needs no test: adding a pair clears it, so with three pairs the parameters come
    // from Solve.
    if (point == nullptr || transform->points.Count() < 3) {
        return -1;
    }
    sourceX = point->m_sourceX;
    sourceY = point->m_sourceY;
    targetX = point->m_targetX;
    targetY = point->m_targetY;
    double transformedX = 0.0;
    double transformedY = 0.0;
    transform->Transform(sourceX, sourceY, transformedX, transformedY);
    residualX = targetX - transformedX;
    residualY = targetY - transformedY;
    return nextIndex(transform, index);
}

void helmertCalcResidual(void* handle, int index, double& distance) {
    double sourceX = 0, sourceY = 0, targetX = 0, targetY = 0, residualX = 0, residualY = 0;
    // The residuals are 0 where the point has none, so the last point of the
    // list (whose next index is also −1) keeps its own distance.
    helmertCalcResidual(handle, index, sourceX, sourceY, targetX, targetY, residualX, residualY);
    distance = std::sqrt(residualX * residualX + residualY * residualY);
}

void helmertFreeTransform(void* handle) {
    // Deleting null does nothing, so the null handle of a failed init may be passed as well.
    delete from(handle);
}
