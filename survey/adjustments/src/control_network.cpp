/*
 * Turns the rows of the control fieldbook into a network of named stations and the sights between
 * them. A first pass gathers the station names, a second walks each set-up's rows and links its
 * sights to those stations by index. The counts of observations and free stations depend on the
 * free flags, so they hold only for the flags as they stand when asked.
 */
#include "survey/adjustments/control_network.h"

#include <algorithm>
#include <cmath>

#include "survey/adjustments/traverse_angles.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/control_book.h"

int ControlNetwork::FreeCount() const {
    return static_cast<int>(std::count_if(stations.begin(), stations.end(),
                                          [](const NetworkStation& s) { return s.free != 0; }));
}

// A distance between two fixed stations has no unknown to act on and is left out. A direction
// between them still counts, because it helps to orient its set-up.
bool ControlNetwork::DistanceUsed(const ControlSight& sight) const {
    return sight.distance && (stations[sight.from].free != 0 || stations[sight.to].free != 0);
}

// This must follow the same rule as the rows the solver builds, one for a direction and one for a
// used distance.
int ControlNetwork::Observations() const {
    int n = 0;
    for (const ControlSight& sight : sights)
        n += (sight.direction ? 1 : 0) + (DistanceUsed(sight) ? 1 : 0);
    return n;
}

int surveyControlStationIndex(int count, std::span<const NetworkStation> list, std::string_view name) {
    const int listed = std::clamp(count, 0, static_cast<int>(list.size()));
    for (int i = 0; i < listed; ++i)
        if (list[i].name == name)
            return i;
    return -1;
}

namespace {

std::string RowRefusal(int r, const char* what) {
    return "Row " + std::to_string(r) + " of the fieldbook " + what;
}

// The index to is -1 when the name is blank; the caller turns such a row away before the sight is
// kept.
ControlSight SightOf(const ControlObservation& row, int setup, int from, int to) {
    ControlSight sight{.setup = setup, .from = from, .to = to};
    sight.direction = !surveyIsZero(row.horizontalLeft) || !surveyIsZero(row.horizontalRight);
    if (sight.direction)
        sight.mean = surveyMeanDirection(row.horizontalLeft, row.horizontalRight);
    sight.distance = !surveyIsZero(row.distance);
    // A level sight's angle is 0: the distance as booked.
    sight.horizontal = row.distance * std::cos(surveyVerticalAngle(row.verticalLeft, row.verticalRight));
    return sight;
}

}  // namespace

ControlNetwork surveyControlReadNetwork(const ControlSetups& setups, std::string& refusal) {
    refusal.clear();
    ControlNetwork network;
    // The last entry of rows is the end of the book, not a set-up, so rows[k + 1] bounds the last
    // set-up as well. The table must therefore not be empty.
    const int end = setups.rows.back();
    std::vector<NetworkStation> list(static_cast<std::size_t>(std::max(end - 1, 0)));
    int count = 0;
    int unknown = 0;
    ControlObservation row;
    for (int r = 1; r < end; ++r) {
        // A row without a name (a note) names no station.
        if (surveyControlReadRow(row, r) != 0 && row.name[0] != '\0' &&
            surveyAddStation(count, list, row.name, 1, unknown) == 0)
            ++count;
    }
    list.resize(static_cast<std::size_t>(count));
    network.stations = std::move(list);
    for (int k = 0; k < setups.Count(); ++k) {
        surveyControlReadRow(row, setups.rows[k]);
        if (row.name[0] == '\0') {
            refusal = RowRefusal(setups.rows[k], "is a set-up without a station name");
            return network;
        }
        const int from = surveyControlStationIndex(count, network.stations, row.name);
        network.setupStations.push_back(from);
        for (int r = setups.rows[k] + 1; r < setups.rows[k + 1]; ++r) {
            surveyControlReadRow(row, r);
            const ControlSight sight =
                SightOf(row, k, from, surveyControlStationIndex(count, network.stations, row.name));
            // Rows with nothing observed are passed over before the name is tested, so an empty
            // row or a note does not refuse the book.
            if (!sight.direction && !sight.distance)
                continue;
            if (row.name[0] == '\0') {
                refusal = RowRefusal(r, "is an observation without a station name");
                return network;
            }
            if (sight.to == from) {
                refusal = RowRefusal(r, "observes its own set-up station ") + row.name;
                return network;
            }
            network.sights.push_back(sight);
        }
    }
    return network;
}
