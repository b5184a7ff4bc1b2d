/*
 * Walks the chainages of the stretch, reduces each bank-layer section to its outer point pairs and
 * hands the symbol callback one left and one right piece between neighbouring usable sections. The
 * pairs are carried from step to step, so the first usable section only starts the banks. The tick
 * count reaches the callback through the shared bank settings, which change during the walk and
 * are put back at its end.
 */
#include "site_roads_banks.h"

#include <array>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/point_records.h"
#include "database/site/site_bank_settings.h"
#include "database/site/site_road_settings.h"
#include "site_escape_poll.h"

namespace {

// Section points 1, 2, n - 1 and n at their plan places with their heights.
std::array<SURVCOORD, 4> EdgePoints(const tRoadView& road, int i, const XSECTION& section) {
    std::array<SURVCOORD, 4> edges{};
    const int n = section.count;
    // With n = 6 these are points 1, 2, 5 and 6. The caller's check that n is above 3 keeps the
    // indexes in range and the two pairs apart.
    const int numbers[4] = {1, 2, n - 1, n};
    char name[1] = {};
    for (int k = 0; k < 4; ++k) {
        const SECTMEM& p = section.points[numbers[k] - 1];
        const PNT_2D_record at = road.OffsetPoint(i, p.offset);
        dbfPackStruct(name, at.y, at.x, p.elevation, 0, edges[k]);
    }
    return edges;
}

}  // namespace

void dbfWalkRoadBanks(int& cancel, tRoadView& road, int layer, tRoadBankSymbol symbol, void* target) {
    const RoadRange& range = dbfRoadPlotSettings().range;
    SiteBankSettings& banks = dbfBankSettings();
    const int ticks = banks.ticks;
    const double shortPiece = banks.minLength - coreTolerance(banks.minLength);
    std::array<SURVCOORD, 4> previous{};
    bool havePrevious = false;
    double previousChainage = 0;
    for (int i = road.Find(range.start, false);
         i >= 0 && dbfInRoadStretch(road.Record(i).chainage, range.start, range.end); i = road.Next(i, false)) {
        if (dbfPollEscape(cancel) != 0)
            break;
        // The previous piece may have halved the count.
        banks.ticks = ticks;
        const double chainage = road.Record(i).chainage;
        const XSECTION& section = road.Section(i, layer);
        if (section.count > 3) {
            const std::array<SURVCOORD, 4> edges = EdgePoints(road, i, section);
            if (havePrevious) {
                if (std::fabs(chainage - previousChainage) < shortPiece)
                    banks.ticks = ticks / 2;
                symbol(previous[1], previous[0], edges[1], edges[0], target);
                symbol(previous[2], previous[3], edges[2], edges[3], target);
            }
            previous = edges;
            havePrevious = true;
        }
        previousChainage = chainage;
    }
    banks.ticks = ticks;
}
