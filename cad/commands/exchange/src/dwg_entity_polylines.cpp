// Polylines of every kind, meshes, splines, solids, traces and multilines.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/render/pen_colours.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_stream.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_curves.h"

namespace {

// The polyline header is laid out as the line-and-arc defaults record.
using L = LineArcDefaultsLayout;
// Byte offsets in the defaults record: the closed flag is an int16 at 74, so the fill begins at 76
// and takes the four bytes up to 79.
constexpr std::int32_t kDefaultsClosed = 74, kDefaultsFill = 76;
constexpr double kWidthFactor = 10000;
constexpr std::int32_t kFillBit = 1 << 28;

int Lightweight(tDwgEntityContext& c, const OdDbPolyline& e) {
    c.Note3d(e.normal());
    double width = c.width;
    // A constant width in the file goes before the width from the line weight; 50 drawing units
    // become 0.005 in the header.
    if (e.getConstantWidth() > 0)
        width = c.Length(e.getConstantWidth()) / kWidthFactor;
    cadStartDwgPolyline(c, width, width, e.isClosed(), 0);
    // Seen from below the polyline is mirrored and its arcs turn the other way.
    const double turn = e.normal().z < 0 ? -1 : 1;
    for (unsigned i = 0; i < e.numVerts(); ++i) {
        double x, y;
        const OdGePoint2d p = e.getPoint2dAt(i);
        c.Point(dwgUpwardPoint(e.normal(), {p.x, p.y, 0}), x, y);
        double start = 0, end = 0;
        bool widths = false;
        if (e.hasWidth()) {
            e.getWidthsAt(i, start, end);
            widths = true;
        } else if (e.getConstantWidth() > 0) {
            start = end = e.getConstantWidth();
            widths = true;
        }
        // Vertex widths stay as the file holds them (the export writes them back so).
        cadAddDwgVertex(c, x, y, e.hasBulges() ? turn * e.getBulgeAt(i) : 0, static_cast<float>(start),
                        static_cast<float>(end), widths);
    }
    // Needed after the last vertex: the arc of the closing segment gets its centre only here.
    cadCloseDwgPolyline(c);
    return 36;
}

int OldStyle(tDwgEntityContext& c, const OdDbPolylineBase& e) {
    c.Note3d(e.normal());
    const bool threeD = e.kind() == OdDbKind::k3dPolyline;
    double start = c.width, end = c.width;
    // One width above 0 is enough to replace both, so a taper from 0 to 5 keeps its pointed start.
    if (!threeD && (e.defaultStartWidth() > 0 || e.defaultEndWidth() > 0)) {
        start = c.Length(e.defaultStartWidth()) / kWidthFactor;
        end = c.Length(e.defaultEndWidth()) / kWidthFactor;
    }
    cadStartDwgPolyline(c, threeD ? 0 : start, threeD ? 0 : end, e.isClosed(), 0);
    bool first = true;
    // A 2D polyline lies in its own plane, a 3D one in the world's.
    const OdGeVector3d normal = threeD ? OdGeVector3d{0, 0, 1} : e.normal();
    for (const OdDbVertex& v : e.vertexIterator()) {
        // A 3D polyline keeps only vertices of type 0. A 2D one drops those of type 1 except where
        // one comes first: types 1, 0, 1, 0 leave the first, second and fourth.
        if (threeD ? v.vertexType() != 0 : (v.vertexType() == 1 && !first))
            continue;
        first = false;
        double x, y;
        c.Point(dwgUpwardPoint(normal, v.position), x, y);
        cadAddDwgVertex(c, x, y, threeD ? 0 : (normal.z < 0 ? -v.bulge : v.bulge),
                        static_cast<float>(threeD ? 0 : v.startWidth),
                        static_cast<float>(threeD ? 0 : v.endWidth), !threeD);
    }
    cadCloseDwgPolyline(c);
    return 36;
}

int PolyFace(tDwgEntityContext& c, const OdDbPolylineBase& e) {
    std::vector<std::pair<double, double>> points;
    for (const OdDbVertex& v : e.vertexIterator())
        if (!v.isFaceRecord()) {
            double x, y;
            c.Point(v.position, x, y);
            points.emplace_back(x, y);
        }
    const int n = static_cast<int>(points.size());
    for (const OdDbVertex& v : e.vertexIterator()) {
        if (!v.isFaceRecord())
            continue;
        int idx[4] = {v.faceIndex[0], v.faceIndex[1], v.faceIndex[2], v.faceIndex[3]};
        // A fourth index of 0 means a triangle: 1, 2, 3, 0 becomes 1, 2, 3, 1, so the third edge
        // runs back from 3 to 1.
        if (idx[3] == 0)
            idx[3] = idx[0];
        for (int k = 0; k < 4; ++k) {
            // A negative index hides the edge that starts at it but still serves as the end of the
            // edge before: 1, -2, 3, 4 draws 1-2, 3-4 and 4-1, but not 2-3.
            const int a = idx[k], b = idx[(k + 1) % 4];
            // Indexes outside the vertices a face may name are passed by.
            if (a <= 0 || b == 0 || a > n || std::abs(b) > n)
                continue;
            const auto& p = points[static_cast<std::size_t>(a - 1)];
            const auto& q = points[static_cast<std::size_t>(std::abs(b) - 1)];
            c.Line(p.first, p.second, q.first, q.second, true);
        }
    }
    return 3;
}

int Mesh(tDwgEntityContext& c, const OdDbPolylineBase& e) {
    std::vector<std::pair<double, double>> points;
    for (const OdDbVertex& v : e.vertexIterator()) {
        double x, y;
        c.Point(v.position, x, y);
        points.emplace_back(x, y);
    }
    const int m = e.mSize(), n = e.nSize();
    // Must come before the first use of at(), which indexes without a bound. The product is formed
    // in size_t because two large sizes could overflow an int. A mesh with too few vertices adds
    // nothing.
    if (m <= 0 || n <= 0 || static_cast<std::size_t>(m) * static_cast<std::size_t>(n) > points.size())
        return 3;
    // Vertices lie row by row, n to a row: with n = 4, at(1, 2) is points[6].
    auto at = [&](int i, int j) { return points[static_cast<std::size_t>(i * n + j)]; };
    auto line = [&](std::pair<double, double> p, std::pair<double, double> q) {
        c.Line(p.first, p.second, q.first, q.second, true);
    };
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j + 1 < n; ++j)
            line(at(i, j), at(i, j + 1));
        if (e.isNClosed() && n > 1)
            line(at(i, n - 1), at(i, 0));
    }
    // The same across the rows. An open mesh of 3 by 4 gets 3 * 3 lines along the rows and 4 * 2
    // across, 17 in all.
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i + 1 < m; ++i)
            line(at(i, j), at(i + 1, j));
        if (e.isMClosed() && m > 1)
            line(at(m - 1, j), at(0, j));
    }
    return 3;
}

