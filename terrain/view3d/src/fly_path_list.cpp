// The route's control points: the list kept from the command's start until
// the file is written, and a clicked point added to it.

#include <cmath>

#include "fly_path.h"
#include "view3d_dialog_runners.h"
#include "terrain_families.h"

std::unique_ptr<UI_LIST>& terrainFlyPathList() {
    static std::unique_ptr<UI_LIST> list;
    return list;
}

bool terrain3DPathAddPoint(double x, double y, double level, FlyElement*& previous, double& distance) {
    if (std::fabs(level) <= 1e-12)
        level = terrain3DPathGroundLevel(x, y);
    if (std::fabs(level) <= 1e-12 && terrainFlyHeightDialog(level) == 0)
        return false;
    if (previous != nullptr)
        distance += std::hypot(x - previous->m_x, y - previous->m_y);
    std::unique_ptr<UI_LIST>& list = terrainFlyPathList();
    if (!list)
        list = std::make_unique<UI_LIST>();
    auto* point = new FlyElement(distance, x, y, level + terrainFamilies().view3D.eyeHeight);
    list->Add(point);
    previous = point;
    return true;
}
