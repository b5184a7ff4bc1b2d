// SURVEYDELETEPOINT and SURVEYDELETEBATCH with queued answers: a point found
// by name and deleted with its lines; every point the filter passes deleted
// and listed, the point-names table packed down to the names points still
// carry (read back by dbfread), also after Escape, the points gone from the
// database saved and opened again; the shading of a surface a deletion by
// surface alone may have emptied switched off.

#include <algorithm>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "core/file_names.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/names_table.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "escape_press_window.h"
#include "script_output.h"
#include "survey/entry/point_command_params.h"
#include "survey/points/point_delete_dlg.h"
#include "survey/points/point_edit_commands.h"
#include "survey/points/shading_reset.h"
#include "survey_dialog_fixture.h"

namespace {

using D = CPointDeleteDlg;

// Runs the single and the batch point deletion against an open point database, with the answers
// their dialogs take queued before the command starts. A batch test saves a name filter, lets
// DeleteBatch accept it unchanged and compares Names() with the points expected to stay. The
// report, the names table on disk and the DisplayControl line of the job defaults are checked too,
// since a deletion can change them along with the points. The last test hands filters straight to
// the shading reset, without deleting a point.
class PointDeleteTest : public tSurveyDialogTest {
protected:
    // Walks the database by reference until 0 comes back. The result is sorted so that comparisons
    // do not depend on the walk's order, and a name carried by two points appears twice.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names.push_back(rec.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Sets the first include and exclude pattern on a freshly reset filter, so nothing of an
    // earlier one takes part. It has to run before DeleteBatch, which accepts the sheet without
    // typing into it.
    static void SaveFilter(const char* include, const char* exclude, std::uint16_t surface) {
        NAMEFILT filter;
        dbfResetFilter(filter);
        std::snprintf(filter.include[0], sizeof filter.include[0], "%s", include);
        std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "%s", exclude);
        filter.surface = surface;
        dbfSaveNameFilter(&filter);
    }
    // The filter sheet and the print manager answered with OK.
    static void DeleteBatch() {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        surveyPointDeleteBatch();
    }
    static std::string NamesTableFile() {
        char path[1024] = "";
        dbfWorkFileName(path, kWorkPointDatabase);
        coreChangeFileExt(path, "dtn");
        return path;
    }
    static std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(PointDeleteTest, AFoundPointIsDeletedWithItsLinesAndListed) {
    dbfSetSurfaceStatus(3, 3, 0);
    const unsigned d1 = AddPoint("D1", 10.125, -20.5, 0, 3);
    const unsigned d2 = AddPoint("D2", 11, 21, 4, 3);
    // The line joins D2 to D1, so deleting D1 must also clear the entry D2 holds for it, or D2
    // would keep a reference to a point that is gone.
    ASSERT_EQ(dbfAddLine(d2, d1, 0, 0), 1);
    uiQueueAnswer(IDOK);  // the print manager
    // D9 does not exist, so the first press of Delete must do nothing. The second deletes D1, and
    // the third has no found point left: the report ends up with one point line.
    uiQueueAnswer(IDCANCEL,
                  "type 1113 D9; press 1187; press 1186; type 1113 D1; press 1187; press 1186; press 1186");
    surveyPointDelete();
    EXPECT_EQ(Names(), (std::vector<std::string>{"D2"}));
    SURVCOORD partner{};
    unsigned ref = 0;
    char name[] = "D2";
    ASSERT_TRUE(dbfFindName(name, ref, partner));
    EXPECT_EQ(std::count(std::begin(partner.lines), std::end(partner.lines), 0u), 8);
    EXPECT_EQ(std::string(surveyPointParams().pointName), "D1");
    const std::vector<std::string> lines = LinesFrom("  Coordinate Deletion");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "  ===================");
    // A height of 0 is printed as a lone point, not as 0.000.
    EXPECT_EQ(lines[3], "  D1                     10.125       -20.500       .     3");
    EXPECT_EQ(lines[4], "");
}

