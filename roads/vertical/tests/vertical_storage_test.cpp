// The vertical alignment's design-file sections: read past lines of blanks,
// damaged rows told, written from the spreadsheet and read back the same,
// and the offer to carry the horizontal alignment out to the VPIs.

#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "shell/design_section.h"
#include "vertical/vertical_elements.h"
#include "vertical/vertical_rows.h"
#include "vertical_fixture.h"

// Builds an alignment from design-file text, edits its sheet through PutRow or raw cells, then
// either saves and compares the section rows as text, or gathers the rows into points and checks
// the curve geometry. Message boxes are answered from a queue filled beforehand and read back as
// records, so clearing and queueing come before the call under test. Sides count from 0, while
// sheets, rows and columns count from 1. The current class outlives a single call, so a test that
// opens the road again kills it first.
class VerticalStorageTest : public VerticalTest {
protected:
    // The alignment shown in its spreadsheet, the sheet's rows of side 0
    // replaced by the rows.
    CVerticalAlignment* Shown(const std::string& design) {
        CVerticalAlignment* alignment = Made(design, 1);
        // EXPECT_ and not ASSERT_, because gtest's fatal assertions need a function returning
        // void. A failed build therefore still returns null, and callers assert the pointer again
        // before using it.
        EXPECT_NE(alignment, nullptr);
        if (alignment) {
            EXPECT_NE(alignment->Sheet(), nullptr);
        }
        return alignment;
    }
    static std::vector<std::string> Rows(INI_LIST* file, const char* section) {
        std::vector<std::string> rows;
        // The callback ignores the row number and keeps the raw text, so comparisons see the exact
        // decimals in the file. A section with no rows gives an empty vector.
        roadReadDesignSection(file, section, 100000, [&](int, const char* text) { rows.emplace_back(text); });
        return rows;
    }
};

TEST_F(VerticalStorageTest, ALineOfBlanksInsideASectionHidesNoRow) {
    CVerticalAlignment* alignment = Made(
        "[LeftVertAlignment]\n0.000,100.000,0.000\n   \n200.000,104.000,100.000\n\t\n400.000,98.000,0.000\n"
        "[RightVertAlignment]\n5,1,0\n");
    ASSERT_NE(alignment, nullptr);
    // The section holds five lines, two of them nothing but spaces or a tab. A reader that stopped
    // at the first blank line would return 1, and one that counted blanks would put 400 at the
    // wrong index below.
    EXPECT_EQ(alignment->ReadSection(kLeftAlignmentSection, 0), 3);
    EXPECT_EQ(alignment->Points(0)[2].chainage, 400.0);
    EXPECT_EQ(alignment->Gather(0, 0), 3);
    // A symmetrical 100 m curve has half its length before its VPI: 200 - 100 / 2 = 150.
    EXPECT_NEAR(alignment->Points(0)[1].bvcChainage, 150.0, 1e-9);
}

TEST_F(VerticalStorageTest, ADamagedRowIsToldWithTheFileSectionAndRowAndNothingIsRead) {
    // Each bad row sits between two good ones, hence Row 2 throughout. The cases are a word for
    // the level, a level left out, a nan, a value too large for a double, a chainage that is a
    // finite number but still refused, and an empty chainage.
    const std::vector<std::pair<const char*, const char*>> damaged = {
        {"100,abc,0", "Row 2"},
        {"100", "Row 2"},
        {"100,nan,0", "Row 2"},
        {"100,5,1e999", "Row 2"},
        {"1e12,5,0", "Row 2"},
        {",5,0", "Row 2"},
    };
    for (const auto& [row, where] : damaged) {
        SCOPED_TRACE(row);
        // Drops the alignment of the previous case, so that Made builds one from this case's text.
        dbfKillCurrentClass();
        CVerticalAlignment* alignment =
            Made(std::string("[LeftVertAlignment]\n0,100,0\n") + row + "\n200,99,0\n");
        ASSERT_NE(alignment, nullptr);
        // Clears what building the alignment may have shown, so the single record counted below
        // comes from ReadSection.
        uiClearAnswers();
        // The result is 0 and not 1, although row 1 is good: one damaged row rejects the whole
        // side instead of leaving a shortened alignment.
        EXPECT_EQ(alignment->ReadSection(kLeftAlignmentSection, 0), 0);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        const std::string& text = uiModalRecords()[0].text;
        EXPECT_NE(text.find("Site.1.des"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(where) + " of [LeftVertAlignment]"), std::string::npos) << text;
        EXPECT_NE(text.find(row), std::string::npos) << text;
    }
    // A missing curve value is no damage: no curve.
    VerticalRow parsed;
    // Blanks around a field are accepted, and the third field may be absent altogether, in which
    // case the value is set to 0. Chainage and level have no such default, as the row "100" above
    // shows.
    EXPECT_TRUE(verticalParseRow(" 10.5 , -2 ", parsed));
    EXPECT_EQ(parsed.chainage, 10.5);
    EXPECT_EQ(parsed.level, -2.0);
    EXPECT_EQ(parsed.value, 0.0);
}

