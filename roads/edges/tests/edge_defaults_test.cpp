// The edge sheets' first rows from the road's first template on small real
// roads: a road's section file, a template file and two kerb libraries on
// disk; the sheets filled only where empty, the design file's new lines,
// the carriageway mismatch, the range off the road, the road number put
// right, and the Templates sheet's drop lists.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/road/kerb_group.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "edge_sheet_fixture.h"
#include "shell/design_section.h"

namespace edge_defaults_test {

// Runs EnterDefaults on an edge control whose road, template and kerb libraries are real files,
// then compares the sheets, the design file's sections and the boxes shown. SetUp writes the two
// kerb libraries first, because Design puts their paths into the text that goes to WithSheets.
// Where a test needs chainages, Sections adds them after WithSheets has made the road and before
// EnterDefaults reads it. The tests work on one control and one sheet window, m_control and
// m_sheet, and SheetRows and Rows turn sheets and file sections into comparable text.
class EdgeDefaultsTest : public EdgeSheetTest {
protected:
    void SetUp() override {
        EdgeSheetTest::SetUp();
        m_folder = m_jobs / "EdgeDefaults";
        std::filesystem::create_directories(m_folder);
        // Design lists Urban as path1 and Rural as path2, and that order makes the kerb numbers:
        // Urban's two kerbs are 100 and 101, Rural's three are 200, 201 and 202.
        m_urban = Library("Urban.krb", {"Barrier", "Mountable"});
        m_rural = Library("Rural.krb", {"Channel", "Semi Mountable", "Flush"});
        // The third and fourth fields are the range's start and stop. The default rows therefore
        // stand at 20.000 and 180.000 although the tests' chainages run from 0 to 200.
        coreSetJobDefault("RoadRange", "Road1", "1,1,20.000,180.000,2,1");
    }
    void TearDown() override {
        coreDeleteJobItem("RoadRange", "Road1");
        // The road number test stores 0, -4 and 100000 under this key, so it goes back to 1 for
        // whatever runs next.
        coreSetJobDefault("Global", "RoadId", "1");
        EdgeSheetTest::TearDown();
    }
    // Writes a library and returns its path. A kerb's lookup number counts from 1 and its shape's
    // number from 100, so "Semi Mountable", second in Rural, is 2 in the lookup and 101 in the
    // shapes. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string Library(const std::string& file, const std::vector<std::string>& names) {
        const std::string path = (m_folder / file).string();
        CKerbGroup group(path.c_str(), 100);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(group.AddKerbToLookup(static_cast<int>(i) + 1, names[i].c_str()), 1);
            EXPECT_EQ(group.WriteKerbGeom(100 + static_cast<int>(i), 0, PNT_2D_record{0, 0}, 0), 1);
            EXPECT_EQ(group.WriteKerbGeom(100 + static_cast<int>(i), 1, PNT_2D_record{0.15, 0.1}, 1), 1);
        }
        return path;
    }
    std::string Template(const std::string& file, const std::string& type) {
        const std::string path = (m_folder / file).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller uses the path. An empty type leaves a bare "Type=" line,
        // which one of the stopping cases needs.
        std::ofstream(path) << "[TemplateType]\nVersion=6\nType=" << type << "\n";
        return path;
    }
    // The design file of a road of the carriageways, the template index's
    // lines, the kerb libraries and the sections given.
    std::string Design(bool dual, const std::string& index, const std::string& more = "") const {
        // A stored TRH_Method keeps a new control from asking for the method in a dialog. The two
        // StraightSuper values differ from each other, so a test can tell which one fills which
        // crossfall column.
        std::string text = std::string("[Carriageways]\nDual=") + (dual ? "1" : "0") +
                           "\n\n[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2.5,-3.0\n\n[KerbFiles]\npath1=" +
                           m_urban + "\npath2=" + m_rural + "\n\n";
        // Without index lines the section is left out altogether, heading included. What is passed
        // in more follows as it stands, so it must begin with its own section heading.
        if (!index.empty())
            text += "[TemplateIndex]\n" + index + "\n";
        return text + more;
    }
    // The road's chainages in its section file.
    static void Sections(const std::vector<double>& chainages) {
        // The road is opened for the inserts and closed again, so EnterDefaults has to open it
        // itself. A failed ASSERT returns from this helper alone, and the calling test runs on.
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double c : chainages) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(c, &record), 0u) << c;
        }
        dbfRoadClose();
    }
    // Reads the design file object as it stands, without a save, so lines show as soon as
    // EnterDefaults has put them there. A section with no lines gives an empty vector, which is
    // how the tests say that nothing was written.
    static std::vector<std::string> Rows(const char* section) {
        std::vector<std::string> rows;
        roadReadDesignSection(dbfGetDesFile(), section, 100, [&](int, const char* text) { rows.emplace_back(text); });
        return rows;
    }
    // A sheet's used rows as comma-joined cells, the numbers as the
    // sheet's texts read back to three decimals.
    std::vector<std::string> SheetRows(int sheet, int columns) {
        std::vector<std::string> rows;
        // LastFilledRow answers for the current sheet, so the sheet must be chosen first.
        m_sheet->Sheet(sheet, 0);
        const int last = m_sheet->LastFilledRow();
        for (const auto& cells : Cells(sheet, last, columns)) {
            std::string row;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                std::string cell = cells[c];
                char* end = nullptr;
                const double value = std::strtod(cell.c_str(), &end);
                // A cell counts as a number if strtod used up its whole text: "3.4" becomes
                // "3.400", while "Narrow" stays as it is. The test for an empty cell is needed
                // because strtod also stops at the end of an empty text, and a blank would then
                // read as "0.000".
                if (!cell.empty() && end && *end == '\0') {
                    char number[64];
                    std::snprintf(number, sizeof number, "%.3f", value);
                    cell = number;
                }
                // Blank cells keep their commas, so "20.000,Narrow," is three columns with the
                // third one empty.
                row += (c ? "," : "") + cell;
            }
            rows.push_back(row);
        }
        // Sheet 1 is current after this call whichever sheet was read, so a test that checks the
        // current sheet must do so before calling SheetRows.
        m_sheet->Sheet(1, 0);
        return rows;
    }

    std::filesystem::path m_folder;
    std::string m_urban, m_rural;
};

