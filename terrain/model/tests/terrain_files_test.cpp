/*
 * Makes, opens, saves and closes the project's terrain database as a user would, with the answers
 * to its dialogs queued ahead and the messages read back from the modal records. Editing goes to a
 * work copy, and the project file changes only when that copy is saved over it. The tests
 * therefore count the points in a closed file, or look at the reopened database, to learn what was
 * really saved. Answers are used in the order they were queued, so a queue has to follow the order
 * of the dialogs.
 */
#include <climits>
#include <filesystem>
#include <string>

#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "terrain/database_dlg.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"

namespace {

namespace fs = std::filesystem;

class TerrainFiles : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        m_database = m_jobs / "Site.dtm";
    }
    // Closes a database that a test has left open while the base fixture's objects still exist.
    void TearDown() override {
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }

    // Makes the project's database through the dimensions dialog and opens it.
    void MakeAndOpen() {
        // 1000 and 2000 become the middle of the area in Y and X, and 800 is its least size.
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile(m_database.c_str(), 1), 1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
    }

    // The point lies at the middle of the area that MakeAndOpen lays out, so it falls inside the
    // limits. Only the name differs between points.
    static void AddPoint(const char* name) {
        SURVCOORD rec;
        dbfPackStruct(const_cast<char*>(name), 1000, 2000, 5, 1, rec);
        unsigned ref = 0;
        ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    }

    // Points in a database file, read with the file closed to others.
    static long PointsIn(const fs::path& file) {
        // Returns -1 for a file that cannot be opened, to tell it from an empty database, which
        // gives 0. The callers close the project's database first.
        if (dbfOpenDbase(file.c_str(), 0) != 1)
            return -1;
        long points = 0;
        SURVCOORD rec;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ++points;
        dbfCloseDbase();
        return points;
    }

    fs::path m_database;
};

TEST_F(TerrainFiles, ANewDatabaseIsLaidOutByTheDimensionsTheUserGave) {
    MakeAndOpen();
    RRect limits;
    double blockSize = 0;
    dbfGetExtents(&limits, blockSize);
    EXPECT_NEAR((limits.minY + limits.maxY) / 2, 1000, 1e-6);
    EXPECT_NEAR((limits.minX + limits.maxX) / 2, 2000, 1e-6);
    // The layout may come out larger than asked, so only the lower bound is checked: 800 around
    // 1000 has to span at least 600 to 1400.
    EXPECT_GE(limits.maxY - limits.minY, 800);
}

TEST_F(TerrainFiles, CancellingTheDimensionsMakesNoFile) {
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainNewFile(m_database.c_str(), 1), 0);
    EXPECT_FALSE(fs::exists(m_database));
}

TEST_F(TerrainFiles, ADatabaseThatCannotBeMadeIsReported) {
    const fs::path path = m_jobs / "Missing" / "Site.dtm";
    uiQueueAnswer(IDOK, "press 1");
    EXPECT_EQ(terrainNewFile(path.c_str(), 1), 0);
    // Record 0 is the dimensions dialog itself and record 1 the error message.
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].text, "Unable to create terrain database " + path.string());
    EXPECT_EQ(uiModalRecords()[1].owner, m_frame->GetSafeHwnd());
    EXPECT_FALSE(fs::exists(path.parent_path()));
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
}

TEST_F(TerrainFiles, SavingCopiesTheWorkCopyOverTheProjectFileAndKeepsItOpen) {
    MakeAndOpen();
    AddPoint("P1");
    terrainSaveFile();
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    AddPoint("P2");       // the work copy is open again
    uiQueueAnswer(IDNO);  // not saved at the close
    dbfTerrainInit(0);
    // P1 went into the file with the save and P2 was dropped by the No. A count of 2 would mean
    // the close had saved anyway, and 0 that the save had copied nothing.
    EXPECT_EQ(PointsIn(m_database), 1);
}

TEST_F(TerrainFiles, SaveAsWritesTheChosenFileWithTheDatabaseExtension) {
    MakeAndOpen();
    AddPoint("P1");
    const fs::path typed = m_jobs / "Copy.txt";
    uiQueueAnswer(IDOK, typed.string());
    // Filled beforehand, so the test can tell that the path was written.
    char chosen[260] = "old";
    ASSERT_EQ(terrainSaveAsFile(chosen), 1);
    EXPECT_EQ(fs::path(chosen), m_jobs / "Copy.dtm");
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    dbfTerrainInit(0);
    EXPECT_EQ(PointsIn(m_jobs / "Copy.dtm"), 1);
}

