/*
 * Turns circles, polygons and hatch outlines into filled areas on the device context. A hatch
 * object takes the longest path: its line and arc records become straight edges in drawing
 * coordinates, the edges are chained into rings of screen points, and the rings are painted in one
 * call. Circles and polygons skip the chaining. The edge vector is shared along the hatch path,
 * and its size also tells that an outline is too large to fill.
 */
#include "cad/render/solid_fill.h"

#include <array>
#include <cmath>

#include "cad/base/perimeter_tolerance.h"
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "core/colour_functions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kPlotArcStep = 3.0;  // degrees

const std::array<float, 181>& SineTable() {
    static const std::array<float, 181> table = [] {
        std::array<float, 181> t{};
        for (int i = 0; i <= 180; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(i * kDegree));
        return t;
    }();
    return table;
}

double AngleDegrees(double y, double x) {
    return std::atan2(y, x) / kDegree;
}

bool Near(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) <= cadPerimeterTolerance && std::fabs(ay - by) <= cadPerimeterTolerance;
}

}  // namespace

float cadTableSine(double degrees) {
    // The fraction is dropped, not rounded: -30.7 becomes -30, then 330, and is read as minus the
    // entry for 30, which is -0.5.
    long i = static_cast<long>(degrees);
    i %= 360;
    if (i < 0)
        i += 360;
    const auto& table = SineTable();
    return i <= 180 ? table[static_cast<std::size_t>(i)] : -table[static_cast<std::size_t>(360 - i)];
}

double cadArcStep(double viewWidth, double radius) {
    // Larger circles get finer steps, within 5 to 15 degrees: a view 1000 wide and a radius of 50
    // give 1000 / 2 / 50 = 10.
    const double step = radius > 0 ? viewWidth / 2 / radius : 15.0;
    return std::min(15.0, std::max(5.0, step));
}

// Finds the distance from the centre to the ellipse at an angle in degrees by scaling from the
// known distance of the arc's start point. The result is that distance divided by the reference
// radius, or 0 when the reference is 0. Both output pointers may be null.
double cadEllipseRadius(const std::uint8_t* arc, double startRadius, double angle, double* reference,
                        double* radius) {
    const double ratio = cadGet<float>(arc, ArcLayout::kAspect);
    const double rotation = cadGet<float>(arc, ArcLayout::kAngle);
    const double rho = ratio * ratio;
    const double start =
        AngleDegrees(cadGet<double>(arc, ArcLayout::kStartY) - cadGet<double>(arc, ArcLayout::kCentreY),
                     cadGet<double>(arc, ArcLayout::kStartX) - cadGet<double>(arc, ArcLayout::kCentreX));
    // The term is 1 along the rotation axis and the squared ratio across it. With a ratio of 0.5
    // the radius is therefore R along the axis and R / 0.5, twice as long, across it.
    const auto term = [&](double a) {
        const double c = std::cos((a - rotation) * kDegree);
        return rho + (1 - rho) * c * c;
    };
    const double R = startRadius * std::sqrt(term(start));
    const double at = R / std::sqrt(term(angle));
    if (reference != nullptr)
        *reference = R;
    if (radius != nullptr)
        *radius = at;
    return R != 0 ? at / R : 0;
}

CadVector cadPointAtAngle(double degrees, double distance, const CadVector& centre) {
    return {centre.x + distance * std::cos(degrees * kDegree),
            centre.y + distance * std::sin(degrees * kDegree)};
}

