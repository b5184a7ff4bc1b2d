/*
 * Builds elements in the object being drawn, sends that object through one transform call and
 * reads the changed fields back through the pointers the adders returned. That works because the
 * transform edits records in place, so a pointer taken before the call still leads to the same
 * element after it. Expected values are worked out by hand in the tables, except for rotated
 * ellipses, whose new axes are found by sampling points. The transform mode is a global that the
 * fixture resets, so a test that changes it must put it back before its own next call.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "store_fixture.h"

namespace {

class Transform : public StoreTest {
public:
    std::uint8_t* Current() { return Drawing().CurrentObject(); }
    std::uint8_t* First() { return tPatternHeader(Current()).FirstElement(); }
    // Takes degrees and hands the engine the cosine and sine. The order is rotation about (bx,
    // by), then scaling about the same point, then the move by (dx, dy). The result is the number
    // of elements handled, 0 when the call is refused.
    int Apply(double dx, double dy, double bx, double by, double degrees, double sx, double sy) {
        double a = degrees * std::numbers::pi / 180;
        return Engine().TransformPattern(Current(), dx, dy, bx, by, std::cos(a), std::sin(a), sx, sy, false);
    }
    // The fields are filled in a local copy before the record is added, so what comes back is the
    // stored record and not the copy. A length of 0 is passed for types without a variable tail.
    std::uint8_t* AddRecordOf(int type, std::int32_t length, const std::function<void(std::uint8_t*)>& fill) {
        auto r = FromPrototype(type, length);
        fill(r.data());
        return Engine().AddRecord(r.data());
    }
};

// Angles are in tenths of a degree. A mirror moves the justification and leaves the angle alone,
// apart from bringing it into 0 to 3599: -10 becomes 3590. A rotation adds to the angle and wraps,
// so 3590 plus 2 degrees gives 10, and 100 minus 90 degrees gives 2800. The justification swap
// depends on the direction of the text: 1 becomes 3 at angle 0 but 7 at 900. Values above 10 swap
// like their last digit, 11 to 13.
TEST_F(Transform, TextJustificationAndAngle) {
    struct Case {
        int lorg, angle;
        double degrees, sx, sy;
        int lorgAfter, angleAfter;
    } cases[] = {
        {1, 0, 0, 1, -1, 3, 0},       {1, 900, 0, 1, -1, 7, 900}, {3, 0, 0, 1, -1, 1, 0},
        {9, 900, 0, 1, -1, 3, 900},   {5, 0, 0, 1, -1, 5, 0},     {11, 0, 0, 1, -1, 13, 0},
        {1, -10, 0, 1, -1, 3, 3590},  {1, 3590, 2, 1, 1, 1, 10},  {1, 0, -0.04, 1, 1, 1, 3600 - 0},
        {2, 100, -90, 2, 2, 2, 2800},
    };
    for (const Case& c : cases) {
        Drawing().InitCurrentPattern("T");
        std::uint8_t* e = AddText(10, 20, "Abc");
        e[TextLayout::kLorg] = static_cast<std::uint8_t>(c.lorg);
        cadPut(e, TextLayout::kAngle, static_cast<std::int16_t>(c.angle));
        cadPut(e, TextLayout::kHeight, 30.0f);
        Apply(0, 0, 0, 0, c.degrees, c.sx, c.sy);
        EXPECT_EQ(c.lorgAfter, e[TextLayout::kLorg]) << c.lorg << " " << c.angle;
        // The modulo lets the table say 3600 where the record must hold 0. In that row -0.04
        // degrees is -0.4 tenths, which must round to 0 and not end up as 3599 or 3600.
        EXPECT_EQ(c.angleAfter % 3600, cadGet<std::int16_t>(e, TextLayout::kAngle))
            << c.lorg << " " << c.angle;
        // Height takes the size of the factor without its sign, so a mirror by -1 leaves 30. In
        // each row sx and sy have equal size, so this does not tell which of the two is used.
        EXPECT_FLOAT_EQ(30.0f * static_cast<float>(std::fabs(c.sy)), cadGet<float>(e, TextLayout::kHeight));
    }
}

TEST_F(Transform, PointsRotateAboutTheBaseThenScaleThenMove) {
    std::uint8_t* e = AddLine(2, 1, 3, 1);
    Apply(10, 20, 1, 1, 90, 2, 3);
    // (2,1): offset (1,0) -> rotated (0,1) -> scaled (0,3) -> (1,4) + move
    EXPECT_NEAR(11, cadGet<double>(e, LineLayout::kX1), 1e-9);
    EXPECT_NEAR(24, cadGet<double>(e, LineLayout::kY1), 1e-9);
    // The second point has offset (2,0), which rotates to (0,2), scales to (0,6), goes back to
    // (1,7) about the base and lands on (11,27) after the move.
    EXPECT_NEAR(11, cadGet<double>(e, LineLayout::kX2), 1e-9);
    EXPECT_NEAR(27, cadGet<double>(e, LineLayout::kY2), 1e-9);
    // The header has to follow its elements: the extents are those of the moved line, and the
    // rotation and scale of the object are recorded beside them.
    tPatternHeader h(Current());
    EXPECT_NEAR(11, h.Get(PatternLayout::kMinX), 1e-9);
    EXPECT_NEAR(27, h.Get(PatternLayout::kMaxY), 1e-9);
    EXPECT_FLOAT_EQ(90.0f, cadGet<float>(Current(), PatternLayout::kRotation));
    EXPECT_FLOAT_EQ(2.0f, cadGet<float>(Current(), PatternLayout::kScaleX));
}

TEST_F(Transform, ZeroScaleChangesNothing) {
    std::uint8_t* e = AddLine(2, 1, 3, 1);
    // The copy spans the whole object, header included, so a refused call must not touch the
    // extents or the recorded rotation either.
    std::vector<std::uint8_t> before(Current(), Current() + tPatternHeader(Current()).GetObjectLength());
    EXPECT_EQ(0, Apply(5, 5, 0, 0, 30, 0, 1));
    EXPECT_EQ(0, std::memcmp(before.data(), Current(), before.size()));
    EXPECT_EQ("Cannot scale with scale factor 0\n", Reported());
    (void)e;
}

// A circle looks the same at any axis angle, so the 30 degrees put in the record mean nothing and
// must come out as 0, whether the call moves, rotates or scales. Without a mirror the direction
// flag stays 0.
TEST_F(Transform, CircularArcLosesAStaleAngleAndMirrorTurnsIt) {
    struct Case {
        double dx, degrees, s;
    } cases[] = {{100, 0, 1}, {0, 35, 1}, {0, 0, 3}};
    for (const Case& c : cases) {
        Drawing().InitCurrentPattern("A");
        std::uint8_t* e = AddArc(0, 0, 10, 0, std::numbers::pi / 2);
        cadPut(e, ArcLayout::kAngle, 30.0f);
        Apply(c.dx, 0, 0, 0, c.degrees, c.s, c.s);
        EXPECT_EQ(0.0f, cadGet<float>(e, ArcLayout::kAngle));
        EXPECT_EQ(0, cadGet<std::int16_t>(e, ArcLayout::kCw));
        // The radius is measured as the distance from the centre to the start point, so both
        // points must have been transformed alike. With factor 3 it is 30.
        EXPECT_NEAR(
            10 * c.s,
            std::hypot(cadGet<double>(e, ArcLayout::kStartX) - cadGet<double>(e, ArcLayout::kCentreX),
                       cadGet<double>(e, ArcLayout::kStartY) - cadGet<double>(e, ArcLayout::kCentreY)),
            1e-9);
    }
    // This arc joins the one left by the last case in the same object. Both are transformed, but
    // the new one alone is checked. One negative factor reverses the sense of travel, so the flag
    // turns to 1.
    std::uint8_t* e = AddArc(0, 0, 10, 0, std::numbers::pi / 2);
    Apply(0, 0, 0, 0, 0, -1, 1);
    EXPECT_EQ(1, cadGet<std::int16_t>(e, ArcLayout::kCw));
}

// Angle and aspect of an ellipse from points of it: the farthest point gives
// the major axis, the nearest the minor one.
void MeasureEllipse(double angle, double aspect, double c, double s, double sx, double sy, double& outAngle,
                    double& outAspect) {
    double best = 0, worst = 1e300, bestDir = 0;
    const double a = angle * std::numbers::pi / 180;
    // Steps of 0.018 degrees in the parameter are fine enough for the tolerances of the test that
    // uses this.
    for (int i = 0; i < 20000; ++i) {
        double t = 2 * std::numbers::pi * i / 20000;
        // The half axes are the aspect along x and 1 along y. The real size does not matter, since
        // the results are a ratio and a direction.
        double x = aspect * std::cos(t), y = std::sin(t);
        double rx = x * std::cos(a) - y * std::sin(a), ry = x * std::sin(a) + y * std::cos(a);
        // Rotation comes before scaling, as in the engine. Exchanging the two would give another
        // ellipse whenever sx and sy differ.
        double X = (rx * c - ry * s) * sx, Y = (rx * s + ry * c) * sy;
        double d = std::hypot(X, Y);
        if (d > best)
            best = d, bestDir = std::atan2(Y, X) * 180 / std::numbers::pi;
        worst = std::min(worst, d);
    }
    // An axis has no front or back, so its direction is folded into the range above -90 up to 90:
    // 135 becomes -45. Both ends of the major axis then give the same angle.
    while (bestDir > 90)
        bestDir -= 180;
    while (bestDir <= -90)
        bestDir += 180;
    outAngle = bestDir;
    outAspect = best / worst;
}

// Unequal factors turn a tilted ellipse into one with new axes, so neither the aspect nor the
// angle can be scaled alone. In the first case, 45 degrees and aspect 2 stretched by 2 in x become
// about 19.3 degrees and aspect 2.76.
TEST_F(Transform, RotatedEllipseUnderNonUniformScaleIsRefitted) {
    struct Case {
        double angle, aspect, degrees, sx, sy;
    } cases[] = {{45, 2, 0, 2, 1}, {30, 3, 20, 1, -2}, {-60, 1.5, 90, 3, 1}};
    for (const Case& k : cases) {
        Drawing().InitCurrentPattern("E");
        std::uint8_t* e = AddArc(0, 0, 10, 0, std::numbers::pi);
        cadPut(e, ArcLayout::kAspect, static_cast<float>(k.aspect));
        cadPut(e, ArcLayout::kAngle, static_cast<float>(k.angle));
        Apply(0, 0, 0, 0, k.degrees, k.sx, k.sy);
        double angle, aspect;
        MeasureEllipse(k.angle, k.aspect, std::cos(k.degrees * std::numbers::pi / 180),
                       std::sin(k.degrees * std::numbers::pi / 180), k.sx, k.sy, angle, aspect);
        EXPECT_NEAR(aspect, cadGet<float>(e, ArcLayout::kAspect), 1e-3) << k.angle;
        EXPECT_NEAR(angle, cadGet<float>(e, ArcLayout::kAngle), 0.05) << k.angle;
    }
}

// The half axes 2 and 1 become 2 and 4, so the longer one changes from x to y. The record
// expresses this by a turn of 90 degrees instead of an aspect below 1.
TEST_F(Transform, UnrotatedEllipseFollowsTheScaleRules) {
    std::uint8_t* e = AddArc(0, 0, 10, 0, std::numbers::pi);
    cadPut(e, ArcLayout::kAspect, 2.0f);
    Apply(0, 0, 0, 0, 0, 1, 4);  // aspect 2 * 1/4 = 0.5 -> inverted, angle + 90
    EXPECT_FLOAT_EQ(2.0f, cadGet<float>(e, ArcLayout::kAspect));
    EXPECT_FLOAT_EQ(90.0f, cadGet<float>(e, ArcLayout::kAngle));
}

// A head length of 5 scaled by 0.1 would be 0.5 and is raised to 1. A width of 0 stays 0, so the
// minimum applies to sizes that were set and not to absent ones. The end point follows the plain
// scale.
TEST_F(Transform, ArrowHeadsKeepAVisibleMinimum) {
    std::uint8_t* e = AddRecordOf(kRecArrow, 0, [](std::uint8_t* r) {
        cadPut(r, ArrowLayout::kX2, 100.0);
        cadPut(r, ArrowLayout::kHeadLength, 5.0f);
        cadPut(r, ArrowLayout::kHeadWidth, 0.0f);
    });
    Apply(0, 0, 0, 0, 0, 0.1, 0.1);
    EXPECT_FLOAT_EQ(1.0f, cadGet<float>(e, ArrowLayout::kHeadLength));
    EXPECT_FLOAT_EQ(0.0f, cadGet<float>(e, ArrowLayout::kHeadWidth));
    EXPECT_NEAR(10.0, cadGet<double>(e, ArrowLayout::kX2), 1e-12);
}

// Returns the bytes of a record that is not yet in the drawing. The length is computed from the
// text, so a later, longer text has no room to grow.
std::vector<std::uint8_t> LinearDimension(StoreTest& t, const std::string& text) {
    auto r = t.FromPrototype(kRecLinearDim,
                             cadTextRecordLength(kRecLinearDim, static_cast<std::int32_t>(text.size())));
    cadPut(r.data(), LinearDimLayout::kX2, 100000.0);  // one world unit
    cadPut(r.data(), LinearDimLayout::kX3, 50000.0);
    cadPut(r.data(), LinearDimLayout::kY3, 20000.0);
    std::memcpy(r.data() + LinearDimLayout::kText, text.data(), text.size());
    return r;
}

// The text is written anew from the measured distance, which is why "1.000" becomes "2.0" and not
// "2.000". In rescale mode the points double again while the text stays, so the drawing changes
// size without its dimensions claiming a new measure.
TEST_F(Transform, DimensionTextsFollowTheMeasureOutsideRescaleMode) {
    auto r = LinearDimension(*this, "1.000");
    std::uint8_t* e = Engine().AddRecord(r.data());
    Apply(0, 0, 0, 0, 0, 2, 2);
    EXPECT_STREQ("2.0", cadTextField(e, LinearDimLayout::kText));
    // The mode is set for one call and put back at once, because the mirrors below must run in
    // normal mode.
    cadTransformMode = kTransformRescale;
    Apply(0, 0, 0, 0, 0, 2, 2);
    cadTransformMode = kTransformNormal;
    EXPECT_STREQ("2.0", cadTextField(e, LinearDimLayout::kText));
    Apply(0, 0, 0, 0, 0, -1, 1);  // mirror: angle 1800 - 0
    EXPECT_EQ(1800, cadGet<std::int16_t>(e, LinearDimLayout::kAngle));
    // A mirror in y negates the angle, and the result is kept as -1800. Dimension angles are not
    // brought into 0 to 3599 as text angles are.
    Apply(0, 0, 0, 0, 0, 1, -1);
    EXPECT_EQ(-1800, cadGet<std::int16_t>(e, LinearDimLayout::kAngle));
}

TEST_F(Transform, RadialDimensionTextNamesRadiusOrDiameter) {
    for (bool radius : {true, false}) {
        Drawing().InitCurrentPattern("R");
        std::string text = "R 1";
        auto r = FromPrototype(kRecRadialDim, cadTextRecordLength(kRecRadialDim, 3));
        cadPut(r.data(), RadialDimLayout::kRimX, 100000.0);
        // Bit 16 selects the radius. When it is clear the diameter is shown, so a rim distance of
        // 3 units reads as 6. Both cases start from "R 1", which proves that the prefix is chosen
        // from the flag and not kept from the old text.
        cadPut(r.data(), RadialDimLayout::kFlags, radius ? (1 << 16) : 0);
        std::memcpy(r.data() + RadialDimLayout::kText, text.data(), text.size());
        std::uint8_t* e = Engine().AddRecord(r.data());
        Apply(0, 0, 0, 0, 0, 3, 3);
        // the record keeps its size, so the new text is cut to the old one's length
        EXPECT_STREQ(radius ? "R 3" : "\xD8 6", cadTextField(e, RadialDimLayout::kText));
        EXPECT_EQ(cadTextRecordLength(kRecRadialDim, 3), cadRecordLength(e));
    }
}

TEST_F(Transform, AngularDimensionMirrorSwapsLegDirections) {
    auto r = FromPrototype(kRecAngularDim, cadTextRecordLength(kRecAngularDim, 3));
    cadPut(r.data(), AngularDimLayout::kLeg1X, 10.0);
    cadPut(r.data(), AngularDimLayout::kLeg2Y, 20.0);
    cadPut(r.data(), AngularDimLayout::kTextY, 20.0);
    std::memcpy(r.data() + AngularDimLayout::kText, "90\xB0", 3);
    std::uint8_t* e = Engine().AddRecord(r.data());
    // A mirror reverses the turn from the first leg to the second, and exchanging the directions
    // restores it. Each leg keeps its own length: the first, 10 long, now points to (0,-10), and
    // the second, 20 long, to (20,0).
    Apply(0, 0, 0, 0, 0, 1, -1);  // legs: (10,0) and (0,-20) after the mirror, then exchanged
    EXPECT_NEAR(0, cadGet<double>(e, AngularDimLayout::kLeg1X), 1e-9);
    EXPECT_NEAR(-10, cadGet<double>(e, AngularDimLayout::kLeg1Y), 1e-9);
    EXPECT_NEAR(20, cadGet<double>(e, AngularDimLayout::kLeg2X), 1e-9);
    EXPECT_NEAR(0, cadGet<double>(e, AngularDimLayout::kLeg2Y), 1e-9);
    EXPECT_NEAR(20, cadGet<double>(e, AngularDimLayout::kTextX), 1e-9);  // followed the second leg
}

// The pointers are held while further records are added, so the buffer of the current object must
// not move in between.
TEST_F(Transform, DataItemsPolylinesInsertsBitmapsAndCarriedRecords) {
    std::uint8_t* seed = AddRecordOf(kRecDataItem, 36, [](std::uint8_t* r) {
        cadPut(r, DataItemLayout::kX, 1.0);
        // Item flags of 3 hold this item in place, while the one below, without them, moves.
        cadPut(r, DataItemLayout::kItemFlags, std::int16_t(3));
    });
    std::uint8_t* item =
        AddRecordOf(kRecDataItem, 36, [](std::uint8_t* r) { cadPut(r, DataItemLayout::kX, 1.0); });
    std::uint8_t* poly = AddPolyline({{0, 0}, {1, 0}, {1, 1}});
    cadPut(poly, PolylineLayout::kVertices + PolylineLayout::kVKind, std::int16_t(0x11));
    cadPut(poly, PolylineLayout::kStartWidth, 2.0f);
    std::uint8_t* insert = AddRecordOf(kRecBlockInsert, 0, [](std::uint8_t* r) {
        cadPut(r, InsertLayout::kScaleX, 1.0);
        cadPut(r, InsertLayout::kScaleY, 1.0);
        cadPut(r, InsertLayout::kRotation, 350.0);
    });
    std::uint8_t* bitmap = AddRecordOf(kRecNewBitmap, kNewBitmapBaseLength + 30, [](std::uint8_t* r) {
        cadPut(r, BitmapLayout::kRotation, 350.0);
        cadPut(r, BitmapLayout::kPixelSizeX, 1.0);
        cadPut(r, BitmapLayout::kPixelSizeY, 1.0);
        cadPut(r, BitmapLayout::kClipCount, std::int16_t(1));
        cadPut(r, BitmapLayout::kClipVertices, 5.0);  // in the image frame
    });
    std::uint8_t* point = AddRecordOf(kRecPoint, 0, [](std::uint8_t* r) { cadPut(r, PointLayout::kX, 4.0); });
    // The item that stays in place still counts as handled, hence 5. The single negative factor
    // makes this a mirror, which is what turns the vertex kind 0x11 into 0x12.
    EXPECT_EQ(5, Apply(0, 0, 0, 0, 20, -2, 2));  // every type but the point is counted
    EXPECT_EQ(1.0, cadGet<double>(seed, DataItemLayout::kX));
    EXPECT_NE(1.0, cadGet<double>(item, DataItemLayout::kX));
    EXPECT_EQ(0x12, cadGet<std::int16_t>(poly, PolylineLayout::kVertices + PolylineLayout::kVKind));
    EXPECT_FLOAT_EQ(4.0f, cadGet<float>(poly, PolylineLayout::kStartWidth));
    EXPECT_EQ(-2.0, cadGet<double>(insert, InsertLayout::kScaleX));
    // An insert just adds the 20 degrees to its 350 and is not wrapped, whereas the bitmap below
    // comes back to 10.
    EXPECT_NEAR(370.0, cadGet<double>(insert, InsertLayout::kRotation), 1e-9);
    EXPECT_NEAR(10.0, cadGet<double>(bitmap, BitmapLayout::kRotation), 1e-9);
    EXPECT_EQ(-2.0, cadGet<double>(bitmap, BitmapLayout::kPixelSizeX));
    EXPECT_EQ(4.0, cadGet<double>(point, PointLayout::kX));
}

TEST_F(Transform, MarkedObjectsOfEveryDrawingAreTransformed) {
    for (int i = 0; i < 3; ++i) {
        AddLine(0, 0, 1, 1);
        // The mark must be set before the object is closed, since the current object is a fresh
        // one afterwards. The middle object gets mark 0 and has to stay at x 0.
        tPatternHeader(Current()).SetMark(i == 1 ? 0 : 1);
        Drawing().addpat("_");
    }
    Engine().TransformMarkedPatterns(1, 0, 5, 0, 0, 0, 1, 0, 1, 1);
    std::vector<double> xs;
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        xs.push_back(cadGet<double>(tPatternHeader(p).FirstElement(), LineLayout::kX1));
    EXPECT_EQ((std::vector<double>{5, 0, 5}), xs);
    // One undo entry for each moved object and none for the unmarked one.
    EXPECT_EQ(2u, Engine().GetUndo().size());
}

}  // namespace
