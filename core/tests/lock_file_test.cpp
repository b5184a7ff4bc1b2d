// Lock files: made only where none is, replaced whole, and no file written
// beside them is ever left behind.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/lock_file.h"
#include "test_folder.h"

namespace {

// Directory order is unspecified, so comparing the result with a list is dependable here because
// each expected list holds a single name. A leftover temporary file would show up as a second
// name.
std::vector<std::string> NamesInLockFolder(const TestFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(LockFile, IsMadeOnlyWhereNoneIs) {
    TestFolder folder;
    const std::string lock = folder.Path("Site.tlk");
    EXPECT_EQ(coreMakeLockFile(lock, "BOB,1A\n"), LockFileMade::Made);
    EXPECT_EQ(folder.Read("Site.tlk"), "BOB,1A\n");
    // The second call finds BOB's file in place, so it reports Held and ALICE's text is dropped;
    // the next check shows the first holder's line untouched.
    EXPECT_EQ(coreMakeLockFile(lock, "ALICE,2B\n"), LockFileMade::Held);
    EXPECT_EQ(folder.Read("Site.tlk"), "BOB,1A\n");
    EXPECT_EQ(NamesInLockFolder(folder), std::vector<std::string>{"Site.tlk"});
}

TEST(LockFile, IsReplacedWhole) {
    TestFolder folder;
    const std::string lock = folder.Path("Plan.LOK");
    // The lock already exists, empty, so this covers replacing a file rather than creating one.
    folder.Write("Plan.LOK", "");
    ASSERT_TRUE(coreReplaceLockFile(lock, "jo on Machine 1A (box) at 26-06-01 10:00\n"));
    EXPECT_EQ(folder.Read("Plan.LOK"), "jo on Machine 1A (box) at 26-06-01 10:00\n");
    EXPECT_EQ(NamesInLockFolder(folder), std::vector<std::string>{"Plan.LOK"});
}

TEST(LockFile, ThatCannotBeWrittenFailsAndLeavesNothing) {
    TestFolder folder;
    const std::string nowhere = folder.Path("missing/Site.tlk");
    EXPECT_EQ(coreMakeLockFile(nowhere, "BOB,1A\n"), LockFileMade::Failed);
    EXPECT_FALSE(coreReplaceLockFile(nowhere, "BOB,1A\n"));
    // A lock that is a folder is not replaced by a file.
    std::filesystem::create_directory(folder.Path("Net.wlk"));
    // Held means that something already occupies the path, even a folder. Failed, as above, is the
    // answer when the parent folder is missing and nothing can be made.
    EXPECT_EQ(coreMakeLockFile(folder.Path("Net.wlk"), "BOB,1A\n"), LockFileMade::Held);
    EXPECT_FALSE(coreReplaceLockFile(folder.Path("Net.wlk"), "BOB,1A\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Net.wlk")));
    EXPECT_EQ(NamesInLockFolder(folder), std::vector<std::string>{"Net.wlk"});
}

TEST(LockFile, RacedForIsMadeByOneAlone) {
    TestFolder folder;
    const std::string lock = folder.Path("Site.tlk");
    for (int round = 0; round < 200; ++round) {
        std::filesystem::remove(lock);
        // Counts the threads that have started. Each spins until it reads 2, so both calls begin
        // as close together as possible and the race is real.
        std::atomic<int> ready{0};
        LockFileMade made[2] = {};
        std::thread racers[2];
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value because the loop goes on changing i while the thread
            // runs.
            racers[i] = std::thread([&, i] {
                ++ready;
                while (ready.load() < 2) {
                }
                made[i] = coreMakeLockFile(lock, i == 0 ? "ALICE,1A\n" : "BOB,1A\n");
            });
        }
        // Both threads are joined before any ASSERT. An early return with a joinable thread would
        // end the process, and made is a plain array that may be read once its writers are done.
        for (std::thread& racer : racers)
            racer.join();
        ASSERT_EQ((made[0] == LockFileMade::Made) + (made[1] == LockFileMade::Made), 1) << "round " << round;
        ASSERT_EQ(made[0] == LockFileMade::Made ? made[1] : made[0], LockFileMade::Held);
        ASSERT_EQ(folder.Read("Site.tlk"), made[0] == LockFileMade::Made ? "ALICE,1A\n" : "BOB,1A\n");
    }
}

}  // namespace
