/*
 * Checks what the system calls report about host, user, machine and library version against values
 * the test knows: the C library's host name, environment variables set for the test, and the
 * version given by the build.
 */
#include "platform/win/system_info.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "machine_number.h"
#include "test_folder.h"

namespace {

TEST(SystemInfo, ComputerNameIsTheHostNameCutToTheBuffer) {
    char host[256] = {};
    // One byte is held back from a zeroed array, so the name is terminated even when it fills the
    // rest.
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    char buffer[256];
    DWORD size = sizeof buffer;
    ASSERT_TRUE(GetComputerName(buffer, &size));
    EXPECT_STREQ(buffer, host);
    EXPECT_EQ(size, std::string(host).size());

    // Room for two characters and the terminator; a short buffer cuts the name and the call still
    // succeeds. The size reported above leaves the terminator out, unlike GetUserName's.
    size = 3;
    ASSERT_TRUE(GetComputerName(buffer, &size));
    EXPECT_EQ(std::string(buffer), std::string(host).substr(0, 2));
}

TEST(SystemInfo, UserNameFromTheLogin) {
    ScopedEnv login("LOGNAME", "surveyor");
    char buffer[64];
    DWORD size = sizeof buffer;
    ASSERT_TRUE(GetUserName(buffer, &size));
    EXPECT_STREQ(buffer, "surveyor");
    EXPECT_EQ(size, 9u);  // the terminator counts, as on Windows
    size = 4;
    ASSERT_TRUE(GetUserName(buffer, &size));
    EXPECT_STREQ(buffer, "sur");

    // USER is consulted once LOGNAME is unset. The guards unwind in reverse, so LOGNAME returns to
    // "surveyor" first and then to its value before the test.
    ScopedEnv noLogin("LOGNAME", std::nullopt);
    ScopedEnv user("USER", "engineer");
    size = sizeof buffer;
    ASSERT_TRUE(GetUserName(buffer, &size));
    EXPECT_STREQ(buffer, "engineer");
}

TEST(SystemInfo, MachineNumberIsStableAndTellsMachinesApart) {
    EXPECT_EQ(winMachineSerialNumber(), winMachineSerialNumber());
    // A line break at the end does not change the number, while a difference in the last digit
    // alone does.
    EXPECT_EQ(winMachineNumberOf("3f2a9c0e5b7d4e1f8a6b2c4d9e0f1a2b\n"),
              winMachineNumberOf("3f2a9c0e5b7d4e1f8a6b2c4d9e0f1a2b"));
    EXPECT_NE(winMachineNumberOf("3f2a9c0e5b7d4e1f8a6b2c4d9e0f1a2b"),
              winMachineNumberOf("3f2a9c0e5b7d4e1f8a6b2c4d9e0f1a2c"));
}

TEST(SystemInfo, LibraryFileVersionFromTheBuild) {
    EXPECT_EQ(winLibraryFileVersion("tvwin"), TV_PROJECT_VERSION);
    EXPECT_EQ(winLibraryFileVersion("NoSuchLibrary"), "Unknown");
    // Brackets after a known name, an empty name and a null one all get the same answer as an
    // unknown library.
    EXPECT_EQ(winLibraryFileVersion("tvwin[]"), "Unknown");
    EXPECT_EQ(winLibraryFileVersion(""), "Unknown");
    EXPECT_EQ(winLibraryFileVersion(nullptr), "Unknown");
}

}  // namespace
