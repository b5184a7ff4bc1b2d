// TERRAINISOGRADE: the start and direction hook, and the grade line tracked
// from polygon to polygon of the track surface's lines.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "output/output_wnd.h"
#include "section_dialog_runners.h"
#include "terrain/isograde.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kNormalMode = 13;
constexpr int kInvertMode = 10;
constexpr double kEdgeSearch = 50;
constexpr double kTwoPi = 2 * M_PI;
// The crossed-line marks: bit i for own line i, in a status byte of their own.
constexpr int kCrossedByte = 4;

struct IsogradeState {
    int stage = 1;
    unsigned startRef = 0;
    IsogradePoint start;
    double cursorY = 0, cursorX = 0;
    double direction = 0;
    CArray<PNT_2D_record> fence;
    short savedSnap = 0;
    NAMEFILT filter{};
};

IsogradeState& State() {
    static IsogradeState state;
    return state;
}

bool AtMost(double a, double b) {
    return a <= b + coreTolerance(b);
}
double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

const GradeLineSettings& Settings() {
    return terrainFamilies().gradeLine;
}

IsogradePoint Of(const SURVCOORD& rec) {
    return {rec.y, rec.x, rec.z};
}

bool Grab(unsigned ref, IsogradePoint& p) {
    SURVCOORD rec{};
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return false;
    p = Of(rec);
    return true;
}

void PerimeterMessage(unsigned status) {
    dbfSetErrorHook();
    ErrorMessage((std::string("No perimeter could be found\n") + dbfPolyFailureText(status)).c_str(),
                 terrainMainWindow());
}

// A band of no length is not drawn, so that the first move has nothing
// to take away.
void DrawBand(CCadWindow& cad) {
    const IsogradeState& s = State();
    if (s.start.y == s.cursorY && s.start.x == s.cursorX)
        return;
    cad.gsDisplayLine(s.start.y, s.start.x, s.cursorY, s.cursorX, terrainFamilies().isograde.contPen, 1, 0.0f,
                      nullptr);
}

// The band is always drawn inverted, so that drawing it again takes it away.
void InvertBand(CCadWindow& cad) {
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(cad);
    cad.gsSetDrawMode(kNormalMode);
}

void Prompt(CCadWindow& cad) {
    cad.gsSetPrompt(State().stage == 1 ? "Isograde: Snap on start point"
                                       : "Isograde: Indicate starting direction");
}

void GiveBack(CCadWindow& cad) {
    cad.gsSetPrompt("");
    cad.gsSetCursor(nullptr);
    cad.gsSetSnapMode(State().savedSnap);
    cad.gsSetHoldStdPrompt(false);
}

void Pick(CCadWindow& cad, double h, double v) {
    IsogradeState& s = State();
    IsogradePoint at{h, v, 0};
    unsigned found = 0;
    if (s.stage == 1 || terrainIsSnapMode() != 0) {
        found = s.stage == 1 ? dbfFindClosest(PNT_3D_record{v, h, 0}, &s.filter, 1, 0)
                             : dbfFindClosest(PNT_3D_record{v, h, 0}, nullptr, 0, 0);
        if (found != 0 && Grab(found, at))
            cad.gsSetCurrCoord(at.y, at.x);
        else
            found = 0;
    }
    if (s.stage == 1) {
        if (found != 0) {
            s.startRef = found;
            s.start = at;
            s.cursorY = at.y;
            s.cursorX = at.x;
            s.stage = 2;
            if (terrainIsSnapMode() == 0)
                cad.gsSetSnapMode(s.savedSnap);
        }
    } else {
        s.stage = 1;
        InvertBand(cad);
        s.direction = coreSurvDirection(s.start.y, s.start.x, at.y, at.x);
        terrainTrackIsograde(s.startRef);
    }
    Prompt(cad);
}

// The fence's edges, drawn for the whole command.
void DrawFence(CCadWindow* cad) {
    const CArray<PNT_2D_record>& fence = State().fence;
    if (cad == nullptr)
        return;
    for (INT_PTR i = 1; i < fence.GetSize(); ++i)
        cad->gsDisplayLine(fence[i - 1].y, fence[i - 1].x, fence[i].y, fence[i].x,
                           terrainFamilies().isograde.perimPen, 1, 0.0f, nullptr);
}

