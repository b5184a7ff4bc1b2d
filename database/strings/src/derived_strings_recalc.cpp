#include <cstring>

#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/top_string_name.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "derived_vertices.h"
#include "strings_engine.h"
#include "string_family.h"
#include "vertex_positions.h"

namespace {

// Derives the child's vertices from the parent's and writes the child back as
// a string recalculated from its parent.
void recalcChild(std::uint32_t parentPosition, const char* childName, FILE* file, bool loops) {
    UI_LIST parentVertices(dbfStringCompareFunc);
    if (!dbfGetStringData(parentPosition, &parentVertices, 0, 0, file)) {
        return;
    }
    STR_HEADER child{};
    UI_LIST childVertices(dbfStringCompareFunc);
    const std::uint32_t childPosition = dbfReadWholeString(childName, file, child, childVertices);
    if (childPosition == 0) {
        return;
    }
    const DropChainage dropInDescendants = [&](double chainage) {
        dbfDropChainageInDescendants(child, chainage, file);
    };
    // Deriving only changes the child's vertices, never its list.
    const CVertexPositions childPositions(childVertices);
    for (auto* vertex = static_cast<CVertexEle*>(parentVertices.First()); vertex;
         vertex = vertex->Next(false)) {
        if (!vertex->m_active) {
            continue;
        }
        int found = 0;
        const int index = childPositions.Search(vertex->m_chainage, found);
        if (found) {
            dbfDeriveChildVertices(*vertex, childPositions.At(index), dropInDescendants);
        }
    }
    if (loops) {
        dbfRemoveLoops(childVertices);
    }
    // The header is read again: writing the vertices changed its count and
    // sections.
    if (dbfAddStringData(childPosition, &childVertices, 0, file) &&
        dbfGetStringHeader(childName, &child, file)) {
        child.master = 0;
        dbfAddStringHeader(&child, file, "");
    }
}

// The batter string (the string's first child, else its second) takes the
// string's points at their common chainages, with no offset or height change.
void prepareBatter(const char* name, FILE* file) {
    STR_HEADER top{};
    UI_LIST topVertices(dbfStringCompareFunc);
    if (dbfReadWholeString(name, file, top, topVertices) == 0) {
        return;
    }
    const char* batterName = top.child1[0] ? top.child1 : top.child2;
    STR_HEADER batter{};
    UI_LIST batterVertices(dbfStringCompareFunc);
    const std::uint32_t batterPosition =
        batterName[0] ? dbfReadWholeString(batterName, file, batter, batterVertices) : 0;
    if (batterPosition == 0) {
        return;
    }
    auto* source = static_cast<CVertexEle*>(topVertices.First());
    for (auto* target = static_cast<CVertexEle*>(batterVertices.First()); target && source;
         target = target->Next(false)) {
        while (source && source->m_chainage < target->m_chainage - coreTolerance(source->m_chainage)) {
            source = source->Next(false);
        }
        if (source && coreNear(target->m_chainage, source->m_chainage)) {
            target->m_x = source->m_x;
            target->m_y = source->m_y;
            target->m_z = source->m_z;
            target->m_offset = 0.0f;
            target->m_heightChange = 0.0f;
        }
    }
    dbfAddStringData(batterPosition, &batterVertices, 0, file);
}

bool isBatterTop(const char* name) {
    const char* top = dbfTopStringName();
    return top && top[0] && std::strcmp(name, top) == 0;
}

// The string's children, then their families, parents first.
void recalcFrom(const char* name, bool templates, FILE* file, bool loops, VisitedStrings& visited) {
    if (templates && std::strcmp(name, "L_SHOULDER") == 0) {
        dbfApplyStrTemplate(file, 1);
    }
    if (isBatterTop(name)) {
        prepareBatter(name, file);
        dbfApplyStrTemplate(file, 0);
    }
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !visited.insert(position).second) {
        return;
    }
    dbfForEachChild(header, [&](const char* child) { recalcChild(position, child, file, loops); });
    dbfForEachChild(header, [&](const char* child) { recalcFrom(child, true, file, loops, visited); });
}

}  // namespace

void dbfRecalcStrings(const char* name, int /*ignored*/, FILE* file, int templates, int loops) {
    dbfResetStringFile(file, "");
    dbfDispStatus("Recalculating strings ... please wait", 4);
    {
        // The family is read once for all its strings; the hooks that may
        // write the file themselves pause the work.
        const CStringsWork work(file);
        VisitedStrings visited;
        recalcFrom(name, templates != 0, file, loops != 0, visited);
        if (templates) {
            dbfAddStrFeatures(file);
        }
    }
    dbfDispStatus("", 5);
}

void dbfStringFromParent(STR_HEADER* /*parent*/, std::uint32_t parentPosition, const char* childName) {
    dbfResetStringFile(nullptr, "");
    recalcChild(parentPosition, childName, nullptr, false);
}
