// A new drawing starts from fresh objects: the prototypes the library keeps
// outside the drawing state are reset with every creation.
#include "cad/engine/handle_list.h"
#include "cad/store/record_header.h"
#include "store_fixture.h"

namespace {

class DrawingObjectsTest : public StoreTest {};

TEST_F(DrawingObjectsTest, ANewDrawingResetsTheLibrarysPrototypes) {
    tCadEngine& engine = Engine();
    std::uint8_t* polyline = engine.GetPrototype(kRecPolyline);
    std::uint8_t* point = engine.GetPrototype(kRecPoint);
    std::uint8_t* bitmap = engine.GetPrototype(kRecNewBitmap);
    // What commands of the old drawing left behind.
    cadPut<std::int32_t>(polyline, 0, 82 + 30 * 5);
    polyline[40] = 0x5a;
    cadPut<std::int32_t>(point, 0, 9);
    cadPut<std::int32_t>(bitmap, 0, 1000);
    bitmap[100] = 0x5a;
    tBitmapFlags(bitmap).SetMode(5);

    engine.DeleteDrawingObjects();
    engine.CreateDrawingObjects();

    polyline = engine.GetPrototype(kRecPolyline);
    point = engine.GetPrototype(kRecPoint);
    bitmap = engine.GetPrototype(kRecNewBitmap);
    EXPECT_EQ(cadRecordLength(polyline), 82);
    EXPECT_EQ(cadRecordType(polyline), kRecPolyline);
    EXPECT_EQ(polyline[40], 0);
    EXPECT_EQ(cadRecordLength(point), 172);
    EXPECT_EQ(cadRecordType(point), kRecPoint);
    EXPECT_EQ(cadRecordLength(bitmap), 352);
    EXPECT_EQ(bitmap[100], 0);
    std::uint8_t expected[352] = {};
    cadPut<std::int32_t>(expected, 0, 352);
    cadPut<std::int16_t>(expected, 4, kRecNewBitmap);
    tBitmapFlags(expected).SetMode(2);
    EXPECT_EQ(cadGet<std::uint16_t>(bitmap, 10), cadGet<std::uint16_t>(expected, 10));
}

TEST_F(DrawingObjectsTest, ANewDrawingHasANewHandleListSwitchedOn) {
    tCadEngine& engine = Engine();
    tHandleList& old = engine.handles;
    // The old drawing's handles: switched off, in node mode, standing on its elements.
    old.SetEnabled(0);
    old.nodeMode = 1;
    ASSERT_NE(old.AddHandle(10, 20, kHandlePoint, kPointHandleSize), nullptr);
    ASSERT_NE(old.AddReference(), nullptr);
    auto* window = reinterpret_cast<tCadView*>(&engine);  // only its identity is kept
    old.window = window;

    engine.DeleteDrawingObjects();
    engine.CreateDrawingObjects();

    const tHandleList& list = engine.handles;
    EXPECT_EQ(list.GetEnabled(), 1);
    EXPECT_EQ(list.nodeMode, 0);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.shown, 0);
    EXPECT_EQ(list.ReferenceCount(), 0);
    EXPECT_TRUE(list.HasTable());
    EXPECT_EQ(list.window, window);
}

}  // namespace
