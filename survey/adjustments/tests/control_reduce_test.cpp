// The control network reduction on books made by tests/data/control_reference.py,
// which lays out a network of three fixed and two free stations from known
// coordinates, books its directions and distances with known errors and
// adjusts it with numpy: the adjusted coordinates, residuals, sigma0 and
// error ellipses compared, then the command's dialogs, refusals and storing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "control_book_fixture.h"
#include "free_cell_clicker.h"
#include "survey/adjustments/control_listing.h"
#include "survey/adjustments/control_reduce.h"
#include "survey/adjustments/control_solve.h"

namespace {

struct ControlReference {
    struct Point {
        double y = 0, x = 0;
    };
    std::map<std::string, Point> stored, truth, adjusted;
    std::vector<std::string> freeNames, rows;
    int iterations = 0, observations = 0, unknowns = 0;
    double sigma0 = 0;
    std::vector<double> residuals;
    struct Axes {
        double a = 0, b = 0, theta = 0;
    };
    std::map<std::string, Axes> ellipses;
};

ControlReference RunControlReference(const std::string& kase) {
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/control_reference.py " + kase;
    ControlReference ref;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return ref;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::istringstream line(buffer);
        std::string kind, name;
        line >> kind;
        ControlReference::Point p;
        if (kind == "row") {
            line >> name;
            ref.rows.push_back(name);
        } else if (kind == "point" || kind == "true" || kind == "adjusted") {
            line >> name >> p.y >> p.x;
            (kind == "point" ? ref.stored : kind == "true" ? ref.truth : ref.adjusted)[name] = p;
        } else if (kind == "free") {
            line >> name;
            ref.freeNames.push_back(name);
        } else if (kind == "iterations") {
            line >> ref.iterations;
        } else if (kind == "unknowns") {
            line >> ref.observations >> ref.unknowns;
        } else if (kind == "sigma0") {
            line >> ref.sigma0;
        } else if (kind == "residual") {
            ref.residuals.emplace_back();
            line >> ref.residuals.back();
        } else if (kind == "ellipse") {
            ControlReference::Axes axes;
            line >> name >> axes.a >> axes.b >> axes.theta;
            ref.ellipses[name] = axes;
        }
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return ref;
}

class ControlReduceTest : public ControlBookTest {
protected:
    void SetUp() override {
        ControlBookTest::SetUp();
        NorthEast(false);
    }
    // The reference's points stored and its book loaded.
    void Book(const ControlReference& ref) {
        for (const auto& [name, p] : ref.stored)
            AddPoint(name.c_str(), p.y, p.x, 100.0 + p.y / 1000);
        std::string text;
        for (const std::string& row : ref.rows)
            text += row + "\n";
        LoadControl(WriteBook("network.dat", text));
        ASSERT_TRUE(surveyControlBook().Loaded());
        uiClearAnswers();
        m_report.Clear();
    }
    // The book's stations in list order, with the reference's free ones.
    static ControlNetwork Network(const ControlReference& ref) {
        std::string refusal;
        ControlNetwork network = surveyControlReadNetwork(surveyControlFindSetups(), refusal);
        EXPECT_EQ(refusal, "");
        int index = 0;
        for (NetworkStation& s : network.stations) {
            s.free = std::find(ref.freeNames.begin(), ref.freeNames.end(), s.name) != ref.freeNames.end() ? 1 : 0;
            s.unknown = s.free != 0 ? index++ : -1;
            s.y = ref.stored.at(s.name).y;
            s.x = ref.stored.at(s.name).x;
        }
        return network;
    }
    // The rows of "Point Type Details" (1-based) whose stations are fixed.
    static std::vector<long> FixedRows(const ControlNetwork& network) {
        std::vector<long> rows;
        for (std::size_t i = 0; i < network.stations.size(); ++i)
            if (network.stations[i].free == 0)
                rows.push_back(static_cast<long>(i) + 1);
        return rows;
    }
    static NetAdjustWeights DefaultWeights() { return {1 / 5.0, 1 / 0.004, 0.001}; }
    static std::string Point(const std::string& name, double& y, double& x, double& z) {
        char copy[17] = {};
        name.copy(copy, 16);
        SURVCOORD rec{};
        unsigned ref = 0;
        if (dbfFindName(copy, ref, rec) == 0)
            return "missing";
        y = rec.y;
        x = rec.x;
        z = rec.z;
        return "found";
    }
    int ShownCount(const char* kind) const {
        int count = 0;
        for (const ModalRecord& record : uiModalRecords())
            count += record.kind == kind ? 1 : 0;
        return count;
    }
    bool ListedStarting(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line.rfind(text, 0) == 0)
                return true;
        return false;
    }
    bool Listed(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line == text)
                return true;
        return false;
    }
};

