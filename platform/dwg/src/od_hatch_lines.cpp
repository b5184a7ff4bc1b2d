// The dashes of a hatch's own pattern lines inside its loops: every loop is
// cut into straight pieces, each piece crosses the lines of a family between
// its ends (a piece's end on a line counts on one side only, so a vertex on
// a line is crossed once or not at all), and the crossings along each line
// pair into inside spans by parity; a line is not drawn along a loop's side.
#include "platform/dwg/od_db_references.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kTwoPi = 6.283185307179586;
// The step of an arc's pieces: at most a millionth of its radius off the arc.
const double kArcStep = 2 * std::acos(1 - 1e-6);
constexpr int kMaxArcPieces = 4096;
// Line numbers beyond this lose their fraction in a double.
constexpr double kMaxLineNumber = 1e15;

struct tPiece {
    OdGePoint2d a, b;
};

void AddArcPieces(const OdGePoint2d& centre, double radius, double start, double sweep,
                  std::vector<tPiece>& pieces) {
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep)), 1, kMaxArcPieces);
    OdGePoint2d previous{centre.x + radius * std::cos(start), centre.y + radius * std::sin(start)};
    for (int i = 1; i <= n; ++i) {
        const double angle = start + sweep * i / n;
        const OdGePoint2d next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        pieces.push_back({previous, next});
        previous = next;
    }
}

// A polyline loop's side from a to b, an arc when it has a bulge.
void AddBulgedSide(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, std::vector<tPiece>& pieces) {
    const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
    if (bulge == 0 || chord == 0) {
        pieces.push_back({a, b});
        return;
    }
    // The centre lies off the chord's middle by chord (1 - b^2) / 4b, to its left for a bulge above 0.
    const double off = (1 - bulge * bulge) / (4 * bulge);
    const OdGePoint2d centre{(a.x + b.x) / 2 - dy * off, (a.y + b.y) / 2 + dx * off};
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    AddArcPieces(centre, radius, std::atan2(a.y - centre.y, a.x - centre.x), 4 * std::atan(bulge), pieces);
}

void AddEdgePieces(const OdGeCurve2d& edge, std::vector<tPiece>& pieces) {
    int n = 1;
    switch (edge.type) {
        case OdGeCurve2d::kLineSeg2d:
            pieces.push_back({edge.start, edge.end});
            return;
        case OdGeCurve2d::kCircArc2d:
        case OdGeCurve2d::kEllipArc2d:
            n = static_cast<int>(std::ceil(std::fabs(edge.endParam() - edge.startParam()) / kArcStep));
            break;
        case OdGeCurve2d::kSplineEnt2d:
            n = 20 * edge.numControlPoints();
            break;
    }
    n = std::clamp(n, 1, kMaxArcPieces);
    const double t0 = edge.startParam(), t1 = edge.endParam();
    OdGePoint2d previous = edge.evalPoint(t0);
    for (int i = 1; i <= n; ++i) {
        const OdGePoint2d next = edge.evalPoint(t0 + (t1 - t0) * i / n);
        pieces.push_back({previous, next});
        previous = next;
    }
}

bool TakenByStyle(int style, int flags) {
    switch (style) {
        case OdDbHatch::kOuter:
            return (flags & (OdDbHatch::kExternal | OdDbHatch::kOutermost)) != 0;
        case OdDbHatch::kIgnore:
            return (flags & OdDbHatch::kExternal) != 0;
        default:
            return true;
    }
}

