#pragma once
// Marks drawn on the view and not stored: the cursor mark of a point, a
// square marker strictly inside the view, the handle markers of the objects a
// command may pick, and the marks of the data items in view.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tCadView;

// A cursor mark at a point (drawing units).
CAD_EXPORT void cadDrawCursorMark(tCadView& view, double x, double y);
// A square marker of size pixels, only for a point strictly inside the view.
CAD_EXPORT void cadDrawViewMarker(tCadView& view, double x, double y, std::int32_t pen, int size);
// The insertion point of every non-empty object in view on a shown, unlocked
// layer that commands may change: mode 1 marks the selected ones (size 5, the
// standard pen of entry 11), mode 0 the others (size 3, entry 4).
CAD_EXPORT void cadDrawPatternHandles(tCadView& view, int mode);
// Both kinds of markers, the others' then the selected ones', on the engine's
// window; nothing without one.
CAD_EXPORT void cadShowPatternHandles(tCadEngine& engine);
// A cursor mark at every data item of the objects shown in view; items of
// kind 2 only while the drawing does not suppress them.
CAD_EXPORT void cadDrawDataItemMarks(tCadView& view);