TEST_F(EdgeDefaultsTest, ASingleRoadGetsEverySheetFromItsFirstTemplateAndTheDesignFileItsLines) {
    // Counting the type as field 1, fields 2 and 5 are the widths 3.4 and 3.65, 3 and 6 the
    // crossfalls -2.2 and -1.8, and 9 and 10 the kerb numbers for sheets 4 and 5. The wide
    // template differs in all of these, so rows taken from the index's second line would show.
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    const std::string wide = Template("Wide.tem", "Single,5,-2,0,5,-2,0,0,100,100");
    ASSERT_NE(WithSheets(Design(false, "1," + narrow + ",Narrow\n2," + wide + ",Wide"), false), nullptr);
    Sections({0, 50, 100, 150, 200});
    m_control->EnterDefaults();
    EXPECT_EQ(uiModalRecords().size(), 0u);
    EXPECT_EQ(m_sheet->Sheet(), 1);
    EXPECT_EQ(roadModules().edge.range.start, 20.0);
    EXPECT_EQ(roadModules().edge.range.stop, 180.0);
    EXPECT_EQ(SheetRows(1, 5), (std::vector<std::string>{"20.000,-2.200,-1.800,,", "180.000,-2.200,-1.800,,"}));
    EXPECT_EQ(SheetRows(2, 3), (std::vector<std::string>{"20.000,3.400,3.650", "180.000,3.400,3.650"}));
    EXPECT_EQ(SheetRows(3, 3), (std::vector<std::string>{"20.000,Narrow,", "180.000,Narrow,"}));
    // Kerb 201 is the second library's second, 102 none.
    EXPECT_EQ(SheetRows(4, 5), (std::vector<std::string>{"20.000,Semi Mountable,Semi Mountable,201.000,201.000",
                                                          "180.000,Semi Mountable,Semi Mountable,201.000,201.000"}));
    // A number that no library holds leaves the name cells blank but still stands in the number
    // cells.
    EXPECT_EQ(SheetRows(5, 5), (std::vector<std::string>{"20.000,,,102.000,102.000", "180.000,,,102.000,102.000"}));
    // The sheets still count as changed although the width, crossfall and template lines below are
    // already in the design file.
    EXPECT_EQ(m_sheet->Modified(), 1);
    EXPECT_EQ(Rows("SuperElevation_Width"), (std::vector<std::string>{"20.000,3.400,3.650", "180.000,3.400,3.650"}));
    EXPECT_EQ(Rows("SuperElevation_Grade"),
              (std::vector<std::string>{"20.000,-2.200,-1.800", "180.000,-2.200,-1.800"}));
    EXPECT_EQ(Rows("SuperElevation_Template"), (std::vector<std::string>{"20.000,Narrow", "180.000,Narrow"}));
    // The kerbs reach the file as the sheets are saved.
    EXPECT_EQ(Rows("SuperElevation_KerbL"), std::vector<std::string>{});

    // The lines read back as the edge sections they are.
    ASSERT_TRUE(dbfGetDesFile()->Save());
    // With the sheet taken off the control, the point comes from the saved lines and not from the
    // cells checked above.
    m_control->SetSpread(nullptr);
    EdgePointData point;
    ASSERT_EQ(m_control->GetControlPoint(point, 1), 1);
    EXPECT_EQ(point.chainage, 20.0);
    // The left crossfall changes sign on reading, from -2.2 in the line to 2.2 in the point, while
    // the right one keeps its -1.8.
    EXPECT_EQ(point.leftCrossfall, 2.2);
    EXPECT_EQ(point.rightCrossfall, -1.8);
    EXPECT_EQ(point.leftWidth, 3.4);
    EXPECT_EQ(point.rightWidth, 3.65);
    EXPECT_EQ(point.templateIndex, 1);
    EXPECT_EQ(m_control->ControlCount(), 2);
    EXPECT_EQ(EdgeMessagesShown("damaged"), 0);
}

