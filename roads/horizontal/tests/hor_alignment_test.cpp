/*
 * Checks how the current horizontal alignment comes into being, hands its rows over and goes away
 * again. The tests write a design file, get the alignment from roadHorizontalAlignment with or
 * without a sheet, and compare its rows, the sheet's cells and the shared state in horState,
 * roadState and roadModules. Rows come from ReadAlignment when there is no sheet and from the
 * sheet's cells when there is one. The design file and the defaults have to be written before the
 * alignment is made, since it is filled from them. Later tests release it by a road change or by
 * closing the sheet, and reload an edited sheet.
 */
#include <string>
#include <utility>

#include "database/road/road_state.h"
#include "hor_alignment_fixture.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_app.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// A main frame that counts the design sequence's resume messages.
class ResumeCountingFrame : public CMDIFrameWnd {
public:
    // Counts message 6052 when its wParam is 1 and still passes it to the base class, so the frame
    // goes on behaving as an ordinary main frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == 6052 && wParam == 1)
            ++resumes;
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    int resumes = 0;
};

// The fields of a row are name, radius, transition in, transition out, Y, X, number and offset;
// the sheet shows the last two the other way round. Stored numbers run from 0 at the start point,
// while sheet rows and GetPIRow count from 1.
constexpr const char* kStoredPIs =
    "[Vazuv]\nHorStartIndex=3\n[HorizontalAlignment]\nStart,1000.000,0.000,0.000,-3000.000000,45000.000000,0,0.000\n"
    "P1,250.000,30.000,40.000,-2900.500000,45100.250000,1,-1.250\nEnd,0.000,0.000,0.000,-2800.000000,45200.000000,2,0.000\n";

}  // namespace

TEST_F(HorAlignmentTest, MadeWithoutASheetItIsTheCurrentClassUntilTheRoadChanges) {
    WriteDesign(1, kStoredPIs);
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(roadHorizontalAlignment(0), alignment);
    EXPECT_EQ(alignment->Sheet(), nullptr);
    EXPECT_EQ(roadHorizontalCanEdit(), 0);
    EXPECT_EQ(alignment->StartIndex(), 3);
    ASSERT_NE(roadState().leftSight, nullptr);
    ASSERT_NE(roadState().rightSight, nullptr);

    // Without the sheet the rows are those read; row 1 is the start point.
    horState().rowsRead = alignment->ReadAlignment();
    // Rows 1 to 3 exist here, so 4 and 0 are the first indexes outside the range at either end,
    // and both give 0.
    HorPIRow row;
    ASSERT_EQ(alignment->GetPIRow(row, 1), 1);
    EXPECT_STREQ(row.name, "Start");
    EXPECT_EQ(row.radius, 1000);
    ASSERT_EQ(alignment->GetPIRow(row, 2), 1);
    EXPECT_EQ(row.offset, -1.25);
    EXPECT_EQ(row.trOut, 40);
    EXPECT_EQ(alignment->GetPIRow(row, 4), 0);
    EXPECT_EQ(alignment->GetPIRow(row, 0), 0);

    // The road change releases the alignment and clears the sight pointers with it. Killing the
    // current class afterwards, with no alignment left, still reports success.
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(roadState().leftSight, nullptr);
    EXPECT_TRUE(dbfKillCurrentClass());
}

