/*
 * Adjusts the control network by least squares, iterating on the coordinates of the free stations.
 * Each round builds a weighted row for every direction and used distance from the current
 * coordinates, forms and inverts the normal equations, and adds the corrections to the network in
 * place. The columns hold one orientation per set-up, then x and y for each free station, an order
 * that the listing code relies on too. The round whose corrections fall within the closure also
 * yields the residuals and the unit weight deviation. Stations must have their free flags, unknown
 * indices and provisional coordinates before the call.
 */
#include "survey/adjustments/control_solve.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "core/survey_functions.h"
#include "survey/adjustments/network_shared.h"

namespace {

constexpr double kTurn = 6.283185307;
// Keeps an angle that rounding has put a hair below zero from being moved on by a full turn.
constexpr double kTolerance = 1e-12;
// Below this the two ends of a sight are one point.
constexpr double kCoincident = 1e-9;

// The lists grow in step: entry k of each belongs to the same observation, and design holds u
// values for it.
struct Iteration {
    std::vector<AdjustMisclosure> misclosures;
    std::vector<AdjustObservation> observations;
    std::vector<ControlSystemRow> rows;
    std::vector<double> design;  // n x u
    std::vector<double> rhs;     // weighted misclosures
};

void Name(char (&field)[17], const std::string& name) {
    std::strncpy(field, name.c_str(), 16);
    // strncpy writes no terminator when the name fills all 16 characters.
    field[16] = '\0';
}

// Row of A and its right-hand side for one sight's direction or distance.
class SystemBuilder {
public:
    SystemBuilder(const ControlNetwork& network, Iteration& it)
        : m_network(network), m_it(it), m_u(network.Unknowns()) {}

    // The new row starts as zeros. The pointer is good only until the next call, since growing the
    // matrix may move it, so a row must be filled before another is begun.
    double* NewRow(int sight, bool direction, double weight, double rhs) {
        m_it.rows.push_back({sight, direction, weight});
        m_it.rhs.push_back(rhs);
        m_it.design.resize(m_it.design.size() + static_cast<std::size_t>(m_u), 0.0);
        return m_it.design.data() + m_it.design.size() - static_cast<std::size_t>(m_u);
    }
    // The x and y columns of a station's corrections, when it is free.
    void Coordinates(double* row, int station, double ax, double ay) const {
        const NetworkStation& s = m_network.stations[station];
        if (s.free == 0)
            return;
        // With 2 set-ups, the station with unknown 1 has its x in column 4 and its y in column 5.
        // Fixed stations have returned above, so their index of -1 is not used.
        row[m_network.Setups() + 2 * s.unknown] += ax;
        row[m_network.Setups() + 2 * s.unknown + 1] += ay;
    }

private:
    const ControlNetwork& m_network;
    Iteration& m_it;
    int m_u;
};

// The rows of one iteration on the current coordinates, each set-up oriented
// afresh on its first direction; false when a sight's ends coincide.
bool BuildSystem(const ControlNetwork& network, const NetAdjustWeights& weights, std::vector<double>& orientations,
                 Iteration& it, std::string& coincident) {
    SystemBuilder builder(network, it);
    std::vector<bool> oriented(network.setupStations.size(), false);
    for (std::size_t i = 0; i < network.sights.size(); ++i) {
        const ControlSight& sight = network.sights[i];
        const NetworkStation& s = network.stations[sight.from];
        const NetworkStation& t = network.stations[sight.to];
        double d0 = 0;
        double bearing = 0;
        coreSurvJoin(s.y, s.x, t.y, t.x, d0, bearing);
        // The coefficients below divide by the length. A distance that is not used divides
        // nothing, so it may join two fixed stations at one point.
        if (d0 < kCoincident && (sight.direction || network.DistanceUsed(sight))) {
            coincident = s.name + " and " + t.name;
            return false;
        }
        if (sight.direction) {
            double& omega = orientations[sight.setup];
            if (!oriented[sight.setup]) {
                oriented[sight.setup] = true;
                // The first direction fixes the provisional orientation, so its own misclosure is
                // about zero. With a bearing of 0.5 and a reading of 6.0 omega is -5.5, raised to
                // 0.783; reading and omega then sum to 6.783, and the loop below takes off the
                // turn to leave 0.
                omega = bearing - sight.mean;
                if (omega < -kTolerance)
                    omega += kTurn;
            }
            double turned = sight.mean + omega;
            if (turned < -kTolerance)
                turned += kTurn;
            // Within half a turn either way: an orientation just under a full
            // turn and a reading just west of north sum to nearly two turns
            // past a bearing just east of it.
            double delta = turned - bearing;
            while (std::fabs(delta) > std::numbers::pi)
                delta -= std::copysign(kTurn, delta);
            AdjustObservation observation;
            Name(observation.from, s.name);
            Name(observation.to, t.name);
            observation.value = sight.mean;
            it.observations.push_back(observation);
            // Radians here, marked 1 for a direction; a distance is marked 0 and keeps the unit of
            // the coordinates.
            it.misclosures.push_back({delta, 1});
            const double w = weights.direction;
            // Scaling by kSurveyRho puts the misclosure in the unit of the direction weight. The
            // orientation corrections come out in that unit as well and must be divided by
            // kSurveyRho before they are added to radians.
            double* row = builder.NewRow(static_cast<int>(i), true, w, kSurveyRho * delta * w);
            row[sight.setup] = -w;
            // These are the changes of the bearing with the x and y of the observing station. For
            // a target 100 away along y, ax is kSurveyRho / 100 times the weight and ay is 0. The
            // target's have the opposite sign, as only the coordinate differences matter.
            const double ax = kSurveyRho * (t.y - s.y) / (d0 * d0) * w;
            const double ay = kSurveyRho * (s.x - t.x) / (d0 * d0) * w;
            builder.Coordinates(row, sight.from, ax, ay);
            builder.Coordinates(row, sight.to, -ax, -ay);
        }
        if (network.DistanceUsed(sight)) {
            AdjustObservation observation;
            Name(observation.from, s.name);
            Name(observation.to, t.name);
            observation.value = sight.horizontal;
            it.observations.push_back(observation);
            it.misclosures.push_back({sight.horizontal - d0, 0});
            const double w = weights.distance;
            double* row = builder.NewRow(static_cast<int>(i), false, w, (sight.horizontal - d0) * w);
            // The change of the length with the observing station's x and y. A distance does not
            // depend on the orientation, so the set-up's column stays zero.
            const double ax = (s.x - t.x) / d0 * w;
            const double ay = (s.y - t.y) / d0 * w;
            builder.Coordinates(row, sight.from, ax, ay);
            builder.Coordinates(row, sight.to, -ax, -ay);
        }
    }
    return true;
}

// N = AtA inverted in place and s = N^-1 Atl; false when N is singular.
bool Solve(const Iteration& it, int u, std::vector<double>& inverse, std::vector<double>& solution) {
    const std::size_t size = static_cast<std::size_t>(u);
    inverse.assign(size * size, 0.0);
    std::vector<double> g(size, 0.0);
    // The array named inverse holds the normal matrix until the next call inverts it in place; the
    // solution can be formed only after that.
    surveyFormNormals(static_cast<int>(it.rows.size()), u, it.design.data(), it.rhs.data(), inverse.data(),
                      g.data());
    if (surveyInvertNormals(u, inverse.data()) == 0)
        return false;
    solution.assign(size, 0.0);
    surveySolveNormals(u, inverse.data(), g.data(), solution.data());
    return true;
}

void Residuals(const Iteration& it, int u, ControlSolution& result) {
    const int n = static_cast<int>(it.rows.size());
    result.residuals.assign(static_cast<std::size_t>(n), 0.0);
    surveyWeightedResiduals(n, u, it.design.data(), it.rhs.data(), result.solution.data(), result.residuals.data());
    // The deviation needs the weighted residuals, so the weights are divided out only afterwards.
    // Directions are then left in the unit of kSurveyRho and distances in that of the coordinates.
    result.sigma0 = surveyUnitWeightDeviation(n, u, result.residuals.data());
    for (int k = 0; k < n; ++k)
        result.residuals[static_cast<std::size_t>(k)] /= it.rows[static_cast<std::size_t>(k)].weight;
}

}  // namespace

