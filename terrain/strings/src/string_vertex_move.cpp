#include "string_vertex_move.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "bank_directions.h"
#include "core/survey_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_chainage_child.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "strings_family_update.h"
#include "strings_hook.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPickPrompt = "Indicate near vertex to move (Escape to cancel)";
constexpr const char* kMovePrompt = "Indicate new position for the vertex.";
constexpr int kEraseMode = 1002;
constexpr int kNormalMode = 13;
constexpr double kQuarter = std::numbers::pi / 2;

// What the band needs beyond the edit state: which neighbours there are.
struct VertexMove {
    bool hasPrevious = false;
    bool hasEnd = false;
    PNT_2D_record moving{};
    StringsHookState hook;
};

VertexMove& Move() {
    static VertexMove move;
    return move;
}

bool IsChainageName(const char* name) {
    return std::strncmp(name, "CHG_", 4) == 0;
}

PNT_2D_record PlanOf(const CVertexEle& v) {
    return {v.m_x, v.m_y};
}

PNT_2D_record PointAt(const PNT_2D_record& from, double bearing, double distance) {
    PNT_2D_record p{};
    coreSurvPolar(from.y, from.x, bearing, distance, p.y, p.x);
    return p;
}

// The cursor (x north, y east), stopped at the reference point when it lies
// behind it on an offset string's line.
PNT_2D_record Constrained(const PNT_2D_record& cursor) {
    const StringEditState& s = stringsEditState();
    if (!s.offsetLine)
        return cursor;
    const double ux = s.direction.x - s.reference.x, uy = s.direction.y - s.reference.y;
    const double along = (cursor.x - s.reference.x) * ux + (cursor.y - s.reference.y) * uy;
    return along < 0 ? s.reference : cursor;
}

void Segment(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    const StringEditState& s = stringsEditState();
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, s.pen, static_cast<short>(s.lineType), static_cast<float>(s.width),
                      nullptr);
}

// The two segments at the vertex, through the point given.
void SegmentsThrough(CCadWindow& cad, const PNT_2D_record& point) {
    const StringEditState& s = stringsEditState();
    if (Move().hasPrevious)
        Segment(cad, s.previous, point);
    if (Move().hasEnd)
        Segment(cad, point, s.end);
}

void DrawBand(CCadWindow& cad) {
    SegmentsThrough(cad, Move().moving);
}

void MoveBand(double x, double y) {
    Move().moving = Constrained({y, x});
}

void Apply(CCadWindow& cad, double x, double y) {
    VertexMove& move = Move();
    move.moving = Constrained({y, x});
    cad.gsSetCurrCoord(move.moving.y, move.moving.x);
    if (move.hook.bandDrawn && !move.hook.suspended) {
        cad.gsSetDrawMode(10);
        DrawBand(cad);
        cad.gsSetDrawMode(kNormalMode);
    }
    move.hook.bandDrawn = false;
    stringsVertexMoveApply(move.moving);
}

const StringsHookCommand kCommand{kMovePrompt, DrawBand, MoveBand, Apply};

// The direction (a bearing) and length of a unit offset from the parent
// vertex as the family's recalculation lays it: square to the parent, the
// length more than 1 at a mitred corner.
void UnitOffset(CVertexEle& parent, double& bearing, double& length) {
    const PNT_2D_record unit =
        dbfOffsetCoord(&parent, parent.m_chainage, 1.0, parent.m_chainage, 1.0, 's', 0, false);
    coreSurvJoin(parent.m_y, parent.m_x, unit.y, unit.x, length, bearing);
}

// A ring's chainage string from the master's last vertex (at chainage a)
// round to its first: the vertices beyond a laid evenly from p to q.
void RelayClosing(UI_LIST& chainageString, double a, const PNT_3D_record& p, const PNT_3D_record& q) {
    int found = 0;
    const int index = dbfBinarySearch(&chainageString, a, found);
    if (found == 0 || index < 0)
        return;
    auto* from = static_cast<CVertexEle*>(chainageString.Get(index));
    int n = 1;
    for (const CVertexEle* v = from->Next(false); v != nullptr; v = v->Next(false))
        ++n;
    stringsSetVertexPoint(p.x, p.y, kKeepHeight, from);
    double distance = 0, bearing = 0;
    coreSurvJoin(p.y, p.x, q.y, q.x, distance, bearing);
    int k = 1;
    for (CVertexEle* v = from->Next(false); v != nullptr; v = v->Next(false), ++k) {
        coreSurvPolar(p.y, p.x, bearing, distance * k / n, v->m_y, v->m_x);
        v->m_angle = 0;
    }
}