TEST_F(HorAlignmentTest, ShownItOpensThePISheetFilledFromTheDesignFile) {
    WriteDesign(1, kStoredPIs);
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(roadHorizontalCanEdit(), 1);
    EXPECT_EQ(horState().fromSheet, 1);
    EXPECT_EQ(horState().loaded, 1);
    EXPECT_EQ(dbfGetSpreadType(), 'h');
    char title[200] = "";
    sheet->GetWindowText(title, sizeof title);
    EXPECT_STREQ(title, "Horizontal Alignment - Road1");
    const char* headings[] = {"Name", "Radius", "TrIn", "TrOut", "H Co-ord", "V Co-ord", "Offset", "No."};
    ASSERT_EQ(sheet->MaxCol(), 8);
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(sheet->ColText(c), headings[c - 1]) << c;

    EXPECT_EQ(sheet->TextRC(2, 1), "P1");
    EXPECT_EQ(sheet->NumberRC(2, 2), 250);
    EXPECT_EQ(sheet->NumberRC(2, 5), -2900.5);
    EXPECT_EQ(sheet->NumberRC(2, 6), 45100.25);
    EXPECT_EQ(sheet->NumberRC(2, 7), -1.25);
    EXPECT_EQ(sheet->NumberRC(2, 8), 4);  // its number plus the start index
    EXPECT_EQ(sheet->TextRC(3, 1), "End");
    EXPECT_EQ(sheet->LastRow(1), 3);
    EXPECT_EQ(sheet->Modified(), 0);
    EXPECT_EQ(alignment->StartIndex(), 3);

    // A row put back marks the sheet and the alignment edited.
    roadModules().horizontal.edited = 0;
    // Value-initialised so that the fields not set below are zero. With the start index of 3,
    // number 3 appears in the sheet as 6.
    HorPIRow row{};
    std::strcpy(row.name, "P2");
    row.radius = 500;
    row.number = 3;
    alignment->PutPIRow(row, 4);
    EXPECT_EQ(sheet->TextRC(4, 1), "P2");
    EXPECT_EQ(sheet->NumberRC(4, 8), 6);
    EXPECT_EQ(sheet->Modified(), 1);
    EXPECT_EQ(roadModules().horizontal.edited, 1);
}

TEST_F(HorAlignmentTest, TheElementMethodOpensTheElementSheetWithBearingsToTheWholeSecond) {
    // The method is set before the alignment is made, because it decides which sheet opens.
    coreSetDefault("Vazuv", "Horizontal", "1");
    WriteDesign(1, "[HorizontalElements]\ns,100.000,0.000,-3000.000000,45000.000000,123.45564000,0\n"
                   "c,180.250,-350.000,-2933.500000,44955.750000,123.45555500,1,0,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    char title[200] = "";
    sheet->GetWindowText(title, sizeof title);
    EXPECT_STREQ(title, "Horizontal Elements - Road1");
    ASSERT_EQ(sheet->MaxCol(), 7);
    EXPECT_EQ(sheet->ColText(6), "Tangent");
    EXPECT_EQ(sheet->TextRC(1, 1), "s");
    EXPECT_EQ(sheet->TextRC(2, 1), "c");
    EXPECT_EQ(sheet->NumberRC(2, 3), -350);
    // Bearings are D.MMSS: 123.45564 is 123 degrees 45 minutes 56.4 seconds and goes down to 56,
    // while 123.455555 has 55.55 seconds and goes up to 56. Both therefore show 123.4556.
    EXPECT_NEAR(sheet->NumberRC(1, 6), 123.4556, 1e-9);
    EXPECT_NEAR(sheet->NumberRC(2, 6), 123.4556, 1e-9);
    EXPECT_EQ(sheet->NumberRC(2, 7), 1);
}

TEST_F(HorAlignmentTest, SheetRowsCountAsFilledUpToTheFirstBlankRow) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    HorPIRow row;
    sheet->TextRC(1, 1, "  S1  ");
    sheet->TextRC(2, 1, "P1");
    // A typed zero is enough for row 3 to count as filled, with an empty name and the number 2,
    // its position counted from 0. The same content in row 1 does not count, as the end of the
    // test shows. Row 5 has a name but lies behind blank row 4, so it is not reached.
    sheet->TextRC(3, 2, "0");
    sheet->TextRC(5, 1, "beyond the gap");
    ASSERT_EQ(alignment->GetPIRow(row, 1), 1);
    EXPECT_STREQ(row.name, "S1");
    EXPECT_EQ(alignment->GetPIRow(row, 3), 1);
    EXPECT_STREQ(row.name, "");
    EXPECT_EQ(row.number, 2);
    EXPECT_EQ(alignment->GetPIRow(row, 4), 0);
    EXPECT_EQ(alignment->GetPIRow(row, 5), 0);

    // A start row of no name and zeros is empty.
    sheet->TextRC(1, 1, "");
    sheet->TextRC(1, 2, "0");
    EXPECT_EQ(alignment->GetPIRow(row, 1), 0);
}

