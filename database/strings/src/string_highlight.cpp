#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"

namespace {

// The next vertex of the walk: the next (forward) or previous active vertex,
// wrapping round the list; the end vertex stops the walk even when it is
// inactive, so that the walk always ends.
CVertexEle* Step(const UI_LIST& vertices, CVertexEle* at, bool forward, const CVertexEle* end) {
    UI_ELEMENT* e = at;
    for (int i = 0; i < vertices.Count(); ++i) {
        e = forward ? e->Next() : e->Previous();
        if (e == nullptr) {
            e = forward ? vertices.First() : vertices.Last();
        }
        auto* v = static_cast<CVertexEle*>(e);
        if (v == end || v->m_active != 0) {
            return v;
        }
    }
    return nullptr;
}

}  // namespace

void dbfHighlightString(FILE* file, const char* name, int from, int to, int forward, long pen) {
    CCadWindow* window = dbfCadWindow();
    if (window == nullptr) {
        return;
    }
    float width = 0.0f;
    if (pen == 0) {
        pen = coreGetDefaultInt("Terrain", "PerimPen", 3);
        width = 1.0f;
    }
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    UI_LIST vertices;
    if (position == 0 || dbfGetStringData(position, &vertices, 1, 0, file) == 0) {
        return;
    }
    const bool whole = from == 0 && to == 0;
    if (whole) {
        to = vertices.Count() - 1;
        forward = 1;
    }
    auto* start = static_cast<CVertexEle*>(vertices.Get(from));
    auto* end = from < 0 || to < 0 ? nullptr : static_cast<CVertexEle*>(vertices.Get(to));
    if (start == nullptr || end == nullptr) {
        return;
    }
    // The CAD window takes the points as (y, x).
    auto draw = [&](const CVertexEle& a, const CVertexEle& b) {
        window->gsDisplayLine(a.m_y, a.m_x, b.m_y, b.m_x, pen, 0, width, "");
    };
    for (CVertexEle* at = start; at != end;) {
        CVertexEle* next = Step(vertices, at, forward != 0, end);
        if (next == nullptr) {
            break;
        }
        draw(*at, *next);
        at = next;
    }
    if (whole && dbfIsStringClosed(file) != 0) {
        draw(*static_cast<CVertexEle*>(vertices.First()), *static_cast<CVertexEle*>(vertices.Last()));
    }
}
