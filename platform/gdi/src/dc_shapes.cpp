/*
 * Draws lines, polygons, boxes, ellipses, arcs and single pixels for a device context by way of
 * Qt. The usual path is to note the call if recording is on, stop early when the draw mode is
 * R2_NOP, take a painter from PreparePen or PrepareBrush, draw, and report the changed device area
 * through Touched. Straight lines first try a quicker way, direct raster drawing on a bitmap or a
 * queue without one, and fall back on the painter. Box fills meet in FillBox, which ignores the
 * draw mode. The current position, brush, fill mode and draw mode are shared through the context's
 * state.
 */
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

#include "arc_box.h"
#include "gdi_private.h"
#include "platform/gdi/vector_state.h"
#include "raster_line.h"

namespace {

// Builds the text of a recorded call: the points (1,2) and (3,4) under the name Polyline give
// "Polyline(1 2,3 4)".
std::string PointsCall(const char* name, const POINT* points, int count) {
    std::ostringstream out;
    out << name << '(';
    for (int i = 0; i < count; ++i) {
        out << (i ? "," : "") << points[i].x << ' ' << points[i].y;
    }
    out << ')';
    return out.str();
}

// The polygon is left open, its last point not joined to its first; PolyPolygon adds the closing
// point itself where an outline needs it.
QPolygonF PolygonOf(const POINT* points, int count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) {
        polygon << QPointF(points[i].x, points[i].y);
    }
    return polygon;
}

// The four corners of a rectangle square to the axes, in either turning and
// from any corner: the pixels from its left and top edges up to, not
// including, its right and bottom (what a path of them covers).
std::optional<QRect> SquareRectOf(const POINT* p, int count) {
    if (count != 4)
        return std::nullopt;
    // The first side may run along x or along y: (0,0) (10,0) (10,5) (0,5) passes as across, (0,0)
    // (0,5) (10,5) (10,0) as down.
    const bool across = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool down = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!across && !down)
        return std::nullopt;
    // Corners 0 and 2 are opposite in either turning, so their minimum and maximum give the edges:
    // (10,5) (0,5) (0,0) (10,0) becomes left 0, top 0, width 10, height 5.
    const int left = std::min(p[0].x, p[2].x), right = std::max(p[0].x, p[2].x);
    const int top = std::min(p[0].y, p[2].y), bottom = std::max(p[0].y, p[2].y);
    // Sides farther apart than a width can say go the path's way.
    const std::int64_t width = std::int64_t{right} - left, height = std::int64_t{bottom} - top;
    // The differences are taken in 64 bits because they can overflow an int: from -2000000000 to
    // 2000000000 is 4000000000.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return std::nullopt;
    return QRect(left, top, static_cast<int>(width), static_cast<int>(height));
}

// A text's background on a bitmap: a rectangle of one colour in whole device
// pixels, filled as one rectangle instead of the polygon's spans.
bool FillSquareRect(CDC::Impl& d, QPainter* p, const POINT* points, int count) {
    // A false return means nothing has been drawn yet, so the caller can still draw the polygon in
    // the ordinary way.
    if (d.image == nullptr || d.BrushIsNull() || d.state.brush->Description().lbStyle != BS_SOLID)
        return false;
    const std::optional<QRect> rect = SquareRectOf(points, count);
    if (!rect)
        return false;
    const QTransform& mapping = p->transform();
    // Qt orders its transform types by complexity, so anything above TxTranslate scales, turns or
    // shears. The offset must be whole too: 3.0 keeps the edges on pixel borders, 2.5 would not.
    if (mapping.type() > QTransform::TxTranslate || mapping.dx() != std::floor(mapping.dx()) ||
        mapping.dy() != std::floor(mapping.dy()))
        return false;
    p->fillRect(*rect, QtColorOf(d.state.brush->Description().lbColor));
    if (d.drawn)
        d.Touched(mapping.mapRect(QRectF(*rect)));
    return true;
}

}  // namespace

// The position is kept in floating point, as text drawn with TA_UPDATECP can leave it between
// units; the old one is returned cut towards zero, so 2.7 comes back as 2.
CPoint CDC::MoveTo(int x, int y) {
    TV_RECORD("MoveTo", x, y);
    const QPointF old = m_impl->state.position;
    m_impl->state.position = QPointF(x, y);
    return {static_cast<int>(old.x()), static_cast<int>(old.y())};
}