TEST_F(PointDeleteTest, FindShowsThePointAndTheDeleteButtonSaysWhatItWaitsFor) {
    dbfSetSurfaceStatus(3, 3, 0);
    const unsigned ref = AddPoint("K1", 1.23456, -7.5, 2.0005, 3);
    SURVCOORD rec{};
    dbfGrabCoord(rec, ref);
    // With the high bit set the stored surface is 0x8003, yet the dialog must show 3: the bit is
    // not part of the surface number.
    rec.surface |= 0x8000;
    dbfStoreCoord(rec, ref, 0);
    D dialog(&Frame());
    // Created modeless and driven by messages, so that button states and tool tips can be read
    // between the steps.
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(dialog, D::kDelete), "Enabled only once a named point has been found");
    dialog.SetDlgItemText(D::kName, "K1");
    dialog.SendMessage(WM_COMMAND, MAKELONG(D::kFind, BN_CLICKED), 0);
    EXPECT_TRUE(dialog.GetDlgItem(D::kDelete)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(dialog, D::kDelete), "Delete the found point");
    EXPECT_EQ(AskedToolTip(dialog, D::kFoundX), "Details of point to be deleted");
    const std::vector<std::string> shown{Text(dialog, D::kFoundName), Text(dialog, D::kFoundY),
                                         Text(dialog, D::kFoundX), Text(dialog, D::kFoundHeight),
                                         Text(dialog, D::kFoundSurface)};
    EXPECT_EQ(shown, (std::vector<std::string>{"K1", "1.235", "-7.500", "2.001", "3"}));
    // No point is called K2. The failed search has to disable the button again, or Delete would
    // still act on K1 while the field names another point.
    dialog.SetDlgItemText(D::kName, "K2");
    dialog.SendMessage(WM_COMMAND, MAKELONG(D::kFind, BN_CLICKED), 0);
    EXPECT_FALSE(dialog.GetDlgItem(D::kDelete)->IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_EQ(Names(), (std::vector<std::string>{"K1"}));
}

TEST_F(PointDeleteTest, ABatchDeletionPacksTheNamesTableAndThePointsStayGoneAfterReopening) {
    // Coordinates come from the character codes of the name: A1 gives 100 + 49 = 149 and 200 - 65
    // = 135. A10 has the same first two characters and so the same place, but is still listed on
    // its own.
    for (const char* name : {"A1", "A2", "B1", "A10", "C1"})
        AddPoint(name, 100 + name[1], 200 - name[0], name[0] == 'A' ? 0 : 12.5);
    // Adding a point does not enter its name in the names table, so the names are put in here. The
    // call takes a writable buffer, hence the copy.
    for (const char* name : {"A1", "A2", "B1", "A10", "C1"}) {
        std::string copy = name;
        ASSERT_EQ(dbfUpdateNamesDb(copy.data()), 1) << name;
    }
    SaveFilter("A*", "A2", kAllSurfaces);
    DeleteBatch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A2", "B1", "C1"}));
    std::vector<std::string> lines = LinesFrom("  Batch Coordinate Deletion");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "  =========================");
    // The two point lines are sorted because the order of deletion follows the walk; the heading
    // lines before them stay put.
    std::sort(lines.begin() + 3, lines.begin() + 5);
    EXPECT_EQ(lines[3], "  A1                    149.000       135.000       .     1");
    EXPECT_EQ(lines[4], "  A10                   149.000       135.000       .     1");
    EXPECT_EQ(lines[5], "");
    // Packed: no deleted record is left in the file.
    EXPECT_EQ(ScriptOutput("names_by_dbfread.py", NamesTableFile()), "A2\nB1\nC1\n");

    // Queued before the database is closed and opened again, so the deletions reach the stored
    // file and the names read back come from there.
    uiQueueAnswer(IDYES);  // the changed work copy saved
    dbfTerrainInit(0);
    OpenDatabase();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A2", "B1", "C1"}));
}

TEST_F(PointDeleteTest, TheNamesTableKeepsTheNamesOfThePointsThatStay) {
    AddPoint("A1", 10, 20, 1, 1);
    AddPoint("A1", 11, 21, 1, 2);  // a name twice: one of them stays
    AddPoint("B1", 12, 22, 1, 2);
    const unsigned c1 = AddPoint("C1", 13, 23, 1, 1);
    for (const char* name : {"A1", "B1", "C1"}) {
        std::string copy = name;
        ASSERT_EQ(dbfUpdateNamesDb(copy.data()), 1) << name;
    }
    // C1 deleted and entered again, its name listed again as its drawing lists it.
    dbfRemCoord(c1);
    AddPoint("C1", 13, 23, 1, 1);
    std::string c1Name = "C1";
    dbfUpdateNamesDb(c1Name.data());
    // Surface 2 holds the second A1 and B1. B1 leaves the table with its point, while A1 must stay
    // because the point on surface 1 still carries it; C1 must appear once, not twice.
    SaveFilter("ALL", "NONE", 2);
    DeleteBatch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A1", "C1"}));
    EXPECT_EQ(ScriptOutput("names_by_dbfread.py", NamesTableFile()), "A1\nC1\n");
}