bool AcceptAll(std::span<const AdjustmentResidual>, std::span<const AdjustmentObservation>) {
    return true;
}

TEST_F(ControlReduceTest, TheNetworkAdjustsAsNumpyDoesAndNearTheTruth) {
    const ControlReference ref = RunControlReference("textbook");
    ASSERT_EQ(ref.freeNames.size(), 2u);
    Book(ref);
    ControlNetwork network = Network(ref);
    // B is occupied twice: one station, two orientations.
    EXPECT_EQ(network.stations.size(), 5u);
    EXPECT_EQ(network.Setups(), 6);
    EXPECT_EQ(network.setupStations[1], network.setupStations[5]);
    EXPECT_EQ(network.Observations(), ref.observations);
    EXPECT_EQ(network.Unknowns(), ref.unknowns);
    const ControlSolution solution = surveyControlSolve(network, DefaultWeights(), AcceptAll);
    ASSERT_EQ(solution.end, ControlSolveEnd::Converged);
    EXPECT_EQ(solution.iterations, ref.iterations);
    ASSERT_EQ(solution.residuals.size(), ref.residuals.size());
    for (std::size_t i = 0; i < ref.residuals.size(); ++i)
        EXPECT_NEAR(solution.residuals[i], ref.residuals[i], 1e-9) << i;
    EXPECT_NEAR(solution.sigma0, ref.sigma0, 1e-9);
    for (const NetworkStation& s : network.stations) {
        if (s.free == 0) {
            EXPECT_EQ(s.y, ref.stored.at(s.name).y);
            continue;
        }
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(s.y, ref.adjusted.at(s.name).y, 1e-9);
        EXPECT_NEAR(s.x, ref.adjusted.at(s.name).x, 1e-9);
        // The readings' errors reach some millimetres; the start was 0.2 to 0.4 m out.
        EXPECT_NEAR(s.y, ref.truth.at(s.name).y, 0.005);
        EXPECT_NEAR(s.x, ref.truth.at(s.name).x, 0.005);
    }
    m_report.Clear();
    const std::vector<ErrorEllipse> ellipses = surveyControlEllipses(network, solution, m_report);
    ASSERT_EQ(ellipses.size(), 2u);
    for (std::size_t i = 0; i < ellipses.size(); ++i) {
        const std::string& name = ref.freeNames[i];
        SCOPED_TRACE(name);
        const ControlReference::Axes& axes = ref.ellipses.at(name);
        const double a = ellipses[i].majorAxis / 2;
        EXPECT_NEAR(a, axes.a, 1e-9);
        EXPECT_NEAR(a / ellipses[i].ratio, axes.b, 1e-9);
        EXPECT_NEAR((90 - ellipses[i].rotation) * std::numbers::pi / 180, axes.theta, 1e-9);
        EXPECT_NEAR(ellipses[i].centreY, ref.adjusted.at(name).y, 1e-9);
        // The axis end lies a semi-major axis from the centre along the bearing.
        EXPECT_NEAR(ellipses[i].axisY - ellipses[i].centreY, a * std::sin(axes.theta), 1e-12);
        EXPECT_NEAR(ellipses[i].axisX - ellipses[i].centreX, a * std::cos(axes.theta), 1e-12);
    }
    EXPECT_TRUE(surveyControlCheckObservations(network, solution, DefaultWeights(), m_report));
}