CPoint CDC::GetCurrentPosition() const {
    return {static_cast<int>(m_impl->state.position.x()), static_cast<int>(m_impl->state.position.y())};
}

// The position moves before the stroke and whatever comes of it: a null pen or R2_NOP draws
// nothing but still leaves the position at (x, y).
BOOL CDC::LineTo(int x, int y) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("LineTo", x, y);
    const QPointF from = m_impl->state.position;
    m_impl->state.position = QPointF(x, y);
    m_impl->StrokeLine(from, m_impl->state.position);
    return TRUE;
}

// Records the same two calls as a MoveTo followed by a LineTo, but stores only the end point, as
// the start would be overwritten at once.
BOOL CDC::LineFromTo(int x1, int y1, int x2, int y2) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("MoveTo", x1, y1);
    TV_RECORD("LineTo", x2, y2);
    m_impl->state.position = QPointF(x2, y2);
    m_impl->StrokeLine(QPointF(x1, y1), m_impl->state.position);
    return TRUE;
}

// The array holds two points for each line, so it must have 2 * count entries: line i runs from
// ends[2 * i] to ends[2 * i + 1].
BOOL CDC::LinesFromTo(const POINT* ends, int count, COLORREF background, int bkMode, int drawMode) {
    if (ends == nullptr || count < 1) {
        return FALSE;
    }
    // While calls are recorded the lines go one at a time, so that each leaves its own entries in
    // the record; the batch below writes none for its lines.
    if (m_impl->calls) {
        for (int i = 0; i < count; ++i) {
            SetLineMix(background, bkMode, drawMode);
            LineFromTo(ends[2 * i].x, ends[2 * i].y, ends[2 * i + 1].x, ends[2 * i + 1].y);
        }
        return TRUE;
    }
    tVectorStateGuard clearOnReturn;
    // Unrecorded, the mix set again before each line changes nothing.
    SetLineMix(background, bkMode, drawMode);
    // The position ends where the last line does: with three lines that is ends[5].
    m_impl->state.position = QPointF(ends[2 * count - 1].x, ends[2 * count - 1].y);
    m_impl->StrokeLines(ends, count);
    return TRUE;
}

// Strokes many lines with one set-up of the direct raster path, where StrokeLine would go through
// DrawRasterLine anew for each.
void CDC::Impl::StrokeLines(const POINT* ends, int count) {
    if (state.rop2 == R2_NOP || PenIsNull()) {
        return;
    }
    // Stays empty when there is no bitmap; every line then goes through StrokeLine, which may
    // queue it.
    std::optional<tvgdi::tRasterLines> raster;
    if (image != nullptr) {
        raster = tvgdi::tRasterLines::ForWholePoints(*this);
    }
    for (int i = 0; i < count; ++i) {
        if (raster && raster->Draw(ends[2 * i], ends[2 * i + 1])) {
            continue;
        }
        // Told is called before the line goes to StrokeLine and once more after the loop, so no
        // raster set up here is replaced or dropped without it.
        if (raster) {
            raster->Told();
        }
        StrokeLine(QPointF(ends[2 * i].x, ends[2 * i].y), QPointF(ends[2 * i + 1].x, ends[2 * i + 1].y));
        // The painter may have taken the bitmap over: the direct path is set up again.
        if (raster) {
            // If this comes back empty it is not tried again, and the remaining lines all go
            // through StrokeLine.
            raster = tvgdi::tRasterLines::ForWholePoints(*this);
        }
    }
    if (raster) {
        raster->Told();
    }
}

// Tries the quick way for the target first, and a true result from it means the line is dealt
// with. The painter is prepared only when that way declines.
void CDC::Impl::StrokeLine(const QPointF& from, const QPointF& to) {
    if (state.rop2 == R2_NOP || PenIsNull()) {
        return;
    }
    if (image != nullptr) {
        if (tvgdi::DrawRasterLine(*this, from, to)) {
            return;
        }
    } else if (QueueLine(from, to)) {
        return;
    }
    if (QPainter* p = PreparePen()) {
        p->drawLine(from, to);
        if (drawn) {
            // Normalizing gives a line drawn leftwards or upwards a proper rectangle: (10,5) to
            // (2,1) becomes 8 by 4 from (2,1).
            Touched(p->transform().mapRect(QRectF(from, to).normalized()));
        }
    }
}

