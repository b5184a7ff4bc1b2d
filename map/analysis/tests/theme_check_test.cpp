// GISTHEMECHECK over a real project: a region theme holding one object of
// each fault (a repeated closing vertex, two vertices, a reference point
// outside, an attribute row without coordinates, coordinate rows without an
// attribute row) and views left under the names older checks used, answered
// through the choosers and the dialog; the report's lines, and the tables as
// sqlite3 reads them afterwards, against what sqlite3 and shapely say of the
// same rows.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "command_output.h"
#include "map/analysis/theme_check.h"
#include "map/database/map_state.h"
#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"
#include "progress_frame.h"
#include "report_window.h"
#include "theme_check_dlg.h"
#include "theme_walk_fixture.h"

namespace {

using CheckDlg = CConsistencyCheckDlg;

// Map extents handed to Index for each listed theme. They take in the farthest things placed here,
// such as object 4's reference point at (140, 100) and object 6's vertex at x = -120.001; the
// random shapes stay within 100 of the origin. An object placed farther out needs this widened.
constexpr CadRect kCheckArea{-150, -110, 150, 110};

// Each test builds a project with sqlite3, lists its themes in the database, queues the dialog
// answers and lets Run start the command. Results are then read from three places: the report
// window through Lines, the message boxes through Boxes, and the project tables through
// ProjectSqlite. The project flag, theme list and answer queue are reached through global
// functions, so they are shared by everything in the process and have to be reset between runs.
class ThemeCheck : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        m_report = std::make_unique<TestReportWindow>();
    }
    // Undoes the set-up in reverse: the project is marked closed and the theme list emptied while
    // the base fixture still stands, and the report window goes before the base tears down.
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        m_report.reset();
        ThemeWalkTest::TearDown();
    }

    // "Lots" (regions) with an object of each fault, "Tracks" (lines) with
    // one good line, and the views a stopped check of the fixed names left.
    void OpenFaults(const std::string& more = "") {
        // `more` is SQL run with the tables when the project is made, so a test can add a trigger
        // or further tables before any theme is listed.
        std::string sql = ThemeTables("Lots") + ThemeTables("Tracks");
        sql += Object("Lots", 1, -60, 20, Box(-110, -10, 100, 70));
        // Object 2 repeats its first vertex (20, 0) at the end. Row 0 of an object is its
        // reference point and the vertices follow from 1, so its five vertices make rows 0 to 5.
        // Mended, it has rows 0 to 4, which the tests read as "2|5|4": ID, row count, highest
        // SEQUENCE.
        sql += Object("Lots", 2, 55, 25, {20, 0, 90, 5, 80, 55, 25, 45, 20, 0});
        sql += Object("Lots", 3, 0, -50, {-10, -60, 10, -40});
        sql += Object("Lots", 4, 140, 100, Box(100, -100, 30, 40));
        // Its last vertex a thousandth off the first: no repeat.
        sql += Object("Lots", 6, -100, -80, {-120, -100, -80, -100, -80, -60, -120.001, -100});
        // Object 5 gets an attribute row and no coordinates. It therefore shows up twice in a full
        // run: the reference check cannot retrieve its polygon, and the attribute check finds it
        // orphaned.
        sql += "INSERT INTO Lots_Atr VALUES (5, 0, 'owner 5');";
        sql += Object("Tracks", 1, 0, 0, {-100, 0, 100, 0});
        OpenProject(sql + more);
        ProjectSqlite(Coordinates(9, {{0, 0}, {1, 1}, {2, 2}}) + Coordinates(11, {{5, 5}}) +
                      "CREATE VIEW VL_MapAttribOrphan AS SELECT 1 AS kept;"
                      "CREATE VIEW VL_MapCoordOrphan AS SELECT 2 AS kept;");
        mapGetDatabase()->FillTablesArray(0);
        m_lots = Listed(new CRegionTheme("Lots", "Lots_Crd", "Lots_Atr"), 0);
        Listed(new CLineTheme("Tracks", "Tracks_Crd", "Tracks_Atr"), 1);
        // With this flag at 0 the command returns before its first dialog, so any test expecting
        // output needs it set after the themes are listed.
        mapState().projectOpen = 1;
    }
    // OpenFaults' objects without a fault: 1 and 6.
    void KeepSoundObjects() const {
        ProjectSqlite(
            "DELETE FROM Lots_Atr WHERE GG_ID IN (2, 3, 4, 5); DELETE FROM Lots_Crd WHERE ID IN (2, 3, 4, 9, 11);");
    }
    // The index is built before the theme joins the database's list. The caller passes a theme
    // made with new and gets the same pointer back; the fixture has no delete for it and leaves
    // the list to TearDown, so a pointer kept here must not be used after the list is destroyed.
    CTheme* Listed(CTheme* theme, int order) {
        theme->DrawOrder = order;
        Index(*theme, kCheckArea);
        mapGetDatabase()->m_ThemeList->Add(theme);
        return theme;
    }
    // Builds coordinate rows with no attribute row, SEQUENCE counting from 0 and both masks 0. The
    // pairs go into the longitude and latitude columns as they are, and std::to_string keeps six
    // decimals, so finer values would be rounded.
    static std::string Coordinates(int id, const std::vector<std::pair<double, double>>& rows) {
        std::string sql;
        for (std::size_t s = 0; s < rows.size(); ++s)
            sql += "INSERT INTO Lots_Crd VALUES (" + std::to_string(id) + ", " + std::to_string(s) + ", " +
                   std::to_string(rows[s].first) + ", " + std::to_string(rows[s].second) + ", 0, 0);";
        return sql;
    }

    // The command answered: the theme, the report field and the boxes ticked.
    static void Run(const std::string& theme, const std::string& field, std::initializer_list<int> boxes) {
        // The three answers must be queued before the command starts and in the order its dialogs
        // open: theme chooser, report field chooser, then the checks. With no boxes given the last
        // script is empty and the dialog is accepted as it came up.
        uiQueueAnswer(IDOK, "select 3031 " + theme);
        uiQueueAnswer(IDOK, "select 3114 " + field);
        std::string script;
        for (int box : boxes)
            script += "check " + std::to_string(box) + "; ";
        uiQueueAnswer(IDOK, script);
        mapThemeCheck();
    }

    std::vector<std::string> Lines() const { return m_report->Lines(); }
    // The choosers and the check dialog are recorded as modal too, so filtering by kind leaves
    // just the messages. An empty result means that no message was shown, not that no dialog
    // opened.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.caption + ": " + record.text);
        return texts;
    }
    std::string Views() const {
        return ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name;");
    }

    // Four lines open the report of a run over Lots. Tests on a theme of another name compare from
    // the fifth line on, which is the begin() + 4 seen there.
    static inline const std::vector<std::string> kHead = {"  Theme Consistency Check",
                                                          "  =======================", "  Theme Lots", ""};
    static std::vector<std::string> Report(std::vector<std::string> body) {
        std::vector<std::string> lines = kHead;
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    }

    // What a run of every check over OpenFaults' objects lists, the key
    // field named so.
    static std::vector<std::string> EveryFinding(const std::string& key) {
        const auto record = [&key](int id, const std::string& finding) {
            return "  Attribute record owner " + std::to_string(id) + " (" + key + " = " + std::to_string(id) +
                   "): " + finding;
        };
        return {"  Reference point consistency check",
                "",
                record(3, "Has only 2 polygon points"),
                record(4, "Reference point outside polygon"),
                record(5, "Unable to retrieve polygon"),
                "",
                "  Orphaned Attribute records consistency check",
                "",
                record(5, "No coordinate records, record deleted"),
                "",
                "  Orphaned Coordinate records consistency check",
                "",
                "  Coordinate record ID = 9: No attribute record, record(s) deleted",
                "  Coordinate record ID = 11: No attribute record, record(s) deleted",
                "",
                "  Coordinate records closure check",
                "",
                record(2, "Bad closure coordinate (deleted)"),
                ""};
    }

    std::unique_ptr<TestReportWindow> m_report;
    CTheme* m_lots = nullptr;
};