TEST_F(VerticalStorageTest, NoMoreRowsAreReadThanTheAlignmentHolds) {
    std::string text = "[LeftVertAlignment]\n";
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i * 10) + ",100,0\n";
    CVerticalAlignment* alignment = Made(text);
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->Capacity(), 200);
    // The section has 250 well-formed rows, chainages 0 to 2490. Reading stops at the capacity, so
    // the last 50 are left out and the count returned is the number held, not the number in the
    // file.
    EXPECT_EQ(alignment->ReadSection(kLeftAlignmentSection, 0), 200);
}

TEST_F(VerticalStorageTest, AVPIAtChainageZeroLevelZeroSurvivesSaveAndReload) {
    CVerticalAlignment* alignment = Shown(DesignText());
    ASSERT_NE(alignment, nullptr);
    // A local datum: the first VPI at chainage 0, level 0, no curve; and
    // an unsymmetrical curve of 100 m, 40 m of it before its VPI.
    alignment->PutRow({0, 0, 0}, 1, 0);
    // The value carries two things: the whole part is the curve length, 100, and the decimals are
    // the share of it before the VPI, 0.4. The negative sign goes with this form, so it must
    // survive the save along with the decimals.
    alignment->PutRow({150, 3, -100.4}, 2, 0);
    alignment->PutRow({300, -1.5, 0}, 3, 0);
    VerticalRow row;
    ASSERT_TRUE(alignment->GetRow(1, 0, row));
    // Row 1 is zero in each field and still counts as data. Deciding that a row is empty by its
    // numbers instead of its cell text would end the alignment here with no rows.
    EXPECT_EQ(alignment->DataRows(0), 3);
    alignment->SaveAlignment(kLeftAlignmentSection, 0);
    const std::vector<std::string> saved = Rows(alignment->DesignFile(), kLeftAlignmentSection);
    EXPECT_EQ(saved, (std::vector<std::string>{"0.000,0.000,0.000", "150.000,3.000,-100.400", "300.000,-1.500,0.000"}));

    // Read back into a new alignment's sheet, field by field.
    dbfKillCurrentClass();
    // The old object and the loaded design file are both let go before Create, so the rows checked
    // below have to come from what was saved.
    dbfResetDesFile();
    alignment = CVerticalAlignment::Create(1);
    ASSERT_NE(alignment, nullptr);
    const std::vector<VerticalRow> expected = {{0, 0, 0}, {150, 3, -100.4}, {300, -1.5, 0}};
    ASSERT_EQ(alignment->DataRows(0), 3);
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(alignment->GetRow(r, 0, row)) << r;
        // Exact comparison is right here: each value fits in three decimals, so the saved text
        // parses to the same double as the literal.
        EXPECT_EQ(row.chainage, expected[r - 1].chainage) << r;
        EXPECT_EQ(row.level, expected[r - 1].level) << r;
        EXPECT_EQ(row.value, expected[r - 1].value) << r;
    }
    EXPECT_FALSE(alignment->GetRow(4, 0, row));
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    // From -100.4 the curve starts 0.4 * 100 = 40 m before the VPI, 150 - 40 = 110, and ends the
    // remaining 60 m after it, 150 + 60 = 210.
    EXPECT_NEAR(alignment->Points(0)[1].bvcChainage, 110.0, 1e-9);
    EXPECT_NEAR(alignment->Points(0)[1].evcChainage, 210.0, 1e-9);
}

