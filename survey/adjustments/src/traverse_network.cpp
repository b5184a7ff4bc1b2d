/*
 * Adjusts a whole traverse by least squares, using all its directions and distances at once.
 * Adjust builds the station list and sights, then repeats a cycle in which Network linearises at
 * the present coordinates, the normal equations are solved and the free set-ups are moved, until
 * the corrections are small enough. After that it derives residuals, checks them against the moved
 * coordinates, lists the result and draws error ellipses. The System arrays and the station
 * coordinates are shared by these steps, so their order matters.
 */
#include "survey/adjustments/traverse_network.h"

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <numbers>
#include <string>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/fieldbooks/field_book.h"
#include "traverse_network_parts.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kMaxIterations = 10;

// The unknowns of a station: its x and y correction columns, -1 when fixed.
int FreeColumn(const std::vector<NetworkStation>& list, const std::string& name, int n) {
    const int count = static_cast<int>(list.size());
    if (surveyStationIsFree(count, list, name) == 0)
        return -1;
    // The first n columns hold one orientation for each set-up; x and y pairs follow. With n = 5,
    // unknown number 2 has x in column 9 and y in column 10.
    return n + 2 * surveyStationUnknown(name, count, list);
}

void Tell(const std::string& text) {
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
}

// The small margin lets a value equal to the limit pass despite rounding: for a limit of 1 it is
// 2e-12.
bool Exceeds(double value, double limit) {
    return std::fabs(value) > limit + limit * 1e-12 + 1e-12;
}

// Within half a turn either way. An orientation just under a full turn with
// a reading just west of north sums to nearly two turns past a bearing just
// east of it, which one turn off would leave a turn out.
double FoldHalfTurn(double angle) {
    // A turned direction of 719.9° against a bearing of 0.1° differs by 719.8°, which comes back
    // as -0.2°.
    return std::remainder(angle, kTurn);
}

struct NetworkPoint {
    double y = 0;
    double x = 0;
};

// The arrays of one iteration.
struct System {
    int rows = 0;
    int u = 0;
    // Stored row by row, u cells to a row, and already multiplied by the observation's weight, as
    // is rhs.
    std::vector<double> design;
    std::vector<double> rhs;
    // The factor applied to each row, kept so that residuals can be brought back to their own
    // units.
    std::vector<double> weight;
    // Holds the normal matrix first and its inverse after surveyInvertNormals; the ellipses are
    // read from that inverse.
    std::vector<double> normals;
    std::vector<double> g;
    std::vector<double> solution;
    std::vector<AdjustObservation> observations;
    std::vector<AdjustMisclosure> misclosures;

    // Called once before the iterations. Later passes clear only design, because each of them
    // overwrites every element of rhs and weight.
    void Allocate(int r, int unknowns) {
        rows = r;
        u = unknowns;
        const std::size_t cells = static_cast<std::size_t>(r) * static_cast<std::size_t>(unknowns);
        design.assign(cells, 0.0);
        rhs.assign(static_cast<std::size_t>(r), 0.0);
        weight.assign(static_cast<std::size_t>(r), 0.0);
        normals.assign(static_cast<std::size_t>(unknowns) * static_cast<std::size_t>(unknowns), 0.0);
        g.assign(static_cast<std::size_t>(unknowns), 0.0);
        solution.assign(static_cast<std::size_t>(unknowns), 0.0);
        observations.assign(static_cast<std::size_t>(r), {});
        misclosures.assign(static_cast<std::size_t>(r), {});
    }
    double* Row(int i) { return design.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(u); }
};

// Stations, list and sights are held by reference and must outlive the object. Moves are made in
// the caller's stations, so the next linearisation sees them at once.
class Network {
public:
    Network(int n, TraverseStations& stations, const std::vector<NetworkStation>& list,
            const std::vector<TraverseNetworkSight>& sights, const NetAdjustWeights& weights)
        : m_n(n), m_stations(stations), m_list(list), m_sights(sights), m_weights(weights) {}