// The master's chainage string follows the moved vertex: re-laid on the
// two master segments that meet there.
void RelayChainageString(FILE* file, const char* chainageName, UI_LIST& master, int moved, bool closed) {
    STR_HEADER header{};
    UI_LIST chainageString(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(chainageName, &header, file);
    if (position == 0 || !dbfGetStringData(position, &chainageString, 0, 0, file))
        return;
    const int count = master.Count();
    const auto at = [&](int i) { return static_cast<CVertexEle*>(master.Get(i)); };
    const CVertexEle* v = at(moved);
    const PNT_3D_record p{v->m_x, v->m_y, kKeepHeight};
    const auto point = [](const CVertexEle* e) { return PNT_3D_record{e->m_x, e->m_y, kKeepHeight}; };
    if (moved > 0)
        stringsRelayBetween(chainageString, at(moved - 1)->m_chainage, v->m_chainage, point(at(moved - 1)),
                            p);
    else if (closed && count > 2)
        RelayClosing(chainageString, at(count - 1)->m_chainage, point(at(count - 1)), p);
    if (moved + 1 < count)
        stringsRelayBetween(chainageString, v->m_chainage, at(moved + 1)->m_chainage, p,
                            point(at(moved + 1)));
    else if (closed && count > 2)
        RelayClosing(chainageString, v->m_chainage, p, point(at(0)));
    dbfAddStringData(position, &chainageString, 0, file);
}

}  // namespace

bool stringsPrepareOffsetLine(double parentChainage, double skew, int side, FILE* file) {
    (void)side;  // the offset's own sign carries the side
    StringEditState& s = stringsEditState();
    STR_HEADER parent{};
    const bool offsetString = !IsChainageName(s.name) && dbfGetParentHeader(s.name, &parent, file) != 0;
    if (offsetString) {
        UI_LIST parentVertices(dbfStringCompareFunc);
        const CVertexEle* vertex = stringsParentVertexAt(s.name, file, parentChainage, parentVertices);
        if (vertex == nullptr)
            return false;
        s.reference = PlanOf(*vertex);
        double d = 0, t = 0;
        coreSurvJoin(s.reference.y, s.reference.x, s.start.y, s.start.x, d, t);
        s.baseOffset = d;
        s.direction = s.start;
        if (skew != 0) {
            s.baseOffset = d * std::cos(skew);
            // The skew is the turn from the vertex back to the square at
            // the parent vertex, on either side.
            t = stringsNormalDirection(t + skew);
            s.direction = PointAt(s.reference, t, 100);
        }
        s.offsetLine = true;
        return true;
    }
    // A missing neighbour is the picked point itself: without an end point
    // the square is taken to the previous one, without a previous point the
    // previous direction is the one on to the end point.
    const bool flag = s.forward != 0;
    double e = 0, c = 0;
    coreSurvJoin(s.start.y, s.start.x, s.end.y, s.end.x, e, c);
    const bool hasPrevious = s.previous.x != s.start.x || s.previous.y != s.start.y;
    const double a =
        hasPrevious ? stringsBearing(s.start, s.previous) : stringsNormalDirection(c + std::numbers::pi);
    double direction = 0;
    if (e == 0)
        direction = a + (flag ? -kQuarter : kQuarter);
    else if (stringsIsOpposite(a, c))
        direction = c + (flag ? kQuarter : -kQuarter);
    else
        direction = stringsBisector(s.start, c, a, flag);
    s.reference = s.start;
    s.direction = PointAt(s.start, stringsNormalDirection(direction), 100);
    s.baseOffset = 0;
    s.offsetLine = false;
    return true;
}

