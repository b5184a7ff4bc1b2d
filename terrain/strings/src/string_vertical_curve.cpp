/*
 * Fits a parabola between two tangents of a string's long section and writes its heights into the
 * working vertices. The tangents come from the edges just outside the picked range, and their
 * intersection fixes the curve's position. Fitting works on a copy of the profile, so the vertices
 * stay as they are until stringsApplyVerticalCurve is called with the same start index.
 * stringsCurveLengthThrough solves the reverse problem, and the length it returns can be given to
 * stringsFitVerticalCurve.
 */
#include "string_vertical_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/strings/string_records.h"

namespace {

constexpr const char* kInvalidSelection = "Invalid selection";
constexpr const char* kNotPossible = "Vertical Curve not possible between selected vertices";
constexpr const char* kNoLength = "No suitable curve length can be calculated";

// For two values within the tolerance of each other both Before and After are false, and
// FindGrades uses that pair as its test for equal grades.
bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}

bool After(double a, double b) {
    return a > b + coreTolerance(b);
}

// A format with a single conversion leaves b unused, which snprintf allows. Text beyond 255
// characters is cut off.
std::string Format(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Gives the neighbours of a vertex by index. The pointers still belong to the list and hold only
// while its elements stay in place.
std::vector<const CVertexEle*> Vertices(const UI_LIST& list) {
    std::vector<const CVertexEle*> all;
    all.reserve(static_cast<std::size_t>(list.Count()));
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        all.push_back(static_cast<const CVertexEle*>(e));
    return all;
}

CurvePoint PointOf(const CVertexEle& v) {
    return {v.m_chainage, v.m_z};
}

// Silent is a refusal without text, Refused one that has filled the message.
enum class Grades { Found, Silent, Refused };

// The grades in and out of the curve between vertices a and b, and where
// their tangents meet. A neighbour at the same chainage gives no grade, and
// equal grades never meet: both are refused rather than fitted to whatever
// the parallel lines' intersection returns.
Grades FindGrades(const std::vector<const CVertexEle*>& all, int a, int b, VerticalCurveFit& fit,
                  std::string& message) {
    const int count = static_cast<int>(all.size());
    // Both grades are taken outside the range, so a vertex is needed before a and another after b.
    if (a < 1 || b + 1 >= count)
        return Grades::Silent;
    const CurvePoint p = PointOf(*all[a - 1]), r = PointOf(*all[a]);
    const CurvePoint s = PointOf(*all[b]), n = PointOf(*all[b + 1]);
    if (!After(std::fabs(r.chainage - p.chainage), 0)) {
        message = "No Vertical Curve possible, the vertex before the start vertex is at the same chainage";
        return Grades::Refused;
    }
    if (!After(std::fabs(n.chainage - s.chainage), 0)) {
        message = "No Vertical Curve possible, the vertex after the end vertex is at the same chainage";
        return Grades::Refused;
    }
    // A rise from 10 to 11 over 50 of chainage gives 1 * 100 / 50 = 2 per cent.
    fit.g1 = (r.z - p.z) * 100 / (r.chainage - p.chainage);
    fit.g2 = (n.z - s.z) * 100 / (n.chainage - s.chainage);
    if (!After(fit.g2, fit.g1) && !Before(fit.g2, fit.g1)) {
        message = "No Vertical Curve possible, the grades before and after the curve are equal";
        return Grades::Refused;
    }
    fit.pi = stringsTangentIntersection(fit.g1, r, fit.g2, s);
    return Grades::Found;
}

std::string NegativeLength(double length) {
    return Format("Curve length of %.3f is negative, no Vertical Curve possible", length);
}

// Steps 4.4 and 4.5 of the curve of given length: straight grades out from
// r to the curve start and back from s to the curve end.
void FitTangents(VerticalCurveFit& fit, double bvc, double evc) {
    std::vector<CurvePoint>& t = fit.profile;
    const int last = static_cast<int>(t.size()) - 1;
    const CurvePoint r = t.front(), s = t.back();
    // The first and last points are left out of both walks and so keep their heights. With
    // chainages 0, 10, 20, 30, 40 and a curve from 15 to 25, this walk stops at j = 2 and the one
    // from the end at k = 2.
    int i = 1;
    for (; i < last && Before(t[i].chainage, bvc); ++i)
        t[i].z = r.z + (t[i].chainage - r.chainage) * fit.g1 / 100;
    fit.j = i;
    int m = last - 1;
    for (; m > fit.j && After(t[m].chainage, evc); --m)
        t[m].z = s.z + (t[m].chainage - s.chainage) * fit.g2 / 100;
    // When the inner vertices all lie before the curve, j is the last position and k must not fall
    // below it; the next line then gives the end vertex its own height again.
    m = std::max(m, fit.j);
    // This height is provisional: stringsFitVerticalCurve replaces it if the vertex lies before
    // the curve's end, and otherwise the vertex stays on the outgoing grade.
    t[m].z = s.z + (t[m].chainage - s.chainage) * fit.g2 / 100;
    fit.k = m;
}

}  // namespace

