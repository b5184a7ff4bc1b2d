// STRINGSVERTEXEDIT's picks, each vertex shown at the cursor and asked in
// "Edit Vertex".

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "string_dialog_runners.h"
#include "string_vertex_edit.h"
#include "string_vertex_picks.h"
#include "terrain_state.h"

namespace {

constexpr char kPrompt[] = "Indicate near vertex to edit. (Escape to stop)";

}  // namespace

int stringsEditVertex() {
    return stringsForEachPickedVertex(kPrompt, [](FILE* file, const char* path, const char* name, int index) {
        // The cursor stands on the vertex while its values are asked.
        const auto ask = [name](CVertexEle& vertex, int absolute) {
            if (CCadWindow* cad = terrainState().cad)
                cad->gsSetCurrCoord(vertex.m_y, vertex.m_x);
            return terrainStringEditVertexDialog(name, &vertex, absolute) != 0;
        };
        return stringsEditVertexAt(file, path, name, index, ask) ? VertexPickOutcome::Changed
                                                                 : VertexPickOutcome::Unchanged;
    });
}
