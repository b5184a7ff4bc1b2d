/*
 * Turns element records into numbered handle points, and turns the drag of one such point back
 * into changed coordinates. cadElementHandlePoints hands out the numbers and cadMoveCopyPoint
 * takes them, so for a given record type both switches have to mean the same point by the same
 * number. A drag reads the untouched element and writes into a copy, so offsets count from where
 * the drag began. Byte offsets run from the start of the record, and a point is two doubles with y
 * eight bytes after x.
 */
#include "cad/edit/drag_handles.h"

#include <cmath>

#include "cad/render/arc_geometry.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"

namespace {

// Degrees in one radian; dividing by it gives the radians that std::cos and std::sin take.
constexpr double kDegree = 57.29577951308232;

double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}
void Put(std::uint8_t* e, std::int32_t offset, double value) {
    cadPut(e, offset, value);
}

// Works in place, counterclockwise for positive degrees with y pointing up: (1, 0) about the
// origin by 90 becomes (0, 1). dx and dy are taken first because x is overwritten before y is
// worked out.
void Rotate(double& x, double& y, double ox, double oy, double degrees) {
    const double a = degrees / kDegree, c = std::cos(a), s = std::sin(a);
    const double dx = x - ox, dy = y - oy;
    x = ox + dx * c - dy * s;
    y = oy + dx * s + dy * c;
}

// A full circle is stored as an arc whose start and end points coincide, so code that changes one
// has to write both points alike.
bool IsFullCircle(const std::uint8_t* e) {
    return cadPointsCoincide(D(e, ArcLayout::kStartX), D(e, ArcLayout::kStartY), D(e, ArcLayout::kEndX),
                             D(e, ArcLayout::kEndY)) != 0;
}

}  // namespace

std::vector<tHandlePoint> cadElementHandlePoints(const std::uint8_t* e) {
    std::vector<tHandlePoint> points;
    auto at = [&](int point, std::int32_t offset) {
        points.push_back({point, D(e, offset), D(e, offset + 8)});
    };
    switch (cadRecordType(e)) {
        case kRecLine:
        case kRecArrow:
            at(1, 12);
            at(2, 28);
            break;
        case kRecArc:
            // The rim handles depend on the radius, not on where the start point lies: centre (10,
            // 10) and start (13, 14) give r = 5 and handles at (15, 10), (10, 15), (5, 10) and
            // (10, 5). The centre is number 2 although it is added last.
            if (IsFullCircle(e)) {
                const double cx = D(e, ArcLayout::kCentreX), cy = D(e, ArcLayout::kCentreY);
                const double r = std::hypot(D(e, ArcLayout::kStartX) - cx, D(e, ArcLayout::kStartY) - cy);
                points.push_back({1, cx + r, cy});
                points.push_back({3, cx, cy + r});
                points.push_back({4, cx - r, cy});
                points.push_back({5, cx, cy - r});
                points.push_back({2, cx, cy});
            } else {
                at(1, 12);
                at(2, 28);
                at(3, 44);
            }
            break;
        case kRecText:
        case kRecDataItem:
            at(1, 12);
            break;
        case kRecLinearDim:
        case kRecRadialDim:
            at(1, 12);
            at(2, 28);
            at(3, 44);
            break;
        case kRecAngularDim:
            at(1, 12);
            at(2, 28);
            at(3, 44);
            at(4, 98);
            break;
        case kRecPolyline: {
            const int count = cadGet<std::int16_t>(e, PolylineLayout::kCount);
            const std::int32_t length = cadRecordLength(e);
            for (int i = 0; i < count; ++i) {
                const std::int32_t offset = PolylineLayout::kVertices + PolylineLayout::kVertexSize * i;
                if (offset + 16 > length)
                    break;  // a damaged count: no handle beyond the record
                at(i + 1, offset);
            }
            break;
        }
        case kRecBlockInsert:
            at(1, InsertLayout::kX);
            break;
        case kRecNewBitmap: {
            const double px = D(e, BitmapLayout::kX), py = D(e, BitmapLayout::kY);
            const double angle = D(e, BitmapLayout::kRotation);
            const int corners = cadGet<std::int16_t>(e, BitmapLayout::kClipCount);
            const std::int32_t length = cadRecordLength(e);
            if (corners > 0) {
                for (int i = 0; i < corners; ++i) {
                    const std::int32_t offset = BitmapLayout::kClipVertices + BitmapLayout::kVertexSize * i;
                    if (offset + 16 > length)
                        break;
                    // Clip vertices are stored unrotated, so they are turned about the bitmap's
                    // position to put the handle where the corner appears.
                    double x = D(e, offset), y = D(e, offset + 8);
                    Rotate(x, y, px, py, angle);
                    points.push_back({i + 1, x, y});
                }
            } else {
                // Without clip vertices the corners come from the pixel counts, with y running
                // down from the position: at (100, 50), 200 by 40 pixels of 0.5 units put the
                // opposite corner at (200, 30) before rotation.
                const double x1 =
                    px + cadGet<std::uint16_t>(e, BitmapLayout::kPixelsX) * D(e, BitmapLayout::kPixelSizeX);
                const double y1 =
                    py - cadGet<std::uint16_t>(e, BitmapLayout::kPixelsY) * D(e, BitmapLayout::kPixelSizeY);
                points.push_back({1, px, py});
                const double corner[3][2] = {{x1, py}, {x1, y1}, {px, y1}};
                for (int i = 0; i < 3; ++i) {
                    double x = corner[i][0], y = corner[i][1];
                    Rotate(x, y, px, py, angle);
                    points.push_back({i + 2, x, y});
                }
            }
            break;
        }
        default:
            break;
    }
    return points;
}

