#pragma once
// Thin solid lines drawn straight into a bitmap, pixel by pixel as GDI steps
// them: the last pixel left out, every raster operation exact. The painter's
// general path is far slower for the exclusive-or rubber bands of editing.

#include <QPoint>
#include <QPointF>
#include <climits>
#include <optional>

#include "gdi_private.h"

namespace tvgdi {

// The direct path set up for a context's current state: its mapping, bitmap,
// bounds, pen colour and raster operation, found once for a run of lines
// drawn while the state holds.
class tRasterLines {
public:
    // Null unless the context allows the direct path (a bitmap, a thin solid
    // pen, no world transform, no clip or a rectangular one).
    static std::optional<tRasterLines> For(CDC::Impl& d);
    // The same for a run of whole logical points, found to be moved by whole
    // pixels where the mapping only moves them (MM_TEXT's).
    static std::optional<tRasterLines> ForWholePoints(CDC::Impl& d);
    // Draws the line between two logical points; false leaves it to the
    // painter (ends beyond the reach of int, or far off the bitmap).
    bool Draw(const QPointF& from, const QPointF& to) const;
    // The same for a line of a run of whole logical points, in integers when
    // set up for them; the pixels it covers are told with the run's (Told).
    bool Draw(const POINT& from, const POINT& to);
    // Tells the context's notice the box of the run's lines drawn since the
    // last time, once for them all.
    void Told();

private:
    explicit tRasterLines(CDC::Impl& d) : m_d(&d) {}
    // The pixels of the line between two device pixels; false leaves it to the painter.
    [[gnu::always_inline]] inline bool Step(int x0, int y0, int x1, int y1) const;
    // Lines partly off the bounds, or of another raster operation: out of the common line's way.
    [[gnu::noinline]] bool StepMixed(int x0, int y0, int x1, int y1, bool inside) const;

    CDC::Impl* m_d;
    CDC::Impl::Mapping m_mapping{};
    // The mapping a move by whole pixels (m_shift), found by ForWholePoints.
    bool m_shifted = false;
    QPoint m_shift;
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
    QRect m_bounds;
    QRgb m_colour = 0;
    int m_rop = R2_COPYPEN;
    // The device pixels a run's lines covered and are still to be told.
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};

// One line by the direct path when the context allows it; false leaves it to the painter.
bool DrawRasterLine(CDC::Impl& d, const QPointF& from, const QPointF& to);

}  // namespace tvgdi