// Leaves the current position alone; PolylineTo moves it. The call is recorded before the draw
// mode and pen are looked at, so a polyline that draws nothing is still in the record and returns
// TRUE.
BOOL CDC::Polyline(const POINT* points, int count) {
    tVectorStateGuard clearOnReturn;
    if (points == nullptr || count < 2) {
        return FALSE;
    }
    if (m_impl->calls) {
        m_impl->Record(PointsCall("Polyline", points, count));
    }
    if (m_impl->state.rop2 == R2_NOP || m_impl->PenIsNull()) {
        return TRUE;
    }
    const QPolygonF polygon = PolygonOf(points, count);
    if (m_impl->image != nullptr) {
        if (const std::optional<tvgdi::tRasterLines> raster = tvgdi::tRasterLines::For(*m_impl)) {
            // Each segment leaves its last pixel to the next, so no pixel is drawn twice.
            bool direct = true;
            for (int i = 1; i < count && direct; ++i) {
                direct = raster->Draw(polygon[i - 1], polygon[i]);
            }
            if (direct) {
                return TRUE;
            }
        }
    }
    if (QPainter* p = m_impl->PreparePen()) {
        p->drawPolyline(polygon);
        if (m_impl->drawn) {
            m_impl->Touched(p->transform().mapRect(polygon.boundingRect()));
        }
    }
    return TRUE;
}

// Puts the current position in front of the points and hands over to Polyline, so one point given
// is enough to make the two it asks for. The record shows a Polyline with the start included.
BOOL CDC::PolylineTo(const POINT* points, int count) {
    if (points == nullptr || count < 1) {
        return FALSE;
    }
    std::vector<POINT> all;
    all.reserve(count + 1);
    all.push_back(GetCurrentPosition());
    all.insert(all.end(), points, points + count);
    const BOOL ok = Polyline(all.data(), static_cast<int>(all.size()));
    // Polyline does not move the position, so it is set here, after the old one has served as the
    // start.
    m_impl->state.position = QPointF(points[count - 1].x, points[count - 1].y);
    return ok;
}

// The polygons lie one after another in points, and counts says how many points belong to each.
BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygonCount) {
    tVectorStateGuard clearOnReturn;
    if (points == nullptr || counts == nullptr || polygonCount < 1) {
        return FALSE;
    }
    const Qt::FillRule fillRule = m_impl->state.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    int offset = 0;
    // The counts are checked before anything is recorded or drawn, so a bad one leaves no
    // half-drawn figure. The loop also leaves the total in offset: counts of 4 and 3 give 7.
    for (int i = 0; i < polygonCount; ++i) {
        if (counts[i] < 2) {
            return FALSE;
        }
        offset += counts[i];
    }
    if (m_impl->calls) {
        m_impl->Record(PointsCall(polygonCount == 1 ? "Polygon" : "PolyPolygon", points, offset));
    }
    if (m_impl->state.rop2 == R2_NOP) {
        return TRUE;
    }
    QPainter* p = m_impl->PrepareBrush();
    if (p == nullptr) {
        return TRUE;
    }
    // A single polygon filled alone (a text's background, a hatch cell)
    // fills the same pixels as its path, without the path's making.
    if (polygonCount == 1 && m_impl->PenIsNull()) {
        // On true the rectangle has been filled and reported already, so nothing more is to be
        // done here.
        if (FillSquareRect(*m_impl, p, points, counts[0])) {
            return TRUE;
        }
        const QPolygonF polygon = PolygonOf(points, counts[0]);
        if (!m_impl->BrushIsNull()) {
            p->drawPolygon(polygon, fillRule);
        }
        if (m_impl->drawn) {
            m_impl->Touched(p->transform().mapRect(polygon.boundingRect()));
        }
        return TRUE;
    }
    // The polygons share one path so that the fill rule works across them: under odd-even filling,
    // a square inside a larger one leaves a hole.
    QPainterPath path;
    path.setFillRule(fillRule);
    offset = 0;
    for (int i = 0; i < polygonCount; ++i) {
        QPolygonF polygon = PolygonOf(points + offset, counts[i]);
        // addPolygon leaves its figure open, and without this point the stroke would lack the last
        // side. There is a front point to copy, since counts below 2 were turned away above.
        polygon << polygon.front();
        path.addPolygon(polygon);
        offset += counts[i];
    }
    if (!m_impl->BrushIsNull()) {
        p->drawPath(path);
    }
    if (!m_impl->PenIsNull()) {
        // The outline is a second pass with the brush taken off; with it on, the inside would be
        // painted twice, and an exclusive-or mode would undo the fill.
        p->setPen(m_impl->QtPen());
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
    }
    if (m_impl->drawn) {
        m_impl->Touched(p->transform().mapRect(path.boundingRect()));
    }
    return TRUE;
}

