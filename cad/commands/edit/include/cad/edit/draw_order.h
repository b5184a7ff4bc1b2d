#pragma once
// EXPLODE and the drawing order of the selection. Objects are drawn in the
// order of the table of virtual drawings and, within one, in stored order:
// MOVETOBACK stores copies of the selected objects in new drawings at the
// front of the table, MOVETOFRONT at the end of the last drawing.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Heap copies of objects (header and elements) waiting to be stored.
using tObjectCopies = std::vector<std::vector<std::uint8_t>>;

// EXPLODE: the selected polylines become lines and arcs, the selected block
// inserts copies of their blocks' objects, the selected groups are ungrouped;
// one undo step. The number of polylines and inserts exploded, -1 when nothing
// is selected.
CAD_EXPORT std::int32_t cadExplode(tCadEngine& engine);
// MOVETOBACK and MOVETOFRONT: the selected elements move, as copies of their
// objects, behind or in front of everything else and stay the selection. Only
// what was copied is deleted from the sources, and the sources and copies are
// recorded as one undo step. 1, or -1 when nothing is selected.
CAD_EXPORT std::int32_t cadMoveToBack(tCadEngine& engine);
CAD_EXPORT std::int32_t cadMoveToFront(tCadEngine& engine);

// Copies every object of mark `from` in the changeable drawings, with the
// marked-elements switch on, into copies of mark `to` (recorded for undo as
// bare headers; each source recorded as it is). A source that cannot be copied
// is given mark 0 with its elements, so that it keeps them. The number copied.
CAD_EXPORT int cadCollectMarkedCopies(tDrawingDocument& engine, int from, int to, tObjectCopies& copies);
// Stores the copies in new drawings moved to the front of the table, in order.
CAD_EXPORT void cadInsertCopiesFirst(tDrawingDocument& engine, tObjectCopies& copies);
// Stores the copies at the end of the last drawing (and any it overflows into).
CAD_EXPORT void cadAppendCopiesLast(tDrawingDocument& engine, tObjectCopies& copies);
// Has the window repaint the rectangle of the selection's extents as last counted.
CAD_EXPORT void cadInvalidateSelectionExtents(tCadEngine& engine);