TEST_F(EdgeDefaultsTest, ADualRoadPutsTheRightMedianWidthBeforeTheShoulderOnTheSheetAndAfterItInTheFile) {
    // Crossfall fields 5 and 10 empty: the straights' crossfalls.
    const std::string twin = Template("Twin.tem", "Dual,4.5,7.3,1.2,,0,4.6,1.1,7.4,,0,0,100,201,101,203");
    ASSERT_NE(WithSheets(Design(true, "1," + twin + ",Twin"), true), nullptr);
    Sections({0, 100, 200});
    m_control->EnterDefaults();
    EXPECT_EQ(uiModalRecords().size(), 0u);
    EXPECT_EQ(SheetRows(2, 7), (std::vector<std::string>{"20.000,4.500,7.300,1.200,4.600,1.100,7.400",
                                                          "180.000,4.500,7.300,1.200,4.600,1.100,7.400"}));
    EXPECT_EQ(Rows("SuperElevation_Width"), (std::vector<std::string>{"20.000,4.500,7.300,1.200,4.600,7.400,1.100",
                                                                       "180.000,4.500,7.300,1.200,4.600,7.400,1.100"}));
    EXPECT_EQ(SheetRows(1, 3), (std::vector<std::string>{"20.000,-2.500,-3.000", "180.000,-2.500,-3.000"}));
    EXPECT_EQ(Rows("SuperElevation_Grade"), (std::vector<std::string>{"20.000,-2.500,-3.000", "180.000,-2.500,-3.000"}));
    // Shoulder kerbs in 2 and 3 (numbers in 6 and 7), median kerbs in 4 and
    // 5 (numbers in 8 and 9); 203 is no kerb.
    EXPECT_EQ(SheetRows(4, 9)[0], "20.000,Barrier,Barrier,Mountable,Mountable,100.000,100.000,101.000,101.000");
    EXPECT_EQ(SheetRows(5, 9)[1], "180.000,Semi Mountable,Semi Mountable,,,201.000,201.000,203.000,203.000");
}

