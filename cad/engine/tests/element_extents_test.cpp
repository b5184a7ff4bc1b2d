// The extents of element records: what each type adds, the extreme points of
// arcs and ellipses, dimensions beyond their definition points, bitmaps,
// block inserts by their placed objects, and the switch that suspends it all.
#include <cmath>
#include <numbers>

#include "cad/store/element_extents.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "store_fixture.h"

namespace {

class ElementExtentsTest : public StoreTest {
public:
    void TearDown() override {
        cadSuspendExtents = false;
        StoreTest::TearDown();
    }
    CadRect Extents(const std::uint8_t* e) {
        CadRect r = CadRect::Empty();
        cadGetElementExtents(Engine(), r, e);
        return r;
    }
    static std::vector<std::uint8_t> Copy(const std::uint8_t* e) { return {e, e + cadRecordLength(e)}; }
    std::vector<std::uint8_t> Arc(double cx, double cy, double r, double a0, double a1, bool cw = false) {
        auto arc = Copy(AddArc(cx, cy, r, a0 / 180 * std::numbers::pi, a1 / 180 * std::numbers::pi));
        cadPut(arc.data(), ArcLayout::kCw, static_cast<std::int16_t>(cw ? 1 : 0));
        return arc;
    }
};

void ExpectRect(const CadRect& r, double left, double bottom, double right, double top, const char* what) {
    EXPECT_NEAR(r.left, left, 1e-6) << what;
    EXPECT_NEAR(r.bottom, bottom, 1e-6) << what;
    EXPECT_NEAR(r.right, right, 1e-6) << what;
    EXPECT_NEAR(r.top, top, 1e-6) << what;
}

TEST_F(ElementExtentsTest, CircularArcsTakeTheAxisPointsTheySweepOver) {
    struct Case {
        double a0, a1;
        bool cw;
        double left, bottom, right, top;
        const char* what;
    };
    const double h = 100 / std::sqrt(2.0);
    const Case cases[] = {
        {0, 90, false, 0, 0, 100, 100, "a quarter: its ends only"},
        {45, 135, false, -h, h, h, 100, "over the top"},
        {135, 45, false, -100, -100, 100, h, "the long way round, past left, bottom and right"},
        {135, 45, true, -h, h, h, 100, "clockwise: the short way over the top"},
        {350, 10, false, 98.4807753, -17.3648178, 100, 17.3648178, "through direction 0"},
        {30, 30, false, -100, -100, 100, 100, "a whole circle"},
        {30, 30.0005, false, -100, -100, 100, 100, "a whole circle whose end lies just past its start"},
    };
    for (const Case& c : cases) {
        const auto arc = Arc(0, 0, 100, c.a0, c.a1, c.cw);
        ExpectRect(Extents(arc.data()), c.left, c.bottom, c.right, c.top, c.what);
    }
}

TEST_F(ElementExtentsTest, EllipticalArcsAreSampledAroundTheEllipse) {
    // A whole ellipse, major radius 100 along x and 50 across (ratio 2 between
    // the two), unrotated: its four axis points are among the samples.
    auto arc = Arc(0, 0, 100, 0, 0);
    cadPut(arc.data(), ArcLayout::kAspect, 2.0f);
    ExpectRect(Extents(arc.data()), -100, -50, 100, 50, "whole ellipse");
    // Turned by 90 degrees, the start point is at the end of the minor axis.
    cadPut(arc.data(), ArcLayout::kAngle, 90.0f);
    cadPut(arc.data(), ArcLayout::kStartX, 50.0);
    cadPut(arc.data(), ArcLayout::kEndX, 50.0);
    ExpectRect(Extents(arc.data()), -50, -100, 50, 100, "turned whole ellipse");
    // A half from direction 90 to 270 of an ellipse turned by 200 degrees: the
    // samples start below the rotation and still reach the left end.
    auto half = Arc(0, 0, 100, 90, 270);
    cadPut(half.data(), ArcLayout::kAspect, 2.0f);
    cadPut(half.data(), ArcLayout::kAngle, 180.0f);
    cadPut(half.data(), ArcLayout::kStartY, 50.0);
    cadPut(half.data(), ArcLayout::kEndY, -50.0);
    const CadRect r = Extents(half.data());
    ExpectRect(r, -100, -50, r.right, 50, "left half");
    EXPECT_NEAR(r.right, 0, 1e-9);
}

TEST_F(ElementExtentsTest, EllipsesOfAnyStoredAngleOrPointEndTheirSampling) {
    const auto ellipse = [&](float angle) {
        auto arc = Arc(0, 0, 100, 0, 0);
        cadPut(arc.data(), ArcLayout::kAspect, 2.0f);
        cadPut(arc.data(), ArcLayout::kAngle, angle);
        return arc;
    };
    // Whole turns added to the angle sample the same ellipse.
    const CadRect turned = Extents(ellipse(90.0f).data());
    const CadRect manyTurns = Extents(ellipse(90.0f + 360.0f * 1000).data());
    ExpectRect(manyTurns, turned.left, turned.bottom, turned.right, turned.top, "a thousand turns more");
    // Each of these once stepped for ever.
    struct Case {
        const char* what;
        std::int32_t offset;
        double value;
        bool single;
    } cases[] = {
        {"an angle of 1e30 degrees", ArcLayout::kAngle, 1e30, true},
        {"an angle that is not a number", ArcLayout::kAngle, std::nan(""), true},
        {"a start point not a number", ArcLayout::kStartX, std::nan(""), false},
        {"a centre at infinity", ArcLayout::kCentreY, -INFINITY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto arc = ellipse(0.0f);
        if (c.single)
            cadPut(arc.data(), c.offset, static_cast<float>(c.value));
        else
            cadPut(arc.data(), c.offset, c.value);
        Extents(arc.data());
    }
    const CadRect far = Extents(ellipse(1e30f).data());
    EXPECT_TRUE(std::isfinite(far.left) && std::isfinite(far.right));
}

TEST_F(ElementExtentsTest, DimensionsReachBeyondTheirDefinitionPoints) {
    // An aligned linear dimension at 45 degrees whose line lies beside its points.
    auto linear = FromPrototype(kRecLinearDim);
    const double linearPoints[] = {0, 0, 100, 100, 0, 100};
    for (int i = 0; i < 6; ++i)
        cadPut(linear.data(), 12 + 8 * i, linearPoints[i]);
    cadPut(linear.data(), LinearDimLayout::kAngle, static_cast<std::int16_t>(450));
    linear[LinearDimLayout::kDimType] = 0;
    ExpectRect(Extents(linear.data()), -50, 0, 100, 150, "the dimension line's ends");
    // A radial dimension runs on through its centre, unless it shows a radius (bit 16).
    auto radial = FromPrototype(kRecRadialDim);
    const double radialPoints[] = {0, 0, 30, 40, 60, 80};
    for (int i = 0; i < 6; ++i)
        cadPut(radial.data(), 12 + 8 * i, radialPoints[i]);
    cadPut(radial.data(), RadialDimLayout::kFlags, std::int32_t(0));
    ExpectRect(Extents(radial.data()), -30, -40, 60, 80, "diameter");
    cadPut(radial.data(), RadialDimLayout::kFlags, std::int32_t(1 << 16));
    ExpectRect(Extents(radial.data()), 0, 0, 60, 80, "radius");
    // An angular dimension: its legs' points and its arc point, not its centre.
    auto angular = FromPrototype(kRecAngularDim);
    const double angularPoints[] = {-500, -500, 100, 0, 0, 100};
    for (int i = 0; i < 6; ++i)
        cadPut(angular.data(), 12 + 8 * i, angularPoints[i]);
    cadPut(angular.data(), AngularDimLayout::kTextX, 80.0);
    cadPut(angular.data(), AngularDimLayout::kTextY, 120.0);
    ExpectRect(Extents(angular.data()), 0, 0, 100, 120, "angular");
}

TEST_F(ElementExtentsTest, PolylinesLeaveOutArcCentresAndExtrusionsAddNothing) {
    auto polyline = Copy(AddPolyline({{0, 0}, {50, -500}, {100, 0}}));
    cadPut(polyline.data(), cadPolylineVertex(1) + PolylineLayout::kVKind,
           static_cast<std::uint16_t>(kVertexCcwCentre));
    ExpectRect(Extents(polyline.data()), 0, 0, 100, 0, "arc centre left out");
    auto extrusion = FromPrototype(kRecLine);
    cadPut(extrusion.data(), 4, static_cast<std::int16_t>(kRecExtrusion));
    const CadRect r = Extents(extrusion.data());
    EXPECT_GT(r.left, r.right);
}

TEST_F(ElementExtentsTest, BitmapsByTheirCornersOrClipOutline) {
    auto bitmap = FromPrototype(kRecNewBitmap);
    std::uint8_t* b = bitmap.data();
    cadPut(b, BitmapLayout::kX, 100.0);
    cadPut(b, BitmapLayout::kY, 200.0);
    cadPut(b, BitmapLayout::kPixelsX, std::uint16_t(10));
    cadPut(b, BitmapLayout::kPixelsY, std::uint16_t(5));
    cadPut(b, BitmapLayout::kPixelSizeX, 4.0);
    cadPut(b, BitmapLayout::kPixelSizeY, 4.0);
    cadPut(b, BitmapLayout::kClipCount, std::int16_t(0));
    cadPut(b, BitmapLayout::kRotation, 0.0);
    ExpectRect(Extents(b), 100, 180, 140, 200, "unturned: the insertion corner and its opposite");
    cadPut(b, BitmapLayout::kRotation, 90.0);
    ExpectRect(Extents(b), 100, 200, 120, 240, "turned a quarter about the insertion corner");
    // A clip outline of one vertex beside the corner, turned with the bitmap.
    bitmap.resize(static_cast<std::size_t>(BitmapLayout::kClipVertices + BitmapLayout::kVertexSize));
    b = bitmap.data();
    cadPut(b, 0, static_cast<std::int32_t>(bitmap.size()));
    cadPut(b, BitmapLayout::kClipCount, std::int16_t(1));
    cadPut(b, BitmapLayout::kClipVertices, 110.0);
    cadPut(b, BitmapLayout::kClipVertices + 8, 200.0);
    ExpectRect(Extents(b), 100, 200, 100, 210, "clip vertex");
}

TEST_F(ElementExtentsTest, BlockInsertsTakeTheirPlacedObjects) {
    // Block 1: a line from (0, 0) to (11, 0); block 2: a line to (12, 0) and an insert of block 1 at (5, 5).
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "INNER", 1, -1));
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "OUTER", 2, 1, "INNER"));
    auto insert = cadbuild::MakeInsert(Engine(), 1, "INNER");  // at (5, 5)
    ExpectRect(Extents(insert.data()), 5, 5, 16, 5, "placed at the insertion point");
    cadPut(insert.data(), InsertLayout::kScaleX, 2.0);
    cadPut(insert.data(), InsertLayout::kRotation, 90.0);
    ExpectRect(Extents(insert.data()), 5, 5, 5, 27, "scaled and turned");
    auto outer = cadbuild::MakeInsert(Engine(), 2, "OUTER");
    ExpectRect(Extents(outer.data()), 5, 5, 21, 10, "the nested insert placed twice");
    // The insert prototype keeps its pen: the draw walk's ByBlock pen is not moved by a measure.
    const std::int32_t pen = cadGet<std::int32_t>(Engine().GetPrototype(kRecBlockInsert), InsertLayout::kPen);
    cadPut(outer.data(), InsertLayout::kPen, std::int32_t(5));
    Extents(outer.data());
    EXPECT_EQ(cadGet<std::int32_t>(Engine().GetPrototype(kRecBlockInsert), InsertLayout::kPen), pen);
}

TEST_F(ElementExtentsTest, ObjectsGrowAsElementsAreAddedUnlessUpkeepIsSuspended) {
    AddArc(0, 0, 100, 0, std::numbers::pi);
    tPatternHeader h(Drawing().CurrentObject());
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kMaxY), 100);
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kMinX), -100);
    cadSuspendExtents = true;
    AddLine(500, 500, 600, 600);
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kMaxX), 100);
    cadSuspendExtents = false;
    Engine().UpdateObjectExtents(Drawing().CurrentObject());
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kMaxX), 600);
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kMinY), 0);
}

}  // namespace
