// The object walk of the export and the conversion of the geometric records:
// lines, points, arcs, circles, ellipses, polylines and arrows; texts, data
// items, inserts and hatched objects.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/angle_between.h"
#include "cad/base/arc_bulge.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "core/geometry_numeric.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Direction of one world point seen from another, in radians and not negative. Rounding just below
// zero is let through, so that it does not become almost a full turn.
double Angle(const OdGePoint3d& from, const OdGePoint3d& to) {
    double a = std::atan2(to.y - from.y, to.x - from.x);
    while (a < -1e-12)
        a += 2 * kPi;
    return a;
}

// A line whose ends are exactly equal is written as a point. For the symbol line type
// cadExportSymbolLine is tried first, and the plain line is written only when it returns false.
void Line(tDwgExportContext& c, const std::uint8_t* e) {
    using L = LineLayout;
    const OdDxfStyle s =
        c.Style(cadGet<std::int32_t>(e, L::kPen), e[L::kLineType], cadGet<float>(e, L::kWidth));
    const double x1 = cadGet<double>(e, L::kX1), y1 = cadGet<double>(e, L::kY1);
    const double x2 = cadGet<double>(e, L::kX2), y2 = cadGet<double>(e, L::kY2);
    if (x1 == x2 && y1 == y2)
        c.writer.addPoint(c.block, s, c.World(x1, y1));
    else if (e[L::kLineType] != kSymbolLineType || !cadExportSymbolLine(c, e, s))
        c.writer.addLine(c.block, s, c.World(x1, y1), c.World(x2, y2));
}

void Ellipse(tDwgExportContext& c, const OdDxfStyle& s, const std::uint8_t* e, double ratio) {
    using A = ArcLayout;
    // The message names the object by its sequence number, which cadExportObject sets before its
    // elements are converted.
    if (std::fabs(ratio) <= 1e-12) {
        cadWarningBox(nullptr, "Error: Ellipse with aspect ratio of Zero in Pattern ID %d", c.sequence);
        return;
    }
    const OdGePoint3d centre = c.World(cadGet<double>(e, A::kCentreX), cadGet<double>(e, A::kCentreY));
    OdGePoint3d start = c.World(cadGet<double>(e, A::kStartX), cadGet<double>(e, A::kStartY));
    OdGePoint3d end = c.World(cadGet<double>(e, A::kEndX), cadGet<double>(e, A::kEndY));
    // The writer takes arcs counter-clockwise, so the ends of a clockwise one are exchanged before
    // the angles are measured.
    if (cadGet<std::int16_t>(e, A::kCw) != 0)
        std::swap(start, end);
    double theta = cadGet<float>(e, A::kAngle) * kPi / 180;
    // The axis turns with a half-turned world, as the points do.
    if (c.reversed)
        theta += kPi;
    while (theta < -1e-12)
        theta += 2 * kPi;
    const double ax = std::cos(theta), ay = std::sin(theta);
    // Cross and dot product with the unit axis give the angle counted from the axis, raised to lie
    // between zero and a full turn.
    const auto angleFromAxis = [&](const OdGePoint3d& p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        double a = std::atan2(ax * dy - ay * dx, ax * dx + ay * dy);
        if (a < 0)
            a += 2 * kPi;
        return a;
    };
    double a0 = angleFromAxis(start), a1 = angleFromAxis(end);
    // Equal angles mean the whole ellipse, which would otherwise be written with no sweep.
    if ((std::fabs(a0) <= 1e-12 && std::fabs(a1) <= 1e-12) ||
        std::fabs(a1 - a0) <= coreTolerance(a1)) {
        a0 = 0;
        a1 = 2 * kPi;
    }
    // The ratio is the length along the rotation over the length across it.
    const double along = cadEllipseDistance(start.x - centre.x, start.y - centre.y, ratio, theta);
    const double k = std::max(ratio, 0.00001), across = along / k;
    // The longer axis has to be the major one. With a ratio of 0.5 and 10 along the rotation, the
    // axis across is 20 long and the ratio stays 0.5. The vector used points a quarter turn behind
    // theta, so both angles gain a quarter turn.
    if (k < 1)
        c.writer.addEllipse(c.block, s, centre, {ay * across, -ax * across, 0}, k, a0 + kPi / 2,
                            a1 + kPi / 2);
    else
        c.writer.addEllipse(c.block, s, centre, {ax * along, ay * along, 0}, 1 / k, a0, a1);
}

