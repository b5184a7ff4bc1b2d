// The vertex inserts as the CAD window runs them: the edge picked and
// confirmed, the points clicked and drawn, the interval asked.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "question_dlg.h"
#include "string_range_select.h"
#include "string_vertex_insert.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_family_settings.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPickPrompt = "Indicate near starting vertex of new range (Escape to cancel)";
constexpr const char* kPointPrompt = "Indicate position for new vertex. (Escape to cancel)";
constexpr const char* kContinue =
    "Insertions will take place on the highlighted edge and after the\nselected vertex.\nDo you want to "
    "continue?";
constexpr int kNormalMode = 13;

bool IsChainageString(const char* name) {
    return std::strncmp(name, "CHG_", 4) == 0;
}

void InsertLine(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b, long pen, short lineType,
                float width) {
    // Points hold north in x and east in y, while the window takes east first, hence the swapped
    // order.
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, pen, lineType, width, nullptr);
}

void PlotStyleLine(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    const StringEditState& s = stringsEditState();
    InsertLine(cad, a, b, s.pen, static_cast<short>(s.lineType), static_cast<float>(s.width));
}

PNT_2D_record InsertPlan(const CVertexEle& v) {
    return {v.m_x, v.m_y};
}

// The next active vertex after the one given, in list order.
CVertexEle* NextActive(CVertexEle* v) {
    return v != nullptr ? v->Next(false) : nullptr;
}

}  // namespace

// Runs one insert from pick to write: edge chosen, highlighted and confirmed, points clicked until
// Escape, then all handed over together. Nothing is written to the strings before
// stringsInsertPicked, so leaving earlier keeps them as they were.
int stringsInsertVertices() {
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    // The point list is shared, so clicks left from an earlier use must go before new ones are
    // collected.
    points.RemoveAll();
    CCadWindow* cad = terrainState().cad;
    char name[kStringNameSize + 1] = "";
    char path[264] = "";
    int index = 0;
    double distance = 0;
    if (cad == nullptr || dbfGetClosestString(kPickPrompt, true, false, name, path, index, distance) == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    stringsReadPlotStyle(name, file);
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    const bool ring = dbfIsStringClosed(file) != 0;
    // A string that cannot be read counts as having 0 vertices, so the index test below covers
    // that failure too.
    const int count =
        position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) ? vertices.Count() : 0;
    // The family file stays open while the user answers and clicks; each return from here on goes
    // through finish to close it.
    const auto finish = [&](int result) {
        stringsCloseFamilyFile();
        return result;
    };
    if (index < 0 || index >= count)
        return finish(0);
    auto* v = static_cast<CVertexEle*>(vertices.Get(index));
    // On a ring of 5 vertices, index 4 pairs with the first one; on an open string the last vertex
    // has no edge after it and the command ends. A ring of a single vertex would pair with itself,
    // which the next test rejects.
    const CVertexEle* n = ring && index == count - 1 ? static_cast<CVertexEle*>(vertices.First())
                          : index + 1 < count        ? static_cast<CVertexEle*>(vertices.Get(index + 1))
                                                     : nullptr;
    if (n == nullptr || n == v)
        return finish(0);
    cad->gsSetCurrCoord(v->m_y, v->m_x);
    InsertLine(*cad, InsertPlan(*v), InsertPlan(*n), terrainPerimPen(), 0, 1.0f);
    if (MessageBox(terrainMainWindow(), kContinue, "Continue", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // The highlight is already on the screen, so declining needs a full redraw to take it off.
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
        return finish(0);
    }
    // n is the neighbour in the list, active or not, and gives the edge its length; next is the
    // following active vertex and bounds what is cleared below a master. On a ring's closing edge
    // next is null although n is not.
    const CVertexEle* next = NextActive(v);
    StringParentPoint parent;
    if (!IsChainageString(name))
        parent = stringsParentPointOf(*v, file, header);
    PNT_2D_record last = InsertPlan(*v);
    for (;;) {
        double east = 0, north = 0;
        if (cad->gsGetPointFromUser(kPointPrompt, &east, &north) != 0)
            break;
        // The window returns east and north, and the point is stored north first.
        const PNT_2D_record click{north, east};
        points.Add(click);
        PlotStyleLine(*cad, last, click);
        last = click;
    }
    // The draw mode is set back before the empty check, so that cancelling without a click
    // restores it as well.
    cad->gsSetDrawMode(kNormalMode);
    if (points.IsEmpty())
        return finish(0);
    // This closes the drawn line only; next is not added to the points.
    if (next != nullptr)
        PlotStyleLine(*cad, last, InsertPlan(*next));
    const int inserted = stringsInsertPicked(file, path, name, header, *v, *n, next, parent, points);
    return finish(inserted);
}

int stringsMultipleInsertRange() {
    StringRange range;
    if (stringsSelectRange(kRangeMultipleInsert, range, 1,
                           "Indicate near first vertex of the range to change (Escape to cancel)",
                           "Indicate near second vertex of the range to change (Escape to cancel)") == 0)
        return 0;
    // Both dialogs come up while stringsMultipleInsertIn holds the family file open. The refusal
    // is decided first, so the interval is asked only for a string that can be densified.
    const MultipleInsertCalls calls{
        [] {
            MessageBox(terrainMainWindow(),
                       "This function is applicable only for master strings with no child strings", "Error",
                       MB_OK | MB_ICONERROR);
        },
        [](double& interval) { return terrainAskQuestion("Insert vertices", "Chainage interval", &interval) != 0; },
    };
    return stringsMultipleInsertIn(range, calls);
}