    NetworkPoint From(const TraverseNetworkSight& s) const { return {m_stations[s.setup].y, m_stations[s.setup].x}; }
    // A target that is itself a set-up is read from stations and moves with the adjustment, while
    // other targets keep the coordinates stored in the sight.
    NetworkPoint To(const TraverseNetworkSight& s) const {
        if (s.targetSetup >= 0)
            return {m_stations[s.targetSetup].y, m_stations[s.targetSetup].x};
        return {s.targetY, s.targetX};
    }
    // Names are built on first use and kept. The returned reference stays valid while more are
    // added, since a std::map does not move its elements.
    const std::string& SetupName(int k) const {
        auto found = m_names.find(k);
        if (found == m_names.end())
            found = m_names.emplace(k, surveyStationName(m_stations, k)).first;
        return found->second;
    }

    // The observations, their misclosures and the weighted design rows from
    // the present coordinates, the set-ups' orientations taken anew.
    void Linearise(System& system) {
        // Place adds to cells and a row touches only a few columns, so values from the previous
        // iteration would otherwise remain.
        std::fill(system.design.begin(), system.design.end(), 0.0);
        std::vector<bool> oriented(static_cast<std::size_t>(m_n), false);
        const double wd = m_weights.direction, ws = m_weights.distance;
        int i = 0;
        for (const TraverseNetworkSight& s : m_sights) {
            const NetworkPoint p = From(s), q = To(s);
            double d0 = 0, t0 = 0;
            coreSurvJoin(p.y, p.x, q.y, q.x, d0, t0);
            const std::string& from = SetupName(s.setup);
            const int fromColumn = FreeColumn(m_list, from, m_n);
            const int toColumn = FreeColumn(m_list, s.target, m_n);
            if (s.direction) {
                double& omega = m_stations[s.setup].spare;
                // The first direction at a set-up defines its orientation and so has no
                // misclosure. A bearing of 10° and a reading of 350° give -340°, stored as 20°; a
                // later reading of 100° then turns to 120°. The value stays in spare, where Check
                // needs it.
                if (!oriented[s.setup]) {
                    omega = t0 - s.mean;
                    if (omega < -1e-12)
                        omega += kTurn;
                    oriented[s.setup] = true;
                }
                double turned = s.mean + omega;
                if (turned < -1e-12)
                    turned += kTurn;
                const double delta = FoldHalfTurn(turned - t0);
                Record(system, i, from, s.target, s.mean, delta, true);
                double* row = system.Row(i);
                // Raising the orientation raises the observed bearing, not the computed one, so
                // its coefficient is negative.
                row[s.setup] = -wd;
                // These are the derivatives of the bearing by x and y of the set-up, times rho, so
                // the orientation unknown and the misclosure are in the same angular unit. The
                // target's derivatives are the opposites, which Place handles. Set-up and target
                // must not coincide, as d0 is a divisor.
                const double cx = kSurveyRho * (q.y - p.y) / (d0 * d0) * wd;
                const double cy = kSurveyRho * (p.x - q.x) / (d0 * d0) * wd;
                Place(row, fromColumn, toColumn, cx, cy);
                system.rhs[i] = delta * kSurveyRho * wd;
                system.weight[i] = wd;
                ++i;
            }
            if (s.distance) {
                Record(system, i, from, s.target, s.horizontal, s.horizontal - d0, false);
                double* row = system.Row(i);
                // The derivatives of the distance are direction cosines: from (0, 0) to y 30, x 40
                // the distance is 50, giving -0.8 for x and -0.6 for y before weighting.
                Place(row, fromColumn, toColumn, (p.x - q.x) / d0 * ws, (p.y - q.y) / d0 * ws);
                system.rhs[i] = (s.horizontal - d0) * ws;
                system.weight[i] = ws;
                ++i;
            }
        }
    }

