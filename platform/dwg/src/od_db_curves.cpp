/*
 * Builds curve entities from a stream of DXF groups and evaluates ellipses and splines at a
 * parameter. A ReadGroup takes one group and returns true if the code is its own, false to leave
 * it to OdDbEntity::Read. A bad value still returns true, with the reason in fault, since Read
 * looks at fault after a consumed group. Point lists grow from the stream: an x group appends a
 * point and later groups fill the last one, so groups must arrive in file order.
 * OdDbSpline::Finish must run before evaluation: it makes knots and weights fit the control
 * points.
 */
#include "platform/dwg/od_db_curves.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kTwoPi = 6.283185307179586;
// More items than any drawing holds: a count above it is a damaged file.
constexpr std::int64_t kMaxItems = 50'000'000;

// Accepts 0 up to and including kMaxItems. The count is not stored here, so a caller that needs it
// copies it after a true result.
bool CheckCount(const tDxfGroup& g, std::string& fault) {
    if (g.integer < 0 || g.integer > kMaxItems) {
        fault =
            "count " + std::to_string(g.integer) + " in group " + std::to_string(g.code) + " out of range";
        return false;
    }
    return true;
}

}  // namespace

bool OdDbPoint::ReadGroup(const tDxfGroup& g, std::string&) {
    if (!IsCoordinate(g.code, 10))
        return false;
    Coordinate(m_position, g, 10);
    return true;
}

bool OdDbLine::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10))
        Coordinate(m_start, g, 10);
    else if (IsCoordinate(g.code, 11))
        Coordinate(m_end, g, 11);
    else
        return false;
    return true;
}

bool OdDbXline::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_base, g, 10);
    } else if (IsCoordinate(g.code, 11)) {
        // The direction passes through a point for Coordinate. Starting from the present
        // components keeps those that earlier groups have set.
        OdGePoint3d p{m_dir.x, m_dir.y, m_dir.z};
        Coordinate(p, g, 11);
        m_dir = {p.x, p.y, p.z};
    } else {
        return false;
    }
    return true;
}

bool OdDbCircle::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10))
        Coordinate(m_center, g, 10);
    else if (g.code == 40)
        m_radius = g.real;
    else
        return false;
    return true;
}

// Angles arrive in degrees and are kept in radians. Centre and radius are left to the circle's
// reader.
bool OdDbArc::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (g.code == 50)
        m_start = g.real * kDegree;
    else if (g.code == 51)
        m_end = g.real * kDegree;
    else
        return OdDbCircle::ReadGroup(g, fault);
    return true;
}

// Adds whole turns until the end is not below the start, so a caller can step upwards from start
// to end. An arc from 350 to 10 degrees ends at 370, a sweep of 20. Equal angles give a sweep of
// zero.
double OdDbArc::endParam() const {
    double e = m_end;
    while (e < m_start)
        e += kTwoPi;
    return e;
}

bool OdDbEllipse::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_center, g, 10);
    } else if (IsCoordinate(g.code, 11)) {
        OdGePoint3d p{m_major.x, m_major.y, m_major.z};
        Coordinate(p, g, 11);
        m_major = {p.x, p.y, p.z};
    } else if (g.code == 40) {
        m_ratio = g.real;
    } else if (g.code == 41) {
        m_startParam = g.real;
    } else if (g.code == 42) {
        m_endParam = g.real;
    } else {
        return false;
    }
    return true;
}

// The parameter is not the true angle of the point unless both axes are equally long: t = 0 gives
// the tip of the major axis, a quarter turn the tip of the minor one.
OdGePoint3d OdDbEllipse::pointAtParam(double t) const {
    return m_center + m_major * std::cos(t) + minorAxis() * std::sin(t);
}

