// Polygons filled without an outline, against QPainter filling the same
// outline as a path on an image of its own.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// Corners are drawn from -15 to kFillSide + 15, that is -15 to 75, so many polygons reach past the
// 60-pixel bitmap and their fill is cut at its edges.
constexpr int kFillSide = 60;

struct tFillCanvas {
    CDC dc;
    CBitmap bitmap;
    tFillCanvas() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kFillSide, kFillSide);
        dc.SelectObject(&bitmap);
        RECT all{0, 0, kFillSide, kFillSide};
        dc.FillSolidRect(&all, RGB(255, 255, 255));
    }
};

// The pixels a path of the points covers, shifted by the window origin.
QImage PathFill(const std::vector<POINT>& points, bool winding, QPoint origin) {
    QImage image(kFillSide, kFillSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Moves the path as SetWindowOrg moves the polygon: the origin is subtracted. With origin (7,
    // -4) the point (10, 10) lands on (3, 14).
    painter.translate(-origin.x(), -origin.y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPolygonF outline;
    for (const POINT& p : points)
        outline << QPointF(p.x, p.y);
    // Repeats the first point to close the outline; front() needs at least one point, and the test
    // passes three to seven.
    outline << outline.front();
    QPainterPath path;
    path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(outline);
    painter.drawPath(path);
    return image;
}

TEST(PolygonFill, RandomPolygonsCoverThePixelsTheirPathsCover) {
    // A fixed seed, so a shape number in a failure message can be drawn again.
    std::mt19937 random(31);
    std::uniform_int_distribution<int> coordinate(-15, kFillSide + 15);
    for (int shape = 0; shape < 400; ++shape) {
        std::vector<POINT> points(static_cast<std::size_t>(3 + shape % 5));
        for (POINT& p : points)
            p = POINT{coordinate(random), coordinate(random)};
        // Fill mode goes by shape % 2, origin by shape % 3 and corner count by shape % 5, so each
        // combination comes up once in 30 shapes.
        const bool winding = shape % 2 == 0;
        const QPoint origin = shape % 3 == 0 ? QPoint(7, -4) : QPoint(0, 0);
        tFillCanvas canvas;
        CBrush black(RGB(0, 0, 0));
        canvas.dc.SelectObject(&black);
        canvas.dc.SelectStockObject(NULL_PEN);
        canvas.dc.SetPolyFillMode(winding ? WINDING : ALTERNATE);
        canvas.dc.SetWindowOrg(origin.x(), origin.y());
        ASSERT_TRUE(canvas.dc.Polygon(points.data(), static_cast<int>(points.size())));
        canvas.dc.SetWindowOrg(0, 0);  // the pixels read where they lie
        const QImage expected = PathFill(points, winding, origin);
        int differing = 0;
        for (int y = 0; y < kFillSide; ++y)
            for (int x = 0; x < kFillSide; ++x)
                differing +=
                    (canvas.dc.GetPixel(x, y) == RGB(0, 0, 0)) != (qGray(expected.pixel(x, y)) < 128);
        // Stops at the first shape that differs, with the count of pixels the two fills disagree
        // on.
        ASSERT_EQ(differing, 0) << "shape " << shape;
    }
}

}  // namespace
