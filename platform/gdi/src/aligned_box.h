#pragma once
// The pixels a drawn figure's box covers, worked out inline.

#include <QPointF>
#include <QRect>

namespace tvgdi {

// floor(v) and ceil(v) for values whose result lies in the range of int,
// without a call into the maths library.
inline int FloorToInt(double v) {
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}
inline int CeilToInt(double v) {
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

// The whole pixels of the box with corners a and b, as
// QRectF(a, b).normalized().toAlignedRect() gives them, without the
// toolkit's calls: a window's picture is told it after every line.
inline QRect AlignedBox(const QPointF& a, const QPointF& b) {
    double x = a.x(), w = b.x() - a.x(), y = a.y(), h = b.y() - a.y();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    const int left = FloorToInt(x), right = CeilToInt(x + w);
    const int top = FloorToInt(y), bottom = CeilToInt(y + h);
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace tvgdi
