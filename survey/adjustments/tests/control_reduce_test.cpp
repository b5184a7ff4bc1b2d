// The control network reduction on books made by tests/data/control_reference.py,
// which lays out a network of three fixed and two free stations from known
// coordinates, books its directions and distances with known errors and
// adjusts it with numpy: the adjusted coordinates, residuals, sigma0 and
// error ellipses compared, then the command's dialogs, refusals and storing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "control_book_fixture.h"
#include "core/survey_functions.h"
#include "database/points/lookup_dlg.h"
#include "free_cell_clicker.h"
#include "reference_script.h"
#include "survey/adjustments/control_listing.h"
#include "survey/adjustments/control_reduce.h"
#include "survey/adjustments/control_solve.h"
#include "survey/adjustments/network_shared.h"
#include "survey/entry/survey_settings_books.h"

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
    surveyReadReference(command, [&](std::istringstream& line) {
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
    });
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

bool AcceptAll(std::span<const AdjustMisclosure>, std::span<const AdjustObservation>) {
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

// Books the reduction refuses, each with what it says, before any dialog
// but the point types; nothing is listed, stored or shown.
TEST_F(ControlReduceTest, BooksThatCannotBeAdjustedAreRefusedNamingWhy) {
    const ControlReference shortRef = RunControlReference("short");
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "{,S" + std::to_string(i) + "\nn,T,10.0000\n";
    struct Case {
        const char* what;
        std::string book;
        bool typesAsked;  // "Point Type Details" shown before the refusal
        std::string message;
    };
    std::string shortBook;
    for (const std::string& row : shortRef.rows)
        shortBook += row + "\n";
    const std::vector<Case> cases = {
        {"no set-up", "n,A,10.0000\nn,B,20.0000\n", false, "No set-up in fieldbook"},
        {"200 set-ups", many, false, "Too many set-ups in fieldbook: 200 (at most 199)"},
        {"a set-up without a name", "{,A\nn,B,10.0000\n{,\nn,A,20.0000\n", false,
         "Row 3 of the fieldbook is a set-up without a station name"},
        {"a nameless observation", "{,A\nn,B,10.0000\nn,,20.0000,0,5.000\n", false,
         "Row 3 of the fieldbook is an observation without a station name"},
        {"its own station", "{,A\nn,B,10.0000\nn,A,0,0,5.000\n", false,
         "Row 3 of the fieldbook observes its own set-up station A"},
        {"fewer observations than unknowns", shortBook, true,
         "Too few observations to adjust the network: 5 observations for 6 unknowns"},
    };
    for (const auto& [name, p] : shortRef.stored)
        AddPoint(name.c_str(), p.y, p.x);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadControl(WriteBook("refused.dat", c.book));
        uiClearAnswers();
        m_report.Clear();
        std::unique_ptr<tFreeCellClicker> clicker;
        if (c.typesAsked) {
            clicker = std::make_unique<tFreeCellClicker>(FixedRows(Network(shortRef)));
            uiQueueAnswer(IDOK, "wait 200");
        }
        surveyReduceControl();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(ShownCount("Dialog"), c.typesAsked ? 1 : 0);
        EXPECT_TRUE(ReportLines().empty());
        EXPECT_TRUE(surveyShownEllipses().empty());
        double y = 0, x = 0, z = 0;
        Point("P", y, x, z);
        EXPECT_EQ(y, shortRef.stored.at("P").y);
    }
}

TEST_F(ControlReduceTest, WithoutABookTheReductionSaysSo) {
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No fieldbook loaded"});
}

