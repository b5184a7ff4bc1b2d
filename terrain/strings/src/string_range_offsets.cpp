/*
 * Changes the offset records of a child string between two chosen vertices and marks the parent as
 * master, so that the family is recalculated from it. stringsEditOffsetRangeOf owns the vertex
 * list and closes the file; in between EditIn loads the string, puts the end vertices' values into
 * the shared string settings, lets the callbacks change them and calls stringsRangeEditApply. The
 * values reach the calculation through those settings and not as arguments, so they must be filled
 * first. The vertices are stored after the calculation has succeeded; the earlier exits return 0.
 */
#include "string_range_offsets.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "string_offsets.h"
#include "string_range.h"
#include "string_range_select.h"
#include "strings_family_file.h"
#include "terrain_families.h"

namespace {

// Lengths, offsets and grades up to this size count as zero, which keeps them out of the divisions
// below.
constexpr double kTiny = 1e-12;

double PlanDistance(const CVertexEle& a, const CVertexEle& b) {
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
}

// The grade as the ratio of height change to horizontal offset.
double RatioOf(const CVertexEle& v) {
    // The side's sign is dropped, so a rise is a positive grade on either side: offset -4 with
    // height change 1 gives 0.25.
    const double offset = std::fabs(v.m_offset);
    return offset > kTiny ? v.m_heightChange / offset : 0;
}

// The pairs carry no vertex reference and are matched by their place in the list, so the list must
// not be reordered between two calls.
std::vector<std::pair<float, float>> RecordsOf(UI_LIST& vertices) {
    std::vector<std::pair<float, float>> records;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false))
        records.emplace_back(v->m_offset, v->m_heightChange);
    return records;
}

// A chainage string already stands where its earlier edits moved it: it
// moves by what this edit changed, so that neither those vertices nor the
// range's own move twice.
void MoveByChanges(bool ring, UI_LIST& vertices, const std::vector<std::pair<float, float>>& before) {
    // Taken before the loop below overwrites the records with differences.
    std::vector<std::pair<float, float>> after = RecordsOf(vertices);
    std::size_t i = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr && i < before.size();
         v = v->Next(false), ++i) {
        // For the move the records hold the change alone: an offset edited from 2 to 5 becomes 3,
        // and a vertex outside the range becomes 0 and stays put.
        v->m_offset = after[i].first - before[i].first;
        v->m_heightChange = after[i].second - before[i].second;
    }
    stringsApplyOffsetsInPlace(ring, &vertices);
    // The whole values go back into the records, since these are what the file stores.
    i = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr && i < after.size();
         v = v->Next(false), ++i) {
        // A vertex that hangs from no parent vertex forgets its records.
        const bool hangs = std::fabs(v->m_vertexRef - kNoVertexRef) > coreTolerance(kNoVertexRef);
        v->m_offset = hangs ? after[i].first : 0;
        v->m_heightChange = hangs ? after[i].second : 0;
    }
}

