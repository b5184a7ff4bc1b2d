/*
 * Looks a string up by name before loading its vertices, and walks a list from either end over its
 * active vertices until null.
 */
#include "intersections/string_lists.h"

#include "database/strings/strings_file.h"

std::uint32_t intersectionReadString(const char* name, UI_LIST& vertices, FILE* file) {
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position != 0)
        dbfGetStringData(position, &vertices, 0, 0, file);
    return position;
}

CVertexEle* intersectionFirst(const UI_LIST& vertices) {
    auto* first = static_cast<CVertexEle*>(vertices.First());
    // First() can return an inactive vertex, so the walk steps on from it; an empty list gives
    // null.
    return first == nullptr || first->m_active ? first : first->Next(false);
}

CVertexEle* intersectionLast(const UI_LIST& vertices) {
    auto* last = static_cast<CVertexEle*>(vertices.Last());
    return last == nullptr || last->m_active ? last : last->Previous();
}

// The vertex is dereferenced unchecked, so callers test for null first.
CVertexEle* intersectionStep(const CVertexEle* vertex, bool forward) {
    return forward ? vertex->Next(false) : vertex->Previous();
}