bool OdDbPolyline::ReadGroup(const tDxfGroup& g, std::string& fault) {
    switch (g.code) {
        case 90:
            if (!CheckCount(g, fault))
                return true;
            m_declared = g.integer;
            // The reservation is capped because a damaged file may declare millions of vertices
            // and hold few. A longer polyline still fits, as the vector grows with push_back.
            m_vertices.reserve(static_cast<std::size_t>(std::min<std::int64_t>(m_declared, 100000)));
            return true;
        case 70:
            m_flags = static_cast<int>(g.integer);
            return true;
        case 43:
            m_constantWidth = g.real;
            return true;
        case 38:
            m_elevation = g.real;
            return true;
        case 10:
            // Group 10 opens a new vertex; its y, widths and bulge belong to the groups that
            // follow.
            m_vertices.push_back({{g.real, 0}});
            return true;
        case 20:
        case 40:
        case 41:
        case 42:
            // Without this test back() would be called on an empty vector, which is undefined.
            if (m_vertices.empty()) {
                fault = "vertex value (group " + std::to_string(g.code) + ") before the first vertex";
                return true;
            }
            if (g.code == 20) {
                m_vertices.back().point.y = g.real;
            } else if (g.code == 40) {
                m_vertices.back().startWidth = g.real;
                // The flag stays set once one vertex has a width other than zero; later zeros do
                // not clear it.
                m_hasWidth = m_hasWidth || g.real != 0;
            } else if (g.code == 41) {
                m_vertices.back().endWidth = g.real;
                m_hasWidth = m_hasWidth || g.real != 0;
            } else {
                m_vertices.back().bulge = g.real;
                m_hasBulges = m_hasBulges || g.real != 0;
            }
            return true;
        default:
            return false;
    }
}

bool OdDbPolyline::Finish(std::string& fault) {
    // A negative m_declared skips the comparison. Otherwise the numbers must match exactly: 4
    // declared and 3 read is a fault.
    if (m_declared >= 0 && static_cast<std::size_t>(m_declared) != m_vertices.size()) {
        fault = "polyline declares " + std::to_string(m_declared) + " vertices and has " +
                std::to_string(m_vertices.size());
        return false;
    }
    return true;
}

// The bits are tested from 64 down, so the higher one wins when several are set: 80 (64 + 16)
// gives a polyface mesh, 9 (8 + 1) a 3D polyline. The caller owns the new object.
OdDbPolylineBase* OdDbPolylineBase::FromFlags(int flags) {
    if (flags & 64)
        return new OdDbPolyFaceMesh;
    if (flags & 16)
        return new OdDbPolygonMesh;
    if (flags & 8)
        return new OdDb3dPolyline;
    return new OdDb2dPolyline;
}

bool OdDbPolylineBase::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_elevation, g, 10);
    } else if (g.code == 70) {
        m_flags = static_cast<int>(g.integer);
    } else if (g.code == 40) {
        m_startWidth = g.real;
    } else if (g.code == 41) {
        m_endWidth = g.real;
    } else if (g.code == 71 || g.code == 72) {
        // The check comes before the cast, so the value is known to fit an int.
        if (!CheckCount(g, fault))
            return true;
        (g.code == 71 ? m_m : m_n) = static_cast<int>(g.integer);
    } else {
        return false;
    }
    return true;
}