// The count's own address serves as an array of one. Null points are turned away by PolyPolygon.
BOOL CDC::Polygon(const POINT* points, int count) {
    if (count < 2) {
        return FALSE;
    }
    return PolyPolygon(points, &count, 1);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("Rectangle", x1, y1, x2, y2);
    if (m_impl->state.rop2 == R2_NOP) {
        return TRUE;
    }
    const QRectF outline = OutlineBox(x1, y1, x2, y2);
    QPainter* p = m_impl->PrepareBrush();
    if (p == nullptr) {
        return TRUE;
    }
    const bool pen = !m_impl->PenIsNull();
    // The interior is filled apart from the outline, so exclusive-or
    // rectangles invert every pixel once.
    // A painter fill of QRectF(x, y, w, h) covers pixels x to x + w - 1;
    // without a pen GDI fills one pixel less to the right and bottom.
    if (!m_impl->BrushIsNull()) {
        // With a pen the inside starts one unit further right and down but keeps its far edges: an
        // outline at 0,0 of 9 by 9 gives an inside at 1,1 of 8 by 8, pixels 1 to 8, between a
        // one-pixel outline's lines at 0 and 9.
        const QRectF inside = pen ? outline.adjusted(1, 1, 0, 0) : outline;
        // An outline one unit wide or high has no inside left once the pen has taken its share.
        if (inside.width() > 0 && inside.height() > 0) {
            p->drawRect(inside);
        }
    }
    if (pen) {
        p->setPen(m_impl->QtPen());
        p->setBrush(Qt::NoBrush);
        p->drawRect(outline);
    }
    if (m_impl->drawn) {
        m_impl->Touched(p->transform().mapRect(outline));
    }
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int width, int height) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("RoundRect", x1, y1, x2, y2, width, height);
    QPainter* p = m_impl->PreparePen();
    if (p == nullptr || m_impl->state.rop2 == R2_NOP) {
        return TRUE;
    }
    const QRectF outline = OutlineBox(x1, y1, x2, y2);
    p->setBrush(m_impl->QtBrush());
    // The width and height given are those of the whole corner ellipse, while Qt wants radii: 10
    // and 6 become 5 and 3.
    p->drawRoundedRect(outline, width / 2.0, height / 2.0);
    if (m_impl->drawn) {
        m_impl->Touched(p->transform().mapRect(outline));
    }
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("Ellipse", x1, y1, x2, y2);
    QPainter* p = m_impl->PreparePen();
    if (p == nullptr || m_impl->state.rop2 == R2_NOP) {
        return TRUE;
    }
    const QRectF outline = OutlineBox(x1, y1, x2, y2);
    const QPen pen = p->pen();
    // A cosmetic pen's width is not in logical units and cannot be compared with the outline, so
    // it counts as 0 here and takes the ordinary way below.
    const double half = pen.style() != Qt::NoPen && !pen.isCosmetic() ? pen.widthF() / 2 : 0;
    // For example, an outline of 10 by 6 with a pen 8 wide has a half of 4, not less than 3; the
    // filled ellipse then grows by 4 on each side to 18 by 14.
    if (half > 0 && half >= std::min(outline.width(), outline.height()) / 2) {
        // A pen as wide as the ellipse is across covers all its inside, but
        // the toolkit's outline of it cancels out (a ring, or nothing): the
        // pen's cover is filled instead.
        const QRectF covered = outline.adjusted(-half, -half, half, half);
        p->setPen(Qt::NoPen);
        p->setBrush(pen.brush());
        p->drawEllipse(covered);
        if (m_impl->drawn) {
            m_impl->Touched(p->transform().mapRect(covered));
        }
        return TRUE;
    }
    p->setBrush(m_impl->QtBrush());
    p->drawEllipse(outline);
    if (m_impl->drawn) {
        m_impl->Touched(p->transform().mapRect(outline));
    }
    return TRUE;
}

