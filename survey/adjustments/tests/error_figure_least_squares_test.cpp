// The least-squares fixing of an error figure's station against an
// independent solve (tests/data/error_figure_reference.py, numpy), and the
// books it refuses.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "error_figure_fixture.h"
#include "reference_script.h"
#include "survey/adjustments/error_figure.h"

namespace {

struct Solved {
    double y = 0, x = 0;
};

Solved SolveWithNumpy(const std::vector<std::string>& args) {
    std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/error_figure_reference.py";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    Solved solved;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string kind;
        line >> kind;
        if (kind == "point")
            line >> solved.y >> solved.x;
    });
    return solved;
}

class ErrorFigureLeastSquaresTest : public ErrorFigureTest {
protected:
    const Spot a{2412.310, 5318.455}, b{1587.902, 5251.117}, c{2105.444, 4391.873};
    // Where the observations put the station; stored elsewhere.
    const Spot truth{2034.120, 5012.780};
    const Spot provisional{2036.500, 5010.900};
    unsigned m_station = 0;

    void StorePoints() {
        AddPoint("A", a.y, a.x, 10.0);
        AddPoint("B", b.y, b.x, 11.0);
        AddPoint("C", c.y, c.x, 12.0);
        m_station = AddPoint("P", provisional.y, provisional.x, 7.5);
    }
    // Directions at the station on a circle turned 41 degrees off north,
    // at A and B towards it as bearings, and one distance; the errors in
    // seconds and metres given.
    std::vector<std::string> Book(double errorB, double errorAtA, double errorDistance) const {
        const double circle = 41.0 * M_PI / 180.0;
        return {"{,P",
                Direction("P", "A", Bearing(truth, a) - circle),
                Direction("P", "B", Bearing(truth, b) - circle + errorB * kSecond),
                Direction("P", "C", Bearing(truth, c) - circle),
                Direction("A", "P", Bearing(a, truth) + errorAtA * kSecond),
                Direction("B", "P", Bearing(b, truth)),
                Length("P", "C", Distance(truth, c) + errorDistance)};
    }
    SURVCOORD Stored() const {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, m_station));
        return rec;
    }
    std::string LineStarting(const std::string& start) const {
        for (const std::string& line : ReportLines())
            if (line.rfind(start, 0) == 0)
                return line;
        return {};
    }
};

TEST_F(ErrorFigureLeastSquaresTest, TheStationIsFixedWhereTheObservationsAndNumpyPutIt) {
    StorePoints();
    const std::vector<std::string> book = Book(3.0, -2.0, 0.004);
    LoadFigure(book);
    std::vector<std::string> args = {"prov,2036.5,5010.9", "known,A,2412.310,5318.455",
                                     "known,B,1587.902,5251.117", "known,C,2105.444,4391.873"};
    args.insert(args.end(), book.begin(), book.end());
    const Solved numpy = SolveWithNumpy(args);
    // No: listed, nothing stored.
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDNO);
    surveyLeastSquares();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save new coordinates"});
    EXPECT_EQ(Stored().y, provisional.y);
    EXPECT_EQ(LineStarting("  Fixed Point : "), "  Fixed Point : P");
    const std::string listed = LineStarting("  Prov. ");
    double provY = 0, provX = 0, finalY = 0, finalX = 0;
    ASSERT_EQ(std::sscanf(listed.c_str(), "  Prov. %lf %lf Final %lf %lf", &provY, &provX, &finalY, &finalX), 4)
        << listed;
    EXPECT_EQ(provY, 2036.5);
    EXPECT_NEAR(finalY, numpy.y, 0.0005);
    // Yes: stored, the point's height and name as they were.
    m_report.Clear();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    surveyLeastSquares();
    const SURVCOORD fixed = Stored();
    EXPECT_NEAR(fixed.y, numpy.y, 1e-6);
    EXPECT_NEAR(fixed.x, numpy.x, 1e-6);
    EXPECT_NEAR(fixed.y, truth.y, 0.01);
    EXPECT_NEAR(fixed.x, truth.x, 0.01);
    EXPECT_GT(std::hypot(fixed.y - truth.y, fixed.x - truth.x), 1e-4);
    EXPECT_EQ(fixed.z, 7.5);
    EXPECT_STREQ(fixed.name, "P");
    // The distance listed observed against computed.
    double observed = 0, computed = 0, difference = 0;
    const std::string distance = LineStarting("  P                C                              ");
    ASSERT_EQ(std::sscanf(distance.c_str(), " %*s %*s %lf %lf %lf", &observed, &computed, &difference), 3) << distance;
    EXPECT_NEAR(observed, Distance(truth, c) + 0.004, 0.0005);
    EXPECT_NEAR(computed, Distance({numpy.y, numpy.x}, c), 0.0005);
    EXPECT_NEAR(difference, observed - computed, 0.0015);
}

// A single direction at the station takes its orientation from the position
// being fixed and so tells nothing of it: two exact distances fix the
// station, however short that ray and whatever its circle reading.
TEST_F(ErrorFigureLeastSquaresTest, ASingleDirectionAtTheStationDoesNotHoldItBack) {
    const Spot fixed{3210.4, 8765.2}, near{3300.1, 8880.3}, east{2700.5, 9300.7}, south{3111.1, 7800.9};
    AddPoint("N", near.y, near.x);
    AddPoint("E", east.y, east.x);
    AddPoint("S", south.y, south.x);
    m_station = AddPoint("P", 3210.9, 8764.8);
    LoadFigure({"{,P", Direction("P", "N", 0.2094), Length("P", "E", Distance(fixed, east)),
                Length("S", "P", Distance(fixed, south))});
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    surveyLeastSquares();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save new coordinates"});
    EXPECT_NEAR(Stored().y, fixed.y, 0.001);
    EXPECT_NEAR(Stored().x, fixed.x, 0.001);
}

