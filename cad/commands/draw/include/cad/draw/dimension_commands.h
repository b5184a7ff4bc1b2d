#pragma once
// The dimension commands: linear dimensions along a fixed direction (HDIM,
// VDIM, SDIM), ordinates from a base point (ODIM), angles and arc lengths
// (ADIM) and radii or diameters (RDIM, RDIMFULL). Each reads its points and
// answers through the engine's prompts and point input, proposes the measured
// value as the text and adds every dimension as its own undo step through
// cad/engine/dimension_adding.h. How the records are drawn is the renderer's.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// The most characters of a dimension text the commands take.
inline constexpr int kMostDimensionText = 148;

// HDIM and VDIM: the linear dimension loop at 0 or 90 degrees in the
// dimension style's mode; the number of dimensions added.
CAD_EXPORT std::int32_t cadHorizontalDimensionCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadVerticalDimensionCommand(tCadEngine& engine);
// The loop itself: direction in degrees, mode the type byte of the records.
CAD_EXPORT std::int32_t cadLinearDimensionLoop(tCadEngine& engine, double direction, int mode);
// SDIM: at a fixed bearing (the loop; 0) or along the points (the number added).
CAD_EXPORT std::int32_t cadSkewedDimensionCommand(tCadEngine& engine);
// ODIM: X or Y ordinates from a base point; the number added.
CAD_EXPORT std::int32_t cadOrdinateDimensionCommand(tCadEngine& engine);
// ADIM: one angle or arc length; 0.
CAD_EXPORT std::int32_t cadAngularDimensionCommand(tCadEngine& engine);
// RDIM (picked arcs and circles) and RDIMFULL (a point on the arc and its
// centre); the number added.
CAD_EXPORT std::int32_t cadRadialDimensionCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadRadialDimensionFullCommand(tCadEngine& engine);

// The bearing of the last skewed dimension (degrees), shared by every window.
CAD_EXPORT double& cadSkewedDimensionBearing();

// A length in drawing units as the dimension value: world units rounded to
// the drawing's distance decimals.
CAD_EXPORT double cadMeasureDimensionLength(tDrawingDocument& engine, double drawingLength);
// The step between stacked dimension lines in drawing units: the dimension
// text height times the line feed.
CAD_EXPORT double cadDimensionLineStep(tDrawingDocument& engine);
