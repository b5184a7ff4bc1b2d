// Merging one theme into another over a real project: the objects arrive
// under new IDs with their coordinate rows, values as the field types hold
// them; the secondary theme is left alone, and a structure that differs or a
// row refused part way leaves the primary theme as sqlite3 saw it before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/analysis/merge_themes.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "message_texts.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "themes_row.h"

namespace {

const std::string kLongNote = std::string(1500, 'n') + " end";

// Mains and Spurs, line themes of one attribute structure but for the text
// field, CHAR in one and TEXT (varying) in the other under another name.
std::string MergeProject() {
    const std::string coordinates =
        "([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK SHORT);";
    const std::string attributes =
        "(GG_ID LONG, PREV_PART LONG, %s, LAID DATETIME, DIAM SHORT, FLOW SINGLE, COST DOUBLE, NOTE "
        "LONGTEXT);";
    auto table = [&](const std::string& name, const std::string& text) {
        std::string fields = attributes;
        fields.replace(fields.find("%s"), 2, text);
        return "CREATE TABLE " + name + "_Crd " + coordinates + "CREATE TABLE " + name + "_Atr " + fields +
               ThemesRow(name, kLineTheme, name + "_Crd", name + "_Atr");
    };
    return table("Mains", "NAME CHAR(12)") + table("Spurs", "LABEL TEXT(16)") +
           "INSERT INTO Mains_Atr VALUES (1, 0, 'North', '2001-02-03 04:05:06', 300, 1.5, 10.25, 'main 1');"
           "INSERT INTO Mains_Atr VALUES (2, 0, 'South', '2002-03-04 05:06:07', 250, 2.5, 20.5, 'main 2');"
           "INSERT INTO Mains_Crd VALUES (1, 0, 19.5, -33.9, 0, 0), (1, 1, 19.5, -33.9, 0, 0),"
           " (1, 2, 19.51, -33.91, 0, 0), (2, 0, 19.52, -33.92, 0, 0), (2, 1, 19.52, -33.92, 0, 0),"
           " (2, 2, 19.53, -33.93, 0, 0),"
           // A coordinate row without its attribute row: the largest ID is the greater of both tables'.
           " (3, 0, 19.54, -33.94, 0, 0);"
           // Spur 2 clashes with main 2; its text has trailing blanks and its date was never set.
           "INSERT INTO Spurs_Atr VALUES (2, 0, 'Pump lane   ', '0000-00-00 00:00:00', -150, 12.5, "
           "-1234567.890625, '" +
           kLongNote +
           "   ');"
           "INSERT INTO Spurs_Atr VALUES (7, 1, 'Ridge', '2019-03-04 05:06:07', 90, 0.25, 3.5, 'short  ');"
           "INSERT INTO Spurs_Crd VALUES (7, 1, 19.61, -33.61, 0, 0), (2, 0, 19.6, -33.6, 0, 0),"
           " (2, 1, 19.6, -33.6, 0, 0), (2, 2, 19.62, -33.62, 0, 0), (7, 0, 19.61, -33.61, 0, 0);";
}

class MergeThemesTest : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        OpenProject(MergeProject() + m_extra);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }

    void Merge(const std::string& primary, const std::string& secondary) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "select 3031 " + primary);
        uiQueueAnswer(IDOK, "select 3031 " + secondary);
        mapMergeThemes();
    }
    std::string Rows(const std::string& theme) const {
        return ProjectSqlite("SELECT * FROM " + theme +
                             "_Atr ORDER BY GG_ID;"
                             "SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM " +
                             theme + "_Crd ORDER BY ID, SEQUENCE;");
    }
    static bool Told(const std::string& text) {
        for (const std::string& message : MessageTexts())
            if (message == text)
                return true;
        return false;
    }

    std::string m_extra;
};

