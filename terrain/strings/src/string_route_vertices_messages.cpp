// The drape as the commands run it: a segment without a ground profile
// told in a box.

#include "platform/ui/message_box.h"
#include "string_route_vertices.h"
#include "terrain_state.h"

void stringsDrapeOnSurface(UI_LIST& vertices, std::uint16_t surface, double constant, bool closed) {
    stringsDrapeVertices(vertices, surface, constant, closed, [] {
        MessageBox(terrainMainWindow(), "Unable to extract long section", "Error", MB_OK | MB_ICONERROR);
    });
}