TEST_F(VerticalStorageTest, AnEmptyRightSideSavesAsASingleCarriageway) {
    CVerticalAlignment* alignment = Shown(DesignText() + "[Carriageways]\nDual=1\n[RightVertAlignment]\n0,1,0\n10,2,0\n");
    ASSERT_NE(alignment, nullptr);
    alignment->PutRow({0, 10, 0}, 1, 0);
    alignment->PutRow({100, 11, 0}, 2, 0);
    // The right side's rows emptied in the sheet.
    for (int r = 1; r <= 2; ++r)
        for (int column = 1; column <= 3; ++column) {
            // TextRC writes to the selected sheet, so the right side, side 1 on sheet 2, has to be
            // selected before its cells are emptied. The left sheet is selected again after the
            // loops.
            alignment->Sheet()->Sheet(2, 0);
            alignment->Sheet()->TextRC(r, column, "");
        }
    alignment->Sheet()->Sheet(1, 0);
    // Marks the sheet as changed by hand, so that PromptSave has something to offer. The queued
    // Yes answers that offer.
    alignment->Sheet()->Modified(1);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    alignment->PromptSave(1);
    EXPECT_EQ(MessagesShown("Save vertical alignment"), 1);
    // [Vazuv] WizardPrompt left at 1: no offer to generate levels.
    EXPECT_EQ(MessagesShown("Do you want to generate them now?"), 0);
    INI_LIST* file = alignment->DesignFile();
    EXPECT_EQ(Rows(file, kLeftAlignmentSection).size(), 2u);
    EXPECT_TRUE(Rows(file, kRightAlignmentSection).empty());
    // The section began with Dual=1, and saving an empty right side turns it to 0. The default of
    // -1 tells a key that is missing from one that was written as 0.
    EXPECT_EQ(file->GetInt("Carriageways", "Dual", -1), 0);
    EXPECT_EQ(alignment->Sheet()->Modified(), 0);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
}

TEST_F(VerticalStorageTest, ASideWhoseSectionOverflowedTheSheetIsNotSaved) {
    CVerticalAlignment* alignment = Shown(DesignText() + "[LeftVertAlignment]\n0,1,0\n10,2,0\n");
    ASSERT_NE(alignment, nullptr);
    // Records that the file's section had 250 rows where the sheet takes 200. Writing the sheet
    // back would drop the other 50 from the file, so the save is refused, with both numbers in the
    // message.
    alignment->SetOverfullRows(0, 250);
    const std::string before = Contents(RoadFile(1, "des"));
    uiClearAnswers();
    alignment->SaveAlignment(kLeftAlignmentSection, 0);
    // Compares the whole file and not just the section, so a partial or reformatted write would
    // show as well.
    EXPECT_EQ(Contents(RoadFile(1, "des")), before);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("250"), std::string::npos);
    EXPECT_NE(uiModalRecords()[0].text.find("200"), std::string::npos);
}

