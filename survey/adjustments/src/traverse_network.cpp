#include "survey/adjustments/traverse_network.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <numbers>
#include <string>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_adjust.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kMaxIterations = 10;
// Of a name with the circular closing suffix.
constexpr std::size_t kCutName = 13;

// One observation row of the book: its set-up, its target and what it holds.
struct Sight {
    int setup = 0;
    std::string target;
    // The set-up table entry of a target that is a set-up, else -1 with the
    // stored point's coordinates.
    int targetSetup = -1;
    double targetY = 0;
    double targetX = 0;
    bool direction = false;
    bool distance = false;
    // The mean direction and the horizontal distance as observed.
    double mean = 0;
    double horizontal = 0;
};

struct Point {
    double y = 0;
    double x = 0;
};

// The unknowns of a station: its x and y correction columns, -1 when fixed.
int FreeColumn(const std::vector<NetworkStation>& list, const std::string& name, int n) {
    const int count = static_cast<int>(list.size());
    if (surveyStationIsFree(count, list, name) == 0)
        return -1;
    return n + 2 * surveyStationUnknown(name, count, list);
}

void Tell(const std::string& text) {
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
}

bool Observed(double value) {
    return !surveyIsZero(value);
}

bool Exceeds(double value, double limit) {
    return std::fabs(value) > limit + limit * 1e-12 + 1e-12;
}

double FoldHalfTurn(double angle) {
    return std::fabs(angle) > std::numbers::pi ? angle - std::copysign(kTurn, angle) : angle;
}

std::string SignedDms(double radians) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = traverseBookSettings().dmsSeparator;
    char text[48];
    if (radians < 0 && degrees == 0)
        std::snprintf(text, sizeof text, "  -0%c%02d%c%02d", separator, std::abs(minutes), separator,
                      std::abs(seconds));
    else
        std::snprintf(text, sizeof text, "%4d%c%02d%c%02d", degrees, separator, std::abs(minutes), separator,
                      std::abs(seconds));
    return text;
}

// The book's observation rows, each under its set-up; false, after a
// message naming it, when a target is neither a set-up nor a stored point.
bool CollectSights(int n, const TraverseStations& stations, const std::vector<NetworkStation>& list,
                   std::vector<Sight>& sights) {
    const bool flat = traverseReduction().mode == kTraverseFlat;
    const int count = static_cast<int>(list.size());
    std::map<std::string, Point> stored;
    for (int k = 0; k < n; ++k) {
        const std::string from = surveyStationName(stations, k);
        for (int r = stations[k].row + 1; r < stations[k + 1].row; ++r) {
            const TraverseRow row = surveyTraverseRow(r);
            if (row.code == '\0' || row.name[0] == '\0')
                continue;
            Sight s;
            s.setup = k;
            s.target = row.name;
            s.targetSetup = surveyTraverseSetupIndex(s.target, n, stations);
            if (s.targetSetup < 0) {
                auto found = stored.find(s.target);
                if (found == stored.end()) {
                    char key[17] = "";
                    std::memcpy(key, row.name, sizeof key);
                    unsigned ref = 0;
                    SURVCOORD rec{};
                    if (dbfFindName(key, ref, rec) == 0) {
                        Tell("Point " + s.target + " is neither a set-up nor a stored point");
                        return false;
                    }
                    found = stored.emplace(s.target, Point{rec.y, rec.x}).first;
                }
                s.targetY = found->second.y;
                s.targetX = found->second.x;
            }
            s.direction = Observed(row.horizontalLeft) || Observed(row.horizontalRight);
            const bool eitherFree =
                surveyStationIsFree(count, list, from) != 0 || surveyStationIsFree(count, list, s.target) != 0;
            s.distance = Observed(row.distance) && eitherFree;
            s.mean = surveyMeanDirection(row.horizontalLeft, row.horizontalRight);
            s.horizontal = flat ? row.distance
                                : row.distance * std::cos(surveyVerticalAngle(row.verticalLeft, row.verticalRight));
            if (s.direction || s.distance)
                sights.push_back(std::move(s));
        }
    }
    return true;
}

// The arrays of one iteration.
struct System {
    int rows = 0;
    int u = 0;
    std::vector<double> design;
    std::vector<double> rhs;
    std::vector<double> weight;
    std::vector<double> normals;
    std::vector<double> g;
    std::vector<double> solution;
    std::vector<AdjustmentObservation> observations;
    std::vector<AdjustmentResidual> misclosures;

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

class Network {
public:
    Network(int n, TraverseStations& stations, const std::vector<NetworkStation>& list,
            const std::vector<Sight>& sights, const NetAdjustWeights& weights)
        : m_n(n), m_stations(stations), m_list(list), m_sights(sights), m_weights(weights) {}

