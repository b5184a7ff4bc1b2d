// The route of a road: one control point at each chainage of the road's
// section file that has an alignment point and is not switched off.

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "fly_path.h"
#include "view3d_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The last chainage's point is followed this far on, so that it gets its
// frame.
constexpr double kRunOn = 0.5;

// A point that is no number (a damaged file) is no more a point than (0, 0).
bool Placed(const CHGBASE& c) {
    return std::isfinite(c.x) && std::isfinite(c.y) && (std::fabs(c.x) > 1e-12 || std::fabs(c.y) > 1e-12);
}

// Appends the usable chainages in order; false when a height was asked and
// cancelled.
bool AddChainages(std::FILE* file, SECHEAD& header, UI_LIST& list, const FlyPathLeg& showLeg) {
    const double eyeHeight = terrainFamilies().view3D.eyeHeight;
    double chainage = kFirstChainage;
    double last = -std::numeric_limits<double>::infinity();
    for (unsigned record = viewFindChainage(chainage, 1, file, header);
         record != 0 && chainage != kNoChainage; record = viewNextChainage(chainage, 1, file, header)) {
        CHGBASE c{};
        // A damaged chain that turns back on itself ends the route.
        if (viewGrabChg(record, &c, file) == 0 || !(c.chainage > last))
            break;
        last = c.chainage;
        if (!Placed(c) || c.switchedOff != 0)
            continue;
        double level = terrain3DPathGroundLevel(c.x, c.y);
        if (level == 0 && terrainFlyHeightDialog(level) == 0)
            return false;
        auto* point = new FlyElement(c.chainage, c.x, c.y, level + eyeHeight);
        const auto* before = static_cast<const FlyElement*>(list.Last());
        list.Add(point);
        if (before != nullptr && showLeg)
            showLeg(*before, *point);
    }
    return true;
}

// One more point past the last, on in the last leg's direction.
void AddRunOn(UI_LIST& list) {
    const auto* last = static_cast<const FlyElement*>(list.Last());
    const auto* before = static_cast<const FlyElement*>(last->Previous());
    const double dx = last->m_x - before->m_x, dy = last->m_y - before->m_y;
    const double length = std::hypot(dx, dy);
    const double along = length > 0 ? kRunOn / length : 0;
    list.Add(new FlyElement(last->m_distance + kRunOn, last->m_x + dx * along, last->m_y + dy * along,
                            last->m_eyeLevel));
}

}  // namespace

bool terrain3DPathFromRoad(const FlyPathLeg& showLeg) {
    dbfRoadInit(0, 0);
    dbfDispStatus("Building fly path control points", 4);
    std::unique_ptr<UI_LIST>& list = terrainFlyPathList();
    if (!list)
        list = std::make_unique<UI_LIST>();
    char road[16];
    std::snprintf(road, sizeof road, "%d", terrainFamilies().view3D.roadNumber);
    char path[MAX_PATH] = {};
    dbfFileName(path, road, 256, 0);
    bool complete = true;
    // A road without a section file has no chainages to fly along.
    if (coreFileExist(path) != 0) {
        SECHEAD header{};
        if (std::FILE* file = viewRoadOpenFile(path, header)) {
            complete = AddChainages(file, header, *list, showLeg);
            coreFileClose(file);
        }
    }
    dbfRoadClose();
    dbfDispStatus(nullptr, 5);
    if (!complete)
        return false;
    if (list->Count() < 2) {
        list.reset();
        ErrorMessage("No chainages in specified road file", terrainMainWindow());
        return false;
    }
    AddRunOn(*list);
    return true;
}