TEST_F(ThemeCheck, EveryFaultIsListedAndMended) {
    OpenFaults();
    // sqlite3 gives its own list of orphans before the command changes anything. The IS NOT NULL
    // matters: in SQL, NOT IN over a set holding a NULL is true for no row, so one NULL ID would
    // make the expected list empty.
    const std::string orphanedAttributes = ProjectSqlite(
        "SELECT GG_ID FROM Lots_Atr WHERE GG_ID NOT IN (SELECT ID FROM Lots_Crd WHERE ID IS NOT NULL);");
    const std::string orphanedCoordinates = ProjectSqlite(
        "SELECT DISTINCT ID FROM Lots_Crd WHERE ID NOT IN (SELECT GG_ID FROM Lots_Atr) ORDER BY ID;");
    ASSERT_EQ(orphanedAttributes, "5\n");
    ASSERT_EQ(orphanedCoordinates, "9\n11\n");
    Run("Lots", "OWNER",
        {CheckDlg::kReference, CheckDlg::kAttributeOrphans, CheckDlg::kDeleteOrphans,
         CheckDlg::kCoordinateOrphans, CheckDlg::kClosure});

    EXPECT_EQ(Lines(), Report(EveryFinding("GG_ID")));
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    // Of the faulty objects just 5 loses its attribute row. Objects 2, 3 and 4 have coordinates,
    // so they are no orphans, and too few points or a stray reference point is reported without
    // changing the tables.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID FROM Lots_Atr ORDER BY GG_ID;"), "1\n2\n3\n4\n6\n");
    // Exactly the repeated vertex went; the near one of object 6 stays.
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*), max(SEQUENCE) FROM Lots_Crd GROUP BY ID ORDER BY ID;"),
              "1|5|4\n2|5|4\n3|3|2\n4|5|4\n6|5|4\n");
    // The check's own views are gone; those of others are not its to drop.
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
    // The rows of 9 and 11 were inserted with both masks 0, so a count of 0 shows that all four
    // are gone.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Lots_Crd WHERE STARTMASK = 0 AND ENDMASK = 0;"), "0\n");
}