    Point From(const Sight& s) const { return {m_stations[s.setup].y, m_stations[s.setup].x}; }
    Point To(const Sight& s) const {
        if (s.targetSetup >= 0)
            return {m_stations[s.targetSetup].y, m_stations[s.targetSetup].x};
        return {s.targetY, s.targetX};
    }
    const std::string& SetupName(int k) {
        auto found = m_names.find(k);
        if (found == m_names.end())
            found = m_names.emplace(k, surveyStationName(m_stations, k)).first;
        return found->second;
    }

    // The observations, their misclosures and the weighted design rows from
    // the present coordinates, the set-ups' orientations taken anew.
    void Linearise(System& system) {
        std::fill(system.design.begin(), system.design.end(), 0.0);
        std::vector<bool> oriented(static_cast<std::size_t>(m_n), false);
        const double wd = m_weights.direction, ws = m_weights.distance;
        int i = 0;
        for (const Sight& s : m_sights) {
            const Point p = From(s), q = To(s);
            double d0 = 0, t0 = 0;
            coreSurvJoin(p.y, p.x, q.y, q.x, d0, t0);
            const std::string& from = SetupName(s.setup);
            const int fromColumn = FreeColumn(m_list, from, m_n);
            const int toColumn = FreeColumn(m_list, s.target, m_n);
            if (s.direction) {
                double& omega = m_stations[s.setup].spare;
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
                row[s.setup] = -wd;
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
                Place(row, fromColumn, toColumn, (p.x - q.x) / d0 * ws, (p.y - q.y) / d0 * ws);
                system.rhs[i] = (s.horizontal - d0) * ws;
                system.weight[i] = ws;
                ++i;
            }
        }
    }

