#include "database/points/face_split.h"

#include <new>

#include "core/geometry_triangles.h"
#include "core/linked_list.h"
#include "core/messages.h"

namespace {

// Empties the list, keeping its triangles in out when given.
void TakeTriangles(link_list_hdr* list, std::vector<TRIAG_3D_record>* out) {
    while (auto* t = static_cast<TRIAG_3D_record*>(ll_delete_list_item(list, LL_FIRST, LL_FIRST))) {
        if (out != nullptr)
            out->push_back(*t);
        tg_delete_triag_3d(t);
    }
}

}  // namespace

double dbfTwiceSignedArea(const std::vector<PNT_3D_record>& corners) {
    const PNT_3D_record& o = corners[0];
    double twice = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const PNT_3D_record& a = corners[i];
        const PNT_3D_record& b = corners[i + 1];
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return twice;
}

bool dbfWalkedAsFace(const std::vector<PNT_3D_record>& corners) {
    return corners.size() >= 3 && dbfTwiceSignedArea(corners) > 1e-12;
}

tFaceSplitter::tFaceSplitter() : m_list(ll_create_list()) {}

tFaceSplitter::~tFaceSplitter() {
    if (m_list != nullptr) {
        TakeTriangles(m_list, nullptr);
        ll_purge_list(m_list);
    }
}

bool tFaceSplitter::Size(std::size_t count) {
    if (m_list == nullptr)
        return false;
    try {
        m_corners.resize(count);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Memory allocation error");
        return false;
    }
    return true;
}

bool tFaceSplitter::Split(std::vector<TRIAG_3D_record>& out) {
    out.clear();
    if (tg_decomposepoly3d(m_corners.data(), static_cast<int>(m_corners.size()), 2147483647.0, m_list) == 0) {
        TakeTriangles(m_list, nullptr);
        return false;
    }
    TakeTriangles(m_list, &out);
    return !out.empty();
}
