// Looking a record up for another library: the nearest element measured along
// its own shape, and selection by identifier.
#include <cstdint>

#include "cad/store/byte_io.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

class LookupTest : public WindowTest {
public:
    void Line(long id, double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, id, 0, 0, 3, 255, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    long LoadedId() {
        short t, mark, lt, sym, lay;
        long id, pen, fill;
        float width;
        Window().gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
        return id;
    }
};

TEST_F(LookupTest, AnArcIsMeasuredAlongItsCurveNotToItsBox) {
    CCadWindow& w = Window();
    UnitView();
    // A circle of radius 30 about the origin: the point lies inside its box but 30 from the curve.
    ASSERT_EQ(w.gsSetPrimHeader(4, 41, 0, 0, 3, 255, 0, 0, 0), 0);
    w.gsSetArc(30, 0, 0, 0, 30, 0, 0, 1, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Line(42, -100, 10, 100, 10);
    double distance = 0;
    EXPECT_EQ(w.gsNearestPrimDistance(0, 0, 0, distance), 3);
    EXPECT_EQ(LoadedId(), 42);
    EXPECT_NEAR(w.Engine().DrawingToWorldLength(distance), 10, 1e-6);
    // Close to the curve the arc wins, and its kind filters.
    EXPECT_EQ(w.gsNearestPrim(0, 0, 29), 4);
    EXPECT_EQ(LoadedId(), 41);
    EXPECT_EQ(w.gsNearestPrim(4, 0, 0), 4);
    EXPECT_EQ(w.gsNearestPrimDistance(6, 0, 0, distance), -1);
    EXPECT_EQ(distance, 9.9e100);
}

TEST_F(LookupTest, SelectByIdLoadsTheElementTheVerbFound) {
    CCadWindow& w = Window();
    Line(7, 0, 0, 10, 0);
    Line(8, 0, 5, 20, 5);
    EXPECT_EQ(w.gsSelectById(8), 3);
    EXPECT_EQ(LoadedId(), 8);
    double x1, y1, x2, y2;
    ASSERT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x2, 20, 1e-9);
    char *object, *record;
    w.gsFoundPointers(object, record);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(tRecordFlags(reinterpret_cast<std::uint8_t*>(record)).GetSelection(), 1);

    // A key no element carries: -1 and the buffer stays, whatever an earlier pick found.
    EXPECT_EQ(w.gsSelectById(99), -1);
    EXPECT_EQ(LoadedId(), 8);
}

}  // namespace
