/*
 * Chooses where a polygon trace starts, runs the walk along the lines, and returns its path,
 * status and limits in the forms callers need. dbfPolyStart yields a start point and a first
 * partner, which a dbfFindPoly variant passes to dbfWalkPolygon with its own settings. The
 * variants clear the error redraw hook before they walk, and a failed walk can be marked on the
 * display. A path written to a memory file can be read back by dbfPolyLimitsEx, given the count
 * that came with it.
 */
#include "database/points/polygon_tracing.h"

#include <cmath>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/win/mem_file.h"
#include "polygon_walk.h"

namespace {

constexpr double kFullCircle = 6.283185307;

// Shadow lines count as well, since FirstPartner may start along one.
bool HasLine(const SURVCOORD& rec) {
    for (unsigned ref : rec.lines)
        if (ref)
            return true;
    for (unsigned ref : rec.shadows)
        if (ref)
            return true;
    return false;
}

// The partner the walk starts along: the smallest of (bearing − π) in 0..2π.
unsigned FirstPartner(unsigned start) {
    SURVCOORD from{};
    if (!dbfGrabCoord(from, start))
        return 0;
    unsigned best = 0;
    double bestValue = 0;
    const auto consider = [&](unsigned ref) {
        SURVCOORD to{};
        if (!dbfGrabCoord(to, ref))
            return;
        double distance = 0, bearing = 0;
        coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
        // Bearing 4.0 gives about 0.858, while bearing 1.0 gives -2.142 and wraps to about 4.142,
        // so the walk would start along the first.
        double value = bearing - 3.141592654;
        if (value < -1e-12)
            value += kFullCircle;
        // A best of 0 means none yet. Partners equal within the tolerance keep the earlier one,
        // and own lines are considered before shadows.
        if (best == 0 || value < bestValue - coreTolerance(bestValue)) {
            best = ref;
            bestValue = value;
        }
    };
    for (unsigned ref : from.lines)
        consider(ref);
    for (unsigned ref : from.shadows)
        consider(ref);
    return best;
}

void CopyPath(const std::vector<unsigned>& path, CArray<unsigned>& poly) {
    poly.RemoveAll();
    for (unsigned ref : path)
        poly.Add(ref);
}

unsigned Walk(unsigned start, unsigned second, const PolygonWalk& how, std::vector<unsigned>& path,
              int showError) {
    const PolygonWalkResult result = dbfWalkPolygon(start, second, how, path);
    // An errorIndex of 0 marks nothing here, whereas dbfFindPolyEx marks after every walk that did
    // not close.
    if (showError && result.status != kPolyClosed && result.errorIndex != 0)
        dbfMarkPolygonError(path, result.errorIndex);
    return result.status;
}

void Trace(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, const PolygonWalk& how,
           int showError) {
    status = kPolyDeadEnd;
    // Only two zero references are refused; poly then keeps its old contents, so the caller has to
    // look at status first.
    if (start == 0 && second == 0)
        return;
    std::vector<unsigned> path;
    status = Walk(start, second, how, path, showError);
    CopyPath(path, poly);
}

void OldTrace(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, int draw,
              int showError, tPointSource& points) {
    dbfSetErrorRedrawHook(nullptr);
    PolygonWalk how;
    // This setting, the limit of 9 and revisitMarksPrevious set the old trace apart; dbfFindPoly
    // leaves all three at the defaults of PolygonWalk.
    how.firstTracerAngles = true;
    how.limit = 9;
    how.revisitMarksPrevious = true;
    how.draw = draw != 0;
    how.points = &points;
    Trace(start, second, poly, status, how, showError);
}

// Widens limits by the point unless it lies within the tolerance of them.
void Extend(RRect& limits, double y, double x) {
    // Four separate tests, because the first point has to set both the lower and the upper limit
    // in each direction.
    if (y < limits.minY - coreTolerance(limits.minY))
        limits.minY = y;
    if (y > limits.maxY + coreTolerance(limits.maxY))
        limits.maxY = y;
    if (x < limits.minX - coreTolerance(limits.minX))
        limits.minX = x;
    if (x > limits.maxX + coreTolerance(limits.maxX))
        limits.maxX = x;
}

// Turned inside out, with the maxima far below and the minima far above, so that the first point
// replaces all four.
constexpr RRect kEmptyLimits{-2147483647.0, 2147483647.0, 2147483647.0, -2147483647.0};

void Widen(RRect& limits) {
    // Gives even a single point an area: y 100 becomes 90 to 110. If no point was found, the
    // limits stay inside out, with each minimum above its maximum.
    limits.maxY += 10;
    limits.minY -= 10;
    limits.minX -= 10;
    limits.maxX += 10;
}

}  // namespace

