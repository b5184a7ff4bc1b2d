// Thinning the outside of a model stored without a length limit: a line of
// the perimeter whose triangle is thinner than 20 degrees at either end is
// deleted, and the new perimeter looked at again, until none is left.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "triangulate_family.h"

namespace {

constexpr double kSliver = 0.3490658504;
constexpr double kPi = 3.14159265358979323846;

// Own lines first, then the shadows, as the slots are ordered.
std::array<unsigned, kOwnLines + kShadowLines> Partners(const SURVCOORD& rec) {
    std::array<unsigned, kOwnLines + kShadowLines> partners{};
    for (int i = 0; i < kOwnLines; ++i)
        partners[i] = rec.lines[i];
    for (int i = 0; i < kShadowLines; ++i)
        partners[kOwnLines + i] = rec.shadows[i];
    return partners;
}

// The third corner of the triangle on the perimeter line P-Q; 0 when there
// is none. P and Q may share partners beyond it (a triangle of lines round
// other points): the triangle's is the one whose line from P turns least
// from P-Q, all lying on the inside; the slots' order tells nothing.
unsigned ThirdCorner(const SURVCOORD& p, unsigned pRef, const SURVCOORD& q, unsigned qRef) {
    const auto ofQ = Partners(q);
    unsigned best = 0;
    double bestTurn = 0;
    for (unsigned r : Partners(p)) {
        if (r == 0 || r == qRef || r == best)
            continue;
        SURVCOORD rec{};
        if (std::find(ofQ.begin(), ofQ.end(), r) == ofQ.end() || r == pRef || !dbfGrabCoord(rec, r))
            continue;
        const double qx = q.x - p.x, qy = q.y - p.y, rx = rec.x - p.x, ry = rec.y - p.y;
        const double turn = std::atan2(std::fabs(qx * ry - qy * rx), qx * rx + qy * ry);
        if (best == 0 || turn < bestTurn) {
            best = r;
            bestTurn = turn;
        }
    }
    return best;
}

double Bearing(const SURVCOORD& from, const SURVCOORD& to) {
    double distance = 0, bearing = 0;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
    return bearing;
}

// Whether the turn from bearing first to bearing second, taken below a half
// turn, is narrower than a sliver's angle.
bool Thin(double first, double second) {
    while (first - coreTolerance(first) > second)
        second += kPi;
    return kSliver - coreTolerance(kSliver) > second - first;
}

// The line P-Q deleted when its outer triangle P-Q-R is a sliver at P or Q;
// R, or 0 when it stays. A triangle whose third corner is the perimeter's
// point before P or after Q stays: without P-Q that point would hang on a
// single line.
unsigned Refine(unsigned previousRef, unsigned pRef, unsigned qRef, unsigned nextRef) {
    SURVCOORD p{}, q{};
    if (!dbfGrabCoord(p, pRef) || !dbfGrabCoord(q, qRef) || dbfIsFeatureLine(q, pRef, qRef))
        return 0;
    const unsigned rRef = ThirdCorner(p, pRef, q, qRef);
    SURVCOORD r{};
    if (rRef == 0 || rRef == nextRef || rRef == previousRef || !dbfGrabCoord(r, rRef))
        return 0;
    if (!Thin(Bearing(p, q), Bearing(p, r)) && !Thin(Bearing(q, r), Bearing(q, p)))
        return 0;
    // Only a line really gone lets the next trace find a new perimeter.
    return dbfDelLine(pRef, qRef, 0, 1) == 1 ? rRef : 0;
}

// One trace of the perimeter and a look at each of its lines; how many were deleted.
long RefineOnce(unsigned short surface) {
    dbfDispStatus("Locating perimeter", 4);
    unsigned start = 0, second = 0;
    dbfPolyStart(start, second, surface, nullptr);
    CArray<unsigned> ring;
    unsigned status = 0;
    dbfFindPoly(start, second, ring, status, 1, 0);
    dbfDispStatus(nullptr, 5);
    if (status != 0)
        return 0;
    dbfDispStatus("Refining perimeter...Please wait", 4);
    long deleted = 0;
    const INT_PTR last = ring.GetSize() - 1;
    // The ring closes on its first point: before the first line comes the
    // last but one, after the closing line the second. A deleted line puts
    // the third corner of its triangle between its ends.
    unsigned previous = last >= 2 ? ring[last - 1] : 0;
    unsigned afterFirst = last >= 1 ? ring[1] : 0;
    for (INT_PTR i = 0; i < last; ++i) {
        const unsigned next = i + 2 <= last ? ring[i + 2] : afterFirst;
        const unsigned corner = Refine(previous, ring[i], ring[i + 1], next);
        if (corner != 0 && i == 0)
            afterFirst = corner;
        deleted += corner != 0 ? 1 : 0;
        previous = corner != 0 ? corner : ring[i];
    }
    dbfDispStatus(nullptr, 5);
    return deleted;
}

}  // namespace

long terrainTriangulateRefinePerimeter() {
    const unsigned short surface = terrainTriangulateFamily().settings.surface;
    long deleted = 0;
    while (const long once = RefineOnce(surface))
        deleted += once;
    return deleted;
}
