/*
 * Reads and writes the vertices of a string's list and does the small angle, chainage and slope
 * arithmetic on them. The calls that take a name and a file first read a related string's vertices
 * into a list, and the append then writes that list back. CSlopesAtChainage carries its last find
 * from one call to the next, so its list must not change while it is in use. The value kKeepHeight
 * stands for a height to leave alone and for slopes that were not found.
 */
#include "string_vertex_utils.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "strings_chain.h"
#include "terrain_families.h"

namespace {

// True when b lies beyond a by more than the relative tolerance of b.
bool beyond(double a, double b) {
    return a > b + coreTolerance(b);
}

CVertexEle* neighbour(const UI_LIST& vertices, CVertexEle* vertex, bool forward) {
    // The base class's step is named outright because CVertexEle has a Next of its own, called as
    // Next(true) further down.
    UI_ELEMENT* next = forward ? vertex->UI_ELEMENT::Next() : vertex->UI_ELEMENT::Previous();
    if (next == nullptr)
        next = forward ? vertices.First() : vertices.Last();
    return static_cast<CVertexEle*>(next);
}

}  // namespace

void stringsCopyVertexData(const CVertexEle* from, CVertexEle* to) {
    if (from != nullptr && to != nullptr)
        to->CopyVertex(*from);
}

void stringsSetVertexPoint(double x, double y, double z, CVertexEle* vertex) {
    vertex->m_x = x;
    vertex->m_y = y;
    if (!coreNear(z, kKeepHeight))
        vertex->m_z = z;
}

PNT_3D_record stringsVertexPoint(const CVertexEle* vertex) {
    if (vertex == nullptr)
        return {0, 0, 0};
    return {vertex->m_x, vertex->m_y, vertex->m_z};
}

PNT_3D_record stringsVertexAt(const UI_LIST* vertices, int index, double& chainage) {
    // Set first, so that a missing vertex gives chainage 0 along with the zero position.
    chainage = 0;
    const auto* vertex =
        vertices != nullptr && index >= 0 ? static_cast<const CVertexEle*>(vertices->Get(index)) : nullptr;
    if (vertex != nullptr)
        chainage = vertex->m_chainage;
    return stringsVertexPoint(vertex);
}

bool stringsPointAtChainage(UI_LIST* vertices, double chainage, PNT_3D_record& point) {
    int found = 0;
    const int index = dbfBinarySearch(vertices, chainage, found);
    // The caller's point is left untouched on this path.
    if (found == 0 || index < 0)
        return false;
    point = stringsVertexPoint(static_cast<const CVertexEle*>(vertices->Get(index)));
    return true;
}

double stringsAngleBetween(double a, double b, bool fromAToB) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // A full turn is added when a exceeds b: from 6 to 1 gives 1 + 6.2832 - 6 = 1.2832. The
    // tolerance keeps two nearly equal bearings at a turn of about zero instead of almost a full
    // one.
    if (fromAToB)
        return (beyond(a, b) ? b + kTurn : b) - a;
    return (beyond(b, a) ? a + kTurn : a) - b;
}

double stringsDownToMillimetre(double metres) {
    // 4.999999999 becomes 4999.999999, the added 0.00001 lifts it past 5000, and the result is 5.
    // A negative value goes away from zero: -0.0015 gives -0.002.
    return std::floor(metres * 1000 + 1e-5) / 1000;
}

double stringsEdgeChainageScale(double fromChainage, double toChainage, double planLength, double farthest) {
    // Chainages are kept to the millimetre.
    if (toChainage <= fromChainage + 1e-12 || planLength <= 1e-12 ||
        fromChainage + farthest <= toChainage - 0.001)
        return 1;
    // For an edge from 100 to 110 that is 10.5 long in plan, a farthest distance of 10.2 would
    // reach 110.2, so the factor is 10 / 10.5 = 0.952 and the point lands near 109.714. With a
    // farthest distance of 8 the edge's end is not reached and the factor stays 1.
    return (toChainage - fromChainage) / planLength;
}

