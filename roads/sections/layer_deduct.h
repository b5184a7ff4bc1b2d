#pragma once
// Layer deduction on one section: the underside of a pavement layer taken
// from the surface the layer lies under. The surface is lowered by the
// layer's depth, the part strictly between the two crossfall offsets kept,
// and each side carried out to its cutoff at the crossfall measured at its
// crossfall offset; an end may then be snipped onto a fill batter or at the
// foot of a cut batter (the surface's outermost segment on that side).

#include "database/strings/xsection.h"

struct LayerDeductSettings {
    double depth = 0.2;
    double leftCrossfallOffset = -3.0;
    double rightCrossfallOffset = 3.0;
    // Point-code mode: how far each cutoff lies beyond its code's point.
    double leftExtension = 0.0;
    double rightExtension = 0.0;
    bool snipFill = false;
    bool snipCut = false;
};

// The crossfalls a walk carries from chainage to chainage: one that cannot
// be measured on a section keeps the last measured value (0 at the start).
struct LayerCrossfalls {
    double left = 0.0;
    double right = 0.0;
};

// The cutoffs in point-code mode: the extensions beyond the points of the
// two codes. False when either code has no point or the left one lies after
// the right.
bool LayerCutoffsByCodes(const XSECTION& surface, int leftCode, int rightCode, const LayerDeductSettings& settings,
                         double& leftCutoff, double& rightCutoff);

// result: the layer's underside under surface, out to the two cutoffs;
// crossfalls updated where the surface crosses a crossfall offset. Empty
// (false) when no surface point lies between the crossfall offsets.
bool DeductLayer(const XSECTION& surface, const LayerDeductSettings& settings, double leftCutoff,
                 double rightCutoff, LayerCrossfalls& crossfalls, XSECTION& result);