namespace {
enum class ArcShape { Arc, Chord, Pie };

// Arcs, chords and pies share their box and their end rays; only the last
// two close and fill the figure.
BOOL DrawArcShape(CDC::Impl& d, ArcShape shape, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                  int y4) {
    tVectorStateGuard clearOnReturn;
    QPainter* p = d.PreparePen();
    if (p == nullptr || d.state.rop2 == R2_NOP) {
        return TRUE;
    }
    const QRectF outline = OutlineBox(x1, y1, x2, y2);
    // The angles go to Qt unchanged, so they are in its unit, sixteenths of a degree: a quarter
    // turn is 1440.
    const ArcAngles angles = AnglesOf(outline, x3, y3, x4, y4);
    switch (shape) {
        // An arc is only stroked, so it needs no brush.
        case ArcShape::Arc:
            p->drawArc(outline, angles.start, angles.span);
            break;
        case ArcShape::Chord:
            p->setBrush(d.QtBrush());
            p->drawChord(outline, angles.start, angles.span);
            break;
        case ArcShape::Pie:
            p->setBrush(d.QtBrush());
            p->drawPie(outline, angles.start, angles.span);
            break;
    }
    if (d.drawn) {
        // The whole box is reported, not just the part the arc sweeps: more than was drawn, but
        // simple to work out.
        d.Touched(p->transform().mapRect(outline));
    }
    return TRUE;
}
}  // namespace

