/*
 * Gives a range of string vertices new heights from a sloping top edge and stores the string
 * again. stringsCrossfallApply loads the string, gets the grade through the caller's callbacks and
 * passes the range's vertices one by one to stringsCrossfallHeight. Nothing is written until the
 * walk has reached the end of its range, so an earlier return leaves the stored string as it was.
 * After the vertices come the header mark, the banks and a master's chainage child, in that order.
 */
#include "string_crossfall.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/ui_list.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "string_range.h"
#include "string_range_select.h"
#include "string_vertex_utils.h"
#include "strings_family_file.h"

namespace {

// The height change follows the new height. A vertex the recalculation
// places by its grade would move in plan once it has a height change: it
// keeps the offset its grade put it at and rises by the height change alone.
void FollowHeight(CVertexEle& vertex, double z) {
    const double grade = vertex.m_grade, change = vertex.m_heightChange;
    // With no grade to convert, or with code 'z', the height change takes up the whole rise:
    // change 0.2 and a move from 10 to 10.5 give 0.7.
    if (std::fabs(grade) <= 1e-12 || vertex.m_code == 'z') {
        vertex.m_heightChange = static_cast<float>(change + (z - vertex.m_z));
        return;
    }
    double parentZ = vertex.m_z - change;
    // The offset is derived before the grade is cleared: change 0.5 at 5 % gives offset 10. Height
    // 100.5 then means a parent at 100, and a new height of 101 stores a change of 1.
    if (std::fabs(change) > 1e-12)
        vertex.m_offset = static_cast<float>(change * 100.0 / grade);
    else
        parentZ = vertex.m_z - std::fabs(vertex.m_offset) * grade / 100.0;
    vertex.m_grade = 0;
    vertex.m_heightChange = static_cast<float>(z - parentZ);
}

}  // namespace

void stringsCrossfallHeight(CVertexEle& vertex, const PNT_3D_record& t1, const PNT_3D_record& t2, double grade,
                            bool follow, PNT_2D_record& foot) {
    foot = {};
    PNT_2D_record point{vertex.m_x, vertex.m_y};
    double side = 0, t = 0;
    const double d =
        std::fabs(dbfDistToLine(PNT_2D_record{t1.x, t1.y}, PNT_2D_record{t2.x, t2.y}, point, foot, side, t));
    double along = std::hypot(foot.x - t1.x, foot.y - t1.y);
    // hypot has no sign, so a foot before t1 is made negative here and the edge's slope is carried
    // on backwards.
    if (t < -1e-12)
        along = -along;
    const double length = std::hypot(t2.x - t1.x, t2.y - t1.y);
    if (length <= 1e-12)
        return;
    // Edge heights 10 and 12 over length 20, foot 5 along, distance 10 and grade -2 give 10 + 0.5
    // - 0.2 = 10.3.
    const double z = t1.z + (t2.z - t1.z) * along / length + grade / 100 * d;
    // FollowHeight needs the old m_z, so it must run before the assignment below.
    if (follow)
        FollowHeight(vertex, z);
    vertex.m_z = z;
}

int stringsCrossfallApply(const StringRange& range, const PNT_3D_record& t1, const PNT_3D_record& t2,
                          UI_LIST& vertices, const CrossfallCalls& calls) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    FILE* file = stringsOpenFamilyString(range.path, range.name, header, position, vertices);
    if (file == nullptr)
        return 0;
    double grade = 0;
    if (!calls.grade(grade))
        return 0;
    calls.edge(t1, t2);
    char firstChild[kStringNameSize] = "";
    // The precision bounds the read to the size of child1, which therefore needs no terminating
    // zero.
    std::snprintf(firstChild, sizeof firstChild, "%.*s", static_cast<int>(sizeof header.child1),
                  header.child1);
    const bool chainageChild = std::strncmp(firstChild, "CHG_", 4) == 0;
    STR_HEADER parent{};
    const bool hasParent = dbfGetParentHeader(range.name, &parent, file) != 0;
    const bool follow = hasParent && !chainageChild;
    CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
    for (CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        PNT_2D_record foot{};
        stringsCrossfallHeight(*v, t1, t2, grade, follow, foot);
        calls.foot(*v, foot);
    }
    if (!walk.AtEnd())
        return 0;
    dbfAddStringData(position, &vertices, 0, file);
    if (dbfGetStringHeader(range.name, &header, file) != 0) {
        header.master = 1;
        dbfAddStringHeader(&header, file, range.path);
    }
    if (firstChild[0] != '\0')
        stringsRefreshBanks(file, range.name);
    if (!hasParent && chainageChild) {
        // Edge by edge, so that the chainage string follows each segment's own grade.
        const int first = range.forward ? range.first : range.second;
        const int second = range.forward ? range.second : range.first;
        CStringRangeWalk edges(vertices, first, second, true, range.ring);
        for (const CVertexEle* from = edges.Current(); from != nullptr && !edges.AtEnd();) {
            const CVertexEle* to = edges.Next();
            if (to == nullptr)
                break;
            stringsCopyHeightsToChild(file, firstChild, &vertices, vertices.Index(from), vertices.Index(to),
                                      true);
            from = to;
        }
    }
    return 1;
}
