/*
 * Pins down the record table behind an engine: which selectors share a record, the length, type
 * and defaults of each prototype, and which prototypes are common to several engines. It also
 * checks the conversion between world and drawing units, which reads its scale and origin from the
 * drawing defaults. Many offsets are written as plain numbers, so a change of record layout shows
 * up here.
 */
#include "cad/store/line_type_table.h"
#include "store_fixture.h"

namespace {

class DrawingState : public StoreTest {};

TEST_F(DrawingState, RecordTableSelectorsAndEmptySlots) {
    tDrawingState& state = Engine().GetDrawingState();
    // Addresses are compared, not contents: 13 and 18 give the very record of 3, so a write
    // through one selector shows through the others.
    EXPECT_EQ(state.GetRecord(3), state.GetRecord(13));
    EXPECT_EQ(state.GetRecord(3), state.GetRecord(18));
    EXPECT_EQ(state.GetRecord(7), state.GetRecord(19));
    for (int id : {17, 43, 44})
        EXPECT_EQ(state.GetRecord(2), state.GetRecord(id)) << id;
    // Slots without a record, and a selector below the table, give null instead of a neighbouring
    // record.
    for (int id : {0, 22, 30, 33, 46, 47, 49, 50, -1})
        EXPECT_EQ(nullptr, state.GetRecord(id)) << id;
    EXPECT_EQ(Engine().GetLayerTable().record, state.GetRecord(31));
    EXPECT_EQ(state.GetHeader() + kDrgHeaderLength, state.GetAfterHeader());
    EXPECT_EQ(state.GetAfterHeader(), state.GetRecord(2));
}

TEST_F(DrawingState, PrototypeLengthsTypesAndDefaults) {
    tDrawingState& state = Engine().GetDrawingState();
    struct Case {
        int type;
        std::int32_t length;
    } cases[] = {{2, 124}, {3, 60},   {4, 84},   {5, 16},    {6, 4146}, {7, 256},  {8, 270},
                 {9, 254}, {10, 68},  {11, 34},  {12, 554},  {14, 42},  {15, 124}, {16, 70},
                 {20, 86}, {21, 162}, {23, 262}, {24, 272},  {25, 106}, {26, 16},  {27, 24},
                 {28, 48}, {29, 300}, {32, 494}, {34, 5184}, {35, 96},  {36, 82},  {37, 172},
                 {38, 24}, {39, 510}, {40, 112}, {41, 14},   {42, 96},  {45, 496}, {48, 352}};
    // Selectors such as 13 or 43 have no row here, because the record they return carries the type
    // of the one they share. The null check is an ASSERT since the next lines read through the
    // pointer.
    for (const Case& c : cases) {
        std::uint8_t* r = state.GetRecord(c.type);
        ASSERT_NE(nullptr, r) << c.type;
        EXPECT_EQ(c.length, cadRecordLength(r)) << c.type;
        EXPECT_EQ(c.type, cadRecordType(r)) << c.type;
    }
    EXPECT_EQ(124, cadGet<std::int32_t>(state.GetRecord(15), 12));
    std::uint8_t* text = state.GetTextDefault();
    EXPECT_EQ(8, cadGet<std::int32_t>(text, 12));
    EXPECT_FLOAT_EQ(30.0f, cadGet<float>(text, 21));
    EXPECT_STREQ("Times New Roman", cadTextField(text, 49));
    EXPECT_EQ(0x40, cadGet<std::int16_t>(text, 81));
    EXPECT_EQ(16, text[83]);
    std::uint8_t* dd = state.GetDrawingDefaults();
    EXPECT_EQ(100000.0, cadGet<double>(dd, 238));
    // Index 4 of the doubles that start at offset 128.
    EXPECT_EQ(30480000.0, cadGet<double>(dd, 128 + 8 * 4));
    EXPECT_STREQ(" m", cadTextField(dd, 56 + 12));
    EXPECT_STREQ("sq mm", cadTextField(dd, 260));
    EXPECT_EQ(-5588.0, cadGet<double>(dd, 200));
    EXPECT_EQ(12632256, cadGet<std::int32_t>(state.GetViewDefaults(), 62));
    EXPECT_EQ(15.0, cadGet<double>(state.GetParallelDefaults(), 156 + 16));
    EXPECT_EQ('.', cadGet<std::int16_t>(state.GetRecord(21), 64));
    // A second record, with a length field of its own, sits inside record 21 from offset 66; its
    // 86 bytes end at 152, within the 162 of the whole.
    EXPECT_EQ(86, cadRecordLength(state.GetRecord(21) + 66));
    EXPECT_EQ('D', state.GetRecord(45)[440]);
    EXPECT_EQ(10, cadGet<std::int16_t>(state.GetRecord(29), 32));
    EXPECT_EQ(2, tBitmapFlags(state.GetRecord(48)).GetMode());
}

TEST_F(DrawingState, GeometryLinesTakePen221AndTheDot2LineStyle) {
    // The built-in styles name it "DOT2": the name is matched in any case.
    const int dot2 = cadLineTypes().Find("Dot2");
    ASSERT_EQ(7, dot2);
    // An unknown name gives 0, not a negative number, so the caller can't tell a miss from style
    // 0.
    EXPECT_EQ(0, cadLineTypes().Find("NOSUCHSTYLE"));
    std::uint8_t* geometry = Engine().GetDrawingState().GetRecord(42);
    EXPECT_EQ(221, cadGet<std::int32_t>(geometry, 10));
    EXPECT_EQ(dot2, cadGet<std::int16_t>(geometry, 14));
    // A second engine, built later, looks up the same style for its own geometry record.
    tCadEngine other;
    EXPECT_EQ(dot2, cadGet<std::int16_t>(other.GetDrawingState().GetRecord(42), 14));
}

TEST_F(DrawingState, LibraryPrototypesAreSharedByWindows) {
    tCadEngine other;
    std::uint8_t* mine = Engine().GetPrototype(kRecPolyline);
    EXPECT_EQ(mine, other.GetPrototype(kRecPolyline));
    EXPECT_NE(Engine().GetPrototype(kRecLine), other.GetPrototype(kRecLine));
    cadPut(mine, PolylineLayout::kPen, std::int32_t(77));
    EXPECT_EQ(77, cadGet<std::int32_t>(other.GetPrototype(kRecPolyline), PolylineLayout::kPen));
    // The pen is put back because the write reached the one polyline prototype that all engines
    // use, not a copy belonging to this test.
    cadPut(mine, PolylineLayout::kPen, std::int32_t(0));
}

TEST_F(DrawingState, WorldAndDrawingUnits) {
    std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kScale, 500.0);
    double x = 1000, y = 250;
    // The factor is 100000 / 500 = 200, so 1000 becomes 200000 and 250 becomes 50000. Both calls
    // change their arguments in place.
    Engine().WorldToDrawing(x, y);
    EXPECT_DOUBLE_EQ(200000, x);
    EXPECT_DOUBLE_EQ(50000, y);
    Engine().DrawingToWorld(x, y);
    EXPECT_DOUBLE_EQ(1000, x);
    EXPECT_DOUBLE_EQ(250, y);
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch, 0);  // surveyor drawing
    cadPut(dd, DrawingDefaultsLayout::kOriginX, 900.0);
    cadPut(dd, DrawingDefaultsLayout::kOriginY, 200.0);
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kReverse, 1);
    x = 1000, y = 250;
    // The origin comes off first, 1000 - 900 = 100 and 250 - 200 = 50; the factor 200 gives 20000
    // and 10000, and the reverse switch negates both. The way back has to undo these in the
    // opposite order.
    Engine().WorldToDrawing(x, y);
    EXPECT_DOUBLE_EQ(-20000, x);
    EXPECT_DOUBLE_EQ(-10000, y);
    Engine().DrawingToWorld(x, y);
    EXPECT_DOUBLE_EQ(1000, x);
    EXPECT_DOUBLE_EQ(250, y);
}

}  // namespace