// Cancel in any of its dialogs, or No to the acceptance, ends the reduction
// without a message; the point database keeps its coordinates and no
// ellipse is shown.
TEST_F(ControlReduceTest, CancelOrNoEndsWithNothingStored) {
    const ControlReference ref = RunControlReference("textbook");
    struct Case {
        const char* what;
        std::vector<int> answers;  // after "Point Type Details"
        bool typesCancelled;
        bool listed;  // the reduction's heading reached the report
    };
    const std::vector<Case> cases = {
        {"point types", {}, true, false},
        {"settings", {IDCANCEL}, false, false},
        {"inspection", {IDOK, IDOK, IDCANCEL}, false, true},
        {"acceptance", {IDOK, IDOK, IDOK, IDOK, IDNO}, false, true},
    };
    Book(ref);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        m_report.Clear();
        const tFreeCellClicker clicker(FixedRows(Network(ref)));
        uiQueueAnswer(c.typesCancelled ? IDCANCEL : IDOK, "wait 200");
        for (const int answer : c.answers)
            uiQueueAnswer(answer);
        surveyReduceControl();
        const std::vector<std::string> asked = Messages();
        EXPECT_TRUE(asked.empty() || asked == std::vector<std::string>{"Accept final coordinates ?"});
        EXPECT_EQ(Listed("  Control Network Reduction"), c.listed);
        for (const std::string& name : ref.freeNames) {
            double y = 0, x = 0, z = 0;
            Point(name, y, x, z);
            EXPECT_EQ(y, ref.stored.at(name).y) << name;
            EXPECT_EQ(x, ref.stored.at(name).x) << name;
        }
        EXPECT_TRUE(surveyShownEllipses().empty());
    }
}

// A station the point database lacks is asked for: typed in, the adjustment
// starts from what was typed; cancelled, the reduction ends before its settings.
TEST_F(ControlReduceTest, AMissingStationIsAskedFor) {
    ControlReference ref = RunControlReference("exact");
    const ControlReference::Point q = ref.stored.at("Q");
    ref.stored.erase("Q");
    Book(ref);
    ref.stored["Q"] = q;
    {
        const tFreeCellClicker clicker(FixedRows(Network(ref)));
        uiQueueAnswer(IDOK, "wait 200");
        uiQueueAnswer(IDCANCEL);  // the point entry of Q
        surveyReduceControl();
        EXPECT_EQ(ShownCount("Dialog"), 2);
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(ReportLines().empty());
    }
    uiClearAnswers();
    const tFreeCellClicker clicker(FixedRows(Network(ref)));
    char typed[80];
    std::snprintf(typed, sizeof typed, "type %d %.3f; type %d %.3f", CLookupDlg::kY, q.y, CLookupDlg::kX, q.x);
    uiQueueAnswer(IDOK, "wait 200");
    uiQueueAnswer(IDOK, typed);  // the point entry of Q
    for (int i = 0; i < 4; ++i)
        uiQueueAnswer(IDOK);  // settings, print manager, inspection, print manager
    uiQueueAnswer(IDYES);
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Accept final coordinates ?"});
    double y = 0, x = 0, z = 0;
    ASSERT_EQ(Point("Q", y, x, z), "found");
    EXPECT_NEAR(y, ref.adjusted.at("Q").y, 1e-9);
    EXPECT_NEAR(x, ref.adjusted.at("Q").x, 1e-9);
}

// A set-up whose rows hold distances only has no direction to fix its
// orientation: the normal matrix cannot be inverted.
TEST_F(ControlReduceTest, ASetupWithoutADirectionCannotBeInverted) {
    ControlReference ref = RunControlReference("exact");
    ref.rows.push_back("{,C,0,0,0,0,0");
    ref.rows.push_back("n,P,0,0,380.000,0,0");
    Book(ref);
    ControlNetwork network = Network(ref);
    EXPECT_EQ(surveyControlSolve(network, DefaultWeights(), AcceptAll).end, ControlSolveEnd::Singular);
    const tFreeCellClicker clicker(FixedRows(network));
    uiQueueAnswer(IDOK, "wait 200");
    uiQueueAnswer(IDOK);  // settings
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDOK);  // the inspection
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error inverting matrix"});
    EXPECT_FALSE(Listed("  Final Horizontal Adjustment"));
}

// A distance booked beyond what the arithmetic holds makes the corrections
// infinite: they are not taken as converged, and the adjustment stops at the
// inversion of what they leave instead of listing and offering to store them.
TEST_F(ControlReduceTest, CorrectionsThatAreNoNumbersStopTheAdjustment) {
    ControlReference ref = RunControlReference("exact");
    ref.rows.push_back("n,P,0,0,1e306,0,0");
    Book(ref);
    ControlNetwork network = Network(ref);
    EXPECT_EQ(surveyControlSolve(network, DefaultWeights(), AcceptAll).end, ControlSolveEnd::Singular);
    const tFreeCellClicker clicker(FixedRows(network));
    uiQueueAnswer(IDOK, "wait 200");
    uiQueueAnswer(IDOK);  // settings
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDOK);  // the inspection
    uiQueueAnswer(IDYES);
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error inverting matrix"});
    EXPECT_FALSE(Listed("  Final Horizontal Adjustment"));
    EXPECT_TRUE(surveyShownEllipses().empty());
}

