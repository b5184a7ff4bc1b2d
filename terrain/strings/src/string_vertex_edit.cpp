#include "string_vertex_edit.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "string_vertex_utils.h"

namespace {

// The index of the nearest active vertex before (step -1) or after (step 1)
// the one at index, round a ring's ends; -1 when there is none.
int ActiveNeighbour(UI_LIST& vertices, int index, int step, bool ring) {
    const int count = vertices.Count();
    for (int i = index + step, walked = 1; walked < count; i += step, ++walked) {
        if (i < 0 || i >= count) {
            if (!ring)
                return -1;
            i = (i + count) % count;
        }
        if (static_cast<const CVertexEle*>(vertices.Get(i))->m_active != 0)
            return i;
    }
    return -1;
}

// A master's height change carried into its chainage string over the
// segments before and after the vertex.
void FollowWithChainageString(FILE* file, const char* chainageName, UI_LIST& vertices, int index) {
    const bool ring = dbfIsStringClosed(file) != 0;
    const int before = ActiveNeighbour(vertices, index, -1, ring);
    const int after = ActiveNeighbour(vertices, index, 1, ring);
    if (before >= 0)
        stringsCopyHeightsToChild(file, chainageName, &vertices, before, index, true);
    if (after >= 0 && after != before)
        stringsCopyHeightsToChild(file, chainageName, &vertices, index, after, true);
}

}  // namespace

bool stringsEditVertexAt(FILE* file, const char* path, const char* name, int index, const tVertexEditAsk& ask) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    UI_LIST vertices(dbfStringCompareFunc);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return false;
    if (index < 0 || index >= vertices.Count())
        return false;
    auto* vertex = static_cast<CVertexEle*>(vertices.Get(index));
    const double height = vertex->m_z;
    STR_HEADER parent{};
    const std::uint32_t parentPosition = dbfGetParentHeader(name, &parent, file);
    const bool master = parentPosition == 0;
    int absolute = master || std::strncmp(name, "CHG_", 4) == 0 ? 1 : 0;
    if (!ask(*vertex, absolute))
        return false;
    if (master) {
        vertex->m_offset = 0;
        vertex->m_heightChange = 0;
        vertex->m_grade = 0;
        vertex->m_grade2 = 0;
        vertex->m_angle = 0;
    }
    if (std::fabs(vertex->m_z - height) > coreTolerance(vertex->m_z)) {
        if (!master) {
            UI_LIST parentVertices(dbfStringCompareFunc);
            double x = 0, y = 0, z = 0;
            // A vertex that hangs from no parent vertex keeps its own height:
            // a height change measured from nothing would lift it later.
            if (dbfGetStringData(parentPosition, &parentVertices, 0, 0, file) &&
                stringsHangingParentPoint(*vertex, &parentVertices, x, y, z))
                vertex->m_heightChange = static_cast<float>(vertex->m_z - z);
        } else if (std::strncmp(header.child1, "CHG_", 4) == 0) {
            FollowWithChainageString(file, header.child1, vertices, index);
        }
    }
    if (!dbfAddStringData(position, &vertices, 0, file))
        return false;
    if (header.child1[0] != '\0')
        stringsRefreshBanks(file, header.child1);
    // An offset string is placed again from its parent; a master or a
    // chainage string derives its children from itself.
    const bool offsetString = !master && std::strncmp(name, "CHG_", 4) != 0;
    const char* flagged = offsetString ? parent.name : name;
    STR_HEADER marked{};
    if (dbfGetStringHeader(flagged, &marked, file) != 0) {
        marked.master = 1;
        dbfAddStringHeader(&marked, file, path);
    }
    return true;
}

bool stringsHangingParentPoint(const CVertexEle& vertex, UI_LIST* parentVertices, double& x, double& y,
                               double& z) {
    const bool hangs = std::fabs(vertex.m_vertexRef - kNoVertexRef) > coreTolerance(kNoVertexRef);
    PNT_3D_record point{};
    if (!stringsPointAtChainage(parentVertices, hangs ? vertex.m_vertexRef : vertex.m_chainage, point))
        return false;
    x = point.x;
    y = point.y;
    z = point.z;
    return true;
}