bool PerimeterEdge(const CArray<unsigned>& perimeter, unsigned a, unsigned b) {
    for (INT_PTR i = 1; i < perimeter.GetSize(); ++i)
        if ((perimeter[i - 1] == a && perimeter[i] == b) || (perimeter[i - 1] == b && perimeter[i] == a))
            return true;
    return false;
}

// The points whose marks a line set: cleared when the line ends, as the
// clearing before a line reaches only the view and a line tracked to a
// fence goes beyond it.
std::vector<unsigned>& MarkedPoints() {
    static std::vector<unsigned> marked;
    return marked;
}

void ClearMarkedPoints() {
    SURVCOORD rec{};
    for (unsigned ref : MarkedPoints())
        if (dbfGrabCoord(rec, ref) && rec.work[kCrossedByte] != 0) {
            rec.work[kCrossedByte] = 0;
            dbfStoreCoordFlags(rec, ref);
        }
    MarkedPoints().clear();
}

void ClearCrossedMarks() {
    RRect view{};
    dbfGetViewRect(view);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref))
        if (rec.work[kCrossedByte] != 0) {
            rec.work[kCrossedByte] = 0;
            dbfStoreCoordFlags(rec, ref);
        }
}

// The grade line's steps from the start edge on; the number of points added.
int TrackSteps(unsigned startRef, const IsogradePoint& startPoint, unsigned first, unsigned second,
               const CArray<unsigned>* perimeter) {
    IsogradeState& s = State();
    const GradeLineSettings& settings = Settings();
    CCadWindow* cad = terrainState().cad;
    const int pen = dbfTerrainPen(settings.startSurface);
    char name[17];
    std::snprintf(name, sizeof name, "fl%c", settings.suffix);
    IsogradePoint current = startPoint;
    unsigned currentRef = startRef;
    CArray<unsigned> polygon;
    int added = 0;
    for (;;) {
        unsigned status = kPolyDeadEnd;
        dbfFindPoly(first, second, polygon, status, 0, 0);
        if (status != kPolyClosed) {
            PerimeterMessage(status);
            break;
        }
        IsogradePoint next;
        int edge = 0;
        if (terrainIsogradeNextPoint(polygon, current, s.direction, next, edge) == 0)
            break;
        bool last =
            !s.fence.IsEmpty() && terrainIsogradeCatchmentExit(current, next, s.fence, settings.grade) != 0;
        SURVCOORD rec{};
        dbfPackStruct(name, next.y, next.x, next.z, settings.startSurface, rec);
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) == 0 || ref == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            break;
        }
        ++added;
        dbfGrabCoord(rec, ref);
        dbfPlotPoint(ref, rec, 1);
        dbfAddLine(currentRef, ref, 0, 0);
        if (cad != nullptr)
            cad->gsDisplayLine(current.y, current.x, next.y, next.x, pen, 1, 0.0f, nullptr);
        char line[96];
        std::snprintf(line, sizeof line, "  %-16s %10.3lf %12.3lf %3d", rec.name, rec.y, rec.x,
                      dbfStripSurfFlags(rec.surface, nullptr));
        Report(line);
        // The polygon on the far side of the edge just crossed comes next.
        first = polygon[edge];
        second = polygon[edge - 1];
        terrainMarkLineCrossed(first, second);
        current = next;
        currentRef = ref;
        if (perimeter != nullptr && PerimeterEdge(*perimeter, first, second))
            last = true;
        if (last || dbfCheckEscape(terrainFamilies().isograde.escape, 1) != 0)
            break;
    }
    return added;
}

}  // namespace

void terrainIsogradeLine() {
    if (!terrainCommandOpening(true))
        return;
    terrainInitIsogradeCommand();
    terrainFamilies().isograde.escape = 0;
    if (terrainGradeLineDialog() == 0)
        return;
    IsogradeState& s = State();
    s.fence.RemoveAll();
    const GradeLineSettings& settings = Settings();
    if (settings.trackToFence != 0) {
        if (dbfGrabFence(settings.fenceName.c_str(), s.fence) == 0) {
            ErrorMessage("No catchment definition found", terrainMainWindow());
            return;
        }
        DrawFence(terrainState().cad);
    }
    dbfResetFilter(s.filter);
    s.filter.surface = settings.startSurface;
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    Report("  IsoGrade Line");
    Report("  =============");
    Report("");
    terrainState().cad->FunctionHook(terrainIsogradeHook);
}

