#include "string_crossfall.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "question_dlg.h"
#include "string_chainage_child.h"
#include "string_range.h"
#include "string_range_select.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "strings_vertices.h"
#include "terrain_state.h"

namespace {

constexpr char kFirstEdgePrompt[] = "Indicate near first vertex for top range (Escape to cancel)";
constexpr char kSecondEdgePrompt[] = "Indicate near second vertex for top range (Escape to cancel)";
constexpr char kFirstRangePrompt[] = "Indicate near first vertex of the range to change (Escape to cancel)";
constexpr char kSecondRangePrompt[] = "Indicate near second vertex of the range to change (Escape to cancel)";

// World lines run across (the strings' y) and up (their x).
void DrawLine(double x1, double y1, double x2, double y2) {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplayLine(y1, x1, y2, x2, terrainState().defaultPen, 0, 0.0f, nullptr);
}

// The height change follows the new height. A vertex the recalculation
// places by its grade would move in plan once it has a height change: it
// keeps the offset its grade put it at and rises by the height change alone.
void FollowHeight(CVertexEle& vertex, double z) {
    const double grade = vertex.m_grade, change = vertex.m_heightChange;
    if (std::fabs(grade) <= 1e-12 || vertex.m_code == 'z') {
        vertex.m_heightChange = static_cast<float>(change + (z - vertex.m_z));
        return;
    }
    double parentZ = vertex.m_z - change;
    if (std::fabs(change) > 1e-12)
        vertex.m_offset = static_cast<float>(change * 100.0 / grade);
    else
        parentZ = vertex.m_z - std::fabs(vertex.m_offset) * grade / 100.0;
    vertex.m_grade = 0;
    vertex.m_heightChange = static_cast<float>(z - parentZ);
}

int PickEdgeIn(const char* name, const char* path, int k1, UI_LIST& vertices, PNT_3D_record& t1,
               PNT_3D_record& t2) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    dbfResetStringFile(file, path);
    stringsReadPlotStyle(name, file);
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return 0;
    const auto* first = static_cast<const CVertexEle*>(vertices.Get(k1));
    CCadWindow* cad = terrainState().cad;
    if (first == nullptr || cad == nullptr)
        return 0;
    cad->gsSetCurrCoord(first->m_y, first->m_x);
    double east = 0, north = 0;
    if (cad->gsGetPointFromUser(kSecondEdgePrompt, &east, &north) != 0)
        return 0;
    const int k2 = stringsNearestVertex(PNT_2D_record{east, north}, vertices);
    if (k2 < 0)
        return 0;
    if (k2 == k1) {
        MessageBox(terrainMainWindow(),
                   "You need to specify two different points to indicate the\ntop edge of the crossfall.",
                   "Identical points", MB_OK | MB_ICONERROR);
        return 0;
    }
    t1 = stringsVertexPoint(first);
    t2 = stringsVertexPoint(static_cast<const CVertexEle*>(vertices.Get(k2)));
    return 1;
}

int Crossfall(const StringRange& range, const PNT_3D_record& t1, const PNT_3D_record& t2, UI_LIST& vertices) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    FILE* file = stringsOpenFamilyString(range.path, range.name, header, position, vertices);
    if (file == nullptr)
        return 0;
    double grade = 0;
    if (terrainAskQuestion("Crossfall", "Crossfall grade (%)", &grade) == 0)
        return 0;
    DrawLine(t1.x, t1.y, t2.x, t2.y);
    char firstChild[kStringNameSize] = "";
    std::snprintf(firstChild, sizeof firstChild, "%.*s", static_cast<int>(sizeof header.child1),
                  header.child1);
    const bool chainageChild = std::strncmp(firstChild, "CHG_", 4) == 0;
    STR_HEADER parent{};
    const bool hasParent = dbfGetParentHeader(range.name, &parent, file) != 0;
    const bool follow = hasParent && !chainageChild;
    CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
    for (CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next())
        stringsCrossfallVertex(*v, t1, t2, grade, follow);
    if (!walk.AtEnd())
        return 0;
    dbfAddStringData(position, &vertices, 0, file);
    if (dbfGetStringHeader(range.name, &header, file) != 0) {
        header.master = 1;
        dbfAddStringHeader(&header, file, range.path);
    }
    if (firstChild[0] != '\0')
        stringsRefreshBanks(file, range.name);
    if (!hasParent && chainageChild) {
        // Edge by edge, so that the chainage string follows each segment's own grade.
        const int first = range.forward ? range.first : range.second;
        const int second = range.forward ? range.second : range.first;
        CStringRangeWalk edges(vertices, first, second, true, range.ring);
        for (const CVertexEle* from = edges.Current(); from != nullptr && !edges.AtEnd();) {
            const CVertexEle* to = edges.Next();
            if (to == nullptr)
                break;
            stringsCopyHeightsToChild(file, firstChild, &vertices, vertices.Index(from), vertices.Index(to),
                                      true);
            from = to;
        }
    }
    return 1;
}

}  // namespace

int stringsPickTopEdge(PNT_3D_record& t1, PNT_3D_record& t2) {
    char name[kStringNameSize + 1] = "";
    char path[PATH_MAX] = "";
    int k1 = 0;
    double distance = 0;
    if (dbfGetClosestString(kFirstEdgePrompt, true, false, name, path, k1, distance) == 0)
        return 0;
    UI_LIST vertices(dbfStringCompareFunc);
    const int given = PickEdgeIn(name, path, k1, vertices, t1, t2);
    stringsCloseFamilyFile();
    vertices.Destroy();
    return given;
}

void stringsCrossfallVertex(CVertexEle& vertex, const PNT_3D_record& t1, const PNT_3D_record& t2,
                            double grade, bool follow) {
    PNT_2D_record foot{}, point{vertex.m_x, vertex.m_y};
    double side = 0, t = 0;
    const double d =
        std::fabs(dbfDistToLine(PNT_2D_record{t1.x, t1.y}, PNT_2D_record{t2.x, t2.y}, point, foot, side, t));
    double along = std::hypot(foot.x - t1.x, foot.y - t1.y);
    if (t < -1e-12)
        along = -along;
    DrawLine(vertex.m_x, vertex.m_y, foot.x, foot.y);
    const double length = std::hypot(t2.x - t1.x, t2.y - t1.y);
    if (length <= 1e-12)
        return;
    const double z = t1.z + (t2.z - t1.z) * along / length + grade / 100 * d;
    if (follow)
        FollowHeight(vertex, z);
    vertex.m_z = z;
}

int stringsCrossfallRange() {
    PNT_3D_record t1{}, t2{};
    if (stringsPickTopEdge(t1, t2) == 0)
        return 0;
    StringRange range;
    if (stringsSelectRange(kRangeCrossfall, range, 1, kFirstRangePrompt, kSecondRangePrompt) == 0)
        return 0;
    UI_LIST vertices(dbfStringCompareFunc);
    const int changed = Crossfall(range, t1, t2, vertices);
    stringsCloseFamilyFile();
    vertices.Destroy();
    return changed;
}