TEST_F(VerticalStorageTest, ElementRowsAreCompletedAndSavedWithTheVPIsTheyImply) {
    coreSetDefault("Vazuv", "Vertical", "1");
    CVerticalAlignment* alignment = Shown(DesignText());
    ASSERT_NE(alignment, nullptr);
    ASSERT_TRUE(alignment->ElementEntry());
    // Start, BVC and EVC of a 100 m curve from +2 % to -3 %, the end; the
    // start's grade, the EVC's level and the end's grade left out.
    const std::vector<VerticalRow> rows = {{0, 100, 0}, {150, 103, 2}, {250, 0, -3}, {400, 98, 0}};
    for (int r = 1; r <= 4; ++r)
        alignment->PutRow(rows[r - 1], r, 0);
    alignment->SaveElements(kLeftGradesSection, kLeftAlignmentSection, 0);
    INI_LIST* file = alignment->DesignFile();
    // The start's grade is (103 - 100) / 150 = 2 %. The EVC lies 100 m on at the mean grade of (2
    // - 3) / 2 = -0.5 %, so 103 - 0.5 = 102.5. The end's grade is (98 - 102.5) / 150 = -3 %.
    // Grades are written with seven decimals, chainages and levels with three.
    EXPECT_EQ(Rows(file, kLeftGradesSection),
              (std::vector<std::string>{"0.000,100.000,2.0000000", "150.000,103.000,2.0000000",
                                        "250.000,102.500,-3.0000000", "400.000,98.000,-3.0000000"}));
    // The BVC and EVC rows become one VPI: halfway between 150 and 250 at chainage 200, at level
    // 103 + 0.02 * 50 = 104, with a curve length of 100. Four element rows thus give three VPI
    // rows.
    EXPECT_EQ(Rows(file, kLeftAlignmentSection),
              (std::vector<std::string>{"0.000,100.000,0.000", "200.000,104.000,100.000", "400.000,98.000,0.000"}));
    // The completed level shows in the sheet; the grades only in the file.
    VerticalRow row;
    ASSERT_TRUE(alignment->GetRow(3, 0, row));
    EXPECT_NEAR(row.level, 102.5, 1e-9);
    ASSERT_TRUE(alignment->GetRow(1, 0, row));
    EXPECT_EQ(row.value, 0.0);

    // The elements give the same curve as the VPIs they imply.
    ASSERT_EQ(alignment->ComputeFromElements(0), 3);
    const VerticalPoint& v = alignment->Points(0)[1];
    EXPECT_NEAR(v.chainage, 200.0, 1e-9);
    EXPECT_NEAR(v.level, 104.0, 1e-9);
    // The grade falls by 5 % over 100 m, so it reaches zero 2 / 5 of the way along, 40 m after the
    // BVC at 150. The level there is 103 + 0.02 * 40 - 0.05 * 40 * 40 / 200 = 103.4.
    EXPECT_NEAR(v.turnChainage, 190.0, 1e-9);
    EXPECT_NEAR(v.turnLevel, 103.4, 1e-9);
    // Chainage 220 is 70 m past the BVC: 103 + 1.4 - 1.225 = 103.175. The 200 is twice the curve
    // length.
    EXPECT_NEAR(alignment->LevelAt(0, 3, 220), 103.0 + 0.02 * 70 - 0.05 * 70 * 70 / 200.0, 1e-9);
}

TEST_F(VerticalStorageTest, ElementRowsOfARoadWithChainageEquationsLoadAndSaveUnchanged) {
    // Chainages above -1000 read 25 m less than they run: the file holds
    // what the user reads, the sheet the running chainage.
    coreSetDefault("Vazuv", "Vertical", "1");
    // These rows are already complete and agree with each other, for example 100 + 0.02 * 150 =
    // 103, so completing them changes nothing and a difference after saving can only come from the
    // chainage conversion.
    const std::vector<std::string> grades = {"100.000,100.000,2.0000000", "250.000,103.000,2.0000000",
                                             "350.000,102.500,-3.0000000", "500.000,98.000,-3.0000000"};
    std::string design = DesignText() + "[LongShort]\n-1000,100000,25\n[LeftVertGrades]\n";
    for (const std::string& line : grades)
        design += line + "\n";
    CVerticalAlignment* alignment = Shown(design);
    ASSERT_NE(alignment, nullptr);
    ASSERT_TRUE(alignment->ElementEntry());
    VerticalRow row;
    ASSERT_TRUE(alignment->GetRow(2, 0, row));
    // The file's 250 is held in the sheet as 250 + 25 = 275.
    EXPECT_NEAR(row.chainage, 275.0, 1e-9);
    // Saved twice: nothing moves.
    for (int save = 0; save < 2; ++save) {
        // Loading adds the 25 m and saving must take it off again. A save that skipped the step or
        // changed the sheet's own chainages would shift the rows, at the latest on the second
        // pass.
        alignment->SaveElements(kLeftGradesSection, kLeftAlignmentSection, 0);
        EXPECT_EQ(Rows(alignment->DesignFile(), kLeftGradesSection), grades) << save;
    }
    // Reloaded into a new alignment and saved again.
    dbfKillCurrentClass();
    dbfResetDesFile();
    alignment = CVerticalAlignment::Create(1);
    ASSERT_NE(alignment, nullptr);
    alignment->SaveElements(kLeftGradesSection, kLeftAlignmentSection, 0);
    EXPECT_EQ(Rows(alignment->DesignFile(), kLeftGradesSection), grades);
}

