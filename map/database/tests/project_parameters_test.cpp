/*
 * Checks how a map project's settings are stored in the one row of its GGData table, compared with
 * the project on opening and, if the user agrees, taken back from the row into the project. Each
 * test gets a database file made by sqlite3, an ODBC source for it and a project file with known
 * settings; the code under test works through the ODBC connection while sqlite3 changes or reads
 * the same file from outside. After a change of tables from outside the database has to be opened
 * again, since its table list is read on opening. The later tests cover transactions: a row
 * written inside one is kept or undone with it, and a failed write must leave the old row in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/database/map_transaction.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map_project_fixture.h"
#include "odbc_fixture.h"
#include "platform/odbc/odbc_database.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "project_parameters.h"

namespace {

// GGData and Themes as a map project holds them, made by the sqlite3 program.
constexpr const char* kStandardTables =
    "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, "
    "Drawing CHAR(254), Datum LONG, Projection LONG, SouthHemi LONG, [LO] LONG, LatOrigin LONG, "
    "ScaleFactor DOUBLE, FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, "
    "MaxLon DOUBLE, MaxLat DOUBLE);"
    "CREATE TABLE Themes (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), "
    "AttributeDataTable CHAR(254), TableOfRangeTables CHAR(254), SQLTableIndex LONG, AttribKeyName CHAR(32), "
    "MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, NumAttribRows LONG, NumCoordRows LONG);";

// What the sqlite3 program reads of the row: texts as they are, numbers
// exactly (doubles as ieee754()).
constexpr const char* kRowAsSqlite =
    "SELECT Description, ieee754(DBVersion), ieee754(HCoord), ieee754(VCoord), Drawing, Datum, Projection, "
    "SouthHemi, LO, LatOrigin, ieee754(ScaleFactor), ieee754(FalseEasting), ieee754(FalseNorthing), "
    "ieee754(MinLon), ieee754(MinLat), ieee754(MaxLon), ieee754(MaxLat) FROM GGData;";

// Hemisphere and the SouthHemi column run opposite ways: the "0" here is stored as SouthHemi 1,
// and a stored 0 comes back to the project as Hemisphere 1.
const MapProjectFiles::Keys kHarbour = {{"JobTitle", "Harbour extension"},
                                        {"Drawing", "Harbour.drg"},
                                        {"Datum", "49"},
                                        {"Projection", "0"},
                                        {"Hemisphere", "0"},
                                        {"PrimeMeridian", "31"},
                                        {"LatitudeOrigin", "-12"},
                                        {"MeridianScale", "0.9996"},
                                        {"FalseEasting", "1234.5"},
                                        {"FalseNorthing", "-250.125"}};

// The project and the database are separate members: a test can open other project settings while
// the database stays connected, and so make the two disagree.
class ProjectParameters : public OdbcFixture {
protected:
    // The order matters: the tables must exist before the source is opened, and the project's
    // settings are in place before the database connects.
    void SetUp() override {
        Sqlite("map.sqlite", kStandardTables);
        // A name of its own per test: the driver manager keeps what it read
        // of a source for a while, and each test's file is another.
        static int sources = 0;
        m_dsn = AddSource("MapParameters" + std::to_string(++sources), "map.sqlite");
        project.Open(kHarbour);
        Reopen();
    }
    void TearDown() override { database.Close(); }

    // Connected again, the table list read afresh (after sqlite3 changed it).
    void Reopen() {
        // Closed first, since the tests also call this with the database open. The messages are
        // cleared last, so that whatever opening reported is not counted among a test's own.
        database.Close();
        ASSERT_NE(database.Open(m_dsn.c_str(), 0), 0);
        uiClearAnswers();
    }
    std::string SqliteRow() const { return Sqlite("map.sqlite", kRowAsSqlite); }
    // Caption and text are joined as "Error: Unable to read project table", so one comparison
    // checks the wording, the number and the order of the boxes shown.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            texts.push_back(r.caption + ": " + r.text);
        return texts;
    }

    // The row as kRowAsSqlite reads it.
    static std::string Sqlite3Row(const GGDataRow& r) {
        // Doubles are compared through their exact ieee754 form, not as rounded decimals, so a
        // value changed in its last bit on the way to the file fails the test.
        auto real = [](double v) { return Ieee754(v); };
        std::string row = r.description + "|" + real(r.version) + "|" + real(r.hCoord) + "|" +
                          real(r.vCoord) + "|" + r.drawing;
        // The order of fields has to follow the SELECT in kRowAsSqlite, as the two rows are
        // compared as plain text with "|" between the values.
        for (int v : {r.datum, r.projection, r.southHemi, r.lo, r.latOrigin})
            row += "|" + std::to_string(v);
        // Left, bottom, right, top is the order of the columns MinLon, MinLat, MaxLon, MaxLat.
        for (double v : {r.scaleFactor, r.falseEasting, r.falseNorthing, r.extents.left, r.extents.bottom,
                         r.extents.right, r.extents.top})
            row += "|" + real(v);
        // The sqlite3 program ends each row with a line break, so a second row in GGData would
        // also make the texts differ.
        return row + "\n";
    }

    std::string m_dsn;
    MapProjectFiles project;
    CVLDatabase database;
};

TEST_F(ProjectParameters, TheRowWrittenIsTheProjectsAsSqlite3AndTheTableReadItBack) {
    EXPECT_EQ(database.WriteGGData(), 1);
    EXPECT_EQ(database.WriteGGData(), 1);  // replaced, not added
    // Version, grid coordinates and extents are not set here: the defaults of GGDataRow are what
    // the database is expected to write for them.
    GGDataRow expected;
    expected.description = "Harbour extension";
    expected.drawing = "Harbour.drg";
    expected.datum = 49;
    expected.projection = 0;
    expected.southHemi = 1;
    expected.lo = 31;
    expected.latOrigin = -12;
    expected.scaleFactor = 0.9996;
    expected.falseEasting = 1234.5;
    expected.falseNorthing = -250.125;
    // No spatial index in this layer: the empty rectangle.
    EXPECT_EQ(SqliteRow(), Sqlite3Row(expected));

    CVLTable* table = nullptr;
    // Asked for in lower case although the table was created as GGData: the lookup must not depend
    // on case.
    ASSERT_GE(database.GetTableByName("ggdata", &table), 0);
    void* cursor = table->InitReadRow("", "*");
    ASSERT_NE(cursor, nullptr);
    ASSERT_GE(table->ReadRow(cursor), 0);
    // The values are copied out of the table's buffers while the cursor is still open; only then
    // is the read closed.
    const GGDataRow read = GGDataRowOfBuffers(*table);
    table->CloseRead(cursor);
    EXPECT_EQ(read.description, expected.description);
    EXPECT_EQ(read.version, 3.2);
    EXPECT_EQ(read.hCoord, 0.0);
    EXPECT_EQ(read.vCoord, 0.0);
    EXPECT_EQ(read.drawing, expected.drawing);
    EXPECT_EQ(read.datum, 49);
    EXPECT_EQ(read.projection, 0);
    EXPECT_EQ(read.southHemi, 1);
    EXPECT_EQ(read.lo, 31);
    EXPECT_EQ(read.latOrigin, -12);
    EXPECT_EQ(read.scaleFactor, 0.9996);
    EXPECT_EQ(read.falseEasting, 1234.5);
    EXPECT_EQ(read.falseNorthing, -250.125);
    // An empty rectangle is stored inside out: its left edge lies above any real coordinate and
    // its top below any, so it cannot be mistaken for an area.
    EXPECT_EQ(read.extents.left, 9.9e100);
    EXPECT_EQ(read.extents.top, -9.9e100);

    // The row just written has to pass the comparison made on opening, with no message and no
    // question.
    EXPECT_EQ(database.ReadGGData(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectParameters, AProjectWithoutSettingsWritesAndComparesTheDefaults) {
    // Replaces the settings opened in SetUp, so each value written below is a default and not one
    // of kHarbour's.
    project.Open({});
    ASSERT_EQ(database.WriteGGData(), 1);
    EXPECT_EQ(Sqlite("map.sqlite",
                     "SELECT Description, Drawing, Datum, Projection, SouthHemi, LO, LatOrigin, "
                     "ScaleFactor, FalseEasting, FalseNorthing FROM GGData;"),
              "|<none>|45|0|1|19|0|0.0|0.0|0.0\n");
    // Writing and comparing must fall back to the same defaults. If they differed, a project that
    // never stored its settings would be refused by its own row.
    EXPECT_EQ(database.ReadGGData(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectParameters, AStoredRowOfAnotherVersionOrSettingIsRefusedWithItsMessage) {
    // For the settings, "Should be" gives the value in the row and "Value read" the project's:
    // with Datum changed to 186 the text says 186, then 49. For the version, "Should be" is the
    // program's 3.2 and "Value read" the row's 3.1. The second case changes two settings but
    // expects one message, as the check stops at the first difference. The scale factor
    // 0.99960000000001 is only 1e-14 off and passes; 0.9997 is 1e-4 off and does not.
    const struct {
        const char* change;
        const char* message;  // empty: the project opens
    } cases[] = {
        {"UPDATE GGData SET DBVersion = 3.1", "Database version mismatch.\nShould be: 3.2\nValue read: 3.1"},
        {"UPDATE GGData SET Datum = 186, Projection = 1",
         "Datum setting mismatch.\nShould be: 186\nValue read: 49"},
        {"UPDATE GGData SET Projection = -1", "Projection setting mismatch.\nShould be: -1\nValue read: 0"},
        {"UPDATE GGData SET SouthHemi = 0", "Hemisphere setting mismatch.\nShould be: 0\nValue read: 1"},
        {"UPDATE GGData SET LO = 29", "Prime Meridian setting mismatch.\nShould be: 29\nValue read: 31"},
        {"UPDATE GGData SET LatOrigin = 12",
         "Latitude Origin setting mismatch.\nShould be: 12\nValue read: -12"},
        {"UPDATE GGData SET ScaleFactor = 0.99960000000001", ""},  // within 1e-12 of the project's
        {"UPDATE GGData SET ScaleFactor = 0.9997",
         "Meridian Scale setting mismatch.\nShould be: 0.99970\nValue read: 0.99960"},
        {"UPDATE GGData SET FalseEasting = 1234.25",
         "False Easting setting mismatch.\nShould be: 1234.25000\nValue read: 1234.50000"},
        {"UPDATE GGData SET FalseNorthing = 250.125",
         "False Northing setting mismatch.\nShould be: 250.12500\nValue read: -250.12500"},
        {"DELETE FROM GGData", "Unable to read project table"},
    };
    // A point database in the project: a mismatch refuses without asking.
    project.Open([] {
        // A copy, because kHarbour is constant and shared by the other tests; only this project
        // gets the extra key.
        MapProjectFiles::Keys keys = kHarbour;
        keys.emplace_back("Quorvale", "Harbour.dtm");
        return keys;
    }());
    for (const auto& c : cases) {
        // Each case starts from a matching row again; otherwise the change of the case before
        // would be the first mismatch found.
        ASSERT_EQ(database.WriteGGData(), 1);
        EXPECT_EQ(Sqlite("map.sqlite", std::string(c.change) + ";"), "");
        uiClearAnswers();
        // No answer is queued for a question: with the point database present the only box is the
        // error, and the result is 0 at once.
        EXPECT_EQ(database.ReadGGData(), c.message[0] ? 0 : 1) << c.change;
        EXPECT_EQ(Messages(), c.message[0] ? std::vector<std::string>{std::string("Error: ") + c.message}
                                           : std::vector<std::string>{})
            << c.change;
    }
}

TEST_F(ProjectParameters, ATableOfAnotherLayoutIsRefusedBeforeItsRowIsRead) {
    // Three ways to differ from the 17 columns expected. The first changes only the case of one
    // letter, so column names are compared exactly; the second has too few columns and counts as
    // very old; the third has one too many. The last text ends without a full stop, which tells it
    // apart from the first.
    const struct {
        const char* change;
        const char* message;
    } cases[] = {
        {"ALTER TABLE GGData RENAME COLUMN HCoord TO Hcoord",
         "Invalid version of a MAP project.\nYou will need to recreate your database."},
        {"DROP TABLE GGData; CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, Drawing "
         "CHAR(254))",
         "Very old version of a MAP project.\nYou will need to recreate your database."},
        {"ALTER TABLE GGData ADD COLUMN Extra LONG",
         "Invalid version of a MAP project.\nYou will need to recreate your database"},
    };
    for (const auto& c : cases) {
        Sqlite("map.sqlite", "DROP TABLE GGData;");
        Sqlite("map.sqlite", kStandardTables);  // Themes is there already: only GGData made anew
        // The database must see the standard layout before WriteGGData can fill it. The second
        // Reopen below makes it see the changed one; without that the check would run on the old
        // list of columns.
        Reopen();
        ASSERT_EQ(database.WriteGGData(), 1);
        EXPECT_EQ(Sqlite("map.sqlite", std::string(c.change) + ";"), "");
        Reopen();
        EXPECT_EQ(database.ReadGGData(), 0) << c.change;
        EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Error: ") + c.message}) << c.change;
    }
}

TEST_F(ProjectParameters, DifferentSettingsAreTakenIntoTheProjectWhenTheUserSaysYes) {
    ASSERT_EQ(database.WriteGGData(), 1);
    Sqlite("map.sqlite",
           "UPDATE GGData SET Datum = 186, SouthHemi = 0, LO = 29, LatOrigin = 5, "
           "ScaleFactor = 0.99995, FalseEasting = 500000.12345, FalseNorthing = 10000000;");
    // Kept to show that answering No leaves the project file exactly as it was.
    const std::string before = project.Text();
    uiQueueAnswer(IDOK);  // the mismatch's error box, then the question
    uiQueueAnswer(IDNO);
    EXPECT_EQ(database.ReadGGData(), 0);
    // Without a point database in the project a mismatch brings two boxes: the error naming the
    // first difference, then the offer to update. With No the result is still 0.
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Datum setting mismatch.\nShould be: 186\nValue read: 49");
    EXPECT_EQ(uiModalRecords()[1].caption, "Projection Mismatch");
    EXPECT_EQ(uiModalRecords()[1].text,
              "Projection parameters in database do not match those in project\n\nWould you like the project "
              "updated ?");
    EXPECT_EQ(uiModalRecords()[1].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // Flushed before the comparison, so that a setting changed only in memory would show up in the
    // file's text.
    coreFlushJobDefault();
    EXPECT_EQ(project.Text(), before);

    // Drops the boxes of the first attempt, so that the second starts with its own two answers.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    EXPECT_EQ(database.ReadGGData(), 1);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Datum", 0), 186);
    // The stored SouthHemi 0 is turned round into Hemisphere 1.
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Hemisphere", 0), 1);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "PrimeMeridian", 0), 29);
    // LatOrigin is a whole number in the row, but the project setting is read as a double: 5
    // becomes 5.0.
    EXPECT_EQ(coreGetJobDefaultDouble("Global", "LatitudeOrigin", 0), 5.0);
    EXPECT_EQ(coreGetJobDefaultDouble("Global", "MeridianScale", 0), 0.99995);
    EXPECT_EQ(coreGetJobDefaultDouble("Global", "FalseNorthing", 0), 10000000.0);
    EXPECT_NE(project.Text().find("PrimeMeridian=29"), std::string::npos);  // written to the file at once
    EXPECT_NE(project.Text().find("FalseNorthing=10000000.000"), std::string::npos);
    EXPECT_EQ(projGetLO(), 29);  // the projection read them again
    EXPECT_EQ(projGetHemisphere(), 1);

    // More decimals than three where the row holds them: the next opening
    // matches and asks nothing.
    uiClearAnswers();
    // Scale factors are compared to within 1e-12. Cut to three decimals, 0.99995 would have been
    // saved as 1.000, and the same question would come back at each opening.
    EXPECT_EQ(database.ReadGGData(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectParameters, ARowThatCannotBeWrittenLeavesTheOldOne) {
    ASSERT_EQ(database.WriteGGData(), 1);
    const std::string old = SqliteRow();
    // The trigger makes each insert into GGData fail, while removing the old row would still work:
    // the case in which replacing a row could lose it.
    Sqlite("map.sqlite",
           "CREATE TRIGGER refused BEFORE INSERT ON GGData BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Other settings than the stored row's, so that an unchanged row afterwards cannot be a new
    // one that happens to look the same.
    project.Open({});
    uiClearAnswers();
    EXPECT_EQ(database.WriteGGData(), 0);
    EXPECT_FALSE(Messages().empty());  // the row layer told why
    EXPECT_EQ(SqliteRow(), old);
    Sqlite("map.sqlite", "DROP TRIGGER refused;");
    EXPECT_EQ(database.WriteGGData(), 1);  // the connection writes again
    // One row with the default datum 45: the retry replaced the old row and did not add to it.
    EXPECT_EQ(Sqlite("map.sqlite", "SELECT count(*), Datum FROM GGData;"), "1|45\n");
}

// A change of datum writes the row inside its own transaction: the row goes
// or stays with the rest of that transaction.
TEST_F(ProjectParameters, ARowOfAnotherDatumIsPartOfTheTransactionAroundIt) {
    ASSERT_EQ(database.WriteGGData(), 1);
    const std::string old = SqliteRow();
    int datum = 0, lo = 0;
    {
        // Goes out of scope without Commit, which undoes what ran inside it.
        MapTransaction around(database.Connection());
        // The two arguments stand in for the project's Datum and PrimeMeridian in the row; the
        // other values still come from the project, as the Description checked at the end shows.
        EXPECT_EQ(database.WriteGGData(186, -21), 1);
        // Read over the same connection, so the new row is visible before it is committed.
        ASSERT_TRUE(database.ReadGGDataDatum(datum, lo));
        EXPECT_EQ(datum, 186);
        EXPECT_EQ(lo, -21);
    }
    // The old row is back as a whole, which also means that WriteGGData did not commit on its own
    // inside the outer transaction.
    EXPECT_EQ(SqliteRow(), old);
    ASSERT_TRUE(database.ReadGGDataDatum(datum, lo));
    EXPECT_EQ(datum, 49);
    EXPECT_EQ(lo, 31);
    {
        MapTransaction around(database.Connection());
        EXPECT_EQ(database.WriteGGData(186, -21), 1);
        EXPECT_TRUE(around.Commit());
    }
    EXPECT_EQ(Sqlite("map.sqlite", "SELECT count(*), Datum, [LO], Description FROM GGData;"),
              "1|186|-21|Harbour extension\n");
}

TEST_F(ProjectParameters, WithoutAGGDataTableNothingIsWrittenOrRead) {
    Sqlite("map.sqlite", "DROP TABLE GGData;");
    // Without this the table list would still hold GGData, and the calls below would meet a
    // different case from a database that never had it.
    Reopen();
    EXPECT_EQ(database.WriteGGData(), 0);
    EXPECT_EQ(database.ReadGGData(), 0);
    int datum = 0, lo = 0;
    EXPECT_FALSE(database.ReadGGDataDatum(datum, lo));
    // A missing table gives 0 or false in silence, unlike a table without its row, which reports
    // "Unable to read project table".
    EXPECT_TRUE(Messages().empty());
}

}  // namespace

// One begun inside another and left without its Commit reported failure:
// what it ran goes, what the outer one ran before and after it stays.
TEST_F(ProjectParameters, AnInnerTransactionLeftUncommittedIsUndoneAloneWhenTheOuterCommits) {
    Sqlite("map.sqlite", "CREATE TABLE Notes (Word CHAR(20));");
    Reopen();
    CDatabase& connection = database.Connection();
    {
        MapTransaction outer(connection);
        connection.ExecuteSQL("INSERT INTO Notes VALUES ('before')");
        {
            // Ends without Commit at its closing brace, before the outer one goes on: only
            // 'failed' may be undone there, not 'before'.
            MapTransaction failed(connection);
            connection.ExecuteSQL("INSERT INTO Notes VALUES ('failed')");
        }
        {
            // A second inner transaction after the failed one: the undoing must leave the
            // connection able to open and commit another.
            MapTransaction kept(connection);
            connection.ExecuteSQL("INSERT INTO Notes VALUES ('kept')");
            EXPECT_TRUE(kept.Commit());
        }
        connection.ExecuteSQL("INSERT INTO Notes VALUES ('after')");
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(Sqlite("map.sqlite", "SELECT group_concat(Word, ' ') FROM Notes;"), "before kept after\n");
    // The inner one the first to run anything: its Commit still leaves the
    // outer one to decide.
    {
        MapTransaction outer(connection);
        // Declared after the outer one, so it is destroyed first. Its Commit succeeds, yet
        // 'undone' disappears, because the outer one ends without a Commit of its own.
        MapTransaction inner(connection);
        connection.ExecuteSQL("INSERT INTO Notes VALUES ('undone')");
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(Sqlite("map.sqlite", "SELECT group_concat(Word, ' ') FROM Notes;"), "before kept after\n");
}

// The extents write the row inside whatever transaction is open and do not
// ask how it went: a refused new row must not leave GGData without one.
TEST_F(ProjectParameters, ARefusedRowInsideATransactionLeavesTheOldOneWhenThatCommits) {
    ASSERT_EQ(database.WriteGGData(), 1);
    const std::string old = SqliteRow();
    Sqlite("map.sqlite",
           "CREATE TRIGGER refused BEFORE INSERT ON GGData BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Reopen();
    {
        MapTransaction around(database.Connection());
        EXPECT_EQ(database.WriteGGData(186, -21), 0);
        // The outer Commit succeeds although the write inside it failed. So WriteGGData has to
        // undo its own removal of the old row before it returns 0; otherwise this Commit would
        // make the loss permanent.
        EXPECT_TRUE(around.Commit());
    }
    EXPECT_EQ(SqliteRow(), old);
}