    // Each free set-up moved by its corrections; the orientations are not.
    void Update(const System& system) {
        // The first and last set-ups are fixed. Set-up j uses unknown number j - 1, which holds
        // only while the station list adds the free set-ups in traverse order.
        for (int j = 1; j < m_n - 1; ++j) {
            m_stations[j].x += system.solution[static_cast<std::size_t>(m_n + 2 * (j - 1))];
            m_stations[j].y += system.solution[static_cast<std::size_t>(m_n + 2 * (j - 1) + 1)];
        }
    }

    // The adjusted coordinates against each observation and its residual;
    // true when every one agrees within its accuracy.
    bool Check(const System& system, const std::vector<double>& residuals) {
        const double sigmaD = 1 / m_weights.direction, sigmaS = 1 / m_weights.distance;
        bool passed = true;
        int i = 0;
        for (const TraverseNetworkSight& s : m_sights) {
            const NetworkPoint p = From(s), q = To(s);
            double d = 0, t = 0;
            coreSurvJoin(p.y, p.x, q.y, q.x, d, t);
            const std::string& from = SetupName(s.setup);
            if (s.direction) {
                // Update leaves the orientations alone, so the last orientation correction is
                // taken off here, converted to radians.
                double check = t - s.mean - m_stations[s.setup].spare -
                               system.solution[static_cast<std::size_t>(s.setup)] / kSurveyRho;
                check = FoldHalfTurn(check) - residuals[static_cast<std::size_t>(i)] / kSurveyRho;
                if (Exceeds(check, sigmaD / kSurveyRho)) {
                    surveyOutputLine("  Error in direction check %s to %s = %s", from.c_str(),
                                     s.target.c_str(), surveyTraverseNetworkAngle(check).c_str());
                    passed = false;
                }
                ++i;
            }
            if (s.distance) {
                const double check = d - s.horizontal - residuals[static_cast<std::size_t>(i)];
                if (Exceeds(check, sigmaS)) {
                    surveyOutputLine("  Error in distance check %s to %s = %.3lf", from.c_str(),
                                     s.target.c_str(), check);
                    passed = false;
                }
                ++i;
            }
        }
        return passed;
    }

private:
    static void Record(System& system, int i, const std::string& from, const std::string& to, double value,
                       double misclosure, bool angular) {
        AdjustObservation& o = system.observations[static_cast<std::size_t>(i)];
        // The last byte is never written; it stays zero from Allocate and ends a name that was
        // cut.
        std::strncpy(o.from, from.c_str(), sizeof o.from - 1);
        std::strncpy(o.to, to.c_str(), sizeof o.to - 1);
        o.value = value;
        system.misclosures[static_cast<std::size_t>(i)] = {misclosure, angular ? 1 : 0};
    }
    // A column of -1 marks a fixed end, which gets no coefficients. The from end adds and the to
    // end subtracts, since the two derivatives are opposite.
    static void Place(double* row, int fromColumn, int toColumn, double cx, double cy) {
        if (fromColumn >= 0) {
            row[fromColumn] += cx;
            row[fromColumn + 1] += cy;
        }
        if (toColumn >= 0) {
            row[toColumn] -= cx;
            row[toColumn + 1] -= cy;
        }
    }

    int m_n;
    TraverseStations& m_stations;
    const std::vector<NetworkStation>& m_list;
    const std::vector<TraverseNetworkSight>& m_sights;
    NetAdjustWeights m_weights;
    mutable std::map<int, std::string> m_names;
};

// This count sizes the System arrays, so it must agree with the rows Linearise writes: one for a
// direction and one for a distance.
int CountObservations(const std::vector<TraverseNetworkSight>& sights) {
    int count = 0;
    for (const TraverseNetworkSight& s : sights)
        count += (s.direction ? 1 : 0) + (s.distance ? 1 : 0);
    return count;
}