void terrainIsogradeHook(CCadWindow* cad, short code, double x, double y) {
    IsogradeState& s = State();
    switch (code) {
        case kCodeStart:
            s.savedSnap = cad->gsSetSnapMode(0);
            cad->gsCursorSnapPoint();
            s.stage = 1;
            cad->gsSetPrompt("Snap on start point");
            break;
        case kCodeMove:
            if (s.stage != 2)
                break;
            cad->gsSetDrawMode(kInvertMode);
            DrawBand(*cad);
            s.cursorY = x;
            s.cursorX = y;
            DrawBand(*cad);
            cad->gsSetDrawMode(kNormalMode);
            break;
        case kCodePoint:
            Pick(*cad, x, y);
            break;
        case kCodeEnd:
            GiveBack(*cad);
            break;
        case kCodeSuspend:
            if (s.stage == 2)
                InvertBand(*cad);
            GiveBack(*cad);
            break;
        case kCodeResume:
            s.savedSnap = cad->gsSetSnapMode(0);
            if (s.stage == 1 || terrainIsSnapMode() != 0)
                cad->gsCursorSnapPoint();
            else
                cad->gsSetSnapMode(s.savedSnap);
            if (s.stage == 2)
                InvertBand(*cad);
            Prompt(*cad);
            break;
        default:
            break;
    }
}

void terrainTrackIsograde(unsigned startRef) {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    terrainFamilies().isograde.escape = 0;
    const GradeLineSettings& settings = Settings();
    IsogradeState& s = State();
    dbfDispStatus("Initializing tracking", 4);
    ClearCrossedMarks();
    dbfDispStatus(nullptr, 5);

    IsogradePoint start;
    CArray<unsigned> perimeter;
    bool ready = Grab(startRef, start);
    if (ready && !s.fence.IsEmpty()) {
        if (dbfPointInPoly(PNT_2D_record{start.x, start.y}, s.fence) == 0) {
            ErrorMessage("Point not in the defined catchment", terrainMainWindow());
            ready = false;
        }
    } else if (ready) {
        dbfDispStatus("Locating perimeter", 4);
        RRect view{};
        dbfGetViewRect(view);
        unsigned first = 0, next = 0, status = kPolyDeadEnd;
        dbfPolyStart(first, next, settings.extractionSurface, &view);
        dbfFindPoly(first, next, perimeter, status, 1, 1);
        dbfDispStatus(nullptr, 5);
        if (status != kPolyClosed) {
            PerimeterMessage(status);
            ready = false;
        }
    }
    if (ready) {
        Report("  Name                  Y            X     Srf");
        Report("  ---------------- ---------- ------------ ---");
        unsigned first = 0, second = 0;
        terrainIsogradeStartEdge(start, first, second);
        dbfDispStatus("Tracking grade line", 4);
        const int added =
            TrackSteps(startRef, start, first, second, s.fence.IsEmpty() ? &perimeter : nullptr);
        ClearMarkedPoints();
        dbfDispStatus(nullptr, 5);
        Report("");
        if (added == 0)
            ErrorMessage("Unable to track at defined grade\nCheck actual grades with Join function",
                         terrainMainWindow());
    }
    if (cad != nullptr)
        cad->FunctionHook(terrainIsogradeHook);
}

namespace {

// Each line a point of the surface within square owns, with both its ends.
template <class Visit>
void ForEachLine(RRect& square, unsigned short surface, Visit visit) {
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (!dbfCheckSurface(rec.surface, surface))
            continue;
        for (unsigned otherRef : rec.lines)
            if (otherRef != 0 && dbfGrabCoord(other, otherRef))
                visit(ref, rec, otherRef, other);
    }
}

