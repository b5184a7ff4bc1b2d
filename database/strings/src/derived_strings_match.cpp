#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "derived_vertices.h"
#include "vertex_removal.h"

namespace {

bool foundIn(UI_LIST* vertices, double chainage, int& index) {
    int found = 0;
    index = dbfBinarySearch(vertices, chainage, found);
    return found != 0;
}

// Each parent chainage the child lacks gets a copy of the parent vertex whose
// offset is to be interpolated, unless the search lands on an independent
// vertex or a gap.
void addMissingChainages(UI_LIST* parent, UI_LIST* child) {
    for (auto* vertex = static_cast<CVertexEle*>(parent->First()); vertex; vertex = vertex->Next(false)) {
        if (!vertex->m_active) {
            continue;
        }
        int index = 0;
        if (foundIn(child, vertex->m_chainage, index) || index < 0) {
            continue;
        }
        const auto* landing = static_cast<CVertexEle*>(child->Get(index));
        if (landing && landing->m_code != kIndependentVertex && !landing->m_gap) {
            auto* added = new CVertexEle(vertex);
            added->m_offset = kNotSet;
            child->Add(added);
        }
    }
}

// Child vertices at chainages the parent lacks go, independent ones stay.
void removeExtraChainages(UI_LIST* parent, UI_LIST* child) {
    auto* vertex = static_cast<CVertexEle*>(child->First());
    while (vertex) {
        int index = 0;
        if (foundIn(parent, vertex->m_chainage, index) || vertex->m_code == kIndependentVertex) {
            vertex = vertex->Next(false);
            continue;
        }
        vertex = dbfRemoveVertex(*child, vertex);
    }
}

}  // namespace

void dbfUpdateChildList(UI_LIST* parent, UI_LIST* child) {
    if (!parent || !child) {
        return;
    }
    addMissingChainages(parent, child);
    removeExtraChainages(parent, child);
}