void dbfPolyStart(unsigned& start, unsigned& next, unsigned short surface, RRect* window) {
    dbfPolyStart(start, next, surface, window, dbfDatabasePoints());
}

void dbfPolyStart(unsigned& start, unsigned& next, unsigned short surface, RRect* window,
                  tPointSource& points) {
    start = 0;
    double bestY = 0;
    RRect whole;
    if (window == nullptr)
        dbfBuckLimit(&whole, 0);
    points.Walk(window != nullptr ? *window : whole, [&](unsigned ref, const SURVCOORD& rec) {
        // True means carry on; the lowest point is known only after the whole window has been
        // read.
        if (!dbfCheckSurface(surface, rec.surface) || !HasLine(rec))
            return true;
        // Points level within the tolerance keep the first one met, so the order of the walk
        // decides between them.
        if (start == 0 || rec.y < bestY - coreTolerance(bestY)) {
            start = ref;
            bestY = rec.y;
        }
        return true;
    });
    // The partner is looked up in the database and not through points, so the start has to be a
    // reference the database knows.
    next = start ? FirstPartner(start) : 0;
}

void dbfFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, int draw,
                 int showError) {
    dbfSetErrorRedrawHook(nullptr);
    PolygonWalk how;
    how.draw = draw != 0;
    Trace(start, second, poly, status, how, showError);
}

unsigned dbfFindPoly(unsigned start, unsigned second, std::vector<unsigned>& path, tPointSource& points,
                     int showError, bool draw) {
    dbfSetErrorRedrawHook(nullptr);
    // Cleared before the check for two zero references, so a refused trace leaves an empty path,
    // unlike the array form.
    path.clear();
    if (start == 0 && second == 0)
        return kPolyDeadEnd;
    PolygonWalk how;
    how.points = &points;
    how.draw = draw;
    return Walk(start, second, how, path, showError);
}

void dbfOldFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, int draw,
                    int showError) {
    OldTrace(start, second, poly, status, draw, showError, dbfDatabasePoints());
}

void dbfOldFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status,
                    tPointSource& points) {
    OldTrace(start, second, poly, status, 0, 0, points);
}

int dbfFindPolyEx(unsigned start, unsigned second, unsigned& count, int draw, CMemFile* poly) {
    dbfSetErrorRedrawHook(nullptr);
    if (start == 0 && second == 0) {
        count = 0;
        return static_cast<int>(kPolyDeadEnd);
    }
    PolygonWalk how;
    // On entry count is the limit of the walk; on return it is the number of references written.
    how.limit = count;
    how.revisitMarksPrevious = true;
    how.draw = draw != 0;
    std::vector<unsigned> path;
    const PolygonWalkResult result = dbfWalkPolygon(start, second, how, path);
    // Written over from the start without shortening the file, so older references may follow the
    // new ones and a reader has to stop at count.
    poly->SeekToBegin();
    for (unsigned ref : path) {
        // A fixed 32 bits for each reference, the size dbfPolyLimitsEx reads back.
        const std::uint32_t value = ref;
        poly->Write(&value, sizeof value);
    }
    count = static_cast<unsigned>(path.size());
    if (result.status != kPolyClosed)
        dbfMarkPolygonError(path, result.errorIndex);
    return static_cast<int>(result.status);
}

void dbfPolyLimitsEx(RRect* limits, unsigned count, CMemFile* poly) {
    RRect found = kEmptyLimits;
    poly->SeekToBegin();
    for (unsigned i = 0; i < count; ++i) {
        std::uint32_t ref = 0;
        // A file shorter than count ends the loop, and the limits cover what was read up to there.
        // References that cannot be looked up are passed over.
        if (poly->Read(&ref, sizeof ref) != sizeof ref)
            break;
        SURVCOORD rec{};
        if (dbfGrabCoord(rec, ref))
            Extend(found, rec.y, rec.x);
    }
    Widen(found);
    *limits = found;
}

void dbfPolyToRect(CArray<PNT_2D_record>& poly, RRect* limits) {
    RRect found = kEmptyLimits;
    for (INT_PTR i = 0; i < poly.GetSize(); ++i)
        Extend(found, poly[i].y, poly[i].x);
    Widen(found);
    *limits = found;
}

// A closed polygon or an unknown status gives an empty text, not null, so the result can be shown
// without a check.
const char* dbfPolyFailureText(unsigned status) {
    switch (status) {
        case kPolyDeadEnd:
            return "Connecting line not found";
        case kPolyRevisit:
            return "Polygon closes on itself";
        case kPolyTooLong:
            return "Open polygon encountered";
        default:
            return "";
    }
}
