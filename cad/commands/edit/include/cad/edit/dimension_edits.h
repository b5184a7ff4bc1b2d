#pragma once
// Dimension and arrow edits that need no dialog: CUTDIMLN (a witness line
// cut by a box), EDARROW (size and pen of picked arrows), DIMALTER (the
// geometry a dimension measures moved to give it a new value) and the
// settings of the dimension-defaults apply dialog written into the selected
// dimensions.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// CUTDIMLN: picks horizontal or vertical dimensions until cancelled; each
// witness line crossing the box given for it is cut there (a line crossed
// twice keeps its outer piece as a separate line). Each cut one undo step.
// The number of dimensions cut.
CAD_EXPORT std::int32_t cadCutDimensionLine(tCadEngine& engine);
// EDARROW: picks arrows until cancelled and asks each its head length,
// width and pen. The number changed.
CAD_EXPORT std::int32_t cadEditArrowHeads(tCadEngine& engine);
// DIMALTER: a horizontal or vertical dimension picked or found by its text
// (a radial one by its text) given a new value: the points about its moving
// witness point are stretched (the arc of a radial one takes the new
// radius). Repeats until the cursor pick is cancelled; the number altered.
CAD_EXPORT std::int32_t cadAlterDimension(tCadEngine& engine);
// The selected dimensions (mark 1) of the selected objects get the witness
// pen when setPen is on and their text written again with decimals places
// when setDecimals is on; one undo step. The number of objects visited.
CAD_EXPORT int cadApplyDimensionSettings(tDrawingDocument& engine, bool setPen, std::int32_t pen,
                                         bool setDecimals, int decimals);
