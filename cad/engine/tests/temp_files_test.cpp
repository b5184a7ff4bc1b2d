/*
 * Checks how temporary files are named, how a process claims a prefix for them and which files it
 * may delete. A prefix is claimed by looking at what lies in the folder: recent files under it
 * push the claim on to the next letter, old ones are removed and the prefix is kept. Names then
 * count up under the claimed prefix, and cleaning up is limited to it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TempFiles : public StoreTest {
public:
    void Touch(const std::string& name, std::chrono::hours age) {
        std::ofstream(m_folder / name) << "x";
        fs::last_write_time(m_folder / name, fs::file_time_type::clock::now() - age);
    }
};

// The counter is written as seven hex digits with a dot before the last three, so 4096, which is
// 0x1000, carries across the dot to 0001.000.
TEST_F(TempFiles, NamesCountInHexAcrossTheDot) {
    EXPECT_EQ("{TC}0000.000", cadNewTempFileName());
    cadTempFileCounter = 4096;
    EXPECT_EQ("{TC}0001.000", cadNewTempFileName());
    cadTempFileCounter = 0x12345;
    EXPECT_EQ("{TC}0012.345", cadNewTempFileName());
}

TEST_F(TempFiles, ANameOfAnExistingFileIsPassedOver) {
    ASSERT_TRUE(cadReserveTempPrefix());
    std::ofstream(m_folder / "{TC}0000.000") << "x";
    EXPECT_EQ("{TC}0000.001", cadNewTempFileName());
    EXPECT_EQ(m_folder.string() + "/{TC}0000.001", cadTempFilePath("{TC}0000.001"));
}

TEST_F(TempFiles, YoungLeftoversMakeTheNextPrefixOldOnesAreReclaimed) {
    Touch("{TC}0000.000", 24h);
    ASSERT_TRUE(cadReserveTempPrefix());
    EXPECT_STREQ("{TD}", cadVmemSettings().prefix);
    EXPECT_TRUE(fs::exists(m_folder / "{TC}0000.000"));
    // A day-old file may belong to a running process, so the claim moved on to {TD} and this call
    // must leave {TC} alone.
    cadDeleteTempFiles();
    EXPECT_TRUE(fs::exists(m_folder / "{TC}0000.000"));  // not this process's prefix

    // The claim starts from the current prefix, so it is set back to {TC} before the second round.
    // At four days the leftover counts as abandoned.
    std::strcpy(cadVmemSettings().prefix, "{TC}");
    Touch("{TC}0000.000", 4 * 24h);
    ASSERT_TRUE(cadReserveTempPrefix());
    EXPECT_STREQ("{TC}", cadVmemSettings().prefix);
    EXPECT_FALSE(fs::exists(m_folder / "{TC}0000.000"));
}

// The letter after Z is A again with a carry into the character before it, so {TZ} is followed by
// {UA}.
TEST_F(TempFiles, PrefixStepsPastZIntoTheSecondCharacter) {
    std::strcpy(cadVmemSettings().prefix, "{TZ}");
    Touch("{TZ}0000.000", 1h);
    ASSERT_TRUE(cadReserveTempPrefix());
    EXPECT_STREQ("{UA}", cadVmemSettings().prefix);
}

TEST_F(TempFiles, TwoProcessesKeepApart) {
    int ready[2], release[2];
    ASSERT_EQ(0, ::pipe(ready));
    ASSERT_EQ(0, ::pipe(release));
    // The fork comes before any claim here, so both processes start from {TC}. The pipes fix the
    // order: the child claims and makes its file, then reports, and it keeps both until it is
    // released.
    pid_t child = ::fork();
    if (child == 0) {
        // The other process: reserves its prefix, makes a file, waits, cleans up.
        cadReserveTempPrefix();
        std::string name = cadNewTempFileName();
        std::ofstream(cadTempFilePath(name)) << "other";
        char c = cadVmemSettings().prefix[2];
        (void)!::write(ready[1], &c, 1);
        (void)!::read(release[0], &c, 1);
        cadDeleteTempFiles();
        ::_exit(0);
    }
    char childThird = 0;
    // This read blocks until the child's file exists. Claiming earlier would let the two processes
    // race for {TC}.
    ASSERT_EQ(1, ::read(ready[0], &childThird, 1));
    EXPECT_EQ('C', childThird);
    ASSERT_TRUE(cadReserveTempPrefix());
    EXPECT_STREQ("{TD}", cadVmemSettings().prefix);  // {TC} is held
    std::ofstream(cadTempFilePath(cadNewTempFileName())) << "mine";
    cadDeleteTempFiles();
    EXPECT_TRUE(fs::exists(m_folder / "{TC}0000.000"));  // the other's file stays
    EXPECT_FALSE(fs::exists(m_folder / "{TD}0000.000"));
    char go = 1;
    (void)!::write(release[1], &go, 1);
    // Waiting for the child to exit makes sure its own cleaning is done before the last check.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(fs::exists(m_folder / "{TC}0000.000"));
}

TEST_F(TempFiles, FolderFallsBackToTheEnvironment) {
    EXPECT_EQ(m_folder.string(), cadResolveTempFolder(m_folder.string()));
    ::setenv("TEMP", m_folder.c_str(), 1);
    EXPECT_EQ(m_folder.string(), cadResolveTempFolder("/no/such/folder"));
    ::unsetenv("TEMP");
}

}  // namespace