void stringsVertexMoveBegin() {
    stringsClearEditState();
    stringsResetEditState();
    Move() = VertexMove{};
    StringEditState& s = stringsEditState();
    CCadWindow* cad = terrainState().cad;
    int index = 0;
    double distance = 0;
    if (cad == nullptr || dbfGetClosestString(kPickPrompt, true, false, s.name, s.path, index, distance) == 0)
        return;
    s.picked = index;
    FILE* file = stringsOpenFamilyFile(s.path);
    if (file == nullptr)
        return;
    stringsReadPlotStyle(s.name, file);
    const bool closed = dbfIsStringClosed(file) != 0;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(s.name, &header, file);
    const int count =
        position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) ? vertices.Count() : 0;
    if (index < 0 || index >= count) {
        stringsCloseFamilyFile();
        return;
    }
    const auto* vertex = static_cast<const CVertexEle*>(vertices.Get(index));
    s.start = PlanOf(*vertex);
    VertexMove& move = Move();
    const CVertexEle* previous = index > 0 ? static_cast<const CVertexEle*>(vertices.Get(index - 1))
                                 : closed && count > 1 ? static_cast<const CVertexEle*>(vertices.Last())
                                                       : nullptr;
    const CVertexEle* end = index + 1 < count     ? static_cast<const CVertexEle*>(vertices.Get(index + 1))
                            : closed && count > 1 ? static_cast<const CVertexEle*>(vertices.First())
                                                  : nullptr;
    move.hasPrevious = previous != nullptr;
    move.hasEnd = end != nullptr;
    s.previous = previous != nullptr ? PlanOf(*previous) : s.start;
    s.end = end != nullptr ? PlanOf(*end) : s.start;
    const int side = vertex->m_offset > 1e-12 ? 1 : -1;
    if (!stringsPrepareOffsetLine(vertex->m_vertexRef, vertex->m_angle, side, file)) {
        stringsCloseFamilyFile();
        return;
    }
    // The string's own segments at the vertex are taken off the screen.
    cad->gsSetDrawMode(kEraseMode);
    SegmentsThrough(*cad, s.start);
    cad->gsSetDrawMode(kNormalMode);
    stringsCloseFamilyFile();
    move.moving = s.start;
    cad->FunctionHook(stringsVertexMoveHook);
}

void stringsVertexMoveHook(CCadWindow* cad, short code, double x, double y) {
    stringsHookInput(kCommand, Move().hook, cad, code, x, y);
}

void stringsVertexMoveApply(const PNT_2D_record& point) {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsEndFunc();
    const StringEditState& s = stringsEditState();
    const PNT_2D_record reference = s.reference;
    const int picked = s.picked;
    const auto change = [&](const STR_HEADER& header, UI_LIST& vertices) {
        FILE* file = stringsFamilyFile();
        auto* vertex = static_cast<CVertexEle*>(vertices.Get(picked));
        if (vertex == nullptr || file == nullptr)
            return false;
        STR_HEADER parent{};
        if (!IsChainageName(header.name) && dbfGetParentHeader(header.name, &parent, file) != 0) {
            UI_LIST parentVertices(dbfStringCompareFunc);
            CVertexEle* parentVertex =
                stringsParentVertexAt(header.name, file, vertex->m_vertexRef, parentVertices);
            if (parentVertex == nullptr)
                return false;
            const int sign = vertex->m_offset > 1e-12 ? 1 : -1;
            const double ratio =
                std::fabs(vertex->m_heightChange) > 0 ? vertex->m_offset / vertex->m_heightChange : 0.0;
            double d = 0, t = 0;
            coreSurvJoin(reference.y, reference.x, point.y, point.x, d, t);
            // The recalculation lays a unit offset this long and this way
            // (to the right); the left side lies the other way round.
            double normal = 0, unit = 1;
            UnitOffset(*parentVertex, normal, unit);
            if (sign < 0)
                normal = stringsNormalDirection(normal + std::numbers::pi);
            const double offset = sign * d / (unit > 0 ? unit : 1.0);
            vertex->m_offset = static_cast<float>(offset);
            vertex->m_heightChange = ratio != 0 ? static_cast<float>(offset / ratio) : 0.0f;
            vertex->m_angle = d > 0 ? static_cast<float>(stringsAngleBetween(t, normal, true)) : 0.0f;
            vertex->m_x = point.x;
            vertex->m_y = point.y;
            return true;
        }
        stringsSetVertexPoint(point.x, point.y, kKeepHeight, vertex);
        vertex->m_offset = 0;
        vertex->m_heightChange = 0;
        if (!IsChainageName(header.name) && IsChainageName(header.child1))
            RelayChainageString(file, header.child1, vertices, picked, dbfIsStringClosed(file) != 0);
        return true;
    };
    // An offset string is placed again from its parent; a master or chainage
    // string derives its own children again.
    stringsUpdateString(s.path, s.name, UnopenedFamily::Say, change,
                        IsChainageName(s.name) ? RecalcFrom::Itself : RecalcFrom::Parent);
}