// A start level in y with the model's points (a point of a grid, or of the
// model itself) has no line strictly across its y. The line below it is
// then the one below a start moved a hair along y the way the line is to
// leave: lines from that y on that way, the nearest below, and of those at
// the same place the one that comes closest to the start there.
void LevelStartEdge(const IsogradePoint& start, unsigned short surface, RRect& square, unsigned& first,
                    unsigned& second) {
    const double way = std::sin(State().direction) >= 0 ? 1 : -1;
    double best = 0, bestLean = 0;
    const auto same = [](double a, double b) { return AtMost(a, b) && AtMost(b, a); };
    ForEachLine(
        square, surface, [&](unsigned ref, const SURVCOORD& rec, unsigned otherRef, const SURVCOORD& other) {
            const SURVCOORD& low = rec.y <= other.y ? rec : other;
            const SURVCOORD& high = rec.y <= other.y ? other : rec;
            const bool onWay = way > 0 ? AtMost(low.y, start.y) && !AtMost(high.y, start.y)
                                       : !AtMost(start.y, low.y) && AtMost(start.y, high.y);
            if (!onWay)
                return;
            const double slope = (high.x - low.x) / (high.y - low.y);
            const double xAt = low.x + (start.y - low.y) * slope;
            const double gap = start.x - xAt, lean = way * slope;
            // Through the start itself and rising towards the moved start: it
            // passes above it.
            if (!AtMost(xAt, start.x) || (same(xAt, start.x) && lean > 0))
                return;
            if (first == 0 || (gap < best && !same(gap, best)) || (same(gap, best) && lean > bestLean)) {
                best = gap;
                bestLean = lean;
                first = rec.y <= other.y ? ref : otherRef;
                second = rec.y <= other.y ? otherRef : ref;
            }
        });
}

// A start inside the line itself lies on both its polygons; the one traced (on
// the side of larger x) may offer no way on. The line is then taken the
// other way round when the starting direction leaves by the other side.
void FaceTheWayOut(const IsogradePoint& start, unsigned& first, unsigned& second) {
    IsogradePoint a, b;
    if (first == 0 || !Grab(first, a) || !Grab(second, b))
        return;
    const double ey = b.y - a.y, ex = b.x - a.x, length = std::hypot(ey, ex);
    if (length <= 1e-12)
        return;
    const double off = (ex * (start.y - a.y) - ey * (start.x - a.x)) / length;
    const double along = (ey * (start.y - a.y) + ex * (start.x - a.x)) / length;
    const double tolerance = 1e-9 * (1 + std::fabs(start.y) + std::fabs(start.x));
    // At an end of the line the start was placed by moving it along y.
    if (std::fabs(off) > tolerance || along <= tolerance || along >= length - tolerance)
        return;
    const double direction = State().direction;
    if (std::sin(direction) * -ex + std::cos(direction) * ey < 0)
        std::swap(first, second);
}

}  // namespace

namespace {

// The point of the model the start lies on; 0 when it lies on none.
unsigned ModelPointAt(const IsogradePoint& start, unsigned short surface) {
    const double near = 1e-9 * (1 + std::fabs(start.y) + std::fabs(start.x));
    RRect square{start.y + near, start.y - near, start.x - near, start.x + near};
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref))
        if (dbfCheckSurface(rec.surface, surface) && std::fabs(rec.y - start.y) <= near &&
            std::fabs(rec.x - start.x) <= near)
            return ref;
    return 0;
}

// A start on a point of the model lies on every polygon round that point,
// as a start inside a polygon lies on that one: the edge is the line from
// the point whose polygon holds the way on nearest the starting direction.
bool StartEdgeRoundPoint(const IsogradePoint& start, unsigned point, unsigned& first, unsigned& second) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, point))
        return false;
    const double wanted = State().direction;
    double best = kTwoPi;
    bool found = false;
    CArray<unsigned> polygon;
    const auto tryLine = [&](unsigned other) {
        unsigned status = kPolyDeadEnd;
        if (other == 0)
            return;
        dbfFindPoly(point, other, polygon, status, 0, 0);
        double direction = wanted;
        IsogradePoint next;
        int edge = 0;
        if (status != kPolyClosed || terrainIsogradeNextPoint(polygon, start, direction, next, edge) == 0)
            return;
        const double turn = terrainAngleDifference(direction, wanted);
        if (turn < best) {
            best = turn;
            first = point;
            second = other;
            found = true;
        }
    };
    for (unsigned other : rec.lines)
        tryLine(other);
    for (unsigned other : rec.shadows)
        tryLine(other);
    return found;
}

}  // namespace

