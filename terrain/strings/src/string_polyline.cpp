#include "string_polyline.h"

#include <climits>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/wait_cursor.h"
#include "string_route_store.h"
#include "string_route_vertices.h"
#include "strings_family_file.h"
#include "strings_vertices.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr short kStraight = 0;
constexpr short kClockwise = 1;
constexpr int kIndexOutOfRange = -5;

void Error(const char* text) {
    ErrorMessage(text, terrainMainWindow());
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
void BuildVertices(const PolylineReads& reads, short count, bool closed, UI_LIST& vertices) {
    const bool wraps = closed && count > 2;
    StringRouteBuild build;
    // Its own flag: a vertex on a grid axis is a previous point like any other.
    bool hasPrevious = false;
    PNT_2D_record previous{};
    for (short i = 0; i < count; ++i) {
        CWaitCursor wait;
        PNT_2D_record at{};
        short kind = 0;
        const int read = reads.vertex(i, at, kind);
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
            const int next = reads.vertex(after, end, endKind);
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

}  // namespace

int stringsWritePolylineString(const PolylineReads& reads, short count, bool closed) {
    StringSettings& s = terrainFamilies().strings;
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
    BuildVertices(reads, count, closed, vertices);
    const bool ring = CloseRoute(vertices, closed, file);
    if (s.heightMode == kStringHeightSurface)
        stringsDrapeVertices(vertices, s.surface, s.constant, ring, reads.unextracted);
    const int written = position != 0 ? dbfAddStringData(position, &vertices, 0, file) : 0;
    vertices.Destroy();
    stringsCloseFamilyFile();
    dbfStringsClose();
    dbfDispStatus(nullptr, 5);
    return written != 0 ? 1 : 0;
}

