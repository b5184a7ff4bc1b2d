#include <cstdio>

#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/strings/string_edits.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "string_family.h"

namespace {

constexpr char kHidden = 'x';

CVertexEle* vertexAtChainage(UI_LIST& vertices, double chainage) {
    int found = 0;
    const int index = dbfBinarySearch(&vertices, chainage, found);
    return found ? static_cast<CVertexEle*>(vertices.Get(index)) : nullptr;
}

// The gap takes the child's vertex at from and ends at the first vertex at or
// beyond to; past the child's last vertex it ends there.
void narrowToVertices(UI_LIST& vertices, double& from, double& to) {
    CVertexEle* vertex = vertexAtChainage(vertices, from);
    if (!vertex) {
        return;
    }
    from = vertex->m_chainage;
    const double end = to - coreTolerance(to);
    while (vertex->m_chainage < end && vertex->Next(false)) {
        vertex = vertex->Next(false);
    }
    to = vertex->m_chainage;
}

// Shows the hidden run that the vertex belongs to or that follows it; a run
// hidden back to the string's first vertex is shown from there.
void showRun(CVertexEle* vertex) {
    while (vertex->m_code == kHidden && vertex->Previous()) {
        vertex = vertex->Previous();
    }
    if (vertex->m_code == kHidden) {
        vertex->m_code = ' ';
    }
    for (CVertexEle* next = vertex->Next(false); next && next->m_code == kHidden; next = next->Next(false)) {
        next->m_code = ' ';
    }
}

}  // namespace

void dbfHideString(std::uint32_t position, double from, double to, FILE* file, int road, int a, int b) {
    STR_HEADER header{};
    if (from > to || !dbfReadHeaderAt(position, file, header) || (!header.child1[0] && !header.child2[0])) {
        return;
    }
    char roadNumber[16];
    std::snprintf(roadNumber, sizeof roadNumber, "%d", road);
    char designFile[MAX_PATH] = "";
    dbfFileName(designFile, roadNumber, 512, 0);
    if (!coreFileExist(designFile)) {
        return;
    }
    INI_LIST design(designFile, "=");
    char key[32];
    std::snprintf(key, sizeof key, "Range%d", a * b);
    const int side = header.name[0] == 'L' ? -1 : 1;
    dbfForEachChild(header, [&](const char* name) {
        STR_HEADER child{};
        UI_LIST vertices(dbfStringCompareFunc);
        if (dbfReadWholeString(name, file, child, vertices) == 0) {
            return;
        }
        narrowToVertices(vertices, from, to);
        char range[96];
        std::snprintf(range, sizeof range, "%.3f,%.3f,%d", from, to, side);
        design.SetString("InterGaps", key, range);
    });
    design.Save();
}

void dbfShowString(std::uint32_t position, double chainage, FILE* file) {
    STR_HEADER header{};
    VisitedStrings visited{position};
    if (dbfReadHeaderAt(position, file, header)) {
        dbfChangeChainageInDescendants(header, chainage, file, visited,
                                       [](CVertexEle& vertex) { showRun(&vertex); });
    }
}
