#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/names_table.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class SiteDisplayOpenTest : public DatabaseTest {
protected:
    void TearDown() override {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }
    std::filesystem::path Database() const { return m_jobs / "Site.dtm"; }
    std::filesystem::path Work() const { return m_jobs / "Site.tbk"; }
    std::filesystem::path Lock() const { return m_jobs / "Site.tlk"; }
    static void AddPoint(const char* name) {
        SURVCOORD rec{};
        char copy[17];
        std::strcpy(copy, name);
        dbfPackStruct(copy, 10, 20, 30, 1, rec);
        unsigned ref = 0;
        ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    }
    static bool HasPoint(const char* name) {
        char copy[17];
        std::strcpy(copy, name);
        unsigned ref = 0;
        SURVCOORD rec{};
        return dbfFindName(copy, ref, rec) == 1;
    }
};

TEST_F(SiteDisplayOpenTest, ANewDatabaseIsMadeInTheWorkCopyAndSavedWhenTheUserSaysSo) {
    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    char work[512];
    dbfWorkFileName(work, kWorkPointDatabase);
    EXPECT_EQ(std::filesystem::path(work), Work());
    EXPECT_TRUE(std::filesystem::exists(Work()));
    EXPECT_FALSE(std::filesystem::exists(Database()));
    AddPoint("P1");

    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Save");
    EXPECT_EQ(uiModalRecords()[0].text, "Save " + Database().string());
    EXPECT_TRUE(std::filesystem::exists(Database()));
    EXPECT_FALSE(std::filesystem::exists(Work()));
    dbfWorkFileName(work, kWorkPointDatabase);
    EXPECT_STREQ(work, "");

    dbfTerrainInit(1);
    EXPECT_TRUE(HasPoint("P1"));
}

TEST_F(SiteDisplayOpenTest, ChangesRefusedAtTheCloseLeaveTheDatabaseAsItWas) {
    dbfTerrainInit(1);
    AddPoint("P1");
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    const auto saved = std::filesystem::last_write_time(Database());
    const auto size = std::filesystem::file_size(Database());

    dbfTerrainInit(1);
    AddPoint("P2");
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    EXPECT_EQ(std::filesystem::file_size(Database()), size);
    EXPECT_EQ(std::filesystem::last_write_time(Database()), saved);
    EXPECT_FALSE(std::filesystem::exists(Work()));
    dbfTerrainInit(1);
    EXPECT_TRUE(HasPoint("P1"));
    EXPECT_FALSE(HasPoint("P2"));
}

TEST_F(SiteDisplayOpenTest, AWorkCopyLeftBehindIsRecoveredWhenTheUserAsks) {
    dbfTerrainInit(1);
    AddPoint("P1");
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    // A work copy with a point the database never got, as after a crash.
    dbfTerrainInit(1);
    AddPoint("Lost");
    dbfCloseDbase();
    std::filesystem::copy_file(Work(), m_folder / "crashed.tbk");
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    std::filesystem::copy_file(m_folder / "crashed.tbk", Work());

    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dbfTerrainInit(1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "Existing");
    EXPECT_TRUE(HasPoint("Lost"));
    EXPECT_EQ(dbfEdit(), 1);
}

TEST_F(SiteDisplayOpenTest, ARecoveredWorkCopyThatFailsToOpenIsKeptAndNamed) {
    dbfTerrainInit(1);
    AddPoint("P1");
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    // A work copy the crash left unreadable: the user's only copy of the changes.
    std::ofstream(Work()) << "not a point database";
    const auto size = std::filesystem::file_size(Work());

    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dbfTerrainInit(1);
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    ASSERT_TRUE(std::filesystem::exists(Work()));
    EXPECT_EQ(std::filesystem::file_size(Work()), size);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_NE(uiModalRecords().back().text.find(Work().string()), std::string::npos)
        << uiModalRecords().back().text;
}

TEST_F(SiteDisplayOpenTest, OpeningInstallsThePaintAndSnapHooksAndClosingRemovesThem) {
    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_EQ(Cad().GetSnapHook(0), &DTMNearest);
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    EXPECT_EQ(Cad().GetSnapHook(0), nullptr);
}

TEST_F(SiteDisplayOpenTest, OpeningTakesTheLockAndClosingReleasesIt) {
    dbfTerrainInit(1);
    EXPECT_TRUE(std::filesystem::exists(Lock())) << "a new database";
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    EXPECT_FALSE(std::filesystem::exists(Lock()));

    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_TRUE(std::filesystem::exists(Lock())) << "an existing database";
    dbfTerrainInit(0);
    EXPECT_FALSE(std::filesystem::exists(Lock()));
}

