// A CAD window cleared to a new drawing: fresh drawing objects, the cursor at
// its defaults, and the save question for a changed drawing first.
#include "cad/base/macro_state.h"
#include "cad/engine/selection_def.h"
#include "cad/input/cursor.h"
#include "cad/store/drg_store.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "window_fixture.h"

namespace {

// Clears a window holding a drawing and checks what is left behind. ResetState clears without
// asking, while gsNewDrawing first offers to store a drawing marked as changed and gives up when
// that is cancelled. AddLine supplies one line and sets the changed flag, so a test that wants no
// question has to take the flag back. Window() hands out the fixture's window, and resetting
// m_window makes the next call start with a new one.
class NewDrawingTest : public WindowTest {
public:
    int Lines() { return Window().gsCountPrim(3); }
    void AddLine() {
        CCadWindow& w = Window();
        w.gsSetLine(0, 0, 10, 10);
        // The record prepared by gsSetLine enters the drawing here. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.SetDataDirty(true);
    }
};

TEST_F(NewDrawingTest, ResetStateGivesAnEmptyDrawingAndADefaultCursor) {
    CCadWindow& w = Window();
    AddLine();
    w.Engine().GetLayerTable().Add("ROADS");
    // Both cursor values are set away from their default of 1, so the checks after the reset show
    // a real change.
    w.Cursor().Set32(CursorLayout::kSnapCursor, 6);
    w.Cursor().Set32(CursorLayout::kHandleMode, 0);
    // Taken on the old drawing and used again after the reset, where it must give -6 and not walk
    // through the new drawing.
    const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    w.ResetState();
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(w.Engine().GetLayerTable().GetCount(), 1);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_EQ(w.Cursor().Get32(CursorLayout::kSnapCursor), 1);
    EXPECT_EQ(w.Cursor().Get32(CursorLayout::kHandleMode), 1);
    EXPECT_EQ(w.gsGetNextPrim(handle), -6);  // the old drawing's handle is gone
    // The new drawing takes records as the old one did.
    AddLine();
    EXPECT_EQ(Lines(), 1);
}

// What is typed at the store question, what gsNewDrawing then returns and how many lines remain.
// Cancelling gives -1 and keeps the line, while declining to store gives 0 and clears it.
struct NewCase {
    const char* typed;
    int result;
    int linesLeft;
};

TEST_F(NewDrawingTest, ChangedDrawingIsOfferedForStoringFirst) {
    const NewCase cases[] = {{"cancel", -1, 1}, {"no", 0, 0}};
    for (const NewCase& c : cases) {
        // A new window for each row, so that the line kept by the cancelled row does not carry
        // over.
        m_window.reset();
        AddLine();
        tMacroState& state = cadMacroState();
        // Typed-ahead text with TextActive set answers the question. Both are cleared at the end
        // of the row because the macro state is shared beyond this window.
        state.SetTypedAhead(c.typed);
        state.TextActive = 1;
        EXPECT_EQ(Window().gsNewDrawing(), c.result) << c.typed;
        EXPECT_EQ(Lines(), c.linesLeft) << c.typed;
        state.SetTypedAhead("");
        state.TextActive = 0;
    }
    EXPECT_EQ(Window().Engine().GetDrawingName(), "Untitled");
}

TEST_F(NewDrawingTest, UnchangedDrawingIsClearedWithoutAQuestion) {
    CCadWindow& w = Window();
    AddLine();
    w.SetDataDirty(false);
    // Also empties the record of dialogs shown, so an empty record afterwards means that no
    // question came up.
    uiClearAnswers();
    EXPECT_EQ(w.gsNewDrawing(), 0);
    EXPECT_EQ(Lines(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(NewDrawingTest, ANewDrawingIsSelectedFromWithoutTheLastOnesFilter) {
    CCadWindow& w = Window();
    tSelectionDef& filter = w.Engine().SelectionDef();
    filter.Set(tSelectionDef::kAllKinds, 0);
    filter.Set(tSelectionDef::kLines, 0);
    filter.SetFragment("ROAD");
    EXPECT_EQ(w.gsNewDrawing(), 0);
    // Compared with a newly made filter, not with numbers, so the test holds if the defaults
    // change.
    EXPECT_EQ(filter.Get(tSelectionDef::kAllKinds), tSelectionDef().Get(tSelectionDef::kAllKinds));
    EXPECT_EQ(filter.Get(tSelectionDef::kLines), tSelectionDef().Get(tSelectionDef::kLines));
    EXPECT_EQ(filter.Fragment(), "");
}

TEST_F(NewDrawingTest, ANewDrawingStartsWithNothingSelected) {
    CCadWindow& w = Window();
    // The header is set before the line is added, because the line takes its mark from it.
    w.gsSetPrimHeader(3, 0, 1, 0, 1, 1, 0, 0, 0);  // marked
    AddLine();
    double minX, minY, maxX, maxY;
    ASSERT_EQ(w.gsCountSelected(0, minX, minY, maxX, maxY), 1);
    w.SetDataDirty(false);
    EXPECT_EQ(w.gsNewDrawing(), 0);
    EXPECT_EQ(w.Engine().selectionCounters.count, 0);
    // The object that new elements go to is not taken for a selected one.
    EXPECT_EQ(tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).GetMark(), 0);
}

TEST_F(NewDrawingTest, FirstSetUpStartsTheStoreAndBackupClocks) {
    // Static because the clock is a plain function pointer, and a lambda without captures can
    // reach only variables with static storage.
    static std::tm now{};
    now.tm_hour = 9;
    now.tm_min = 30;
    std::tm (*keep)() = cadStoreClock;
    cadStoreClock = [] { return now; };
    // Clears both times, so that a match with 9:30 can come only from setting up the window below.
    cadStoreTimes().lastStore = cadStoreTimes().lastBackup = std::tm{};
    Window();
    // The real clock is back before the checks, so their outcome cannot leave the fixed one in
    // place.
    cadStoreClock = keep;
    EXPECT_EQ(cadClockMinutesBetween(cadStoreTimes().lastStore, now), 0);
    EXPECT_EQ(cadClockMinutesBetween(cadStoreTimes().lastBackup, now), 0);
}

}  // namespace
