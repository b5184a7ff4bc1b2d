#pragma once
// The plan similarity (Helmert) transformation behind an opaque handle. The
// caller gives the parameters itself, or adds pairs of common points (source
// and target system) and the transformation is solved again by least squares
// after every change. A source point (x, y) maps to
//   X = target centre x + a·(x − source centre x) + b·(y − source centre y)
//   Y = target centre y + a·(y − source centre y) − b·(x − source centre x).
// Indexes of common points are 0-based, in the order they were added. A handle
// belongs to one thread.

// 1 with a new empty transformation; 0 with a null handle when memory runs out.
int helmertInitTransform(void** handle);
// 1 with a transformation of the given parameters, usable at once; 0 with a
// null handle when memory runs out.
int helmertInitUserTransform(void** handle, double sourceCentreX, double sourceCentreY, double targetCentreX,
                             double targetCentreY, double a, double b);
// 1, then solved again; 0 when memory runs out (nothing added). Callers pass weight 1.
int helmertAddCommonPoint(void* handle, double sourceX, double sourceY, double targetX, double targetY,
                          int weight);
// Removes the pair with the weight it was added with: 1, then solved again;
// 0 when the index is out of range.
int helmertRemoveCommonPoint(void* handle, int index, int weight);
int helmertGetPointCount(void* handle);
// Scale change: the change of the scale at the last solution, in percent
// (previous less new), cut down to three decimals; 0 below 0.001 %.
void helmertGetAccumulators(void* handle, int& count, double& scale, double& rotation, double& scaleChange);
void helmertGetTransformParams(void* handle, double& sourceCentreX, double& sourceCentreY,
                               double& targetCentreX, double& targetCentreY, double& a, double& b);
// 1 with the transformed point; 0 (nothing written) for a solved
// transformation with fewer than 3 common points.
int helmertTransformPoint(void* handle, double sourceX, double sourceY, double& targetX, double& targetY);
// Fills the common point; returns the index of the next one, or −1 after the
// last. −1 without writing when there is no such point. Callers walk from 0.
int helmertGetCommonPoint(void* handle, int index, double& sourceX, double& sourceY, double& targetX,
                          double& targetY);
// The same with the residuals (target − transformed); −1 with both residuals 0
// when there are fewer than 3 common points or no such point.
int helmertCalcResidual(void* handle, int index, double& sourceX, double& sourceY, double& targetX,
                        double& targetY, double& residualX, double& residualY);
// The residual distance of the common point; 0 when it has no residual.
void helmertCalcResidual(void* handle, int index, double& distance);
// Frees the common points and the transformation; null is ignored.
void helmertFreeTransform(void* handle);
