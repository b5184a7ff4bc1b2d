// A control-like network of 199 set-ups adjusted by variation of coordinates
// to convergence: 210 stations on a jittered grid 250 m apart, ten of them
// held (the corners and six along the edges), the other 200 free; every
// set-up observes the direction and distance to each of its grid neighbours,
// the observations booked from the true places with errors of a few seconds
// and millimetres, the free stations starting up to 0.3 m off. 599
// unknowns (199 orientations, 400 coordinates), about 2,700 observations.
//
// Each iteration makes the weighted design rows and forms the normal
// equations with the library's surveyFormNormals; ours then inverts them in
// place (surveyInvertNormals) and solves (surveySolveNormals), the
// reference factors and inverts them with LAPACK's dpotrf and dpotri and
// solves with BLAS's dsymv, for the same iterations. "ratio" is ours over
// the reference for the whole adjustment, "invert_ratio" for the inversion
// alone; rounds alternate in one process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../ratio_rounds.h"
#include "survey/adjustments/network_shared.h"

extern "C" {
// Fortran entry points: every argument goes by address, matrices are stored by columns, and
// failure comes back through info rather than a return value.
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dpotri_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dsymv_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
            const int* incx, const double* beta, double* y, const int* incy);
}

namespace {

// Set-up s stands on station s, so 199 set-ups fill grid rows 0 to 13 (196 stations) and the first
// three of row 14; the other eleven stations are only sighted.
constexpr int kNetworkRows = 15, kNetworkColumns = 14, kNetworkSetups = 199;
constexpr int kNetworkRounds = 5;
constexpr double kNetworkTurn = 2 * std::numbers::pi;
// A weight multiplies a whole design row and its right side, so it enters the normals squared. A
// distance misfit of 0.003 times 1/0.003 becomes 1.
constexpr NetAdjustWeights kNetworkWeights{1.0 / 2, 1.0 / 0.003, 0.001};

// setup picks the orientation unknown, while from and to index stations. The direction is a circle
// reading in radians from the set-up's own arbitrary zero, kept within one turn.
struct NetworkSight {
    int setup;
    int from;
    int to;
    double direction;
    double distance;
};

struct ControlNetwork {
    std::vector<double> trueY, trueX, startY, startX;
    // A free station holds its running number i, which places its x correction at setups + 2i in
    // the solution and its y correction at setups + 2i + 1.
    std::vector<int> unknown;  // -1 held
    std::vector<NetworkSight> sights;
    int setups = kNetworkSetups;
    int u = 0;
    int rows = 0;

    ControlNetwork() {
        const int stations = kNetworkRows * kNetworkColumns;
        unsigned seed = 20270101;
        // Unsigned wraparound makes this repeat exactly on each run. The values depend on call
        // order, so adding or moving a call changes the whole network after it.
        auto next = [&](double lo, double hi) {
            seed = seed * 1103515245u + 12345u;
            return lo + (hi - lo) * ((seed >> 8) & 0xFFFF) / 65535.0;
        };
        for (int r = 0; r < kNetworkRows; ++r)
            for (int c = 0; c < kNetworkColumns; ++c) {
                // Grid neighbours stay at least 250 - 120 = 130 m apart along one axis, so no
                // sight has a length near zero to divide by.
                trueY.push_back(20000 + 250.0 * c + next(-60, 60));
                trueX.push_back(-30000 + 250.0 * r + next(-60, 60));
            }
        const int last = stations - 1;
        const int held[] = {0, kNetworkColumns - 1, last - kNetworkColumns + 1, last, 5, 9, 70, 83, 185, 190};
        unknown.assign(static_cast<std::size_t>(stations), 0);
        for (const int h : held)
            unknown[static_cast<std::size_t>(h)] = -1;
        int free = 0;
        // Runs after the held stations are marked -1, so the free ones are numbered without gaps
        // and no column of the design stays empty.
        for (int& i : unknown)
            i = i < 0 ? -1 : free++;
        u = kNetworkSetups + 2 * free;
        startY = trueY;
        startX = trueX;
        // Held stations start at their true places and get no unknowns. They fix the network's
        // position and rotation; without them the normal equations would be singular.
        for (int s = 0; s < stations; ++s)
            if (unknown[static_cast<std::size_t>(s)] >= 0) {
                startY[static_cast<std::size_t>(s)] += next(-0.3, 0.3);
                startX[static_cast<std::size_t>(s)] += next(-0.3, 0.3);
            }
        for (int s = 0; s < kNetworkSetups; ++s) {
            const int r = s / kNetworkColumns, c = s % kNetworkColumns;
            const double zero = next(0, kNetworkTurn);
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int tr = r + dr, tc = c + dc;
                    if ((dr == 0 && dc == 0) || tr < 0 || tc < 0 || tr >= kNetworkRows || tc >= kNetworkColumns)
                        continue;
                    const int t = tr * kNetworkColumns + tc;
                    const double dy = trueY[t] - trueY[s], dx = trueX[t] - trueX[s];
                    double reading = std::atan2(dy, dx) - zero + next(-3, 3) / kSurveyRho;
                    // The raw value can fall below minus one turn, so two turns are added before
                    // fmod, which keeps the sign of its argument. With a bearing of -3 and a zero
                    // of 6, -9 + 12.566 gives 3.566.
                    reading = std::fmod(reading + 2 * kNetworkTurn, kNetworkTurn);
                    sights.push_back({s, s, t, reading, std::hypot(dy, dx) + next(-0.004, 0.004)});
                    // The direction always has a row because it carries the set-up's orientation;
                    // a distance between two held stations has no unknown and gets none. Linearise
                    // must skip by the same test, or its rows overrun or underfill the buffers
                    // sized from this count.
                    rows += 1 + (unknown[s] >= 0 || unknown[t] >= 0 ? 1 : 0);
                }
        }
    }
};