// Returns with the family file still open on success and failure alike; the caller closes it. The
// three callbacks in ask must be set, as they are called without a check.
int EditIn(const StringRange& range, UI_LIST& vertices, const OffsetRangeQuestions& ask) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    FILE* file = stringsOpenFamilyString(range.path, range.name, header, position, vertices);
    if (file == nullptr)
        return 0;
    const bool chainageString = std::strncmp(range.name, "CHG_", 4) == 0;
    STR_HEADER parent{};
    // Offsets are measured from a parent, so a string without one is a master and has nothing to
    // edit here.
    if (dbfGetParentHeader(range.name, &parent, file) == 0) {
        ask.masterRefused();
        return 0;
    }
    const auto* a = static_cast<const CVertexEle*>(vertices.Get(range.first));
    const auto* b = static_cast<const CVertexEle*>(vertices.Get(range.second));
    if (a == nullptr || b == nullptr)
        return 0;
    StringSettings& s = terrainFamilies().strings;
    s.side = ask.side(&vertices, range.ring ? 1 : 0);
    const bool toeline = a->m_code == 'z';
    // The offsets are offered without their sign, which s.side brings back when they are applied.
    s.secondChildValue = std::fabs(a->m_offset);
    s.endSecondChildValue = std::fabs(b->m_offset);
    s.cutSlope = a->m_grade;
    s.fillSlope = a->m_grade2;
    // The values start as type 0, horizontal offset and grade, which is why the height changes are
    // turned into ratios here.
    s.childOperation = 0;
    s.firstChildValue = RatioOf(*a);
    s.endFirstChildValue = RatioOf(*b);
    if (!ask.values(range.name, toeline))
        return 0;
    // The dialog hands back vertical offsets for this type: made grades
    // here, once.
    if (!toeline && s.childOperation == 2) {
        // A vertical offset of 1 over a horizontal offset of 4 becomes 0.25, and the calculation
        // multiplies it back. Between the ends the grade is interpolated, not the vertical offset:
        // from 1 over 4 to 4 over 8, the middle has offset 6, grade 0.375 and height change 2.25.
        s.firstChildValue = s.secondChildValue > kTiny ? s.firstChildValue / s.secondChildValue : 0;
        s.endFirstChildValue =
            s.endSecondChildValue > kTiny ? s.endFirstChildValue / s.endSecondChildValue : 0;
    }
    // Must be copied before stringsRangeEditApply overwrites the records, or MoveByChanges would
    // find no difference.
    std::vector<std::pair<float, float>> before;
    if (chainageString)
        before = RecordsOf(vertices);
    if (stringsRangeEditApply(toeline, range.ring, range.forward, &vertices, range.first, range.second) == 0)
        return 0;
    if (chainageString)
        MoveByChanges(range.ring, vertices, before);
    dbfAddStringData(position, &vertices, 0, file);
    stringsRefreshBanks(file, range.name);
    // The parent header is read again after the banks were refreshed, so that the copy written
    // back with the master mark is the current one.
    if (dbfGetParentHeader(range.name, &parent, file) != 0) {
        parent.master = 1;
        dbfAddStringHeader(&parent, file, range.path);
    }
    return 1;
}

}  // namespace

// Closing the file and emptying the list here covers all the ways out of EditIn.
int stringsEditOffsetRangeOf(const StringRange& range, const OffsetRangeQuestions& ask) {
    UI_LIST vertices(dbfStringCompareFunc);
    const int changed = EditIn(range, vertices, ask);
    stringsCloseFamilyFile();
    vertices.Destroy();
    return changed;
}

// Reads its values from the string settings; for type 2 the first child values must already be
// grades, as EditIn makes them.
int stringsRangeEditApply(bool toeline, bool ring, bool forward, UI_LIST* vertices, int first, int second) {
    if (vertices == nullptr)
        return 0;
    // The length divides the walked distance below, so a range without plan length has to stop
    // here.
    const double length = stringsRangeLengthDir(forward, *vertices, first, second);
    if (length <= kTiny)
        return 0;
    const StringSettings& s = terrainFamilies().strings;
    CStringRangeWalk walk(*vertices, first, second, forward, ring);
    const CVertexEle* previous = nullptr;
    double walked = 0;
    for (CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        // Adds up the plan distance from vertex to vertex, so the values follow the length along
        // the string and not the number of vertices.
        if (previous != nullptr)
            walked += PlanDistance(*previous, *v);
        previous = v;
        if (toeline) {
            v->m_grade = static_cast<float>(s.cutSlope);
            v->m_grade2 = static_cast<float>(s.fillSlope);
            continue;
        }
        const double t = walked / length;
        // A quarter of the way along, offsets 2 to 6 and grades 0.1 to 0.3 give m = 3 and q =
        // 0.15, and for type 0 a height change of 0.45.
        const double m = s.secondChildValue + t * (s.endSecondChildValue - s.secondChildValue);
        const double q = s.firstChildValue + t * (s.endFirstChildValue - s.firstChildValue);
        double offset = 0, change = 0;
        switch (s.childOperation) {
            case 0:
            case 2:
                offset = m;
                change = std::fabs(q) <= kTiny ? 0 : q * std::fabs(m);
                break;
            case 1:
                // Here m is the vertical offset and the grade's sign gives its direction: m = 2
                // with q = -0.5 gives offset 4 and height change -2. A zero grade would divide by
                // zero, so the offset becomes 0 while the height change stays m.
                offset = std::fabs(q) <= kTiny ? 0 : std::fabs(m) / std::fabs(q);
                change = q < -kTiny ? -m : m;
                break;
            default:
                // The type is the same for the whole range, so this returns at the first vertex,
                // before a record was touched.
                return 0;
        }
        v->m_offset = static_cast<float>(s.side * offset);
        v->m_heightChange = static_cast<float>(change);
        v->m_grade = 0;
        v->m_grade2 = 0;
    }
    return 1;
}