TEST_F(VerticalStorageTest, ACellThatIsNoNumberKeepsItsSideFromBeingSaved) {
    const std::string design =
        DesignText() + "[LeftVertAlignment]\n0,100,0\n100,101.5,0\n200,99,0\n[RightVertAlignment]\n0,90,0\n200,94,0\n";
    // The flag says whether the cell is refused. The first holds a letter O, the next two have
    // characters left over after a number, and 1e999 overflows a double. Surrounding blanks and
    // exponent form are ordinary numbers and are accepted.
    const std::vector<std::pair<const char*, bool>> cells = {
        {"1O1.5", true}, {"101.5x", true}, {"12..5", true}, {"1e999", true}, {" 101.5 ", false}, {"1.015e2", false},
    };
    for (const auto& [cell, refused] : cells) {
        SCOPED_TRACE(cell);
        // A refused case leaves its sheet marked as changed, so closing that alignment can ask
        // about saving. The No is queued before the class is killed.
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        CVerticalAlignment* alignment = Shown(design);
        ASSERT_NE(alignment, nullptr);
        // The level of the second VPI typed over.
        alignment->Sheet()->Sheet(1, 0);
        alignment->Sheet()->TextRC(2, 2, cell);
        alignment->Sheet()->Sheet(2, 0);
        // Changes the right side's second level from 94 to 95, so that the check on its section
        // can tell a real save from rows that were left as they were.
        alignment->Sheet()->NumberRC(2, 2, 95.0);
        alignment->Sheet()->Modified(1);
        // Levels would be offered after a save.
        coreSetDefault("Vazuv", "WizardPrompt", "0");
        dbfRoadSetWizardFlag(-1);
        verticalState().changed = 1;
        uiClearAnswers();
        // The answers are used in order: Yes to saving, then No to generating levels. In the
        // refused cases the second question is not asked.
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDNO);
        alignment->PromptSave(1);
        INI_LIST* file = alignment->DesignFile();
        // The right side is saved whatever the left holds.
        EXPECT_EQ(Rows(file, kRightAlignmentSection), (std::vector<std::string>{"0.000,90.000,0.000", "200.000,95.000,0.000"}));
        if (refused) {
            // The rows keep the short form they were given, without three decimals, which shows
            // that the section was not rewritten even with equal values.
            EXPECT_EQ(Rows(file, kLeftAlignmentSection), (std::vector<std::string>{"0,100,0", "100,101.5,0", "200,99,0"}));
            EXPECT_EQ(MessagesShown(std::string("Row 2, column 2 of the Single/LHS sheet holds \"") + cell +
                                    "\", which is no number.\nThe Single/LHS vertical alignment was not saved."),
                      1);
            // Still offered for saving once the cell is mended, and no
            // levels from what could not be read.
            EXPECT_EQ(alignment->Sheet()->Modified(), 1);
            EXPECT_EQ(MessagesShown("Do you want to generate them now?"), 0);
        } else {
            EXPECT_EQ(Rows(file, kLeftAlignmentSection),
                      (std::vector<std::string>{"0.000,100.000,0.000", "100.000,101.500,0.000", "200.000,99.000,0.000"}));
            EXPECT_EQ(MessagesShown("which is no number"), 0);
            EXPECT_EQ(MessagesShown("Do you want to generate them now?"), 1);
        }
    }
}