// Every return before the listing leaves result.adjusted false. Coordinates are moved in stations
// itself, so they may have changed by then.
TraverseNetworkResult Adjust(int n, TraverseStations& stations, bool circular, const NetAdjustWeights& weights) {
    TraverseNetworkResult result;
    // Taken before the first update, because the listing needs the coordinates from before the
    // adjustment.
    const TraverseStations provisional = stations;
    const std::vector<NetworkStation> list = surveyTraverseNetworkStations(n, stations, circular);
    if (list.empty())
        return result;
    std::vector<TraverseNetworkSight> sights;
    if (!surveyTraverseNetworkSights(n, stations, list, sights))
        return result;
    const int observations = CountObservations(sights);
    // One orientation for each set-up and two coordinates for each one between the ends: n = 5
    // gives 5 + 6 = 11 unknowns.
    const int u = n + 2 * (n - 2);
    result.observations = observations;
    result.unknowns = u;
    if (observations < u) {
        Tell("Too few observations for the network adjustment: " + std::to_string(observations) + " for " +
             std::to_string(u) + " unknowns");
        return result;
    }
    Network network(n, stations, list, sights, weights);
    System system;
    system.Allocate(observations, u);
    for (int k = 1;; ++k) {
        if (k > kMaxIterations) {
            Tell("Solution does not converge after 10 iterations");
            return result;
        }
        result.iterations = k;
        network.Linearise(system);
        // Shown on the first pass only, when the misclosures still refer to the provisional
        // coordinates. An answer of 0 ends the run before anything has moved.
        if (k == 1 && surveyLMatrixDialog(observations, system.misclosures.data(), system.observations.data()) == 0)
            return result;
        surveyFormNormals(observations, u, system.design.data(), system.rhs.data(), system.normals.data(),
                          system.g.data());
        if (surveyInvertNormals(u, system.normals.data()) == 0) {
            Tell("Error inverting matrix");
            return result;
        }
        // Works from the inverse left in normals, so it has to follow the inversion.
        surveySolveNormals(u, system.normals.data(), system.g.data(), system.solution.data());
        network.Update(system);
        if (surveyCorrectionsWithin(u, system.solution.data(), n, weights.closure))
            break;
    }
    // The design, rhs and solution of the last pass still belong together here, as Update changed
    // only the stations.
    std::vector<double> residuals(static_cast<std::size_t>(observations));
    surveyWeightedResiduals(observations, u, system.design.data(), system.rhs.data(), system.solution.data(),
                            residuals.data());
    // Needs the weighted residuals, so it comes before the loop below that divides the weights
    // out.
    result.sigma0 = surveyUnitWeightDeviation(observations, u, residuals.data());
    for (int i = 0; i < observations; ++i)
        residuals[static_cast<std::size_t>(i)] /= system.weight[static_cast<std::size_t>(i)];

    if (!network.Check(system, residuals)) {
        surveyOutputNewLine();
        // Answering No accepts the failed checks and goes on to the listing and ellipses.
        if (MessageBox(surveyFieldBookOwner(), "Observation check failures.\n\nQuit calculation ?", "Errors",
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            return result;
    }
    surveyTraverseNetworkListing(n, provisional, stations);

    std::vector<ErrorEllipse> ellipses;
    const auto q = [&](int row, int column) {
        return system.normals[static_cast<std::size_t>(row) * static_cast<std::size_t>(u) +
                              static_cast<std::size_t>(column)];
    };
    for (int j = 1; j < n - 1; ++j) {
        // The x column of set-up j, with y right after it: n = 5 and j = 2 give columns 7 and 8.
        // The three cells read are the two diagonal terms and the one linking x with y.
        const int c = n + 2 * (j - 1);
        ellipses.push_back(
            surveyErrorEllipse(q(c, c), q(c + 1, c + 1), q(c + 1, c), result.sigma0, stations[j].y, stations[j].x));
    }
    surveyShowEllipses(std::move(ellipses));
    result.adjusted = true;
    return result;
}

}  // namespace

TraverseNetworkResult surveyTraverseNetwork(int n, TraverseStations& stations, bool circular,
                                            const NetAdjustWeights& weights) {
    try {
        return Adjust(n, stations, circular, weights);
    } catch (const std::bad_alloc&) {
        Tell("Insufficient memory for dynamic arrays");
        return {};
    }
}
