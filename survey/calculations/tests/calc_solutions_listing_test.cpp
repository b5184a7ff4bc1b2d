// The two solutions of a calculation listed with the joins from both
// stations, the joins worked here by atan2 and hypot.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "survey/calculations/calc_solutions_listing.h"

namespace calc_solutions_listing_test {

SURVCOORD Station(const char* name, double y, double x) {
    SURVCOORD rec{};
    std::snprintf(rec.name, sizeof rec.name, "%s", name);
    rec.y = y;
    rec.x = x;
    return rec;
}

// The direction is reckoned from +x towards +y, hence atan2 with the y difference first. atan2
// answers from -180° to 180°, so a negative result takes a full turn: from B at y = 100 to the
// point x = -48, y = 36 it gives -126.87°, listed as 233 07 48.
std::string StationLine(const SURVCOORD& s, CalcPlanPoint to, bool northEast) {
    const double degrees = std::atan2(to.y - s.y, to.x - s.x) * 180 / std::numbers::pi;
    char text[160];
    std::snprintf(text, sizeof text, "  %-16s  %12.3f %12.3f   %s  %10.3f", s.name, northEast ? s.x : s.y,
                  northEast ? s.y : s.x, CalcListed(degrees < 0 ? degrees + 360 : degrees).c_str(),
                  std::hypot(to.x - s.x, to.y - s.y));
    return text;
}

// The text before the numbers fills 20 places, as the name column of StationLine does, so the
// coordinates stand in the same columns while the number has one digit.
std::string PointLine(int number, CalcPlanPoint p, bool northEast) {
    char text[120];
    std::snprintf(text, sizeof text, "  Point %d:          %12.3f %12.3f", number, northEast ? p.x : p.y,
                  northEast ? p.y : p.x);
    return text;
}

class CalcSolutionsListing : public CalcTest {};

TEST_F(CalcSolutionsListing, EachSolutionWithTheJoinsFromBothStationsInEitherAxisOrder) {
    surveyCalcState().axis = {'E', 'N'};
    const std::array<SURVCOORD, 2> stations{Station("A", 0, 0), Station("B", 100, 0)};
    // A plan point is written x first, unlike the arguments of Station: the first solution has x =
    // -48, y = 36, and the direction of 143 07 48 from A bears this out.
    const std::array<CalcPlanPoint, 2> solutions{CalcPlanPoint{-48, 36}, CalcPlanPoint{48, 36}};
    for (bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        m_report.Clear();
        surveyCalcListSolutions("Trilateration", stations, solutions);
        const std::vector<std::string> expected = {
            "",
            "  Trilateration",
            "",
            northEast ? "                          N            E        Obser Dir    Distance"
                      : "                          E            N        Obser Dir    Distance",
            PointLine(1, solutions[0], northEast),
            StationLine(stations[0], solutions[0], northEast),
            StationLine(stations[1], solutions[0], northEast),
            "",
            PointLine(2, solutions[1], northEast),
            StationLine(stations[0], solutions[1], northEast),
            StationLine(stations[1], solutions[1], northEast),
        };
        EXPECT_EQ(ReportLines(), expected);
    }
    // Worked by hand: from A 60 m at 143 07 48, from B 80 m at 233 07 48.
    EXPECT_NE(ReportLines()[5].find("143 07 48      60.000"), std::string::npos) << ReportLines()[5];
    // These fixed texts guard against an error in StationLine itself. They read the last pass,
    // north-east, but direction and distance do not depend on the axis order.
    EXPECT_NE(ReportLines()[6].find("233 07 48      80.000"), std::string::npos) << ReportLines()[6];
}

}  // namespace calc_solutions_listing_test
