// Coordination run while the PI sheet holds edits not yet stored.

#include <string>
#include <vector>

#include "alignment_tools_fixture.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/road_opening.h"
#include "roads/road_coordination.h"

// Runs the coordination step on a road whose PI sheet has unsaved edits and checks that the save
// question comes first and that the walk uses what was saved. Each test puts up a sheet, edits a
// cell, queues the answers in the order the boxes appear and then reads the design file or the
// road's chainage records.
class CoordinateSheetTest : public AlignmentToolsTest {};

TEST_F(CoordinateSheetTest, EditsInTheSheetAreOfferedForSavingBeforeTheRoadIsCoordinated) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "saved" : "not saved");
        coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
        CHorAlignment* alignment = SheetOn(Turn(30, 150));
        ASSERT_NE(alignment, nullptr);
        CSpreadFrame* sheet = alignment->Sheet();
        sheet->NumberRC(2, 2, 175);
        sheet->Modified(1);
        uiClearAnswers();
        uiQueueAnswer(answer);  // the save question
        // The step returns 1 for both answers: declining the save drops the edit but does not stop
        // the coordination.
        EXPECT_EQ(roadHorizontalCoordinateStep(0), 1);
        const std::vector<std::string> messages = Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], "Horizontal alignment has been modified!\nSave ?");
        EXPECT_EQ(sheet->Modified(), 0);
        dbfResetDesFile();
        const std::vector<std::string> rows = SectionRows(dbfGetDesFile(), "HorizontalAlignment");
        ASSERT_EQ(rows.size(), 3u);
        // rfind at position 0 tests only how the row begins: the name and the radius, 175 if saved
        // and 150 if not.
        EXPECT_EQ(rows[1].rfind(answer == IDYES ? "P1,175" : "P1,150", 0), 0u) << rows[1];
        dbfKillCurrentClass();
    }
}

TEST_F(CoordinateSheetTest, AStartChainageChangedAsTheSheetIsSavedIsWhereTheWalkStarts) {
    coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
    CHorAlignment* alignment = SheetOn(Turn(30, 150));
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    // The start 12.5 towards the PI, its chainage moved with it.
    sheet->NumberRC(1, 6, kTurnX - 500 + 12.5);
    sheet->Modified(1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1863");
    uiQueueAnswer(IDYES);  // saved
    uiQueueAnswer(IDYES);  // the road's layers made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
    ASSERT_TRUE(dbfRoadOpen());
    double chainage = kFirstChainage;
    const unsigned first = dbfFindChainage(chainage, 1);
    ASSERT_NE(first, 0u);
    CHGBASE record{};
    dbfGrabChg(first, &record);
    dbfRoadClose();
    // The start chainage was 0, so a walk begun with the value from before the save would give a
    // first record at 0 and not at 12.5.
    EXPECT_NEAR(record.chainage, 12.5, 5e-4);
    EXPECT_NEAR(record.y, kTurnY, 1e-3);
    EXPECT_NEAR(record.x, kTurnX - 500 + 12.5, 1e-3);
    dbfKillCurrentClass();
}