TEST_F(EdgeDefaultsTest, OnlyEmptySheetsGetRowsAndTheFileOnlyTheirLines) {
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    // The stored line is written "0,3,3" and not to three decimals, so a rewrite with the same
    // values would still be noticed below.
    ASSERT_NE(WithSheets(Design(false, "1," + narrow + ",Narrow", "[SuperElevation_Width]\n0,3,3\n\n"), false),
              nullptr);
    Sections({0, 200});
    // Sheets 1 and 3 get rows that have no lines in the file. Their sections must still be empty
    // afterwards, as the defaults write no lines for a sheet they did not fill. Sheet 4 is the one
    // left empty.
    Fill(1, {{"0", "-2", "-2"}});
    Fill(2, {{"0", "3", "3"}});
    Fill(3, {{"0", "Narrow"}});
    Fill(5, {{"0", "Barrier", "Barrier", "100", "100"}});
    m_control->EnterDefaults();
    EXPECT_EQ(SheetRows(1, 3), std::vector<std::string>{"0.000,-2.000,-2.000"});
    EXPECT_EQ(SheetRows(2, 3), std::vector<std::string>{"0.000,3.000,3.000"});
    EXPECT_EQ(SheetRows(4, 5).size(), 2u);
    EXPECT_EQ(SheetRows(5, 5), std::vector<std::string>{"0.000,Barrier,Barrier,100.000,100.000"});
    EXPECT_EQ(Rows("SuperElevation_Width"), std::vector<std::string>{"0,3,3"});
    EXPECT_EQ(Rows("SuperElevation_Grade"), std::vector<std::string>{});
    EXPECT_EQ(Rows("SuperElevation_Template"), std::vector<std::string>{});
}

TEST_F(EdgeDefaultsTest, WhatStopsTheDefaultsLeavesEverySheetAndTheFileAsTheyWere) {
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    const std::string twin = Template("Twin.tem", "Dual,4,3.05,3.05,-2,0,3.5,4.5,3.05,-2,0,0,100,100,100,100");
    const std::string empty = Template("Empty.tem", "");
    const struct {
        const char* name;
        bool dual;
        std::string index;
        bool sections;
        const char* caption;
        const char* message;
        // Expected TemplateMismatch: 1 if the template and the road differ in carriageways, 0 for
        // the other reasons to stop.
        int mismatch;
    } cases[] = {
        // First, while the road has no sections.
        {"range off the road", false, "1," + narrow + ",Narrow", false, "Information",
         "Horizontal alignment has not yet been coordinated.", 0},
        {"single template, dual road", true, "1," + narrow + ",Narrow", true, "Error",
         "Single carriageway template specified for a dual carriageway road. Cannot enter default values", 1},
        {"dual template, single road", false, "1," + twin + ",Twin", true, "Error",
         "Dual carriageway template specified for a single carriageway road. Cannot enter default values", 1},
        {"no template index", false, "", true, "Error",
         "No Template has been specified, cannot enter default Edge Level values.", 0},
        {"empty type line", false, "1," + empty + ",Empty", true, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        ASSERT_NE(WithSheets(Design(c.dual, c.index), c.dual), nullptr) << c.name;
        if (c.sections)
            Sections({0, 200});
        // Drops the boxes recorded so far, so the count below is that of EnterDefaults alone.
        uiClearAnswers();
        m_control->EnterDefaults();
        if (c.message) {
            // This must be an ASSERT, since the next lines read the first record. The case without
            // a message has no caption either and never gets here.
            ASSERT_EQ(uiModalRecords().size(), 1u) << c.name;
            EXPECT_EQ(uiModalRecords()[0].caption, c.caption) << c.name;
            EXPECT_EQ(uiModalRecords()[0].text, c.message) << c.name;
        } else {
            EXPECT_EQ(uiModalRecords().size(), 0u) << c.name;
        }
        EXPECT_EQ(m_control->TemplateMismatch(), c.mismatch) << c.name;
        for (int s = 1; s <= 5; ++s) {
            m_sheet->Sheet(s, 0);
            EXPECT_EQ(m_sheet->LastFilledRow(), 0) << c.name << " sheet " << s;
        }
        for (const char* section : {"SuperElevation_Grade", "SuperElevation_Width", "SuperElevation_Template"})
            EXPECT_EQ(Rows(section), std::vector<std::string>{}) << c.name << " " << section;
        // The road is closed again: another opening succeeds.
        EXPECT_EQ(dbfRoadOpen(), 1) << c.name;
        dbfRoadClose();
        // The next case on a road of its own.
        m_control->SetSpread(nullptr);
        // The control has let go of the sheet by now, so it holds no destroyed window while the
        // class is killed.
        m_sheet->DestroyWindow();
        m_sheet = nullptr;
        uiClearAnswers();
        // A No stands ready should the kill ask anything. The clear after it drops the answer if
        // it was not used, so it cannot reach the next case.
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        dbfRoadInit(0, 1);
        uiClearAnswers();
        m_control = nullptr;
    }
}

TEST_F(EdgeDefaultsTest, ARoadNumberOutsideTheRoadsIsPutRightBeforeItsRangeIsRead) {
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    ASSERT_NE(WithSheets(Design(false, "1," + narrow + ",Narrow"), false), nullptr);
    Sections({0, 200});
    // A range other than SetUp's 20 to 180, so the rows at 35 and 165 can come from this line
    // alone.
    coreSetJobDefault("RoadRange", "Road1", "1,1,35,165,2,1");
    for (const char* number : {"0", "-4", "100000"}) {
        coreSetJobDefault("Global", "RoadId", number);
        for (int s = 1; s <= 5; ++s) {
            m_sheet->Sheet(s, 0);
            // The defaults fill empty sheets only. Rows left from the number before would pass the
            // check below without this pass having written anything.
            m_sheet->DeleteRows(1, 10);
        }
        m_control->EnterDefaults();
        // The fallback 99 would come back if the setting were missing, so a 1 shows that the
        // corrected number was stored.
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 99), 1) << number;
        EXPECT_EQ(roadModules().edge.range.start, 35.0) << number;
        EXPECT_EQ(SheetRows(2, 1), (std::vector<std::string>{"35.000", "165.000"})) << number;
    }
}

