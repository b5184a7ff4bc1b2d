/*
 * Checks how the library works out its folders from the public documents folder, the SharedPath
 * registry value and CAD.INI. The folder tests build a CoreEnvironment first, so that settings
 * land in a temporary place, and call Start after writing the registry value or the file, since
 * the folders are worked out again at each Start.
 */
#include "core/data_folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/ini_file.h"
#include "core_environment.h"
#include "platform/win/registry.h"

namespace {

std::string Get(void (*getter)(char*)) {
    // The getters take no buffer length, so the buffer has to hold the longest path they may
    // write.
    char buffer[MAX_PATH];
    getter(buffer);
    return buffer;
}

void SetSharedPath(const char* value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    // The size of a REG_SZ value counts its terminating zero, hence the + 1.
    RegSetValueEx(key, "SharedPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                  static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
}

TEST(DataFolders, DeriveFromThePublicDocumentsFolder) {
    CoreEnvironment env;
    env.Start();
    EXPECT_EQ(Get(coreGetVLPath), env.Base());
    EXPECT_EQ(Get(coreGetExamplesPath), env.Base() + "Examples");
    EXPECT_EQ(Get(coreGetVLUserPath), env.Base() + "Users");
    EXPECT_EQ(Get(coreGetDefaultPath), env.Base() + "Users/Guest/");
}

TEST(DataFolders, SharedPathMovesTheUsersFolderOnly) {
    // With or without a slash at its end the value gives the same folders; an empty value counts
    // as none and leaves the users below the base folder.
    for (const char* shared : {"/srv/vellmora", "/srv/vellmora/", ""}) {
        CoreEnvironment env;
        SetSharedPath(shared);
        env.Start();
        const std::string expected = *shared ? std::string("/srv/vellmora/") : env.Base();
        EXPECT_EQ(Get(coreGetVLUserPath), expected + "Users") << '"' << shared << '"';
        EXPECT_EQ(Get(coreGetDefaultPath), expected + "Users/Guest/");
        EXPECT_EQ(Get(coreGetVLPath), env.Base());
        EXPECT_EQ(Get(coreGetExamplesPath), env.Base() + "Examples");
    }
}

TEST(DataFolders, SwapFolderFromCadIniElseTheTemporaryFolder) {
    CoreEnvironment env;
    const std::string guest = env.Base() + "Users/Guest/";
    std::filesystem::create_directories(guest);
    const std::string cadIni = guest + "CAD.INI";
    TINIFile(cadIni.c_str()).WriteString("VMEM", "Vmempath", env.folder.Path("swap").c_str());

    std::filesystem::create_directories(env.folder.Path("swap"));
    env.Start();
    EXPECT_EQ(Get(coreGetVirtualPath), env.folder.Path("swap"));

    // The folder is empty, so remove can delete it. CAD.INI still names it, and the next Start has
    // to fall back to the temporary folder and write that into CAD.INI.
    std::filesystem::remove(env.folder.Path("swap"));
    env.Start();
    const std::string temp = env.folder.Path("tmp") + "/";
    EXPECT_EQ(Get(coreGetVirtualPath), temp);
    EXPECT_STREQ(TINIFile(cadIni.c_str()).ReadString("VMEM", "Vmempath", ""), temp.c_str())
        << "CAD.INI remembers it";

    coreSetVirtualPath("/elsewhere");
    EXPECT_EQ(Get(coreGetVirtualPath), "/elsewhere");
}

TEST(DataFolders, SetDefaultPath) {
    CoreEnvironment env;
    env.Start();
    // A missing slash at the end is added, and one that is there is not doubled.
    coreSetDefaultPath("/home/kim/guest", FALSE);
    EXPECT_EQ(Get(coreGetDefaultPath), "/home/kim/guest/");
    coreSetDefaultPath("/home/kim/other/", FALSE);
    EXPECT_EQ(Get(coreGetDefaultPath), "/home/kim/other/");
}

TEST(DataFolders, VersionOfTheLibrary) {
    const std::string version = coreGetAppVersion();
    EXPECT_NE(version, "Unknown");
    // Three dots mean four parts, as in 1.2.3.4.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3) << version;
}

}  // namespace
