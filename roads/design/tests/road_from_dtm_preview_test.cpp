// The preview of the alignment taken so far, painted from the design file's
// rows: each curve's arc checked against the circle tangent to both
// straights worked out here, and its direction against the way the road
// turns, for turns either way and across north.

#include <cmath>
#include <string>

#include "design/road_from_dtm_preview.h"
#include "road_from_dtm_fixture.h"

namespace {

constexpr double kPreviewPi = 3.14159265358979323846;

using PreviewXY = RoadFromDTMXY;

PreviewXY PreviewPolar(const PreviewXY& from, double bearingDegrees, double distance) {
    const double b = bearingDegrees * kPreviewPi / 180;
    return {from.y + distance * std::sin(b), from.x + distance * std::cos(b)};
}

}  // namespace

using RoadFromDTMPreview = RoadFromDTMTest;

TEST_F(RoadFromDTMPreview, EachCurveIsDrawnTangentToItsStraightsTurningTheWayTheRoadTurns) {
    const struct {
        const char* name;
        double bearing, turn;  // degrees, the turn positive to the right
        bool clockwise;
    } cases[] = {
        {"a right turn heading north-east", 20, 70, true},
        {"a left turn heading north-east", 20, -70, false},
        {"a right turn across north", 330, 50, true},
        {"a left turn across north", 30, -50, false},
        {"a sharp right turn heading west", 260, 130, true},
    };
    const double radius = 120;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewXY start{1100, 1050};
        const PreviewXY pi = PreviewPolar(start, c.bearing, 300);
        const PreviewXY end = PreviewPolar(pi, c.bearing + c.turn, 280);
        WriteDesign(1, "[HorizontalAlignment]\n" + RoadFromDTMRow("PI1", 0, start, 0) + "\n" +
                           RoadFromDTMRow("PI2", radius, pi, 1) + "\n");
        ForgetExtractPreviewEnd();
        StartPlotting();
        DrawExtractPreview(dbfGetDesFile(), *m_cad, {end.y, end.x});
        const std::vector<tPlotted> arcs = PlottedOf(kRecArc);
        ASSERT_EQ(arcs.size(), 1u);
        ASSERT_EQ(PlottedOf(kRecLine).size(), 2u);

        // The tangent points lie the tangent length from the PI along each
        // straight; the centre is the radius square off the first, inside.
        const double tangent = radius * std::tan(std::fabs(c.turn) / 2 * kPreviewPi / 180);
        const PreviewXY bc = PreviewPolar(pi, c.bearing + 180, tangent);
        const PreviewXY ec = PreviewPolar(pi, c.bearing + c.turn, tangent);
        const PreviewXY centre = PreviewPolar(bc, c.bearing + (c.turn > 0 ? 90 : -90), radius);
        const tPlotted& arc = arcs[0];
        EXPECT_NEAR(arc.x1, centre.y, 1e-3);
        EXPECT_NEAR(arc.y1, centre.x, 1e-3);
        EXPECT_NEAR(arc.x2, bc.y, 1e-3);
        EXPECT_NEAR(arc.y2, bc.x, 1e-3);
        EXPECT_NEAR(arc.x3, ec.y, 1e-3);
        EXPECT_NEAR(arc.y3, ec.x, 1e-3);
        EXPECT_NEAR(std::hypot(ec.y - centre.y, ec.x - centre.x), radius, 1e-6);
        // Seen from above (Y east, X north), the short way from the BC to
        // the EC about the centre is clockwise on a right turn.
        const double cross = (bc.y - centre.y) * (ec.x - centre.x) - (bc.x - centre.x) * (ec.y - centre.y);
        EXPECT_EQ(cross < 0, c.clockwise);
        EXPECT_EQ(arc.reverse != 0, c.clockwise);
        m_cad->gsSetDisplayToCopy(nullptr);
    }
}
