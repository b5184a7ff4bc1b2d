/*
 * Tests adding, changing, listing and removing ODBC data sources through the installer calls.
 * Attribute lists go in through SQLConfigDataSource, and the result is read back three ways: with
 * the odbcinst tool, with the project's own listing functions, and by opening the source. User and
 * system sources are checked apart, since each kind has its own file. The refusal tests also check
 * that nothing was registered.
 */
#include "platform/odbc/odbc_installer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbc_fixture.h"
#include "platform/odbc/odbc_data_sources.h"
#include "platform/odbc/odbc_database.h"

namespace {

class InstallerTest : public OdbcFixture {
protected:
    // The installer's list: pairs ended by zeros, an empty one at the end.
    static std::string Attributes(std::initializer_list<std::string> pairs) {
        // The zeros are part of the string. {"DSN=Site", "Database=x"} becomes "DSN=Site", zero,
        // "Database=x", zero, zero; the last one ends the list.
        std::string list;
        for (const std::string& pair : pairs)
            list += pair + '\0';
        return list + '\0';
    }
    static BOOL Add(WORD request, const char* driver, const std::string& attributes) {
        // Only a pointer is passed, without a length, so the callee finds the end of the list by
        // its empty entry.
        return SQLConfigDataSource(nullptr, request, driver, attributes.data());
    }
    // odbcinst's list of the user's (-h) or the system's (-l) sources; it
    // says that it read nothing when there are none.
    static std::string Listed(const char* which) {
        const std::string listed = CommandOutput(std::string("odbcinst -q -s ") + which);
        // Turns the tool's failure message into an empty text, so that tests can compare "no
        // sources" with "".
        return listed.rfind("odbcinst: SQLGetPrivateProfileString failed", 0) == 0 ? "" : listed;
    }
};

TEST_F(InstallerTest, AddsUserAndSystemSourcesOdbcinstLists) {
    ASSERT_TRUE(
        Add(ODBC_ADD_DSN, "SQLite3",
            Attributes({"DSN=Site", "Description=Terravane MAP Project", "Database=" + File("site.db")})));
    ASSERT_TRUE(
        Add(ODBC_ADD_SYS_DSN, "SQLite3", Attributes({"DSN=Shared", "Database=" + File("shared.db")})));
    EXPECT_EQ(Listed("-h"), "[Site]\n");
    EXPECT_EQ(Listed("-l"), "[Shared]\n");
    EXPECT_NE(CommandOutput("odbcinst -q -s -n Site").find("Description=Terravane MAP Project"), std::string::npos);
    EXPECT_EQ(OdbcDataSourceValue("Site", "Driver", "none"), "SQLite3");
    EXPECT_EQ(OdbcDataSourceValue("Shared", "Database", "none"), File("shared.db"));
    EXPECT_EQ(OdbcDataSourceValue("Site", "Missing", "none"), "none");

    const std::vector<OdbcDataSourceEntry> all = OdbcListDataSources();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "Site");
    // The description in a listed entry is the driver's name, not the Description attribute given
    // above.
    EXPECT_EQ(all[0].description, "SQLite3");
    // User sources come before system ones in the combined list.
    EXPECT_EQ(all[1].name, "Shared");
    ASSERT_EQ(OdbcListDataSources(OdbcDataSourceKinds::system).size(), 1u);
    EXPECT_EQ(OdbcListDataSources(OdbcDataSourceKinds::user)[0].name, "Site");

    // The registered source reaches its file.
    CDatabase database;
    ASSERT_TRUE(database.OpenEx("Site"));
    database.ExecuteSQL("CREATE TABLE Themes (Name CHAR(254))");
    EXPECT_EQ(Sqlite("site.db", ".tables"), "Themes\n");
}

// The removal call takes only a name, not a kind, so it has to find a source in whichever of the
// two files holds it.
TEST_F(InstallerTest, RemovesASourceFromEitherFile) {
    Add(ODBC_ADD_DSN, "SQLite3", Attributes({"DSN=Site", "Database=" + File("site.db")}));
    Add(ODBC_ADD_SYS_DSN, "SQLite3", Attributes({"DSN=Shared", "Database=" + File("shared.db")}));
    EXPECT_TRUE(SQLRemoveDSNFromIni("Site"));
    EXPECT_EQ(Listed("-h"), "");
    EXPECT_TRUE(SQLRemoveDSNFromIni("Shared"));
    EXPECT_EQ(Listed("-l"), "");
    EXPECT_TRUE(OdbcListDataSources().empty());
}

// Three separate refusals: a driver that is not installed, a list without a DSN, and a request
// code of 0. Each must leave both lists empty.
TEST_F(InstallerTest, AnUnknownDriverOrNoNameRegistersNothing) {
    EXPECT_FALSE(Add(ODBC_ADD_DSN, "Microsoft Access Driver (*.mdb)", Attributes({"DSN=Site", "DBQ=x.mdb"})));
    EXPECT_FALSE(Add(ODBC_ADD_DSN, "SQLite3", Attributes({"Database=x.db"})));
    EXPECT_FALSE(Add(0, "SQLite3", Attributes({"DSN=Site"})));
    EXPECT_EQ(Listed("-h"), "");
    EXPECT_EQ(Listed("-l"), "");
}