TEST_F(SiteDisplayOpenTest, ADatabaseAnotherUserHoldsIsRefusedAndTheirLockKept) {
    dbfTerrainInit(1);
    AddPoint("P1");
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    std::ofstream(Lock()) << "SOMEONEELSE,1234ABCD\n";

    uiClearAnswers();
    dbfTerrainInit(1);
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_NE(uiModalRecords().back().text.find("is marked as read-only"), std::string::npos)
        << uiModalRecords().back().text;
    EXPECT_EQ(Cad().GetSnapHook(0), nullptr);
    EXPECT_TRUE(std::filesystem::exists(Lock()));
    EXPECT_TRUE(std::filesystem::exists(Database()));
}

TEST_F(SiteDisplayOpenTest, TheSwitchesAreReadFromTheProjectAndShownOnlyWhileOpen) {
    coreSetJobDefault("Terrain", "DisplayControl", "1,1,0,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(dbfIsShowLine(), 0);
    dbfTerrainInit(1);
    EXPECT_EQ(dbfIsShowLine(), 1);
    EXPECT_EQ(dbfIsShowName(), 1);
    EXPECT_EQ(dbfIsShowHeight(), 0);
    EXPECT_EQ(dbfTerrainPen(1), 16);
    EXPECT_EQ(dbfTerrainPen(128), 143);
    char updated[32];
    coreGetJobDefault("Terrain", "Updated", "", updated, sizeof updated);
    EXPECT_STREQ(updated, "1,1,1,1,1,1");
    dbfSaveDisplayControl();
    char control[128];
    coreGetJobDefault("Terrain", "DisplayControl", "", control, sizeof control);
    EXPECT_STREQ(control, "1,1,0,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0,0");
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    EXPECT_EQ(dbfIsShowLine(), 0);
}

// Fields 1 (points) and 11 (screen-size text) are on unless the project says
// otherwise; a field it does not hold takes that default.
TEST_F(SiteDisplayOpenTest, SwitchesTheProjectDoesNotHoldTakeTheirDefaults) {
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"0,1", "0,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0"},
        {"", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0"},
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"x,1,,0", "0,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        coreSetJobDefault("Terrain", "DisplayControl", c.stored);
        dbfTerrainInit(1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        dbfSaveDisplayControl();
        char control[128];
        coreGetJobDefault("Terrain", "DisplayControl", "", control, sizeof control);
        EXPECT_STREQ(control, c.read) << '"' << c.stored << '"';
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
    }
}

// A terrain never saved lives only in its work copy until the first save.
TEST_F(SiteDisplayOpenTest, AWorkCopyOfANeverSavedTerrainIsOfferedForRecovery) {
    for (const int answer : {IDYES, IDNO}) {
        dbfTerrainInit(1);
        AddPoint("Unsaved");
        dbfCloseDbase();
        std::filesystem::copy_file(Work(), m_folder / "crashed.tbk",
                                   std::filesystem::copy_options::overwrite_existing);
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        ASSERT_FALSE(std::filesystem::exists(Database()));
        std::filesystem::copy_file(m_folder / "crashed.tbk", Work());

        uiClearAnswers();
        uiQueueAnswer(answer);
        dbfTerrainInit(1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].caption, "Existing");
        EXPECT_EQ(HasPoint("Unsaved"), answer == IDYES);
        EXPECT_EQ(dbfEdit(), answer == IDYES ? 1 : 0);
        EXPECT_TRUE(std::filesystem::exists(Lock()));
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        EXPECT_FALSE(std::filesystem::exists(Work()));
    }
}

}  // namespace

// Symbols asked for with no survey symbol drawing in the user's folder: the
// user is told at the open and the points are drawn without symbols.
TEST_F(SiteDisplayOpenTest, SymbolsWithoutTheSymbolDrawingAreReportedAndSwitchedOff) {
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0");
    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_EQ(dbfSiteSwitch(12), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text,
              "Symbol plotting specified but symbol file\nSurveySymbols.drg not found in user directory");
}

// An open that stops (another user's lock) leaves no names work table open
// and none of its files behind.
TEST_F(SiteDisplayOpenTest, ARefusedOpenLeavesNoNamesWorkTable) {
    dbfTerrainInit(1);
    AddPoint("P1");
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    std::ofstream(Lock()) << "SOMEONEELSE,1234ABCD\n";

    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_EQ(dbfNamesDbPtr(), nullptr);
    dbfTerrainInit(0);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.dtn"));
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.mdx"));
}