CurvePoint stringsTangentIntersection(double g1, const CurvePoint& r, double g2, const CurvePoint& s) {
    // Each tangent is passed as two points 100 apart in chainage, so that a grade in per cent is
    // itself the rise between them.
    CurvePoint pi;
    coreLineIntersect(r.chainage, r.z, r.chainage + 100, r.z + g1, s.chainage + 100, s.z + g2, s.chainage,
                      s.z, pi.chainage, pi.z);
    return pi;
}

double stringsCurveElevation(double g1, const CurvePoint& bvc, double g2, const CurvePoint& evc,
                             const CurvePoint& pi, double chainage) {
    const double length = evc.chainage - bvc.chainage;
    const double l1 = pi.chainage - bvc.chainage, l2 = evc.chainage - pi.chainage;
    // Written as negated comparisons so that a NaN length also takes this exit instead of reaching
    // the divisions.
    if (!(length * 200 > 1e-12) || !(l1 > 1e-12) || !(l2 > 1e-12))
        return pi.z;
    const double a = g2 - g1, x = chainage - bvc.chainage;
    // Each half is its tangent plus a square term that is zero at its own end of the curve, and
    // both give the same height at the PI. With grades 2 and -2, BVC at 0, PI at (50, 11) and EVC
    // at 100, chainage 50 gives 11 - 4 / 20000 * 2500 = 10.5.
    if (Before(x, l1))
        return pi.z + g1 * (x - l1) / 100 + (a / (200 * length)) * (l2 / l1) * x * x;
    return pi.z + g2 * (x - l1) / 100 + (a / (200 * length)) * (l1 / l2) * (length - x) * (length - x);
}

bool stringsFitVerticalCurve(const UI_LIST& working, int a, int b, double length, VerticalCurveFit& fit,
                             std::string& message) {
    // A refusal can leave grades and part of the profile behind, so the fit is complete only when
    // the call returns true.
    fit = VerticalCurveFit{};
    message.clear();
    const std::vector<const CVertexEle*> all = Vertices(working);
    const int count = static_cast<int>(all.size());
    if (a >= b || a < 0 || b >= count) {
        message = kInvalidSelection;
        return false;
    }
    // A negative length would otherwise be taken for smoothing.
    if (length < 0) {
        message = NegativeLength(length);
        return false;
    }
    for (int i = a; i <= b; ++i)
        fit.profile.push_back(PointOf(*all[i]));
    if (FindGrades(all, a, b, fit, message) != Grades::Found)
        return false;
    const int last = static_cast<int>(fit.profile.size()) - 1;
    const CurvePoint r = fit.profile.front(), s = fit.profile.back();
    fit.j = 1;
    fit.k = last - 1;
    // A length of up to 1e-12 counts as zero and means smoothing.
    const bool given = length > 1e-12;
    if (given) {
        // Half the length goes to each side: a PI at 50 and a length of 60 give a curve from 20 to
        // 80, which must lie between the picked vertices.
        const double bvc = fit.pi.chainage - length / 2, evc = fit.pi.chainage + length / 2;
        if (After(r.chainage, bvc) || Before(s.chainage, evc)) {
            message = Format(
                "Curve length of %.3f is too large to fit within specified start and end vertices "
                "(%.3f apart)",
                length, s.chainage - r.chainage);
            return false;
        }
        if (last < 2) {
            message = kNotPossible;
            return false;
        }
        FitTangents(fit, bvc, evc);
    }
    if (After(r.chainage, fit.pi.chainage)) {
        message =
            "No Vertical Curve possible, PI has been calculated to the left of the specified start point";
        return false;
    }
    if (Before(s.chainage, fit.pi.chainage)) {
        message =
            "No Vertical Curve possible, PI has been calculated to the right of the specified end point";
        return false;
    }
    if (given) {
        const double start = fit.pi.chainage - length / 2, end = fit.pi.chainage + length / 2;
        // Both curve ends are placed on their tangents, so the straight grades run into the
        // parabola without a step.
        fit.bvc = {start, r.z + (start - r.chainage) * fit.g1 / 100};
        fit.evc = {end, s.z + (end - s.chainage) * fit.g2 / 100};
    } else {
        // Smoothing takes the picked vertices as the curve's ends. The PI need not lie midway
        // between them, which is why the elevation formula weighs its two halves separately.
        fit.bvc = r;
        fit.evc = s;
    }
    fit.preview.push_back(r);
    if (given)
        fit.preview.push_back(fit.bvc);
    // For smoothing between adjacent vertices j is 1 and k is 0, so nothing is computed and the
    // preview is the line from r to s.
    for (int i = fit.j; i <= fit.k; ++i) {
        CurvePoint& v = fit.profile[i];
        if (!Before(v.chainage, fit.evc.chainage))
            break;
        v.z = stringsCurveElevation(fit.g1, fit.bvc, fit.g2, fit.evc, fit.pi, v.chainage);
        fit.preview.push_back(v);
    }
    fit.preview.push_back(s);
    return true;
}

