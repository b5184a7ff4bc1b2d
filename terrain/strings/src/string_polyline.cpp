#include "string_polyline.h"

#include <climits>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "string_dialog_runners.h"
#include "string_define_dlg.h"
#include "string_route_store.h"
#include "string_route_vertices.h"
#include "strings_family_file.h"
#include "strings_vertices.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Indicate polyline to process (Escape to stop)";
constexpr short kPolyline = 36;
constexpr short kStraight = 0;
constexpr short kClockwise = 1;
constexpr int kIndexOutOfRange = -5;

struct PolylineHead {
    bool closed = false;
    short count = 0;
    short layer = 0;
    char layerName[64] = "";
};

void Error(const char* text) {
    ErrorMessage(text, terrainMainWindow());
}

// The polyline in the prim buffer: its closed flag, vertex count and layer.
bool ReadHead(CCadWindow& cad, PolylineHead& head) {
    short spline = 0, closed = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    if (cad.gsGetPolylineheader(spline, closed, first, second, width, carried, head.count) != 0) {
        Error("Bad type returned from CAD");
        return false;
    }
    head.closed = closed != 0;
    short type = 0, mark = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float primWidth = 0;
    const bool prim =
        cad.gsGetPrimHeader(type, identifier, mark, head.layer, pen, lineType, primWidth, fill, symbol) == 0;
    short visibility = 0, lock = 0, layerLineType = 0;
    long layerPen = 0;
    float layerWidth = 0, magnificationX = 0, magnificationY = 0;
    if (!prim || cad.gsGetLayerDefIndex(head.layer, head.layerName, &visibility, &lock, &layerPen,
                                        &layerLineType, &layerWidth, &magnificationX, &magnificationY) != 0) {
        Error("Bad layer returned from CAD");
        return false;
    }
    return true;
}

// One vertex of the polyline: its plan point and kind; the read's result.
int ReadVertex(CCadWindow& cad, short index, PNT_2D_record& at, short& kind) {
    float startWidth = 0, endWidth = 0, third = 0;
    return cad.gsGetPolyvertex(index, at.x, at.y, startWidth, endWidth, third, kind);
}

// A failed read told; true when reading goes on with the next index.
bool GoesOnAfter(int read, int index) {
    if (read == kIndexOutOfRange) {
        char text[64];
        std::snprintf(text, sizeof text, "Bad vertex type for vertex %d", index);
        Error(text);
        return true;
    }
    Error("Could not get polyline info");
    return false;
}

// The string's vertices along the polyline, an arc vertex taking the arc
// from the point before it round its centre to the vertex after it; the
// last one of a closed polyline (as drawn, of more than two vertices) to the
// first vertex.
void BuildVertices(CCadWindow& cad, short count, bool closed, UI_LIST& vertices) {
    const bool wraps = closed && count > 2;
    StringRouteBuild build;
    // Its own flag: a vertex on a grid axis is a previous point like any other.
    bool hasPrevious = false;
    PNT_2D_record previous{};
    for (short i = 0; i < count; ++i) {
        CWaitCursor wait;
        PNT_2D_record at{};
        short kind = 0;
        const int read = ReadVertex(cad, i, at, kind);
        if (read != 0) {
            if (GoesOnAfter(read, i))
                continue;
            return;
        }
        const bool last = i == count - 1;
        if (kind == kStraight || (last && !wraps) || !hasPrevious) {
            stringsAddLineVertex(build, at, vertices);
        } else {
            PNT_2D_record end{};
            short endKind = 0;
            const short after = last ? 0 : static_cast<short>(i + 1);
            const int next = ReadVertex(cad, after, end, endKind);
            if (next != 0) {
                if (GoesOnAfter(next, after))
                    continue;
                return;
            }
            CSegEle arc;
            arc.start = previous;
            arc.centre = at;
            arc.end = end;
            arc.clockwise = kind == kClockwise ? 1 : 0;
            stringsAddArcVertices(build, arc, vertices);
            // A whole circle's walk stops short of its end, the point it
            // started from; the string comes back to it like any arc's end.
            if (build.hasPrevious && stringsSamePoint(arc.start, arc.end) &&
                !stringsSamePoint(build.previous, end))
                stringsAddLineVertex(build, end, vertices);
            at = end;
            ++i;
        }
        previous = at;
        hasPrevious = true;
    }
}

