#pragma once
// What TRIM, FILLET and CHAMFER keep between runs of one engine: which of the
// two picked elements each changes, how the picks are made, and the sizes of
// the corner. Lengths are drawing units; the chamfer's second value is its
// angle in degrees when the chamfer goes by angle.

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The update mode: which picked elements are cut back to the corner.
inline constexpr int kUpdateNeither = 0;
inline constexpr int kUpdateFirst = 1;
inline constexpr int kUpdateBoth = 2;

struct tTrimSettings {
    int trimUpdateMode = kUpdateBoth;
    bool trimTwoPoints = false;
    double trimRadius = 0;
    int filletUpdateMode = kUpdateBoth;
    bool filletTwoPoints = false;
    double filletRadius = 0;
    bool chamferByAngle = false;
    double chamferFirst = 0;
    double chamferSecond = 0;
};

// The settings an engine starts with: the fillet radius and both chamfer
// values 5 world units of the drawing as it is then.
CAD_EXPORT tTrimSettings cadStartTrimSettings(const tDrawingDocument& engine);
