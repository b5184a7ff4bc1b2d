// Replacing a file while keeping the old one as its backup: the backup is
// the old file, taken under a second name before the new one moves in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "test_folder.h"

namespace {

// A directory is listed in no particular order, so the names are sorted to be compared as a whole.
std::vector<std::string> Names(const TestFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Goes through one complete replacement of plan.txt, with the stream still open when the commit is
// called. False stands for a failed Open as well as a failed commit.
bool WriteAndCommit(const TestFolder& folder, const std::string& text, const std::string& backup) {
    AtomicFile file(folder.Path("plan.txt"));
    std::FILE* stream = file.Open();
    if (!stream)
        return false;
    std::fputs(text.c_str(), stream);
    return file.CommitWithBackup(folder.Path(backup));
}

TEST(AtomicFileBackup, OldFileBecomesTheBackupAndNothingElseIsLeft) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> before;  // name, text
        std::string backup;
        std::vector<std::string> after;  // plan.txt's text, then the backup's ("" none)
    };
    // The cases differ in what the backup name refers to beforehand: nothing, an older backup that
    // must give way, or the target itself. In the last the new text has to win, since both names
    // lead to one file.
    const std::vector<Case> cases = {
        {"first write: no backup", {}, "plan.bak", {"new", ""}},
        {"old file and old backup", {{"plan.txt", "old"}, {"plan.bak", "older"}}, "plan.bak", {"new", "old"}},
        {"the backup is the file itself", {{"plan.txt", "old"}}, "plan.txt", {"new", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        for (const auto& [name, text] : c.before)
            folder.Write(name, text);
        ASSERT_TRUE(WriteAndCommit(folder, "new", c.backup));
        EXPECT_EQ(folder.Read("plan.txt"), c.after[0]);
        // A missing backup reads as "" here, which is how the first case expects none.
        EXPECT_EQ(folder.Exists(c.backup) ? folder.Read(c.backup) : "", c.after[1]);
        std::vector<std::string> expected{"plan.txt"};
        // When the backup is plan.txt itself, adding it would make the list expect the name twice.
        if (folder.Exists(c.backup) && c.backup != "plan.txt")
            expected.push_back(c.backup);
        std::sort(expected.begin(), expected.end());
        // Comparing the full listing also catches a temporary file left behind, which the checks
        // on the two texts would miss.
        EXPECT_EQ(Names(folder), expected);
    }
}

TEST(AtomicFileBackup, BackupAlreadyANameOfTheFileLeavesNoSecondName) {
    TestFolder folder;
    folder.Write("plan.txt", "old");
    // With a hard link both names lead to the same file. POSIX rename does nothing between two
    // names of one file and leaves both in place, so a backup moved in that way would leave its
    // helper name in the folder.
    ASSERT_EQ(::link(folder.Path("plan.txt").c_str(), folder.Path("plan.bak").c_str()), 0);
    ASSERT_TRUE(WriteAndCommit(folder, "new", "plan.bak"));
    EXPECT_EQ(folder.Read("plan.txt"), "new");
    // Still the old text: the new one must arrive as a separate file, because writing into the
    // shared one would change both names.
    EXPECT_EQ(folder.Read("plan.bak"), "old");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"plan.bak", "plan.txt"}));
}

}  // namespace
