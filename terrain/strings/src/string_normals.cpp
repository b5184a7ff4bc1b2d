/*
 * Works out the direction square to a string from the bearings to a vertex's two neighbours. Each
 * entry point finds its vertex and neighbours, then hands them to Square, which chooses between a
 * right angle on a straight run and the bisector at a corner. The entry points differ in where the
 * vertices come from and in how they treat a vertex with one neighbour.
 */
#include "string_normals.h"

#include <cmath>
#include <numbers>

#include "bank_directions.h"
#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"

namespace {

// Both angles are rounded to nine decimals, while stringsParentNormal passes the full-precision
// quarter turn; swapping one for the other shifts results in the tenth decimal.
constexpr double kTurn = 6.283185307;
constexpr double kQuarter = 1.570796327;

PNT_2D_record PlanOf(const CVertexEle& vertex) {
    return {vertex.m_x, vertex.m_y};
}

// The active neighbours of the vertex; on a closed string the ends wrap, never
// onto the vertex itself.
const CVertexEle* Before(const CVertexEle& vertex, const UI_LIST& vertices, bool closed) {
    const CVertexEle* before = vertex.Previous();
    if (before == nullptr && closed) {
        auto* last = static_cast<const CVertexEle*>(vertices.Last());
        // The raw end of the list may be inactive, so one step inward finds the active vertex.
        before = last != nullptr && !last->m_active ? last->Previous() : last;
    }
    // With a single active vertex the wrap comes back to where it started, which counts as having
    // no neighbour.
    return before == &vertex ? nullptr : before;
}

const CVertexEle* After(const CVertexEle& vertex, const UI_LIST& vertices, bool closed) {
    const CVertexEle* after = vertex.Next(false);
    if (after == nullptr && closed) {
        auto* first = static_cast<const CVertexEle*>(vertices.First());
        after = first != nullptr && !first->m_active ? first->Next(false) : first;
    }
    return after == &vertex ? nullptr : after;
}

// Below one turn, taken off once.
double BelowTurn(double direction) {
    // One subtraction is enough only for directions below two turns. The tolerance brings a value
    // a hair under a full turn down to about 0.
    return direction >= kTurn - coreTolerance(kTurn) ? direction - kTurn : direction;
}

// The square direction at the vertex from its neighbours, either of which
// may be missing; quarter is the right angle the caller works with.
double Square(const CVertexEle& vertex, const CVertexEle* before, const CVertexEle* after, int side,
              double quarter) {
    if (before == nullptr && after == nullptr)
        return 0;
    double back = before != nullptr ? stringsBearing(PlanOf(vertex), PlanOf(*before)) : 0;
    double fwd = after != nullptr ? stringsBearing(PlanOf(vertex), PlanOf(*after)) : 0;
    // A missing neighbour is placed straight opposite the other one, so the end of an open string
    // takes the straight-run case. A fwd of 5 makes back 8.1416, which BelowTurn brings to 1.8584.
    if (before == nullptr)
        back = fwd + std::numbers::pi;
    if (after == nullptr)
        fwd = back + std::numbers::pi;
    back = BelowTurn(back);
    fwd = BelowTurn(fwd);
    // With fwd 0 and back 3.1416, side 1 gives 1.5708, a right angle clockwise from the way ahead;
    // any other side subtracts the quarter.
    if (stringsIsOpposite(fwd, back))
        return stringsNormalDirection(side == 1 ? fwd + quarter : fwd - quarter);
    return stringsBisector(PlanOf(vertex), fwd, back, side == 1);
}

const CVertexEle* AtChainage(UI_LIST& vertices, double chainage) {
    int found = 0;
    const int index = dbfBinarySearch(&vertices, chainage, found);
    // Only an exact hit counts; the index of a near miss is not used.
    return found == 1 && index >= 0 ? static_cast<const CVertexEle*>(vertices.Get(index)) : nullptr;
}

}  // namespace

double stringsNormalOfVertex(const CVertexEle& vertex, const UI_LIST& vertices, bool closed, int side) {
    return Square(vertex, Before(vertex, vertices, closed), After(vertex, vertices, closed), side, kQuarter);
}

double stringsNormalAt(double chainage, UI_LIST* vertices, bool closed, int side) {
    if (vertices == nullptr)
        return 0;
    const CVertexEle* vertex = AtChainage(*vertices, chainage);
    return vertex != nullptr ? stringsNormalOfVertex(*vertex, *vertices, closed, side) : 0;
}

double stringsParentNormal(double chainage, const char* name, FILE* file, int side) {
    STR_HEADER parent{};
    const std::uint32_t position = dbfGetParentHeader(name, &parent, file);
    UI_LIST vertices(dbfStringCompareFunc);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return 0;
    const CVertexEle* vertex = AtChainage(vertices, chainage);
    if (vertex == nullptr)
        return 0;
    const bool closed = dbfIsStringClosed(file) != 0;
    const CVertexEle* before = Before(*vertex, vertices, closed);
    const CVertexEle* after = After(*vertex, vertices, closed);
    // Stricter than stringsNormalAt: the end vertices of an open parent give 0 here instead of a
    // square to their one segment.
    if (before == nullptr || after == nullptr)
        return 0;
    return Square(*vertex, before, after, side, std::numbers::pi / 2);
}
