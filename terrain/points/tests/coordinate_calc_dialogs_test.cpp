// What the details dialogs offer and keep: the next point's name, the
// directions as last given, and the height the crossing takes.

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "coordinate_calc_command_fixture.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "intersect_interp_dlg.h"
#include "parallel_detail_dlg.h"
#include "polar_detail_dlg.h"
#include "resection_detail_dlg.h"
#include "terrain_families.h"

namespace {

constexpr double kCalcDialogDegree = std::numbers::pi / 180;

}  // namespace

class CoordinateCalcDialogs : public CoordinateCalcTest {};

// B's 10 lies below A's 350, so the calculation counts it on a turn to 370 and keeps that in the
// family, while the report prints 10 00 00. The ids typed into are
// CResectionDetailDlg::kDirections.
TEST_F(CoordinateCalcDialogs, AResectionAcrossNorthCountsOnButListsAndOffersTheDirectionAsGiven) {
    // Seen from (2150, 1200) at 350, 10 and 120 degrees.
    Place({{"A", 2248.4808, 1182.6352, 1}, {"B", 2268.1769, 1220.8378, 2}, {"C", 2110, 1269.282, 3}});
    Start(terrainGraphicalResection);
    // Both answers are queued before the picks because the third pick runs the two dialogs from
    // inside the click.
    uiQueueAnswer(IDOK, "type 1637 350; type 1638 10; type 1639 120");
    AcceptNewPoint();
    PickAll({0, 1, 2});
    EXPECT_NEAR(terrainFamilies().graphical.directions[1], 370 * kCalcDialogDegree, 1e-12);
    EXPECT_EQ(ReportBody(), (std::vector<std::string>{
                                "",
                                "  Resection",
                                "  A                     1182.635      2248.481  350 00 00",
                                "  B                     1220.838      2268.177   10 00 00",
                                "  C                     1269.282      2110.000  120 00 00",
                                "  --------------------------------------------",
                                "  C1                    1200.000      2150.000",
                            }));
    // The next resection, its directions left as offered, finds the same point.
    uiQueueAnswer(IDOK, "");
    AcceptNewPoint();
    PickAll({0, 1, 2});
    SURVCOORD again{};
    ASSERT_TRUE(Named("C2", again));
    EXPECT_NEAR(again.x, 2150, 2e-3);
    EXPECT_NEAR(again.y, 1200, 2e-3);
    // Still 370 and not 730: the turn does not build up from one resection to the next.
    EXPECT_NEAR(terrainFamilies().graphical.directions[1], 370 * kCalcDialogDegree, 1e-12);
}

TEST_F(CoordinateCalcDialogs, APolarIsReportedAndItsDialogProposesTheNameAfterTheLastOneGiven) {
    Place({{"P1", 2150, 1200, 5}});
    Start(terrainGraphicalPolar);
    // A bearing of 90 runs along y, so the new point lies at y 1200 + 10 = 1210 with x unchanged.
    uiQueueAnswer(IDOK, "type 1631 90; type 1632 10; type 1633 P007");
    AcceptNewPoint();
    Pick(0);
    EXPECT_EQ(ReportBody(),
              (std::vector<std::string>{
                  "",
                  "  Polar",
                  "                                 P1                    1200.000      2150.000",
                  "  P1               to P007                90 00 00     10.000",
                  "                                 P007                  1210.000      2150.000",
              }));
    // The direction and distance are offered again; the name steps on.
    uiQueueAnswer(IDOK, "");
    AcceptNewPoint();
    Pick(0);
    SURVCOORD rec{};
    // P007 steps on to P8: the leading zeros are not kept.
    ASSERT_TRUE(Named("P8", rec));
    EXPECT_NEAR(rec.y, 1210, 1e-9);
}

TEST_F(CoordinateCalcDialogs, ADistanceBelowTheLeastIsPutBackAndTheDialogStaysOpenToShowIt) {
    Place({{"P1", 2150, 1200, 5}});
    Start(terrainGraphicalPolar);
    // One pick uses up four answers in this order: the details dialog with distance 0, the range
    // message, the same dialog again and the new point's dialog.
    uiQueueAnswer(IDOK, "type 1631 0; type 1632 0");
    uiQueueAnswer(IDOK);      // "Value out of range"
    uiQueueAnswer(IDOK, "");  // the user sees 0.001 and presses OK again
    AcceptNewPoint();
    Pick(0);
    // One showing proves that the refused OK left the dialog open; closing and reopening it would
    // count two.
    EXPECT_EQ(DialogsShown("Polar from"), 1);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    // A bearing of 0 runs along x, so the least distance of 0.001 takes x from 2150 to 2150.001.
    EXPECT_NEAR(rec.x, 2150.001, 1e-9);
}

