// A store that fails at any step leaves the drawing's path naming a whole
// drawing, the old or the new, and the BAK copy no older than it was; and the
// path names a whole drawing at every moment of a store that succeeds.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cad/store/drg_save.h"
#include "core/atomic_file.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a missing drawing fails the comparisons
// with the old text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The steps to fail and the error each fails with; the step the writer
// reached last.
struct tFaults {
    // Pairs of a step and the errno value it is to fail with; a step not listed goes ahead.
    std::vector<std::pair<AtomicFileStep, int>> failing;
    // Every step in the order reached, failing ones too, as Inject logs a step before it looks for
    // a fault.
    std::vector<AtomicFileStep> reached;
    std::function<void(AtomicFileStep)> watch;
};
// Global because the writer's hook is a plain function, with no argument through which a test
// could pass its own state.
tFaults gFaults;

// Called before the step is carried out: at Replace the drawing's path still holds the old file.
// Returning 0 lets the step proceed, any other value is the error it fails with.
int Inject(AtomicFileStep step) {
    gFaults.reached.push_back(step);
    if (gFaults.watch)
        gFaults.watch(step);
    for (const auto& [failing, error] : gFaults.failing)
        if (failing == step)
            return error;
    return 0;
}

// Each test starts with an old drawing and an older backup on disk, and a small drawing in the
// engine ready to store. The two files hold different short texts, so a comparison tells which one
// ended up under which name.
class DrgSaveFailureTest : public StoreTest {
public:
    void SetUp() override {
        // The base fixture goes first, since the paths below are built from its folder.
        StoreTest::SetUp();
        gFaults = {};
        SetAtomicFileFault(Inject);
        m_path = m_folder / "road.DRG";
        m_backup = m_folder / "road.BAK";
        std::ofstream(m_path, std::ios::binary) << kOldDrawing;
        std::ofstream(m_backup, std::ios::binary) << kOldBackup;
        Drawing().addpat("A");
        AddLine(0, 0, 10, 10);
    }
    void TearDown() override {
        // The hook comes off before the base fixture is torn down. A watch may refer to locals of
        // a test body that has already returned, so it must not be called again.
        SetAtomicFileFault(nullptr);
        gFaults = {};
        StoreTest::TearDown();
    }

    tDrgSaveResult Save() { return cadSaveDrgFile(Engine(), m_path.string(), 0, true); }