void terrainIsogradeStartEdge(const IsogradePoint& start, unsigned& first, unsigned& second) {
    first = second = 0;
    const unsigned short surface = Settings().extractionSurface;
    if (const unsigned point = ModelPointAt(start, surface);
        point != 0 && StartEdgeRoundPoint(start, point, first, second))
        return;
    RRect square{start.y + kEdgeSearch, start.y - kEdgeSearch, start.x - kEdgeSearch, start.x + kEdgeSearch};
    double best = 0;
    ForEachLine(
        square, surface, [&](unsigned ref, const SURVCOORD& rec, unsigned otherRef, const SURVCOORD& other) {
            const double low = std::min(rec.y, other.y), high = std::max(rec.y, other.y);
            // Strictly across the start's y: a line from the start itself does not count.
            if (AtMost(start.y, low) || !AtMost(start.y, high) || AtMost(high, start.y))
                return;
            const double xAt =
                rec.x + (std::fabs(start.y - rec.y) * (other.x - rec.x)) / std::fabs(rec.y - other.y + 1e-21);
            if (!AtMost(xAt, start.x))
                return;
            const double gap = start.x - xAt;
            if (first == 0 || gap < best) {
                best = gap;
                first = rec.y <= other.y ? ref : otherRef;
                second = rec.y <= other.y ? otherRef : ref;
            }
        });
    if (first == 0)
        LevelStartEdge(start, surface, square, first, second);
    FaceTheWayOut(start, first, second);
}

int terrainIsogradeNextPoint(const CArray<unsigned>& polygon, const IsogradePoint& current, double& direction,
                             IsogradePoint& next, int& edge) {
    const double grade = Settings().grade;
    double best = kTwoPi, bestDirection = direction;
    bool found = false;
    IsogradePoint a, b, candidate;
    for (INT_PTR i = 1; i < polygon.GetSize(); ++i) {
        if (terrainIsLineCrossed(polygon[i - 1], polygon[i]) || !Grab(polygon[i - 1], a) ||
            !Grab(polygon[i], b))
            continue;
        // An edge may hold two points at the grade; taken from its other end
        // the edge offers the second one first.
        for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            if (terrainGradePointOnEdge(*from, *to, current, grade, candidate) == 0)
                continue;
            double distance = 0, heading = 0;
            coreSurvJoin(current.y, current.x, candidate.y, candidate.x, distance, heading);
            // The current point itself, as far as its coordinates' rounding
            // tells, is no step.
            if (distance <= 1e-9 * (1 + std::fabs(current.y) + std::fabs(current.x)))
                continue;
            const double turn = terrainAngleDifference(heading, direction);
            if (turn < best) {
                best = turn;
                bestDirection = heading;
                next = candidate;
                edge = static_cast<int>(i);
                found = true;
            }
        }
    }
    if (found)
        direction = bestDirection;
    return found ? 1 : 0;
}

int terrainGradePointOnEdge(const IsogradePoint& a, const IsogradePoint& b, const IsogradePoint& p,
                            double grade, IsogradePoint& next) {
    double length = 0, theta = 0;
    coreSurvJoin(a.y, a.x, b.y, b.x, length, theta);
    double fy = 0, fx = 0;
    if (!terrainFootOfPerpendicular(a.y, a.x, theta, p.y, p.x, theta + M_PI / 2, fy, fx))
        return 0;
    const double t0 = (fy - a.y) * std::sin(theta) + (fx - a.x) * std::cos(theta);
    const double h = std::hypot(p.y - fy, p.x - fx);
    const double s = (b.z - a.z) / (length + 1e-21);
    const double e = a.z + s * t0 - p.z;
    const double g2 = grade * grade;
    const double qa = s * s - g2, qb = 2 * s * e, qc = e * e - g2 * h * h;
    double delta = qb * qb - 4 * qa * qc;
    // A touching root (a nil grade gives one on every edge) may come out a
    // rounding hair below nil.
    if (delta < 0 && -delta <= 1e-12 * (qb * qb + std::fabs(4 * qa * qc)))
        delta = 0;
    if (delta < 0)
        return 0;
    const double root = std::sqrt(delta);
    // An edge as steep as the grade leaves the squared term (nearly) nil: the
    // root that survives is taken as c / q, which neither cancels nor falls
    // back to the foot of the perpendicular; the other runs off the edge.
    const double q = -0.5 * (qb + (qb < 0 ? -root : root));
    if (q == 0 && qc != 0)
        return 0;
    const double far = q / (qa + 1e-21), near = q == 0 ? 0 : qc / q;
    const double t1 = (qb < 0 ? far : near) + t0;
    const double t2 = (qb < 0 ? near : far) + t0;
    const auto onEdge = [&](double t) { return t >= -1e-12 && AtMost(t, length); };
    const auto rightSense = [&](double t) { return Sign(a.z + s * t - p.z) == Sign(grade); };
    double t = 0;
    if (onEdge(t1) && onEdge(t2)) {
        // Neither root of the sense asked for: no point at the grade here
        // (the edge's start would be one at another grade).
        if (!rightSense(t1) && !rightSense(t2))
            return 0;
        t = rightSense(t1) ? t1 : t2;
    } else if (onEdge(t1))
        t = t1;
    else if (onEdge(t2))
        t = t2;
    else
        return 0;
    IsogradePoint at;
    coreSurvPolar(a.y, a.x, theta, t, at.y, at.x);
    at.z = a.z + s * t;
    if (Sign(at.z - p.z) != Sign(grade))
        return 0;
    next = at;
    return 1;
}