// One run of the adjustment from the start, inverting and solving with the
// given routine; the iterations it took.
class NetworkRun {
public:
    // The buffers are sized once and reused by each run. The network is kept by reference and must
    // outlive this object.
    explicit NetworkRun(const ControlNetwork& network)
        : m_net(network),
          m_design(static_cast<std::size_t>(network.rows) * network.u),
          m_rhs(static_cast<std::size_t>(network.rows)),
          m_normals(static_cast<std::size_t>(network.u) * network.u),
          m_g(static_cast<std::size_t>(network.u)),
          m_solution(static_cast<std::size_t>(network.u)) {}

    // solve may overwrite the normals, since they are formed anew in each pass, and returns the
    // seconds its inversion took, summed here. The result is the pass that converged, or 11 if ten
    // passes were not enough.
    template <class Solve>
    int Adjust(Solve&& solve, double& invertSeconds) {
        m_y = m_net.startY;
        m_x = m_net.startX;
        invertSeconds = 0;
        for (int k = 1; k <= 10; ++k) {
            Linearise();
            surveyFormNormals(m_net.rows, m_net.u, m_design.data(), m_rhs.data(), m_normals.data(), m_g.data());
            invertSeconds += solve(m_net.u, m_normals.data(), m_g.data(), m_solution.data());
            for (std::size_t s = 0; s < m_y.size(); ++s)
                if (const int i = m_net.unknown[s]; i >= 0) {
                    // Corrections go in before the closure test, so the final coordinates include
                    // the last ones. The orientation corrections are not carried over: Linearise
                    // derives orientations again from the moved coordinates.
                    m_x[s] += m_solution[static_cast<std::size_t>(m_net.setups + 2 * i)];
                    m_y[s] += m_solution[static_cast<std::size_t>(m_net.setups + 2 * i + 1)];
                }
            if (surveyCorrectionsWithin(m_net.u, m_solution.data(), m_net.setups, kNetworkWeights.closure))
                return k;
        }
        return 11;
    }
    const std::vector<double>& Y() const { return m_y; }
    const std::vector<double>& X() const { return m_x; }

private:
    // Fills the weighted rows and right sides (observed minus computed) at the current
    // coordinates, in the order of the sights: a direction row, then its distance row.
    void Linearise() {
        // Place adds to what is there and touches only a few columns, so values of the previous
        // pass must be cleared.
        std::fill(m_design.begin(), m_design.end(), 0.0);
        const int u = m_net.u;
        const double wd = kNetworkWeights.direction, ws = kNetworkWeights.distance;
        std::vector<double> orientation(static_cast<std::size_t>(m_net.setups), NAN);
        int i = 0;
        for (const NetworkSight& s : m_net.sights) {
            const double dy = m_y[s.to] - m_y[s.from], dx = m_x[s.to] - m_x[s.from];
            const double d0 = std::hypot(dy, dx);
            const double t0 = std::fmod(std::atan2(dy, dx) + kNetworkTurn, kNetworkTurn);
            double& omega = orientation[static_cast<std::size_t>(s.setup)];
            // NaN marks a set-up not met yet. Its first sight sets the approximate orientation,
            // which makes that sight's own misfit zero apart from rounding.
            if (std::isnan(omega))
                omega = std::fmod(t0 - s.direction + kNetworkTurn, kNetworkTurn);
            double delta = std::fmod(s.direction + omega, kNetworkTurn) - t0;
            // Brings a misfit across the zero direction back to the short way round: 0.001 against
            // a bearing of 6.282 gives -6.281, which becomes about 0.002. Without this the
            // adjustment would chase a whole turn.
            if (std::fabs(delta) > std::numbers::pi)
                delta -= std::copysign(kNetworkTurn, delta);
            const int from = m_net.unknown[s.from], to = m_net.unknown[s.to];
            double* row = m_design.data() + static_cast<std::size_t>(i) * u;
            row[s.setup] = -wd;
            // Derivatives of the bearing atan2(dy, dx) for the station sighted from. Scaling by
            // kSurveyRho puts the row in the units of the direction weight, so the orientation
            // unknown has those units too, while coordinates stay in metres.
            const double cx = kSurveyRho * dy / (d0 * d0) * wd, cy = -kSurveyRho * dx / (d0 * d0) * wd;
            Place(row, from, to, cx, cy);
            m_rhs[static_cast<std::size_t>(i++)] = delta * kSurveyRho * wd;
            if (from < 0 && to < 0)
                continue;
            row = m_design.data() + static_cast<std::size_t>(i) * u;
            Place(row, from, to, -dx / d0 * ws, -dy / d0 * ws);
            m_rhs[static_cast<std::size_t>(i++)] = (s.distance - d0) * ws;
        }
    }
    // Takes the coefficients for the from end. Both observations depend only on coordinate
    // differences, so the to end gets the same values with opposite sign; a held end has no
    // columns and is skipped.
    void Place(double* row, int from, int to, double cx, double cy) const {
        if (from >= 0) {
            row[m_net.setups + 2 * from] += cx;
            row[m_net.setups + 2 * from + 1] += cy;
        }
        if (to >= 0) {
            row[m_net.setups + 2 * to] -= cx;
            row[m_net.setups + 2 * to + 1] -= cy;
        }
    }

