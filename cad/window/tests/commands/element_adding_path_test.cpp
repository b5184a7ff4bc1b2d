// Elements added by the commands go through the engine's adding path: the
// line command's undo step, element ids and the continuation of an object
// that would grow too large.
#include <cstring>
#include <string>
#include <vector>

#include "cad/engine/element_adding.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "window_fixture.h"

namespace {

// Fixture whose tests add lines through typed commands or direct cadAddElement calls, then read
// the current object's ids, length and hook point, or the engine's undo list. Ids and undo depend
// on globals set before the command runs.
class AddingPathTest : public WindowTest {
public:
    void TearDown() override {
        // The id state and the undo switch outlive a test, so a value left here would change the
        // numbering or undo entries of the next one.
        cadElementIds() = tElementIdState{};
        cadMacroUndo = 0;
        WindowTest::TearDown();
    }
    // The ids of the current object's lines, in stored order.
    std::vector<std::int32_t> LineIds() {
        std::vector<std::int32_t> ids;
        cadForEachElement(Window().Engine().GetVirtualDrawing().CurrentObject(), [&](std::uint8_t* e) {
            if (tRecordHeader(e).GetType() == kRecLine)
                ids.push_back(tRecordHeader(e).GetKey());
            return true;
        });
        return ids;
    }
    static int LineCount(const std::uint8_t* object) {
        int count = 0;
        // The walk hands out mutable pointers, hence the const_cast; the callback just reads the
        // type.
        cadForEachElement(const_cast<std::uint8_t*>(object), [&](std::uint8_t* e) {
            count += tRecordHeader(e).GetType() == kRecLine;
            return true;
        });
        return count;
    }
};

TEST_F(AddingPathTest, EachLineIsAnUndoStepHoldingTheObjectBeforeIt) {
    CCadWindow& w = Window();
    cadMacroUndo = 1;  // typed-ahead points are macro input
    w.Engine().ExecuteCommandLine("LINE [0,0] [100,0] [100 50] [#]");
    // Three points make two lines but one entry is expected: the object as it stood between them,
    // holding one line.
    ASSERT_EQ(w.Engine().GetUndo().size(), 1u);
    EXPECT_EQ(LineCount(w.Engine().GetUndo()[0].data()), 1);  // before the second line
    EXPECT_TRUE(w.Engine().IsDataDirty());
}

TEST_F(AddingPathTest, MacroLinesRecordNoUndoWithoutTheSwitch) {
    CCadWindow& w = Window();
    w.Engine().ExecuteCommandLine("LINE [0,0] [100,0] [#]");
    EXPECT_TRUE(w.Engine().GetUndo().empty());
}

TEST_F(AddingPathTest, GisModeNumbersPastTheLayersLargestAndPendingIdsWaitForIt) {
    CCadWindow& w = Window();
    cadElementIds().gisMode = 1;
    cadElementIds().pending[0] = 77;
    cadElementIds().count = 1;
    w.Engine().ExecuteCommandLine("LINE [0,0] [100,0] [100 50] [#]");
    // The layer starts empty, so the lines get 0 + 1 = 1 and 1 + 1 = 2; the queued 77 is not used.
    EXPECT_EQ(LineIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(cadElementIds().count, 1);  // left alone in GIS mode
}

TEST_F(AddingPathTest, APendingIdGoesToTheNextLineOnly) {
    CCadWindow& w = Window();
    cadElementIds().pending[0] = 7;
    cadElementIds().pending[1] = 8;
    cadElementIds().count = 2;
    w.Engine().ExecuteCommandLine("PTLINE [0,0] [100,0] [0,10] [100,10] [#]");
    // PTLINE takes its points in pairs, so this is two separate lines. The first takes pending[0],
    // which is 7; the 8 is dropped with the rest of the queue and the second line gets 0.
    EXPECT_EQ(LineIds(), (std::vector<std::int32_t>{7, 0}));
    EXPECT_EQ(cadElementIds().count, 0);
}

TEST_F(AddingPathTest, AnObjectContinuedForSizeKeepsItsName) {
    CCadWindow& w = Window();
    tCadEngine& engine = w.Engine();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::string name = tPatternHeader(vd.CurrentObject()).GetName();
    const std::int32_t length = cadRecordLength(engine.GetPrototype(kRecLine));
    cadMaxPatternSize = kPatternHeaderLength + 500 + 2 * length;  // room for two lines
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(cadAddElement(engine, kRecLine), nullptr);
    // Fetched after the adds, because the third line opened a new current object. A length of one
    // header plus one line shows that this line alone went into it.
    tPatternHeader current(vd.CurrentObject());
    EXPECT_EQ(current.GetName(), name);
    EXPECT_EQ(current.GetObjectLength(), kPatternHeaderLength + length);
}

TEST_F(AddingPathTest, TheFirstLineOfAnObjectGivesItsHookPoint) {
    CCadWindow& w = Window();
    tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
    w.Engine().ExecuteCommandLine("PTLINE [30,40] [100,0] [-5,-6] [7,8] [#]");
    tPatternHeader h(vd.CurrentObject());
    ASSERT_EQ(LineCount(vd.CurrentObject()), 2);
    double x = 30, y = 40;
    // The header keeps the hook point in drawing units, so the world point is converted before
    // comparing. The second line starts at (-5,-6), lower on both axes, so a hook that followed it
    // would show.
    w.Engine().WorldToDrawing(x, y);
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kHookX), x);  // the second line leaves it
    EXPECT_DOUBLE_EQ(h.Get(PatternLayout::kHookY), y);
}

}  // namespace
