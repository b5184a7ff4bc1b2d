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

// Bresenham over a line dx by dy pixels long from its first pixel: every
// pixel but the last, as GDI draws. The cursor plots where it stands and
// steps along either axis as it is told.
template <class Cursor>
void WalkLine(int dx, int dy, Cursor cursor) {
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    // One step along the longer axis per pixel, along the shorter one when the error says.
    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    int error = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        cursor.Plot();
        if (error > 0) {
            alongX ? cursor.StepY(sy) : cursor.StepX(sx);
            error -= 2 * major;
        }
        error += 2 * minor;
        alongX ? cursor.StepX(sx) : cursor.StepY(sy);
    }
}

// The common case: every pixel on the bitmap, each taking the pen's colour.
struct CopyCursor {
    uchar* bits;
    qsizetype at;  // bytes from the first pixel of the bitmap
    qsizetype stride;
    QRgb opaque;
    void Plot() const { *reinterpret_cast<QRgb*>(bits + at) = opaque; }
    void StepX(int s) { at += s * qsizetype{sizeof(QRgb)}; }
    void StepY(int s) { at += s * stride; }
};

// Any raster operation, and only the pixels within the bounds drawn.
struct MixCursor {
    uchar* bits;
    qsizetype stride;
    const QRect& bounds;
    bool inside;
    int rop;
    QRgb colour;
    int x, y;
    void Plot() const {
        if (inside || bounds.contains(x, y)) {
            QRgb* pixel = reinterpret_cast<QRgb*>(bits + y * stride) + x;
            *pixel = Apply(rop, colour, *pixel & 0x00FFFFFFu);
        }
    }
    void StepX(int s) { x += s; }
    void StepY(int s) { y += s; }
};

}  // namespace