bool Finite(const OdGePoint2d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A crossing of line number k of a family at distance s along its direction.
struct tCrossing {
    double k, s;
    bool operator<(const tCrossing& o) const { return k != o.k ? k < o.k : s < o.s; }
};

// A loop's side lying on line k, from s0 to s1 along it.
struct tSide {
    double k, s0, s1;
    bool operator<(const tSide& o) const { return k != o.k ? k < o.k : s0 < o.s0; }
};

// One family's dashes; false when it would give more than the room left.
class tFamily {
public:
    tFamily(const OdHatchPatternLine& line, std::vector<OdGePoint2d>& starts, std::vector<OdGePoint2d>& ends,
            std::size_t limit)
        : m_line(line), m_starts(starts), m_ends(ends), m_limit(limit) {
        // A quarter turn's cosine comes out as 6e-17, not 0: its lines would cross the sides they run along.
        const auto exact = [](double c) { return std::fabs(c) < 1e-15 ? 0.0 : c; };
        m_direction = {exact(std::cos(line.lineAngle)), exact(std::sin(line.lineAngle))};
        const OdGeVector2d normal{-m_direction.y, m_direction.x};
        m_normal = normal;
        m_spacing = line.patternOffset.x * normal.x + line.patternOffset.y * normal.y;
        m_shift = line.patternOffset.x * m_direction.x + line.patternOffset.y * m_direction.y;
        for (double dash : line.dashes)
            m_period += std::fabs(dash);
    }

    bool Run(const std::vector<tPiece>& pieces) {
        if (!(std::fabs(m_spacing) > 0) || !std::isfinite(m_spacing) || !std::isfinite(m_period))
            return false;
        std::vector<tCrossing> crossings;
        for (const tPiece& piece : pieces)
            if (!Cross(piece, crossings))
                return false;
        std::sort(crossings.begin(), crossings.end());
        std::sort(m_sides.begin(), m_sides.end());
        for (std::size_t i = 0; i + 1 < crossings.size();) {
            if (crossings[i + 1].k != crossings[i].k) {
                ++i;  // an odd crossing left on a line: the loops do not close
                continue;
            }
            if (!Inside(crossings[i].k, crossings[i].s, crossings[i + 1].s))
                return false;
            i += 2;
        }
        return true;
    }

private:
    // Line number (fractional) of a point: its distance from the base line in spacings.
    double Number(const OdGePoint2d& p) const {
        return ((p.x - m_line.basePoint.x) * m_normal.x + (p.y - m_line.basePoint.y) * m_normal.y) / m_spacing;
    }
    double Along(const OdGePoint2d& p) const {
        return (p.x - m_line.basePoint.x) * m_direction.x + (p.y - m_line.basePoint.y) * m_direction.y;
    }

    bool Cross(const tPiece& piece, std::vector<tCrossing>& crossings) {
        const double u = Number(piece.a), v = Number(piece.b);
        if (!(std::fabs(u) < kMaxLineNumber) || !(std::fabs(v) < kMaxLineNumber))
            return false;
        const double sa = Along(piece.a), sb = Along(piece.b);
        if (u == v && u == std::floor(u))
            m_sides.push_back({u, std::min(sa, sb), std::max(sa, sb)});
        // Lines k with low < k <= high: an end on a line counts as beyond it.
        const double low = std::floor(std::min(u, v)) + 1, high = std::floor(std::max(u, v));
        if (static_cast<double>(crossings.size()) + (high - low + 1) > 2.0 * static_cast<double>(m_limit))
            return false;
        for (double k = low; k <= high; ++k) {
            const double t = (k - u) / (v - u);
            crossings.push_back({k, sa + (sb - sa) * t});
        }
        return true;
    }

    // The point of line k at v from the line's origin, the base point moved k offsets.
    OdGePoint2d At(double k, double v) const {
        return {m_line.basePoint.x + k * m_line.patternOffset.x + v * m_direction.x,
                m_line.basePoint.y + k * m_line.patternOffset.y + v * m_direction.y};
    }

    bool Put(double k, double from, double to) {
        if (m_starts.size() >= m_limit)
            return false;
        m_starts.push_back(At(k, from));
        m_ends.push_back(At(k, to));
        return true;
    }

    // The inside span from s0 to s1 on line k less where the line runs along
    // a loop's side. An end on a line counts as beyond it, so a line along a
    // side would be inside along a loop's upper sides and not its lower ones;
    // along none it is the same both ways.
    bool Inside(double k, double s0, double s1) {
        double from = s0;
        for (auto side = std::lower_bound(m_sides.begin(), m_sides.end(), tSide{k, -HUGE_VAL, -HUGE_VAL});
             side != m_sides.end() && side->k == k && side->s0 < s1; ++side) {
            if (side->s1 <= from)
                continue;
            if (side->s0 > from && !Span(k, from, side->s0))
                return false;
            from = std::max(from, side->s1);
        }
        return from >= s1 || Span(k, from, s1);
    }

    // The dashes of the inside span from s0 to s1 on line k.
    bool Span(double k, double s0, double s1) {
        if (!(s1 > s0))
            return true;
        // In the line's own measure: 0 at its origin.
        const double v0 = s0 - k * m_shift, v1 = s1 - k * m_shift;
        if (m_line.dashes.empty() || !(m_period > 1e-9))
            return Put(k, v0, v1);
        const double first = std::floor(v0 / m_period);
        const double periods = std::floor(v1 / m_period) - first + 1;
        m_steps += periods * static_cast<double>(m_line.dashes.size());
        if (m_steps > 4.0 * static_cast<double>(m_limit))
            return false;
        for (double m = first; m * m_period <= v1; ++m) {
            double at = m * m_period;
            for (double dash : m_line.dashes) {
                const double next = at + std::fabs(dash);
                if (dash == 0) {
                    if (at >= v0 && at <= v1 && !Put(k, at, at))
                        return false;
                } else if (dash > 0) {
                    const double from = std::max(at, v0), to = std::min(next, v1);
                    if (to > from && !Put(k, from, to))
                        return false;
                }
                at = next;
            }
        }
        return true;
    }

    const OdHatchPatternLine& m_line;
    std::vector<OdGePoint2d>& m_starts;
    std::vector<OdGePoint2d>& m_ends;
    std::size_t m_limit;
    std::vector<tSide> m_sides;
    OdGeVector2d m_direction, m_normal;
    double m_spacing = 0, m_shift = 0, m_period = 0, m_steps = 0;
};

}  // namespace

bool OdDbHatch::getHatchLinesData(std::vector<OdGePoint2d>& starts, std::vector<OdGePoint2d>& ends,
                                  std::size_t limit) const {
    starts.clear();
    ends.clear();
    if (m_patternLines.empty() || limit == 0)
        return false;
    std::vector<tPiece> pieces;
    for (const Loop& loop : m_loops) {
        if (!TakenByStyle(m_style, loop.type))
            continue;
        if (loop.type & kPolyline) {
            const std::size_t n = loop.vertices.size();
            for (std::size_t i = 0; i < n; ++i)
                AddBulgedSide(loop.vertices[i], loop.vertices[(i + 1) % n],
                              loop.bulges.size() == n ? loop.bulges[i] : 0, pieces);
        } else {
            for (const OdGeCurve2d& edge : loop.edges)
                AddEdgePieces(edge, pieces);
        }
    }
    for (const tPiece& piece : pieces)
        if (!Finite(piece.a) || !Finite(piece.b))
            return false;
    for (const OdHatchPatternLine& line : m_patternLines) {
        bool sound = std::isfinite(line.lineAngle) && Finite(line.basePoint) &&
                     std::isfinite(line.patternOffset.x) && std::isfinite(line.patternOffset.y);
        for (double dash : line.dashes)
            sound = sound && std::isfinite(dash);
        if (!sound || !tFamily(line, starts, ends, limit).Run(pieces)) {
            starts.clear();
            ends.clear();
            return false;
        }
    }
    return true;
}