void cadArcToHatchEdges(const std::uint8_t* arc, std::vector<tFillEdge>& edges, tRenderer& r) {
    const double sx = cadGet<double>(arc, ArcLayout::kStartX), sy = cadGet<double>(arc, ArcLayout::kStartY);
    const double cx = cadGet<double>(arc, ArcLayout::kCentreX), cy = cadGet<double>(arc, ArcLayout::kCentreY);
    const double ex = cadGet<double>(arc, ArcLayout::kEndX), ey = cadGet<double>(arc, ArcLayout::kEndY);
    const bool cw = cadGet<std::int16_t>(arc, ArcLayout::kCw) != 0;
    double s = AngleDegrees(sy - cy, sx - cx), e = AngleDegrees(ey - cy, ex - cx);
    if (s < 0)
        s += 360;
    if (e < 0)
        e += 360;
    if (s == e)
        e += cw ? -360 : 360;  // a full circle
    const double radius = std::hypot(sx - cx, sy - cy);
    if (!(radius > 0))
        return;
    double g = OutputKind != 0 ? kPlotArcStep : cadArcStep(r.ViewPort().GetViewWidth(), radius);
    // The bounds are shifted so that the loop needs no wrap at 360: clockwise from 10 to 350 runs
    // from 370 down to 350, and counter-clockwise from 350 to 10 runs up to 370.
    if (cw) {
        g = -g;
        if (s < e)
            s += 360;
    } else if (s > e) {
        e += 360;
    }
    const double ratio = cadGet<float>(arc, ArcLayout::kAspect);
    const bool elliptical = std::fabs(ratio - 1) > 0.01;
    const CadVector centre{cx, cy};
    double px = sx, py = sy;
    // The walk starts at the start angle cut to a whole degree, but the first edge begins at the
    // exact start point and the edge after the loop ends at the exact end point, so that
    // neighbouring records can still be matched when chained.
    for (double t = std::trunc(s); cw ? t > e : t < e;) {
        // Chords beyond what a fill draws would only take memory.
        if (edges.size() > static_cast<std::size_t>(kMaxFillEdges))
            return;
        double nx, ny, factor = 1;
        if (!elliptical) {
            nx = radius * cadTableSine(t + 90) + cx;
            ny = radius * cadTableSine(t) + cy;
        } else {
            double at = 0;
            factor = cadEllipseRadius(arc, radius, t, nullptr, &at);
            const CadVector p = cadPointAtAngle(t, at, centre);
            nx = p.x;
            ny = p.y;
        }
        edges.push_back({px, py, nx, ny, 1});
        px = nx;
        py = ny;
        // An ellipse takes smaller steps where its radius is larger. With g = 3 and a ratio of 0.5
        // the step is 18 degrees where the factor is 1 and 9 degrees where it is 2.
        const double step = elliptical ? g / (ratio * factor) * 3 : g;
        if (!(std::fabs(step) > 1e-9) || !std::isfinite(step))
            break;  // a degenerate ellipse would never advance
        t += step;
    }
    edges.push_back({px, py, ex, ey, 1});
}

// Builds rings greedily: an open ring takes the first pending edge, in stored order, that touches
// its free end, whichever way round the edge was stored. Taking an edge clears its pending mark,
// so a second call with the same vector adds nothing. Each entry added to rings is the point count
// of one ring.
void cadChainHatchEdges(std::vector<tFillEdge>& edges, std::vector<POINT>& points, std::vector<int>& rings,
                        tRenderer& r) {
    const tViewPort& vp = r.ViewPort();
    auto append = [&](double x, double y) {
        POINT p{};
        int X = 0, Y = 0;
        vp.WorldToScreen(x, y, X, Y);
        p.x = X;
        p.y = Y;
        points.push_back(p);
    };
    bool open = false;  // a ring is being chained
    double firstX = 0, firstY = 0, endX = 0, endY = 0;
    int taken = 0;
    std::size_t firstPending = 0;  // every edge before it is used
    for (;;) {
        while (firstPending < edges.size() && edges[firstPending].pending == 0)
            ++firstPending;
        if (firstPending == edges.size())
            break;
        bool took = false;
        for (std::size_t i = firstPending; i < edges.size() && !took; ++i) {
            tFillEdge& edge = edges[i];
            if (edge.pending == 0)
                continue;
            double segmentX = 0, segmentY = 0;
            if (!open) {
                firstX = segmentX = edge.x1;
                firstY = segmentY = edge.y1;
                endX = edge.x2;
                endY = edge.y2;
                open = true;
                taken = 0;
                took = true;
            } else if (Near(edge.x1, edge.y1, endX, endY)) {
                // The corner is the previous edge's end, so a gap within the tolerance gives one
                // point instead of two.
                segmentX = endX;
                segmentY = endY;
                endX = edge.x2;
                endY = edge.y2;
                took = true;
            } else if (Near(edge.x2, edge.y2, endX, endY)) {
                segmentX = endX;
                segmentY = endY;
                endX = edge.x1;
                endY = edge.y1;
                took = true;
            }
            if (!took)
                continue;
            edge.pending = 0;
            ++taken;
            append(segmentX, segmentY);
            if (Near(endX, endY, firstX, firstY)) {
                append(firstX, firstY);
                // Each edge gave one point and the closing point adds one more: a triangle has 3
                // edges and 4 points.
                rings.push_back(taken + 1);
                open = false;
            }
        }
        if (!took) {
            // The open ring meets no edge: it closes straight back to its first point,
            // and the edges left start rings of their own.
            append(endX, endY);
            append(firstX, firstY);
            rings.push_back(taken + 2);
            open = false;
        }
    }
    if (open) {
        append(endX, endY);
        append(firstX, firstY);
        rings.push_back(taken + 2);
    }
}

