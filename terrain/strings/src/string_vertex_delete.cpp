/*
 * Deletes one vertex, given by its index, from a string in a family file and brings the dependent
 * strings up to date. The index is turned into a chainage, and the rest works by that chainage: a
 * "CHG_" child of a master is relayed first, then the vertex is hidden, and then the header is
 * read afresh and the banks of the child are refreshed.
 */
#include "string_vertex_delete.h"

#include <cstdio>
#include <cstring>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "string_family_upkeep.h"
#include "strings_family_file.h"

VertexPickOutcome stringsDeleteVertexAt(FILE* file, const char* path, const char* name, int index,
                                        const tTooFewVertices& tooFew) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    UI_LIST vertices(dbfStringCompareFunc);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return VertexPickOutcome::Unchanged;
    const int count = vertices.Count();
    // Deleting from two vertices would leave one, so a count of 2 stops here and 3 is the least
    // that goes on.
    if (count < 3) {
        tooFew(count);
        return VertexPickOutcome::Stop;
    }
    if (index < 0 || index >= count)
        return VertexPickOutcome::Unchanged;
    const double chainage = static_cast<const CVertexEle*>(vertices.Get(index))->m_chainage;
    STR_HEADER parent{};
    const bool master = dbfGetParentHeader(name, &parent, file) == 0;
    if (master && std::strncmp(header.child1, "CHG_", 4) == 0)
        stringsRelayChainageChild(file, header.child1, &vertices, chainage);
    stringsHideAtChainage(file, name, chainage);
    // Writing the vertices changed the header's count and sections.
    if (dbfGetStringHeader(name, &header, file) != 0) {
        header.master = 1;
        dbfAddStringHeader(&header, file, path);
    }
    // The toeline below was banked from the children as they stood: it is
    // banked again from them as they now stand.
    if (header.child1[0] != '\0')
        stringsRefreshBanks(file, header.child1);
    return VertexPickOutcome::Changed;
}