TEST_F(CoordinateCalcDialogs, TheMidpointAndCrossingKeepTheNameGivenToTheNewPoint) {
    Place({{"P1", 2120, 1140, 10}, {"P2", 2200, 1300, 30}, {"P3", 2250, 1100, 0}, {"P4", 2100, 1250, 20}});
    Start(terrainGraphicalMidPoint);
    uiQueueAnswer(IDOK, "type 9015 M5");
    PickAll({0, 1});
    End();
    Start(terrainGraphicalIntersection);
    uiQueueAnswer(IDCANCEL, "");  // no height
    uiQueueAnswer(IDOK, "type 9015 X41");
    PickAll({0, 1, 2, 3});
    // The second crossing types no name, so X42 can only come from stepping on the X41 given to
    // the first.
    uiQueueAnswer(IDCANCEL, "");
    AcceptNewPoint();
    PickAll({0, 1, 2, 3});
    SURVCOORD m{}, x{}, next{};
    ASSERT_TRUE(Named("M5", m));
    EXPECT_NEAR(m.z, 20, 1e-9);
    ASSERT_TRUE(Named("X41", x));
    // Cancelling the height dialog still adds the point, at height 0.
    EXPECT_EQ(x.z, 0);
    ASSERT_TRUE(Named("X42", next));
}

TEST_F(CoordinateCalcDialogs, WithAutomaticInterpolationAPolarTakesTheGroundHeightButAMidpointTheMean) {
    // Two lines across the polar point's grid line, 30 either side of it:
    // 17.2 and 37.2 high there.
    Line(Point("G1", 1150, 2120, 10), Point("G2", 1250, 2120, 22));
    Line(Point("G3", 1150, 2180, 30), Point("G4", 1250, 2180, 42));
    Place({{"P1", 2150, 1200, 5}, {"P2", 2160, 1190, 9}});
    terrainState().autoInterp = 1;
    Start(terrainGraphicalPolar);
    uiQueueAnswer(IDOK, "type 1631 90; type 1632 10");
    AcceptNewPoint();
    Pick(0);
    End();
    Start(terrainGraphicalMidPoint);
    uiQueueAnswer(IDOK, "type 9015 M1");
    PickAll({0, 1});
    SURVCOORD polar{}, mid{};
    ASSERT_TRUE(Named("C1", polar));
    // At y 1210 the point is 0.6 of the way along both lines, giving 10 + 12 * 0.6 = 17.2 and 30 +
    // 12 * 0.6 = 37.2; x 2150 is halfway between them, hence 27.2.
    EXPECT_NEAR(polar.z, 27.2, 1e-9);
    ASSERT_TRUE(Named("M1", mid));
    // The ground at the midpoint, x 2155 and y 1195, would be about 27.07, so 7 shows that the
    // mean of 5 and 9 was used.
    EXPECT_NEAR(mid.z, 7, 1e-9);
}

