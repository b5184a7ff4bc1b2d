#pragma once
// Vertex lists in chainage order made from short tables, for the tests of
// searches, derived strings and edits.

#include <initializer_list>
#include <vector>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

struct VertexAt {
    double chainage;
    double x;
    double y;
    double z = 0;
};

inline CVertexEle* addVertex(UI_LIST& list, const VertexAt& at) {
    auto* vertex = new CVertexEle();
    vertex->m_chainage = at.chainage;
    vertex->m_x = at.x;
    vertex->m_y = at.y;
    vertex->m_z = at.z;
    vertex->m_code = ' ';
    list.Add(vertex);
    return vertex;
}

inline void addVertices(UI_LIST& list, std::initializer_list<VertexAt> vertices) {
    for (const VertexAt& at : vertices) {
        addVertex(list, at);
    }
}

inline CVertexEle* vertexAt(const UI_LIST& list, int index) {
    return static_cast<CVertexEle*>(list.Get(index));
}

// The chainages of the active vertices.
inline std::vector<double> activeChainages(const UI_LIST& list) {
    std::vector<double> chainages;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true)) {
        if (v->m_active) {
            chainages.push_back(v->m_chainage);
        }
    }
    return chainages;
}
