#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cad/base/file_copy.h"
#include "cad/base/path_completion.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

class FilePaths : public ::testing::Test {
public:
    void SetUp() override {
        root = fs::temp_directory_path() / ("cad_base_paths_" + std::to_string(::getpid()));
        fs::create_directories(root / "program");
        UseTestPaths(root, Program());
    }
    void TearDown() override {
        cadForgetAllPaths();
        fs::remove_all(root);
    }
    std::string User() const { return (root / "users" / "Guest").string(); }
    std::string Program() const { return (root / "program").string(); }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path root;
};

struct MakePathCase {
    const char* name;
    const char* folder;
    std::string expected;
};

TEST_F(FilePaths, NamesAreCompletedAgainstTheFolderAndTheUserFolder) {
    const MakePathCase cases[] = {
        {"site.drg", "", User() + "/site.drg"},
        {"site.drg", " ", User() + "/site.drg"},
        {"site.drg", "jobs", User() + "/jobs/site.drg"},
        {"site.drg", "jobs/", User() + "/jobs/site.drg"},
        {"site.drg", "/data/jobs", "/data/jobs/site.drg"},
        {"site.drg", "\\data\\jobs\\", "\\data\\jobs\\site.drg"},
        {"site.drg", "D:", "D:site.drg"},
        {"site.drg", "D:\\jobs", "D:\\jobs/site.drg"},
        {"C:\\jobs\\site.drg", "/data", "C:\\jobs\\site.drg"},
        {"/data/site.drg", "jobs", "/data/site.drg"},
        {"<cancel>", "jobs", "<cancel>"},
        {"<CANCEL>", "", "<CANCEL>"},
        {".cfg", "", User() + "/.cfg"},
    };
    for (const MakePathCase& c : cases) {
        std::string name = c.name;
        cadMakePath(name, c.folder);
        EXPECT_EQ(name, c.expected) << c.name << " in '" << c.folder << "'";
    }
}

TEST_F(FilePaths, ARelativeNameIsFoundInTheUserFolderElseTheProgramFolder) {
    Write(fs::path(User()) / "mine.mac", "");
    for (const char* prefix : {".\\", "./"}) {
        std::string mine = std::string(prefix) + "mine.mac";
        cadMakePath(mine, "");
        EXPECT_EQ(mine, User() + "/mine.mac");
        std::string shipped = std::string(prefix) + "shipped.mac";
        cadMakePath(shipped, "/anywhere");
        EXPECT_EQ(shipped, Program() + "/shipped.mac");
    }
}

TEST_F(FilePaths, ANullFolderLeavesTheNameAlone) {
    std::string name = "site.drg";
    cadMakePath(name, nullptr);
    EXPECT_EQ(name, "site.drg");
}

TEST_F(FilePaths, WithoutFoldersANameStaysRelative) {
    cadForgetAllPaths();
    std::string name = "site.drg";
    cadMakePath(name, "");
    EXPECT_EQ(name, "site.drg");
}

TEST(StripTrailingBackslash, EveryTrailingSeparatorGoesButTheRootStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\jobs\\\\", "C:\\jobs"},
        {"/data/jobs//", "/data/jobs"},
        {"/data/jobs", "/data/jobs"},
        {"", ""},
        {"/", "/"},
        {"\\\\", "\\"},
    };
    for (const auto& [path, expected] : cases) {
        std::string text = path;
        cadStripTrailingBackslash(text);
        EXPECT_EQ(text, expected) << path;
    }
}

TEST_F(FilePaths, FilesExistButFoldersAndMissingNamesDoNot) {
    Write(fs::path(User()) / "Site.DRG", "x");
    EXPECT_TRUE(cadFileExists((fs::path(User()) / "Site.DRG").c_str()));
    // Stored names are found without regard to case.
    EXPECT_TRUE(cadFileExists((fs::path(User()) / "site.drg").c_str()));
    EXPECT_FALSE(cadFileExists(fs::path(User()).c_str()));
    EXPECT_FALSE(cadFileExists((fs::path(User()) / "none.drg").c_str()));
    EXPECT_FALSE(cadFileExists(""));
    EXPECT_FALSE(cadFileExists(nullptr));
}

TEST_F(FilePaths, ACopyReplacesTheTargetWhole) {
    const fs::path source = fs::path(User()) / "source.drg";
    const fs::path target = fs::path(User()) / "target.drg";
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    Write(source, bytes);
    Write(target, "old and longer than nothing");
    EXPECT_EQ(cadCopyFile(target.c_str(), source.c_str()), 0);
    EXPECT_EQ(Read(target), bytes);
    EXPECT_EQ(Read(source), bytes);
}

TEST_F(FilePaths, AFailedCopyLeavesTheTargetAsItWas) {
    const fs::path target = fs::path(User()) / "target.drg";
    Write(target, "kept");
    EXPECT_EQ(cadCopyFile(target.c_str(), (fs::path(User()) / "missing.drg").c_str()), 1);
    EXPECT_EQ(cadCopyFile(target.c_str(), fs::path(User()).c_str()), 1);
    EXPECT_EQ(cadCopyFile((root / "no" / "folder" / "x.drg").c_str(), target.c_str()), 1);
    EXPECT_EQ(cadCopyFile(nullptr, target.c_str()), 1);
    EXPECT_EQ(Read(target), "kept");
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(User()))
        ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