    // Nothing of the writer is left in the folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            // Names containing {TC} are not counted; whatever else lies beside the drawing and its
            // backup is reported.
            if (name != "road.DRG" && name != "road.BAK" && name.find("{TC}") == std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    static constexpr const char* kOldDrawing = "the drawing stored before";
    static constexpr const char* kOldBackup = "the backup of the one before that";
    fs::path m_path, m_backup;
};

TEST_F(DrgSaveFailureTest, AFailingStepLeavesTheOldDrawingOrTheNewAndABackupNoOlder) {
    struct Case {
        const char* what;
        std::vector<std::pair<AtomicFileStep, int>> failing;
        tDrgSaveError error;
        bool backupRefreshed;  // the BAK holds the drawing stored before
    };
    // The order of steps decides what the backup holds: only a failure at Replace comes after the
    // backup was renewed. A link refused with EPERM makes the writer try a copy, so that case has
    // to fail Copy as well, while EACCES ends the store at once.
    const std::vector<Case> cases = {
        {"a full disk", {{AtomicFileStep::Sync, ENOSPC}}, tDrgSaveError::WriteFailed, false},
        {"no second name, nor room for a copy",
         {{AtomicFileStep::Link, EPERM}, {AtomicFileStep::Copy, ENOSPC}},
         tDrgSaveError::ReplaceFailed,
         false},
        {"a second name refused", {{AtomicFileStep::Link, EACCES}}, tDrgSaveError::ReplaceFailed, false},
        {"the backup cannot be replaced",
         {{AtomicFileStep::Backup, EACCES}},
         tDrgSaveError::ReplaceFailed,
         false},
        {"the drawing cannot be replaced",
         {{AtomicFileStep::Replace, EIO}},
         tDrgSaveError::ReplaceFailed,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written afresh for each case. After a failed Replace the two names may be
        // links to one file, where writing one changes the other, so a case placed after that one
        // should remove both first.
        std::ofstream(m_path, std::ios::binary) << kOldDrawing;
        std::ofstream(m_backup, std::ios::binary) << kOldBackup;
        gFaults.failing = c.failing;
        const tDrgSaveResult result = Save();
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(ReadAll(m_path), kOldDrawing);
        EXPECT_EQ(ReadAll(m_backup), c.backupRefreshed ? kOldDrawing : kOldBackup);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
}

TEST_F(DrgSaveFailureTest, DrawingPathNamesAWholeDrawingAtEveryStep) {
    std::vector<std::string> seen;
    gFaults.watch = [&](AtomicFileStep step) {
        seen.push_back(ReadAll(m_path));
        if (step == AtomicFileStep::Replace) {
            EXPECT_EQ(ReadAll(m_backup), kOldDrawing) << "the backup is in place before the drawing moves";
        }
    };
    const tDrgSaveResult result = Save();
    ASSERT_TRUE(result) << result.message;
    // Copy is missing from the list because it is reached only when the link fails.
    const std::vector<AtomicFileStep> steps = {AtomicFileStep::Sync, AtomicFileStep::Link,
                                               AtomicFileStep::Backup, AtomicFileStep::Replace};
    EXPECT_EQ(gFaults.reached, steps);
    for (const std::string& content : seen)
        EXPECT_EQ(content, kOldDrawing);
    const std::string stored = ReadAll(m_path);
    // The old text is 25 bytes long, so a size above 1000 shows that a real drawing took its
    // place.
    EXPECT_GT(stored.size(), 1000u);
    EXPECT_EQ(ReadAll(m_backup), kOldDrawing);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    // The next store turns this one into the backup.
    gFaults.watch = nullptr;
    // The watch is removed first, as it expects the old text in the backup at Replace, where this
    // second store puts the drawing just written.
    ASSERT_TRUE(Save());
    // Compared inside EXPECT_TRUE, so that a mismatch doesn't print two binary files.
    EXPECT_TRUE(ReadAll(m_backup) == stored);
}

TEST_F(DrgSaveFailureTest, WithoutLinksTheBackupIsACopy) {
    gFaults.failing = {{AtomicFileStep::Link, EPERM}};
    ::chmod(m_path.c_str(), 0640);
    const tDrgSaveResult result = Save();
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(ReadAll(m_backup), kOldDrawing);
    EXPECT_GT(ReadAll(m_path).size(), 1000u);
    // A copied backup is a new file and doesn't share the drawing's permissions as a link would;
    // they have to be carried over.
    EXPECT_EQ(fs::status(m_backup).permissions(), fs::status(m_path).permissions());
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(DrgSaveFailureTest, FirstStoreMakesNoBackup) {
    fs::remove(m_path);
    fs::remove(m_backup);
    ASSERT_TRUE(Save());
    EXPECT_TRUE(fs::exists(m_path));
    EXPECT_FALSE(fs::exists(m_backup));
}

TEST_F(DrgSaveFailureTest, BackupNameTakenByAFolderFailsWithoutHarm) {
    fs::remove(m_backup);
    // No fault is injected here: the file system itself refuses to put a file in place of a
    // folder. The inner folder shows that the contents survive too.
    fs::create_directories(m_backup / "kept");
    const tDrgSaveResult result = Save();
    EXPECT_EQ(result.error, tDrgSaveError::ReplaceFailed);
    EXPECT_EQ(ReadAll(m_path), kOldDrawing);
    EXPECT_TRUE(fs::is_directory(m_backup / "kept"));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(DrgSaveFailureTest, ReadOnlyFolderRefusesTheStoreAndKeepsBoth) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    // The owner may still list the folder and read its files but not create one, so the store
    // fails on opening its new file, before it reaches the drawing or the backup.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    const tDrgSaveResult result = Save();
    // Write permission returns before any check, so that the folder can be cleaned up whatever the
    // outcome.
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(result.error, tDrgSaveError::CannotOpen);
    EXPECT_EQ(ReadAll(m_path), kOldDrawing);
    EXPECT_EQ(ReadAll(m_backup), kOldBackup);
}

}  // namespace
