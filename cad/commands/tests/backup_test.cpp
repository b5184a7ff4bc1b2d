// Automatic backups: the interval, the two rotating files, the question.
#include "cad/base/message_boxes.h"
#include "drg_fixture.h"

namespace {

// The store reads the time through a replaceable clock, so these tests step a fixed time forward
// with Advance and then call cadAutoBackup by hand; nothing waits. The settings are global and are
// put back to their defaults on both sides of a test.
class BackupTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        cadAutoSaveSettings() = tAutoSaveSettings();
        cadStoreClock = Clock;
        // The time is set before the store times are reset, so a reset that reads the clock starts
        // from the fixed time and not from one left by an earlier test.
        now = cadbuild::FixedClock();
        cadResetStoreTimes();
    }
    void TearDown() override {
        cadAutoSaveSettings() = tAutoSaveSettings();
        DrgTest::TearDown();
    }
    static inline std::tm now{};
    static std::tm Clock() { return now; }
    // Carries minutes into hours and wraps at midnight without touching the date: 23:55 plus 10
    // gives minute 65, then hour 24 and minute 5, then 00:05.
    static void Advance(int minutes) {
        now.tm_min += minutes;
        now.tm_hour += now.tm_min / 60;
        now.tm_min %= 60;
        now.tm_hour %= 24;
    }
    // The path decides the backup's name and folder: road.drg gives ABACKUP1.ROAD.DRG beside it.
    // The line matters because a drawing with no elements is not backed up.
    void DrawSomething() {
        cadSetDrawingPath(Engine(), PathOf("road.drg"));
        Engine().GetVirtualDrawing().addpat("A");
        AddLine(0, 0, 1, 1);
        Engine().SetDataDirty(true);
    }
};

TEST_F(BackupTest, BackupFallsDueAfterTheInterval) {
    DrawSomething();
    // Ten minutes are not enough under the default settings; the eleventh makes the backup due.
    Advance(10);
    cadAutoBackup(Engine());
    EXPECT_FALSE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    Advance(1);
    cadAutoBackup(Engine());
    EXPECT_TRUE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    // A backup leaves the drawing's name and modified state alone.
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("road.drg"));
}

TEST_F(BackupTest, TwoBackupsRotate) {
    DrawSomething();
    Advance(11);
    cadAutoBackup(Engine());
    // Read before the second backup, which moves this file's content to ABACKUP2.
    const auto older = ReadBytes(PathOf("ABACKUP1.ROAD.DRG"));
    // Makes the second backup differ from the first, or the last check could not tell them apart.
    AddLine(5, 5, 6, 6);
    Advance(11);
    cadAutoBackup(Engine());
    EXPECT_EQ(ReadBytes(PathOf("ABACKUP2.ROAD.DRG")), older);
    EXPECT_NE(ReadBytes(PathOf("ABACKUP1.ROAD.DRG")), older);
}

TEST_F(BackupTest, EmptyDrawingIsNeverBackedUpAndItsClockRuns) {
    cadSetDrawingPath(Engine(), PathOf("road.drg"));
    Advance(30);
    cadAutoBackup(Engine());
    EXPECT_FALSE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    DrawSomething();
    cadAutoBackup(Engine());  // the clock did not restart: due at once
    EXPECT_TRUE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
}

TEST_F(BackupTest, CancelledQuestionPostponesAFullInterval) {
    cadAutoSaveSettings().askBackup = 1;
    // Static because a lambda used as a plain function pointer can capture nothing; set to zero by
    // hand because it outlives one run of the test.
    static int beeps = 0;
    beeps = 0;
    const auto before = cadBeepSound;
    cadBeepSound = [](UINT) -> BOOL { return ++beeps, TRUE; };
    DrawSomething();
    uiQueueAnswer(IDCANCEL);
    Advance(11);
    cadAutoBackup(Engine());
    EXPECT_FALSE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Backup");
    EXPECT_EQ(uiModalRecords()[0].text, "About to perform Autobackup .. ");
    // The low four bits of a message box type hold its button set; icon and other flags lie above
    // them.
    EXPECT_EQ(uiModalRecords()[0].type & 0xF, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(beeps, 5);
    // Cancelling at minute 11 restarted the interval, so minute 21 is quiet and minute 22 asks
    // again.
    Advance(10);
    cadAutoBackup(Engine());
    EXPECT_FALSE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    EXPECT_EQ(uiModalRecords().size(), 1u);  // not asked again within the interval
    Advance(1);
    uiQueueAnswer(IDOK);
    cadAutoBackup(Engine());
    EXPECT_TRUE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
    cadBeepSound = before;
}

TEST_F(BackupTest, BackupPathFolderAndBadPath) {
    std::filesystem::create_directories(m_folder / "backups");
    cadAutoSaveSettings().backupPath = (m_folder / "backups").string();
    DrawSomething();
    Advance(11);
    cadAutoBackup(Engine());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "backups" / "ABACKUP1.ROAD.DRG"));

    // This folder is not created, so the next backup that falls due fails and must report it.
    cadAutoSaveSettings().backupPath = (m_folder / "missing").string();
    uiClearAnswers();
    Advance(11);
    cadAutoBackup(Engine());
    EXPECT_NE(Messages().find("Error creating backup store"), std::string::npos);
}

}  // namespace
