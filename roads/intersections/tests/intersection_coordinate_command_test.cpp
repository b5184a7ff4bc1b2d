// The commands on the edges: Coordinate lists (and stores) both edges of a
// calculated intersection after its dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/point_lookup.h"
#include "database/points/survey_coord.h"
#include "database/road/road_state.h"
#include "intersection_fixture.h"
#include "roads/intersections.h"

namespace {

// A straight edge along x, 30 long, its key points 10 apart.
EDGEGEOMETRY StraightEdge(double y) {
    EDGEGEOMETRY e;
    // The four points run along x at 1900, 1910, 1920 and 1930, and the chg values are their
    // distances from Beg, for example 1920 - 1900 = 20 at ECC. Keep both in step when changing
    // either.
    e.Beg = {y, 1900};
    e.BCC = {y, 1910};
    e.ECC = {y, 1920};
    e.End = {y, 1930};
    e.chgBCC = 10;
    e.chgECC = 20;
    e.chgEnd = 30;
    e.centralRadius = 15;
    e.profile = {5, 50, 52, 0, 0, 10, 50, 52, 20};
    e.fit = EdgeFit::kFitted;
    return e;
}

}  // namespace

// Gives Coordinate its edges by hand, so these tests do not depend on the edge calculation.
class IntersectionCoordinateCommand : public IntersectionTest {
protected:
    CRoadIntersection& Calculated() {
        CRoadIntersection& ri = MadeIntersection();
        ri.leftEdge = StraightEdge(1000);
        ri.rightEdge = StraightEdge(1010);
        // Coordinate goes by this flag, not by whether the edges hold values.
        Module().calculated = 1;
        return ri;
    }
};

TEST_F(IntersectionCoordinateCommand, CoordinateListsBothEdgesAndStoresTheLayoutPointsWhenAsked) {
    Calculated();
    // The script ticks the two boxes before OK closes the dialog; the point looked up below is
    // stored only through this run.
    uiQueueAnswer(IDOK, "check 1123; check 1124");
    roadIntersectionCoordinate();
    EXPECT_TRUE(ReportHolds("  Left Side Coordinates"));
    EXPECT_TRUE(ReportHolds("  Right Side Coordinates"));
    SURVCOORD point{};
    char name[] = "IP1";
    // The lookup returns 0 for a name that is not in the database.
    EXPECT_NE(dbfLookup(1, name, point), 0u);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
}

TEST_F(IntersectionCoordinateCommand, CoordinateWaitsForACalculationAndItsDialog) {
    CRoadIntersection& ri = MadeIntersection();
    // An edge is filled in but the calculated flag stays 0, so the command ends before its dialog
    // opens.
    ri.leftEdge = StraightEdge(1000);
    roadIntersectionCoordinate();
    EXPECT_TRUE(uiModalRecords().empty());

    Calculated();
    // Now the dialog does open, and Cancel must prevent both the listing and the storing of IP1.
    uiQueueAnswer(IDCANCEL);
    roadIntersectionCoordinate();
    EXPECT_TRUE(tReportWindowLines(*m_report).empty());
    SURVCOORD point{};
    char name[] = "IP1";
    EXPECT_EQ(dbfLookup(1, name, point), 0u);
}

TEST_F(IntersectionCoordinateCommand, WithoutAnIntersectionTheyAreTold) {
    roadIntersectionCoordinate();
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: No Intersection file Loaded"}));
}