PNT_2D_record PlanOf(const UI_ELEMENT* e) {
    const auto* v = static_cast<const CVertexEle*>(e);
    return {v->m_y, v->m_x};
}

// Ends that meet lose the last vertex; such a route, or a closed polyline,
// becomes a ring. Whether it did.
bool CloseRoute(UI_LIST& vertices, bool closed, FILE* file) {
    UI_ELEMENT* first = vertices.First();
    UI_ELEMENT* last = vertices.Last();
    if (first != nullptr && last != first && stringsSamePoint(PlanOf(first), PlanOf(last))) {
        // Subtract answers the element after it, not the element.
        vertices.Subtract(last);
        delete last;
        closed = true;
    }
    if (closed)
        stringsCloseList(vertices, file);
    return closed;
}

// The polyline in the prim buffer made the new family's master string; the
// vertices' write, -1 when it ended before writing.
int ConvertPolyline(CCadWindow& cad, const PolylineHead& head) {
    StringSettings& s = terrainFamilies().strings;
    std::snprintf(s.name, sizeof s.name, "%.*s", static_cast<int>(sizeof s.name - 1), head.layerName);
    if (terrainDefineStringDialog(CDefineStringDlg::kPolyline) != 1)
        return -1;
    dbfDispStatus("Creating string ...", 4);
    char path[PATH_MAX] = "";
    FILE* file = dbfTerrainStringsFile(s.name, path) != 0 ? stringsOpenFamilyFile(path) : nullptr;
    if (file == nullptr) {
        dbfDispStatus(nullptr, 5);
        return -1;
    }
    stringsSetSelected(path);
    STR_HEADER header{};
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "%s", s.name);
    header.master = 0;
    header.selected = 1;
    const std::uint32_t position = dbfAddStringHeader(&header, file, path);

    UI_LIST vertices(dbfStringCompareFunc);
    BuildVertices(cad, head.count, head.closed, vertices);
    const bool ring = CloseRoute(vertices, head.closed, file);
    if (s.heightMode == kStringHeightSurface)
        stringsDrapeOnSurface(vertices, s.surface, s.constant, ring);
    const int written = position != 0 ? dbfAddStringData(position, &vertices, 0, file) : 0;
    vertices.Destroy();
    stringsCloseFamilyFile();
    dbfStringsClose();
    dbfDispStatus(nullptr, 5);
    return written != 0 ? 1 : 0;
}

// The polyline's own lines would hide the string drawn over them.
void OfferToHideLayer(CCadWindow& cad, const PolylineHead& head) {
    if (head.layer == cad.gsGetCurrentLayer())
        return;
    char text[320];
    std::snprintf(
        text, sizeof text,
        "The cad lines of the polyline will obscure the drawing of the string.\nTo avoid this, you can "
        "make the cad layer not visible.\n\nDo you want to make layer %s not visible?",
        head.layerName);
    if (MessageBox(terrainMainWindow(), text, "Set layer visibility", MB_YESNO | MB_ICONQUESTION) == IDYES)
        cad.gsSetLayerVisibility(head.layer, 0, 0);
}

}  // namespace

int stringsPolylineToString() {
    CCadWindow* window = terrainState().cad;
    if (window == nullptr)
        return 0;
    CCadWindow& cad = *window;
    int result = 0;
    double x = 0, y = 0;
    while (cad.gsGetPointFromUser(kPrompt, &x, &y) == 0) {
        if (cad.gsNearestPrim(kPolyline, x, y) != kPolyline) {
            Error("Could not get polyline info");
            continue;
        }
        PolylineHead head;
        if (!ReadHead(cad, head))
            continue;
        const int written = ConvertPolyline(cad, head);
        if (written < 0)
            continue;
        result = written;
        OfferToHideLayer(cad, head);
        cad.gsRefresh();
    }
    stringsCloseFamilyFile();
    coreFlushJobDefault();
    cad.gsSetPrompt("");
    return result;
}
