/*
 * Cuts the vertices between two chainages out of one string, writes the string back if it changed,
 * and returns its first child's name through name.
 */
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/strings/string_edits.h"
#include "database/strings/strings_file.h"
#include "string_family.h"
#include "vertex_removal.h"

int dbfRemoveRangeVertices(char* name, FILE* file, const char* path, const double& from, const double& to) {
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfReadWholeString(name, file, header, vertices);
    if (position == 0) {
        return 0;
    }
    // The tolerance narrows the range at both ends, so vertices at the limits stay: with 10 to 20,
    // chainage 15 goes while 10 and 20 are kept.
    const double above = from + coreTolerance(from);
    const double below = to - coreTolerance(to);
    int removed = 0;
    auto* vertex = static_cast<CVertexEle*>(vertices.First());
    while (vertex) {
        if (vertex->m_chainage > above && vertex->m_chainage < below) {
            vertex = dbfRemoveVertex(vertices, vertex);
            ++removed;
        } else {
            vertex = vertex->Next(false);
        }
    }
    if (removed > 0) {
        header.count = static_cast<std::int16_t>(header.count - removed);
        dbfAddStringHeader(&header, file, path);
        dbfAddStringData(position, &vertices, 0, file);
    }
    // Overwrites name even when nothing was removed, so its buffer must hold a full child1 field;
    // a failed read leaves it alone.
    coreStrncpy(name, header.child1, sizeof header.child1);
    return removed > 0 ? 1 : 0;
}
