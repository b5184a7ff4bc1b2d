// The jump to the nearest definition point: which points each element
// offers, by Manhattan distance, under the finishing mode and the centre
// modes, inside block inserts, and the snap hooks' points beside them.
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "drawing_builders.h"
#include "window_fixture.h"

namespace {

class JumpNearestTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();  // 400 world units wide; the tolerance below is 60
        tolerance = 60 * Engine().WorldToDrawingLength(1.0);
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // World points to drawing units and back.
    std::pair<double, double> D(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    void Close() { Engine().GetVirtualDrawing().addpat("_"); }
    // The point found from a world point, in world units; none when not found.
    std::vector<double> Jump(double x, double y, int mode) {
        auto [px, py] = D(x, y);
        if (!cadNearestDefinitionPoint(Window(), px, py, tolerance, mode))
            return {};
        Engine().DrawingToWorld(px, py);
        return {std::round(px * 1e6) / 1e6, std::round(py * 1e6) / 1e6};
    }
    void SetFinishing(std::int16_t mode) { cadPut(Engine().GetDrawingState().GetViewDefaults(), 14, mode); }
    double tolerance = 0;
};

using P = std::vector<double>;

TEST_F(JumpNearestTest, ElementsOfferTheirDefinitionPoints) {
    const auto [ax, ay] = D(0, 0);
    const auto [bx, by] = D(10, 0);
    const auto [cx, cy] = D(14, -2);
    const auto [fx, fy] = D(20, 20);
    cadbuild::AddLine(Engine(), ax, ay, bx, by);
    cadbuild::AddLine(Engine(), fx, fy, cx, cy);
    Close();
    const double unit = Engine().WorldToDrawingLength(1.0);
    const auto [oX, oY] = D(100, 0);
    cadbuild::AddArc(Engine(), oX, oY, 10 * unit, 0, 0);  // a whole circle: its seam is no point
    const auto [tX, tY] = D(-100, 50);
    cadbuild::AddText(Engine(), tX, tY, "T");
    Close();
    SetFinishing(1);
    struct Case {
        double x, y;
        int mode;
        P found;
        const char* what;
    };
    const Case cases[] = {
        {1, 1, 0, P{0, 0}, "a line's end"},
        {10, -6, 0, P{10, 0}, "by Manhattan distance: (10, 0) at 6 before (14, -2) at 8 (5.7 straight)"},
        {108, 2, 0, P{100, 0}, "a whole circle offers its centre, not its seam"},
        {-95, 45, 0, P{-100, 50}, "a text's insertion point"},
        {9, 1, -1, P{100, 0}, "the centre mode takes arc centres only, however far"},
        {300, -100, 0, P{}, "beyond every object's extents and the tolerance"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Jump(c.x, c.y, c.mode), c.found) << c.what;
    SetFinishing(2);  // texts only: no insertion points of texts offered
    EXPECT_EQ(Jump(-95, 45, 0), (P{100, 0}));
}

TEST_F(JumpNearestTest, ABitmapOffersItsCornersOnlyWhileItsPictureIsShown) {
    const double unit = Engine().WorldToDrawingLength(1.0);
    const auto [x, y] = D(0, 0);
    std::vector<std::uint8_t> bitmap = cadbuild::FromPrototype(Engine(), kRecNewBitmap);
    std::uint8_t* b = bitmap.data();
    cadPut(b, BitmapLayout::kX, x);
    cadPut(b, BitmapLayout::kY, y);
    cadPut(b, BitmapLayout::kPixelsX, std::uint16_t(10));
    cadPut(b, BitmapLayout::kPixelsY, std::uint16_t(10));
    cadPut(b, BitmapLayout::kPixelSizeX, 4 * unit);
    cadPut(b, BitmapLayout::kPixelSizeY, 2 * unit);
    cadPut(b, BitmapLayout::kClipCount, std::int16_t(0));
    cadPut(b, BitmapLayout::kRotation, 90.0);
    tBitmapFlags(b).SetBit3(0);
    std::uint8_t* stored = Engine().AddRecord(b);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Jump(19, 39, 0), P{});
    tBitmapFlags(stored).SetBit3(1);
    // The corner (40, -20) from the insertion corner, turned a quarter about it.
    EXPECT_EQ(Jump(19, 39, 0), (P{20, 40}));
}

int HookAnswers(double& x, double& y) {
    x = 31;
    y = -2;
    return 1;
}

TEST_F(JumpNearestTest, InsertsAreSearchedAsPlacedAndHooksOfferTheirPoints) {
    // A block holding a line from (0, 0) to (11, 0) drawing units, inserted at world (0, 0).
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "B", 1, -1));
    auto insert = cadbuild::MakeInsert(Engine(), 1, "B");
    const auto [ix, iy] = D(0, 0);
    cadPut(insert.data(), InsertLayout::kX, ix);
    cadPut(insert.data(), InsertLayout::kY, iy);
    Engine().AddRecord(insert.data());
    Close();
    double x = ix + 10, y = iy + 1;
    ASSERT_TRUE(cadNearestDefinitionPoint(Window(), x, y, tolerance, 0));
    EXPECT_DOUBLE_EQ(x, ix + 11);
    EXPECT_DOUBLE_EQ(y, iy);
    // A hook's point nearer than every element point wins in mode 0 only.
    Window().TerrainSnapHook(HookAnswers);
    auto [hx, hy] = D(31, -2);
    auto [qx, qy] = D(30, 0);
    double px = qx, py = qy;
    ASSERT_TRUE(cadNearestDefinitionPoint(Window(), px, py, tolerance, 0));
    EXPECT_NEAR(px, hx, 1e-6);
    EXPECT_NEAR(py, hy, 1e-6);
    px = qx, py = qy;
    EXPECT_FALSE(cadNearestDefinitionPoint(Window(), px, py, tolerance, -1));
    // The cursor moves there.
    Window().SetCursorPosition(qx, qy);
    EXPECT_EQ(cadJumpToNearest(Engine(), 0), 1);
    EXPECT_NEAR(Window().Cursor().X(), hx, 1e-6);
    EXPECT_EQ(cadJumpToNearest(Engine(), -1), 0);
    EXPECT_NEAR(Window().Cursor().X(), hx, 1e-6);
}

}  // namespace