TEST_F(VerticalStorageTest, ARowOfBlankCellsEndsTheDataAsAnEmptyRowDoes) {
    // Blanks typed into the row after the end VPI, or over a row's cells:
    // no VPI at chainage 0, level 0.
    const std::vector<std::vector<const char*>> blanked = {{"", " ", ""}, {"\t", "", "  "}, {" ", " ", " "}};
    for (const std::vector<const char*>& cells : blanked) {
        SCOPED_TRACE(std::string("[") + cells[0] + "|" + cells[1] + "|" + cells[2] + "]");
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        CVerticalAlignment* alignment = Shown(DesignText() + "[LeftVertAlignment]\n0,100,0\n100,102,50\n200,99,0\n");
        ASSERT_NE(alignment, nullptr);
        alignment->Sheet()->Sheet(1, 0);
        // Row 4 is the first row past the three VPIs. The blanks are written as text, so the cells
        // are not empty strings throughout, and the row has to be judged by content other than
        // blanks.
        for (int column = 1; column <= 3; ++column)
            alignment->Sheet()->TextRC(4, column, cells[static_cast<std::size_t>(column - 1)]);
        EXPECT_EQ(alignment->DataRows(0), 3);
        VerticalRow row;
        EXPECT_FALSE(alignment->GetRow(4, 0, row));
        // Counting the blank row would give four points, the last at chainage 0 after one at 200,
        // and would spoil the end of the alignment.
        EXPECT_EQ(alignment->Gather(0, 0), 3);
        uiClearAnswers();
        alignment->SaveAlignment(kLeftAlignmentSection, 0);
        EXPECT_EQ(Rows(alignment->DesignFile(), kLeftAlignmentSection),
                  (std::vector<std::string>{"0.000,100.000,0.000", "100.000,102.000,50.000", "200.000,99.000,0.000"}));
    }
}

TEST_F(VerticalStorageTest, AStartVPIBeforeTheHorizontalStartOffersToExtendIt) {
    // The alignment runs east from (1000, 5000) at chainage 12; the first
    // VPI lies at chainage 0.
    const std::string design = DesignText() +
                               "[HorizontalElements]\ns,12.000,0.000,1000.000,5000.000,90.0000,0\n"
                               "s,212.000,0.000,1000.000,5200.000,90.0000,0\n"
                               "[HorizontalAlignment]\nStart,12.000,0.000,0.000,1000.000000,5000.000000,0,0.000\n"
                               "End,0.000,0.000,0.000,1000.000000,5200.000000,1,0.000\n";
    // The centre-line string, from the alignment's start to its end.
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    STR_HEADER header{};
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "M_STRING");
    const std::uint32_t position = dbfAddStringHeader(&header, nullptr, "");
    ASSERT_NE(position, 0u);
    UI_LIST vertices(dbfStringCompareFunc);
    for (const double chainage : {12.0, 212.0}) {
        auto* vertex = new CVertexEle;
        vertex->m_chainage = chainage;
        vertex->m_y = 1000;
        // At a bearing of 90 the line advances in m_x while m_y stays at 1000: chainage 12 lies at
        // 5000 and chainage 212 at 5200.
        vertex->m_x = 5000 + chainage - 12;
        vertices.Add(vertex);
    }
    ASSERT_EQ(dbfAddStringData(position, &vertices, 0, nullptr), 1);
    // The road is closed once the string is stored, and opened again further down to read back
    // what the save did to it.
    dbfRoadClose();

    CVerticalAlignment* alignment = Shown(design);
    ASSERT_NE(alignment, nullptr);
    alignment->PutRow({0, 100, 0}, 1, 0);
    // The last VPI lies exactly at the horizontal end, 212, so only the start differs and a single
    // message is expected.
    alignment->PutRow({212, 101, 0}, 2, 0);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    alignment->SaveAlignment(kLeftAlignmentSection, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Update Horizontal Alignment");
    EXPECT_EQ(uiModalRecords()[0].text,
              "The position of your LHS start VPI has moved by -12.000 m,\n would you like to update the "
              "Horizontal alignment?");

    // On disk: the first element 12 m further west, at the VPI's chainage.
    INI_LIST file(RoadFile(1, "des").string().c_str());
    const std::vector<std::string> elements = Rows(&file, "HorizontalElements");
    ASSERT_EQ(elements.size(), 2u);
    // The VPI lies 0 - 12 = -12 m from the old start, so the element's chainage goes from 12 to 0
    // and its second coordinate from 5000 to 5000 - 12 = 4988. The bearing is unchanged.
    EXPECT_EQ(elements[0], "s,0.000,0.000,1000.000,4988.000,90.0000,0");
    const std::vector<std::string> pis = Rows(&file, "HorizontalAlignment");
    ASSERT_EQ(pis.size(), 2u);
    EXPECT_EQ(pis[0], "Start,0.000,0.000,0.000,1000.000000,4988.000000,0,0.000");
    EXPECT_EQ(pis[1], "End,0.000,0.000,0.000,1000.000000,5200.000000,1,0.000");

    ASSERT_EQ(dbfRoadOpen(), 1);
    UI_LIST read;
    ASSERT_EQ(dbfGetStringData(dbfGetStringHeader("M_STRING", &header, nullptr), &read, 0, 0, nullptr), 1);
    // Still two vertices: the first one was carried back to the new start, and no extra vertex was
    // put in front of it.
    ASSERT_EQ(read.Count(), 2);
    const auto* first = static_cast<const CVertexEle*>(read.First());
    EXPECT_NEAR(first->m_chainage, 0.0, 1e-9);
    EXPECT_NEAR(first->m_y, 1000.0, 1e-6);
    EXPECT_NEAR(first->m_x, 4988.0, 1e-6);
    dbfRoadClose();
}

