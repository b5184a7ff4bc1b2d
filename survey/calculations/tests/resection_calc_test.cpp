// Resections through the real dialog on the project's point database: the
// station and the orientation correction back from points placed by the
// test about a known station at other angles, the listing of the observed
// and final directions, and the danger circle and coincident points refused.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/proj/projection.h"
#include "survey/calculations/intersection_commands.h"

namespace {

class ResectionCalc : public CalcTest {
protected:
    void Resect(const std::string& script) {
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, script);
        surveyResection();
    }
    // The three directions typed (D.MMSS) at the points A, B and C (their
    // names ending in suffix), the new point named target.
    static std::string Observed(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& suffix = "", const std::string& target = "C1") {
        return "type 1000 A" + suffix + "; type 1216 " + a + "; type 1001 B" + suffix + "; type 1217 " + b +
               "; type 1208 C" + suffix + "; type 1218 " + c + "; type 1004 " + target + "; press 1";
    }
    static std::string PointLine(const char* name, double y, double x, const std::string& observed,
                                 const std::string& final, double distance) {
        char line[200];
        std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf   %s   %s %10.3lf", name, y, x,
                      observed.c_str(), final.c_str(), distance);
        return line;
    }
    static std::string StationLine(const char* name, double y, double x, const std::string& correction) {
        char line[200];
        std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf   Corr. Angle %s", name, y, x,
                      correction.c_str());
        return line;
    }
    std::string Head() const {
        char line[120];
        std::snprintf(line, sizeof line,
                      "  Points                   %c            %c       Obser Dir   Final Dir   Distance",
                      surveyCalcState().axis.horizontal, surveyCalcState().axis.vertical);
        return line;
    }
};

constexpr const char* kClose = "  ================  ============ ============               =========";

TEST_F(ResectionCalc, AtTheOriginTheStationComesBackWithACorrectionOfTenDegrees) {
    // A on +x, B on +y, C on -x, each a hundred from the station.
    AddPoint("A", 0, 100);
    AddPoint("B", 100, 0);
    AddPoint("C", 0, -100);
    Resect(Observed("350", "80", "170"));
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> expected = {
        "  Resection Calculations",
        "  ======================",
        "",
        "  Resection",
        Head(),
        PointLine("A", 0, 100, "350 00 00", "  0 00 00", 100),
        PointLine("B", 100, 0, " 80 00 00", " 90 00 00", 100),
        PointLine("C", 0, -100, "170 00 00", "180 00 00", 100),
        StationLine("C1", 0, 0, " 10 00 00"),
        kClose,
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    const auto stored = StoredPoints();
    ASSERT_EQ(stored.count("C1"), 1u);
    EXPECT_NEAR(stored.at("C1").x, 0, 1e-6);
    EXPECT_NEAR(stored.at("C1").y, 0, 1e-6);
    EXPECT_EQ(stored.at("C1").z, 0);
}

TEST_F(ResectionCalc, ACircleTurnedTheOtherWayGivesACorrectionOf350) {
    AddPoint("A", 0, 100);
    AddPoint("B", 100, 0);
    AddPoint("C", 0, -100);
    Resect(Observed("10", "100", "190"));
    EXPECT_EQ(ReportLines()[8], StationLine("C1", 0, 0, "350 00 00"));
}

struct PlacedCase {
    double stationY, stationX;
    // Whole-second directions as read, the distances to the points and the
    // zero of the circle: each point lies along reading + orientation.
    double readings[3];
    double distances[3];
    double orientation;
};

// D.MMSS of whole degrees, minutes and seconds given as degrees.
std::string Packed(double degrees) {
    const double sign = degrees < 0 ? -1 : 1;
    const long seconds = std::lround(std::fabs(degrees) * 3600);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld%02ld", sign < 0 ? "-" : "", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

TEST_F(ResectionCalc, PointsPlacedAboutAStationGiveItBackInEveryQuadrant) {
    const PlacedCase cases[] = {
        {1234.5,
         -567.25,
         {12 + 13 / 60.0 + 14 / 3600.0, 97.5, 230.75},
         {412.5, 288.25, 530.0},
         41 + 7 / 60.0},
        {-3000.125, 2500.5, {300.0, 15 + 1 / 3600.0, 160 + 59 / 60.0}, {95.0, 1250.0, 610.5}, 333.25},
        // All three to one side of the station, readings typed below the first.
        {-50.75, -80.5, {100.0, -250.0, -230.0}, {300.0, 200.0, 250.0}, 190.0},
    };
    int number = 0;
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stationY << " " << c.stationX);
        uiClearAnswers();
        const std::string suffix = std::to_string(++number), target = "K" + suffix;
        const std::string names[] = {"A" + suffix, "B" + suffix, "C" + suffix};
        double y[3], x[3];
        for (int i = 0; i < 3; ++i) {
            const double bearing = CalcRadians(c.readings[i] + c.orientation);
            y[i] = c.stationY + c.distances[i] * std::sin(bearing);
            x[i] = c.stationX + c.distances[i] * std::cos(bearing);
            AddPoint(names[i].c_str(), y[i], x[i]);
        }
        const auto before = ReportLines().size();
        Resect(Observed(Packed(c.readings[0]), Packed(c.readings[1]), Packed(c.readings[2]), suffix, target));
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.count(target), 1u);
        EXPECT_NEAR(stored.at(target).y, c.stationY, 1e-5);
        EXPECT_NEAR(stored.at(target).x, c.stationX, 1e-5);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_EQ(lines.size(), before + 11);
        for (int i = 0; i < 3; ++i) {
            // A reading below the first's lists a full circle on.
            const double listed =
                i > 0 && c.readings[i] < c.readings[0] ? c.readings[i] + 360 : c.readings[i];
            EXPECT_EQ(lines[before + 5 + i],
                      PointLine(names[i].c_str(), y[i], x[i], CalcListed(listed),
                                CalcListed(c.readings[i] + c.orientation), c.distances[i]));
        }
        EXPECT_EQ(lines[before + 8],
                  StationLine(target.c_str(), c.stationY, c.stationX, CalcListed(c.orientation)));
        EXPECT_EQ(lines[before + 9], kClose);
    }
}

