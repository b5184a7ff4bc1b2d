#include "core/helmert.h"

#include <cmath>
#include <new>

#include "core/survey_functions.h"
#include "core/ui_list.h"
#include "geometry_tolerance.h"

namespace {

class TransformElement : public UI_ELEMENT {
public:
    TransformElement(double sourceX, double sourceY, double targetX, double targetY)
        : m_sourceX(sourceX), m_sourceY(sourceY), m_targetX(targetX), m_targetY(targetY) {}

    double m_sourceX;
    double m_sourceY;
    double m_targetX;
    double m_targetY;
};

// Weighted sums over the common points.
struct Sums {
    double targetY = 0;        // Σw·Y
    double sourceX = 0;        // Σw·x
    double direct = 0;         // Σw·(x·X + y·Y)
    double sourceY = 0;        // Σw·y
    double sourceSquares = 0;  // Σw·(x² + y²)
    double targetX = 0;        // Σw·X
    double cross = 0;          // Σw·(y·X − x·Y)
    double weight = 0;         // Σw

    void Add(const TransformElement& p, double w) {
        targetY += w * p.m_targetY;
        sourceX += w * p.m_sourceX;
        direct += w * (p.m_sourceX * p.m_targetX + p.m_sourceY * p.m_targetY);
        sourceY += w * p.m_sourceY;
        sourceSquares += w * (p.m_sourceX * p.m_sourceX + p.m_sourceY * p.m_sourceY);
        targetX += w * p.m_targetX;
        cross += w * (p.m_sourceY * p.m_targetX - p.m_sourceX * p.m_targetY);
        weight += w;
    }
};

struct HelmertTransform {
    int userFlag = 0;
    double b = 0;
    double a = 0;
    double targetCentreY = 0;
    double sourceCentreX = 0;
    double sourceCentreY = 0;
    double targetCentreX = 0;
    Sums sums;
    double scale = 0;
    double rotation = 0;
    double scaleChange = 0;
    UI_LIST points;

    void Solve();
    void Transform(double x, double y, double& X, double& Y) const {
        X = targetCentreX + a * (x - sourceCentreX) + b * (y - sourceCentreY);
        Y = targetCentreY + a * (y - sourceCentreY) - b * (x - sourceCentreX);
    }
    TransformElement* Point(int index) const {
        return index < 0 ? nullptr : static_cast<TransformElement*>(points.Get(index));
    }
};

void HelmertTransform::Solve() {
    const double previousScale = scale;
    // The centres are weighted means, so weights other than 1 still give the
    // least-squares fit; with weights of 1 the weight sum is the pair count.
    if (points.Count() < 2 || sums.weight <= 0) {
        a = b = 0.0;
        sourceCentreX = sourceCentreY = targetCentreX = targetCentreY = 0.0;
        scale = rotation = scaleChange = 0.0;
        return;
    }
    const double w = sums.weight;
    sourceCentreX = sums.sourceX / w;
    sourceCentreY = sums.sourceY / w;
    targetCentreX = sums.targetX / w;
    targetCentreY = sums.targetY / w;
    const double d =
        sums.sourceSquares - (sums.sourceY * sums.sourceY + sums.sourceX * sums.sourceX) / w + 1e-21;
    a = (sums.direct - (sums.sourceX * targetCentreX + sums.sourceY * targetCentreY)) / d;
    b = (sums.sourceX * targetCentreY + sums.cross - sums.sourceY * targetCentreX) / d;
    scale = std::sqrt(a * a + b * b);
    rotation = coreGetAngle(a, b);
    double change = std::floor((previousScale - scale) * 100.0 / (previousScale + 1e-21) * 1000.0) / 1000.0;
    if (std::fabs(change) < 0.001 - geom::tol(0.001) || std::fabs(change) > 1000.0 + geom::tol(1000.0)) {
        change = 0.0;
    }
    scaleChange = change;
}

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
    transform->scale = std::sqrt(a * a + b * b);
    transform->rotation = coreGetAngle(a, b);
    return 1;
}

int helmertAddCommonPoint(void* handle, double sourceX, double sourceY, double targetX, double targetY,
                          int weight) {
    HelmertTransform* transform = from(handle);
    auto* point = new (std::nothrow) TransformElement(sourceX, sourceY, targetX, targetY);
    if (point == nullptr) {
        return 0;
    }
    transform->points.Add(point);
    transform->sums.Add(*point, weight);
    transform->userFlag = 0;
    transform->Solve();
    return 1;
}

int helmertRemoveCommonPoint(void* handle, int index, int weight) {
    HelmertTransform* transform = from(handle);
    TransformElement* point = transform->Point(index);
    if (point == nullptr) {
        return 0;
    }
    transform->sums.Add(*point, -weight);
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
    residualX = 0.0;
    residualY = 0.0;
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
    delete from(handle);
}