// Leaves the brush and a null pen selected, so that shapes drawn next have no outline. The device
// context is used here without a test, so callers must make sure there is one.
COLORREF tRenderer::SelectFillBrush(std::int32_t colour) {
    const std::int32_t own = colour;
    int lineType = 0, width = 0;
    ResolveDrawPen(colour, lineType, width);
    const bool highlight = gDrawMode == kModeSelected && OutputKind == 0;
    // The highlight keeps the fill's own colour under its cross-hatching.
    const COLORREF rgb = m_dc->PenColour(highlight ? own : colour);
    if (highlight) {
        double hue = 0, lightness = 0, saturation = 0;
        coreRGBtoHSL(rgb, hue, saturation, lightness);
        // Black lines go over light colours and over hues between 30 and 210 that are not very
        // dark, white lines over the rest: hue 60 at lightness 0.5 gets black, hue 0 at 0.5 gets
        // white.
        const bool dark = lightness > 0.75 || (hue > 30 && hue < 210 && lightness > 0.3);
        // GDI paints the gaps of a hatched brush in the background colour only in OPAQUE mode,
        // which keeps the fill's colour visible between the lines.
        m_dc->GetDC()->SetBkColor(rgb);
        m_dc->GetDC()->SetBkMode(OPAQUE);
        m_dc->SelectBrush(BS_HATCHED, dark ? RGB(0, 0, 0) : RGB(255, 255, 255), HS_DIAGCROSS);
    } else {
        m_dc->SelectBrush(BS_SOLID, rgb, 0);
    }
    m_dc->SelectPen(PS_NULL, 0, 0);
    return rgb;
}

void tRenderer::DrawHatchFill(std::int16_t count, const POINT* points, std::int32_t colour) {
    if (m_dc == nullptr || count < 2 || points == nullptr)
        return;
    SelectFillBrush(colour);
    // Two points are opposite corners of an ellipse's bounding box, not a polygon.
    if (count == 2)
        m_dc->GetDC()->Ellipse(points[0].x, points[0].y, points[1].x, points[1].y);
    else
        m_dc->GetDC()->Polygon(points, count);
}

int tRenderer::CollectHatchEdges(std::uint8_t* object, std::vector<tFillEdge>& edges) {
    const std::size_t before = edges.size();
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = tRecordHeader(e).GetType();
        if (type == kRecLine && cadRecordLength(e) >= kLineLength)
            edges.push_back({cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                             cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2), 1});
        else if (type == kRecArc && cadRecordLength(e) >= kArcLength)
            cadArcToHatchEdges(e, edges, *this);
        return edges.size() <= static_cast<std::size_t>(kMaxFillEdges);
    });
    // The vector may already hold edges from earlier calls. Only the new ones are counted here,
    // while the limit above applies to the whole vector.
    return static_cast<int>(edges.size() - before);
}

void cadFillCircle(double x, double y, double radius, std::int32_t colour, tRenderer& r) {
    POINT corners[2]{};
    int X = 0, Y = 0;
    r.ViewPort().WorldToScreen(x - radius, y - radius, X, Y);
    corners[0].x = X;
    corners[0].y = Y;
    r.ViewPort().WorldToScreen(x + radius, y + radius, X, Y);
    corners[1].x = X;
    corners[1].y = Y;
    r.DrawHatchFill(2, corners, colour);
}

void cadFillPolygon(int count, double* points, std::int32_t colour, tRenderer& r) {
    if (count < 1 || points == nullptr)
        return;
    std::vector<POINT> device;
    device.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        int X = 0, Y = 0;
        r.ViewPort().WorldToScreen(points[2 * i], points[2 * i + 1], X, Y);
        // Converted in place, as the caller's buffer is the working copy.
        points[2 * i] = X;
        points[2 * i + 1] = Y;
        POINT p{};
        p.x = X;
        p.y = Y;
        // Neighbours that fall on the same pixel are merged. With the closing point added below,
        // the count passed on is either 1, which draws nothing, or at least 3, never the 2 that
        // would be drawn as an ellipse.
        if (!device.empty() && device.back().x == p.x && device.back().y == p.y)
            continue;
        device.push_back(p);
    }
    if (device.size() > 1 && (device.back().x != device.front().x || device.back().y != device.front().y))
        device.push_back(device.front());
    r.DrawHatchFill(static_cast<std::int16_t>(std::min<std::size_t>(device.size(), 32767)), device.data(),
                    colour);
}

void cadFillHatchObject(std::uint8_t* object, std::int32_t colour, tRenderer& r) {
    if (r.GetDC() == nullptr)
        return;
    r.SelectFillBrush(colour);
    // A pen-by-pen plot fills only in the pass of pen 1.
    if (CurrentPlotPen != 0 && CurrentPlotPen != 1)
        return;
    std::vector<tFillEdge> edges;
    r.CollectHatchEdges(object, edges);
    // Over the limit nothing is filled, because the collected edges may be only part of the
    // outline.
    if (edges.size() > static_cast<std::size_t>(kMaxFillEdges))
        return;
    std::vector<POINT> points;
    std::vector<int> rings;
    cadChainHatchEdges(edges, points, rings, r);
    if (rings.empty())
        return;
    // The rings go in one call so that they are filled together: under GDI's alternate fill mode a
    // ring inside another leaves a hole.
    r.GetDC()->GetDC()->PolyPolygon(points.data(), rings.data(), static_cast<int>(rings.size()));
}
