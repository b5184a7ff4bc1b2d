/*
 * Keeps the selected fences in the contour family and tells whether a point falls in one. Each
 * list entry holds its rectangle and an index into the selected names, by which the polygon is
 * fetched when needed. The names must therefore stay as they are from the preload until both are
 * forgotten together.
 */
#include "tin_contour_fences.h"

#include <cstdio>
#include <memory>

#include "contour_tracking.h"
#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/polygon_tracing.h"
#include "fence_sections.h"
#include "terrain/fence_dlg.h"
#include "terrain/tin_contours.h"
#include "terrain_families.h"

namespace {

constexpr const char* kContourFences = "Contour Fences";

// False when the fence yields no points.
bool ReadFence(const std::string& name, CArray<PNT_2D_record>& polygon) {
    return dbfGrabFence(terrainFenceSection(name, true).c_str(), polygon) > 0;
}

}  // namespace

int terrainContourFenceDialog(std::vector<std::string>& names) {
    return terrainPolygonSelectDialog(&names, kContourFences);
}

void terrainPreloadContourFences() {
    ContourFamily& family = terrainFamilies().contour;
    dbfDispStatus("Preloading selected fences...", 4);
    family.fences = std::make_unique<UI_LIST>();
    CArray<PNT_2D_record> polygon;
    for (std::size_t i = 0; i < family.fenceNames.size(); ++i) {
        auto check = std::make_unique<FenceCheck>();
        check->m_index = static_cast<int>(i);
        polygon.RemoveAll();
        ReadFence(family.fenceNames[i], polygon);
        dbfPolyToRect(polygon, &check->m_rect);
        // The list takes over the entry, so the local pointer gives it up.
        family.fences->Add(check.release());
    }
    dbfDispStatus(nullptr, 5);
}

void terrainForgetContourFences() {
    ContourFamily& family = terrainFamilies().contour;
    family.fenceNames.clear();
    family.fences.reset();
}

bool terrainContourExcluded(const PNT_2D_record& point) {
    const ContourFamily& family = terrainFamilies().contour;
    // Without a preload nothing is excluded, which is how a run without exclusions passes every
    // point.
    if (family.fences == nullptr)
        return false;
    CArray<PNT_2D_record> polygon;
    for (UI_ELEMENT* e = family.fences->First(); e != nullptr; e = e->Next()) {
        const auto* check = static_cast<const FenceCheck*>(e);
        if (!coreCheckInRect(point, check->m_rect))
            continue;
        polygon.RemoveAll();
        // A fence that yields no points here excludes nothing, and the search goes on to the next.
        if (ReadFence(family.fenceNames[static_cast<std::size_t>(check->m_index)], polygon) &&
            dbfPointInPoly(point, polygon))
            return true;
    }
    return false;
}
