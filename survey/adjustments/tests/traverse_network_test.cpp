// The traverse network adjustment on books made and adjusted independently
// by tests/data/traverse_network_reference.py (numpy's least squares on the
// textbook equations): the adjusted free set-ups, sigma0 and the error
// ellipses against the script's, with redundancy and without; the station
// list of a circular traverse; the books it refuses before it counts its
// unknowns; Esc ending the ellipse display; and the run the traverse
// reduction offers after its final adjustment.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "field_book_fixture.h"
#include "reference_script.h"
#include "survey/adjustments/network_shared.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_network.h"
#include "survey/adjustments/traverse_reduce.h"

namespace {

// Filled by AdjustedByNumpy from the script's output. A value the script doesn't print keeps its
// default, so a missing line shows up as a mismatch against the program's result. Coordinate pairs
// hold y first, then x.
struct NetworkWorked {
    std::map<std::string, std::pair<double, double>> points;
    std::vector<std::string> rows;
    std::vector<std::pair<double, double>> provisional;  // every set-up, book order
    int observations = 0, unknowns = 0, iterations = 0;
    // NAN rather than 0: EXPECT_NEAR fails on it, whereas a 0 would agree with the sigma0 of an
    // exact book even if the script had printed none.
    double sigma0 = NAN;
    std::map<std::string, std::pair<double, double>> stations;
    // Semi-axes, where ErrorEllipse holds the full major axis. theta is a bearing in radians,
    // measured from the x axis towards y.
    struct Axes {
        double a = 0, b = 0, theta = 0;
    };
    std::map<std::string, Axes> ellipses;
    bool flat = false;
    bool circular = false;
};

// Runs the script and sorts its lines by their first word; a word not listed here is passed over.
// Points, stations and ellipses are keyed by name, so a repeated name keeps the last values, while
// rows and provisional coordinates stay in the order printed.
NetworkWorked AdjustedByNumpy(const std::string& args,
                              const std::string& script = "traverse_network_reference.py") {
    // TV_TEST_DATA_DIR is joined to the literals beside it at compile time, so it has to be
    // defined as a string literal. The arguments follow as one piece of shell text.
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/" + script + " " + args;
    NetworkWorked worked;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string kind, name;
        line >> kind;
        double y = 0, x = 0;
        if (kind == "mode") {
            line >> name;
            worked.flat = name == "flat";
        } else if (kind == "circular") {
            // Reads into a bool, which the stream takes as 0 or 1, not as a word.
            line >> worked.circular;
        } else if (kind == "point") {
            line >> name >> y >> x;
            worked.points[name] = {y, x};
        } else if (kind == "row") {
            line >> name;
            worked.rows.push_back(name);
        } else if (kind == "prov") {
            // The name is read just to step over it. A circular traverse occupies its start point
            // twice, so a map by name would lose one of the two entries; position in the vector
            // identifies the set-up instead.
            line >> name >> y >> x;
            worked.provisional.emplace_back(y, x);
        } else if (kind == "counts") {
            line >> worked.observations >> worked.unknowns;
        } else if (kind == "iterations") {
            line >> worked.iterations;
        } else if (kind == "sigma0") {
            line >> worked.sigma0;
        } else if (kind == "station") {
            line >> name >> y >> x;
            worked.stations[name] = {y, x};
        } else if (kind == "ellipse") {
            line >> name;
            NetworkWorked::Axes axes;
            line >> axes.a >> axes.b >> axes.theta;
            worked.ellipses[name] = axes;
        }
    });
    return worked;
}

// As the settings dialog leaves them: 5 seconds, 4 millimetres, the
// smallest closure it takes.
constexpr NetAdjustWeights kWeights{1.0 / 5, 1.0 / 0.004, 0.00001};
// The same settings as kWeights, in the script's terms: it takes 5 and 0.004 themselves, where
// kWeights holds their reciprocals, 0.2 and 250. The closure is passed too, because the iteration
// counts are compared. Change both together. The leading space parts it from the shape's name.
constexpr const char* kReferenceArgs = " 5 0.004 0.00001";