ControlSolution surveyControlSolve(ControlNetwork& network, const NetAdjustWeights& weights,
                                   const ControlInspection& inspect) {
    ControlSolution result;
    const int u = network.Unknowns();
    const int r = network.Setups();
    result.orientations.assign(static_cast<std::size_t>(r), 0.0);
    for (int k = 1; k <= kControlMaxIterations; ++k) {
        result.iterations = k;
        Iteration it;
        // The orientations are passed back out because the observation check needs those of the
        // last round.
        if (!BuildSystem(network, weights, result.orientations, it, result.coincident)) {
            result.end = ControlSolveEnd::Coincident;
            return result;
        }
        // Asked only in the first round, when the misclosures still show the observations against
        // the provisional coordinates.
        if (k == 1 && !inspect(it.misclosures, it.observations)) {
            result.end = ControlSolveEnd::Cancelled;
            return result;
        }
        if (!Solve(it, u, result.inverse, result.solution)) {
            result.end = ControlSolveEnd::Singular;
            return result;
        }
        for (NetworkStation& station : network.stations)
            if (station.free != 0) {
                // x before y, matching the columns filled by SystemBuilder.
                station.x += result.solution[r + 2 * station.unknown];
                station.y += result.solution[r + 2 * station.unknown + 1];
            }
        // The corrections are applied before they are tested, so the last small ones are in the
        // coordinates too. The residuals use the system those corrections were solved from, not
        // one rebuilt on the moved stations.
        if (surveyCorrectionsWithin(u, result.solution.data(), r, weights.closure)) {
            Residuals(it, u, result);
            // The rows are moved out only after Residuals has read their number and weights.
            result.rows = std::move(it.rows);
            result.end = ControlSolveEnd::Converged;
            return result;
        }
    }
    // The free stations stay where the last round put them, so the network no longer holds the
    // provisional coordinates.
    result.end = ControlSolveEnd::NotConverged;
    return result;
}