TEST_F(PointDeleteTest, EscapeKeepsThePointsRemovedSoFarAndStillPacksAndSwitchesOffTheShading) {
    constexpr int kPoints = 60000;
    // A grid 250 points wide, all on surface 2: i = 251 lies at (1, 1). The number is large so
    // that Escape arrives while points are still left to delete.
    for (int i = 0; i < kPoints; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i % 250, i / 250, 1, 2);
    AddPoint("KEEP", 1, 1, 1, 1);
    for (const char* name : {"KEEP", "E0"}) {
        std::string copy = name;
        ASSERT_EQ(dbfUpdateNamesDb(copy.data()), 1) << name;
    }
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0");
    coreSetJobDefaultInt("Terrain", "ShadeSurf", 2);
    SaveFilter("ALL", "NONE", 2);
    {
        // Escape is pressed once the report has more than 50 lines, that is, after some points
        // have gone. The block ends the helper before the results are read.
        EscapePressWindow escape(Cad(), [this] { return m_report.GetLineCount() > 50; });
        DeleteBatch();
    }
    const std::vector<std::string> left = Names();
    // More than KEEP must be left, and fewer than the 60001 points added: the deletion both began
    // and was cut short.
    ASSERT_GT(left.size(), 1u) << "Escape stopped the deletion";
    ASSERT_LT(left.size(), kPoints + 1u);
    EXPECT_EQ(ReportLines().back(), "");
    // Which of the listed names stand is read back from the table's file itself.
    const bool e0Stands = std::binary_search(left.begin(), left.end(), "E0");
    EXPECT_EQ(ScriptOutput("names_by_dbfread.py", NamesTableFile()), e0Stands ? "KEEP\nE0\n" : "KEEP\n");
    char line[256];
    coreGetJobDefault("Terrain", "DisplayControl", "", line, sizeof line);
    EXPECT_STREQ(line, "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
}

TEST_F(PointDeleteTest, ADeletionBySurfaceTurnsOffTheShadingOfThatSurface) {
    dbfSetSurfaceStatus(2, 3, 0);
    AddPoint("S1", 1, 2, 3, 2);
    AddPoint("S2", 4, 5, 6, 1);
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,1");
    coreSetJobDefaultInt("Terrain", "ShadeSurf", 2);
    coreSetJobDefaultInt("Terrain", "ShadeHeightSurf", 1);
    SaveFilter("ALL", "NONE", 2);
    DeleteBatch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"S2"}));
    char line[256];
    coreGetJobDefault("Terrain", "DisplayControl", "", line, sizeof line);
    // The tenth entry goes to 0 because ShadeSurf is the deleted surface 2. The seventeenth stays
    // 1, as ShadeHeightSurf is 1, and the nineteenth entry survives the rewriting.
    EXPECT_STREQ(line, "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,1");
    // The display settings were read again.
    EXPECT_EQ(dbfSiteSwitch(10), 0);
    EXPECT_EQ(dbfSiteSwitch(17), 1);
}

TEST_F(PointDeleteTest, CancelInTheFilterSheetDeletesNothingAndOpensNoReport) {
    AddPoint("A1", 1, 2, 3);
    SaveFilter("ALL", "NONE", kAllSurfaces);
    uiQueueAnswer(IDCANCEL);
    surveyPointDeleteBatch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(ReportLines().empty());
}

struct ShadingCase {
    const char* include;
    const char* exclude;
    std::uint16_t surface;
    const char* control;  // before
    bool switched;
    // Null where the line must stay exactly as it was; the test then compares with control.
    const char* after;
};

TEST_F(PointDeleteTest, TheShadingIsSwitchedOffOnlyAfterADeletionBySurfaceAloneOfAShadedSurface) {
    coreSetJobDefaultInt("Terrain", "ShadeSurf", 4);
    coreSetJobDefaultInt("Terrain", "ShadeHeightSurf", 5);
    // ShadeSurf 4 governs the tenth entry and ShadeHeightSurf 5 the seventeenth; all surfaces
    // clear both. The third line also shows the rewriting: the 2 and the empty entry become 0, and
    // 17 entries are filled up to 18. Nothing changes for an unshaded surface, a filter that also
    // names points, or a tenth entry already 0.
    const ShadingCase cases[] = {
        {"ALL", "NONE", 4, "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0", true,
         "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0"},
        {"ALL", "NONE", 5, "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0", true,
         "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0"},
        {"ALL", "NONE", kAllSurfaces, "1,2,,0,0,0,0,0,0,1,1,0,0,0,0,0,7", true,
         "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0"},
        {"ALL", "NONE", 6, "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0", false, nullptr},
        {"A*", "NONE", 4, "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0", false, nullptr},
        {"ALL", "B1", 4, "1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0", false, nullptr},
        {"ALL", "NONE", 4, "1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", false, nullptr},
    };
    for (const ShadingCase& c : cases) {
        SCOPED_TRACE(std::string(c.include) + " " + c.exclude + " " + std::to_string(c.surface) + " " +
                     c.control);
        // Written anew for each case, because a case that switches shading off rewrites the line.
        coreSetJobDefault("Terrain", "DisplayControl", c.control);
        NAMEFILT filter;
        dbfResetFilter(filter);
        std::snprintf(filter.include[0], sizeof filter.include[0], "%s", c.include);
        std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "%s", c.exclude);
        filter.surface = c.surface;
        EXPECT_EQ(surveyResetShadingDisplay(filter), c.switched);
        char line[256];
        coreGetJobDefault("Terrain", "DisplayControl", "", line, sizeof line);
        EXPECT_STREQ(line, c.after != nullptr ? c.after : c.control);
    }
}

}  // namespace