TEST_F(CoordinateCalcDialogs, EachDialogOpensItsOwnHelpPage) {
    SURVCOORD base{};
    int line = 0;
    const struct {
        const char* page;
        std::function<std::unique_ptr<CDialog>()> make;
    } dialogs[] = {
        {"Polar_Details_Dialog.htm", [&] { return std::make_unique<CPolarDetailDlg>(m_frame.get(), base); }},
        {"Resection_Calculation_Dialog.htm",
         [&] { return std::make_unique<CResectionDetailDlg>(m_frame.get()); }},
        {"Parallel_Intersection_Dialog.htm",
         [&] { return std::make_unique<CParallelDetailDlg>(m_frame.get()); }},
        {"Height_Interpolation_Dialog.htm",
         [&] { return std::make_unique<CIntersectInterpDlg>(m_frame.get(), line); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.page);
        // The temporary that make returns lasts to the end of the full expression, so the dialog
        // exists for the whole of the HelpPageOpened call.
        EXPECT_EQ(HelpPageOpened(*d.make(), d.page), std::string("Terrain/Dialogs/") + d.page);
    }
}

TEST_F(CoordinateCalcDialogs, TheResectionDrawsItsRaysFromTheThreePointsToTheNewOne) {
    Place({{"A", 2248.4808, 1182.6352, 1}, {"B", 2268.1769, 1220.8378, 2}, {"C", 2110, 1269.282, 3}});
    Start(terrainGraphicalResection);
    // The first two picks are made outside SegmentsLeftBy, so only what the third one leaves is
    // collected.
    PickAll({0, 1});
    uiQueueAnswer(IDOK, "type 1637 350; type 1638 10; type 1639 120");
    AcceptNewPoint();
    const std::set<std::string> drawn = SegmentsLeftBy([this] { Pick(2); });
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    for (const Placed& p : m_placed) {
        SCOPED_TRACE(p.name);
        // drawn is a set, so a count of 1 says that the segment is there, not that it was drawn
        // just once.
        EXPECT_EQ(drawn.count(Segment(p.y, p.x, rec.y, rec.x)), 1u);
    }
    // And the triangle closed back to the first point.
    EXPECT_EQ(drawn.count(Segment(m_placed[2].y, m_placed[2].x, m_placed[0].y, m_placed[0].x)), 1u);
}

TEST_F(CoordinateCalcDialogs, TheSurfaceChosenForANewPointIsOfferedForTheNext) {
    Place({{"A", 2100, 1100, 4}, {"B", 2200, 1300, 9}});
    Start(terrainGraphicalMidPoint);
    // Only the first point's dialog chooses a surface; the second takes what it is shown, so its
    // surface 2 must have been carried over.
    uiQueueAnswer(IDOK, std::string("select 9013 ") + dbfSurfaceName(2));
    AcceptNewPoint();
    // Four picks make two midpoints, as the command goes on after the first.
    PickAll({0, 1, 0, 1});
    SURVCOORD first{}, second{};
    ASSERT_TRUE(Named("C1", first));
    ASSERT_TRUE(Named("C2", second));
    EXPECT_EQ(first.surface, 2);
    EXPECT_EQ(second.surface, 2);
}

TEST_F(CoordinateCalcDialogs, AHyphenSeparatesTheReportedDegreesButTheJoinBoxKeepsPoints) {
    coreSetDefault("Terrain", "DMSSeparator", "-");
    Place({{"P1", 2150, 1200, 5}, {"P2", 2250, 1300, 7}});
    Start(terrainGraphicalPolar);
    // Minutes and seconds are typed run together after the point: 45.3015 is 45 degrees 30 minutes
    // 15 seconds. The point still serves for typing when the report's separator is a hyphen.
    uiQueueAnswer(IDOK, "type 1631 45.3015; type 1632 10");
    AcceptNewPoint();
    Pick(0);
    ASSERT_EQ(ReportBody().size(), 5u);
    EXPECT_EQ(ReportBody()[3], "  P1               to C1                  45-30-15     10.000");
    End();
    uiClearAnswers();
    Start(terrainGraphicalJoin);
    PickAll({0, 1});
    const std::vector<ModalRecord> boxes = Boxes("Information");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\nDirection:  45.00.00\n"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(ReportBody().back(),
              "     P2                    1300.000      2250.000           45-00-00  141.421");
}

TEST_F(CoordinateCalcDialogs, DirectionsAreListedAsBearingsBelowAFullTurn) {
    // Seen from (2150, 1200) at 359 30 00, typed as -0.3000, 60 and 200.
    Place({{"A", 2239.9966, 1199.2146, 0}, {"B", 2190, 1269.282, 0}, {"C", 2056.0307, 1165.798, 0}});
    Start(terrainGraphicalResection);
    // -0.3 is minus 0 degrees 30 minutes, which a full turn added makes 359 30 00.
    uiQueueAnswer(IDOK, "type 1637 -0.3; type 1638 60; type 1639 200");
    AcceptNewPoint();
    PickAll({0, 1, 2});
    const std::vector<std::string> body = ReportBody();
    // The seven lines are a blank, the heading, the three points, the rule and the result, so
    // index 2 is A and index 4 is C.
    ASSERT_EQ(body.size(), 7u);
    EXPECT_EQ(body[2], "  A                     1199.215      2239.997  359 30 00");
    EXPECT_EQ(body[4], "  C                     1165.798      2056.031  200 00 00");
    End();

    // Less than half a second west of north, a join rounds to north itself.
    Place({{"D", 2020, 1200, 0}, {"E", 2270, 1199.9996, 0}});
    Start(terrainGraphicalJoin);
    uiClearAnswers();
    PickAll({0, 1});
    const std::vector<ModalRecord> boxes = Boxes("Information");
    ASSERT_EQ(boxes.size(), 1u);
    // An offset of -0.0004 over 250 is about a third of a second, so the bearing of 359 59 59.67
    // rounds to a full turn, which must be shown as 0.
    EXPECT_NE(boxes[0].text.find("\nDirection:   0.00.00\n"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(ReportBody().back(),
              "     E                     1200.000      2270.000            0 00 00  250.000");
}