    const ControlNetwork& m_net;
    std::vector<double> m_y, m_x;
    std::vector<double> m_design, m_rhs, m_normals, m_g, m_solution;
};

// Only the inversion is timed. The solve afterwards needs the inverse left in normals, and a
// failed inversion ends the process instead of yielding a meaningless time.
double OursSolve(int u, double* normals, const double* g, double* solution) {
    double seconds = 0;
    int inverted = 0;
    seconds = Seconds([&] { inverted = surveyInvertNormals(u, normals); });
    if (inverted == 0)
        std::abort();
    surveySolveNormals(u, normals, g, solution);
    return seconds;
}

double LapackSolve(int u, double* normals, const double* g, double* solution) {
    int info = 0;
    // Row order is the transpose: LAPACK's upper triangle is our lower one.
    const char upper = 'U';
    const double seconds = Seconds([&] {
        // dpotri works from the factor dpotrf leaves in the same storage, so it runs only if the
        // factoring succeeded; a matrix that is not positive definite gives a nonzero info.
        dpotrf_(&upper, &u, normals, &u, &info);
        if (info == 0)
            dpotri_(&upper, &u, normals, &u, &info);
    });
    if (info != 0)
        std::abort();
    const double one = 1, zero = 0;
    const int step = 1;
    // dpotri fills just the one triangle, and dsymv reads just that triangle, so no mirroring is
    // needed. With beta zero, the old contents of solution do not matter.
    dsymv_(&upper, &u, &one, normals, &u, g, &step, &zero, solution, &step);
    return seconds;
}

void BM_ControlNetworkOf199SetUpsAgainstLapack(benchmark::State& state) {
    const ControlNetwork network;
    // Each side has its own buffers and coordinates but reads the same network, so both solve
    // identical observations from identical starts.
    NetworkRun ours(network), reference(network);
    std::vector<double> oursTime, referenceTime, oursInvert, referenceInvert;
    int oursIterations = 0, referenceIterations = 0;
    for (auto _ : state) {
        AlternateRounds(
            kNetworkRounds,
            [&] {
                double invert = 0;
                oursTime.push_back(Seconds([&] { oursIterations = ours.Adjust(OursSolve, invert); }));
                // Mean time of one inversion in this round, so the inversion ratio does not depend
                // on how many passes a side needed.
                oursInvert.push_back(invert / oursIterations);
            },
            [&] {
                double invert = 0;
                referenceTime.push_back(
                    Seconds([&] { referenceIterations = reference.Adjust(LapackSolve, invert); }));
                referenceInvert.push_back(invert / referenceIterations);
            });
    }
    // Compares the coordinates left by the last round; earlier rounds began from the same start,
    // so they need no separate check.
    double apart = 0;
    for (std::size_t s = 0; s < network.trueY.size(); ++s)
        apart = std::max({apart, std::fabs(ours.Y()[s] - reference.Y()[s]), std::fabs(ours.X()[s] - reference.X()[s])});
    double off = 0;
    for (std::size_t s = 0; s < network.trueY.size(); ++s)
        off = std::max(off, std::hypot(ours.Y()[s] - network.trueY[s], ours.X()[s] - network.trueX[s]));
    state.counters["unknowns"] = network.u;
    // Counts design rows, directions and distances together, not sights.
    state.counters["observations"] = network.rows;
    state.counters["iterations"] = oursIterations;
    state.counters["reference_iterations"] = referenceIterations;
    state.counters["ours_ms"] = Median(oursTime) * 1e3;
    state.counters["reference_ms"] = Median(referenceTime) * 1e3;
    state.counters["ratio"] = Median(oursTime) / Median(referenceTime);
    state.counters["invert_ms"] = Median(oursInvert) * 1e3;
    state.counters["reference_invert_ms"] = Median(referenceInvert) * 1e3;
    state.counters["invert_ratio"] = Median(oursInvert) / Median(referenceInvert);
    // The two solutions' largest disagreement, and the largest distance of a
    // station from its true place.
    state.counters["apart_nm"] = apart * 1e9;
    state.counters["off_true_mm"] = off * 1e3;
}
// One iteration is enough because the rounds inside it already repeat the work and supply the
// medians.
BENCHMARK(BM_ControlNetworkOf199SetUpsAgainstLapack)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
