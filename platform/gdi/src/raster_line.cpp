#include "raster_line.h"

#include <algorithm>
#include <cmath>

#include "aligned_box.h"

namespace tvgdi {

namespace {

// The binary raster operations on 24-bit colours (pen p, destination d).
inline QRgb Apply(int rop2, QRgb p, QRgb d) {
    quint32 r = 0;
    switch (rop2) {
        case R2_BLACK:
            r = 0;
            break;
        case R2_NOTMERGEPEN:
            r = ~(p | d);
            break;
        case R2_MASKNOTPEN:
            r = ~p & d;
            break;
        case R2_NOTCOPYPEN:
            r = ~p;
            break;
        case R2_MASKPENNOT:
            r = p & ~d;
            break;
        case R2_NOT:
            r = ~d;
            break;
        case R2_XORPEN:
            r = p ^ d;
            break;
        case R2_NOTMASKPEN:
            r = ~(p & d);
            break;
        case R2_MASKPEN:
            r = p & d;
            break;
        case R2_NOTXORPEN:
            r = ~(p ^ d);
            break;
        case R2_NOP:
            r = d;
            break;
        case R2_MERGENOTPEN:
            r = ~p | d;
            break;
        case R2_MERGEPENNOT:
            r = p | ~d;
            break;
        case R2_MERGEPEN:
            r = p | d;
            break;
        case R2_WHITE:
            r = 0xFFFFFF;
            break;
        default:
            r = p;
            break;
    }
    return 0xFF000000u | (r & 0x00FFFFFFu);
}

// Bresenham from (x0, y0) towards (x1, y1): every pixel but the last, as GDI draws.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // One step along the longer axis per pixel, along the shorter one when the error says.
    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    int error = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        plot(x0, y0);
        if (error > 0) {
            (alongX ? y0 : x0) += alongX ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (alongX ? x0 : y0) += alongX ? sx : sy;
    }
}

}  // namespace

bool DrawRasterLine(CDC::Impl& d, const QPointF& from, const QPointF& to) {
    // The end points first, while they are still in registers: reloading them
    // after the calls below waits for the previous line's pixels to be stored.
    const CDC::Impl::Mapping t = d.LogicalMapping();
    const QPointF a = t.Map(from);
    const QPointF b = t.Map(to);
    // Ends beyond the reach of int, or not numbers, cannot be stepped pixel by
    // pixel; the painter clips such a line to the bitmap first.
    constexpr double kReach = 1 << 30;
    if (!(std::fabs(a.x()) < kReach && std::fabs(a.y()) < kReach && std::fabs(b.x()) < kReach &&
          std::fabs(b.y()) < kReach)) {
        return false;
    }
    const int x0 = FloorToInt(a.x());
    const int y0 = FloorToInt(a.y());
    const int x1 = FloorToInt(b.x());
    const int y1 = FloorToInt(b.y());
    if (d.image == nullptr || d.state.pen == nullptr || d.HasWorldTransform()) {
        return false;
    }
    // A solid pen is neither null nor styled.
    const LOGPEN& pen = d.state.pen->Description();
    if ((pen.lopnStyle & PS_STYLE_MASK) != PS_SOLID || pen.lopnWidth.x > 1 ||
        d.image->format() != QImage::Format_RGB32) {
        return false;
    }
    QRect bounds = d.image->rect();
    if (d.state.clip) {
        if (d.state.clip->rectCount() != 1) {
            return false;
        }
        bounds &= d.state.clip->boundingRect();
    }
    const COLORREF c = pen.lopnColor;  // 0x00bbggrr
    const QRgb colour = (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    const int rop = d.state.rop2;
    const bool inside = x0 >= bounds.left() && x0 <= bounds.right() && y0 >= bounds.top() &&
                        y0 <= bounds.bottom() && x1 >= bounds.left() && x1 <= bounds.right() &&
                        y1 >= bounds.top() && y1 <= bounds.bottom();
    // Stepping a line that runs far beyond the bitmap costs a step per pixel
    // out there too: the painter clips it instead.
    const qint64 span = std::max(std::abs(qint64{x1} - x0), std::abs(qint64{y1} - y0));
    if (!inside && span > 2 * (qint64{bounds.width()} + bounds.height())) {
        return false;
    }
    uchar* bits = d.image->bits();
    const qsizetype stride = d.image->bytesPerLine();
    auto pixelAt = [&](int x, int y) { return reinterpret_cast<QRgb*>(bits + y * stride) + x; };
    if (inside && rop == R2_COPYPEN) {
        // The common case: every pixel is on the bitmap and takes the pen's colour.
        const QRgb opaque = 0xFF000000u | colour;
        WalkLine(x0, y0, x1, y1, [&](int x, int y) { *pixelAt(x, y) = opaque; });
    } else {
        WalkLine(x0, y0, x1, y1, [&](int x, int y) {
            if (inside || bounds.contains(x, y)) {
                QRgb* pixel = pixelAt(x, y);
                *pixel = Apply(rop, colour, *pixel & 0x00FFFFFFu);
            }
        });
    }
    if (d.drawn) {
        d.TouchedPixels(AlignedBox(a, b));
    }
    return true;
}

}  // namespace tvgdi
