#pragma once
// The marker of a fileblock, drawn straight on the view in the highlight pen
// and gone at the next redraw: its clipping box cross-hatched, a square on its
// base point and its name above it. Commands show it on the fileblocks a pick
// may take and on the one being placed or edited.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadView;
class tDrawingDocument;

// The clipping rectangle (x1, y1, x2, y2) as far as it lies in the view, filled
// with a diagonal cross-hatch; nothing when it lies outside.
CAD_EXPORT void cadDrawFileblockClip(tCadView& view, const double clip[4]);
// A filled 9 by 9 pixel square on the point.
CAD_EXPORT void cadDrawFileblockBase(tCadView& view, double x, double y);
// A label centred above the point, with a white shadow one pixel right and down.
CAD_EXPORT void cadDrawFileblockLabel(tCadView& view, double x, double y, const std::string& text);
// All three for the fileblock object, on the view of its drawing (none: nothing).
CAD_EXPORT void cadShowFileblockMarker(tDrawingDocument& engine, const std::uint8_t* object);