// The cases are sorted out in order: no radius writes nothing, a ratio other than 1 goes to
// Ellipse, the symbol line type gets its own attempt, then full circles and last open arcs. The
// radius is in drawing units until Length converts it.
void Arc(tDwgExportContext& c, const std::uint8_t* e) {
    using A = ArcLayout;
    const OdDxfStyle s =
        c.Style(cadGet<std::int32_t>(e, A::kPen), e[A::kLineType], cadGet<float>(e, A::kWidth));
    const double sx = cadGet<double>(e, A::kStartX), sy = cadGet<double>(e, A::kStartY);
    const double cx = cadGet<double>(e, A::kCentreX), cy = cadGet<double>(e, A::kCentreY);
    const double ex = cadGet<double>(e, A::kEndX), ey = cadGet<double>(e, A::kEndY);
    const double r = std::hypot(sx - cx, sy - cy);
    if (std::fabs(r) <= 1e-12)
        return;
    const double ratio = cadGet<float>(e, A::kAspect);
    if (ratio != 1) {
        Ellipse(c, s, e, ratio);
        return;
    }
    const OdGePoint3d centre = c.World(cx, cy);
    const bool full = cadPointsCoincide(sx, sy, ex, ey) != 0;
    if (e[A::kLineType] == kSymbolLineType && cadExportSymbolArc(c, e, s, full))
        return;
    if (full) {
        c.writer.addCircle(c.block, s, centre, c.Length(r));
        return;
    }
    // An arc drawn clockwise from 90 to 0 degrees is written counter-clockwise from 0 to 90, the
    // same curve.
    double a0 = Angle(centre, c.World(sx, sy)), a1 = Angle(centre, c.World(ex, ey));
    if (cadGet<std::int16_t>(e, A::kCw) != 0)
        std::swap(a0, a1);
    c.writer.addArc(c.block, s, centre, c.Length(r), a0, a1);
}

// The bulge of the arc that starts at vertex i, when the vertex after it is
// an arc centre; a closed polyline's arc back to its first vertex counts too.
double Bulge(const std::vector<tPolylineVertex>& v, std::size_t i, bool closed) {
    // Zero stands for a straight side. In an open polyline the centre and the end must both follow
    // vertex i. In a closed one the indices wrap: with four entries and the centre at 3, vertex 2
    // has its arc end at 4 % 4 = 0.
    const std::size_t n = v.size();
    if (!closed && i + 2 >= n)
        return 0;
    const tPolylineVertex& centre = v[(i + 1) % n];
    if (!centre.IsArcCentre())
        return 0;
    const tPolylineVertex& end = v[(i + 2) % n];
    double bulge = 0;
    cadArcToBulge({v[i].x, v[i].y, 0}, {centre.x, centre.y, static_cast<std::int16_t>(centre.flags)},
                  {end.x, end.y, 0}, &bulge);
    return bulge;
}

// A closed four-cornered polyline of straight sides and no widths, filled in
// its own colour (or by block): what a solid is read as.
bool IsSolid(const tDwgExportContext& c, const std::uint8_t* e, const std::vector<tPolylineVertex>& v) {
    using P = PolylineLayout;
    const std::int32_t fill = cadGet<std::int32_t>(e, P::kHatch);
    if (v.size() != 4 || !cadPolylineClosed(e) || cadPolylineSplineType(e) != 0 ||
        cadGet<float>(e, P::kStartWidth) != 0 || cadGet<float>(e, P::kEndWidth) != 0)
        return false;
    // One arc centre or one vertex with a width of its own is enough to rule the solid out, since
    // a solid's corners carry neither.
    for (const tPolylineVertex& p : v)
        if (p.GetKind() != kVertexPoint || p.carried[0] != 0 || p.carried[1] != 0)
            return false;
    const COLORREF own = cadGetPenRGB(c.engine.GetLayerTable(), cadGet<std::int32_t>(e, P::kPen), -1);
    // The fill is by block (-1) or an RGB fill equal to the pen's own colour: 0x100000FF matches a
    // pen whose colour is 0x0000FF. Other fills fall through to the hatch in Polyline.
    return fill == -1 || (((fill >> 24) & 0xF) != 0xF && (fill & 0x10000000) != 0 &&
                          static_cast<COLORREF>(fill & 0xFFFFFF) == (own & 0xFFFFFF));
}