TEST_F(HorAlignmentTest, PILabelsFollowPIText) {
    struct Case {
        const char* setting;
        int size;
        bool boxed;
    };
    // The case without a setting has to come first, since the later passes store PIText and would
    // hide the default of 10, boxed. The setting holds the size, then the box flag; a size of 0 is
    // kept as given.
    for (const Case c : {Case{nullptr, 10, true}, Case{"12,0", 12, false}, Case{"0,1", 0, true}}) {
        if (c.setting)
            coreSetDefault("Vazuv", "PIText", c.setting);
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        EXPECT_EQ(alignment->LabelSize(), c.size);
        EXPECT_EQ(alignment->LabelsBoxed(), c.boxed);
        // Releases the alignment so that the next pass makes a new one under its own setting
        // instead of getting this one back.
        dbfRoadChangeOrExit();
    }
}

TEST_F(HorAlignmentTest, ClosingTheSheetWhileTheDesignSequenceWaitsResumesItOnce) {
    ResumeCountingFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
    initRoadAPI(&frame, m_cad.get(), nullptr);
    WriteDesign(1, kStoredPIs);
    for (const int wizard : {0, 1}) {
        // Set again on each pass because closing the sheet changes it: 0 gives one resume message
        // and becomes -1, while 1 gives none and stays 1.
        dbfRoadSetWizardFlag(wizard);
        frame.resumes = 0;
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        ASSERT_NE(alignment->Sheet(), nullptr);
        SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
        PumpMessages();
        EXPECT_EQ(horState().current, nullptr) << wizard;
        EXPECT_EQ(roadHorizontalCanEdit(), 0);
        EXPECT_EQ(frame.resumes, wizard == 0 ? 1 : 0) << wizard;
        EXPECT_EQ(dbfRoadGetWizardFlag(), wizard == 0 ? -1 : 1);
    }
    dbfRoadSetWizardFlag(0);
    // The fixture's frame is put back before the local one is destroyed, so that the road library
    // is not left with a window that is gone.
    initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    frame.DestroyWindow();
}

TEST_F(HorAlignmentTest, ReopeningTheSheetAsksToSaveThenReloadsEveryRowFromTheDesignFile) {
    // No: the edits go; Yes: they are stored and come back.
    for (const auto& [answer, second] : {std::pair{IDNO, "P1"}, std::pair{IDYES, "edited"}}) {
        // Drops the alignment of the pass before, so that this pass opens its sheet from the
        // freshly written design file.
        dbfKillCurrentClass();
        WriteDesign(1, kStoredPIs);
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        CSpreadFrame* sheet = alignment->Sheet();
        ASSERT_NE(sheet, nullptr);
        sheet->TextRC(2, 1, "edited");
        sheet->TextRC(4, 1, "");
        sheet->Modified(1);
        uiClearAnswers();
        uiQueueAnswer(answer);
        // Reopening takes two steps. OpenAlignmentSheet asks about the edits and empties the same
        // frame, leaving no rows; LoadAlignmentSheet then fills it and returns the row count.
        ASSERT_EQ(alignment->OpenAlignmentSheet(), 1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().front().caption, "Data Changed");
        EXPECT_EQ(alignment->Sheet(), sheet);
        EXPECT_EQ(sheet->LastRow(1), 0);
        EXPECT_EQ(alignment->LoadAlignmentSheet(), 3);
        EXPECT_EQ(sheet->TextRC(2, 1), second) << answer;
        EXPECT_EQ(sheet->TextRC(4, 1), "");
        EXPECT_EQ(sheet->LastRow(1), 3);
        EXPECT_EQ(sheet->Modified(), 0);
    }
}