    // Each free set-up moved by its corrections; the orientations are not.
    void Update(const System& system) {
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
        for (const Sight& s : m_sights) {
            const Point p = From(s), q = To(s);
            double d = 0, t = 0;
            coreSurvJoin(p.y, p.x, q.y, q.x, d, t);
            const std::string& from = SetupName(s.setup);
            if (s.direction) {
                double check = t - s.mean - m_stations[s.setup].spare -
                               system.solution[static_cast<std::size_t>(s.setup)] / kSurveyRho;
                check = FoldHalfTurn(check) - residuals[static_cast<std::size_t>(i)] / kSurveyRho;
                if (Exceeds(check, sigmaD / kSurveyRho)) {
                    surveyTraverseWrite("  Error in direction check %s to %s = %s", from.c_str(), s.target.c_str(),
                                        SignedDms(check).c_str());
                    passed = false;
                }
                ++i;
            }
            if (s.distance) {
                const double check = d - s.horizontal - residuals[static_cast<std::size_t>(i)];
                if (Exceeds(check, sigmaS)) {
                    surveyTraverseWrite("  Error in distance check %s to %s = %.3lf", from.c_str(), s.target.c_str(),
                                        check);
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
        AdjustmentObservation& o = system.observations[static_cast<std::size_t>(i)];
        std::strncpy(o.from, from.c_str(), sizeof o.from - 1);
        std::strncpy(o.to, to.c_str(), sizeof o.to - 1);
        o.value = value;
        system.misclosures[static_cast<std::size_t>(i)] = {misclosure, angular ? 1 : 0};
    }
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
    const std::vector<Sight>& m_sights;
    NetAdjustWeights m_weights;
    std::map<int, std::string> m_names;
};

int CountObservations(const std::vector<Sight>& sights) {
    int count = 0;
    for (const Sight& s : sights)
        count += (s.direction ? 1 : 0) + (s.distance ? 1 : 0);
    return count;
}

void ListCoordinates(Network& network, int n, const TraverseStations& provisional, const TraverseStations& adjusted) {
    surveyTraverseWrite("  Final Horizontal Adjustment");
    surveyTraverseWrite("  ===========================");
    surveyTraverseWrite("");
    surveyTraverseWrite("                   <--- Provisional ----> <------ Final ------->");
    char first = 0, second = 0;
    double unused = 0;
    surveyTraverseListAxes(0, 0, first, unused, second, unused);
    surveyTraverseWrite("  Name             %c Coord    %c Coord     %c Coord    %c Coord       d%c      d%c", first,
                        second, first, second, first, second);
    surveyTraverseWrite("  ================ ========== =========== ========== =========== ======= =======");
    for (int j = 1; j < n - 1; ++j) {
        double p1 = 0, p2 = 0, f1 = 0, f2 = 0;
        surveyTraverseListOrder(provisional[j].y, provisional[j].x, p1, p2);
        surveyTraverseListOrder(adjusted[j].y, adjusted[j].x, f1, f2);
        surveyTraverseWrite("  %-16s %10.3lf %11.3lf %10.3lf %11.3lf %7.3lf %7.3lf", network.SetupName(j).c_str(), p1,
                            p2, f1, f2, f1 - p1, f2 - p2);
    }
    surveyTraverseWrite("");
    surveyTraverseWrite("  Final Horizontal Coordinates");
    surveyTraverseWrite("  ============================");
    surveyTraverseWrite("");
    surveyTraverseWriteFinal(network.SetupName(0), adjusted[0]);
    for (int p = 1; p < n; ++p) {
        double distance = 0, bearing = 0;
        coreSurvJoin(adjusted[p - 1].y, adjusted[p - 1].x, adjusted[p].y, adjusted[p].x, distance, bearing);
        surveyTraverseWrite("  %-16s to %-16s %s  %9.3lf", network.SetupName(p - 1).c_str(),
                            network.SetupName(p).c_str(), surveyTraverseDirection(bearing).c_str(), distance);
        surveyTraverseWrite("");
        surveyTraverseWriteFinal(network.SetupName(p), adjusted[p]);
        if (p < n - 1)
            surveyTraverseStoreStation(network.SetupName(p), adjusted[p]);
    }
    surveyTraverseWrite("");
}

TraverseNetworkResult Adjust(int n, TraverseStations& stations, bool circular, const NetAdjustWeights& weights) {
    TraverseNetworkResult result;
    const TraverseStations provisional = stations;
    const std::vector<NetworkStation> list = surveyTraverseNetworkStations(n, stations, circular);
    if (list.empty())
        return result;
    std::vector<Sight> sights;
    if (!CollectSights(n, stations, list, sights))
        return result;
    const int observations = CountObservations(sights);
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
        if (k == 1 && surveyLMatrixDialog(observations, system.misclosures.data(), system.observations.data()) == 0)
            return result;
        surveyFormNormals(observations, u, system.design.data(), system.rhs.data(), system.normals.data(),
                          system.g.data());
        if (surveyInvertNormals(u, system.normals.data()) == 0) {
            Tell("Error inverting matrix");
            return result;
        }
        surveySolveNormals(u, system.normals.data(), system.g.data(), system.solution.data());
        network.Update(system);
        if (surveyCorrectionsWithin(u, system.solution.data(), n, weights.closure))
            break;
    }
    std::vector<double> residuals(static_cast<std::size_t>(observations));
    surveyWeightedResiduals(observations, u, system.design.data(), system.rhs.data(), system.solution.data(),
                            residuals.data());
    result.sigma0 = surveyUnitWeightDeviation(observations, u, residuals.data());
    for (int i = 0; i < observations; ++i)
        residuals[static_cast<std::size_t>(i)] /= system.weight[static_cast<std::size_t>(i)];

    if (!network.Check(system, residuals)) {
        surveyTraverseWrite("");
        if (MessageBox(surveyFieldBookOwner(), "Observation check failures.\n\nQuit calculation ?", "Errors",
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            return result;
    }
    ListCoordinates(network, n, provisional, stations);

    std::vector<ErrorEllipse> ellipses;
    const auto q = [&](int row, int column) {
        return system.normals[static_cast<std::size_t>(row) * static_cast<std::size_t>(u) +
                              static_cast<std::size_t>(column)];
    };
    for (int j = 1; j < n - 1; ++j) {
        const int c = n + 2 * (j - 1);
        ellipses.push_back(
            surveyErrorEllipse(q(c, c), q(c + 1, c + 1), q(c + 1, c), result.sigma0, stations[j].y, stations[j].x));
    }
    surveyShowEllipses(std::move(ellipses));
    result.adjusted = true;
    return result;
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
    std::vector<NetworkStation> list(static_cast<std::size_t>(std::max(lastRow, 1)) + 1);
    int count = 0;
    int unknown = 0;
    const auto add = [&](const std::string& name, int free) {
        const int answer = surveyAddStation(count, list, name, free, unknown);
        if (answer == 0)
            ++count;
        return answer;
    };
    add(surveyStationName(stations, 0), 0);
    std::string repeated;
    for (int k = 1; k < n - 1 && repeated.empty(); ++k)
        if (add(surveyStationName(stations, k), 1) != 0)
            repeated = surveyStationName(stations, k);
    std::string last = surveyStationName(stations, n - 1);
    if (circular) {
        if (last.size() == 16)
            last.resize(kCutName);
        last += "!*c";
    }
    if (repeated.empty() && add(last, 0) != 0)
        repeated = last;
    if (!repeated.empty()) {
        Tell("Set-up " + repeated + " occurs more than once in the traverse");
        return {};
    }
    for (int r = 1; r < lastRow; ++r) {
        const TraverseRow row = surveyTraverseRow(r);
        if (row.name[0] != '\0')
            add(row.name, 0);
    }
    list.resize(static_cast<std::size_t>(count));
    return list;
}

TraverseNetworkResult surveyTraverseNetwork(int n, TraverseStations& stations, bool circular,
                                            const NetAdjustWeights& weights) {
    try {
        return Adjust(n, stations, circular, weights);
    } catch (const std::bad_alloc&) {
        Tell("Insufficient memory for dynamic arrays");
        return {};
    }
}