TEST_F(MergeThemesTest, ObjectsArriveUnderNewIDsWithTheirCoordinatesAndValues) {
    const std::string spurs = Rows("Spurs");
    Merge("Mains", "Spurs");
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, PREV_PART, '[' || NAME || ']', LAID, DIAM, FLOW, COST, "
                            "length(NOTE), substr(NOTE, -5) FROM Mains_Atr WHERE GG_ID > 2 ORDER BY GG_ID;"),
              "4|0|[Pump lane]|1900-01-01 00:00:00.000|-150|12.5|-1234567.890625|1504|n end\n"
              "5|1|[Ridge]|2019-03-04 05:06:07.000|90|0.25|3.5|5|short\n");
    EXPECT_EQ(ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Mains_Crd WHERE ID > 3 "
                            "ORDER BY ID, SEQUENCE;"),
              "4|0|19.6|-33.6\n4|1|19.6|-33.6\n4|2|19.62|-33.62\n5|0|19.61|-33.61\n5|1|19.61|-33.61\n");
    EXPECT_EQ(Rows("Spurs"), spurs);
    // The primary theme indexed anew: its extents take in the spurs.
    const CTheme* mains = mapGetDatabase()->GetThemeByName("Mains");
    ASSERT_NE(mains, nullptr);
    EXPECT_DOUBLE_EQ(mains->Extents.right, 19.62);
    EXPECT_DOUBLE_EQ(mains->Extents.bottom, -33.94);
    EXPECT_NE(ProjectSqlite("SELECT COUNT(*) FROM Mains_Crd WHERE ID = 4 AND STARTMASK <> 0;"), "0\n");

    // Again: the same objects once more, numbered on.
    Merge("Mains", "Spurs");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME FROM Mains_Atr WHERE GG_ID > 5 ORDER BY GG_ID;"
                            "SELECT DISTINCT ID FROM Mains_Crd WHERE ID > 5 ORDER BY ID;"),
              "6|Pump lane\n7|Ridge\n6\n7\n");
    EXPECT_EQ(Rows("Spurs"), spurs);
}

TEST_F(MergeThemesTest, CancelAtEitherChooserChangesNothing) {
    const std::string before = Rows("Mains");
    uiQueueAnswer(IDCANCEL);
    mapMergeThemes();
    uiQueueAnswer(IDOK, "select 3031 Mains");
    uiQueueAnswer(IDCANCEL);
    mapMergeThemes();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Rows("Mains"), before);
}

// Themes beside Mains and Spurs whose tables cannot be merged: one over
// Mains' own tables, one whose coordinate table is gone, and attribute
// tables of another structure.
std::string Unmergeable() {
    auto theme = [](const std::string& name, const std::string& fields) {
        return "CREATE TABLE " + name +
               "_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK "
               "SHORT);CREATE TABLE " +
               name + "_Atr " + fields + ThemesRow(name, kLineTheme, name + "_Crd", name + "_Atr");
    };
    auto fields = [](const std::string& diam, const std::string& cost) {
        return "(GG_ID LONG, PREV_PART LONG, NAME CHAR(12), LAID DATETIME, DIAM " + diam + ", FLOW SINGLE, " +
               cost + " DOUBLE, NOTE LONGTEXT);";
    };
    return ThemesRow("Mains Again", kLineTheme, "Mains_Crd", "Mains_Atr") +
           theme("Lost", fields("SHORT", "COST")) +
           theme("Narrow", "(GG_ID LONG, PREV_PART LONG, NAME CHAR(12));") +
           theme("Priced", fields("SHORT", "PRICE")) + theme("Wide", fields("LONG", "COST"));
}

class MergeRefusedTest : public MergeThemesTest {
protected:
    MergeRefusedTest() { m_extra = Unmergeable(); }
};

TEST_F(MergeRefusedTest, EachReasonIsToldAndNothingChanges) {
    struct Case {
        const char* primary;
        const char* secondary;
        const char* message;
    };
    const Case cases[] = {
        {"Mains", "Mains", "The same table was selected as both primary and secondary table"},
        {"Mains", "Mains Again", "The same table was selected as both primary and secondary table"},
        {"Mains", "Lost", "Unable to open secondary coordinate table"},
        {"Lost", "Mains", "Unable to open primary coordinate table"},
        {"Mains", "Narrow",
         "Attribute table column count mismatch!\nThe tables must have identical structures"},
        {"Mains", "Priced", "Field definition mismatch found on primary field COST vs secondary field PRICE"},
        {"Mains", "Wide", "Field definition mismatch found on primary field DIAM vs secondary field DIAM"},
    };
    ASSERT_EQ(mapGetDatabase()->ExecSQL("DROP TABLE Lost_Crd"), 1);
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    const std::string before = Rows("Mains") + ProjectSqlite("SELECT * FROM Lost_Atr;");
    for (const Case& c : cases) {
        Merge(c.primary, c.secondary);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.primary << " " << c.secondary;
        EXPECT_EQ(Rows("Mains") + ProjectSqlite("SELECT * FROM Lost_Atr;"), before) << c.secondary;
    }
}