int Spline(tDwgEntityContext& c, const OdDbSpline& e) {
    cadStartDwgPolyline(c, c.width, c.width, e.isClosed(), 0);
    const int count = e.numFitPoints() > 0 ? e.numFitPoints() : e.numControlPoints();
    // Twenty steps to each fit or control point, so 5 points give 100, and from 100 points on it
    // stays at 2000. The lower bound of 1 keeps a spline without points from dividing by zero
    // below.
    const int n = std::clamp(20 * count, 1, 2000);
    const double start = e.startParam(), end = e.endParam();
    const double step = (end - start) / n;
    // A range that is empty, reversed or not a number fails step > 0 and leaves only the end
    // point. The loop stops one step short of the end, which is added from endPoint() afterwards:
    // 100 steps make 101 vertices.
    for (int k = 0; step > 0 && k < n; ++k) {
        double x, y;
        c.Point(e.evalPoint(start + k * step), x, y);
        cadAddDwgVertex(c, x, y, 0, 0, 0, false);
    }
    double x, y;
    c.Point(e.endPoint(), x, y);
    cadAddDwgVertex(c, x, y, 0, 0, 0, false);
    return 36;
}

int Solid(tDwgEntityContext& c, const OdDbSolid& e) {
    c.Note3d(e.normal());
    // Colour index 0 gives -1. Otherwise the added bit lies above the 24 bits of a colour, so
    // black does not come out as 0, the fill the other polylines here pass.
    const std::int32_t fill =
        e.colorIndex() == 0
            ? -1
            : static_cast<std::int32_t>(cadGetPenRGB(c.engine.GetLayerTable(), c.pen, -1)) | kFillBit;
    c.width = 0;
    cadStartDwgPolyline(c, 0, 0, true, fill);
    // The corners are stored in rows, not around the outline: with (0,0), (1,0), (0,1), (1,1) the
    // order 0, 1, 3, 2 walks round the square, while 0, 1, 2, 3 would cross itself.
    for (int i : {0, 1, 3, 2}) {
        double x, y;
        c.Point(e.getPointAt(i), x, y);
        cadAddDwgVertex(c, x, y, 0, 0, 0, false);
    }
    return 36;
}

}  // namespace