TEST_F(ThemeCheck, OrphansAreKeptWithoutDeleteRecords) {
    OpenFaults();
    // Without the delete box the finding ends at "No coordinate records" and the row stays, while
    // the check's own views are still dropped.
    Run("Lots", "OWNER", {CheckDlg::kAttributeOrphans});
    EXPECT_EQ(Lines(), Report({"  Orphaned Attribute records consistency check", "",
                               "  Attribute record owner 5 (GG_ID = 5): No coordinate records", ""}));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Lots_Atr WHERE GG_ID = 5;"), "1\n");
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
}

TEST_F(ThemeCheck, ASoundThemeGetsTheLinesOfNoErrors) {
    OpenFaults();
    KeepSoundObjects();
    // Object 6 is the telling case for closure: a vertex 0.001 away from the first must not count
    // as a repeat. A check without findings still writes its heading, followed by its own "No ...
    // found" line.
    Run("Lots", "OWNER",
        {CheckDlg::kReference, CheckDlg::kAttributeOrphans, CheckDlg::kCoordinateOrphans,
         CheckDlg::kClosure});
    EXPECT_EQ(
        Lines(),
        Report({"  Reference point consistency check", "", "  No reference point errors found", "",
                "  Orphaned Attribute records consistency check", "", "  No attribute record errors found",
                "", "  Orphaned Coordinate records consistency check", "",
                "  No coordinate record errors found", "", "  Coordinate records closure check", "",
                "  No coordinate closure errors found", ""}));
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
}