// The iteration stops on corrections within the closure, a correction of
// exactly the closure included; the orientations are not looked at.
TEST(ControlConvergence, ACorrectionOfExactlyTheClosureHasConverged) {
    struct Case {
        std::vector<double> solution;  // two orientations, then x and y
        bool converged;
    };
    const double e = 0.001;
    const std::vector<Case> cases = {
        {{0, 0, e, -e}, true},
        {{0, 0, std::nextafter(e, 1.0), 0}, false},
        {{0, 0, 0, -std::nextafter(e, 1.0)}, false},
        {{500, -900, 0.0002, -0.0009}, true},
        {{0, 0, std::nan(""), 0}, false},
        {{0, 0, 0, -std::numeric_limits<double>::infinity()}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(surveyCorrectionsWithin(4, c.solution.data(), 2, e), c.converged) << c.solution[2] << " " << c.solution[3];
}

// Two stations on one point would divide by their distance: the sight
// between them stops the adjustment, named, before anything is stored.
TEST_F(ControlReduceTest, StationsOnOnePointStopTheAdjustment) {
    ControlReference ref = RunControlReference("exact");
    ref.stored["B"] = ref.stored.at("A");
    Book(ref);
    ControlNetwork network = Network(ref);
    const ControlSolution solution = surveyControlSolve(network, DefaultWeights(), AcceptAll);
    EXPECT_EQ(solution.end, ControlSolveEnd::Coincident);
    EXPECT_EQ(solution.coincident, "A and B");
    const tFreeCellClicker clicker(FixedRows(network));
    uiQueueAnswer(IDOK, "wait 200");
    uiQueueAnswer(IDOK);  // settings
    uiQueueAnswer(IDOK);  // the print manager
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Stations A and B lie on the same point; no direction or distance joins them"});
    double y = 0, x = 0, z = 0;
    Point("P", y, x, z);
    EXPECT_EQ(y, ref.stored.at("P").y);
    EXPECT_FALSE(Listed("  Final Horizontal Adjustment"));
}

// An ellipse's bearing under a degree either side of the x axis keeps its sign.
TEST_F(ControlReduceTest, ASmallNegativeEllipseBearingIsListedWithItsSign) {
    surveyNewControl();  // the book's separator
    ControlNetwork network;
    network.stations = {{"FIX", -1, 0, 0, 0}, {"NEW", 0, 1, 10, 20}};
    network.setupStations = {0};
    ControlSolution solution;
    solution.sigma0 = 1;
    // One orientation, then x and y of NEW: Qxx 4, Qyy 1, Qxy -0.006.
    solution.inverse = {1, 0, 0, 0, 4, -0.006, 0, -0.006, 1};
    m_report.Clear();
    surveyControlEllipses(network, solution, m_report);
    const double theta = 0.5 * std::atan2(-0.012, 3.0);
    int seconds = static_cast<int>(std::lround(-theta * 180 / std::numbers::pi * 3600));
    const char separator = controlBookSettings().dmsSeparator;
    char expected[80];
    const double h = std::sqrt(1.5 * 1.5 + 0.006 * 0.006);
    std::snprintf(expected, sizeof expected, "  %-16s   %8.5lf   %8.5lf  -0%c%02d%c%02d", "NEW", std::sqrt(2.5 + h),
                  std::sqrt(2.5 - h), separator,
                  seconds / 60, separator, seconds % 60);
    EXPECT_TRUE(Listed(expected)) << expected;
}

// A closure of 1000 m takes the first solution from a start metres out: on
// the adjusted coordinates the observations miss by more than their
// accuracies, each is listed, and Yes to quitting stores nothing.
TEST_F(ControlReduceTest, ObservationsMissingOnTheAdjustedCoordinatesAreListedAndTheUserMayQuit) {
    ControlReference ref = RunControlReference("textbook");
    ref.stored["P"] = {ref.stored.at("P").y + 6.0, ref.stored.at("P").x - 5.0};
    Book(ref);
    ControlNetwork network = Network(ref);
    const NetAdjustWeights loose{1 / 5.0, 1 / 0.004, 1000};
    const ControlSolution solution = surveyControlSolve(network, loose, AcceptAll);
    ASSERT_EQ(solution.end, ControlSolveEnd::Converged);
    EXPECT_EQ(solution.iterations, 1);
    m_report.Clear();
    EXPECT_FALSE(surveyControlCheckObservations(network, solution, loose, m_report));
    ASSERT_FALSE(ReportLines().empty());
    for (const std::string& line : ReportLines())
        EXPECT_TRUE(line.rfind("  Error in direction check ", 0) == 0 || line.rfind("  Error in distance check ", 0) == 0)
            << line;
    m_report.Clear();
    uiClearAnswers();
    const tFreeCellClicker clicker(FixedRows(network));
    uiQueueAnswer(IDOK, "wait 200");
    uiQueueAnswer(IDOK, "type 1391 1000");  // settings
    uiQueueAnswer(IDOK);                    // the print manager
    uiQueueAnswer(IDOK);                    // the inspection
    uiQueueAnswer(IDYES);                   // quit
    surveyReduceControl();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Observation check failures.\n\nQuit calculation ?"});
    EXPECT_EQ(uiModalRecords().back().caption, "Errors");
    EXPECT_TRUE(ListedStarting("  Error in direction check A to P = "));
    EXPECT_FALSE(Listed("  Final Horizontal Adjustment"));
    double y = 0, x = 0, z = 0;
    Point("P", y, x, z);
    EXPECT_EQ(y, ref.stored.at("P").y);
}

// A set-up whose circle is set on the grid, its first reading a second
// and a half high (its orientation just under a full turn), reading a point
// four seconds east of north five seconds low, just west of north: the same
// adjustment as with its circle turned half a turn, where nothing is near
// the zero direction, and no observation fails its check.
TEST_F(ControlReduceTest, ReadingsEitherSideOfTheZeroDirectionAdjustAsWithTheCircleTurned) {
    constexpr double kSecond = 1 / kSurveyRho;
    const auto packed = [](double radians) {
        long seconds = std::lround(radians * kSurveyRho);
        seconds = (seconds % 1296000 + 1296000) % 1296000;
        char text[24];
        std::snprintf(text, sizeof text, "%ld.%02ld%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
        return std::string(text);
    };
    std::vector<double> sigma0;
    for (const double turned : {0.0, std::numbers::pi}) {
        SCOPED_TRACE(turned);
        ControlReference ref = RunControlReference("textbook");
        std::vector<std::string> fixed;
        for (const auto& [name, p] : ref.stored)
            if (std::find(ref.freeNames.begin(), ref.freeNames.end(), name) == ref.freeNames.end())
                fixed.push_back(name);
        ASSERT_GE(fixed.size(), 2u);
        const ControlReference::Point a = ref.stored.at(fixed[0]), b = ref.stored.at(fixed[1]);
        double d = 0, bearing = 0;
        coreSurvJoin(a.y, a.x, b.y, b.x, d, bearing);
        ref.stored["N1"] = {a.y + 500 * std::sin(4 * kSecond), a.x + 500 * std::cos(4 * kSecond)};
        ref.rows.push_back("{," + fixed[0] + ",0,0,0,0,0");
        ref.rows.push_back("n," + fixed[1] + "," + packed(bearing + 1.6 * kSecond + turned) + ",0,0,0,0");
        ref.rows.push_back("n,N1," + packed(-kSecond + turned) + ",0,0,0,0");
        Book(ref);
        ControlNetwork network = Network(ref);
        const ControlSolution solution = surveyControlSolve(network, DefaultWeights(), AcceptAll);
        ASSERT_EQ(solution.end, ControlSolveEnd::Converged);
        sigma0.push_back(solution.sigma0);
        m_report.Clear();
        EXPECT_TRUE(surveyControlCheckObservations(network, solution, DefaultWeights(), m_report));
        EXPECT_TRUE(ReportLines().empty());
        TearDown();
        SetUp();
    }
    EXPECT_LT(sigma0[1], 5.0);
    // The misclosures' turn of 6.283185307 falls short of a full one by
    // some 4e-5 seconds of arc, taken off here twice and there once.
    EXPECT_NEAR(sigma0[0], sigma0[1], 1e-5);
}

}  // namespace
