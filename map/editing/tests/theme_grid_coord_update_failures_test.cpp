// The geometry update's refusals and failures: what stops the command before
// any change, the database failing half-way through an object's new rows
// (the old rows stay, and the user is told so), and the stores whose
// refusal the run goes on past.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coord_update_fixture.h"
#include "map/database/recordset_generic.h"

namespace {

class CoordUpdateFailures : public CoordUpdateTest {
protected:
    std::string Dump(const std::string& theme) const {
        return Sqlite("SELECT * FROM " + theme + "_Crd ORDER BY ID, SEQUENCE; SELECT * FROM " + theme +
                      "_Atr ORDER BY GG_ID;");
    }
};

TEST_F(CoordUpdateFailures, WhatStopsTheCommandBeforeAnyChange) {
    struct tCase {
        const char* what;
        const char* theme;
        const char* before;  // sqlite3 statements before the browser opens
        const char* after;   // and after
        const char* undo;    // at the end
        std::vector<ModalAnswer> answers;
        std::vector<std::string> messages;  // the command's own, the last ones shown
    };
    const tCase cases[] = {
        {"no record set",
         "Wells",
         "ALTER TABLE Wells_Atr RENAME TO Wells_Gone;",
         "",
         "ALTER TABLE Wells_Gone RENAME TO Wells_Atr;",
         {},
         {"Table is not open"}},
        {"a theme over a view", kView, "", "", "", {}, {"Cannot edit non-table themes"}},
        {"the dialog cancelled", "Wells", "", "", "", {{IDCANCEL, ""}}, {}},
        {"nothing to update, then cancelled",
         "Wells",
         "",
         "",
         "",
         {{IDOK, "uncheck 3130; uncheck 3133"}, {IDOK, ""}, {IDCANCEL, ""}},
         {"You must select something to do"}},
        {"no prompt field chosen", "Wells", "", "", "", {{IDOK, ""}, {IDCANCEL, ""}}, {}},
        {"a prompt field the record set lacks",
         "Wells",
         "",
         "ALTER TABLE Wells_Atr ADD DEPTH DOUBLE;",
         "ALTER TABLE Wells_Atr DROP COLUMN DEPTH;",
         {{IDOK, ""}, {IDOK, "select 3114 DEPTH"}},
         {"CoordUpdate: Field DEPTH is not in the records of table Wells_Atr"}},
        {"no coordinate table",
         "Wells",
         "",
         "ALTER TABLE Wells_Crd RENAME TO Wells_Gone;",
         "ALTER TABLE Wells_Gone RENAME TO Wells_Crd;",
         // The dialog's largest ID is read from the missing table first.
         {{IDOK, ""}, {IDOK, ""}, {IDOK, "select 3114 OWNER"}},
         {"S1000  [SQLite]no such table: Wells_Crd (1)",
          "CoordUpdate: Unable to open table Wells_Crd for theme Wells"}},
        {"the key field gone",
         "Wells",
         "",
         "ALTER TABLE Wells_Atr RENAME COLUMN GG_ID TO GONE;",
         "ALTER TABLE Wells_Atr RENAME COLUMN GONE TO GG_ID;",
         {{IDOK, ""}, {IDOK, ""}, {IDOK, "select 3114 OWNER"}},
         {"S1000  [SQLite]no such column: GG_ID (1)", "Can't requery attribute table Wells_Atr"}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kept = Dump("Wells");
        Sqlite(c.before);
        CThemeGridDlg& browser = Browse(c.theme);
        Sqlite(c.after);
        // The chooser's fields come from the project's table list.
        mapGetDatabase()->FillTablesArray(0);
        uiClearAnswers();
        for (const ModalAnswer& answer : c.answers)
            uiQueueAnswer(answer.result, answer.text);
        const tRun run = Play(browser, {});
        EXPECT_TRUE(Asked(run).empty());
        const std::vector<std::string> shown = Messages();
        ASSERT_GE(shown.size(), c.messages.size());
        EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<long>(c.messages.size()), shown.end()),
                  c.messages)
            << ::testing::PrintToString(shown);
        EXPECT_TRUE(browser.IsWindowVisible());
        EXPECT_TRUE(browser.RecordSet() == nullptr || browser.RecordSet()->m_strFilter.empty());
        mapCloseThemeGridDlg();
        Sqlite(c.undo);
        Reset("Wells");
        EXPECT_EQ(Dump("Wells"), kept);
    }
}