// A row the database refuses half-way (a trigger of the primary's tables):
// the box, and nothing of the merge stays, whichever way the refusal ends
// the statement or the transaction.
TEST_F(MergeThemesTest, ARowRefusedHalfWayLeavesThePrimaryAsItWas) {
    struct Case {
        const char* trigger;
        const char* message;
    };
    const Case cases[] = {
        {"BEFORE INSERT ON Mains_Atr WHEN NEW.GG_ID = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "Error copying attribute data to primary table"},
        {"BEFORE INSERT ON Mains_Atr WHEN NEW.GG_ID = 5 BEGIN SELECT RAISE(ROLLBACK, 'refused'); END",
         "Error copying attribute data to primary table"},
        {"BEFORE INSERT ON Mains_Crd WHEN NEW.ID = 5 AND NEW.SEQUENCE = 1 BEGIN SELECT RAISE(ABORT, "
         "'refused'); "
         "END",
         "Error copying coordinate data to primary table"},
    };
    const std::string before = Rows("Mains");
    for (const Case& c : cases) {
        ProjectSqlite(std::string("CREATE TRIGGER Refuse ") + c.trigger + ";");
        Merge("Mains", "Spurs");
        EXPECT_TRUE(Told(c.message)) << c.trigger;
        EXPECT_EQ(Rows("Mains"), before) << c.trigger;
        ProjectSqlite("DROP TRIGGER Refuse;");
    }
    // The connection is left fit for the next merge.
    Merge("Mains", "Spurs");
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM Mains_Atr;"), "4\n");
}

// A primary without objects: its largest ID is 0 and the new ones start at 1.
class MergeIntoEmptyTest : public MergeThemesTest {
protected:
    void SetUp() override {
        m_extra =
            "CREATE TABLE Empty_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK "
            "SHORT, ENDMASK SHORT);"
            "CREATE TABLE Empty_Atr (GG_ID LONG, PREV_PART LONG, NAME CHAR(12), LAID DATETIME, DIAM SHORT, "
            "FLOW SINGLE, COST DOUBLE, NOTE LONGTEXT);" +
            ThemesRow("Empty", kLineTheme, "Empty_Crd", "Empty_Atr");
        MergeThemesTest::SetUp();
    }
};

TEST_F(MergeIntoEmptyTest, NewObjectsAreNumberedFromOne) {
    Merge("Empty", "Spurs");
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME FROM Empty_Atr ORDER BY GG_ID;"
                            "SELECT DISTINCT ID FROM Empty_Crd ORDER BY ID;"),
              "1|Pump lane\n2|Ridge\n1\n2\n");
}

// Tables keyed by a column of another name than GG_ID: the primary's largest
// ID cannot be read. Numbering from 1 would give the new objects the IDs of
// the primary's own; the merge is refused instead.
class MergeUnreadableLargestTest : public MergeThemesTest {
protected:
    void SetUp() override {
        const std::string coordinates =
            "([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK SHORT);";
        for (const char* name : {"Pipes", "Ducts"})
            m_extra += std::string("CREATE TABLE ") + name + "_Crd " + coordinates + "CREATE TABLE " + name +
                       "_Atr (KEY_NO LONG, NAME CHAR(12));" +
                       ThemesRow(name, kLineTheme, std::string(name) + "_Crd", std::string(name) + "_Atr");
        m_extra +=
            "INSERT INTO Pipes_Atr VALUES (1, 'a'), (2, 'b');"
            "INSERT INTO Pipes_Crd VALUES (1, 0, 19.5, -33.9, 0, 0), (1, 1, 19.51, -33.91, 0, 0),"
            " (2, 0, 19.52, -33.92, 0, 0), (2, 1, 19.53, -33.93, 0, 0);"
            "INSERT INTO Ducts_Atr VALUES (5, 'c');"
            "INSERT INTO Ducts_Crd VALUES (5, 0, 19.6, -33.6, 0, 0), (5, 1, 19.61, -33.61, 0, 0);";
        MergeThemesTest::SetUp();
    }
};

TEST_F(MergeUnreadableLargestTest, NoObjectTakesAnIDThePrimaryHolds) {
    const std::string before = ProjectSqlite("SELECT * FROM Pipes_Atr; SELECT * FROM Pipes_Crd;");
    Merge("Pipes", "Ducts");
    EXPECT_EQ(ProjectSqlite("SELECT KEY_NO FROM Pipes_Atr GROUP BY KEY_NO HAVING count(*) > 1;"
                            "SELECT ID, SEQUENCE FROM Pipes_Crd GROUP BY ID, SEQUENCE HAVING count(*) > 1;"),
              "");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Pipes_Atr; SELECT * FROM Pipes_Crd;"), before);
}

}  // namespace
