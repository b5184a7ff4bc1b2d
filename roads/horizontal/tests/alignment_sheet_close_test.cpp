/*
 * Checks what becomes of a radius edited in the PI sheet when the sheet is closed or its road is
 * let go. EditedSheet stores a design, opens the sheet and changes one radius; the test queues an
 * answer, closes, and StoredRadius reads the file to see which radius was kept. The last test
 * keeps a picture of a filled sheet.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_state.h"
#include "hor_alignment_fixture.h"
#include "kept_picture.h"

namespace {

// The line turns a right angle at P, 100 from either end, so the arc's tangent length equals its
// radius: 50 as stored, 80 as edited, both short enough to fit.
constexpr const char* kClosedSheetDesign =
    "[HorizontalAlignment]\nS,0,0,0,1000,2000,0,0\nP,50,0,0,1000,2100,1,0\nE,0,0,0,1100,2100,2,0\n";

}  // namespace

class AlignmentSheetCloseTest : public HorAlignmentTest {
protected:
    // The PI sheet open on the stored alignment with P's radius edited to 80.
    CHorAlignment* EditedSheet() {
        WriteDesign(1, kClosedSheetDesign);
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        if (!alignment || !alignment->Sheet())
            return nullptr;
        alignment->Sheet()->NumberRC(2, 2, 80);
        alignment->Sheet()->Modified(1);
        // Clears what opening the sheet may have recorded, so that the first record a test finds
        // is the question asked by the close.
        uiClearAnswers();
        return alignment;
    }
    // The stored radius of P, read back from the file.
    double StoredRadius() {
        dbfResetDesFile();
        const std::vector<std::string> rows = SectionRows(dbfGetDesFile(), "HorizontalAlignment");
        // The -1 stands for a missing row P and equals neither radius tested. std::stod stops at
        // the comma after the radius.
        return rows.size() < 2 ? -1.0 : std::stod(rows[1].substr(rows[1].find(',') + 1));
    }
};

TEST_F(AlignmentSheetCloseTest, ClosingAnEditedSheetAsksAndSavesOnYesOnly) {
    // EditedSheet writes the design afresh in each pass, so the 80 saved on Yes cannot pass for
    // the result of No.
    for (const auto& [answer, radius] : {std::pair{IDYES, 80.0}, std::pair{IDNO, 50.0}}) {
        CHorAlignment* alignment = EditedSheet();
        ASSERT_NE(alignment, nullptr);
        // Queued first, because SendMessage returns only after the close has been handled,
        // question included.
        uiQueueAnswer(answer);
        SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
        PumpMessages();
        EXPECT_EQ(horState().current, nullptr);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().front().caption, "Data Changed");
        EXPECT_EQ(StoredRadius(), radius) << answer;
        if (answer == IDYES) {
            // The elements follow the PIs saved: the arc of radius 80 starts at its tangent length.
            const std::vector<std::string> elements = SectionRows(dbfGetDesFile(), "HorizontalElements");
            ASSERT_GE(elements.size(), 2u);
            // Row 0 is the straight before the arc, which then begins at 100 - 80 * tan(45
            // degrees) = 20.
            EXPECT_EQ(elements[1].substr(0, 9), "c,20.000,");
        }
    }
}

TEST_F(AlignmentSheetCloseTest, AnUneditedSheetClosesWithoutAQuestion) {
    WriteDesign(1, kClosedSheetDesign);
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    uiClearAnswers();
    SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(AlignmentSheetCloseTest, AnEditedSheetLetGoByARoadChangeIsOfferedForSavingToo) {
    ASSERT_NE(EditedSheet(), nullptr);
    uiQueueAnswer(IDYES);
    dbfKillCurrentClass();
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(StoredRadius(), 80.0);
}

TEST_F(AlignmentSheetCloseTest, PictureOfThePISpreadsheetFilled) {
    for (const char* key : {"NHAxisLabel", "SHAxisLabel"})
        coreSetDefault("Global", key, "Y,X");
    WriteDesign(1,
                "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nStart,1000,0,0,21000,53000,0,0\n"
                "P1,250,40,60,21150,53400,1,0\nP2,180,30,30,21600,53550,2,1.5\nP3,300,0,0,21800,54000,3,0\n"
                "P4,450,50,50,22400,54350,4,-2\nEnd,0,0,0,22900,54500,5,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->LastRow(1), 6);
    EXPECT_EQ(sheet->TextRC(3, 1), "P2");
    for (const char* key : {"NHAxisLabel", "SHAxisLabel"})
        coreSetDefault("Global", key, nullptr);
    sheet->ShowWindow(SW_SHOW);
    sheet->MoveWindow(0, 0, 900, 260);
    PumpMessages();
    tKeepPicture(*sheet, "horizontal_alignment_sheet.png", 4000u);
}