// When the element has no point of that number the result is false and x and y keep their old
// values.
bool cadElementHandlePoint(const std::uint8_t* element, int point, double& x, double& y) {
    for (const tHandlePoint& p : cadElementHandlePoints(element))
        if (p.point == point) {
            x = p.x;
            y = p.y;
            return true;
        }
    return false;
}

// L is the original element and C its copy, which needs the same layout because one offset serves
// both. dx and dy are the drag offset; the cursor position matters just for the radius of a full
// circle. A number the type does not know leaves C as it is.
void cadMoveCopyPoint(const std::uint8_t* L, std::uint8_t* C, int point, double dx, double dy, double cursorX,
                      double cursorY) {
    auto move = [&](std::int32_t offset) {
        Put(C, offset, D(L, offset) + dx);
        Put(C, offset + 8, D(L, offset + 8) + dy);
    };
    switch (cadRecordType(L)) {
        case kRecLine:
        case kRecArrow:
            if (point == 1 || point == 2)
                move(point == 1 ? 12 : 28);
            break;
        case kRecArc:
            if (IsFullCircle(L)) {
                const double cx = D(L, ArcLayout::kCentreX), cy = D(L, ArcLayout::kCentreY);
                if (point == 2) {
                    move(ArcLayout::kCentreX);
                    move(ArcLayout::kStartX);
                    // The end is copied from the moved start rather than moved itself, so the two
                    // stay equal and the arc still counts as a full circle.
                    Put(C, ArcLayout::kEndX, D(C, ArcLayout::kStartX));
                    Put(C, ArcLayout::kEndY, D(C, ArcLayout::kStartY));
                } else if (point == 1 || (point >= 3 && point <= 5)) {
                    // A rim handle sets the radius to the cursor's distance from the centre and
                    // ignores dx and dy. With centre (10, 10) and cursor (13, 14), r is 5 and
                    // start and end both become (15, 10).
                    const double r = std::hypot(cursorX - cx, cursorY - cy);
                    Put(C, ArcLayout::kStartX, cx + r);
                    Put(C, ArcLayout::kStartY, cy);
                    Put(C, ArcLayout::kEndX, cx + r);
                    Put(C, ArcLayout::kEndY, cy);
                }
            } else if (point >= 1 && point <= 3) {
                move(12 + 16 * (point - 1));
                cadNormaliseArc(C, cadDrawingTolerance);
            }
            break;
        case kRecText:
            if (point == 1) {
                // All three stored points shift by the same offset, so their positions relative to
                // each other are kept.
                move(12);
                move(28);
                move(44);
            }
            break;
        case kRecLinearDim:
        case kRecRadialDim:
            if (point == 1 || point == 2) {
                move(point == 1 ? 12 : 28);
            } else if (point == 3) {
                // Handle 3 carries the points at 60 and 76 along with its own, so the three keep
                // their relative positions.
                move(44);
                move(60);
                move(76);
            }
            break;
        case kRecAngularDim:
            if (point >= 1 && point <= 3) {
                move(12 + 16 * (point - 1));
            } else if (point == 4) {
                move(98);
                move(60);
                move(76);
            }
            break;
        case kRecDataItem:
            if (point == 1)
                move(12);
            break;
        case kRecPolyline: {
            const int count = cadGet<std::int16_t>(L, PolylineLayout::kCount);
            const std::int32_t offset = PolylineLayout::kVertices + PolylineLayout::kVertexSize * (point - 1);
            if (point >= 1 && point <= count && offset + 16 <= cadRecordLength(L))
                move(offset);
            break;
        }
        case kRecNewBitmap: {
            const int corners = cadGet<std::int16_t>(L, BitmapLayout::kClipCount);
            const std::int32_t offset = BitmapLayout::kClipVertices + BitmapLayout::kVertexSize * (point - 1);
            // Unclipped bitmaps leave here: their corner handles are shown, but there is no stored
            // vertex to move.
            if (corners <= 0 || point < 1 || point > corners || offset + 16 > cadRecordLength(L))
                break;
            // Into the bitmap's frame, moved, and back.
            const double px = D(L, BitmapLayout::kX), py = D(L, BitmapLayout::kY);
            const double angle = D(L, BitmapLayout::kRotation);
            double x = D(L, offset), y = D(L, offset + 8);
            Rotate(x, y, px, py, angle);
            x += dx;
            y += dy;
            // Turning back by the opposite angle restores the stored, unrotated form. With a
            // rotation of 90, dragging by (1, 0) on screen changes the stored vertex by (0, -1).
            Rotate(x, y, px, py, -angle);
            Put(C, offset, x);
            Put(C, offset + 8, y);
            break;
        }
        default:  // block inserts show a handle but do not change
            break;
    }
}