// Only the boundary is entered, so that nothing is stored before the new
// rows: a failure in their transaction leaves exactly the old rows, says
// so, and ends the run.
TEST_F(CoordUpdateFailures, AFailureHalfWayThroughTheNewRowsLeavesTheOldOnes) {
    constexpr const char* kUnchanged = "\nNothing was changed: object 1 keeps its old coordinates.";
    struct tCase {
        const char* what;
        const char* trigger;
        std::vector<std::string> told;  // each in the last message
    };
    const tCase cases[] = {
        {"the third new row refused",
         "CREATE TRIGGER refused BEFORE INSERT ON Parcels_Crd WHEN NEW.ID = 1 AND NEW.SEQUENCE = 3 "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
         {"CoordUpdate: Unable to store coordinates in table Parcels_Crd for theme Parcels: ", "disk full",
          kUnchanged}},
        // A row left by the deletion that the table cannot be read with.
        {"the table not reopened after the deletion",
         "CREATE TRIGGER refused AFTER DELETE ON Parcels_Crd WHEN OLD.ID = 1 AND OLD.SEQUENCE = 0 "
         "BEGIN INSERT INTO Parcels_Crd VALUES (1, 0, 0, 0, 1099511627776, 0); END;",
         {"CoordUpdate: Unable to reopen table Parcels_Crd for theme Parcels\n", kUnchanged}},
        {"the deletion refused",
         "CREATE TRIGGER refused BEFORE DELETE ON Parcels_Crd BEGIN SELECT RAISE(ABORT, 'kept'); END;",
         {"CoordUpdate: Unable to delete the coordinates of object 1\n", kUnchanged}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sqlite(c.trigger);
        const std::string kept = Dump("Parcels");
        CThemeGridDlg& browser = Browse("Parcels");
        const tRun run =
            Run(browser, "uncheck 3130", "OWNER", {At(-100, -20), At(0, -20), At(0, 50), kDone, kDone});
        EXPECT_EQ(Dump("Parcels"), kept);
        EXPECT_EQ(Asked(run), std::vector<std::string>{"Enter new boundary for OWNER = owner 1 (id 1)"});
        const std::vector<std::string> shown = Messages();
        ASSERT_FALSE(shown.empty());
        for (const std::string& part : c.told)
            EXPECT_NE(shown.back().find(part), std::string::npos) << shown.back();
        EXPECT_TRUE(browser.IsWindowVisible());
        EXPECT_FALSE(browser.PendingGraphicUpdate());
        mapCloseThemeGridDlg();
        Sqlite("DROP TRIGGER refused;");
        Reset("Parcels");
    }
}

// The reference point is stored before the new rows: when their transaction
// fails, it alone stays written, and the user is told so rather than that
// nothing changed.
TEST_F(CoordUpdateFailures, AFailureAfterTheReferencePointTellsItStaysStored) {
    struct tCase {
        const char* what;
        int id;
        const char* sql;  // before the browser opens
        std::vector<tStep> steps;
        const char* points;  // the object's rows afterwards
    };
    const tCase cases[] = {
        {"a record without coordinates",
         3,
         "INSERT INTO Parcels_Atr (GG_ID, PREV_PART, OWNER) VALUES (3, 0, 'owner 3');",
         {At(-30, -70), At(-50, -90), At(-10, -90), At(-30, -60), kDone},
         "(-30 -70)"},
        {"an object with rows",
         1,
         "",
         {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), kDone},
         "(-50 10) (-110 -10) (-10 -10) (-10 60) (-110 60)"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sqlite(std::string(c.sql) + "CREATE TRIGGER refused BEFORE INSERT ON Parcels_Crd WHEN NEW.ID = " +
               std::to_string(c.id) + " AND NEW.SEQUENCE = 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        Index(*m_parcels, kArea);
        CThemeGridDlg& browser = Browse("Parcels");
        browser.Grid().SetFocusCell(c.id, 1);
        std::vector<tStep> steps = c.steps;
        steps.push_back(kDone);
        const tRun run = Run(browser, "", "OWNER", steps);
        EXPECT_EQ(Points("Parcels", c.id), c.points) << ::testing::PrintToString(Asked(run));
        const std::vector<std::string> shown = Messages();
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown.back().find("disk full"), std::string::npos) << shown.back();
        EXPECT_NE(shown.back().find("\nOnly the new reference point of object " + std::to_string(c.id) +
                                    " was stored; its other coordinates are as they were."),
                  std::string::npos)
            << shown.back();
        EXPECT_EQ(shown.back().find("Nothing was changed"), std::string::npos) << shown.back();
        mapCloseThemeGridDlg();
        Sqlite("DROP TRIGGER refused;");
        Reset("Parcels");
    }
}

// A refused reference row or attribute record keeps its old values, is
// reported by the database's own words, and the run goes on.
TEST_F(CoordUpdateFailures, ARefusedStoreOfTheReferenceRowOrTheRecordIsToldAndTheRunGoesOn) {
    struct tCase {
        const char* what;
        const char* trigger;
        const char* points;
        const char* measures;
    };
    const tCase cases[] = {
        {"the reference row",
         "CREATE TRIGGER refused BEFORE UPDATE OF LONGITUDE ON Parcels_Crd BEGIN SELECT RAISE(ABORT, 'no "
         "moves'); END;",
         "(-60 20) (-100 -20) (0 -20) (0 50)", "3500.0|292.066\n"},
        {"the attribute record",
         "CREATE TRIGGER refused BEFORE UPDATE ON Parcels_Atr BEGIN SELECT RAISE(ABORT, 'no moves'); END;",
         "(-50 10) (-100 -20) (0 -20) (0 50)", "NULL|NULL\n"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sqlite(c.trigger);
        CThemeGridDlg& browser = Browse("Parcels");
        const tRun run =
            Run(browser, "", "OWNER", {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), kDone, kDone});
        EXPECT_EQ(Points("Parcels", 1), c.points);
        EXPECT_EQ(Sqlite("SELECT AREA, PERIM FROM Parcels_Atr WHERE GG_ID = 1;"), c.measures);
        EXPECT_EQ(Asked(run).back(), "Enter new reference point for OWNER = owner 2 (id 2)");
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown.front().find("no moves"), std::string::npos) << shown.front();
        mapCloseThemeGridDlg();
        Sqlite("DROP TRIGGER refused;");
        Reset("Parcels");
    }
}

}  // namespace
