// The layout listing, line by line as the report window holds it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intersection_fixture.h"
#include "roads/intersections.h"

class LayoutListing : public IntersectionTest {};

// The numbers trace back to the sample records. Each side takes the width and crossfall on its own
// side: the left starts with the side road's first pair (4.1, 2.0) and ends with the second pair
// of ML (3.6, -2.5), while the right starts with the second pair (4.2, 2.5) and ends with the
// first pair of MR (3.7, -3.0). The grades come from the curve layouts.
TEST_F(LayoutListing, ListsThePointsAndEachSidesGeometryAndCurves) {
    MadeIntersection();
    // These letters head the two ordinate columns, giving "Y ord" and "X ord" below.
    Module().axes = {'Y', 'X'};
    roadIntersectionReviewLayout();
    const std::vector<std::string> expected = {
        "  Intersection Data List",
        "  ======================",
        "",
        "  Coordinates",
        "  ===========",
        "",
        "  Item             Name            Y ord         X ord        Elev",
        "  ====             ====            =====         =====        ====",
        "  Main Rd Left     ML             1070.711      2029.289     51.500",
        "  Main Rd Right    MR             1129.289      2029.289     52.500",
        "  Intersection     IP1             100.000       200.000     50.000",
        "  Int. Road Pt.    SR             1100.000      1950.000     48.250",
        "",
        "  Left Side Geometry",
        "  ==================",
        "",
        "  Item             Cway Width   % X fall    % Grade",
        "  ====             ==========   ========    =======",
        "  Start Point          4.100      2.000      2.000",
        "  End Point            3.600     -2.500     -1.500",
        "",
        "  Lead In  Portion - Radius =     15.000       PI offset   10.000",
        "  Central  Portion - Radius =     15.000",
        "  Lead Out Portion - Taper  = 1 : 10.000       PI offset   12.500",
        "",
        "  Right Side Geometry",
        "  ===================",
        "",
        "  Item             Cway Width   % X Fall    % Grade",
        "  ====             ==========   ========    =======",
        "  Start Point          4.200      2.500      1.250",
        "  End Point            3.700     -3.000     -0.750",
        "",
        "  Lead In  Portion - Taper  = 1 : 8.000        PI offset    9.000",
        "  Central  Portion - Radius =     18.000",
        "  Lead Out Portion - Radius =     20.000       PI offset   11.000",
        "",
    };
    // The match is exact, down to spacing, blank lines and case: the left table has "% X fall" and
    // the right "% X Fall".
    EXPECT_EQ(tReportWindowLines(*m_report), expected);
}

TEST_F(LayoutListing, EscapeEndsTheListingAfterThePoints) {
    CRoadIntersection& ri = MadeIntersection();
    // The flag is already up when the listing starts, yet the points table still comes out whole;
    // the listing stops before the first side's geometry and records the stop in Module().escape.
    m_cad->SetAbortFlag(true);
    ri.ListLayout();
    m_cad->SetAbortFlag(false);
    const std::vector<std::string> lines = tReportWindowLines(*m_report);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11], "  Int. Road Pt.    SR             1100.000      1950.000     48.250");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(Module().escape, 1);
}

TEST_F(LayoutListing, PortionsOfNoTypeAreLeftOut) {
    CRoadIntersection& ri = MadeIntersection();
    ri.leftCurve.leadInType = kPortionNone;
    ri.leftCurve.leadOutType = kPortionNone;
    // Called on its own, this lists just the curve part: a blank line, then the portions. The
    // central one has no type to switch it off, so it remains.
    ri.ListCurveLayout(ri.leftCurve);
    const std::vector<std::string> expected = {"", "  Central  Portion - Radius =     15.000"};
    EXPECT_EQ(tReportWindowLines(*m_report), expected);
}

TEST_F(LayoutListing, AnInvalidLayoutListsNothing) {
    MadeIntersection();
    Module().layoutValid = 0;
    roadIntersectionReviewLayout();
    // Neither a heading nor a message box is expected: the command returns silently.
    EXPECT_TRUE(tReportWindowLines(*m_report).empty());
    EXPECT_TRUE(uiModalRecords().empty());
}
