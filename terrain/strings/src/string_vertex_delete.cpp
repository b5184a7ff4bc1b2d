#include "string_vertex_delete.h"

#include <cstdio>
#include <cstring>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_chainage_child.h"
#include "string_family_upkeep.h"
#include "string_vertex_picks.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

constexpr char kPrompt[] = "Indicate near vertex to delete. (Escape to update)";

// One pick's deletion, on the family file open and current.
VertexPickOutcome DeleteAt(FILE* file, const char* path, const char* name, int index) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    UI_LIST vertices(dbfStringCompareFunc);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return VertexPickOutcome::Unchanged;
    const int count = vertices.Count();
    if (count < 3) {
        char message[128];
        std::snprintf(message, sizeof message,
                      "%s contains %d vertices.\nThis is too few to allow for a vertex deletion.", name,
                      count);
        MessageBox(terrainMainWindow(), message, "Too few vertices", MB_OK | MB_ICONERROR);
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

}  // namespace

int stringsDeleteVertices() {
    return stringsForEachPickedVertex(kPrompt, DeleteAt);
}
