// Storing a long section's points into the current road: each point a
// chainage record of its own kind (5 a named point, 6 a profile point)
// holding a one-point section on the road layer.

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/long_section.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "long_extract.h"
#include "long_extract_road.h"
#include "terrain_families.h"

namespace {

constexpr std::uint8_t kNamedPointKind = 5;
constexpr std::uint8_t kProfilePointKind = 6;
constexpr std::size_t kExtraNameAt = 4;  // the name's place in the extra data (offset 17)
constexpr std::size_t kNameLength = 16;

// The caller supplies the way of asking, so this code needs no window of its own.
bool Asked(bool (*agrees)(const char*, const char*), const char* format, const char* caption, int road) {
    char question[64];
    std::snprintf(question, sizeof question, format, road);
    return agrees(question, caption);
}

// The chainage's record of that kind with a section of one point.
bool StorePoint(double chainage, std::uint8_t kind, const double* plan, double elevation, bool ground = true) {
    CHGBASE record;  // given whole by the insert
    const unsigned number = dbfInsertChainage(chainage, &record);
    if (number == 0)
        return false;
    record.labelKind = kind;
    // Profile points pass no plan position and leave the record's y and x as the insert gave them.
    if (plan != nullptr) {
        record.y = plan[0];
        record.x = plan[1];
    }
    if (dbfStoreChg(number, &record) == 0)
        return false;
    // Only the one point is read: the section's other places are not cleared.
    XSECTION section;
    section.capacity = kSectionCapacity;
    section.chainage = record.chainage;
    section.count = 1;
    section.points[0] = SECTMEM{0, ground ? elevation : 0, 0, static_cast<signed char>(ground ? 0 : kNoGroundCode)};
    return dbfStoreSect(record.chainage, static_cast<short>(terrainFamilies().longSectionSettings.roadLayer),
                        &section) != 0;
}

}  // namespace

// Yes to the first question keeps the road's data. No leads to the overwrite question, and a
// second No returns before anything is closed or deleted.
bool terrainLongSectionOpenRoad(bool (*agrees)(const char* question, const char* caption)) {
    const int road = dbfCurrentRoadNumber();
    if (!Asked(agrees, "Add section to road %d", "Add Section", road)) {
        if (!Asked(agrees, "OK to overwrite road %d", "Overwrite", road))
            return false;
        // The road is closed first so that its section file is not deleted while open.
        dbfRoadClose();
        char work[PATH_MAX] = "";
        dbfWorkFileName(work, kWorkRoadSections);
        if (work[0] != 0)
            coreFileDelete(work);
    }
    return dbfRoadOpen() != 0;
}

namespace {

bool Storing() {
    const LongSectionRun& run = terrainLongSectionRun();
    return run.storing && !run.roadFailed;
}

bool StoreRoadPoint(const LongRoadPoint& point) {
    if (!point.named)
        return StorePoint(point.chainage, kProfilePointKind, nullptr, point.elevation);
    const double plan[2] = {point.y, point.x};
    if (!StorePoint(point.chainage, kNamedPointKind, plan, point.elevation, point.ground))
        return false;
    // The extra data is looked up by the rounded chainage. A point that has none still counts as
    // stored, only without its name there.
    const double stored = dbfRoundChg(point.chainage);
    CHGDATA extra{};
    if (dbfGrabExtra(stored, &extra) == 0)
        return true;
    char* field = reinterpret_cast<char*>(extra.data + kExtraNameAt);
    // Seventeen bytes are cleared and at most sixteen copied, so the name stays terminated: one of
    // 20 characters keeps its first 16.
    std::memset(field, 0, kNameLength + 1);
    std::strncpy(field, point.name.c_str(), kNameLength);
    return dbfStoreExtra(stored, &extra) != 0;
}

void Store(const LongRoadPoint& point) {
    if (!Storing())
        return;
    LongSectionRun& run = terrainLongSectionRun();
    // While holding, the point is remembered as well as stored, so that
    // terrainLongSectionStoreHeldAgain can repeat it.
    if (run.holding)
        run.held.push_back(point);
    StoreRoadPoint(point);
}

}  // namespace

void terrainStoreBendPoint(double chainage, const char* name, double y, double x, double elevation, bool ground) {
    Store(LongRoadPoint{chainage, true, name, y, x, elevation, ground});
}

void terrainStoreLongPoint(double chainage, double elevation) {
    Store(LongRoadPoint{chainage, false, {}, 0, 0, elevation});
}

void terrainLongSectionStoreHeldAgain() {
    LongSectionRun& run = terrainLongSectionRun();
    // The points go straight to StoreRoadPoint, because Store could append to run.held while this
    // loop walks it. The first failure ends the loop, and roadFailed, set last, makes Storing
    // refuse later points.
    if (!run.roadFailed)
        for (const LongRoadPoint& point : run.held)
            if (!StoreRoadPoint(point))
                break;
    run.held.clear();
    run.roadFailed = true;
}
