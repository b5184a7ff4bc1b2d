// Hatched objects and polyline fills as DWG hatches: the boundary edges of
// the object's lines, arcs and polylines chained into loops, solid fills, AutoCAD's
// predefined patterns by name and the drawing's own patterns as custom ones.

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/hatch_object.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "core/geometry_numeric.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One boundary edge in drawing coordinates. CollectEdges stores arcs counter-clockwise from (sx,
// sy) to (ex, ey); the centre, ratio and rotation matter only for kind 4. Fields are filled by
// position in brace lists, so a change of their order must be followed in each of those lists.
struct Edge {
    double sx, sy, ex, ey, cx, cy;
    // True until ChainLoops has taken the edge; each edge is used once, which is what lets the
    // search for loops end.
    bool free = true;
    int kind;  // 3 line, 4 arc
    // The ratio is the length along the rotation over the length across it, 1 for a circle; the
    // rotation is in degrees.
    double ratio, rotation;
};

// Ends are compared with a tolerance, so that neighbours whose coordinates differ by rounding
// still join.
bool Same(double x1, double y1, double x2, double y2) {
    return coreNear(x1, x2) && coreNear(y1, y2);
}

// The segments of a polyline's outline as drawn, in order: from vertex i to
// vertex end, about centre vertex i + 1 when that is an arc centre (centre
// -1 for a straight one), and back to the first vertex wherever the last lies.
template <class Segment>
void ForEachOutlineSegment(const std::vector<tPolylineVertex>& v, Segment segment) {
    const std::size_t n = v.size();
    // For the vertices A, centre, B, C the calls are (0, 2, 1), (2, 3, -1) and (3, 0, -1): an arc
    // from A to B, a straight side to C and the closing side back to A.
    for (std::size_t i = 0; i < n;) {
        if (v[i].IsArcCentre()) {
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        while (next < n && v[next].IsArcCentre())
            ++next;
        const std::size_t end = next < n ? next : 0;
        // The last vertex already lies on the first one, so a closing segment would have no
        // length. A lone vertex ends here too and gives no segment at all.
        if (next == n && Same(v[i].x, v[i].y, v[0].x, v[0].y))
            break;
        const bool arc = i + 1 < n && v[i + 1].IsArcCentre();
        segment(i, end, arc ? static_cast<int>(i + 1) : -1);
        if (next >= n)
            break;
        i = next;
    }
}

// Gathers the edges from the object's records in stored order and returns false when they are too
// few to enclose an area. The header takes a pointer to writable bytes, hence the cast; nothing is
// written through it here.
bool CollectEdges(const std::uint8_t* object, std::vector<Edge>& edges) {
    tPatternHeader header(const_cast<std::uint8_t*>(object));
    bool anyArc = false, lastArcCloses = false;
    // A record length of zero or less ends the walk, because the step to the next record would
    // otherwise stand still or go backwards.
    for (const std::uint8_t* e = header.FirstElement(); e < header.End() && cadRecordLength(e) > 0;
         e += cadRecordLength(e)) {
        if (cadRecordType(e) == kRecLine) {
            using L = LineLayout;
            edges.push_back({cadGet<double>(e, L::kX1), cadGet<double>(e, L::kY1), cadGet<double>(e, L::kX2),
                             cadGet<double>(e, L::kY2), 0, 0, true, 3, 1, 0});
        } else if (cadRecordType(e) == kRecArc) {
            using A = ArcLayout;
            Edge edge{cadGet<double>(e, A::kStartX),
                      cadGet<double>(e, A::kStartY),
                      cadGet<double>(e, A::kEndX),
                      cadGet<double>(e, A::kEndY),
                      cadGet<double>(e, A::kCentreX),
                      cadGet<double>(e, A::kCentreY),
                      true,
                      4,
                      cadGet<float>(e, A::kAspect),
                      cadGet<float>(e, A::kAngle)};
            // A clockwise arc has its ends exchanged, so that the angle from start to end grows
            // for each stored arc. ChainLoops and HatchEdge rely on this when they decide whether
            // an edge is taken backwards.
            if (cadGet<std::int16_t>(e, A::kCw) != 0) {
                std::swap(edge.sx, edge.ex);
                std::swap(edge.sy, edge.ey);
            }
            anyArc = true;
            // A full circle starts and ends at one point and bounds an area by itself. The flag
            // only counts in the test at the end when there is a single edge, so it does not
            // matter that later arcs overwrite it.
            lastArcCloses = cadPointsCoincide(edge.sx, edge.sy, edge.ex, edge.ey) != 0;
            edges.push_back(edge);
        } else if (cadRecordType(e) == kRecPolyline) {
            // A polyline in a hatched object bounds the hatch with its outline.
            const std::vector<tPolylineVertex> v = cadPolylineVertices(e);
            ForEachOutlineSegment(v, [&](std::size_t i, std::size_t end, int centre) {
                Edge edge{v[i].x, v[i].y, v[end].x, v[end].y, 0, 0, true, 3, 1, 0};
                if (centre >= 0) {
                    const tPolylineVertex& m = v[static_cast<std::size_t>(centre)];
                    edge = {v[i].x, v[i].y, v[end].x, v[end].y, m.x, m.y, true, 4, 1, 0};
                    // Edges run counter-clockwise, as arc elements are taken.
                    if (m.GetKind() == kVertexCwCentre) {
                        std::swap(edge.sx, edge.ex);
                        std::swap(edge.sy, edge.ey);
                    }
                    anyArc = true;
                }
                // A polyline's arc does not count as a circle that closes by itself, so a single
                // edge from a polyline is not enough for a hatch.
                lastArcCloses = false;
                edges.push_back(edge);
            });
        }
    }
    const int n = static_cast<int>(edges.size());
    // One full circle passes, and so do an arc with its chord (two edges) and a triangle (three
    // lines). A single open arc, two lines or no edges at all fail.
    return !((n < 2 && !lastArcCloses) || (n < 3 && !anyArc));
}

// Adds full turns until the angle is no longer negative: -90 degrees becomes 270. The small slack
// keeps a zero that rounding has put just below zero from turning into almost a full turn. Angles
// above a full turn are left as they are.
double Raised(double a) {
    while (a < -1e-12)
        a += 2 * kPi;
    return a;
}

// One taken edge from (px, py) to (qx, qy), as a hatch edge in world coordinates.
OdDxfHatchEdge HatchEdge(const tDwgExportContext& c, const Edge& e, bool reversed, double px, double py,
                         double qx, double qy) {
    OdDxfHatchEdge h;
    // The points are converted first and the angles measured afterwards, so whatever turning World
    // does is already in them.
    const OdGePoint3d p = c.World(px, py), q = c.World(qx, qy);
    if (e.kind == 3) {
        h.kind = 1;
        h.start = {p.x, p.y};
        h.end = {q.x, q.y};
        return h;
    }
    const OdGePoint3d centre = c.World(e.cx, e.cy);
    h.centre = {centre.x, centre.y};
    // p is where the chain enters the edge and q where it leaves. For a reversed edge these are
    // the counter-clockwise end and start, so the angles are exchanged to make a0 the
    // counter-clockwise start again.
    double a0 = Raised(std::atan2(p.y - centre.y, p.x - centre.x));
    double a1 = Raised(std::atan2(q.y - centre.y, q.x - centre.x));
    if (reversed)
        std::swap(a0, a1);
    // With both ends at one point the two angles are equal and the sweep would be zero, so a full
    // curve is given its whole turn explicitly. An arc from 350 to 10 degrees takes the other
    // branch and ends at 370.
    const bool full = cadPointsCoincide(e.sx, e.sy, e.ex, e.ey) != 0;
    if (full) {
        a0 = 0;
        a1 = 2 * kPi;
    } else if (a1 < a0 - coreTolerance(a1)) {
        a1 += 2 * kPi;
    }
    // A ratio within 0.01 of 1 is written as a circular arc. Its radius is measured between
    // converted points and so needs no separate length conversion.
    if (std::fabs(e.ratio - 1) <= 0.01) {
        h.kind = 2;
        h.radius = std::hypot(p.x - centre.x, p.y - centre.y);
    } else {
        // The ellipse: its ratio is the length along the rotation over the
        // length across it; the kit takes the longer axis and a ratio below 1.
        h.kind = 3;
        const double theta = e.rotation * kPi / 180 + (c.reversed ? kPi : 0);
        const double along = cadEllipseDistance(p.x - centre.x, p.y - centre.y, e.ratio, theta);
        // The lower limit on the ratio keeps the division finite. With a ratio of 0.5 and 10 along
        // the rotation, the length across is 20.
        const double k = std::max(e.ratio, 0.00001), across = along / k;
        // The curve's parameter from the axis along the rotation.
        auto param = [&](double t) {
            // Turns a direction seen from the centre into the ellipse's parameter. With k = 2, a
            // point 45 degrees from the axis has the parameter atan(2), about 63.4 degrees; a
            // circle (k = 1) would keep its 45.
            return Raised(std::atan2(std::sin(t - theta) * k, std::cos(t - theta)));
        };
        a0 = param(a0);
        a1 = full ? a0 + 2 * kPi : param(a1);
        // Below 1 the axis across the rotation is the longer one. It lies a quarter turn ahead of
        // theta, so both parameters lose a quarter turn to be counted from it. With k = 2 the axis
        // along the rotation stays the major one and the ratio written is 0.5.
        if (k < 1) {
            h.majorAxis = {-std::sin(theta) * across, std::cos(theta) * across};
            h.ratio = k;
            a0 -= kPi / 2;
            a1 -= kPi / 2;
        } else {
            h.majorAxis = {std::cos(theta) * along, std::sin(theta) * along};
            h.ratio = 1 / k;
        }
        // The parameters were each brought to a single turn on their own, so an arc that crosses
        // the axis can end below its start; a full turn puts the end after the start again.
        if (a1 < a0)
            a1 += 2 * kPi;
    }
    h.startAngle = a0;
    h.endAngle = a1;
    return h;
}

// Starts a loop at the first free edge and keeps adding an edge that touches the current end (x,
// y) until the chain is back at its start. Joints are compared in drawing coordinates; only
// HatchEdge converts to world ones. The free flags of the caller's edges are used up on the way.
std::vector<OdDxfHatchLoop> ChainLoops(const tDwgExportContext& c, std::vector<Edge>& edges) {
    std::vector<OdDxfHatchLoop> loops;
    for (;;) {
        Edge* first = nullptr;
        for (Edge& e : edges)
            if (e.free) {
                first = &e;
                break;
            }
        if (first == nullptr)
            return loops;
        OdDxfHatchLoop loop;
        // The loop that holds the object's first edge gets 1 and later loops 16, so the order of
        // the records decides which loop is the first.
        loop.flags = loops.empty() ? 1 : 16;
        // Taken before the search begins, or the edge could be found again as its own neighbour.
        first->free = false;
        const double startX = first->sx, startY = first->sy;
        double x = first->ex, y = first->ey;
        loop.edges.push_back(HatchEdge(c, *first, false, first->sx, first->sy, x, y));
        bool closed = Same(x, y, startX, startY) ||
                      (first->kind == 4 && cadPointsCoincide(first->sx, first->sy, first->ex, first->ey));
        while (!closed) {
            Edge* next = nullptr;
            bool reversed = false;
            // Edges that start at the current end are preferred; only when there is none is an
            // edge that ends there taken backwards. At (10, 0) a line from (10, 0) to (10, 5) is
            // followed as stored, while one from (10, 5) to (10, 0) is reversed and also leads to
            // (10, 5).
            for (Edge& e : edges)
                if (e.free && Same(e.sx, e.sy, x, y)) {
                    next = &e;
                    break;
                }
            if (next == nullptr)
                for (Edge& e : edges)
                    if (e.free && Same(e.ex, e.ey, x, y)) {
                        next = &e;
                        reversed = true;
                        break;
                    }
            if (next == nullptr)
                return loops;  // an unfinished loop is left out
            next->free = false;
            const double nx = reversed ? next->sx : next->ex, ny = reversed ? next->sy : next->ey;
            loop.edges.push_back(HatchEdge(c, *next, reversed, x, y, nx, ny));
            x = nx;
            y = ny;
            closed = Same(x, y, startX, startY) ||
                     (next->kind == 4 && cadPointsCoincide(next->sx, next->sy, next->ex, next->ey));
        }
        loops.push_back(loop);
    }
}

std::string Upper(const char* name) {
    std::string s = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented letters have where char is signed.
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The pattern of a hatch word that refers to a loaded pattern: name, type and
// lines (a predefined pattern's too, so that a reader without the pattern
// file draws the lines rather than a fill).
void SetPattern(OdDxfHatch& h, const tHatchPattern& pattern, double f, double scale) {
    // The factor f brings the lengths of the pattern lines (spacing, origin and dashes) into the
    // unit the caller wants; angles are not scaled. The scale is stored beside the lines and not
    // multiplied into them here.
    h.solid = false;
    h.pattern = Upper(pattern.GetName());
    h.scale = scale;
    h.patternType = cadIsAcadHatchPattern(h.pattern.c_str()) ? 1 : 2;
    for (const tHatchLine& l : pattern.lines) {
        using H = HatchLineLayout;
        OdDxfPatternLine line;
        line.angle = cadGet<float>(l.bytes, H::kAngle);
        const double a = line.angle * kPi / 180, spacing = cadGet<float>(l.bytes, H::kSpacing) * f;
        line.base = {cadGet<float>(l.bytes, H::kOriginX) * f, cadGet<float>(l.bytes, H::kOriginY) * f};
        // The step to the next parallel line is at right angles to the line itself: a spacing of 3
        // gives (0, 3) at 0 degrees and (-3, 0) at 90 degrees.
        line.offset = {-std::sin(a) * spacing, std::cos(a) * spacing};
        // The stored count is limited to the dashes a record has room for, so that the loop does
        // not read past them. A continuous line keeps an empty dash list.
        const int dashes = std::min<int>(cadGet<std::int16_t>(l.bytes, H::kDashCount), H::kMaxDashes);
        if (cadGet<std::int16_t>(l.bytes, H::kContinuous) == 0)
            for (int i = 0; i < dashes; ++i)
                line.dashes.push_back(cadGet<float>(l.bytes, H::kDashes + 4 * i) * f);
        h.lines.push_back(line);
    }
}

// Returns null when no table is loaded, the word is no pattern reference or its index is past the
// end; callers then treat the word as a colour. The result points into the table and is not owned
// by the caller.
const tHatchPattern* PatternOf(std::int32_t word) {
    const tHatchTable* table = cadHatchTable();
    if (table == nullptr || !cadIsHatchPatternRef(word))
        return nullptr;
    // Only the low 16 bits are the index: 0x0003 in them selects patterns[3]. Bit 0x10000 lies
    // outside the mask and is tested by the callers for the pen.
    const auto index = static_cast<std::size_t>(word & 0xFFFF);
    return index < table->patterns.size() ? &table->patterns[index] : nullptr;
}

}  // namespace

// The comparison is exact and the list is in capitals, so the name has to be in capitals as well;
// SetPattern passes it through Upper first.
bool cadIsAcadHatchPattern(const char* name) {
    static const char* const kNames[] = {"SOLID",          "ANGLE",
                                         "ANSI31",         "ANSI32",
                                         "ANSI33",         "ANSI34",
                                         "ANSI35",         "ANSI36",
                                         "ANSI37",         "ANSI38",
                                         "AR-B816",        "AR-B816C",
                                         "AR-B88",         "AR-BRELM",
                                         "AR-BRSTD",       "AR-CONC",
                                         "AR-HBONE",       "AR-PARQ1",
                                         "AR-RROOF",       "AR-RSHKE",
                                         "AR-SAND",        "BOX",
                                         "BRASS",          "BRICK",
                                         "BRSTONE",        "CLAY",
                                         "CORK",           "CROSS",
                                         "DASH",           "DOLMIT",
                                         "DOTS",           "EARTH",
                                         "ESCHER",         "FLEX",
                                         "GRASS",          "GRATE",
                                         "GRAVEL",         "HEX",
                                         "HONEY",          "HOUND",
                                         "INSUL",          "ACAD_ISO02W100",
                                         "ACAD_ISO03W100", "ACAD_ISO04W100",
                                         "ACAD_ISO05W100", "ACAD_ISO06W100",
                                         "ACAD_ISO07W100", "ACAD_ISO08W100",
                                         "ACAD_ISO09W100", "ACAD_ISO10W100",
                                         "ACAD_ISO11W100", "ACAD_ISO12W100",
                                         "ACAD_ISO13W100", "ACAD_ISO14W100",
                                         "ACAD_ISO15W100", "LINE",
                                         "MUDST",          "NET",
                                         "NET3",           "PLAST",
                                         "PLASTI",         "SACNCR",
                                         "SQUARE",         "STARS",
                                         "STEEL",          "SWAMP",
                                         "TRANS",          "TRIANG",
                                         "ZIGZAG"};
    for (const char* n : kNames)
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

void cadExportHatch(tDwgExportContext& c, const std::uint8_t* object) {
    std::vector<Edge> edges;
    if (!CollectEdges(object, edges))
        return;
    const std::int32_t word = cadGet<std::int32_t>(object, PatternLayout::kHatch);
    const std::int32_t firstPen = cadGet<std::int32_t>(cadObjectLineStyle(object), 0);
    OdDxfStyle s;
    s.layer = c.layer;
    OdDxfHatch h;
    if (const tHatchPattern* pattern = PatternOf(word)) {
        // The pen goes through the pen map like every other colour (0, 256 and RGB pens included).
        s.colorIndex = (word & 0x10000) != 0 ? 1 : cadPenToDwgColor(c.engine, firstPen);
        // For a metric drawing the lines grow by 25.4 and the scale shrinks by the same factor, so
        // their product stays the same: a scale of 50.8 with a spacing of 0.125 becomes 2 with
        // 3.175, both 6.35. The two factors must be changed together.
        const bool metric = cadGetDwgMeasurement(c.engine) == 1;
        const double scale = c.Length(std::fabs(cadGet<float>(object, PatternLayout::kScaleX)) * 100000) *
                             cadGet<double>(pattern->record, HatchEntryLayout::kValue1) / (metric ? 25.4 : 1);
        // A scale of zero would collapse the pattern, so 1 is used in its place.
        SetPattern(h, *pattern, metric ? 25.4 : 1, scale > 0 ? scale : 1);
        h.angle = cadGet<float>(object, PatternLayout::kRotation);
    } else {
        // Without a pattern, the four bits above the colour choose its source: all set means the
        // colour of the object's first pen on its layer, otherwise the low 24 bits are the RGB
        // value itself. 0x000000FF is therefore plain red.
        const COLORREF rgb = ((word >> 24) & 0xF) == 0xF
                                 ? cadGetPenRGB(c.engine.GetLayerTable(), firstPen,
                                                cadGet<std::int16_t>(object, PatternLayout::kLayer))
                                 : static_cast<COLORREF>(word & 0xFFFFFF);
        s.colorIndex = cadNearestPenColor(c.engine, rgb);
    }
    h.loops = ChainLoops(c, edges);
    c.writer.addHatch(c.block, s, h);
}

void cadExportPolylineFill(tDwgExportContext& c, const std::uint8_t* e) {
    using P = PolylineLayout;
    const std::vector<tPolylineVertex> v = cadPolylineVertices(e);
    // Arc centres count as entries here, so a start, a centre and an end are enough: an arc and
    // its chord.
    if (v.size() < 3)
        return;
    const std::int32_t word = cadGet<std::int32_t>(e, P::kHatch);
    OdDxfStyle s;
    OdDxfHatch h;
    // The value -1 has all bits set and is sorted out before the word is read as a reference; it
    // gives colour 0, by block.
    const tHatchPattern* pattern = word == -1 ? nullptr : PatternOf(word);
    if (pattern == nullptr) {
        s.colorIndex = word == -1 ? 0 : cadNearestPenColor(c.engine, static_cast<COLORREF>(word & 0xFFFFFF));
    } else {
        s.colorIndex = cadPenToDwgColor(c.engine, (word & 0x10000) != 0 ? 1 : cadPolylineFillPen(e));
        const double scale = c.Length(cadPolylineFillScale(e) * 100000.0) *
                             cadGet<double>(pattern->record, HatchEntryLayout::kValue1);
        SetPattern(h, *pattern, 1, scale > 0 ? scale : 1);
        // SetPattern has chosen the type by name, so this has to come after it: a polyline's
        // pattern is written as a custom one even if it bears a predefined name.
        h.patternType = 2;
    }
    // The boundary follows the outline as drawn.
    OdDxfHatchLoop loop;
    // The segments already follow one another round the outline, so they form one loop without
    // ChainLoops.
    ForEachOutlineSegment(v, [&](std::size_t i, std::size_t end, int centre) {
        const bool arc = centre >= 0;
        const tPolylineVertex& m = v[arc ? static_cast<std::size_t>(centre) : i];
        // Unlike in CollectEdges the ends of a clockwise arc are not exchanged here; the reversed
        // argument of HatchEdge puts its angles in order instead.
        Edge edge{v[i].x, v[i].y, v[end].x, v[end].y, arc ? m.x : 0, arc ? m.y : 0, false, arc ? 4 : 3, 1, 0};
        const bool cw = arc && m.GetKind() == kVertexCwCentre;
        // Hatch arcs run counter-clockwise: a clockwise arc is taken from its end.
        loop.edges.push_back(HatchEdge(c, edge, cw, v[i].x, v[i].y, v[end].x, v[end].y));
    });
    h.loops.push_back(loop);
    c.writer.addHatch(c.block, s, h);
}
