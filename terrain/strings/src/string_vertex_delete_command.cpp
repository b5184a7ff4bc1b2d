// STRINGSVERTEXINACTIVATE's picks and its box for a string too short to
// lose a vertex.

#include <cstdio>

#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_vertex_delete.h"
#include "terrain_state.h"

namespace {

// The pick loop shows this text; its "update" on Escape is wording for the user, and nothing here
// depends on it.
constexpr char kPrompt[] = "Indicate near vertex to delete. (Escape to update)";

}  // namespace

int stringsDeleteVertices() {
    return stringsForEachPickedVertex(kPrompt, [](FILE* file, const char* path, const char* name, int index) {
        // The callback borrows name, so it is usable only during this pick; snprintf cuts a
        // message longer than 127 characters rather than overrun the buffer.
        const auto tooFew = [name](int count) {
            char message[128];
            std::snprintf(message, sizeof message,
                          "%s contains %d vertices.\nThis is too few to allow for a vertex deletion.", name,
                          count);
            MessageBox(terrainMainWindow(), message, "Too few vertices", MB_OK | MB_ICONERROR);
        };
        return stringsDeleteVertexAt(file, path, name, index, tooFew);
    });
}