// Writes a solid, or else an optional fill followed by the outline. The solid returns early, so
// that the same area is not written again as a hatch and a polyline.
void Polyline(tDwgExportContext& c, const std::uint8_t* e) {
    using P = PolylineLayout;
    const std::vector<tPolylineVertex> vertices = cadPolylineVertices(e);
    if (vertices.size() < 2)
        return;
    // A DWG solid takes its corners in zigzag order, so the last two are exchanged: 0, 1, 3, 2. In
    // outline order it would be drawn as a bow tie.
    if (IsSolid(c, e, vertices)) {
        // Written back as the solid it is, so that a drawing read again keeps one polyline.
        const OdGePoint3d corners[4] = {
            c.World(vertices[0].x, vertices[0].y), c.World(vertices[1].x, vertices[1].y),
            c.World(vertices[3].x, vertices[3].y), c.World(vertices[2].x, vertices[2].y)};
        c.writer.addSolid(c.block, c.Style(cadGet<std::int32_t>(e, P::kPen), e[P::kLineType], 0), corners);
        return;
    }
    // The fill goes to the writer before the outline.
    if (cadGet<std::int32_t>(e, P::kHatch) != 0)
        cadExportPolylineFill(c, e);
    const float startWidth = cadGet<float>(e, P::kStartWidth), endWidth = cadGet<float>(e, P::kEndWidth);
    const OdDxfStyle s = c.Style(cadGet<std::int32_t>(e, P::kPen), e[P::kLineType], startWidth);
    const int kind = cadPolylineSplineType(e);
    const bool closed = cadPolylineClosed(e);
    std::vector<OdDxfVertex> out;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const tPolylineVertex& v = vertices[i];
        // Arc centres are not vertices in a DWG polyline; they live on only in the bulge of the
        // vertex before them.
        if (v.GetKind() != kVertexPoint)
            continue;
        const OdGePoint3d p = c.World(v.x, v.y);
        out.push_back(
            {p.x, p.y, v.carried[0], v.carried[1], kind == 1 || kind == 2 ? 0 : Bulge(vertices, i, closed)});
    }
    // The two fitted kinds carry no bulges, as the curve comes from the frame points, and they
    // pass the widths of both ends along as well.
    if (kind == 1 || kind == 2)
        c.writer.addPolyline(c.block, s, out, closed, kind == 1 ? 6 : 5, cadWidthToLineWeight(startWidth),
                             cadWidthToLineWeight(endWidth));
    else
        c.writer.addPolyline(c.block, s, out, closed);
}

void Arrow(tDwgExportContext& c, const std::uint8_t* e) {
    using A = ArrowLayout;
    const std::int32_t pen = cadGet<std::int32_t>(e, A::kPen);
    OdDxfStyle s = c.Style(pen, 1, 0);
    s.linetype = "CONTINUOUS";
    const OdGePoint3d head = c.World(cadGet<double>(e, A::kX2), cadGet<double>(e, A::kY2));
    const OdGePoint3d tail = c.World(cadGet<double>(e, A::kX1), cadGet<double>(e, A::kY1));
    const double size = cadDimSizeToDwg(c.engine, cadGet<float>(e, A::kHeadLength));
    const double length = std::hypot(tail.x - head.x, tail.y - head.y);
    OdGePoint3d second = tail;
    // When the shaft is shorter than two heads the second point is moved out along the same
    // direction to 2.5 heads: with a size of 3 and a length of 4 it ends up 7.5 from the head. A
    // length of zero is excluded because it is the divisor.
    if (2 * size > length && length > 0)
        second = {head.x + (tail.x - head.x) * 2.5 * size / length,
                  head.y + (tail.y - head.y) * 2.5 * size / length, 0};
    c.writer.addLeader(c.block, s, {head, second}, size, s.colorIndex);
}