TEST_F(VerticalStorageTest, RowsAreWrittenAsPrintfWritesThem) {
    // Halves, negative zeros, large and small values: the writer's fixed
    // decimals against the C library's.
    const std::vector<VerticalRow> rows = {
        {0.0005, -0.0004, -100.4},  {1234567.8915, -2.0005, 0.12345675}, {-0.0, 999999999.9999, 1e-8},
        {0.1 + 0.2, 2.675, -0.00000005}, {12.3455, 1.0015, 3.14159265358979},
    };
    for (const VerticalRow& row : rows) {
        char alignment[128], grade[128];
        // snprintf supplies the expected text. Decimal halves such as 0.0005 are mostly not exact
        // in binary, so the writer has to round the stored value as the library does, and keep the
        // sign where -0.0004 becomes -0.000.
        std::snprintf(alignment, sizeof alignment, "%.3lf,%.3lf,%.3lf", row.chainage, row.level, row.value);
        std::snprintf(grade, sizeof grade, "%.3lf,%.3lf,%.7lf", row.chainage, row.level, row.value);
        EXPECT_EQ(verticalAlignmentLine(row), alignment);
        // The two lines differ in the last field: three decimals for a curve value, seven for a
        // grade.
        EXPECT_EQ(verticalGradeLine(row), grade);
    }
}

TEST_F(VerticalStorageTest, TheSheetIsGatheredWithADraggedVPIInPlaceOfItsRow) {
    CVerticalAlignment* alignment =
        Shown(DesignText() + "[LeftVertAlignment]\n0,100,0\n200,104,100\n400,98,0\n[RightVertAlignment]\n0,1,0\n");
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    EXPECT_NEAR(alignment->Points(0)[1].bvcChainage, 150.0, 1e-9);
    // Row 2 dragged to (220, 106): the curve follows, the sheet keeps its row.
    ASSERT_EQ(alignment->Gather(0, 0, 1, -1, 2, 220.0, 106.0), 3);
    const VerticalPoint& v = alignment->Points(0)[1];
    EXPECT_EQ(v.chainage, 220.0);
    EXPECT_EQ(v.level, 106.0);
    // The 100 m curve moves with its VPI: 220 - 50 = 170.
    EXPECT_NEAR(v.bvcChainage, 170.0, 1e-9);
    // The grade into the dragged VPI is recomputed as well: (106 - 100) / 220, about 2.727 %.
    EXPECT_NEAR(alignment->Points(0)[0].grade, 106.0 / 220.0 * 100.0 - 100.0 / 220.0 * 100.0, 1e-9);
    VerticalRow row;
    ASSERT_TRUE(alignment->GetRow(2, 0, row));
    // The dragged position lives only in the gathered points. The sheet still reads 200, so a drag
    // that is given up needs no undoing there.
    EXPECT_EQ(row.chainage, 200.0);
    // Rows 1 and 2 only.
    EXPECT_EQ(alignment->Gather(0, 0, 1, 2), 2);
    // The right side, one VPI: nothing to compute.
    EXPECT_EQ(alignment->Gather(1, 0), 1);
}