// Arc, Chord and Pie each record under their own name before handing over, as DrawArcShape records
// nothing.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    TV_RECORD("Arc", x1, y1, x2, y2, x3, y3, x4, y4);
    return DrawArcShape(*m_impl, ArcShape::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    TV_RECORD("Chord", x1, y1, x2, y2, x3, y3, x4, y4);
    return DrawArcShape(*m_impl, ArcShape::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    TV_RECORD("Pie", x1, y1, x2, y2, x3, y3, x4, y4);
    return DrawArcShape(*m_impl, ArcShape::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {
// Fills a box of logical coordinates with a fixed composition, whatever the
// context's draw mode (fills of boxes ignore SetROP2, as GDI's do).
void FillBox(CDC::Impl& d, const RECT* rect, const QBrush& brush, QPainter::CompositionMode mode) {
    tVectorStateGuard clearOnReturn;
    if (rect == nullptr) {
        return;
    }
    QPainter* p = d.PreparePen();
    if (p == nullptr) {
        return;
    }
    const QRectF box =
        QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)).normalized();
    // The given mode is set only on a bitmap; on other targets the painter keeps the mode it has.
    if (d.image != nullptr) {
        p->setCompositionMode(mode);
    }
    p->setPen(Qt::NoPen);
    p->setBrush(brush);
    p->drawRect(box);
    d.painterReady = false;  // the draw mode comes back with the next call
    if (d.drawn) {
        d.Touched(p->transform().mapRect(box));
    }
}
}  // namespace

void CDC::FillRect(const RECT* rect, CBrush* brush) {
    if (rect == nullptr || brush == nullptr || !brush->IsCreated()) {
        return;
    }
    TV_RECORD("FillRect", rect->left, rect->top, rect->right, rect->bottom, brush->Description().lbColor);
    // QtBrush reads the brush from the state, so the given one is put there just long enough to be
    // converted. The context's own brush is back before anything is drawn.
    CBrush* old = m_impl->state.brush;
    m_impl->state.brush = brush;
    const QBrush qtBrush = m_impl->QtBrush();
    m_impl->state.brush = old;
    FillBox(*m_impl, rect, qtBrush, QPainter::CompositionMode_SourceOver);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    if (rect == nullptr) {
        return;
    }
    TV_RECORD("FillSolidRect", rect->left, rect->top, rect->right, rect->bottom, color);
    // The Source mode replaces the pixels outright, where FillRect's SourceOver blends by the
    // brush's alpha.
    FillBox(*m_impl, rect, QBrush(QtColorOf(color)), QPainter::CompositionMode_Source);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Turns a size into edges: x 5 with cx 10 gives a right edge of 15, which is itself not
    // filled.
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
    if (rect == nullptr || brush == nullptr) {
        return;
    }
    // Top and bottom take the full width, and the sides leave out those two rows, so a frame at
    // least two units each way has no corner filled twice. For 0,0 to 4,3 the sides cover only row
    // 1. Each strip is recorded as a FillRect of its own.
    const RECT sides[] = {{rect->left, rect->top, rect->right, rect->top + 1},
                          {rect->left, rect->bottom - 1, rect->right, rect->bottom},
                          {rect->left, rect->top + 1, rect->left + 1, rect->bottom - 1},
                          {rect->right - 1, rect->top + 1, rect->right, rect->bottom - 1}};
    for (const RECT& side : sides) {
        FillRect(&side, brush);
    }
}

void CDC::InvertRect(const RECT* rect) {
    if (rect == nullptr) {
        return;
    }
    TV_RECORD("InvertRect", rect->left, rect->top, rect->right, rect->bottom);
    // The operation inverts what is there and ignores the source colour, so the white brush only
    // marks the area. Inverting the same box twice brings the pixels back.
    FillBox(*m_impl, rect, QBrush(Qt::white), QPainter::RasterOp_NotDestination);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    TV_RECORD("PatBlt", x, y, width, height, rop);
    // A negative width or height is allowed, as FillBox normalizes the box: x 10 with width -4
    // covers 6 to 10.
    const RECT rect{x, y, x + width, y + height};
    // A null brush makes PATCOPY and PATINVERT paint nothing; the other three operations bring
    // their own brush and do not depend on it.
    const QBrush brush = m_impl->BrushIsNull() ? QBrush(Qt::NoBrush) : m_impl->QtBrush();
    switch (rop) {
        case PATCOPY:
            FillBox(*m_impl, &rect, brush, QPainter::CompositionMode_Source);
            return TRUE;
        case PATINVERT:
            FillBox(*m_impl, &rect, brush, QPainter::RasterOp_SourceXorDestination);
            return TRUE;
        case DSTINVERT:
            FillBox(*m_impl, &rect, QBrush(Qt::white), QPainter::RasterOp_NotDestination);
            return TRUE;
        case BLACKNESS:
            FillBox(*m_impl, &rect, QBrush(Qt::black), QPainter::CompositionMode_Source);
            return TRUE;
        case WHITENESS:
            FillBox(*m_impl, &rect, QBrush(Qt::white), QPainter::CompositionMode_Source);
            return TRUE;
        default:
            // Other operations draw nothing, though the call has been recorded by then.
            return FALSE;
    }
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    tVectorStateGuard clearOnReturn;
    TV_RECORD("SetPixel", x, y, color);
    Impl& d = *m_impl;
    const QPointF device = d.ToDevice(x, y);
    // Rounds down instead of cutting towards zero: -0.5 must become -1 and miss the bitmap, not
    // land in column 0.
    const QPoint pixel(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
    if (d.image != nullptr) {
        // The clip is tested by hand, in device pixels, because the write below goes round the
        // painter and its clipping.
        if (!d.image->rect().contains(pixel) || (d.state.clip && !d.state.clip->contains(pixel))) {
            return 0xFFFFFFFF;
        }
        // Writes straight into the bitmap's memory, so the draw mode has no effect, and the image
        // must hold 32 bits a pixel for the cast to fit. The test above keeps the index within the
        // row.
        reinterpret_cast<QRgb*>(d.image->scanLine(pixel.y()))[pixel.x()] = QtColorOf(color).rgb();
        d.Touched(QRectF(pixel, QSizeF(1, 1)));
        return color & 0xFFFFFF;
    }
    if (QPainter* p = d.PreparePen()) {
        // Without a bitmap the pixel is a square of one logical unit, so it grows with the
        // mapping's scale.
        p->fillRect(QRectF(x, y, 1, 1), QtColorOf(color));
    }
    return color & 0xFFFFFF;
}

// Only a bitmap can be read back; other targets, and points outside the image, give 0xFFFFFFFF.
// Unlike SetPixel, it does not consult the clip, so clipped pixels can still be read.
COLORREF CDC::GetPixel(int x, int y) const {
    const Impl& d = *m_impl;
    const QPointF device = d.ToDevice(x, y);
    const QPoint pixel(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
    if (d.image == nullptr || !d.image->rect().contains(pixel)) {
        return 0xFFFFFFFF;
    }
    return ColorRefOf(d.image->pixel(pixel));
}
