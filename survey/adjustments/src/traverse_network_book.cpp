/*
 * Turns the booked traverse rows into the input of the network adjustment.
 * surveyTraverseNetworkStations lists each station once as free or fixed, and
 * surveyTraverseNetworkSights uses that list to decide which observations to keep. Both take the
 * rows of set-up k to end at stations[k + 1].row, so stations needs an extra entry after the n
 * set-ups. Bad input is reported to the user and answered with an empty list or false.
 */
#include <cmath>
#include <cstring>
#include <map>

#include "core/messages.h"
#include "database/points/point_records.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_network.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"
#include "survey/fieldbooks/traverse_row.h"
#include "traverse_network_parts.h"

namespace {

// Of a name with the circular closing suffix.
constexpr std::size_t kCutName = 13;

struct StoredPoint {
    double y = 0;
    double x = 0;
};

void Refuse(const std::string& text) {
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
}

bool Observed(double value) {
    return !surveyIsZero(value);
}

}  // namespace

int surveyTraverseSetupIndex(std::string_view name, int n, const TraverseStations& stations) {
    for (int k = 0; k < n; ++k)
        if (surveyStationName(stations, k) == name)
            return k;
    return -1;
}

std::vector<NetworkStation> surveyTraverseNetworkStations(int n, const TraverseStations& stations, bool circular) {
    const int lastRow = stations[static_cast<std::size_t>(n)].row;
    // Room is made ahead from the row count and cut back to the real count at the end, because
    // later code takes the list's size as the number of stations.
    std::vector<NetworkStation> list(static_cast<std::size_t>(std::max(lastRow, 1)) + 1);
    int count = 0;
    int unknown = 0;
    // Only an answer of 0 means the name was added, so only then does the count go up.
    const auto add = [&](const std::string& name, int free) {
        const int answer = surveyAddStation(count, list, name, free, unknown);
        if (answer == 0)
            ++count;
        return answer;
    };
    add(surveyStationName(stations, 0), 0);
    std::string repeated;
    // Set-ups between the ends are added as free in traverse order, which gives the order of the
    // unknowns. They come before the sighted names, whose later adds are marked fixed.
    for (int k = 1; k < n - 1 && repeated.empty(); ++k)
        if (add(surveyStationName(stations, k), 1) != 0)
            repeated = surveyStationName(stations, k);
    std::string last = surveyStationName(stations, n - 1);
    // The suffix keeps the closing set-up from being taken as a repeat of another one. A
    // 16-character name is cut to 13 first, so that the three added characters bring it back to
    // 16.
    if (circular) {
        if (last.size() == 16)
            last.resize(kCutName);
        last += "!*c";
    }
    if (repeated.empty() && add(last, 0) != 0)
        repeated = last;
    if (!repeated.empty()) {
        Refuse("Set-up " + repeated + " occurs more than once in the traverse");
        return {};
    }
    // The answer is ignored here, since a point may be sighted many times and may also be a
    // set-up.
    for (int r = 1; r < lastRow; ++r) {
        const TraverseRow row = surveyTraverseRow(r);
        if (row.name[0] != '\0')
            add(row.name, 0);
    }
    list.resize(static_cast<std::size_t>(count));
    return list;
}

bool surveyTraverseNetworkSights(int n, const TraverseStations& stations, const std::vector<NetworkStation>& list,
                                 std::vector<TraverseNetworkSight>& sights) {
    const bool flat = traverseReduction().mode == kTraverseFlat;
    const int count = static_cast<int>(list.size());
    std::map<std::string, StoredPoint> stored;
    for (int k = 0; k < n; ++k) {
        const std::string from = surveyStationName(stations, k);
        for (int r = stations[k].row + 1; r < stations[k + 1].row; ++r) {
            const TraverseRow row = surveyTraverseRow(r);
            if (row.code == '\0' || row.name[0] == '\0')
                continue;
            TraverseNetworkSight s;
            s.setup = k;
            s.target = row.name;
            s.targetSetup = surveyTraverseSetupIndex(s.target, n, stations);
            if (s.targetSetup < 0) {
                // Each stored point is looked up once and then reused for further sights to it.
                auto found = stored.find(s.target);
                if (found == stored.end()) {
                    char key[17] = "";
                    // Copies all 17 bytes, so row.name must be at least that long.
                    std::memcpy(key, row.name, sizeof key);
                    unsigned ref = 0;
                    SURVCOORD rec{};
                    if (dbfFindName(key, ref, rec) == 0) {
                        Refuse("Point " + s.target + " is neither a set-up nor a stored point");
                        return false;
                    }
                    found = stored.emplace(s.target, StoredPoint{rec.y, rec.x}).first;
                }
                s.targetY = found->second.y;
                s.targetX = found->second.x;
            }
            s.direction = Observed(row.horizontalLeft) || Observed(row.horizontalRight);
            // A distance between two fixed stations would give a design row of zeros and is left
            // out. A direction between them is kept, as it still helps to orient the set-up.
            const bool eitherFree =
                surveyStationIsFree(count, list, from) != 0 || surveyStationIsFree(count, list, s.target) != 0;
            s.distance = Observed(row.distance) && eitherFree;
            s.mean = surveyMeanDirection(row.horizontalLeft, row.horizontalRight);
            // Outside flat mode only the slope is taken out: 100 m at 3° becomes about 99.863 m.
            s.horizontal = flat ? row.distance
                                : row.distance * std::cos(surveyVerticalAngle(row.verticalLeft, row.verticalRight));
            // Rows with neither kind of observation are dropped, so each sight kept yields one or
            // two equations.
            if (s.direction || s.distance)
                sights.push_back(std::move(s));
        }
    }
    return true;
}
