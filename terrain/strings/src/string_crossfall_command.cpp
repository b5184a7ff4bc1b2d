// The crossfall as the CAD window runs it: the top edge and the range picked,
// the grade asked, the edge and each vertex's perpendicular drawn.

#include <climits>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "question_dlg.h"
#include "string_crossfall.h"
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
    // Without a CAD window nothing is drawn, and the height calculation goes on regardless.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplayLine(y1, x1, y2, x2, terrainState().defaultPen, 0, 0.0f, nullptr);
}

// The callbacks that tie stringsCrossfallApply to the screen. A zero answer from the grade
// question becomes false, which ends the crossfall before any vertex is changed.
const CrossfallCalls kCalls{
    [](double& grade) { return terrainAskQuestion("Crossfall", "Crossfall grade (%)", &grade) != 0; },
    [](const PNT_3D_record& t1, const PNT_3D_record& t2) { DrawLine(t1.x, t1.y, t2.x, t2.y); },
    [](const CVertexEle& vertex, const PNT_2D_record& foot) { DrawLine(vertex.m_x, vertex.m_y, foot.x, foot.y); },
};

// Loads the string that holds the first pick and asks for the second vertex among that string's
// own vertices, so both ends of the edge come from one string. k1 is an index into that list. t1
// and t2 are set only on success. The returns here leave the family file open and the list filled;
// PickTopEdge cleans up after all of them.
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
    // The window takes across before up, so the vertex's y goes first.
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
    // The points are copied into the caller's records, because the vertices themselves go when
    // PickTopEdge destroys the list.
    t1 = stringsVertexPoint(first);
    t2 = stringsVertexPoint(static_cast<const CVertexEle*>(vertices.Get(k2)));
    return 1;
}

// 1 when the top edge was given by two different vertices of one string.
int PickTopEdge(PNT_3D_record& t1, PNT_3D_record& t2) {
    char name[kStringNameSize + 1] = "";
    char path[PATH_MAX] = "";
    int k1 = 0;
    double distance = 0;
    if (dbfGetClosestString(kFirstEdgePrompt, true, false, name, path, k1, distance) == 0)
        return 0;
    UI_LIST vertices(dbfStringCompareFunc);
    // The result is kept so that the file is closed and the list emptied whether or not an edge
    // was given.
    const int given = PickEdgeIn(name, path, k1, vertices, t1, t2);
    stringsCloseFamilyFile();
    vertices.Destroy();
    return given;
}

}  // namespace

// The one-vertex form, with the perpendicular drawn at once. The line can be drawn after the
// height is set, since stringsCrossfallHeight leaves the vertex's plan position alone.
void stringsCrossfallVertex(CVertexEle& vertex, const PNT_3D_record& t1, const PNT_3D_record& t2,
                            double grade, bool follow) {
    PNT_2D_record foot{};
    stringsCrossfallHeight(vertex, t1, t2, grade, follow, foot);
    DrawLine(vertex.m_x, vertex.m_y, foot.x, foot.y);
}

// Runs the command in the order edge, range, grade. The edge's family file is closed again before
// the range is picked, so the range may lie in the same family or in another one.
int stringsCrossfallRange() {
    PNT_3D_record t1{}, t2{};
    if (PickTopEdge(t1, t2) == 0)
        return 0;
    StringRange range;
    if (stringsSelectRange(kRangeCrossfall, range, 1, kFirstRangePrompt, kSecondRangePrompt) == 0)
        return 0;
    UI_LIST vertices(dbfStringCompareFunc);
    // stringsCrossfallApply leaves closing the file to its caller even when it returns 0, for
    // instance after Cancel of the grade, so the two calls below must follow every outcome.
    const int changed = stringsCrossfallApply(range, t1, t2, vertices, kCalls);
    stringsCloseFamilyFile();
    vertices.Destroy();
    return changed;
}
