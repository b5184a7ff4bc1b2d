#pragma once
// Dimensions and arrows drawn from their records: a dimension stores only its
// definition points and text; witness lines, the dimension line or arc, the
// arrow heads and where the text goes are worked out on every drawing from
// the record and the drawing's dimension defaults (tRenderer's DrawArrow,
// DrawLinearDimension, DrawAngularDimension, DrawRadialDimension).

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/cad_vector.h"

// Dimension and arrow sizes are tenths of a millimetre of paper.
inline constexpr double kDimensionUnit = 10000.0;  // drawing units in one

// The dimension line of a linear dimension record and its text angle.
struct tLinearGeometry {
    CadVector end1, end2;  // the dimension line's ends on the witness lines
    double angle = 0;      // degrees, reading upright
    double cosine = 0, sine = 0;
};
// Zeros for records of other types.
CAD_EXPORT tLinearGeometry cadDimensionGeometry(const std::uint8_t* record);

// The layout of an angular dimension about its centre.
struct tAngularLayout {
    CadVector first[3];   // on the first leg's direction: radii rm, ro and rl
    CadVector second[3];  // the same on the second leg's direction
    double angle1 = 0, cos1 = 0, sin1 = 0;
    double angle2 = 0, cos2 = 0, sin2 = 0;  // above angle1, less than 360 apart
    double bisector = 0;
    double arcRadius = 0;      // rl, through the second leg's point
    double legRadius = 0;      // rm, through the first leg's point
    double witnessRadius = 0;  // ro: where the witness lines end
};
class tDrawingDocument;
// The layout of an angular dimension record with the drawing's dimension defaults.
CAD_EXPORT tAngularLayout cadDimensionLayout(tDrawingDocument& engine, const std::uint8_t* record);
