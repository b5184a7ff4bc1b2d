#include "platform/win/paths.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/win/registry.h"
#include "test_folder.h"

namespace {

class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        m_root.Write("Projects/Job1/hatch.pat", "*HATCH\n");
        m_root.Write("Projects/Job1/Survey.DAT", "1,2,3\n");
    }
    TestFolder m_root;
    TestFolder m_config;
    ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_config.Path()};
};

TEST_F(Paths, FindsNamesWithoutRegardToCase) {
    const std::string& r = m_root.Path();
    struct {
        std::string stored;
        std::string local;
    } cases[] = {
        {r + "/Projects/Job1/hatch.pat", r + "/Projects/Job1/hatch.pat"},        // as spelled
        {r + "/Projects/Job1/HATCH.PAT", r + "/Projects/Job1/hatch.pat"},        // the file
        {r + "\\PROJECTS\\job1\\survey.dat", r + "/Projects/Job1/Survey.DAT"},   // every level, backslashes
        {r + "/projects/JOB1/", r + "/Projects/Job1/"},                          // trailing separator kept
        {r + "/Projects/Job1/New File.txt", r + "/Projects/Job1/New File.txt"},  // no match: as spelled
        {r + "/PROJECTS/Nowhere/HATCH.PAT", r + "/Projects/Nowhere/HATCH.PAT"},  // rest kept once lost
    };
    for (const auto& c : cases)
        EXPECT_EQ(winLocalPath(c.stored), c.local) << c.stored;
}

TEST_F(Paths, SeveralMatchesGiveOneAnswer) {
    m_root.Write("Projects/Job1/Hatch.pat", "other\n");
    EXPECT_EQ(winLocalPath(m_root.Path() + "/Projects/Job1/HATCH.PAT"),
              m_root.Path() + "/Projects/Job1/Hatch.pat");
}

TEST_F(Paths, DriveLettersMapThroughTheRegistry) {
    EXPECT_EQ(winLocalPath("D:\\etc\\HOSTNAME"), "/etc/hostname");  // no setting: the root
    EXPECT_EQ(winLocalPath("C:"), "/");

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\Drives", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    std::string folder = m_root.Path() + "\\";
    ASSERT_EQ(RegSetValueEx(key, "C", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                            static_cast<DWORD>(folder.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(winLocalPath("C:\\Projects\\JOB1\\HATCH.PAT"), m_root.Path() + "/Projects/Job1/hatch.pat");
    EXPECT_EQ(winLocalPath("c:Projects"), m_root.Path() + "/Projects");
}

TEST_F(Paths, ALocalPathNamesTheDriveWhoseFolderHoldsIt) {
    std::string rest;
    EXPECT_EQ(winDriveOfLocalPath("/etc/hostname", rest), "");  // no drive set
    EXPECT_EQ(rest, "/etc/hostname");

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\Drives", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string c = m_root.Path() + "\\", p = m_root.Path() + "/Projects";
    RegSetValueEx(key, "C", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.c_str()),
                  static_cast<DWORD>(c.size() + 1));
    RegSetValueEx(key, "P", 0, REG_SZ, reinterpret_cast<const BYTE*>(p.c_str()),
                  static_cast<DWORD>(p.size() + 1));
    RegCloseKey(key);
    const std::string& r = m_root.Path();
    struct {
        std::string local, drive, rest;
    } cases[] = {
        {r + "/Projects/Job1/site.drg", "P:", "/Job1/site.drg"},  // the deeper folder wins
        {r + "/Other/site.drg", "C:", "/Other/site.drg"},
        {r + "/ProjectsOld/site.drg", "C:", "/ProjectsOld/site.drg"},  // a longer name is not inside
        {"/elsewhere/site.drg", "", "/elsewhere/site.drg"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(winDriveOfLocalPath(k.local, rest), k.drive) << k.local;
        EXPECT_EQ(rest, k.rest) << k.local;
    }
}

TEST_F(Paths, RelativeAndEmptyPaths) {
    EXPECT_EQ(winLocalPath(""), "");
    EXPECT_EQ(winLocalPath("sub\\file.txt"), "sub/file.txt");
}

}  // namespace
