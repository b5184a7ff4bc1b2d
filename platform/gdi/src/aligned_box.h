#pragma once
// The pixels a drawn figure's box covers, worked out inline.

#include <QPointF>
#include <QRect>
#include <cmath>

namespace tvgdi {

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
    const int left = static_cast<int>(std::floor(x)), right = static_cast<int>(std::ceil(x + w));
    const int top = static_cast<int>(std::floor(y)), bottom = static_cast<int>(std::ceil(y + h));
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace tvgdi
