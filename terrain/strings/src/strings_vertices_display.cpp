// The nearest vertex found for a pick, the CAD cursor put on it.

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "strings_vertices.h"
#include "terrain_state.h"

int stringsNearestVertex(const PNT_2D_record& point, UI_LIST& vertices) {
    const int nearest = stringsNearestVertexIndex(point, vertices);
    if (nearest >= 0)
        if (const auto* found = static_cast<const CVertexEle*>(vertices.Get(nearest)))
            if (CCadWindow* cad = terrainState().cad)
                cad->gsSetCurrCoord(found->m_y, found->m_x);
    return nearest;
}
