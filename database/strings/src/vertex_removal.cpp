/*
 * Subtract hands back the following element, so the caller's walk can go on after the delete.
 */
#include "vertex_removal.h"

#include "database/strings/string_records.h"

CVertexEle* dbfRemoveVertex(UI_LIST& vertices, CVertexEle* vertex) {
    auto* following = static_cast<CVertexEle*>(vertices.Subtract(vertex));
    delete vertex;
    return following && !following->m_active ? following->Next(false) : following;
}
