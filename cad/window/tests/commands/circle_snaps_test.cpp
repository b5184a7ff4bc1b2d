// Circles whose point or picks come under the tangent and perpendicular
// snaps: the circle touches the line, circle or construction item snapped to.
#include <cmath>
#include <utility>
#include <vector>

#include "cad/draw/basic_elements.h"
#include "cad/input/cursor.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

struct Circle {
    double cx, cy, r;
};

class CircleSnapsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        CCadWindow& w = Window();
        w.gsSetLine(-50, 10, 50, 10);
        w.gsAddPrim();
        w.gsSetArc(25, 0, 20, 0, 25, 0, 0, 1, 0);  // a full circle of radius 5 about (20, 0)
        w.gsAddPrim();
        w.Cursor().SetSnapLetter('F');
        m_existing = Circles().size();
        m_diameter = cadDefaultDiameter;
    }

    // A typed tangent-circle diameter stays the library's default: later tests start from the old one.
    void TearDown() override {
        cadDefaultDiameter = m_diameter;
        WindowTest::TearDown();
    }

    // The circles added after the fixture's, in world units.
    std::vector<Circle> Added() {
        std::vector<Circle> all = Circles();
        return std::vector<Circle>(all.begin() + static_cast<std::ptrdiff_t>(m_existing), all.end());
    }

    std::vector<Circle> Circles() {
        CCadWindow& w = Window();
        std::vector<Circle> out;
        const long handle = w.gsGetListHandle(4, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 4)
                continue;
            double sx, sy, cx, cy, ex, ey;
            short reverse;
            float ratio, rotation;
            w.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
            out.push_back({cx, cy, std::hypot(sx - cx, sy - cy)});
        }
        w.gsFreeListHandle(handle);
        return out;
    }

    void Run(const char* line) {
        Window().Engine().ExecuteCommandLine(line);
        Window().Cursor().SetSnapLetter('F');
    }

private:
    std::size_t m_existing = 0;
    double m_diameter = 0;
};

TEST_F(CircleSnapsTest, APointUnderTheTangentSnapMakesTheCircleTouchALineOrACircle) {
    Run("CIR [0,30] [&T 5,11] [&F 40,0] [&T 26,1] [&F #]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].cx, 0, 1e-6);
    EXPECT_NEAR(circles[0].cy, 30, 1e-6);
    EXPECT_NEAR(circles[0].r, 20, 1e-6);  // down to the line y = 10
    EXPECT_NEAR(circles[1].cx, 40, 1e-6);
    EXPECT_NEAR(circles[1].r, 15, 1e-6);  // to (25, 0), outside the circle about (20, 0)
}

TEST_F(CircleSnapsTest, APerpendicularPointAddsNoCircleAndTheCommandGoesOn) {
    Run("CIR [0,30] [&P 5,11] [&F 0,0] [3,4] [#]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].r, 5, 1e-6);
}

TEST_F(CircleSnapsTest, TwoPointsWithATangentAskADiameterAndThroughTheFirstTouchTheSnapped) {
    Run("CIR2P [0,0] [&T 18,9] 16 [&F 40,0] [&T 26,1] 20 [&F #]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 2u);
    // Through (0, 0), radius 8, touching y = 10 on the side of the tangent click.
    EXPECT_NEAR(circles[0].r, 8, 1e-6);
    EXPECT_NEAR(circles[0].cx, std::sqrt(60.0), 1e-6);
    EXPECT_NEAR(circles[0].cy, 2, 1e-6);
    // Through (40, 0), radius 10, touching the circle of 5 about (20, 0) from outside.
    const Circle& c = circles[1];
    EXPECT_NEAR(c.r, 10, 1e-6);
    EXPECT_NEAR(std::hypot(c.cx - 40, c.cy), 10, 1e-6);
    EXPECT_NEAR(std::hypot(c.cx - 20, c.cy), 15, 1e-6);
    EXPECT_GT(c.cy, 0);  // the side of the click (26, 1)
}

TEST_F(CircleSnapsTest, TheTangentCircleDiameterTypedIsProposedToTheNextTangentCircle) {
    Run("CIR2P [0,0] [&T 18,9] 16 [&F #]");
    EXPECT_EQ(cadDefaultDiameter, 16);
    Run("CIR2P [0,0] [&T 18,9] ! [&F #]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[1].r, 8, 1e-6);
}

TEST_F(CircleSnapsTest, AConstructionLineNearerThanTheDrawingIsSnappedTo) {
    CCadWindow& w = Window();
    double x = -30, y = 0;
    w.Engine().WorldToDrawing(x, y);
    std::uint8_t* line = w.Engine().GetVirtualDrawing().AddGeometryRecord(52);
    ASSERT_NE(line, nullptr);
    cadPut(line, 12, 1.0);  // x = -30
    cadPut(line, 20, 0.0);
    cadPut(line, 28, x);
    Run("CIR [-10,-20] [&T -29,-21] [&F #]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].r, 20, 1e-6);
}

TEST_F(CircleSnapsTest, ClickedPointKeepsTheTangentSnapThatTheCentreClickHeldBack) {
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    CCadWindow& w = Window();
    w.Cursor().SetSnapLetter('T');
    {
        // The centre (0, 30), then the point (5, 11) near the line y = 10: pixels of the unit view.
        ClickFeeder feed(w, {CPoint(200, 120), CPoint(205, 139)});
        EXPECT_EQ(w.Engine().Commands().InvokeVerb("CIR", "", false), 1);
    }
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].cx, 0, 1e-6);
    EXPECT_NEAR(circles[0].cy, 30, 1e-6);
    EXPECT_NEAR(circles[0].r, 20, 1e-6);
    unInitCadAPI();
}

TEST_F(CircleSnapsTest, PolylineSegmentsAreSnappedToOnTheSideOfThePick) {
    CCadWindow& w = Window();
    w.gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0, 0, 0);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-40, -20}, {-20, -40}, {0, -40}})
        ASSERT_EQ(w.gsSetPolyvertex(x, y, 0, 0, 0, 0), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // The segment from (-40, -20) to (-20, -40) lies on x + y = -60.
    Run("PTLINE [-40,-40] [&P -29,-31] [&F #]");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = w.gsGetNextPrim(handle)) > 0;)
        if (type == 3)
            w.gsGetLine(x1, y1, x2, y2);
    w.gsFreeListHandle(handle);
    EXPECT_NEAR(x2, -30, 1e-6);  // the foot of (-40, -40)
    EXPECT_NEAR(y2, -30, 1e-6);
    // A circle of radius 10 through (-40, -40) touching that segment lies on the side of that point.
    Run("CIR2P [-40,-40] [&T -31,-29] 20 [&F #]");
    const auto circles = Added();
    ASSERT_EQ(circles.size(), 1u);
    const Circle& c = circles[0];
    EXPECT_NEAR(c.r, 10, 1e-6);
    EXPECT_NEAR(std::hypot(c.cx + 40, c.cy + 40), 10, 1e-6);
    EXPECT_NEAR((c.cx + c.cy + 60) / std::sqrt(2.0), -10, 1e-6);
}

TEST_F(CircleSnapsTest, LibraryShutdownLeavesNoModeForTheNextStart) {
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    cadSnapState().StartCircle();
    cadSnapState().SetMode(1);
    cadSnapState().slots[0].snap = 2;
    unInitCadAPI();
    EXPECT_EQ(cadSnapState().circleMode, 0);
    EXPECT_EQ(cadSnapState().freeTangent, 0);
    EXPECT_EQ(cadAnyTangentSnap(), 0);
    EXPECT_EQ(cadSnapState().window, nullptr);
}

}  // namespace