// The report value is the field's text without trailing blanks, and a text
// key finds its row to delete as stored.
TEST_F(ThemeCheck, ATextKeyAndAPaddedReportValue) {
    OpenFaults(
        "CREATE TABLE Plots_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
        "STARTMASK SHORT, ENDMASK SHORT);"
        "CREATE TABLE Plots_Atr (PLOT TEXT(10), NAME TEXT(20));"
        "INSERT INTO Plots_Atr VALUES ('12', 'Smith''s   '), ('x 1', 'Jones');");
    CTheme* plots = Listed(new CPointTheme("Plots", "Plots_Crd", "Plots_Atr"), 2);
    // Both rows are orphans because Plots_Crd is empty. The key '12' could pass for a number while
    // 'x 1' could not, so deleting both shows that the key is matched as text.
    plots->KeyName = "PLOT";
    Run("Plots", "NAME", {CheckDlg::kAttributeOrphans, CheckDlg::kDeleteOrphans});
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{
                  "  Orphaned Attribute records consistency check", "",
                  "  Attribute record Smith's (PLOT = 12): No coordinate records, record deleted",
                  "  Attribute record Jones (PLOT = x 1): No coordinate records, record deleted", ""}));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Plots_Atr;"), "0\n");
}

TEST_F(ThemeCheck, ALineThemeOffersOnlyTheOrphanChecks) {
    OpenFaults();
    // The same script ticks all five boxes for each kind of theme. For lines and points the
    // reference and closure members must still come out 0, while the other three add up to 3.
    for (const auto& [kind, region] : {std::pair{kRegionTheme, 1}, {kLineTheme, 0}, {kPointTheme, 0}}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "check 3061; check 3062; check 3063; check 3064; check 3076");
        CheckDlg dialog(kind, nullptr);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_referenceCheck, region) << kind;
        EXPECT_EQ(dialog.m_closureCheck, region) << kind;
        EXPECT_EQ(
            dialog.m_attributeOrphanCheck + dialog.m_deleteOrphanRecords + dialog.m_coordinateOrphanCheck, 3)
            << kind;
    }
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    // Accepted with an empty script, the dialog must report every box unticked, so no check starts
    // by default.
    CheckDlg untouched(kRegionTheme, nullptr);
    ASSERT_EQ(untouched.DoModal(), IDOK);
    EXPECT_EQ(untouched.m_referenceCheck + untouched.m_attributeOrphanCheck +
                  untouched.m_deleteOrphanRecords + untouched.m_coordinateOrphanCheck +
                  untouched.m_closureCheck,
              0);
    EXPECT_EQ(std::string(untouched.HelpPage()), "Consistency_Check_Dialog.htm");
}

TEST_F(ThemeCheck, NothingRunsUnlessAskedFor) {
    OpenFaults();
    // A dump of the whole database, compared again at the end, catches any table, row or view
    // touched by the runs between.
    const std::string before = ProjectSqlite(".dump");
    // Delete records alone is no check.
    Run("Lots", "OWNER", {CheckDlg::kDeleteOrphans});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: No checking selected"});
    // Each round cancels one of the three dialogs, first the theme chooser, then the field
    // chooser, then the checks. Answers queued behind the cancelled one are left over, hence the
    // clearing before each round.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        uiClearAnswers();
        for (int step = 0; step < 3; ++step)
            uiQueueAnswer(step == cancelled ? IDCANCEL : IDOK, step == 0   ? "select 3031 Lots"
                                                               : step == 1 ? "select 3114 OWNER"
                                                                           : "check 3062");
        mapThemeCheck();
        EXPECT_TRUE(Boxes().empty()) << cancelled;
    }
    mapState().projectOpen = 0;
    uiClearAnswers();
    Run("Lots", "OWNER", {CheckDlg::kAttributeOrphans});
    EXPECT_TRUE(uiModalRecords().empty());
    // The report is not cleared between the runs above, so this covers all five of them: the one
    // with no check selected, the three cancelled and the one with the project closed. Not even
    // the heading may have been written.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(ProjectSqlite(".dump"), before);
}