void cadStartDwgPolyline(tDwgEntityContext& c, double startWidth, double endWidth, bool closed,
                         std::int32_t fill) {
    std::uint8_t d[kLineArcDefaultsLength] = {};
    cadPut(d, L::kPen, c.pen);
    cadPut(d, L::kLineType, c.lineType);
    cadPut(d, L::kWidth, startWidth);
    cadPut(d, L::kSymbol, c.symbol);
    cadPut(d, L::kRepeat, static_cast<float>(endWidth));
    cadPut(d, kDefaultsClosed, static_cast<std::int16_t>(closed ? 1 : 0));
    cadPut(d, kDefaultsFill, fill);
    cadAddPolyline(c.engine, d);
    // Resets what cadAddDwgVertex and cadCloseDwgPolyline read, so each polyline must be started
    // here before its first vertex.
    c.state.closed = closed;
    c.state.firstVertex = true;
    c.state.previousBulge = 0;
}

void cadAddDwgVertex(tDwgEntityContext& c, double x, double y, double bulge, float startWidth, float endWidth,
                     bool widths) {
    tDwgImportState& s = c.state;
    if (s.firstVertex) {
        s.firstX = x;
        s.firstY = y;
        s.firstVertex = false;
    } else if (s.previousBulge != 0) {
        // A bulge belongs to the segment after its vertex, so it waits in the state until the next
        // vertex gives the other end, and the centre goes in before that vertex. From (0, 0) with
        // bulge 1 to (2, 0) the arc is a counterclockwise half circle about (1, 0). When no centre
        // can be found, none is added.
        double cx, cy;
        if (cadArcCentreFromBulge(cx, cy, x, y, s.previousX, s.previousY, s.previousBulge)) {
            tPolylineVertex centre =
                tPolylineVertex::Point(cx, cy, s.previousBulge < 0 ? kVertexCwCentre : kVertexCcwCentre);
            cadAddPolylineVertex(c.engine, centre);
        }
    }
    tPolylineVertex v = tPolylineVertex::Point(x, y);
    v.carried[0] = startWidth;
    v.carried[1] = endWidth;
    v.SetBit4(widths ? 1 : 0);
    v.SetBit5(widths ? 1 : 0);
    cadAddPolylineVertex(c.engine, v);
    s.previousX = x;
    s.previousY = y;
    s.previousBulge = bulge;
}

void cadCloseDwgPolyline(tDwgEntityContext& c) {
    tDwgImportState& s = c.state;
    // With firstVertex still set no vertex came, so there is no first point to run back to.
    if (!s.closed || s.firstVertex)
        return;
    double cx, cy;
    if (s.previousBulge != 0 &&
        cadArcCentreFromBulge(cx, cy, s.firstX, s.firstY, s.previousX, s.previousY, s.previousBulge))
        cadAddPolylineVertex(c.engine, tPolylineVertex::Point(
                                           cx, cy, s.previousBulge < 0 ? kVertexCwCentre : kVertexCcwCentre));
    // A polyline too long for one record went on as open polylines: the
    // last of them runs back to the first point.
    const std::uint8_t* last = cadLastElement(c.engine.GetVirtualDrawing().CurrentObject());
    // The first point is repeated just for a record that is not flagged closed; a closed one needs
    // no second copy of it.
    if (last != nullptr && cadRecordType(last) == kRecPolyline && !cadPolylineClosed(last))
        cadAddPolylineVertex(c.engine, tPolylineVertex::Point(s.firstX, s.firstY));
}

int cadImportDwgPolylines(tDwgEntityContext& c) {
    const OdDbEntity& e = c.entity;
    switch (e.kind()) {
        case OdDbKind::kPolyline:
            return Lightweight(c, static_cast<const OdDbPolyline&>(e));
        case OdDbKind::k2dPolyline:
        case OdDbKind::k3dPolyline:
            return OldStyle(c, static_cast<const OdDbPolylineBase&>(e));
        case OdDbKind::kPolyFaceMesh:
            return PolyFace(c, static_cast<const OdDbPolylineBase&>(e));
        case OdDbKind::kPolygonMesh:
            return Mesh(c, static_cast<const OdDbPolylineBase&>(e));
        case OdDbKind::kSpline:
            return Spline(c, static_cast<const OdDbSpline&>(e));
        case OdDbKind::kSolid:
        case OdDbKind::kTrace:
            return Solid(c, static_cast<const OdDbSolid&>(e));
        default:
            return -1;
    }
}