// Heights are matched by position from a, so the list must not gain or lose vertices between the
// fit and this call. An empty profile writes nothing.
void stringsApplyVerticalCurve(UI_LIST& working, int a, const VerticalCurveFit& fit) {
    const int last = static_cast<int>(fit.profile.size()) - 1;
    UI_ELEMENT* e = working.Get(a);
    for (int i = 0; i < last && e != nullptr; ++i, e = e->Next())
        static_cast<CVertexEle*>(e)->m_z = fit.profile[i].z;
}

double stringsCurveLengthThrough(const UI_LIST& working, int a, int b, double c, double z, std::string& message) {
    message.clear();
    const std::vector<const CVertexEle*> all = Vertices(working);
    const int count = static_cast<int>(all.size());
    if (a < 0 || b < 0 || a >= count || b >= count) {
        message = kNotPossible;
        return 0;
    }
    VerticalCurveFit fit;
    const Grades grades = FindGrades(all, a, b, fit, message);
    if (grades != Grades::Found) {
        if (grades != Grades::Refused)
            message.clear();
        return 0;
    }
    const double k = fit.pi.chainage;
    // How far the point lies from the incoming tangent at chainage c, positive when it is above.
    const double above = z - (fit.pi.z - (k - c) * fit.g1 / 100);
    // A sag lies above its incoming tangent and a crest below: a point on
    // the other side is on no curve between the tangents, and its distance
    // would fit the curve through its mirror image instead.
    if (above * (fit.g2 - fit.g1) < 0 && After(std::fabs(above), 0)) {
        message = kNoLength;
        return 0;
    }
    const double w = std::fabs(above);
    double grade = std::fabs(fit.g2 / 100 - fit.g1 / 100);
    if (grade <= 1e-12)
        grade += 1e-21;
    // The symmetrical curve about K starting at t is w off the incoming
    // tangent at c: A t^2 + (4w - 2cA) t + (A c^2 - 4wK) = 0.
    const double cc = 4 * w - 2 * c * grade;
    // For grades 2 and -2, PI (50, 11) and the point (50, 10.5), w is 0.5, grade 0.04 and cc -2.
    // That makes d 4 and the two lengths below 100 and 0.
    const double d = cc * cc - 4 * grade * (grade * c * c - 4 * w * k);
    if (d < 0) {
        message = kNoLength;
        return 0;
    }
    const double root = std::sqrt(d);
    const double m1 = 2 * (k - (-cc - root) / (2 * grade));
    const double m2 = 2 * (k - (-cc + root) / (2 * grade));
    const auto offset = [&](double m) {
        // A curve without length would divide by zero; the huge offset makes that root lose the
        // comparison below.
        if (std::fabs(m) <= 1e-12)
            return 2147483647.0;
        const double x = c - (k - m / 2);
        return grade * x * x / (2 * m);
    };
    const double n1 = offset(m1), n2 = offset(m2);
    // Takes the length whose curve comes nearer to w at c. The small margins send a tie within
    // rounding to m1, the longer of the two because it starts at the smaller t.
    const double length = std::fabs(n2 - w) * (1 + 1e-12) + 1e-12 < std::fabs(n1 - w) ? m2 : m1;
    if (std::fabs(length) <= 1e-12) {
        message = kNoLength;
        return 0;
    }
    // A point beyond the tangents' intersection can give a curve that ends
    // before it starts.
    if (length < 0) {
        message = NegativeLength(length);
        return 0;
    }
    // The length is not compared with the distance between a and b here; stringsFitVerticalCurve
    // does that when it is given the length.
    return length;
}