// A view or table the check cannot open ends the command: what was listed
// stays, the views go.
TEST_F(ThemeCheck, WhatCannotBeOpenedEndsTheCommand) {
    const struct {
        std::initializer_list<int> boxes;
        const char* box;
        std::vector<std::string> lines;
    } cases[] = {
        {{CheckDlg::kAttributeOrphans, CheckDlg::kClosure},
         "Error: Unable to open query for theme Lots",
         {"  Orphaned Attribute records consistency check", ""}},
        {{CheckDlg::kCoordinateOrphans},
         "Error: Unable to open query for theme Lots",
         {"  Orphaned Coordinate records consistency check", ""}},
        {{CheckDlg::kClosure},
         "Error: Unable to open table Lots_Crd for theme Lots",
         {"  Coordinate records closure check", ""}},
    };
    OpenFaults();
    // The theme still names Lots_Crd, so whatever needs that table cannot be opened. In the first
    // case closure is ticked as well, yet its heading must be missing, because the command ends at
    // the first failure.
    ProjectSqlite("ALTER TABLE Lots_Crd RENAME TO Lots_Gone;");
    for (const auto& c : cases) {
        // One report window serves all three cases, so the lines of the case before have to go or
        // the comparison would see both.
        m_report->Window().Clear();
        uiClearAnswers();
        Run("Lots", "OWNER", c.boxes);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(Lines(), Report(c.lines));
        EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
    }
}

// A deletion the database refuses ends the run: the views are dropped all
// the same, and the wait cursor goes.
TEST_F(ThemeCheck, ARefusedDeletionLeavesNoViewBehind) {
    // The trigger aborts each delete on Lots_Atr with the text "kept", which must reach the last
    // message box. Object 5 therefore stays and the table keeps its 6 rows.
    OpenFaults("CREATE TRIGGER keep BEFORE DELETE ON Lots_Atr BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    Run("Lots", "OWNER",
        {CheckDlg::kAttributeOrphans, CheckDlg::kDeleteOrphans, CheckDlg::kCoordinateOrphans});
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().find("kept"), std::string::npos) << Boxes().back();
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Lots_Atr;"), "6\n");
    // The coordinate check did not run after the failure.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Lots_Crd WHERE ID = 9;"), "3\n");
}

TEST_F(ThemeCheck, EscapeEndsTheCommandAfterThatScan) {
    OpenFaults();
    ProgressFrame frame;
    frame.atFirstPosition = [this] {
        // Escape is looked for at most every 200 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        Window().SetAbortFlag(true);
    };
    // The local frame takes the host's place for this one command and is taken out right after it,
    // since the library would otherwise hold a pointer to a destroyed object. The abort flag is
    // cleared for the same reason of not reaching later work.
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    Run("Lots", "OWNER", {CheckDlg::kReference, CheckDlg::kAttributeOrphans, CheckDlg::kClosure});
    cadLibrary().frame = host;
    Window().SetAbortFlag(false);
    // The stopped scan leaves its heading but no "No reference point errors found", as it did not
    // get through the records, and the checks ticked after it write nothing.
    EXPECT_EQ(Lines(), Report({"  Reference point consistency check", ""}));
    EXPECT_EQ(frame.titles,
              (std::vector<std::string>{"Scanning 6 records for reference consistency", "(off)"}));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Lots_Atr;"), "6\n");
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
}

