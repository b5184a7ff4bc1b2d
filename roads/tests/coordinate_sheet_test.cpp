// Coordination run while the PI sheet holds edits not yet stored.

#include <string>
#include <vector>

#include "alignment_tools_fixture.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/road_opening.h"
#include "roads/road_coordination.h"

class CoordinateSheetTest : public AlignmentToolsTest {};

TEST_F(CoordinateSheetTest, EditsInTheSheetAreOfferedForSavingBeforeTheRoadIsCoordinated) {
    // Both passes make the same edit, so the stored row tells the answers apart: No leaves P1 at
    // 150, Yes stores 175.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "saved" : "not saved");
        coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
        CHorAlignment* alignment = SheetOn(Turn(30, 150));
        ASSERT_NE(alignment, nullptr);
        CSpreadFrame* sheet = alignment->Sheet();
        sheet->NumberRC(2, 2, 175);
        sheet->Modified(1);
        uiClearAnswers();
        // Queued before the step, because the question is asked during that call.
        uiQueueAnswer(answer);  // the save question
        EXPECT_EQ(roadHorizontalCoordinateStep(0), 1);
        const std::vector<std::string> messages = Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], "Horizontal alignment has been modified!\nSave ?");
        // Either answer leaves the sheet unmarked, No included.
        EXPECT_EQ(sheet->Modified(), 0);
        dbfResetDesFile();
        const std::vector<std::string> rows = SectionRows(dbfGetDesFile(), "HorizontalAlignment");
        ASSERT_EQ(rows.size(), 3u);
        // Only the start of the row is compared; the fields after the number may hold anything.
        EXPECT_EQ(rows[1].rfind(answer == IDYES ? "P1,175" : "P1,150", 0), 0u) << rows[1];
        // Releases this pass's alignment so that the next answer starts from a new sheet.
        dbfKillCurrentClass();
    }
}
