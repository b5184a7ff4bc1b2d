// The control network adjustment against tests/data/control_network_check.py,
// numpy's least squares on the textbook observation equations of networks
// unlike the reference's: a free station first in the book, one fixed only
// by distances, a set-up on fixed stations alone, a sight whose start lies
// across north from its booked direction, zenith readings on some rows.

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
#include "reference_script.h"
#include "survey/adjustments/control_listing.h"
#include "survey/adjustments/control_solve.h"

namespace {

// What the script gives for one network: the book rows and starting points that go into the
// adjustment, and the results expected from it. Residuals are matched by position, points and
// ellipses by station name.
struct NetworkCheck {
    struct Point {
        double y = 0, x = 0;
    };
    struct Axes {
        // The two semi-axes in metres and the direction theta in radians, unlike the ErrorEllipse
        // it is compared with.
        double a = 0, b = 0, theta = 0;
    };
    std::vector<std::string> rows, freeNames;
    std::map<std::string, Point> stored, adjusted;
    std::map<std::string, Axes> ellipses;
    std::vector<double> residuals;
    int iterations = 0, observations = 0, unknowns = 0;
    double sigma0 = 0;
};

// Each line of the script's output is a keyword followed by its values, such as "point", a name, y
// and x. An unknown keyword is skipped, so the script may print more than is read here.
NetworkCheck RunNetworkCheck(const std::string& kase) {
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/control_network_check.py " + kase;
    NetworkCheck check;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string kind, name;
        line >> kind;
        if (kind == "row") {
            // Reads up to the next blank, so a book row must come as a single unbroken word.
            line >> name;
            check.rows.push_back(name);
        } else if (kind == "point" || kind == "adjusted") {
            NetworkCheck::Point p;
            line >> name >> p.y >> p.x;
            (kind == "point" ? check.stored : check.adjusted)[name] = p;
        } else if (kind == "free") {
            line >> name;
            check.freeNames.push_back(name);
        } else if (kind == "iterations") {
            line >> check.iterations;
        } else if (kind == "unknowns") {
            line >> check.observations >> check.unknowns;
        } else if (kind == "sigma0") {
            line >> check.sigma0;
        } else if (kind == "residual") {
            // Residuals are added in the order printed, which must be the order of the solution's
            // own.
            check.residuals.emplace_back();
            line >> check.residuals.back();
        } else if (kind == "ellipse") {
            NetworkCheck::Axes axes;
            line >> name >> axes.a >> axes.b >> axes.theta;
            check.ellipses[name] = axes;
        }
    });
    return check;
}

class ControlNetworkCheckTest : public ControlBookTest {
protected:
    // Reads the network through the real book reader and then overwrites each station's start and
    // freedom with the script's, so both sides adjust from the same position.
    ControlNetwork Booked(const NetworkCheck& check) {
        std::string text;
        for (const std::string& row : check.rows)
            text += row + "\n";
        LoadControl(WriteBook("check.dat", text));
        std::string refusal;
        // A reader that refuses the book says why in refusal; comparing it with an empty text puts
        // the reason in the test output.
        ControlNetwork network = surveyControlReadNetwork(surveyControlFindSetups(), refusal);
        EXPECT_EQ(refusal, "");
        int index = 0;
        for (NetworkStation& s : network.stations) {
            s.free = std::find(check.freeNames.begin(), check.freeNames.end(), s.name) != check.freeNames.end();
            // Free stations are numbered from 0 in station order and fixed ones get -1. A fixed, a
            // free and another free station become -1, 0 and 1.
            s.unknown = s.free != 0 ? index++ : -1;
            // at throws for a station the script gave no point for, so a mismatch in names fails
            // the test instead of starting from zero.
            s.y = check.stored.at(s.name).y;
            s.x = check.stored.at(s.name).x;
        }
        return network;
    }
};

// Stands in for the user's decision on the misclosures. Nothing is turned away, so the residual
// count can match the script's.
bool TakeEveryObservation(std::span<const AdjustMisclosure>, std::span<const AdjustObservation>) {
    return true;
}

TEST_F(ControlNetworkCheckTest, NetworksUnlikeTheReferenceAdjustAsNumpyDoes) {
    for (const char* kase : {"wide", "turned", "pair"}) {
        SCOPED_TRACE(kase);
        const NetworkCheck check = RunNetworkCheck(kase);
        // Stops here if the script could not run or printed no rows, before an empty network is
        // adjusted.
        ASSERT_FALSE(check.rows.empty());
        ControlNetwork network = Booked(check);
        EXPECT_EQ(network.Observations(), check.observations);
        EXPECT_EQ(network.Unknowns(), check.unknowns);
        // Directions and distances are given as reciprocals of their accuracies: 5 seconds becomes
        // 0.2 and 0.004 m becomes 250. The last value is the closure in metres and is not
        // inverted.
        const NetAdjustWeights weights{1 / 5.0, 1 / 0.004, 0.001};
        const ControlSolution solution = surveyControlSolve(network, weights, TakeEveryObservation);
        // The comparisons below mean nothing without convergence, so this one ends the test. The
        // equal iteration count after it shows that both take the same steps, not just that they
        // reach the same end.
        ASSERT_EQ(solution.end, ControlSolveEnd::Converged);
        EXPECT_EQ(solution.iterations, check.iterations);
        ASSERT_EQ(solution.residuals.size(), check.residuals.size());
        for (std::size_t i = 0; i < check.residuals.size(); ++i)
            EXPECT_NEAR(solution.residuals[i], check.residuals[i], 1e-9) << i;
        EXPECT_NEAR(solution.sigma0, check.sigma0, 1e-9);
        // The solver moves the stations of the network it is given, so the adjusted coordinates
        // are read from there and not from the solution.
        for (const NetworkStation& s : network.stations) {
            EXPECT_NEAR(s.y, check.adjusted.at(s.name).y, 1e-9) << s.name;
            EXPECT_NEAR(s.x, check.adjusted.at(s.name).x, 1e-9) << s.name;
        }
        m_report.Clear();
        const std::vector<ErrorEllipse> ellipses = surveyControlEllipses(network, solution, m_report);
        ASSERT_EQ(ellipses.size(), check.freeNames.size());
        for (std::size_t i = 0; i < ellipses.size(); ++i) {
            // Ellipses come for the free stations alone, in the order of freeNames; the count
            // checked above keeps this index in range.
            const NetworkCheck::Axes& axes = check.ellipses.at(check.freeNames[i]);
            SCOPED_TRACE(check.freeNames[i]);
            // majorAxis is the full length and ratio is major to minor. A major axis of 0.020 with
            // a ratio of 2 gives semi-axes of 0.010 and 0.005.
            EXPECT_NEAR(ellipses[i].majorAxis / 2, axes.a, 1e-9);
            EXPECT_NEAR(ellipses[i].majorAxis / 2 / ellipses[i].ratio, axes.b, 1e-9);
            // The rotation is in degrees and counted from the other axis, in the opposite sense to
            // theta: 30 becomes 60 degrees, or 1.0472 radians.
            EXPECT_NEAR((90 - ellipses[i].rotation) * std::numbers::pi / 180, axes.theta, 1e-9);
        }
        // Cleared again so that lines written while the ellipses were computed do not count as
        // failures of the check.
        m_report.Clear();
        EXPECT_TRUE(surveyControlCheckObservations(network, solution, weights, m_report));
        // The check must pass without a word; a line it does write is shown as a failure with its
        // own text.
        for (const std::string& line : ReportLines())
            ADD_FAILURE() << line;
    }
}

}  // namespace
