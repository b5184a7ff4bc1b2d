// The object snaps of point input on a small drawing: one world unit per pixel.
#include "cad/input/jumps.h"
#include "window_fixture.h"

namespace {

class JumpTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        DrawSnapFeatures();
    }
    // Applies a snap letter to a world point; the result in world units.
    bool Snap(char letter, double& x, double& y) {
        CCadWindow& w = Window();
        w.Engine().WorldToDrawing(x, y);
        const bool found = cadApplySnapLetter(w, letter, x, y);
        w.Engine().DrawingToWorld(x, y);
        return found;
    }
};

struct SnapCase {
    char letter;
    double x, y;
    bool found;
    double ex, ey;
};

TEST_F(JumpTest, EachLetterMovesThePointToWhatItsSearchFinds) {
    const SnapCase cases[] = {
        {'J', 37, 3, true, 40, 0},       // the nearest line end
        {'J', -70, 50, false, -70, 50},  // no end within the square
        {'J', 93, 6, true, 90, 0},       // an arc's end (Manhattan distance)
        {'J', 99, 3, true, 100, 0},      // an arc's centre is a point too
        {'E', 95, 20, true, 100, 0},     // an arc centre in the square
        {'C', 104, 12, true, 100, 0},    // the centre of the nearest arc
        {'Z', 23, 4, true, 20, 0},       // the crossing of the two lines
        {'Z', 100, 80, false, 100, 80},  // nothing crossing near
        {'N', 30, 7, true, 30, 0},       // the foot on the line
        {'N', 100, 14, true, 100, 10},   // onto the arc along its radius
        {'G', 13, -16, true, 10, -20},   // the nearest point of the 10 by 10 grid
        {'A', 38, 4, true, 40, 0},       // an end within half the pick box
        {'A', 30, 5, true, 30, 10},      // no end or crossing near: the grid point
        {'F', 33, 3, true, 33, 3},       // free: no snap
    };
    for (const SnapCase& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(Snap(c.letter, x, y), c.found) << c.letter << " at " << c.x << "," << c.y;
        EXPECT_NEAR(x, c.ex, 1e-6) << c.letter << " at " << c.x << "," << c.y;
        EXPECT_NEAR(y, c.ey, 1e-6) << c.letter << " at " << c.x << "," << c.y;
    }
}

TEST_F(JumpTest, GridSnapNeedsTheGridSwitched) {
    std::uint8_t* grid = Window().Engine().GetDrawingState().GetRecord(kRecGridDefaults);
    cadPut<std::int16_t>(grid, 36, 0);
    double x = 13, y = 4;
    EXPECT_FALSE(Snap('G', x, y));
    EXPECT_DOUBLE_EQ(x, 13);
    // Snap-all then finds nothing within half the pick box: the point stays.
    x = 30;
    y = 5;
    EXPECT_TRUE(Snap('A', x, y));
    EXPECT_NEAR(x, 30, 1e-6);
    EXPECT_NEAR(y, 5, 1e-6);
}

int gHookCalls = 0;
int OfferNearPoint(double& x, double& y) {
    ++gHookCalls;
    x = 36;
    y = 1;
    return 1;
}

TEST_F(JumpTest, EndSnapTakesASnapHookPointNearerThanTheEnds) {
    gHookCalls = 0;
    Window().SewerSnapHook(OfferNearPoint);
    double x = 37, y = 2;
    EXPECT_TRUE(Snap('J', x, y));
    EXPECT_EQ(gHookCalls, 1);
    EXPECT_NEAR(x, 36, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
    Window().SewerSnapHook(nullptr);
}

}  // namespace

namespace {

class GeometryJumpTest : public WindowTest {
public:
    // A construction record in world units: a line a x + b y = c, or a circle.
    void Geometry(int type, double a, double b, double c) {
        tCadEngine& e = Window().Engine();
        std::uint8_t* r = e.GetVirtualDrawing().AddGeometryRecord(type);
        ASSERT_NE(r, nullptr);
        const double unit = 1.0 / e.DrawingToWorldLength(1.0);
        if (type == 53) {
            double x = a, y = b;
            e.WorldToDrawing(x, y);
            a = x, b = y, c *= unit;
        } else {
            c *= unit;  // the drawing's origin is at the world origin here
        }
        cadPut(r, 12, a);
        cadPut(r, 20, b);
        cadPut(r, 28, c);
    }
    bool Jump(double& x, double& y) {
        CCadWindow& w = Window();
        w.Engine().WorldToDrawing(x, y);
        const bool found = cadApplySnapLetter(w, 'I', x, y);
        w.Engine().DrawingToWorld(x, y);
        return found;
    }
};

TEST_F(GeometryJumpTest, CrossingsOfGeometryOrTheNearerCircleCentre) {
    UnitView();
    double x = 5, y = 5;
    EXPECT_FALSE(Jump(x, y));  // no geometry: nothing found
    Geometry(52, 0, 1, 0);     // y = 0
    Geometry(52, 2, 0, 40);    // x = 20 (not normalised)
    Geometry(53, 100, 0, 10);
    x = 23, y = 4;
    EXPECT_TRUE(Jump(x, y));
    EXPECT_NEAR(x, 20, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    x = 92, y = 3;  // the line meets the circle at (90, 0)
    EXPECT_TRUE(Jump(x, y));
    EXPECT_NEAR(x, 90, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    x = 101, y = 1;  // the centre is nearer than any crossing
    EXPECT_TRUE(Jump(x, y));
    EXPECT_NEAR(x, 100, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
}

}  // namespace