// Directions either side of north differ by the angle between them, in the
// fixing's misclosures and the listing's residuals alike.
TEST(ErrorFigureAngleGap, DirectionsEitherSideOfNorthDifferByTheSmallAngle) {
    constexpr double second = M_PI / 180.0 / 3600.0;
    struct Case {
        double a, b, gap;  // seconds of arc
    };
    for (const Case& c : {Case{0.4, 1295999.8, 0.6}, Case{1295999.8, 0.4, -0.6}, Case{10.0, 4.0, 6.0},
                          Case{648000.0, 0.0, 648000.0}, Case{0.0, 648000.5, 647999.5}}) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(surveyErrorFigureAngleGap(c.a * second, c.b * second) / second, c.gap, 1e-6);
    }
}

// Exact observations fix the station where the test put it, a direction
// booked just west of north included.
TEST_F(ErrorFigureLeastSquaresTest, ExactObservationsGiveBackTheStation) {
    StorePoints();
    AddPoint("N", truth.y + 0.5, truth.x - 850.0);
    std::vector<std::string> book = Book(0, 0, 0);
    book.push_back(Direction("N", "P", Bearing({truth.y + 0.5, truth.x - 850.0}, truth)));
    LoadFigure(book);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    surveyLeastSquares();
    EXPECT_NEAR(Stored().y, truth.y, 0.003);
    EXPECT_NEAR(Stored().x, truth.x, 0.003);
}

// Oriented from a provisional position east of north and re-oriented while
// the station moves, a direction at the station ends just west of north: it
// is listed there, not a minute east of it.
TEST_F(ErrorFigureLeastSquaresTest, ADirectionReorientedAcrossNorthIsListedWestOfIt) {
    const Spot fixed{1000.3, 1000.0}, n{1000.0, 1900.0}, e{1700.0, 600.0}, w{400.0, 500.0};
    AddPoint("N", n.y, n.x);
    AddPoint("E", e.y, e.x);
    AddPoint("W", w.y, w.x);
    m_station = AddPoint("P", 999.0, 1000.0);
    const double circle = 17.0 * M_PI / 180.0;
    LoadFigure({"{,P", Direction("P", "N", Bearing(fixed, n) - circle), Direction("P", "E", Bearing(fixed, e) - circle),
                Direction("P", "W", Bearing(fixed, w) - circle), Length("P", "N", Distance(fixed, n))});
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    surveyLeastSquares();
    const std::string listed = LineStarting("  P                N                ");
    EXPECT_EQ(listed.substr(0, 71), "  P                N                359  58  51             359  58  51") << listed;
}

TEST_F(ErrorFigureLeastSquaresTest, GeometriesThatDoNotFixTheStationAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"one direction at a known station", {"{,P", Direction("A", "P", Bearing(a, truth))}},
        {"one direction at the station", {"{,P", Direction("P", "A", 0.3)}},
        {"two directions at the station alone", {"{,P", Direction("P", "A", 0.3), Direction("P", "B", 2.1)}},
    };
    StorePoints();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFigure(c.rows);
        uiQueueAnswer(IDOK);
        surveyLeastSquares();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].rfind("Observations do not fix the station: the normal equations are singular "
                                      "(determinant ",
                                      0),
                  0u)
            << Messages()[0];
        EXPECT_EQ(Stored().y, provisional.y);
        EXPECT_EQ(Stored().x, provisional.x);
    }
}

// A book past the tables is refused before anything is reduced.
TEST_F(ErrorFigureLeastSquaresTest, ABookPastTheTablesIsRefusedNamingTheValue) {
    StorePoints();
    struct Case {
        const char* what;
        int rows;
        bool pairs;  // each row between two new stations
        const char* message;
    };
    for (int k = 1; k <= 110; ++k)
        AddPoint(("K" + std::to_string(k)).c_str(), 1000.0 + 7.0 * k, 3000.0 - 3.0 * k);
    for (const Case& c : {Case{"rows", 99, false, "An error figure reduces at most 99 rows of its book; row 100 is past them"},
                          Case{"stations", 60, true,
                               "An error figure reduces at most 100 stations; station K100 would be the 101st"}}) {
        SCOPED_TRACE(c.what);
        surveyNewErrorFigure();
        CSpreadFrame& sheet = *surveyErrorFigureBook().Window();
        sheet.TextRC(1, 1, "{");
        sheet.TextRC(1, 2, "P");
        for (int r = 2; r <= c.rows + 1; ++r) {
            sheet.TextRC(r, 1, "*");
            sheet.TextRC(r, 2, c.pairs ? ("K" + std::to_string(2 * r - 3)).c_str() : "P");
            sheet.TextRC(r, 3, ("K" + std::to_string(c.pairs ? 2 * r - 2 : r % 50 + 1)).c_str());
            sheet.NumberRC(r, 4, 100.0);
        }
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        surveyLeastSquares();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Stored().y, provisional.y);
    }
}

}  // namespace