int terrainIsogradeCatchmentExit(const IsogradePoint& current, IsogradePoint& next,
                                 CArray<PNT_2D_record>& fence, double grade) {
    if (dbfPointInPoly(PNT_2D_record{next.x, next.y}, fence) != 0)
        return 0;
    for (INT_PTR i = 1; i < fence.GetSize(); ++i) {
        double cx = 0, cy = 0;
        if (coreIntOnLines(current.x, current.y, next.x, next.y, fence[i - 1].x, fence[i - 1].y, fence[i].x,
                           fence[i].y, cx, cy) == 0)
            continue;
        next.y = cy;
        next.x = cx;
        next.z = current.z + grade * std::hypot(cy - current.y, cx - current.x);
        break;
    }
    return 1;
}

namespace {

// The mark of b among a's own lines set; false when a owns no line to b.
bool MarkOwn(unsigned a, unsigned b) {
    SURVCOORD rec{};
    if (a == 0 || !dbfGrabCoord(rec, a))
        return false;
    for (int slot = 0; slot < kOwnLines; ++slot)
        if (rec.lines[slot] == b) {
            rec.work[kCrossedByte] |= static_cast<std::uint8_t>(1u << slot);
            dbfStoreCoordFlags(rec, a);
            MarkedPoints().push_back(a);
            return true;
        }
    return false;
}

bool MarkedOwn(unsigned a, unsigned b) {
    SURVCOORD rec{};
    if (a == 0 || !dbfGrabCoord(rec, a))
        return false;
    for (int slot = 0; slot < kOwnLines; ++slot)
        if (rec.lines[slot] == b && (rec.work[kCrossedByte] >> slot & 1) != 0)
            return true;
    return false;
}

}  // namespace

void terrainMarkLineCrossed(unsigned a, unsigned b) {
    MarkOwn(a, b);
    MarkOwn(b, a);
}

bool terrainIsLineCrossed(unsigned a, unsigned b) {
    return MarkedOwn(a, b) || MarkedOwn(b, a);
}

double terrainAngleDifference(double a, double b) {
    const double d = a - b;
    return std::min(std::fabs(d), d < 0 ? std::fabs(d + kTwoPi) : std::fabs(d - kTwoPi));
}

bool terrainFootOfPerpendicular(double y1, double x1, double direction1, double y2, double x2,
                                double direction2, double& y, double& x) {
    direction1 = std::fmod(direction1, kTwoPi);
    direction2 = std::fmod(direction2, kTwoPi);
    // Directions as unit steps rather than tangents: a line along either axis
    // has no finite tangent.
    const double dy1 = std::sin(direction1), dx1 = std::cos(direction1);
    const double dy2 = std::sin(direction2), dx2 = std::cos(direction2);
    const double cross = dy1 * dx2 - dx1 * dy2;
    if (std::fabs(cross) <= 1e-15)
        return false;
    const double u = ((y2 - y1) * dx2 - (x2 - x1) * dy2) / cross;
    y = y1 + u * dy1;
    x = x1 + u * dx1;
    return true;
}