// Sends a record to its converter by type; the three dimension types share one. Types not listed
// are passed over without a message.
void Element(tDwgExportContext& c, std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
            Line(c, e);
            break;
        case kRecArc:
            Arc(c, e);
            break;
        case kRecPolyline:
            Polyline(c, e);
            break;
        case kRecArrow:
            Arrow(c, e);
            break;
        case kRecText:
            cadExportText(c, e);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            cadExportDimension(c, e);
            break;
        case kRecDataItem:
            cadExportDataItem(c, e);
            break;
        case kRecBlockInsert:
            cadExportInsert(c, e);
            break;
        case kRecNewBitmap:
            cadExportImage(c, e);
            break;
        default:
            break;
    }
}

}  // namespace

// The engine changes the local copies of x and y. Negating both is a half turn and not a mirror
// image, so counter-clockwise arcs stay counter-clockwise; the converters depend on that.
OdGePoint3d tDwgExportContext::World(double x, double y) const {
    engine.DrawingToWorld(x, y);
    return {sign * x, sign * y, 0};
}

double tDwgExportContext::Length(double length) const {
    return engine.DrawingToWorldLength(length);
}

// The layer comes from the context, so cadExportObject has to set it before an element asks for
// its style.
OdDxfStyle tDwgExportContext::Style(std::int64_t pen, int lineType, double width) const {
    OdDxfStyle s;
    s.colorIndex = cadPenToDwgColor(engine, pen);
    s.linetype = cadLineTypeNameForDwg(lineType);
    s.lineWeight = cadWidthToLineWeight(width);
    s.layer = layer;
    return s;
}

// Exports one object. Once a break is seen, stopped stays set and later calls return at once.
void cadExportObject(tDwgExportContext& c, std::uint8_t* object) {
    if (c.stopped || c.engine.Prompts().CheckUserBreak() != 0) {
        c.stopped = true;
        return;
    }
    // Without a total there is nothing to divide by, and the smaller of the two counts keeps the
    // display at 100 or below: 50 of 200 shows 25.
    if (c.total > 0)
        cadSetProgress(static_cast<int>(std::min<std::int64_t>(c.seen, c.total) * 100 / c.total), 100,
                       nullptr);
    tPatternHeader header(object);
    if (!header.HasElements() || header.GetObjectType() == kObjFileblock ||
        header.GetObjectType() == kObjDeleted)
        return;
    tLayerTable& layers = c.engine.GetLayerTable();
    const int layer = header.GetLayer();
    // An index outside the table or a layer without a name falls back to "0", the layer each DWG
    // drawing has.
    c.layer = layer >= 0 && layer < layers.GetCount()
                  ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                  : "0";
    if (c.layer.empty())
        c.layer = "0";
    c.sequence = header.GetSequence();
    // A hatched object becomes one hatch and its elements are not written singly. The name is
    // compared exactly, and an object called DXF_SOLID writes nothing here.
    if (header.GetHatch() != 0) {
        if (std::strcmp(header.GetName(), "DXF_SOLID") != 0)
            cadExportHatch(c, object);
        return;
    }
    for (std::uint8_t* e = header.FirstElement(); e < header.End(); e += cadRecordLength(e)) {
        // A length of zero or less would keep the walk from moving on, so it ends the object.
        if (cadRecordLength(e) <= 0)
            break;
        if (c.engine.Prompts().CheckUserBreak() != 0) {
            c.stopped = true;
            return;
        }
        // Counted before the selection is looked at, so elements that are passed over also move
        // the progress on.
        ++c.seen;
        if (c.selectedOnly && tRecordFlags(e).GetSelection() != 1)
            continue;
        Element(c, e);
    }
}

void cadExportObjects(tDwgExportContext& c) {
    tPatternWalk walk;
    walk.data = &c;
    // The callback captures nothing; the context reaches it through the walk's data pointer, so it
    // must outlive the walk.
    c.engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& c = *static_cast<tDwgExportContext*>(w->data);
            cadExportObject(c, w->object);
            // A user break stops the walk between objects.
            w->continueCode = c.stopped ? -1 : 1;
        },
        &walk);
}