void stringsFreeList(UI_LIST*& owned) {
    if (owned != nullptr)
        owned->Destroy();
    delete owned;
    // Clearing the pointer makes a second call do nothing, as deleting null has no effect.
    owned = nullptr;
}

int stringsSetRangeSlopes(int first, int second, UI_LIST* vertices, bool forward) {
    if (vertices == nullptr || first < 0 || second < 0)
        return 1;
    auto* vertex = static_cast<CVertexEle*>(vertices->Get(first));
    auto* end = static_cast<CVertexEle*>(vertices->Get(second));
    if (vertex == nullptr || end == nullptr)
        return 1;
    const StringSettings& settings = terrainFamilies().strings;
    // The end is tested after its slopes are set, so equal indices still treat one vertex. Going
    // forward from 3 to 1 in a list of five visits 3, 4, 0 and 1.
    for (;; vertex = neighbour(*vertices, vertex, forward)) {
        if (vertex->m_active) {
            vertex->m_grade = static_cast<float>(settings.cutSlope);
            vertex->m_grade2 = static_cast<float>(settings.fillSlope);
        }
        if (vertex == end)
            return 1;
    }
}

void stringsSlopesAtChainage(CVertexEle* vertex, const UI_LIST* vertices) {
    CSlopesAtChainage(vertices).Give(vertex);
}

void CSlopesAtChainage::Give(CVertexEle* vertex) {
    if (vertex == nullptr)
        return;
    // The tolerance lets a vertex at the same chainage count despite rounding.
    const double from = vertex->m_chainage - coreTolerance(vertex->m_chainage);
    // Every vertex before the last one found failed a chainage no higher.
    const bool onward = m_found != nullptr && from >= m_from;
    // After a find at 20 for chainage 15, a request for 18 starts at the vertex at 20, while one
    // for 5 walks from the first vertex again.
    const CVertexEle* v = onward ? m_found : nullptr;
    if (v == nullptr && m_vertices != nullptr)
        v = static_cast<const CVertexEle*>(m_vertices->First());
    for (; v; v = v->Next(true)) {
        if (v->m_active && v->m_chainage >= from) {
            m_found = v;
            m_from = from;
            vertex->m_grade = v->m_grade;
            vertex->m_grade2 = v->m_grade2;
            return;
        }
    }
    // The remembered find is kept here, since it still holds for the chainage it was found with.
    vertex->m_grade = static_cast<float>(kKeepHeight);
    vertex->m_grade2 = static_cast<float>(kKeepHeight);
}

void stringsAppendToMaster(const char* name, FILE* file, const PNT_3D_record& point, double chainage) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(stringsMasterName(name, file).c_str(), &header, file);
    if (position == 0)
        return;
    UI_LIST vertices(dbfStringCompareFunc);
    dbfGetStringData(position, &vertices, 1, 0, file);
    auto* appended = new CVertexEle;
    stringsCopyVertexData(static_cast<const CVertexEle*>(vertices.Last()), appended);
    // Chainage and point must be set after the copy, which would otherwise overwrite them with the
    // last vertex's own.
    appended->m_chainage = chainage;
    stringsSetVertexPoint(point.x, point.y, point.z, appended);
    vertices.Add(appended);
    dbfAddStringData(position, &vertices, 1, file);
}

CVertexEle* stringsParentVertexAt(const char* name, FILE* file, double chainage, UI_LIST& parentVertices) {
    STR_HEADER parent{};
    const std::uint32_t position = dbfGetParentHeader(name, &parent, file);
    if (position == 0 || !dbfGetStringData(position, &parentVertices, 0, 0, file))
        return nullptr;
    int found = 0;
    const int index = dbfBinarySearch(&parentVertices, chainage, found);
    // The vertex returned belongs to parentVertices, so the caller must keep that list for as long
    // as it uses the pointer.
    return found != 0 && index >= 0 ? static_cast<CVertexEle*>(parentVertices.Get(index)) : nullptr;
}