bool OdDbSpline::ReadGroup(const tDxfGroup& g, std::string& fault) {
    switch (g.code) {
        case 70:
            m_flags = static_cast<int>(g.integer);
            return true;
        case 71:
            // A degree outside 1 to 25 leaves the former one in place. The degree sizes the work
            // arrays of evalPoint and indexes the knots.
            if (g.integer < 1 || g.integer > 25)
                fault = "spline degree " + std::to_string(g.integer) + " out of range";
            else
                m_degree = static_cast<int>(g.integer);
            return true;
        case 72:
        case 73:
        case 74:
            // These counts are checked for range and then dropped; Finish goes by the real lengths
            // of the lists.
            CheckCount(g, fault);
            return true;
        case 40:
            m_knots.push_back(g.real);
            return true;
        case 41:
            m_weights.push_back(g.real);
            return true;
        case 10:
            m_control.push_back({g.real, 0, 0});
            return true;
        case 11:
            m_fit.push_back({g.real, 0, 0});
            return true;
        case 20:
        case 30:
        case 21:
        case 31: {
            // Codes 20 and 30 complete the last control point, 21 and 31 the last fit point. Below
            // 30 the value is a y, otherwise a z, so 21 is the y of a fit point.
            auto& list = (g.code == 20 || g.code == 30) ? m_control : m_fit;
            if (list.empty()) {
                fault = "spline point value (group " + std::to_string(g.code) + ") before its x";
                return true;
            }
            (g.code < 30 ? list.back().y : list.back().z) = g.real;
            return true;
        }
        default:
            return false;
    }
}

bool OdDbSpline::Finish(std::string& fault) {
    if (m_control.empty() && m_fit.empty()) {
        fault = "spline without control or fit points";
        return false;
    }
    // A spline needs one knot for each control point plus degree plus one: 4 points of degree 3
    // need 8 knots.
    const std::size_t wanted = m_control.size() + static_cast<std::size_t>(m_degree) + 1;
    if (!m_control.empty() && m_knots.size() != wanted) {
        // A uniform clamped vector in place of a missing or inconsistent one.
        const int n = static_cast<int>(m_control.size());
        // A degree needs at least one more control point than its number, so 3 points bring degree
        // 3 down to 2. With 5 points and degree 3 the loop then yields 0 0 0 0 1 2 2 2 2, and the
        // curve starts and ends on its outer control points.
        m_degree = std::min(m_degree, n - 1);
        m_knots.clear();
        for (int i = 0; i < n + m_degree + 1; ++i)
            m_knots.push_back(std::clamp(i - m_degree, 0, n - m_degree));
    }
    // Weights that do not pair up with the control points, or are absent, all become 1, which
    // makes the curve non-rational.
    if (m_weights.size() != m_control.size())
        m_weights.assign(m_control.size(), 1.0);
    return true;
}

double OdDbSpline::startParam() const {
    if (m_control.empty())
        return 0;
    // The usable range begins at the knot with index degree; the knots before it only shape the
    // first span.
    return m_knots[static_cast<std::size_t>(m_degree)];
}

double OdDbSpline::endParam() const {
    // Five fit points give a range of 0 to 4. The subtraction relies on Finish having refused a
    // spline with neither kind of point.
    if (m_control.empty())
        return static_cast<double>(m_fit.size() - 1);
    return m_knots[m_control.size()];
}