std::optional<tRasterLines> tRasterLines::For(CDC::Impl& d) {
    if (d.image == nullptr || d.state.pen == nullptr || d.HasWorldTransform()) {
        return std::nullopt;
    }
    // A solid pen is neither null nor styled.
    const LOGPEN& pen = d.state.pen->Description();
    if ((pen.lopnStyle & PS_STYLE_MASK) != PS_SOLID || pen.lopnWidth.x > 1 ||
        d.image->format() != QImage::Format_RGB32) {
        return std::nullopt;
    }
    tRasterLines lines(d);
    lines.m_bounds = d.image->rect();
    if (d.state.clip) {
        if (d.state.clip->rectCount() != 1) {
            return std::nullopt;
        }
        lines.m_bounds &= d.state.clip->boundingRect();
    }
    const COLORREF c = pen.lopnColor;  // 0x00bbggrr
    lines.m_colour = (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    lines.m_rop = d.state.rop2;
    lines.m_mapping = d.LogicalMapping();
    lines.m_bits = d.image->bits();
    lines.m_stride = d.image->bytesPerLine();
    return lines;
}

inline bool tRasterLines::Step(int x0, int y0, int x1, int y1) const {
    const QRect& bounds = m_bounds;
    const bool inside = x0 >= bounds.left() && x0 <= bounds.right() && y0 >= bounds.top() &&
                        y0 <= bounds.bottom() && x1 >= bounds.left() && x1 <= bounds.right() &&
                        y1 >= bounds.top() && y1 <= bounds.bottom();
    if (!inside || m_rop != R2_COPYPEN) {
        return StepMixed(x0, y0, x1, y1, inside);
    }
    const qsizetype at = y0 * m_stride + x0 * qsizetype{sizeof(QRgb)};
    const int dx = x1 - x0, dy = y1 - y0;
    // Most lines of a drawing seen whole are a pixel long: the first pixel
    // alone, or none for a line of no length, without the stepping's set-up.
    if (static_cast<unsigned>(dx + 1) <= 2u && static_cast<unsigned>(dy + 1) <= 2u) {
        if (dx != 0 || dy != 0) {
            *reinterpret_cast<QRgb*>(m_bits + at) = 0xFF000000u | m_colour;
        }
        return true;
    }
    WalkLine(dx, dy, CopyCursor{m_bits, at, m_stride, 0xFF000000u | m_colour});
    return true;
}

bool tRasterLines::Draw(const QPointF& from, const QPointF& to) const {
    const QPointF a = m_mapping.Map(from);
    const QPointF b = m_mapping.Map(to);
    // Ends beyond the reach of int, or not numbers, cannot be stepped pixel by
    // pixel; the painter clips such a line to the bitmap first.
    constexpr double kReach = 1 << 30;
    if (!(std::fabs(a.x()) < kReach && std::fabs(a.y()) < kReach && std::fabs(b.x()) < kReach &&
          std::fabs(b.y()) < kReach)) {
        return false;
    }
    if (!Step(FloorToInt(a.x()), FloorToInt(a.y()), FloorToInt(b.x()), FloorToInt(b.y()))) {
        return false;
    }
    if (m_d->drawn) {
        m_d->TouchedPixels(AlignedBox(a, b));
    }
    return true;
}

std::optional<tRasterLines> tRasterLines::ForWholePoints(CDC::Impl& d) {
    std::optional<tRasterLines> lines = For(d);
    if (!lines) {
        return lines;
    }
    const CDC::Impl::Mapping& m = lines->m_mapping;
    constexpr double kShiftReach = 1 << 30;
    if (m.sx == 1 && m.sy == 1 && std::fabs(m.dx) < kShiftReach && std::fabs(m.dy) < kShiftReach) {
        lines->m_shift = QPoint(static_cast<int>(m.dx), static_cast<int>(m.dy));
        lines->m_shifted = lines->m_shift.x() == m.dx && lines->m_shift.y() == m.dy;
    }
    return lines;
}

bool tRasterLines::Draw(const POINT& from, const POINT& to) {
    if (!m_shifted) {
        return Draw(QPointF(from.x, from.y), QPointF(to.x, to.y));
    }
    // Whole logical units moved by whole pixels land on whole pixels: the ends
    // the mapping and the floors give, in integers.
    const qint64 x0 = qint64{from.x} + m_shift.x(), y0 = qint64{from.y} + m_shift.y();
    const qint64 x1 = qint64{to.x} + m_shift.x(), y1 = qint64{to.y} + m_shift.y();
    constexpr qint64 kReach = qint64{1} << 30;
    const auto within = [](qint64 v) { return v > -kReach && v < kReach; };
    if (!(within(x0) && within(y0) && within(x1) && within(y1))) {
        return false;
    }
    if (!Step(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1))) {
        return false;
    }
    if (m_d->drawn) {
        m_left = std::min(m_left, static_cast<int>(std::min(x0, x1)));
        m_top = std::min(m_top, static_cast<int>(std::min(y0, y1)));
        m_right = std::max(m_right, static_cast<int>(std::max(x0, x1)));
        m_bottom = std::max(m_bottom, static_cast<int>(std::max(y0, y1)));
    }
    return true;
}

void tRasterLines::Told() {
    if (m_left <= m_right) {
        m_d->TouchedPixels(QRect(m_left, m_top, m_right - m_left, m_bottom - m_top));
    }
    m_left = m_top = INT_MAX;
    m_right = m_bottom = INT_MIN;
}

bool tRasterLines::StepMixed(int x0, int y0, int x1, int y1, bool inside) const {
    // Stepping a line that runs far beyond the bitmap costs a step per pixel
    // out there too: the painter clips it instead.
    if (!inside) {
        const qint64 span = std::max(std::abs(qint64{x1} - x0), std::abs(qint64{y1} - y0));
        if (span > 2 * (qint64{m_bounds.width()} + m_bounds.height())) {
            return false;
        }
    }
    WalkLine(x1 - x0, y1 - y0, MixCursor{m_bits, m_stride, m_bounds, inside, m_rop, m_colour, x0, y0});
    return true;
}

bool DrawRasterLine(CDC::Impl& d, const QPointF& from, const QPointF& to) {
    const std::optional<tRasterLines> lines = tRasterLines::For(d);
    return lines && lines->Draw(from, to);
}

}  // namespace tvgdi
