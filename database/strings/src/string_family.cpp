/*
 * Reads whole strings by name and carries a change at one chainage down through a string's
 * children. Each step reads a child, edits the matching vertex, writes the vertices back and
 * recurses with that child's header. A set of block positions, shared by the whole walk, keeps the
 * recursion finite.
 */
#include "string_family.h"

#include <cstring>
#include <string>

#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "strings_engine.h"

std::uint32_t dbfReadWholeString(const char* name, FILE* file, STR_HEADER& header, UI_LIST& vertices) {
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file)) {
        return 0;
    }
    return position;
}

bool dbfReadHeaderAt(std::uint32_t position, FILE* file, STR_HEADER& header) {
    return dbfStringsEngine(file, "").ReadHeader(position, header);
}

void dbfForEachChild(const STR_HEADER& header, const std::function<void(const char* child)>& visit) {
    // The length is bounded by the field, so a name that fills it without a terminator is not read
    // past its end.
    const std::string first(header.child1, strnlen(header.child1, sizeof header.child1));
    const std::string second(header.child2, strnlen(header.child2, sizeof header.child2));
    for (const std::string& child : {first, second}) {
        if (!child.empty()) {
            visit(child.c_str());
        }
    }
}

void dbfChangeChainageInDescendants(const STR_HEADER& string, double chainage, FILE* file,
                                    VisitedStrings& visited,
                                    const std::function<void(CVertexEle& vertex)>& change) {
    dbfForEachChild(string, [&](const char* name) {
        STR_HEADER child{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfReadWholeString(name, file, child, vertices);
        // The insert both tests and marks the block, so a child reached through two parents is
        // changed once.
        if (position == 0 || !visited.insert(position).second) {
            return;
        }
        int found = 0;
        const int index = dbfBinarySearch(&vertices, chainage, found);
        if (found) {
            change(*static_cast<CVertexEle*>(vertices.Get(index)));
            dbfAddStringData(position, &vertices, 0, file);
        }
        // Runs even when this child has no vertex at the chainage, since a deeper string may have
        // one.
        dbfChangeChainageInDescendants(child, chainage, file, visited, change);
    });
}

void dbfDropChainageInDescendants(const STR_HEADER& string, double chainage, FILE* file) {
    VisitedStrings visited;
    dbfChangeChainageInDescendants(string, chainage, file, visited,
                                   [](CVertexEle& vertex) { vertex.m_active = 0; });
}
