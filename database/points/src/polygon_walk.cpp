#include "polygon_walk.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/tracer_turns.h"

namespace {

constexpr double kFullCircle = 6.283185307;

// The direction of the line back to the previous point (0 for none), which
// every candidate's turn is measured from. Both take points that points finds.
double Reference(tPointSource& points, const SURVCOORD& current, unsigned currentRef, unsigned previousRef,
                 bool firstTracer) {
    if (!firstTracer)
        return previousRef ? points.Bearing(currentRef, current, previousRef) : kFullCircle;
    if (!previousRef)
        return kTracerStartReference;
    return dbfTracerReference(points.Angle(currentRef, current, previousRef));
}

// The angle turned from the reference to the candidate, 0..2π.
double BearingTurn(double bearing, double reference) {
    double d = bearing - reference;
    if (d < -1e-12)
        d += kFullCircle;
    return d;
}

// The direction of the line back to the previous point, which every
// candidate's turn is measured from: the start direction when there is none
// or the file does not hold it. Mostly one of the point's own lines.
tTracerDirection ReferenceDirection(tPointSource& points, unsigned currentRef, unsigned previousRef,
                                    const unsigned* partners, const tTracerDirection* directions, int found) {
    if (previousRef == 0)
        return kTracerStartDirection;
    for (int i = 0; i < found; ++i)
        if (partners[i] == previousRef)
            return directions[i];
    double px = 0, py = 0, pz = 0, cx = 0, cy = 0, cz = 0;
    if (!points.Position(previousRef, px, py, pz) || !points.Position(currentRef, cx, cy, cz))
        return kTracerStartDirection;
    return dbfTracerDirection(cx, cy, px, py);
}

// The polygon tracer's next point told by the lines' directions alone, when
// they are sure to agree with the bearings' turns (0 for a dead end or a
// point the file does not hold); none when they are not.
std::optional<unsigned> ByDirections(tPointSource& points, unsigned currentRef, unsigned previousRef) {
    unsigned candidates[tLineAngles::kSlots];
    tTracerDirection directions[tLineAngles::kSlots];
    const int found = points.LineDirections(currentRef, candidates, directions);
    if (found < 0)
        return 0;
    const tTracerDirection reference =
        ReferenceDirection(points, currentRef, previousRef, candidates, directions, found);
    int count = 0;
    for (int i = 0; i < found; ++i) {
        if (candidates[i] == previousRef)
            continue;
        candidates[count] = candidates[i];
        directions[count++] = directions[i];
    }
    if (count == 0)
        return 0;
    const int best = dbfTracerSmallestTurn(reference, directions, count);
    if (best < 0)
        return std::nullopt;
    return candidates[best];
}

// Whether the line from at to a turns less than the one to b, of two whose
// turns tie within the tolerance: b lies anticlockwise of a. Decided on the
// coordinates, the products kept whole, so that a sliver's corner a hair
// inside the line beside it is told from the line's far end, whichever of
// the two the point's slots list first.
bool TurnsLessExactly(const SURVCOORD& at, const SURVCOORD& a, const SURVCOORD& b) {
    const double ax = a.x - at.x, ay = a.y - at.y, bx = b.x - at.x, by = b.y - at.y;
    const double p = ax * by, q = ay * bx;
    return (p - q) + (std::fma(ax, by, -p) - std::fma(ay, bx, -q)) > 0;
}

// The next point of the walk, 0 for a dead end.
unsigned NextPoint(const std::vector<unsigned>& path, bool firstTracer, tPointSource& points) {
    const unsigned currentRef = path.back();
    const unsigned previousRef = path.size() > 1 ? path[path.size() - 2] : 0;
    if (!firstTracer) {
        if (const std::optional<unsigned> known = points.KnownStep(currentRef, previousRef))
            return *known;
        if (const std::optional<unsigned> next = ByDirections(points, currentRef, previousRef))
            return *next;
    }
    const SURVCOORD* currentPoint = points.Find(currentRef);
    if (!currentPoint)
        return 0;
    const SURVCOORD current = *currentPoint;
    // A previous point the file does not hold turns the walk as from the start.
    const unsigned from = previousRef && points.Find(previousRef) ? previousRef : 0;
    unsigned slots[tLineAngles::kSlots];
    std::copy(std::begin(current.lines), std::end(current.lines), slots);
    std::copy(std::begin(current.shadows), std::end(current.shadows), slots + kOwnLines);
    const double reference = Reference(points, current, currentRef, from, firstTracer);
    unsigned best = 0;
    double bestTurn = 0;
    // Only turns that tie read the points again.
    const auto tiedButLess = [&](unsigned ref) {
        const SURVCOORD* found = points.Find(best);
        if (found == nullptr)
            return false;
        const SURVCOORD bestPoint = *found;
        const SURVCOORD* candidate = points.Find(ref);
        return candidate != nullptr && TurnsLessExactly(current, *candidate, bestPoint);
    };
    const auto consider = [&](unsigned ref, double d) {
        if (best == 0 || dbfTracerTurnBeats(d, bestTurn) ||
            (!firstTracer && !dbfTracerTurnBeats(bestTurn, d) && tiedButLess(ref))) {
            best = ref;
            bestTurn = d;
        }
    };
    // Every line's angle or bearing in one call, which a pass's own points
    // answer from memory.
    tLineAngles around;
    if (firstTracer)
        points.LineAngles(currentRef, current, around);
    else
        points.LineBearings(currentRef, current, around);
    for (int k = 0; k < tLineAngles::kSlots; ++k) {
        const unsigned ref = slots[k];
        if (ref == 0 || ref == previousRef || !around.found[k])
            continue;
        consider(ref, firstTracer ? dbfTracerTurn(around.angle[k], reference)
                                  : BearingTurn(around.angle[k], reference));
    }
    return best;
}

// The walk itself, without drawing.
PolygonWalkResult Walk(unsigned start, unsigned second, const PolygonWalk& how, std::vector<unsigned>& path) {
    PolygonWalkResult result;
    path.clear();
    path.push_back(start);
    if (second)
        path.push_back(second);
    for (;;) {
        if (how.limit && path.size() >= how.limit) {
            result.status = kPolyTooLong;
            result.errorIndex = static_cast<unsigned>(path.size() - 1);
            return result;
        }
        const unsigned next = NextPoint(path, how.firstTracerAngles, *how.points);
        if (next == 0) {
            result.status = kPolyDeadEnd;
            result.errorIndex = static_cast<unsigned>(path.size() - 1);
            return result;
        }
        path.push_back(next);
        if (next == start)
            return result;
        const auto seen = std::find(path.begin(), path.end() - 1, next);
        if (seen != path.end() - 1) {
            const auto index = static_cast<unsigned>(seen - path.begin());
            result.status = kPolyRevisit;
            result.errorIndex = how.revisitMarksPrevious && index > 0 ? index - 1 : index;
            return result;
        }
    }
}

}  // namespace