TEST_F(TerrainFiles, AFailedSaveLeavesTheDatabaseClosedAndItsWorkCopyToRecover) {
    MakeAndOpen();
    AddPoint("P1");
    char work[PATH_MAX] = "";
    dbfWorkFileName(work, kWorkPointDatabase);
    // The project's file cannot be replaced: a folder has taken its name.
    fs::remove(m_database);
    fs::create_directory(m_database);
    // Drops the record of the dimensions dialog too, so the count of 1 below covers the failed
    // save alone.
    uiClearAnswers();
    terrainSaveFile();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "File Copy Error");
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_TRUE(fs::exists(work));

    // The project closes, its save failing again, and the next open offers the work copy.
    uiQueueAnswer(IDYES);
    dbfTerrainInit(0);
    ASSERT_TRUE(fs::exists(work));
    // With the folder gone no project file is left, so any point found after the next open comes
    // from the work copy.
    fs::remove(m_database);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    terrainOpenFile(nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("recover the data"), std::string::npos);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    SURVCOORD rec;
    EXPECT_NE(dbfStartCoord(rec, nullptr), 0u);
}

TEST_F(TerrainFiles, AFailedSaveAsGivesNoPathAndLeavesTheDatabaseClosed) {
    MakeAndOpen();
    // The chosen name is a folder's, which no file can replace.
    fs::create_directory(m_jobs / "Copy.dtm");
    uiClearAnswers();
    uiQueueAnswer(IDOK, (m_jobs / "Copy.dtm").string());
    uiQueueAnswer(IDYES);  // replace it
    char chosen[260] = "old";
    EXPECT_EQ(terrainSaveAsFile(chosen), 0);
    EXPECT_STREQ(chosen, "");
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "File Copy Error");
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_TRUE(fs::is_empty(m_jobs / "Copy.dtm"));
}

TEST_F(TerrainFiles, CancellingSaveAsKeepsTheDatabaseOpen) {
    MakeAndOpen();
    uiQueueAnswer(IDCANCEL);
    char chosen[260] = "old";
    EXPECT_EQ(terrainSaveAsFile(chosen), 0);
    EXPECT_STREQ(chosen, "");
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
}

TEST_F(TerrainFiles, ReopeningSavesAChangedDatabaseOnYesAndOpensItAgain) {
    struct Case {
        int answer;
        long saved;
    };
    MakeAndOpen();
    // The No case has to come first: it throws P1 away, so the second round starts empty and can
    // add the same name. After a Yes the point would already be in the database.
    for (const Case c : {Case{IDNO, 0}, Case{IDYES, 1}}) {
        SCOPED_TRACE(c.answer);
        AddPoint("P1");
        uiClearAnswers();
        uiQueueAnswer(c.answer);
        terrainRecentFile(nullptr);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Save");
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        SURVCOORD rec;
        EXPECT_EQ(dbfStartCoord(rec, nullptr) != 0, c.saved != 0);
    }
}

TEST_F(TerrainFiles, WithoutAnOpenDatabaseSavingDoesNothing) {
    terrainSaveFile();
    char chosen[260] = "kept";
    EXPECT_EQ(terrainSaveAsFile(chosen), 0);
    // With no database open the caller's buffer is left alone, whereas a cancelled or failed save
    // empties it.
    EXPECT_STREQ(chosen, "kept");
    EXPECT_FALSE(fs::exists(m_database));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(TerrainFiles, MultiplyingByAZeroConstantIsRefusedAddingZeroIsNot) {
    double y = 0, x = 0, d = 500;
    // Refused first, then confirmed as an addition.
    uiQueueAnswer(IDOK, "check 1604; type 1607 0.0000000000001; check 1609; press 1; check 1608; press 1");
    // One call covers both presses of OK. The refusal keeps the dialog up, and the second press is
    // accepted because adding has been chosen by then.
    ASSERT_EQ(terrainDatabaseDialog(&y, &x, &d, 1), 1);
    bool refused = false;
    for (const ModalRecord& record : uiModalRecords())
        refused = refused || record.text.find("Multiplying with constants of 0") != std::string::npos;
    EXPECT_TRUE(refused);
    EXPECT_TRUE(terrainRescaleConstants().apply);
    EXPECT_TRUE(terrainRescaleConstants().add);
}

TEST_F(TerrainFiles, ForANewFileTheConstantsCannotBeApplied) {
    double y = 0, x = 0, d = 500;
    uiQueueAnswer(IDOK, "check 1604; press 1");
    // The last argument is 0 here for a new file, against 1 in the test before, and the tick put
    // in 1604 then has no effect.
    ASSERT_EQ(terrainDatabaseDialog(&y, &x, &d, 0), 1);
    EXPECT_FALSE(terrainRescaleConstants().apply);
}

}  // namespace
