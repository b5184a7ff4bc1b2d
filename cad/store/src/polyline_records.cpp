/*
 * Reads and writes polyline records and turns them into runs of points for geometric queries. A
 * record is unpacked into a run, with the first vertex repeated at the end if the polyline is
 * closed; a spline run is then flattened into straight pieces, and the nearest segment is searched
 * in the result. The spline type and the closed state share one flag word with other bits, so
 * their setters change only their own.
 */
#include "cad/store/polyline_records.h"

#include <algorithm>
#include <cstring>

#include "cad/base/cad_distances.h"
#include "cad/base/line_equation.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"

namespace {

// The spline type takes bits 17 to 19, which allows values 0 to 7, and the closed flag is the bit
// right above.
constexpr std::uint32_t kSplineShift = 17;
constexpr std::uint32_t kSplineMask = 7u << kSplineShift;
constexpr std::uint32_t kClosedBit = 1u << 20;
constexpr std::int32_t kFillPen = 40;    // int16
constexpr std::int32_t kFillScale = 44;  // float
constexpr int kSpanDepth = 4;            // 16 straight pieces a span

std::uint32_t Flags(const std::uint8_t* p) {
    return cadGet<std::uint32_t>(p, PolylineLayout::kFlags32);
}

tPolylineVertex Mid(const tPolylineVertex& a, const tPolylineVertex& b) {
    return tPolylineVertex::Point((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Field by field into v where it lies: a vertex handed back and then copied
// was read again before its fields' writes had settled, at every vertex of
// every polyline drawn.
void ReadVertex(const std::uint8_t* at, tPolylineVertex& v) {
    v.x = cadGet<double>(at, PolylineLayout::kVx);
    v.y = cadGet<double>(at, PolylineLayout::kVy);
    v.carried[0] = cadGet<float>(at, PolylineLayout::kVStartWidth);
    v.carried[1] = cadGet<float>(at, PolylineLayout::kVEndWidth);
    v.carried[2] = cadGet<float>(at, PolylineLayout::kVThird);
    v.flags = cadGet<std::uint16_t>(at, PolylineLayout::kVKind);
}

}  // namespace

int cadEffectiveVertexCount() {
    // Calculated on the first call and then kept, so cadMaxPatternSize must have its final value
    // by then. A size of 3082 gives 3000 / 30 - 5 = 95 vertices; the result never drops below 2.
    static const int count = std::max(2, (cadMaxPatternSize - 82) / 30 - 5);
    return count;
}

tPolylineVertex tPolylineVertex::Read(const std::uint8_t* at) {
    tPolylineVertex v;
    ReadVertex(at, v);
    return v;
}

void tPolylineVertex::Write(std::uint8_t* at) const {
    cadPut(at, PolylineLayout::kVx, x);
    cadPut(at, PolylineLayout::kVy, y);
    cadPut(at, PolylineLayout::kVStartWidth, carried[0]);
    cadPut(at, PolylineLayout::kVEndWidth, carried[1]);
    cadPut(at, PolylineLayout::kVThird, carried[2]);
    cadPut(at, PolylineLayout::kVKind, flags);
}

tPolylineVertex tPolylineVertex::Point(double x, double y, int kind) {
    tPolylineVertex v;
    v.x = x;
    v.y = y;
    v.SetKind(kind);
    return v;
}

int cadPolylineSplineType(const std::uint8_t* p) {
    return static_cast<int>((Flags(p) & kSplineMask) >> kSplineShift);
}

void cadSetPolylineSplineType(std::uint8_t* p, int type) {
    // The mask after the shift keeps a type above 7 from spilling into the closed bit.
    const std::uint32_t flags =
        (Flags(p) & ~kSplineMask) | ((static_cast<std::uint32_t>(type) << kSplineShift) & kSplineMask);
    cadPut(p, PolylineLayout::kFlags32, flags);
}

bool cadPolylineClosed(const std::uint8_t* p) {
    return (Flags(p) & kClosedBit) != 0;
}

void cadSetPolylineClosed(std::uint8_t* p, bool closed) {
    cadPut(p, PolylineLayout::kFlags32, closed ? Flags(p) | kClosedBit : Flags(p) & ~kClosedBit);
}

std::int16_t cadPolylineFillPen(const std::uint8_t* p) {
    return cadGet<std::int16_t>(p, kFillPen);
}

float cadPolylineFillScale(const std::uint8_t* p) {
    return cadGet<float>(p, kFillScale);
}

std::vector<tPolylineVertex> cadPolylineVertices(const std::uint8_t* p) {
    std::vector<tPolylineVertex> run;
    const int count = cadPolylineVertexCount(p);
    run.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        run.push_back(tPolylineVertex::Read(p + cadPolylineVertex(i)));
    return run;
}

// Returns the vertices in room if they fit and otherwise in spill, so the span is valid only as
// long as that storage is left alone. The limit matters only when a closing vertex is added; an
// open run is returned at full length.
std::span<const tPolylineVertex> cadPolylineRun(const std::uint8_t* p, int limit, std::span<tPolylineVertex> room,
                                                std::vector<tPolylineVertex>& spill) {
    const int count = std::max(cadPolylineVertexCount(p), 0);
    const auto vertex = [&](int i, tPolylineVertex& v) { ReadVertex(p + cadPolylineVertex(i), v); };
    int kept = count;
    bool close = false;
    if (cadPolylineClosed(p) && count > 2) {
        tPolylineVertex first, last;
        vertex(0, first);
        vertex(count - 1, last);
        // A polyline whose last vertex already repeats the first exactly gets no second copy,
        // which would make a segment of length zero.
        close = last.x != first.x || last.y != first.y;
        // Gives up vertices at the end to make space for the closing one: 10 vertices with a limit
        // of 10 become the first 9 plus the first again.
        if (close && count + 1 > limit)
            kept = std::max(limit - 1, 0);
    }
    const std::size_t total = static_cast<std::size_t>(kept) + (close ? 1 : 0);
    tPolylineVertex* out = room.data();
    if (total > room.size()) {
        spill.resize(total);
        out = spill.data();
    }
    for (int i = 0; i < kept; ++i)
        vertex(i, out[i]);
    if (close)
        vertex(0, out[kept]);
    return {out, total};
}

std::vector<tPolylineVertex> cadPolylineRun(const std::uint8_t* p, int limit) {
    std::vector<tPolylineVertex> run;
    // With no room offered, a run that is not empty lands in the vector itself.
    cadPolylineRun(p, limit, {}, run);
    return run;
}

// Halves the curve at its middle by repeated midpoints, down to the given depth, and appends only
// the end of each piece. The start is left to the caller, otherwise inner points would appear
// twice. The left half goes first to keep the points in order.
void cadSubdivideBezier(const tPolylineVertex c[4], int depth, std::vector<tPolylineVertex>& out) {
    if (depth <= 0) {
        out.push_back(tPolylineVertex::Point(c[3].x, c[3].y));
        return;
    }
    const tPolylineVertex ab = Mid(c[0], c[1]), bc = Mid(c[1], c[2]), cd = Mid(c[2], c[3]);
    const tPolylineVertex abc = Mid(ab, bc), bcd = Mid(bc, cd);
    const tPolylineVertex middle = Mid(abc, bcd);
    const tPolylineVertex left[4] = {c[0], ab, abc, middle};
    const tPolylineVertex right[4] = {middle, bcd, cd, c[3]};
    cadSubdivideBezier(left, depth - 1, out);
    cadSubdivideBezier(right, depth - 1, out);
}

void cadBezierSpan(const tPolylineVertex c[4], std::vector<tPolylineVertex>& out) {
    // Start plus 16 piece ends make 17 points a span. Consecutive spans therefore repeat their
    // common point.
    out.push_back(tPolylineVertex::Point(c[0].x, c[0].y));
    cadSubdivideBezier(c, kSpanDepth, out);
}

bool cadFlattenSpline(int type, const std::vector<tPolylineVertex>& run, std::vector<tPolylineVertex>& out) {
    out.clear();
    const int count = static_cast<int>(run.size());
    if (type == kSplineMidPoint) {
        out.reserve(18 * static_cast<std::size_t>(count));
        // Each span runs between midpoints of control edges and uses up two vertices, so six
        // vertices give two spans. Later spans start at the last point produced, which is the
        // midpoint where the previous one ended.
        for (int i = 0; i < count - 3; i += 2) {
            const tPolylineVertex start = i == 0 ? Mid(run[0], run[1]) : out.back();
            const tPolylineVertex span[4] = {start, run[i + 1], run[i + 2], Mid(run[i + 2], run[i + 3])};
            cadBezierSpan(span, out);
        }
    } else if (type == kSplineBezier) {
        out.reserve(18 * static_cast<std::size_t>(count / 3 + 1));
        // Neighbouring spans share an end vertex, hence the step of 3: seven vertices give two
        // spans. Vertices left over at the end that do not complete a span are ignored.
        for (int i = 0; i < count - 3; i += 3) {
            const tPolylineVertex span[4] = {run[i], run[i + 1], run[i + 2], run[i + 3]};
            cadBezierSpan(span, out);
        }
    }
    // False for a type not handled above and for fewer than four vertices.
    return !out.empty();
}

int cadNearestSegment(const std::vector<tPolylineVertex>& run, double x, double y) {
    double best = 9.9e100;
    int found = -1;
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const double d = cadPointSegmentDistance(x, y, run[i].x, run[i].y, run[i + 1].x, run[i + 1].y);
        // The strict comparison keeps the earliest segment when several are equally near. Fewer
        // than two vertices leave the result at -1.
        if (d < best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Delivers the line equation and both ends of the segment nearest to the point. Null output
// pointers are skipped. The early returns leave the outputs as they were and give no sign of it,
// so callers should preset them.
void cadNearestOnPolyline(const std::uint8_t* p, double x, double y, double* a, double* b, double* c,
                          double* first, double* second) {
    if (p == nullptr || cadPolylineVertexCount(p) > cadEffectiveVertexCount())
        return;
    // The extra one lets a closed polyline of the greatest accepted size keep all its vertices and
    // still be closed.
    std::vector<tPolylineVertex> run = cadPolylineRun(p, cadEffectiveVertexCount() + 1);
    const int type = cadPolylineSplineType(p);
    if (type >= 4)
        return;
    if (type != kSplineNone) {
        std::vector<tPolylineVertex> smooth;
        if (!cadFlattenSpline(type, run, smooth))
            return;
        // From here on the segment index refers to the flattened curve and no longer to stored
        // vertices.
        run.swap(smooth);
    }
    const int i = cadNearestSegment(run, x, y);
    if (i < 0)
        return;
    const tPolylineVertex& p1 = run[static_cast<std::size_t>(i)];
    const tPolylineVertex& p2 = run[static_cast<std::size_t>(i) + 1];
    double nx = 0, ny = 0, nc = 0;
    cadLineEquation(p1.x, p1.y, p2.x, p2.y, nx, ny, nc);
    if (a != nullptr)
        *a = nx;
    if (b != nullptr)
        *b = ny;
    if (c != nullptr)
        *c = nc;
    if (first != nullptr) {
        first[0] = p1.x;
        first[1] = p1.y;
    }
    if (second != nullptr) {
        second[0] = p2.x;
        second[1] = p2.y;
    }
}

// Returns 1 and the end of the last element if that is a line or a polyline with vertices.
// Otherwise it returns 0 and leaves x and y unchanged. For a closed polyline the point is the last
// stored vertex, not the first.
int cadObjectEndPoint(std::uint8_t* object, double& x, double& y) {
    const std::uint8_t* last = cadLastElement(object);
    if (last == nullptr)
        return 0;
    if (cadRecordType(last) == kRecLine) {
        x = cadGet<double>(last, LineLayout::kX2);
        y = cadGet<double>(last, LineLayout::kY2);
        return 1;
    }
    if (cadRecordType(last) != kRecPolyline)
        return 0;
    const int count = cadPolylineVertexCount(last);
    if (count == 0)
        return 0;
    const tPolylineVertex v = tPolylineVertex::Read(last + cadPolylineVertex(count - 1));
    x = v.x;
    y = v.y;
    return 1;
}