// The walk's lines in the order it took them: each run of points the source
// holds in one call, a point it does not hold drawing no line to or from it.
void dbfDrawPolygonPath(const std::vector<unsigned>& path, tPointSource& points) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr || path.size() < 2)
        return;
    const long pen = dbfPerimPen();
    constexpr std::size_t kRoom = 32;
    double room[2 * kRoom];
    std::vector<double> spill(path.size() > kRoom ? 2 * path.size() : 0);
    double* run = spill.empty() ? room : spill.data();
    short count = 0;
    const auto draw = [&] {
        cad->gsDisplayLines(count, run, pen, 1, 0.0f, nullptr);
        count = 0;
    };
    for (unsigned ref : path) {
        double x = 0, y = 0, z = 0;
        if (!points.Position(ref, x, y, z)) {
            draw();
            continue;
        }
        // A run too long for one call goes on from its last point.
        if (count == SHRT_MAX) {
            draw();
            run[0] = run[2 * (SHRT_MAX - 1)];
            run[1] = run[2 * (SHRT_MAX - 1) + 1];
            count = 1;
        }
        run[2 * count] = y;
        run[2 * count + 1] = x;
        ++count;
    }
    draw();
}

PolygonWalkResult dbfWalkPolygon(unsigned start, unsigned second, const PolygonWalk& how,
                                 std::vector<unsigned>& path) {
    const PolygonWalkResult result = Walk(start, second, how, path);
    if (how.draw)
        dbfDrawPolygonPath(path, *how.points);
    return result;
}

void dbfMarkPolygonError(const std::vector<unsigned>& path, unsigned index) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, path[index]))
        return;
    dbfSetShowableError(PNT_3D_record{rec.x, rec.y, rec.z});
    dbfSetErrorHook();
}
