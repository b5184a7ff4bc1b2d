// A line chain made into a terrain string (STRINGSLONGEXTRACT): the listed
// bend points become the vertices of a new string, selected in its family,
// under the name the user gave.

#include <cmath>

#include "bend_points.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "string_route_store.h"
#include "string_vertex_utils.h"
#include "terrain_families.h"

namespace {

constexpr char kOrdinaryVertex = 's';

// One vertex per bend point, chainages accumulated in whole millimetres.
void FillVertices(UI_LIST& vertices) {
    double chainage = 0;
    SURVCOORD previous{};
    bool first = true;
    for (const std::int32_t ref : terrainFamilies().longSectionSettings.bendPoints) {
        SURVCOORD point{};
        if (!dbfGrabCoord(point, static_cast<unsigned>(ref)))
            continue;
        if (!first)
            chainage = stringsDownToMillimetre(chainage + std::hypot(point.y - previous.y, point.x - previous.x));
        auto* vertex = new CVertexEle;
        vertex->m_chainage = chainage;
        vertex->m_x = point.x;
        vertex->m_y = point.y;
        vertex->m_z = point.z;
        vertex->m_code = kOrdinaryVertex;
        vertices.Add(vertex);
        previous = point;
        first = false;
    }
}

}  // namespace

int terrainCreateStringFromBends() {
    dbfDispStatus("Creating string ...", 4);
    UI_LIST vertices(dbfStringCompareFunc);
    FillVertices(vertices);
    const bool written = stringsStoreRoute(vertices, false);
    vertices.Destroy();
    dbfDispStatus(nullptr, 5);
    return written ? 1 : 0;
}
