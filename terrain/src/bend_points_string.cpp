// A line chain made into a terrain string (STRINGSLONGEXTRACT): the listed
// bend points become the vertices of a new string, selected in its family,
// under the name the user gave.

#include <climits>
#include <cmath>
#include <cstdio>

#include "bend_points.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr char kOrdinaryVertex = 's';

// Down to the whole millimetre; a sum within 10 nm below one counts as it, as
// plan distances between decimal coordinates fall that hair short in binary
// (5 m came out 4.999).
double DownToMillimetre(double metres) {
    return std::floor(metres * 1000 + 1e-5) / 1000;
}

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
            chainage = DownToMillimetre(chainage + std::hypot(point.y - previous.y, point.x - previous.x));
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

int WriteString(const char* name, const char* path) {
    FILE* file = coreFileExist(path) ? coreFileOpen(path, "r+b") : nullptr;
    if (file == nullptr)
        return 0;
    dbfResetStringFile(file, path);
    dbfStringClearSelection();
    coreSetJobDefault("TerrainStrings", "Selected", path);
    STR_HEADER header{};
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "%s", name);
    header.master = 0;
    header.selected = 1;  // the new string is its family's selected one
    const std::uint32_t position = dbfAddStringHeader(&header, file, path);
    UI_LIST vertices(dbfStringCompareFunc);
    FillVertices(vertices);
    const int written = dbfAddStringData(position, &vertices, 0, file);
    vertices.Destroy();
    coreFileClose(file);
    return written;
}

}  // namespace

int terrainCreateStringFromBends() {
    dbfDispStatus("Creating string ...", 4);
    const char* name = terrainFamilies().strings.name;
    char path[PATH_MAX] = "";
    int written = 0;
    if (dbfTerrainStringsFile(name, path) != 0)
        written = WriteString(name, path);
    if (written != 0)
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    dbfStringsClose();
    dbfDispStatus(nullptr, 5);
    return written;
}