TEST_F(ResectionCalc, TheDangerCircleAndCoincidentPointsAreRefusedAndNothingIsListedOrStored) {
    // A, B and C on the circle of radius 100 about the origin; the station
    // at x = -100 on it sees them at 45, 90 and 135 degrees.
    AddPoint("A", 0, 100);
    AddPoint("B", 100, 0);
    AddPoint("C", 0, -100);
    AddPoint("A2", 0, 100);
    QueueCommandStart();
    uiQueueAnswer(IDCANCEL, Observed("45", "90", "135") + "; type 1001 A2; type 1217 0; press 1");
    surveyResection();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Point lies on the danger circle",
                                                    "Point lies on the danger circle"}));
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(ResectionCalc, AStationOnTheDangerCircleAtOddAnglesIsRefusedAsTyped) {
    // A, B, C and the station on a circle of 731.3 m about (y -822.25,
    // x 1375.5); the directions typed to the second, read 2.2 radians low.
    const double centreY = -822.25, centreX = 1375.5, radius = 731.3;
    auto onCircle = [&](double at) {
        return std::pair{centreY + radius * std::sin(at), centreX + radius * std::cos(at)};
    };
    const auto [y, x] = onCircle(0.3);
    std::string readings[3];
    const char* names[] = {"A", "B", "C"};
    const double places[] = {1.9, 3.7, 5.1};
    for (int i = 0; i < 3; ++i) {
        const auto [py, px] = onCircle(places[i]);
        AddPoint(names[i], py, px);
        const double bearing = std::atan2(py - y, px - x) - 2.2;
        readings[i] = Packed(std::fmod(bearing * 180 / std::numbers::pi + 720, 360));
    }
    Resect(Observed(readings[0], readings[1], readings[2]));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Point lies on the danger circle"});
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(ResectionCalc, AStationTheDatabaseRefusesIsNeitherListedNorStored) {
    OpenProjectedDatabase();
    // The station 20 km past the points along +x, beyond the far pole.
    const double y = 0, x = 20010000;
    const double places[][2] = {{-5000, 19990000}, {0, 19985000}, {6000, 19991000}};
    std::string readings[3];
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        AddPoint(names[i], places[i][0], places[i][1]);
        const double bearing = std::atan2(places[i][0] - y, places[i][1] - x);
        readings[i] = Packed(std::fmod(bearing * 180 / std::numbers::pi + 360, 360));
    }
    Resect(Observed(readings[0], readings[1], readings[2]));
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(ResectionCalc, TheThirdPointNotFoundIsToldAndNothingIsComputed) {
    AddPoint("A", 0, 100);
    AddPoint("B", 100, 0);
    QueueCommandStart();
    uiQueueAnswer(IDCANCEL, Observed("350", "80", "170"));
    uiQueueAnswer(IDCANCEL);  // C not entered in the point dialog
    surveyResection();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Third base point not found"});
    EXPECT_EQ(StoredPoints().size(), 2u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

}  // namespace
