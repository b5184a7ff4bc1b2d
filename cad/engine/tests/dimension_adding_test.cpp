// Dimensions added from their definition points: the fields each record type
// takes, the witness pen of the dimension defaults and the text limit.
#include <string>

#include "cad/engine/dimension_adding.h"
#include "cad/store/record_header.h"
#include "store_fixture.h"

namespace {

// Starts each test with an object named DIMS to add to and with 37 as the witness pen, a value the
// tests look for in the stored records.
class DimensionAddingTest : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        // Offset 12 is where the adding code reads the witness pen.
        cadPut<std::int32_t>(Engine().GetDrawingState().GetRecord(kRecDimDefault), 12, 37);
        Drawing().addpat("DIMS");
    }
    // Looks up the last element anew at each call, so it follows every add.
    std::uint8_t* Last() { return cadLastElement(Drawing().CurrentObject()); }
};

TEST_F(DimensionAddingTest, ALinearDimensionTakesItsPointsDirectionModeAndTheWitnessPen) {
    std::uint8_t* proto = Engine().GetPrototype(kRecLinearDim);
    // Sets both bytes first, so the zeros expected below show that the add cleared them.
    proto[LinearDimLayout::kArrow1] = proto[LinearDimLayout::kArrow2] = 1;
    ASSERT_EQ(cadAddLinearDimension(Engine(), 1, 2, 3, 4, 5, 6, "12.50", 45.25, 1), 0);
    const std::uint8_t* d = Last();
    ASSERT_EQ(cadRecordType(d), kRecLinearDim);
    // Six different values, so that a swapped or shifted coordinate shows.
    const double expected[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cadGet<double>(d, 12 + 8 * i), expected[i]);
    EXPECT_EQ(d[LinearDimLayout::kArrow1], 0);
    EXPECT_EQ(d[LinearDimLayout::kArrow2], 0);
    EXPECT_EQ(cadGet<std::int32_t>(d, LinearDimLayout::kPen), 37);
    // 45.25 * 10 + 0.4999 is 452.9999, so an exact half goes down.
    EXPECT_EQ(cadGet<std::int16_t>(d, LinearDimLayout::kAngle), 452);
    EXPECT_EQ(d[LinearDimLayout::kDimType], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(d + LinearDimLayout::kText), "12.50");
    // Five characters and the closing zero.
    EXPECT_EQ(cadRecordLength(d), LinearDimLayout::kText + 6);
}

TEST_F(DimensionAddingTest, DirectionsRoundToTenthsOfADegreeFromJustBelowAHalf) {
    struct Case {
        double degrees;
        std::int16_t tenths;
    };
    // 0.05 gives 0.9999 and so 0, while 0.0501 gives 1.0009 and so 1. For -45.2 the sum is
    // -451.5001: the floor is -452, where truncation would give -451.
    for (const Case& c : {Case{0.05, 0}, Case{0.0501, 1}, Case{89.96, 900}, Case{270, 2700}, Case{-90, -900},
                          Case{-45.2, -452}}) {
        cadAddLinearDimension(Engine(), 0, 0, 1, 0, 0, 1, "", c.degrees, 0);
        EXPECT_EQ(cadGet<std::int16_t>(Last(), LinearDimLayout::kAngle), c.tenths) << c.degrees;
    }
}

TEST_F(DimensionAddingTest, TextsAreCutTo148Characters) {
    const std::string text(400, 'W');
    // The limit sits in the shared helper, but each type has its own text offset, so all three are
    // tried.
    for (int type : {kRecLinearDim, kRecAngularDim, kRecRadialDim}) {
        if (type == kRecLinearDim)
            cadAddLinearDimension(Engine(), 0, 0, 1, 0, 0, 1, text.c_str(), 0, 0);
        else if (type == kRecAngularDim)
            cadAddAngularDimension(Engine(), 0, 0, 1, 0, 0, 1, 1, 1, 0, text.c_str());
        else
            cadAddRadialDimension(Engine(), 0, 0, 1, 0, 2, 0, 0, 1, text.c_str());
        const std::uint8_t* d = Last();
        ASSERT_EQ(cadRecordType(d), type);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(d + cadTextOffset(type))), text.substr(0, 148));
        // 148 characters and the closing zero are 149 bytes, and the record takes 150.
        EXPECT_EQ(cadRecordLength(d), cadTextOffset(type) + 150);
    }
}

TEST_F(DimensionAddingTest, AnAngularDimensionKeepsItsTextPositionAndArcLengthFlag) {
    // The arc length flag is passed as 7 to show that any non-zero value is stored as 1.
    ASSERT_EQ(cadAddAngularDimension(Engine(), 10, 20, 30, 20, 10, 40, 25, 25, 7, "90"), 0);
    const std::uint8_t* d = Last();
    EXPECT_EQ(cadGet<double>(d, AngularDimLayout::kCentreX), 10);
    EXPECT_EQ(cadGet<double>(d, AngularDimLayout::kLeg2Y), 40);
    EXPECT_EQ(cadGet<double>(d, AngularDimLayout::kTextX), 25);
    EXPECT_EQ(cadGet<double>(d, AngularDimLayout::kTextY), 25);
    EXPECT_EQ(d[AngularDimLayout::kKind], 1);
    // Read through the angular layout, though the helper writes the pen through the linear one, so
    // this also checks that the two offsets agree.
    EXPECT_EQ(cadGet<std::int32_t>(d, AngularDimLayout::kPen), 37);
}

TEST_F(DimensionAddingTest, ARadialDimensionSetsOnlyItsRadiusBitAndTheTextOnArrowFlag) {
    std::uint8_t* proto = Engine().GetPrototype(kRecRadialDim);
    // Two other bits are set beforehand and have to survive both adds.
    cadPut<std::uint32_t>(proto, RadialDimLayout::kFlags, 0x5);
    cadAddRadialDimension(Engine(), 0, 0, 3, 4, 6, 8, 1, 1, "R5");
    EXPECT_EQ(cadGet<std::uint32_t>(Last(), RadialDimLayout::kFlags), 0x10005u);
    // Byte 92 is the cleared suppression byte and byte 93 the text-on-arrow flag. Plain numbers
    // catch a layout constant that has moved.
    EXPECT_EQ(Last()[92], 0);
    EXPECT_EQ(Last()[93], 1);
    // The first add left bit 16 set in the prototype, so this one shows that the bit is taken out
    // again.
    cadAddRadialDimension(Engine(), 0, 0, 3, 4, 6, 8, 0, 0, "D10");
    EXPECT_EQ(cadGet<std::uint32_t>(Last(), RadialDimLayout::kFlags), 0x5u);
    EXPECT_EQ(Last()[93], 0);
    EXPECT_EQ(cadGet<double>(Last(), RadialDimLayout::kRimY), 4);
}

}  // namespace