TEST_F(InstallerTest, ChangesTheKeysOfAUserSource) {
    Add(ODBC_ADD_DSN, "SQLite3", Attributes({"DSN=Site", "Database=" + File("old.db")}));
    ASSERT_TRUE(Add(ODBC_CONFIG_DSN, "SQLite3", Attributes({"DSN=Site", "Database=" + File("new.db")})));
    // The new path replaces the old one under the same key. Removal then goes through the same
    // call with another request code and needs only the DSN.
    EXPECT_EQ(OdbcDataSourceValue("Site", "Database", ""), File("new.db"));
    ASSERT_TRUE(Add(ODBC_REMOVE_DSN, "SQLite3", Attributes({"DSN=Site"})));
    EXPECT_EQ(Listed("-h"), "");
}

}  // namespace

namespace {

TEST_F(InstallerTest, ValuesWithCommasAndAnotherSourceAfterwards) {
    AddSource("Other", "other.db");
    // Commas in a description and in a file name must come back as part of the value and not end
    // it.
    ASSERT_TRUE(Add(ODBC_ADD_DSN, "SQLite3",
                    Attributes({"DSN=Comma", "Description=One, two", "Database=" + File("a,b.sqlite")})));
    EXPECT_EQ(OdbcDataSourceValue("Comma", "Description", ""), "One, two");
    // Both sources get a table of the same name in a file of their own. Finding T in each file
    // shows that neither connection went to the other's.
    for (const char* dsn : {"Other", "Comma"}) {
        CDatabase database;
        ASSERT_TRUE(database.OpenEx(dsn)) << dsn;
        database.ExecuteSQL("CREATE TABLE T (A LONG)");
    }
    EXPECT_EQ(Sqlite("a,b.sqlite", ".tables"), "T\n");
    EXPECT_EQ(Sqlite("other.db", ".tables"), "T\n");
}

}  // namespace

namespace {

TEST_F(InstallerTest, ARemovedSourceNoLongerConnects) {
    AddSource("Gone", "gone.db");
    CDatabase database;
    // Connecting once first shows that the source worked, so the later IM002 comes from its
    // removal.
    ASSERT_TRUE(database.OpenEx("Gone"));
    database.Close();
    ASSERT_TRUE(SQLRemoveDSNFromIni("Gone"));
    try {
        database.OpenEx("Gone");
        FAIL() << "opened " << database.GetConnect();
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strSqlState, "IM002");
    }
}

}  // namespace

namespace {

// A line break in an attribute would write a key or a section of its own:
// such a list is refused whole, and the files stay as they were.
TEST_F(InstallerTest, AnAttributeThatWouldMakeAnotherLineIsRefused) {
    AddSource("Kept", "kept.db");
    // The raw text of the file, so that the comparison at the end notices any change and not only
    // a new source name.
    const std::string before = CommandOutput("cat '" + File("user_odbc.ini") + "'");
    const std::string database = "Database=" + File("site.db");
    // The breaks sit in turn in a path, in a description as line feed and as carriage return, and
    // in the source name. The last two lists have a key that looks like a section header and a key
    // with a tab in it.
    const std::vector<std::string> lists[] = {
        {"DSN=Site", "Database=" + File("site.db") + "\n[Evil]\nDriver=SQLite3"},
        {"DSN=Site", database, "Description=one\nTimeout=1"},
        {"DSN=Site", database, "Description=one\rTimeout=1"},
        {"DSN=Site\n[Evil]", database},
        {"DSN=Site", database, "[Evil]=x"},
        {"DSN=Site", database, "Time\tout=1"},
    };
    for (const std::vector<std::string>& pairs : lists) {
        // Put together by hand because Attributes takes an initializer list and these pairs are
        // vectors.
        std::string list;
        for (const std::string& pair : pairs)
            list += pair + '\0';
        list += '\0';
        EXPECT_FALSE(Add(ODBC_ADD_DSN, "SQLite3", list)) << pairs[1];
        EXPECT_FALSE(Add(ODBC_ADD_SYS_DSN, "SQLite3", list)) << pairs[1];
    }
    EXPECT_EQ(CommandOutput("cat '" + File("user_odbc.ini") + "'"), before);
    EXPECT_EQ(Listed("-h"), "[Kept]\n");
    EXPECT_EQ(Listed("-l"), "");
    // The name with a line break is refused as well, and the source called Kept stays registered.
    EXPECT_FALSE(SQLRemoveDSNFromIni("Kept\n"));
    EXPECT_EQ(Listed("-h"), "[Kept]\n");
}

}  // namespace

namespace {

TEST_F(InstallerTest, AKeyHoldingAPathLongerThanWindowsAllowsReadsWhole) {
    // The two long names, the slash and ".db" make 354 characters before the folder is added.
    // Nothing connects here, so the directories need not exist.
    const std::string path = File(std::string(200, 'd') + "/" + std::string(150, 'f') + ".db");
    ASSERT_GT(path.size(), 360u);
    ASSERT_TRUE(Add(ODBC_ADD_DSN, "SQLite3", Attributes({"DSN=Deep", "Database=" + path})));
    EXPECT_EQ(OdbcDataSourceValue("Deep", "Database", ""), path);
    // The line break after the path shows that the stored value ends where the path does and was
    // not cut.
    EXPECT_NE(CommandOutput("odbcinst -q -s -n Deep").find("Database=" + path + "\n"), std::string::npos);
}

}  // namespace