// Reference points in and out of random triangles and quadrilaterals, away
// from their borders, against shapely's covers on the same map points.
TEST_F(ThemeCheck, ReferencePointsAgreeWithShapely) {
    std::mt19937 random(146);
    std::uniform_real_distribution<double> at(-100, 100);
    std::string sql = ThemeTables("Lots") + ThemeTables("Tracks");
    std::ostringstream shapes;
    // Seventeen significant digits bring a double back unchanged, so shapely judges the very
    // coordinates generated here.
    shapes.precision(17);
    for (int id = 1; id <= 40; ++id) {
        std::vector<double> xy;
        // Odd IDs get four vertices and even ones three. Four random vertices can cross
        // themselves; such rings are invalid to shapely and are marked as undecided.
        for (int v = 0; v < 3 + id % 2; ++v)
            xy.insert(xy.end(), {at(random), at(random)});
        const double rx = at(random), ry = at(random);
        sql += Object("Lots", id, rx, ry, xy);
        shapes << id << " " << rx << " " << ry;
        for (double v : xy)
            shapes << " " << v;
        shapes << "\n";
    }
    OpenProject(sql);
    m_lots = Listed(new CRegionTheme("Lots", "Lots_Crd", "Lots_Atr"), 0);
    Listed(new CLineTheme("Tracks", "Tracks_Crd", "Tracks_Atr"), 1);
    mapState().projectOpen = 1;
    const std::string input = (m_folder / "shapes.txt").string(), script = (m_folder / "covers.py").string();
    // Both streams are temporaries, closed at the end of their statements, so the files are
    // complete before python3 reads them.
    std::ofstream(input) << shapes.str();
    std::ofstream(script) << R"(
import sys
from shapely.geometry import Point, Polygon
for line in open(sys.argv[1]):
    f = line.split()
    v = [float(x) for x in f[3:]]
    ring = Polygon(list(zip(v[0::2], v[1::2])))
    p = Point(float(f[1]), float(f[2]))
    if ring.is_valid and ring.exterior.distance(p) > 1e-6 and not ring.covers(p):
        print(f[0])
    elif not ring.is_valid or ring.exterior.distance(p) <= 1e-6:
        print('?' + f[0])
)";
    const std::string shapely = CommandOutput("/usr/bin/python3 '" + script + "' '" + input + "'");
    Run("Lots", "OWNER", {CheckDlg::kReference});
    std::set<std::string> outside, unsure, listed;
    std::istringstream in(shapely);
    // The script prints "?12" for an undecided object 12 and "12" for one whose point lies
    // outside. Objects with their point inside print nothing.
    for (std::string id; in >> id;)
        (id[0] == '?' ? unsure : outside).insert(id[0] == '?' ? id.substr(1) : id);
    // Guards against an empty comparison: if python3 failed or printed nothing, two empty sets
    // would agree.
    ASSERT_GT(outside.size(), 5u) << shapely;
    for (const std::string& line : Lines())
        if (const auto at = line.find("GG_ID = "); at != std::string::npos)
            if (line.find("Reference point outside polygon") != std::string::npos)
                listed.insert(line.substr(at + 8, line.find(')') - at - 8));
    // Undecided objects are taken out of the command's list as well, since shapely's side never
    // has them among the outside ones.
    for (const std::string& id : unsure)
        listed.erase(id);
    EXPECT_EQ(listed, outside);
}

// Tables, key and report field whose names hold quotes, brackets and blanks
// are read, joined and deleted from as themselves.
TEST_F(ThemeCheck, NamesWithQuotesBracketsAndBlanks) {
    OpenFaults();
    ProjectSqlite(
        "ALTER TABLE Lots_Crd RENAME TO \"Lot's]Crd\";"
        "ALTER TABLE Lots_Atr RENAME TO \"Lot [A] Atr\";"
        "ALTER TABLE \"Lot [A] Atr\" RENAME COLUMN GG_ID TO \"Lot ID\";"
        "ALTER TABLE \"Lot [A] Atr\" RENAME COLUMN OWNER TO \"Owner's name\";");
    // The listed themes still carry the old table names. The list is emptied and the tables are
    // read again before themes with the new names join, and m_lots must not be used from here on.
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->FillTablesArray(0);
    CTheme* odd = Listed(new CRegionTheme("Odd's [x]", "Lot's]Crd", "Lot [A] Atr"), 0);
    odd->KeyName = "Lot ID";
    Listed(new CLineTheme("Tracks", "Tracks_Crd", "Tracks_Atr"), 1);
    Run("Odd's [x]", "Owner's name",
        {CheckDlg::kReference, CheckDlg::kAttributeOrphans, CheckDlg::kDeleteOrphans,
         CheckDlg::kCoordinateOrphans, CheckDlg::kClosure});
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), EveryFinding("Lot ID"));
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*), max(SEQUENCE) FROM \"Lot's]Crd\" GROUP BY ID ORDER BY ID;"),
              "1|5|4\n2|5|4\n3|3|2\n4|5|4\n6|5|4\n");
    EXPECT_EQ(Views(), "VL_MapAttribOrphan\nVL_MapCoordOrphan\n");
}

