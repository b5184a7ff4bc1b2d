/*
 * Draws lines, circles and texts into a CAD drawing, imports them into the rows of a pipe sheet
 * and reads the cells back. A layer has to be created first, because its index is what the drawing
 * helpers and the import take. The earlier tests run the import directly; the later ones reach it
 * through the dialog or the commands, whose modal answers must be queued before the call. The
 * drawing, the sheet and the queued answers are shared state that a test builds up step by step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "pipe_db_spread_fixture.h"
#include "pipes/pipes_from_drawing.h"
#include "pipes/pipes_from_drawing_dlg.h"
#include "platform/ui/modal_answers.h"

// A drawing of lines, circles and level texts on layers shown or hidden, and
// the pipe sheet showing an empty database to take them.
class PipesFromDrawingTest : public PipeSheetTest {
protected:
    // The database is listed before the sheet opens, since a sheet opened without one refuses the
    // import. Answers are cleared last, so what opening leaves behind does not reach the test.
    void SetUp() override {
        PipeSheetTest::SetUp();
        ListDatabases({{"Services", MakeTable("services", {})}});
        m_sheet = &Open();
        uiClearAnswers();
    }
    // Adds the layer and returns its index. The setter takes the whole definition, so the stored
    // one is read first and written back with just the visibility changed; lock, pen and widths
    // stay as the drawing made them.
    short DrawingLayer(const char* name, bool visible) {
        const int layer = Cad().gsAddLayer(name);
        char stored[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        Cad().gsGetLayerDefIndex(static_cast<short>(layer), stored, &visibility, &lock, &pen, &lineType, &width,
                                 &magnification, &second);
        Cad().gsSetLayerDefIndex(static_cast<short>(layer), stored, visible ? 1 : 0, lock, pen, lineType, width,
                                 magnification, second);
        return static_cast<short>(layer);
    }
    // Geometry, then header with the layer, then the add, which returns 0 on success. A failed
    // ASSERT_EQ leaves this helper but not the calling test, which runs on without the line.
    void DrawnLine(double x1, double y1, double x2, double y2, short layer) {
        Cad().gsSetLine(x1, y1, x2, y2);
        Cad().gsSetPrimHeader(3, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    void DrawnCircle(double x, double y, short layer) {
        // The first and third points coincide one unit right of (x, y), so the arc closes into a
        // circle of radius 1: for (50, 50) both are (51, 50).
        Cad().gsSetArc(x + 1, y, x, y, x + 1, y, 0, 1.0f, 0.0f);
        Cad().gsSetPrimHeader(4, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    void DrawnText(double x, double y, const char* text, short layer) {
        Cad().gsSetText(x, y, text);
        Cad().gsSetPrimHeader(6, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    // Sheet columns count from 1 and the vector from 0. A short list leaves the columns after it
    // untouched.
    void SheetRow(int row, const std::vector<std::string>& cells) {
        for (int column = 1; column <= static_cast<int>(cells.size()); ++column)
            m_sheet->TextRC(row, column, cells[column - 1].c_str());
    }
    // Columns 1 to 7 of the row, numbers as the sheet shows them.
    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int column = 1; column <= 7; ++column)
            cells.push_back(m_sheet->TextRC(row, column));
        return cells;
    }
    bool Import(short layer, bool coordinates, bool inverts) {
        return pipesFromDrawingIntoRows(Cad(), *m_sheet, {layer, coordinates, inverts});
    }

    // Not owned: it points at the sheet that Open() returned.
    CPipeDbSpread* m_sheet = nullptr;
};

TEST_F(PipesFromDrawingTest, LinesFollowTheRowsHeldAndCirclesArePassedOver) {
    const short pipes = DrawingLayer("Pipes", true);
    for (int row = 1; row <= 4; ++row)
        SheetRow(row, {"Old " + std::to_string(row), "1", "2", "", "3", "4"});
    DrawnLine(100, 200, 110, 205, pipes);
    // Circles stand between the lines to show that they use up no row: the three lines still land
    // in rows 5, 6 and 7.
    DrawnCircle(50, 50, pipes);
    DrawnLine(110, 205, 130, 190, pipes);
    DrawnCircle(60, 60, pipes);
    DrawnLine(-20, -30, -25, -35.5, pipes);
    // Drawn last, so if its layer were not filtered out it would appear in row 8, which is checked
    // to be empty.
    DrawnLine(0, 0, 1, 1, DrawingLayer("Other", true));
    ASSERT_TRUE(Import(pipes, true, false));
    // The number in the name is the sheet row, not a count of imported lines: the first line
    // imported is "Pipe 5".
    EXPECT_EQ(Row(5)[0], "Pipe 5");
    EXPECT_EQ(Row(6)[0], "Pipe 6");
    EXPECT_EQ(Row(7)[0], "Pipe 7");
    EXPECT_EQ(Row(8)[0], "");
    EXPECT_EQ(m_sheet->NumberRC(5, 2), 100);
    EXPECT_EQ(m_sheet->NumberRC(5, 3), 200);
    EXPECT_EQ(m_sheet->NumberRC(6, 5), 130);
    EXPECT_EQ(m_sheet->NumberRC(6, 6), 190);
    EXPECT_EQ(m_sheet->NumberRC(7, 5), -25);
    EXPECT_EQ(m_sheet->NumberRC(7, 6), -35.5);
    EXPECT_EQ(m_sheet->TextRC(7, 4), "");  // no level asked for
    EXPECT_EQ(Row(1)[0], "Old 1");
}

TEST_F(PipesFromDrawingTest, LinesBeyondTheSheetsRowsGrowItAndNoneIsLost) {
    const short pipes = DrawingLayer("Pipes", true);
    const int rows = m_sheet->MaxRow();
    SheetRow(2, {"Below a gap", "1", "1"});
    // The last held row is rows - 3, so the 12 lines fill rows - 2 to rows + 9, and the last of
    // them, with x = 11, lies nine rows beyond the original end.
    SheetRow(rows - 3, {"Near the end", "1", "1"});
    for (int i = 0; i < 12; ++i)
        DrawnLine(i, 0, i, 10, pipes);
    // Filling the rows above may mark the sheet as changed; resetting the mark here ties the final
    // check to the import.
    m_sheet->Modified(0);
    ASSERT_TRUE(Import(pipes, true, false));
    EXPECT_EQ(Row(2)[0], "Below a gap");
    EXPECT_EQ(Row(1)[0], "");  // the gap stays
    EXPECT_EQ(Row(rows - 2)[0], "Pipe " + std::to_string(rows - 2));
    EXPECT_EQ(Row(rows + 9)[0], "Pipe " + std::to_string(rows + 9));
    EXPECT_EQ(m_sheet->NumberRC(rows + 9, 2), 11);
    EXPECT_GT(m_sheet->MaxRow(), rows + 9);
    EXPECT_NE(m_sheet->Modified(), 0);  // switching or closing offers to save
}

TEST_F(PipesFromDrawingTest, LevelsAreTextsLessThanOneUnitFromAnEnd) {
    const short pipes = DrawingLayer("Pipes", true);
    const short levels = DrawingLayer("Levels", true);
    DrawnLine(100, 200, 120, 200, pipes);
    DrawnText(100.999, 200, "12.34", levels);  // 0.999 from the start
    DrawnText(120, 201, "11.00", levels);      // exactly 1 from the end
    // At 0.5 from the start this text is nearer than the one at 0.999, so it would win if hidden
    // layers counted.
    DrawnText(100, 199.5, "not taken", DrawingLayer("Hidden levels", false));
    ASSERT_TRUE(Import(pipes, true, true));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Pipe 1", "100", "200", "12.34", "120", "200", ""}));
}

TEST_F(PipesFromDrawingTest, LevelsAloneGoToTheRowsHeldAndTextsAreKeptAsWritten) {
    const short levels = DrawingLayer("Levels", true);
    SheetRow(1, {"A", "10", "10", "", "20", "20", ""});
    SheetRow(3, {"B", "-5", "7", "old", "40", "40", "old"});
    // About 0.71 from row 1's start (10, 10), so it goes to column 4; nothing lies near (20, 20),
    // and column 7 stays empty.
    DrawnText(10.5, 10.5, "IL 9.5", levels);
    DrawnText(-5.2, 7.1, "3.250", levels);
    // Within 0.15 of (0, 0), it would be caught by row 2 if blank coordinates were read as zeros.
    DrawnText(0.1, 0.1, "at the origin", levels);
    ASSERT_TRUE(Import(0, false, true));
    EXPECT_EQ(Row(1)[3], "IL 9.5");
    EXPECT_EQ(Row(1)[6], "");
    EXPECT_EQ(Row(3)[3], "3.250");
    // No text is near (40, 40), and an end without a match keeps the level it had.
    EXPECT_EQ(Row(3)[6], "old");
    // The empty row of the gap has no ends, so no level comes into it.
    EXPECT_EQ(Row(2), std::vector<std::string>(7, ""));
    EXPECT_EQ(m_sheet->LastFilledRow(), 3);
}

TEST_F(PipesFromDrawingTest, AnEmptyLayerIsSaidAndNothingWritten) {
    const short empty = DrawingLayer("Empty", true);
    // About 0.28 from the start of row 1, so column 4 would be filled if the level step still ran
    // after the empty layer was reported.
    DrawnText(0.2, 0.2, "1.0", DrawingLayer("Levels", true));
    SheetRow(1, {"A", "0", "0"});
    EXPECT_FALSE(Import(empty, true, true));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "No Drawing entities found on the drawing which is included in the current project");
    EXPECT_EQ(m_sheet->TextRC(1, 4), "");
}

TEST_F(PipesFromDrawingTest, TheDialogListsShownLayersAndGivesTheChosenOnesIndex) {
    DrawingLayer("Hidden", false);
    const short pipes = DrawingLayer("Pipes", true);
    struct Case {
        std::string script;
        int layer, coordinates, inverts;
    };
    // Unchecking 1844 turns the levels off and unchecking 1776 the coordinates. A cancelled dialog
    // or an unlisted layer gives layer -1, and the two options are then not compared.
    const Case cases[] = {
        // The drawing keeps layer names in capitals.
        {"select 1595 PIPES; uncheck 1844; press 1", pipes, 1, 0},
        {"select 1595 PIPES; uncheck 1776; press 1", pipes, 0, 1},
        {"select 1595 HIDDEN; press 1", -1, 1, 1},  // not listed
        {"press 2", -1, 0, 0},
    };
    for (const Case& c : cases) {
        uiQueueAnswer(IDOK, c.script);
        // 99 matches no expected result, so an output the dialog fails to set shows up.
        int layer = 99, coordinates = 99, inverts = 99;
        AskPipesFromDrawing(layer, coordinates, inverts);
        EXPECT_EQ(layer, c.layer) << c.script;
        if (c.layer >= 0) {
            EXPECT_EQ(coordinates, c.coordinates) << c.script;
            EXPECT_EQ(inverts, c.inverts) << c.script;
        }
    }
    // Both options on and the first shown layer chosen as it opens.
    uiQueueAnswer(IDOK, "press 1");
    // The starting values are the opposite of what is expected, so the defaults must come from the
    // dialog.
    int layer = -1, coordinates = 0, inverts = 0;
    AskPipesFromDrawing(layer, coordinates, inverts);
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(coordinates + inverts, 2);
}

TEST_F(PipesFromDrawingTest, TheCommandAsksForTheLayerAndNeedsADatabase) {
    const short pipes = DrawingLayer("Pipes", true);
    DrawnLine(1, 2, 3, 4, pipes);
    // 0.5 from the end (3, 4) but over 3 from the start, so just column 7 gets it. It also shows
    // that levels may lie on the pipes' own layer.
    DrawnText(3.5, 4, "7.5", pipes);
    uiQueueAnswer(IDOK, "select 1595 PIPES; press 1");
    ImportPipesFromDrawing(m_sheet);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Pipe 1", "1", "2", "", "3", "4", "7.5"}));
    uiQueueAnswer(IDCANCEL);
    ImportPipesFromDrawing(m_sheet);
    // Imports append, so a cancelled dialog that still imported would put the line into row 2.
    EXPECT_EQ(Row(2)[0], "");
}

using PipesFromDrawingWithoutDatabase = PipeSheetTest;

// This suite uses the plain base fixture, so no database is listed when the sheet opens.
TEST_F(PipesFromDrawingWithoutDatabase, TheCommandIsRefused) {
    CPipeDbSpread& sheet = Open();
    uiClearAnswers();
    ImportPipesFromDrawing(&sheet);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Cannot Import. No Active database selected"});
    EXPECT_EQ(uiModalRecords().size(), 1u);  // no dialog
}

TEST_F(PipesFromDrawingWithoutDatabase, TheCommandOpensTheSheetFirst) {
    ListDatabases({{"Services", MakeTable("services", {})}});
    // No sheet may exist yet, otherwise the later check would not prove that the command opened
    // it.
    ASSERT_EQ(pipeDbSheet(), nullptr);
    uiQueueAnswer(IDCANCEL);
    ImportPipeDrgCommand();
    ASSERT_NE(pipeDbSheet(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Extract Pipes from Drawing");
}
