#pragma once
// The box and angles of a device arc as GDI gives them (a bounding box and
// two points whose rays from its centre bound the arc, counter-clockwise),
// in the painter's terms: what the device context and the reference painter
// draw arcs by.

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

// GDI leaves the right and bottom edge of a box out.
// A painter outline of QRectF(x, y, w, h) covers pixels x to x + w.
inline QRectF OutlineBox(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    return QRectF(left, top, std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1);
}

// Angle in degrees, counter-clockwise from three o'clock, of the point of
// the ellipse in box that lies on the ray from its centre through p.
inline double EllipseAngle(const QRectF& box, int px, int py) {
    const QPointF c = box.center();
    const double a = std::max(box.width() / 2, 0.5);
    const double b = std::max(box.height() / 2, 0.5);
    return std::atan2((c.y() - py) / b, (px - c.x()) / a) * 180.0 / M_PI;
}

struct ArcAngles {
    int start;  // sixteenths of a degree, as the painter takes them
    int span;
};

inline ArcAngles AnglesOf(const QRectF& box, int x3, int y3, int x4, int y4) {
    const double start = EllipseAngle(box, x3, y3);
    double span = EllipseAngle(box, x4, y4) - start;
    if (span <= 0) {
        span += 360.0;
    }
    return {static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16))};
}