// A region whose SEQUENCE skips a number is read in SEQUENCE order: no slot
// of an object read before it stands in for the missing vertex, and its
// repeated closing vertex is found and deleted under its own SEQUENCE.
TEST_F(ThemeCheck, ARegionWhoseSequenceSkipsANumber) {
    OpenFaults();
    // 7: a square about its reference point; 8: a triangle closed again.
    KeepSoundObjects();
    // Object 7 ends with rows 0, 1, 2, 3, 5 and object 8 with 0, 1, 2, 3, 6. The point (2, 8) sits
    // by the corner (0, 10), so a ring lacking that corner would leave it outside and be reported.
    std::string sql = Object("Lots", 7, 2, 8, Box(0, 0, 10, 10)) +
                      Object("Lots", 8, 40, 12, {30, 10, 50, 10, 40, 20, 30, 10});
    sql += "UPDATE Lots_Crd SET SEQUENCE = 5 WHERE ID = 7 AND SEQUENCE = 4;"
           "UPDATE Lots_Crd SET SEQUENCE = 6 WHERE ID = 8 AND SEQUENCE = 4;";
    ProjectSqlite(sql);
    // The rows were added by sqlite3 behind the theme's back, so its index is rebuilt and its
    // cache file removed before the command reads objects 7 and 8.
    m_lots->ReGraphicIndex();
    m_lots->KillCacheFile();
    Run("Lots", "OWNER", {CheckDlg::kReference, CheckDlg::kClosure});
    EXPECT_EQ(Lines(), Report({"  Reference point consistency check", "", "  No reference point errors found", "",
                               "  Coordinate records closure check", "",
                               "  Attribute record owner 8 (GG_ID = 8): Bad closure coordinate (deleted)", ""}));
    EXPECT_EQ(ProjectSqlite("SELECT ID, group_concat(SEQUENCE) FROM (SELECT * FROM Lots_Crd WHERE ID IN (7, 8) "
                            "ORDER BY ID, SEQUENCE) GROUP BY ID;"),
              "7|0,1,2,3,5\n8|0,1,2,3\n");
}

// A SEQUENCE held twice (a damaged table): of the rows under the repeated
// vertex's SEQUENCE only the one repeating the first vertex goes.
TEST_F(ThemeCheck, ASequenceHeldTwiceLosesOnlyTheRepeat) {
    OpenFaults();
    KeepSoundObjects();
    // 8: a triangle closed again, then a vertex of its own under the same SEQUENCE.
    double lon = 0, lat = 0;
    // The row is inserted directly, so map point (35, 25) is first turned into the longitude and
    // latitude the table stores; 17 digits keep it exact enough to come back as the same point.
    mapGetDatabase()->MapToLonLat(35, 25, lon, lat);
    char other[160];
    std::snprintf(other, sizeof other, "INSERT INTO Lots_Crd VALUES (8, 4, %.17g, %.17g, 0, 0);", lon, lat);
    // SEQUENCE 4 now holds both (30, 10), the repeat of the first vertex, and (35, 25). Deleting
    // by ID and SEQUENCE alone would take both and leave rows 0 to 3.
    ProjectSqlite(Object("Lots", 8, 40, 12, {30, 10, 50, 10, 40, 20, 30, 10}) + other);
    m_lots->ReGraphicIndex();
    m_lots->KillCacheFile();
    Run("Lots", "OWNER", {CheckDlg::kClosure});
    EXPECT_EQ(Lines(), Report({"  Coordinate records closure check", "",
                               "  Attribute record owner 8 (GG_ID = 8): Bad closure coordinate (deleted)", ""}));
    EXPECT_EQ(ProjectSqlite(
                  "SELECT group_concat(SEQUENCE) FROM (SELECT * FROM Lots_Crd WHERE ID = 8 ORDER BY SEQUENCE);"),
              "0,1,2,3,4\n");
    int count = 0;
    // Read back through the theme, the polygon has four vertices stored as x, y pairs, so the
    // fourth sits at slots 6 and 7. Finding (35, 25) there proves which of the two rows survived,
    // which the SEQUENCE list cannot tell.
    ASSERT_EQ(m_lots->GetPolygonByID(8, count), 1);
    ASSERT_EQ(count, 4);
    EXPECT_NEAR(m_lots->GetpPolyHold()[6], 35, 1e-6);
    EXPECT_NEAR(m_lots->GetpPolyHold()[7], 25, 1e-6);
}

}  // namespace
