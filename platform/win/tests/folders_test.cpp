/*
 * Checks the Windows folder and path calls against their Linux behaviour: shell folders from the
 * XDG variables, joining of paths, and temporary folders and files. Environment changes are held
 * in scoped objects, so their order and lifetime decide which values a call sees.
 */
#include "platform/win/folders.h"

#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "test_folder.h"

namespace {

std::string Folder(int csidl) {
    // The filler text makes a call that reports success without writing a path show up in the
    // comparison.
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(SHGetFolderPath(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path), S_OK) << csidl;
    return path;
}

TEST(Folders, ShellFoldersFollowXdg) {
    ScopedEnv home("HOME", "/home/surveyor");
    // The trailing slash is there on purpose: the folder is expected back without it.
    ScopedEnv data("XDG_DATA_HOME", "/data/home/");
    ScopedEnv config("XDG_CONFIG_HOME", "/config/home");
    EXPECT_EQ(Folder(CSIDL_COMMON_DOCUMENTS), "/data/home");
    EXPECT_EQ(Folder(CSIDL_APPDATA), "/config/home");
    EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), "/config/home");
    EXPECT_EQ(Folder(CSIDL_PERSONAL), "/home/surveyor");

    char path[MAX_PATH];
    EXPECT_EQ(SHGetFolderPath(nullptr, 0x0024 /* the Windows folder */, nullptr, 0, path), E_FAIL);
}

TEST(Folders, UnsetOrRelativeXdgFallsBackUnderHome) {
    ScopedEnv home("HOME", "/home/surveyor");
    // A relative value is treated like an unset one, as the XDG rules require.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(Folder(CSIDL_COMMON_DOCUMENTS), "/home/surveyor/.local/share");
    EXPECT_EQ(Folder(CSIDL_APPDATA), "/home/surveyor/.config");
}

TEST(Folders, CreateFlagMakesTheFolder) {
    TestFolder folder;
    // Two levels are asked for, so that making the parent folder is covered as well.
    ScopedEnv data("XDG_DATA_HOME", folder.File("a/b"));
    EXPECT_EQ(Folder(CSIDL_COMMON_DOCUMENTS | 0x8000), folder.File("a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a/b")));
}

// PathAppend puts in one separator where none is present, keeps one that either side brings, and
// adds none when either side is empty.
TEST(Folders, PathAppendAndAddBackslash) {
    struct {
        const char* path;
        const char* more;
        const char* expected;
    } appends[] = {{"/data", "Vellmora Software\\", "/data/Vellmora Software\\"},
                   {"/data/", "x", "/data/x"},
                   {"C:\\Users", "\\Public", "C:\\Users\\Public"},
                   {"", "x", "x"},
                   {"/data", "", "/data"}};
    for (const auto& c : appends) {
        char path[MAX_PATH];
        std::strcpy(path, c.path);
        EXPECT_TRUE(PathAppend(path, c.more));
        EXPECT_STREQ(path, c.expected);
    }
    char full[MAX_PATH];
    // Joined, this would be 200 + 1 + 70 = 271 characters, which must be refused with the path
    // left as it was.
    std::string long1(200, 'a');
    std::strcpy(full, long1.c_str());
    EXPECT_FALSE(PathAppend(full, std::string(70, 'b').c_str()));
    EXPECT_EQ(std::string(full), long1);

    // The separator follows the path: one with backslashes alone gets a backslash, one holding a
    // slash gets a slash, and an empty path stays empty.
    struct {
        const char* path;
        const char* expected;
    } adds[] = {
        {"/data", "/data/"}, {"/data/", "/data/"}, {"C:\\x", "C:\\x\\"}, {"a\\b/c", "a\\b/c/"}, {"", ""}};
    for (const auto& c : adds) {
        char path[MAX_PATH];
        std::strcpy(path, c.path);
        LPSTR end = PathAddBackslash(path);
        EXPECT_STREQ(path, c.expected);
        // The pointer returned is that of the terminator, ready for more text to be written there.
        EXPECT_EQ(end, path + std::strlen(path));
    }
    // With its terminator this path fills the buffer exactly, leaving no room for a separator.
    std::string edge(MAX_PATH - 1, 'a');
    std::strcpy(full, edge.c_str());
    EXPECT_EQ(PathAddBackslash(full), nullptr);
}

TEST(Folders, TempPathFromTheEnvironment) {
    ScopedEnv tmpdir("TMPDIR", std::nullopt);
    ScopedEnv temp("TEMP", std::nullopt);
    ScopedEnv tmp("TMP", "/var/tmp");
    char buffer[MAX_PATH];
    // The 9 is the length of "/var/tmp/" with the added slash but without the terminator.
    EXPECT_EQ(GetTempPath(sizeof buffer, buffer), 9u);
    EXPECT_STREQ(buffer, "/var/tmp/");
    {
        // TMPDIR comes before TEMP, and its own trailing slash is not doubled.
        ScopedEnv first("TMPDIR", "/scratch/");
        ScopedEnv second("TEMP", "/other");
        GetTempPath(sizeof buffer, buffer);
        EXPECT_STREQ(buffer, "/scratch/");
        EXPECT_EQ(GetTempPath(5, buffer), 10u);  // the size needed, terminator included
    }
    // The inner scope has ended, so now none of the three variables is set and "/tmp/" is the
    // fallback.
    ScopedEnv none("TMP", std::nullopt);
    GetTempPath(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "/tmp/");
}

TEST(Folders, TempFileNamesAreUniqueAndCreated) {
    TestFolder folder;
    std::set<std::string> names;
    std::mutex mutex;
    // Four threads run this at once for 400 names in one folder. The number 0 asks the call to
    // pick a free number and create the file.
    auto make = [&] {
        for (int i = 0; i < 100; ++i) {
            char name[MAX_PATH];
            UINT number = GetTempFileName(folder.Path().c_str(), "drawing", 0, name);
            ASSERT_NE(number, 0u);
            char expected[MAX_PATH];
            // The prefix is cut to three letters, "drawing" to "dra", and the number follows in
            // upper-case hex.
            std::snprintf(expected, sizeof expected, "%s/dra%X.TMP", folder.Path().c_str(), number);
            EXPECT_STREQ(name, expected);
            // The lock guards the set alone; the calls under test run outside it and so can
            // collide.
            std::lock_guard lock(mutex);
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(make);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(name)) << name;
}

// A nonzero number is used as it stands and no file is made. With 0 a file must be created, so a
// missing folder gives 0 for failure.
TEST(Folders, TempFileNameWithAGivenNumberIsOnlyFormed) {
    TestFolder folder;
    char name[MAX_PATH];
    EXPECT_EQ(GetTempFileName((folder.Path() + "/").c_str(), "~v", 0x1A2B, name), 0x1A2Bu);
    EXPECT_EQ(std::string(name), folder.Path() + "/~v1A2B.TMP");
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(GetTempFileName(folder.File("missing").c_str(), "x", 0, name), 0u);
}

}  // namespace