// A first template's name of more than 20 bytes whose 20th byte is inside
// a character: the rows take it cut between two characters, the name the
// template list knows it by.
TEST_F(EdgeDefaultsTest, ALongTemplateNameIsCutBetweenTwoCharacters) {
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    // The letters A to S take 19 bytes and the next character bytes 20 and 21, so a plain cut at
    // 20 would keep half of it. The literal is split before "ber" because b and e are hex digits
    // and would be read into the escape.
    const std::string name = "ABCDEFGHIJKLMNOPQRS\xC3\x9C" "ber";
    const std::string cut = "ABCDEFGHIJKLMNOPQRS";
    ASSERT_NE(WithSheets(Design(false, "1," + narrow + "," + name), false), nullptr);
    Sections({0, 50, 100, 150, 200});
    m_control->EnterDefaults();
    EXPECT_EQ(SheetRows(3, 2), (std::vector<std::string>{"20.000," + cut, "180.000," + cut}));
    EXPECT_EQ(Rows("SuperElevation_Template"), (std::vector<std::string>{"20.000," + cut, "180.000," + cut}));
    dbfInitTemplateList();
    EXPECT_EQ(dbfGetTemplateIndex(cut), 1);
}

TEST_F(EdgeDefaultsTest, TheTemplateDropListsAreTheIndexsNamesAfterAnEmptyEntry) {
    const std::string narrow = Template("Narrow.tem", "Single,3.4,-2.2,0,3.65,-1.8,0,0,201,102");
    // The third line has no name and gives an empty entry, hence the second newline at the end of
    // the expected text. The line under [Later] would add a name if reading ran on past the
    // index's section.
    ASSERT_NE(WithSheets(Design(false, "1," + narrow + ",Narrow\n2," + narrow + ",Narrow Copy\n3," + narrow +
                                           "\n\n[Later]\n4,x,NotATemplate\n"),
                         false),
              nullptr);
    // Sheet 4 is made current so that the last check can show that setting the lists leaves the
    // current sheet as it was.
    m_sheet->Sheet(4, 0);
    m_control->SetTemplateDropLists();
    EXPECT_EQ(m_control->TemplateNames(), "\nNarrow\nNarrow Copy\n\n");
    EXPECT_EQ(m_sheet->Sheet(), 4);
}

}  // namespace edge_defaults_test