OdGePoint3d OdDbSpline::evalPoint(double t) const {
    if (m_control.empty()) {
        // Fit points only: the polygon through them, one unit of parameter per span.
        const double c = std::clamp(t, 0.0, static_cast<double>(m_fit.size() - 1));
        // The whole part of the parameter picks the span and the rest the place in it: 1.25 lies a
        // quarter of the way from point 1 to point 2.
        const std::size_t i = std::min(static_cast<std::size_t>(c), m_fit.size() - 1);
        // At the very end there is no next point to blend with.
        if (i + 1 >= m_fit.size())
            return m_fit.back();
        const double f = c - static_cast<double>(i);
        return m_fit[i] + (m_fit[i + 1] - m_fit[i]) * f;
    }
    if (m_degree == 0 || m_control.size() == 1)
        return m_control.front();
    const int p = m_degree;
    const int n = static_cast<int>(m_control.size());
    t = std::clamp(t, startParam(), endParam());
    // Finds the span whose knots enclose t, stopping at n - 1 so that the end of the range uses
    // the last real span. With the knots 0 0 0 0 1 2 2 2 2 both t = 1.5 and t = 2 give k = 4.
    int k = p;
    while (k < n - 1 && t >= m_knots[static_cast<std::size_t>(k + 1)])
        ++k;
    // de Boor on homogeneous points.
    std::vector<double> x(p + 1), y(p + 1), z(p + 1), w(p + 1);
    // Only the p + 1 control points from k - p to k influence this span. Multiplying them by their
    // weights lets the weighted curve be blended linearly and divided once at the end.
    for (int j = 0; j <= p; ++j) {
        const auto& c = m_control[static_cast<std::size_t>(j + k - p)];
        const double wt = m_weights[static_cast<std::size_t>(j + k - p)];
        x[j] = c.x * wt, y[j] = c.y * wt, z[j] = c.z * wt, w[j] = wt;
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const double lo = m_knots[static_cast<std::size_t>(j + k - p)];
            const double hi = m_knots[static_cast<std::size_t>(j + 1 + k - r)];
            // Repeated knots make an interval of zero length; a factor of 0 avoids the division.
            // Index j runs downwards because x[j - 1] must still hold the value of the previous
            // round.
            const double a = hi - lo != 0 ? (t - lo) / (hi - lo) : 0;
            x[j] = (1 - a) * x[j - 1] + a * x[j];
            y[j] = (1 - a) * y[j - 1] + a * y[j];
            z[j] = (1 - a) * z[j - 1] + a * z[j];
            w[j] = (1 - a) * w[j - 1] + a * w[j];
        }
    // A resulting weight of zero is replaced by 1 to avoid dividing by it.
    const double wt = w[p] != 0 ? w[p] : 1;
    return {x[p] / wt, y[p] / wt, z[p] / wt};
}

bool OdDbSolid::ReadGroup(const tDxfGroup& g, std::string&) {
    // Corner i has the codes 10 + i, 20 + i and 30 + i, so code 22 is the y of the third corner.
    for (int i = 0; i < 4; ++i)
        if (IsCoordinate(g.code, 10 + i)) {
            Coordinate(m_points[i], g, 10 + i);
            return true;
        }
    if (g.code == 70) {
        m_invisible = static_cast<int>(g.integer);
        return true;
    }
    return false;
}

bool OdDbMline::ReadGroup(const tDxfGroup& g, std::string& fault) {
    switch (g.code) {
        case 2:
            m_styleName = std::string(g.text);
            return true;
        case 340:
            m_styleHandle = std::string(g.text);
            return true;
        case 71:
            m_flags = static_cast<int>(g.integer);
            return true;
        case 73:
            if (g.integer < 0 || g.integer > 16)
                fault = "multiline element count " + std::to_string(g.integer) + " out of range";
            else
                m_elements = static_cast<int>(g.integer);
            return true;
        case 72:
            CheckCount(g, fault);
            return true;
        case 11:
            // Group 11 opens a vertex with a zero miter and no offsets.
            m_vertices.push_back({{g.real, 0, 0}, {}, {}});
            return true;
        case 21:
        case 31:
        case 13:
        case 23:
        case 33:
        case 74:
        case 41:
            if (m_vertices.empty()) {
                fault = "multiline value (group " + std::to_string(g.code) + ") before its first vertex";
                return true;
            }
            if (g.code == 21)
                m_vertices.back().position.y = g.real;
            else if (g.code == 31)
                m_vertices.back().position.z = g.real;
            else if (g.code == 13)
                m_vertices.back().miter.x = g.real;
            else if (g.code == 23)
                m_vertices.back().miter.y = g.real;
            else if (g.code == 33)
                m_vertices.back().miter.z = g.real;
            else if (g.code == 74) {
                // Group 74 opens the parameters of one element, and only the first 41 after it is
                // kept. The sequence 74, 41, 41, 74, 41 thus stores two offsets, the first and the
                // third value.
                m_firstParam = true;
            } else if (m_firstParam) {
                m_vertices.back().offsets.push_back(g.real);
                m_firstParam = false;
            }
            return true;
        default:
            return false;
    }
}
