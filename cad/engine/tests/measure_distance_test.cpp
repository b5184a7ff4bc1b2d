// The measured distance between two drawing points: world units, rounded.
#include "cad/engine/measure_distance.h"
#include "cad/store/drawing_state.h"
#include "store_fixture.h"

namespace {

class MeasureDistanceTest : public StoreTest {};

TEST_F(MeasureDistanceTest, ConvertsToWorldUnitsAndRoundsHalfAwayFromZero) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(defaults, DrawingDefaultsLayout::kUnitsFactor, 1000.0);
    cadPut(defaults, DrawingDefaultsLayout::kScale, 2.0);
    struct Case {
        double x2, y2;
        int decimals;
        double world;
    };
    const Case cases[] = {
        {3000, 4000, 3, 10},        // 5000 drawing units at scale 2
        {1000, 1000, 3, 2.828},     // 2.8284...
        {1000, 1000, 0, 3},         //
        {-7500, 0, -1, 20},         // 15 to tens, half away from zero
        {0.0004, 0, 9, 0.0000008},  // below a unit still measured
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cadMeasureDistance(Engine(), 0, 0, c.x2, c.y2, c.decimals), c.world)
            << c.x2 << "," << c.y2 << " to " << c.decimals;
}

}  // namespace
