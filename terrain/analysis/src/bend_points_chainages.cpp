// The current road's chainages as bend points: one temporary point at each
// chainage's alignment point in the chosen range, named by its chainage, so
// that the long section keeps the road's own chainages.

#include <cstdio>

#include "bend_points.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "section_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kHalfMillimetre = 5e-4;  // chainages are kept to 0.001

bool InRange(double chainage, double start, double end) {
    return chainage >= start - kHalfMillimetre && chainage <= end + kHalfMillimetre;
}

// Records in the range without an alignment point carry no position to bend
// at: they go before the bend points are made.
void DeleteUnplacedChainages(double start, double end) {
    dbfDispStatus("Cleaning up road file", 1);
    double chainage = start;
    unsigned record = dbfFindChainage(chainage, 1);
    while (record != 0 && InRange(chainage, start, end)) {
        CHGBASE c{};
        if (dbfGrabChg(record, &c) != 0 && c.y == 0 && c.x == 0 && dbfDelChainage(chainage) != 0) {
            // The find lands on the next record, or on the one before at the end.
            const double deleted = chainage;
            record = dbfFindChainage(chainage, 1);
            if (chainage < deleted)
                record = dbfNextChainage(chainage, 1);
            continue;
        }
        record = dbfNextChainage(chainage, 1);
    }
    dbfDispStatus(nullptr, 2);
}

}  // namespace

void terrainBendPointsFromChainages() {
    LongSectionSettings& s = terrainFamilies().longSectionSettings;
    s.bendPoints.clear();
    if (terrainChainageDialog() == 0)
        return;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return;
    const double start = dbfRoundChg(s.startChainage);
    const double end = dbfRoundChg(s.stopChainage);
    DeleteUnplacedChainages(start, end);

    double chainage = start;
    unsigned record = dbfFindChainage(chainage, 1);
    terrainLongSectionRun().chainage = InRange(chainage, start, end) ? chainage : start;
    double reached = chainage;
    while (record != 0 && InRange(chainage, start, end) &&
           s.bendPoints.size() < static_cast<std::size_t>(kMostBendPoints)) {
        CHGBASE c{};
        if (dbfGrabChg(record, &c) != 0) {
            char name[17];
            std::snprintf(name, sizeof name, "%.3lf", chainage);
            terrainAddTemporaryBendPoint(name, c.y, c.x);
        }
        reached = chainage;
        record = dbfNextChainage(chainage, 1);
    }
    dbfRoadClose();
    if (s.bendPoints.size() >= static_cast<std::size_t>(kMostBendPoints) && reached < end) {
        char message[120];
        std::snprintf(message, sizeof message,
                      "Long section will be truncated at chainage %.3lf due to bend point overflow",
                      dbfRoundChg(reached));
        InfoMessage(message, terrainMainWindow());
    }
}
