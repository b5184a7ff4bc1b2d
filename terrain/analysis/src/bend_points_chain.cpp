// Bend points along a line chain of the terrain model: from a point, the
// first usable line of each point (own lines before back references) leads
// on. A chain that comes back to a point already met (a closed chain, or a
// damaged one that loops) ends there, closing the list once, as a walk round
// it would otherwise never end.

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "bend_points.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "long_extract_screen.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The point the chain goes on to from point, not back to previous; names
// must pass patterns unless it is null. 0 where the chain ends.
std::uint32_t NextOnChain(const SURVCOORD& point, std::uint32_t previous, const char* patterns) {
    std::uint32_t refs[kOwnLines + kShadowLines];
    std::copy(std::begin(point.lines), std::end(point.lines), refs);
    std::copy(std::begin(point.shadows), std::end(point.shadows), refs + kOwnLines);
    for (const std::uint32_t ref : refs) {
        if (ref == 0 || ref == previous)
            continue;
        if (patterns == nullptr)
            return ref;
        SURVCOORD other{};
        if (dbfGrabCoord(other, ref) && dbfNameFilter(other.name, patterns) != 0)
            return ref;
    }
    return 0;
}

}  // namespace

void terrainBendPointsFromLine(std::uint32_t start) {
    auto& list = terrainFamilies().longSectionSettings.bendPoints;
    list.clear();
    NAMEFILT filter{};
    if (dbfGetTerrainFilter(filter) == 0)
        dbfResetFilter(filter);
    const char* patterns = &filter.include[0][0];
    std::unordered_set<std::uint32_t> listed;
    std::uint32_t current = start, previous = 0;
    while (current != 0 && list.size() < static_cast<std::size_t>(kMostBendPoints)) {
        list.push_back(static_cast<std::int32_t>(current));
        SURVCOORD point{};
        if (!listed.insert(current).second || !dbfGrabCoord(point, current))
            return;
        const std::uint32_t next = NextOnChain(point, previous, patterns);
        previous = current;
        current = next;
    }
    if (current != 0)
        InfoMessage("Long section will be truncated due to bend point overflow", terrainMainWindow());
}

void terrainListStringChainages(std::uint32_t start) {
    int& escape = terrainFamilies().longSection.escape;
    std::unordered_set<std::uint32_t> listed;
    double chainage = 0;
    std::uint32_t current = start, previous = 0;
    SURVCOORD point{};
    while (current != 0 && dbfCheckEscape(escape, 1) == 0 && dbfGrabCoord(point, current)) {
        terrainWriteBendPoint(chainage, point, point.z);
        if (!listed.insert(current).second)
            return;
        const std::uint32_t next = NextOnChain(point, previous, nullptr);
        SURVCOORD to{};
        if (next == 0 || !dbfGrabCoord(to, next))
            return;
        double distance = 0, direction = 0;
        coreSurvJoin(point.x, point.y, to.x, to.y, distance, direction);
        chainage += distance;
        terrainLongSectionDrawLine(point.y, point.x, to.y, to.x);
        previous = current;
        current = next;
    }
}
