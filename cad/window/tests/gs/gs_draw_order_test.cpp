// gsMoveBitmapsToBack: the drawing's bitmaps behind everything else, the
// selection cleared around it.
#include <vector>

#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "window_fixture.h"

namespace {

// Builds small drawings of lines and bitmaps and compares the order of their records before and
// after the bitmaps are sent to the back. Line and Bitmap store one primitive and then call
// addpat, so that the next one starts in another object. Walk reads the live records back in
// drawing order, which is what the expectations compare.
class GsDrawOrderTest : public WindowTest {
public:
    void Line(double y) {
        Window().gsSetLine(0, y, 100, y);
        ASSERT_EQ(Window().gsAddPrim(), 0);
        Window().Engine().GetVirtualDrawing().addpat("_");
    }
    void Bitmap() {
        Window().gsSetBitmap(10, 10, 64, 48, 64, 48, "/data/missing.png");
        ASSERT_EQ(Window().gsAddPrim(), 0);
        Window().Engine().GetVirtualDrawing().addpat("_");
    }
    // The record types of the live elements, object by object in drawing
    // order, with the number of selected ones.
    struct Seen {
        std::vector<int> types;
        int selected = 0;
    };
    Seen Walk() {
        Seen seen;
        tPatternWalk walk;
        walk.data = &seen;
        // The callback captures nothing, so its result has to travel through walk.data; walk and
        // seen outlive the call because both are locals of Walk.
        Window().Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& s = *static_cast<Seen*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    // Deleted records can still turn up in an object, so they are left out of both
                    // the order and the selected count.
                    if (cadRecordType(e) != kRecDeleted) {
                        s.types.push_back(cadRecordType(e));
                        s.selected += cadRecordMark(e) != 0;
                    }
                    return true;
                });
            },
            &walk);
        return seen;
    }
};

TEST_F(GsDrawOrderTest, BitmapsGoBehindEverythingAndNothingStaysSelected) {
    CCadWindow& w = Window();
    UnitView();
    Line(0);
    Bitmap();
    Line(20);
    w.gsMoveBitmapsToBack();
    const Seen seen = Walk();
    // Stored as line, bitmap, line: what comes first is painted first, so the bitmap in front of
    // the list lies behind both lines.
    EXPECT_EQ(seen.types, (std::vector<int>{kRecNewBitmap, kRecLine, kRecLine}));
    EXPECT_EQ(seen.selected, 0);
    EXPECT_TRUE(w.GetIsDataDirty());
    // The filter takes every kind again.
    EXPECT_EQ(w.Engine().SelectionDef().Get(tSelectionDef::kLines), 1);
}

TEST_F(GsDrawOrderTest, WithoutBitmapsNothingChanges) {
    CCadWindow& w = Window();
    UnitView();
    Line(0);
    Line(20);
    // Adding the lines may have marked the drawing changed; clearing that here means a set flag
    // afterwards could come from the move alone.
    w.SetDataDirty(false);
    const int drawings = w.Engine().GetVirtualDrawing().GetDrawingCount();
    w.gsMoveBitmapsToBack();
    EXPECT_EQ(Walk().types, (std::vector<int>{kRecLine, kRecLine}));
    EXPECT_EQ(w.Engine().GetVirtualDrawing().GetDrawingCount(), drawings);
    EXPECT_FALSE(w.GetIsDataDirty());
}

}  // namespace
