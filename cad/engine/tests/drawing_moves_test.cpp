/*
 * Checks how objects move within a store of several virtual drawings: into the current object,
 * from one drawing to another, out of a drawing that is nearly full, and along with whole drawings
 * that are reordered or dropped. The tests identify objects by sequence number and walk the whole
 * store afterwards to see that none was lost or doubled. Pointers into a drawing are fetched after
 * SelectDrawing has made it the current one.
 */
#include <algorithm>

#include "store_fixture.h"

namespace {

class DrawingMoves : public StoreTest {
public:
    // Objects of 10 lines until the store has at least `drawings` virtual drawings.
    void Fill(int drawings) {
        cadVmemSettings().memoryLimit = 0;
        // Round i draws its lines at x = i and addpat then opens the next object, so from a fresh
        // store object i + 1 holds the lines at x = i, and an empty object stays current at the
        // end.
        for (int i = 0; Drawing().GetDrawingCount() < drawings; ++i) {
            for (int k = 0; k < 10; ++k)
                AddLine(i, k, i, k + 1);
            Drawing().addpat("_");
        }
    }
    std::vector<std::int32_t> Sequences() {
        WalkLog log;
        tPatternWalk walk;
        walk.data = &log;
        Engine().ForEachPattern(LogObject, &walk);
        return log.sequences;
    }
};

TEST_F(DrawingMoves, MakingAStoredObjectCurrentTakesItOutOfItsDrawing) {
    Fill(3);
    tVirtualDrawing& vd = Drawing();
    ASSERT_EQ(0, vd.SelectDrawing(0));
    // Objects lie back to back, so the first one's address plus its length is the second.
    std::uint8_t* second = vd.FirstObject() + tPatternHeader(vd.FirstObject()).GetObjectLength();
    ASSERT_EQ(2, tPatternHeader(second).GetSequence());
    ASSERT_EQ(0, vd.MakePatternCurrent(second));
    tPatternHeader current(vd.CurrentObject());
    EXPECT_EQ(1, current.GetMark());
    EXPECT_EQ(kPatternHeaderLength + 10 * kLineLength, current.GetObjectLength());
    EXPECT_EQ(kTransformNormal, cadTransformMode);
    EXPECT_EQ(1.0, cadGet<double>(current.FirstElement(), LineLayout::kX1));  // the lines of object 2
    std::vector<std::int32_t> seen = Sequences();
    EXPECT_EQ(0, std::count(seen.begin(), seen.end(), 2));  // the copy has the current object's number
}

TEST_F(DrawingMoves, ObjectMovesBetweenDrawingsAndThePointersFollow) {
    Fill(2);
    tVirtualDrawing& vd = Drawing();
    ASSERT_EQ(0, vd.SelectDrawing(0));
    int from = 0;
    std::uint8_t* object = vd.FirstObject();
    std::uint8_t* element = tPatternHeader(object).FirstElement() + kLineLength;
    const std::int32_t sequence = tPatternHeader(object).GetSequence();
    // The drawing number, object and element are passed as variables and come back updated; the
    // element keeps its offset within the object, here one line past the header.
    ASSERT_EQ(0, vd.MovePatternBetweenDrawings(1, 0, from, object, element));
    EXPECT_EQ(1, from);
    EXPECT_EQ(1, vd.GetCurrentDrawing());
    EXPECT_EQ(sequence, tPatternHeader(object).GetSequence());
    EXPECT_EQ(object + kPatternHeaderLength + kLineLength, element);
    EXPECT_EQ(vd.TopOfObjects(), object + tPatternHeader(object).GetObjectLength());
    std::vector<std::int32_t> seen = Sequences();
    EXPECT_EQ(1, std::count(seen.begin(), seen.end(), sequence));
}

TEST_F(DrawingMoves, OverflowingObjectsMoveToANewDrawingInReverseOrder) {
    tVirtualDrawing& vd = Drawing();
    // An object takes 724 bytes, a header of 124 and ten lines of 60, so 200 of them make 144,800.
    for (int i = 0; i < 200; ++i) {
        for (int k = 0; k < 10; ++k)
            AddLine(i, k, i, k + 1);
        vd.addpat("_");
    }
    cadKeepSpace = 6;  // 145 kB counts as nearly full, 133 kB not
    vd.MoveOverFlowPatsToNewDrg();
    ASSERT_EQ(2, vd.GetDrawingCount());
    EXPECT_EQ(1, vd.GetCurrentDrawing());
    std::uint8_t* first = vd.FirstObject();
    std::uint8_t* next = first + tPatternHeader(first).GetObjectLength();
    EXPECT_GT(tPatternHeader(first).GetSequence(), tPatternHeader(next).GetSequence());
    EXPECT_FALSE(vd.SelectDrawing(0) != 0);
    EXPECT_FALSE(vd.IsNearlyFull());
    cadKeepSpace = 2;
    // The 200 filled objects and the empty one that the last addpat opened.
    EXPECT_EQ(201u, Sequences().size());
}

TEST_F(DrawingMoves, LastDrawingToTheFrontAndEmptyDrawingsDropped) {
    Fill(3);
    tVirtualDrawing& vd = Drawing();
    const std::string lastStore = vd.GetEntry(2).store;
    vd.MoveLastToFront();
    EXPECT_EQ(0, vd.GetCurrentDrawing());
    EXPECT_EQ(lastStore, vd.GetEntry(0).store);
    tDrawingPlacement placement;
    vd.adddrg(3, true, "EMPTY", placement);
    // A stored length of just the drawing header means that the drawing holds no objects.
    vd.Entry(3).storedLength = kDrgHeaderLength;
    vd.DropEmptyDrawings();
    EXPECT_EQ(3, vd.GetDrawingCount());
    vd.removedrg(1);
    EXPECT_EQ(2, vd.GetDrawingCount());
}

}  // namespace
