/*
 * Steps through the open road's chainages and hands them one at a time to a caller's function,
 * each as a station built from the ground section, the chainage record and, for a manhole, the
 * extra data. Chainages without a ground level are passed over silently. The name and plan
 * ordinates filled in during the walk are what StoreManholeCoordinates needs to write its entry.
 */
#include "pipes/pipe_generate_road.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"

namespace {

constexpr unsigned char kManholePoint = 5;
// The manhole's name in the extra data, after the road design's first bytes.
constexpr std::size_t kNameAt = 17 - 13;
constexpr std::size_t kNameLength = 23;

double Hair(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

std::string ManholeName(double chainage) {
    CHGDATA extra{};
    if (dbfGrabExtra(chainage, &extra) == 0)
        return {};
    const char* name = reinterpret_cast<const char*>(extra.data + kNameAt);
    // A name that fills all 23 bytes has no terminator, so the scan is bounded.
    return std::string(name, strnlen(name, kNameLength));
}

}  // namespace

bool WalkPipeStations(double from, short groundLayer, const std::function<bool(const PipeRoadStation&)>& visit) {
    auto section = std::make_unique<XSECTION>();
    double chainage = from;
    unsigned record = dbfFindChainage(chainage, 0);
    // The find moves chainage to what it found, hence the check against the rounded start. Nothing
    // to walk is not an escape, so the result is true.
    if (record == 0 || chainage >= kNoChainage || chainage < dbfRoundChg(from) - Hair(from))
        return true;
    int escaped = 0;
    for (; record != 0 && chainage < kNoChainage; record = dbfNextChainage(chainage, 0)) {
        if (dbfCheckEscape(escaped, 1) != 0 || escaped != 0)
            return false;
        section->count = 0;
        section->capacity = kSectionCapacity;
        PipeRoadStation station;
        // Either failure drops this chainage only: continue still runs the loop's step to the next
        // one.
        if (dbfGrabSect(chainage, groundLayer, section.get()) == 0 ||
            dbfSectElevation(0.0, section.get(), station.ground) == 0)
            continue;
        CHGBASE point{};
        dbfGrabChg(record, &point);
        station.chainage = chainage;
        station.manhole = point.labelKind == kManholePoint;
        if (station.manhole) {
            station.name = ManholeName(chainage);
            station.x = point.x;
            station.y = point.y;
        }
        if (!visit(station))
            break;
    }
    return true;
}

void StoreManholeCoordinates(const PipeRoadStation& station) {
    // An unnamed manhole has no key: its position would go into the file as
    // a keyless line, shared by every other unnamed manhole.
    if (station.name.empty())
        return;
    char value[64];
    // y goes before x: x 500 and y 1200 are stored as 1200.000,500.000.
    std::snprintf(value, sizeof value, "%.3lf,%.3lf", station.y, station.x);
    dbfSetRoadDefault("ManHoleCoord", station.name.c_str(), value);
}