TEST_F(ControlReduceTest, AsManyObservationsAsUnknownsAdjustsWithSigmaZero) {
    const ControlReference ref = RunControlReference("exact");
    ASSERT_EQ(ref.observations, ref.unknowns);
    Book(ref);
    ControlNetwork network = Network(ref);
    const ControlSolution solution = surveyControlSolve(network, DefaultWeights(), AcceptAll);
    ASSERT_EQ(solution.end, ControlSolveEnd::Converged);
    EXPECT_LT(solution.sigma0, 1e-12);
    for (const double v : solution.residuals)
        EXPECT_LT(std::fabs(v), 1e-6);
    for (const NetworkStation& s : network.stations)
        if (s.free != 0) {
            EXPECT_NEAR(s.y, ref.adjusted.at(s.name).y, 1e-9) << s.name;
            EXPECT_NEAR(s.x, ref.adjusted.at(s.name).x, 1e-9) << s.name;
        }
    m_report.Clear();
    for (const ErrorEllipse& e : surveyControlEllipses(network, solution, m_report))
        EXPECT_LT(e.majorAxis, 1e-6);
}

// The whole command: the stations' types set in the dialog, the settings,
// the inspection, both listings, Yes to storing; the free stations move to
// the adjusted coordinates, keeping their heights, and the ellipses show.
TEST_F(ControlReduceTest, TheCommandListsStoresAndShowsTheEllipses) {
    const ControlReference ref = RunControlReference("textbook");
    Book(ref);
    double height[2] = {};
    for (int i = 0; i < 2; ++i) {
        double y = 0, x = 0;
        Point(ref.freeNames[i], y, x, height[i]);
    }
    const tFreeCellClicker clicker(FixedRows(Network(ref)));
    uiQueueAnswer(IDOK, "wait 200");  // "Point Type Details"
    uiQueueAnswer(IDOK);              // "Adjustment Settings"
    uiQueueAnswer(IDOK);              // the print manager
    uiQueueAnswer(IDOK);              // "Observation Matrix Inspection"
    uiQueueAnswer(IDOK);              // the print manager
    uiQueueAnswer(IDYES);             // "Accept final coordinates ?"
    surveyReduceControl();
    ASSERT_TRUE(clicker.clicked);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Accept final coordinates ?"});
    for (int i = 0; i < 2; ++i) {
        const std::string& name = ref.freeNames[i];
        double y = 0, x = 0, z = 0;
        ASSERT_EQ(Point(name, y, x, z), "found");
        EXPECT_NEAR(y, ref.adjusted.at(name).y, 1e-9) << name;
        EXPECT_NEAR(x, ref.adjusted.at(name).x, 1e-9) << name;
        EXPECT_EQ(z, height[i]) << name;
    }
    double y = 0, x = 0, z = 0;
    Point("A", y, x, z);
    EXPECT_EQ(y, 1000.0);
    EXPECT_TRUE(Listed("  Control Network Reduction"));
    EXPECT_TRUE(Listed("  Final Horizontal Adjustment"));
    // A fixed station under the final columns only.
    EXPECT_TRUE(Listed("  A" + std::string(41, ' ') + "1000.000    2000.000"));
    char line[160];
    const ControlReference::Point& adjusted = ref.adjusted.at("P");
    std::snprintf(line, sizeof line, "  %-16s %10.3lf %11.3lf %10.3lf %11.3lf %7.3lf %7.3lf", "P", 1380.430, 2310.230,
                  adjusted.y, adjusted.x, adjusted.y - 1380.430, adjusted.x - 2310.230);
    EXPECT_TRUE(Listed(line)) << line;
    std::snprintf(line, sizeof line, "  %-16s   %8.5lf   %8.5lf", "Q", ref.ellipses.at("Q").a, ref.ellipses.at("Q").b);
    EXPECT_TRUE(ListedStarting(line)) << line;
    for (const std::string& listed : ReportLines())
        EXPECT_EQ(listed.find("Error in"), std::string::npos) << listed;
    ASSERT_EQ(surveyShownEllipses().size(), 2u);
    EXPECT_NEAR(surveyShownEllipses()[1].majorAxis, 2 * ref.ellipses.at("Q").a, 1e-9);
    // Esc ends the display.
    Cad().EndFunc();
    EXPECT_TRUE(surveyShownEllipses().empty());
}

}  // namespace