// The usual order in a test is Fresh, the script, Book, Table, the queued answers and then
// surveyTraverseNetwork. Table reads the loaded book, so it can't come before Book.
class TraverseNetworkTest : public FieldBookTest {
protected:
    // Slope mode and surface 1 are set in the reduction's shared settings, which the adjustment
    // takes no argument for. A test that needs flat distances changes the mode after Fresh, since
    // Fresh sets it back.
    void SetUp() override {
        FieldBookTest::SetUp();
        NorthEast(false);
        dbfSetSurfaceStatus(1, 3, 0);
        traverseReduction().mode = kTraverseSlope;
        traverseReduction().surface = 1;
    }
    // For tests that loop over cases. gtest sets the fixture up once per test, so the first call
    // just marks that world as used; each later call tears it down and builds another, so points
    // stored by one case can't satisfy the checks of the next.
    void Fresh() {
        if (m_used) {
            TearDown();
            SetUp();
            traverseReduction().mode = kTraverseSlope;
        }
        m_used = true;
    }
    // The known points stored, the book loaded from the rows.
    void Book(const std::map<std::string, std::pair<double, double>>& points, const std::vector<std::string>& rows) {
        for (const auto& [name, p] : points)
            AddPoint(name.c_str(), p.first, p.second);
        std::string text;
        for (const std::string& row : rows)
            text += row + "\n";
        Load(WriteBook("network.trv", text));
        // In a helper, a failed ASSERT returns from the helper and not from the test that called
        // it.
        ASSERT_TRUE(surveyTraverseBook().Loaded());
        // Comes last, so answers must be queued after Book; any queued earlier are dropped here.
        uiClearAnswers();
    }
    // The set-up table on the coordinates given, book order.
    TraverseStations Table(const std::vector<std::pair<double, double>>& coordinates) {
        // The search returns one row more than there are set-ups: A, P1, P2, P3, B give six
        // entries. Callers therefore take n as the size less one, and the closing set-up is entry
        // n - 1.
        const TraverseSetups setups = surveyTraverseFindSetups();
        TraverseStations stations(setups.rows.size());
        for (std::size_t k = 0; k < setups.rows.size(); ++k) {
            stations[k].row = setups.rows[k];
            // The extra entry at the end has no coordinates in the script's list and keeps its
            // initial values. An empty list leaves every entry so, which is enough where just the
            // names matter.
            if (k < coordinates.size()) {
                stations[k].y = coordinates[k].first;
                stations[k].x = coordinates[k].second;
            }
        }
        return stations;
    }
    // Finds the text anywhere in a line, over the whole report. Tests that look for its absence
    // after an earlier case clear the report first.
    bool Listed(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    bool m_used = false;
};

// The three shapes share one loop: a closed traverse with redundancy, a circular one, and a book
// that fits its coordinates exactly, where sigma0 has to vanish.
TEST_F(TraverseNetworkTest, AdjustsAsNumpysLeastSquaresOnTheSameEquations) {
    for (const char* shape : {"closed", "circular", "exact"}) {
        SCOPED_TRACE(shape);
        Fresh();
        const NetworkWorked worked = AdjustedByNumpy(std::string(shape) + kReferenceArgs);
        // A script that failed to run leaves everything empty, and the comparisons that follow
        // would have no values to work from.
        ASSERT_FALSE(worked.rows.empty());
        Book(worked.points, worked.rows);
        TraverseStations stations = Table(worked.provisional);
        const int n = static_cast<int>(stations.size()) - 1;
        uiQueueAnswer(IDOK);  // "Proceed" in the observation matrix
        const TraverseNetworkResult result =
            surveyTraverseNetwork(n, stations, std::string(shape) == "circular", kWeights);
        ASSERT_TRUE(result.adjusted);
        // The observation matrix is a dialog and doesn't appear among the messages, so an empty
        // list here means that no message box came up.
        EXPECT_TRUE(Messages().empty());  // no observation fails its check
        EXPECT_EQ(result.observations, worked.observations);
        EXPECT_EQ(result.unknowns, worked.unknowns);
        // Equal counts need the same start as well as the same closure, which is why the table is
        // filled with the script's provisional coordinates and not with the reduction's.
        EXPECT_EQ(result.iterations, worked.iterations);
        EXPECT_NEAR(result.sigma0, worked.sigma0, 1e-9);

        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        const std::vector<ErrorEllipse>& ellipses = surveyShownEllipses();
        // The first and the closing set-up are held fixed and get no ellipse. With n = 5 that
        // leaves entries 1, 2 and 3, hence three ellipses.
        ASSERT_EQ(ellipses.size(), static_cast<std::size_t>(n - 2));
        for (int j = 1; j < n - 1; ++j) {
            const std::string name = surveyStationName(stations, j);
            SCOPED_TRACE(name);
            const auto& [y, x] = worked.stations.at(name);
            // The corrections from where the adjustment started.
            EXPECT_NEAR(stations[j].y - worked.provisional[j].first, y - worked.provisional[j].first, 1e-9);
            EXPECT_NEAR(stations[j].x - worked.provisional[j].second, x - worked.provisional[j].second, 1e-9);
            ASSERT_EQ(stored.count(name), 1u);
            // The adjustment writes its coordinates back into the table passed in and stores them
            // as points; both must hold the same place.
            EXPECT_DOUBLE_EQ(stored.at(name).y, stations[j].y);
            EXPECT_DOUBLE_EQ(stored.at(name).x, stations[j].x);

            const NetworkWorked::Axes& axes = worked.ellipses.at(name);
            // The ellipses follow the set-ups' order without the fixed first one, so set-up j has
            // ellipse j - 1.
            const ErrorEllipse& e = ellipses[j - 1];
            EXPECT_EQ(e.centreY, stations[j].y);
            EXPECT_EQ(e.centreX, stations[j].x);
            EXPECT_NEAR(e.majorAxis / 2, axes.a, 1e-9);
            // On the exact book sigma0 is practically zero and the ellipse shrinks to rounding
            // noise. Its ratio and direction then mean nothing, so just the major axis is
            // compared.
            if (worked.sigma0 > 1e-9) {
                // ratio is major over minor. A major axis of 0.010 with ratio 2 gives 0.005 / 2 =
                // 0.0025 for the minor semi-axis.
                EXPECT_NEAR(e.majorAxis / 2 / e.ratio, axes.b, 1e-9);
                // rotation is in degrees, anticlockwise from the horizontal axis, while a bearing
                // runs clockwise from the vertical one: a rotation of 30 becomes a bearing of 60
                // degrees, 1.047 radians.
                const double bearing = (90 - e.rotation) * std::numbers::pi / 180;
                // An axis has no front end, so bearings half a turn apart are the same. The
                // remainder by pi brings 179.9 against -0.1 degrees to zero instead of 180.
                EXPECT_NEAR(std::remainder(bearing - axes.theta, std::numbers::pi), 0.0, 1e-9);
            }
        }
        // The closing set-up keeps its known place.
        const std::string closing = surveyStationName(stations, n - 1);
        EXPECT_EQ(stored.at(closing).y, worked.points.at(closing).first);
        if (std::string(shape) == "exact") {
            EXPECT_LT(result.sigma0, 1e-12);
        }
        // This heading comes with the results of a finished adjustment. The tests of cancelled and
        // failed runs check that it is absent.
        EXPECT_TRUE(Listed("<--- Provisional ---->"));
    }
}

// The second script states for itself whether its book is flat or slope and closed or circular,
// and the test follows it. It is given no closure, and the iteration counts are not compared here.
TEST_F(TraverseNetworkTest, SightsAcrossTheZeroDirectionInEitherSenseAdjustAsNumpys) {
    for (const char* shape : {"south_west", "reverse", "circular_flat", "grid_north"}) {
        SCOPED_TRACE(shape);
        Fresh();
        const NetworkWorked worked =
            AdjustedByNumpy(std::string(shape) + " 5 0.004", "traverse_network_north_reference.py");
        ASSERT_FALSE(worked.rows.empty());
        // Has to follow Fresh, which restores slope mode. In the wrong mode the booked distances
        // would be reduced differently from the script's.
        traverseReduction().mode = worked.flat ? kTraverseFlat : kTraverseSlope;
        // A set-up stored already, metres from where the traverse puts it:
        // the adjustment takes the set-up's table entry, and the point keeps
        // its height and surface when stored.
        AddPoint("T3", 30925.0, -2870620.0, 7.25, 2);
        Book(worked.points, worked.rows);
        TraverseStations stations = Table(worked.provisional);
        const int n = static_cast<int>(stations.size()) - 1;
        uiQueueAnswer(IDOK);  // "Proceed" in the observation matrix
        const TraverseNetworkResult result = surveyTraverseNetwork(n, stations, worked.circular, kWeights);
        ASSERT_TRUE(result.adjusted);
        EXPECT_TRUE(Messages().empty());
        // Lines listed for a failed observation check contain this text, as in "Error in direction
        // check".
        EXPECT_FALSE(Listed("Error in "));
        EXPECT_EQ(result.observations, worked.observations);
        EXPECT_EQ(result.unknowns, worked.unknowns);
        EXPECT_NEAR(result.sigma0, worked.sigma0, 1e-9);

        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        const std::vector<ErrorEllipse>& ellipses = surveyShownEllipses();
        ASSERT_EQ(ellipses.size(), static_cast<std::size_t>(n - 2));
        for (int j = 1; j < n - 1; ++j) {
            const std::string name = surveyStationName(stations, j);
            SCOPED_TRACE(name);
            const auto& [y, x] = worked.stations.at(name);
            // Looser than in the test above because of the size of the coordinates: near 2,870,000
            // neighbouring doubles lie about 5e-10 apart, so 1e-9 would leave just two steps for
            // rounding.
            EXPECT_NEAR(stations[j].y, y, 1e-7);
            EXPECT_NEAR(stations[j].x, x, 1e-7);
            const SURVCOORD& p = stored.at(name);
            EXPECT_DOUBLE_EQ(p.y, stations[j].y);
            EXPECT_DOUBLE_EQ(p.x, stations[j].x);
            EXPECT_EQ(p.z, name == "T3" ? 7.25 : 0.0);
            // The surface number is in the low byte; the mask leaves out whatever the higher bits
            // hold. New points get surface 1 from the reduction's settings, T3 keeps the 2 it was
            // stored with.
            EXPECT_EQ(p.surface & 0xff, name == "T3" ? 2 : 1);

            const NetworkWorked::Axes& axes = worked.ellipses.at(name);
            const ErrorEllipse& e = ellipses[static_cast<std::size_t>(j - 1)];
            EXPECT_NEAR(e.majorAxis / 2, axes.a, 1e-9);
            EXPECT_NEAR(e.majorAxis / 2 / e.ratio, axes.b, 1e-9);
            const double bearing = (90 - e.rotation) * std::numbers::pi / 180;
            EXPECT_NEAR(std::remainder(bearing - axes.theta, std::numbers::pi), 0.0, 1e-7);
            // Here the end of the axis matters: the point must lie at the bearing itself, not half
            // a turn away. y takes the sine and x the cosine, since bearings start from the x
            // axis.
            EXPECT_NEAR(e.axisY, e.centreY + axes.a * std::sin(bearing), 1e-9);
            EXPECT_NEAR(e.axisX, e.centreX + axes.a * std::cos(bearing), 1e-9);
        }
    }
}

TEST_F(TraverseNetworkTest, OutsideOrientationsAtTheFixedEndsAddTheirDirectionsOnly) {
    const NetworkWorked worked = AdjustedByNumpy(std::string("closed") + kReferenceArgs);
    Book(worked.points, worked.rows);
    TraverseStations stations = Table(worked.provisional);
    uiQueueAnswer(IDOK);
    const TraverseNetworkResult result = surveyTraverseNetwork(5, stations, false, kWeights);
    // Rows at A and B to R1 and R2 book a distance too; between fixed points
    // it is no observation: 5 + 6 + 5 + 6 + 3 with their two directions.
    EXPECT_EQ(result.observations, 23);
    // One orientation for each of the five set-ups and two coordinates for each of the three free
    // ones: 5 + 6 = 11.
    EXPECT_EQ(result.unknowns, 11);
}

TEST_F(TraverseNetworkTest, TheStationListHoldsTheCircularClosingSetUpApart) {
    // The closing set-up has the same name as the start, so its entry in the list is marked with
    // "!*c". A start of 16 characters is cut to 13 first, giving 16 again; the one of 15
    // characters is kept whole and comes to 18.
    const struct {
        const char* start;
        const char* closing;
    } cases[] = {{"A", "A!*c"}, {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLM!*c"}, {"STATION15CHARSX", "STATION15CHARSX!*c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Fresh();
        const std::string s = c.start;
        Book({{s, {0, 0}}, {"R1", {500, 0}}},
             {"{," + s + ",0,0,0,0,0,1.5", "%,R1,90.0000,270.0000,0,0,0,0", "u,P1,10.0000,190.0000,100,0,0,0",
              "{,P1,0,0,0,0,0,1.5", "u," + s + ",0.0000,180.0000,100,0,0,0", "n,R1,45.0000,225.0000,0,0,0,0",
              "u,P2,60.0000,240.0000,100,0,0,0", "{,P2,0,0,0,0,0,1.5", "u,P1,0,180,100,0,0,0",
              "u," + s + ",90,270,100,0,0,0", "{," + s + ",0,0,0,0,0,1.5", "u,P2,0,180,100,0,0,0"});
        const TraverseStations stations = Table({});
        // Names and flags are compared, not places, so the table goes in without coordinates.
        const std::vector<NetworkStation> list = surveyTraverseNetworkStations(4, stations, true);
        // Four set-ups and R1. R1 is sighted from both A and P1 but gets a single entry, after the
        // set-ups.
        ASSERT_EQ(list.size(), 5u);
        const std::vector<std::string> names{list[0].name, list[1].name, list[2].name, list[3].name, list[4].name};
        EXPECT_EQ(names, (std::vector<std::string>{s, "P1", "P2", c.closing, "R1"}));
        EXPECT_EQ(list[1].free, 1);
        EXPECT_EQ(list[2].unknown, 1);
        EXPECT_EQ(list[3].free, 0);
        // The start's name fits entries 0 and 3 of the table, and the search gives the first.
        // Names are matched by case, so "p2" is not found and gives -1.
        EXPECT_EQ(surveyTraverseSetupIndex(s, 4, stations), 0);
        EXPECT_EQ(surveyTraverseSetupIndex("P2", 4, stations), 2);
        EXPECT_EQ(surveyTraverseSetupIndex("p2", 4, stations), -1);
    }
}

TEST_F(TraverseNetworkTest, BooksItCannotSolveAreRefusedNamingTheValueBeforeIterating) {
    // A set-up row has "{", the name and, in the last field, the instrument height. A sight has
    // its code, the target, the horizontal readings of the two faces, the distance and then the
    // vertical readings. Here row 0 is A, 3 is P1, 7 is P2 and 10 is B; the cases below refer to
    // these indexes.
    const std::vector<std::string> good{
        "{,A,0,0,0,0,0,1.5",  "%,R1,90.0000,270.0000,0,0,0,0", "u,P1,10.0000,190.0000,100,0,0,0",
        "{,P1,0,0,0,0,0,1.5", "u,A,0.0000,180.0000,100,0,0,0",  "n,R1,45.0000,225.0000,0,0,0,0",
        "u,P2,60.0000,240.0000,100,0,0,0", "{,P2,0,0,0,0,0,1.5", "u,P1,0,180,100,0,0,0", "u,B,90,270,100,0,0,0",
        "{,B,0,0,0,0,0,1.5",  "u,P2,0,180,100,0,0,0"};
    const struct {
        const char* what;
        int row;  // replaced, from 0; -1: a book of its own
        const char* with;
        const char* message;
    } cases[] = {
        {"repeated set-up", 7, "{,P1,0,0,0,0,0,1.5", "Set-up P1 occurs more than once in the traverse"},
        {"the last set-up named as one between", 10, "{,P2,0,0,0,0,0,1.5", "Set-up P2 occurs more than once in the traverse"},
        {"unknown network target", 5, "n,Q9,45.0000,225.0000,0,0,0,0",
         "Point Q9 is neither a set-up nor a stored point"},
        {"unknown oriented sight", 2, "o,P7,10.0000,190.0000,100,0,0,0",
         "Point P7 is neither a set-up nor a stored point"},
        // Directions only, one per set-up, for 4 orientations and 2 free set-ups.
        {"fewer observations than unknowns", -1, "", "Too few observations for the network adjustment: 4 for 8 unknowns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        std::vector<std::string> rows = good;
        if (c.row >= 0)
            rows[static_cast<std::size_t>(c.row)] = c.with;
        else
            rows = {"{,A,0,0,0,0,0,1.5", "u,P1,10,190,0,0,0,0", "{,P1,0,0,0,0,0,1.5", "u,P2,60,240,0,0,0,0",
                    "{,P2,0,0,0,0,0,1.5", "u,B,90,270,0,0,0,0", "{,B,0,0,0,0,0,1.5", "u,P2,0,180,0,0,0,0"};
        Book({{"A", {0, 0}}, {"B", {0, 300}}, {"R1", {500, 0}}}, rows);
        // Rough coordinates will do, because each of these books is turned away before the first
        // iteration uses them.
        TraverseStations stations = Table({{0, 0}, {10, 100}, {20, 200}, {0, 300}});
        const int n = static_cast<int>(stations.size()) - 1;
        uiQueueAnswer(IDOK);  // the message
        const TraverseNetworkResult result = surveyTraverseNetwork(n, stations, false, kWeights);
        EXPECT_FALSE(result.adjusted);
        EXPECT_EQ(result.iterations, 0);
        // Compared as a whole list, so a second message after the refusal would fail as well.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(surveyShownEllipses().empty());
        EXPECT_EQ(StoredPoints().count("P1"), 0u);
    }
}

TEST_F(TraverseNetworkTest, EscAfterTheAdjustmentTakesTheEllipsesAway) {
    const NetworkWorked worked = AdjustedByNumpy(std::string("closed") + kReferenceArgs);
    Book(worked.points, worked.rows);
    TraverseStations stations = Table(worked.provisional);
    uiQueueAnswer(IDOK);
    ASSERT_TRUE(surveyTraverseNetwork(5, stations, false, kWeights).adjusted);
    CCadWindow& cad = *surveyState().cad;
    EXPECT_EQ(surveyShownEllipses().size(), 3u);
    EXPECT_EQ(cad.GetStandardPrompt(), "Error ellipses displayed...Press ESC to cancel");
    // Ends the running command of the drawing window, which is how the test stands in for the Esc
    // key. Both the ellipses and the prompt must go.
    cad.EndFunc();
    EXPECT_TRUE(surveyShownEllipses().empty());
    EXPECT_EQ(cad.GetStandardPrompt(), "");
}

TEST_F(TraverseNetworkTest, ObservationsThatFailTheirCheckAreListedAndTheUserMayQuit) {
    const NetworkWorked worked = AdjustedByNumpy(std::string("closed") + kReferenceArgs);
    // Metres off, and one iteration taken as enough: the linearised step
    // leaves the observations seconds of arc from the coordinates.
    std::vector<std::pair<double, double>> far = worked.provisional;
    // The first and last pairs belong to the fixed ends and stay. P1, P2 and P3 move by 6, 12 and
    // 18 in y, and by -4 in x.
    for (std::size_t j = 1; j + 1 < far.size(); ++j)
        far[j] = {far[j].first + 6.0 * static_cast<double>(j), far[j].second - 4.0};
    // With a closure of 1000, corrections of some metres already count as small enough, so the
    // loop stops after its first step.
    const NetAdjustWeights oneStep{kWeights.direction, kWeights.distance, 1000};
    // The question is whether to quit, so IDNO is the answer that goes on to store and list the
    // results.
    for (const int quit : {IDYES, IDNO}) {
        SCOPED_TRACE(quit);
        Fresh();
        m_report.Clear();
        Book(worked.points, worked.rows);
        TraverseStations stations = Table(far);
        uiQueueAnswer(IDOK);  // "Proceed" in the observation matrix
        uiQueueAnswer(quit);
        const TraverseNetworkResult result = surveyTraverseNetwork(5, stations, false, oneStep);
        EXPECT_EQ(result.iterations, 1);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Observation check failures.\n\nQuit calculation ?"});
        EXPECT_TRUE(Listed("  Error in direction check "));
        EXPECT_EQ(result.adjusted, quit == IDNO);
        EXPECT_EQ(StoredPoints().count("P2"), quit == IDNO ? 1u : 0u);
        EXPECT_EQ(surveyShownEllipses().empty(), quit == IDYES);
        EXPECT_EQ(Listed("<--- Provisional ---->"), quit == IDNO);
    }
}

TEST_F(TraverseNetworkTest, AnAdjustmentThatCannotFinishStoresNothing) {
    const NetworkWorked worked = AdjustedByNumpy(std::string("closed") + kReferenceArgs);
    // P2's rows with their horizontal readings taken away: its orientation
    // has no observation.
    std::vector<std::string> blind = worked.rows;
    bool underP2 = false;
    for (std::string& row : blind) {
        // The comma after P2 in the prefix keeps a name such as P20 from matching. The flag holds
        // until the next set-up row.
        if (row[0] == '{')
            underP2 = row.rfind("{,P2,", 0) == 0;
        else if (underP2) {
            std::vector<std::string> fields;
            std::stringstream in(row);
            for (std::string field; std::getline(in, field, ',');)
                fields.push_back(field);
            // Both faces at 0 stand for no reading; a true zero direction would have 0 and 180.
            // The distances stay, so P2's place can still be found and just its orientation is
            // left without an observation, which makes the matrix singular.
            fields[2] = fields[3] = "0";
            row.clear();
            for (const std::string& field : fields)
                row += (row.empty() ? "" : ",") + field;
        }
    }
    // A closure of 0 can't be reached, since a correction is never smaller than it; that run uses
    // up its ten iterations.
    const struct {
        const char* what;
        bool blindSetup;
        int matrixAnswer;
        double closure;
        std::vector<std::string> messages;
    } cases[] = {
        {"cancelled at the observation matrix", false, IDCANCEL, kWeights.closure, {}},
        {"no closure reached", false, IDOK, 0.0, {"Solution does not converge after 10 iterations"}},
        {"a set-up without a direction", true, IDOK, kWeights.closure, {"Error inverting matrix"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        m_report.Clear();
        Book(worked.points, c.blindSetup ? blind : worked.rows);
        TraverseStations stations = Table(worked.provisional);
        uiQueueAnswer(c.matrixAnswer);
        // The cancelled run shows no message and leaves this answer unused; the next Book clears
        // it.
        uiQueueAnswer(IDOK);  // the message
        const TraverseNetworkResult result =
            surveyTraverseNetwork(5, stations, false, {kWeights.direction, kWeights.distance, c.closure});
        EXPECT_FALSE(result.adjusted);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(StoredPoints().count("P1"), 0u);
        EXPECT_TRUE(surveyShownEllipses().empty());
        EXPECT_FALSE(Listed("<--- Provisional ---->"));
    }
}

// The reduction of the reference book up to its final adjustment, the
// network adjustment then offered.
class TraverseNetworkOffer : public TraverseNetworkTest {
protected:
    // Answers are taken in the order the questions come, so this sequence has to match the
    // reduction's. The last ones are queued just when the answers before them lead to their
    // question.
    void ReduceAnswering(int proceed, int settings, const std::string& typed) {
        uiQueueAnswer(IDOK);   // "Destination Surface"
        uiQueueAnswer(IDNO);   // "Manual input of outside orientation"
        uiQueueAnswer(IDOK);   // the print manager of the output window
        uiQueueAnswer(IDNO);   // "Do angular adjustment"
        uiQueueAnswer(IDYES);  // "Proceed with final adjustment"
        uiQueueAnswer(proceed);
        if (proceed == IDYES)
            uiQueueAnswer(settings, typed);
        if (proceed == IDYES && settings == IDOK)
            uiQueueAnswer(IDOK);  // "Proceed" in the observation matrix
        surveyReduceSlopeTraverse();
    }
};

TEST_F(TraverseNetworkOffer, ProceedThenTheSettingsThenTheAdjustmentOrNothing) {
    const NetworkWorked worked = AdjustedByNumpy(std::string("closed") + kReferenceArgs);
    const struct {
        int proceed;
        int settings;
        bool adjusted;
    } cases[] = {{IDYES, IDOK, true}, {IDYES, IDCANCEL, false}, {IDNO, IDOK, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.proceed) + " " + std::to_string(c.settings));
        Fresh();
        m_report.Clear();
        Book(worked.points, worked.rows);
        // The typed 0.00001 is the closure the script was run with, so both stop at the same
        // limit.
        ReduceAnswering(c.proceed, c.settings, "type 1391 0.00001");
        const std::vector<std::string> messages = Messages();
        ASSERT_FALSE(messages.empty());
        // The offer is the last message box; the settings and the observation matrix that may
        // follow it are dialogs and are not in this list.
        EXPECT_EQ(messages.back(), "Proceed with network adjustment");
        EXPECT_EQ(surveyShownEllipses().size(), c.adjusted ? 3u : 0u);
        EXPECT_EQ(Listed("<--- Provisional ---->"), c.adjusted);
        // From the proportional adjustment's stations it reaches the same
        // least-squares solution as the script from its own start.
        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        for (const auto& [name, p] : worked.stations) {
            SCOPED_TRACE(name);
            // The two limits lie a factor of ten apart, 0.01 mm and 0.1 mm, so a station can't
            // pass for both the proportional and the least-squares place.
            const double off = std::hypot(stored.at(name).y - p.first, stored.at(name).x - p.second);
            if (c.adjusted)
                EXPECT_LT(off, 1e-5);
            else
                EXPECT_GT(off, 1e-4);  // the proportional adjustment's place
        }
    }
}

}  // namespace
