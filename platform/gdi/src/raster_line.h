#pragma once
// Thin solid lines drawn straight into a bitmap, pixel by pixel as GDI steps
// them: the last pixel left out, every raster operation exact. The painter's
// general path is far slower for the exclusive-or rubber bands of editing.

#include <QPointF>

#include "gdi_private.h"

namespace tvgdi {

// Draws the line when the context allows the direct path (a bitmap, a thin
// solid pen, no clip or a rectangular one); false leaves it to the painter.
bool DrawRasterLine(CDC::Impl& d, const QPointF& from, const QPointF& to);

}  // namespace tvgdi
