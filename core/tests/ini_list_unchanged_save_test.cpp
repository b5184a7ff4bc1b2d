// A save of a settings list whose text is what the file already holds must
// leave the file, its backup and the messages as a whole save leaves them:
// the file and its backup as files of their own, and a file a whole save
// cannot replace reported as a whole save reports it.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ini_list.h"
#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

// Sets or clears a file's append-only flag; false where the file system or
// the user may not.
bool IniUnchangedSetAppendOnly(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

struct IniUnchangedSave : ::testing::Test {
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override {
        for (const char* name : {"job.ini", "job.bak"})
            if (folder.Exists(name))
                IniUnchangedSetAppendOnly(folder.Path(name), false);
        uiClearAnswers();
    }
    std::string Path(const char* name = "job.ini") const { return folder.Path(name); }
    // Gives v the value it has and saves; the list then goes.
    BOOL SaveSameValue() {
        INI_LIST list(Path().c_str());
        list.SetInt("S", "v", 1);
        return list.Save();
    }
    static nlink_t Links(const std::string& path) {
        struct stat entry {};
        return ::lstat(path.c_str(), &entry) == 0 ? entry.st_nlink : 0;
    }
    static bool IsPlainFile(const std::string& path) {
        struct stat entry {};
        return ::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
    }
    TestFolder folder;
};

const char* const kIniUnchangedText = "[S]\nv=1\n";

// A settings name that is a second name of another file is given a file of
// its own, as a symbolic link is: what is later written to the other name in
// place does not show through it.
TEST_F(IniUnchangedSave, AHardLinkedFileIsReplacedByAFileOfItsOwn) {
    folder.Write("shared.ini", kIniUnchangedText);
    std::filesystem::create_hard_link(folder.Path("shared.ini"), Path());
    EXPECT_TRUE(SaveSameValue());
    EXPECT_EQ(Links(Path()), 1u) << "the settings file still shares its bytes with shared.ini";
    std::ofstream(folder.Path("shared.ini"), std::ios::binary | std::ios::in | std::ios::out) << "[T]";
    EXPECT_EQ(folder.Read("job.ini"), kIniUnchangedText);
    EXPECT_TRUE(uiModalRecords().empty());
}

// The backup, however it stood, ends as the copy a whole save makes: a plain
// file of its own holding the text.
TEST_F(IniUnchangedSave, ALinkedBackupEndsAsAFileOfItsOwn) {
    folder.Write("job.ini", kIniUnchangedText);
    folder.Write("kept.bak", kIniUnchangedText);
    std::filesystem::create_symlink(folder.Path("kept.bak"), Path("job.bak"));
    EXPECT_TRUE(SaveSameValue());
    EXPECT_TRUE(IsPlainFile(Path("job.bak"))) << "the backup is still a link";
    EXPECT_EQ(folder.Read("job.bak"), kIniUnchangedText);

    std::filesystem::remove(Path("job.bak"));
    std::filesystem::create_hard_link(folder.Path("kept.bak"), Path("job.bak"));
    EXPECT_TRUE(SaveSameValue());
    EXPECT_EQ(Links(Path("job.bak")), 1u) << "the backup still shares its bytes with kept.bak";
    EXPECT_EQ(folder.Read("job.bak"), kIniUnchangedText);
    EXPECT_EQ(folder.Read("kept.bak"), kIniUnchangedText);
}

// A backup that may not be replaced is reported, as the whole save's copy
// reports it, even when it already holds the text.
TEST_F(IniUnchangedSave, ABackupThatMayNotBeReplacedIsReported) {
    folder.Write("job.ini", kIniUnchangedText);
    folder.Write("job.bak", kIniUnchangedText);
    std::filesystem::permissions(Path("job.bak"), std::filesystem::perms::owner_read);
    if (::access(Path("job.bak").c_str(), W_OK) == 0) {
        std::filesystem::permissions(
            Path("job.bak"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (!IniUnchangedSetAppendOnly(Path("job.bak"), true))
            GTEST_SKIP() << "neither a read-only nor an append-only file is refused to this user";
    }
    EXPECT_TRUE(SaveSameValue());
    ASSERT_FALSE(uiModalRecords().empty()) << "the backup that could not be written went unreported";
    EXPECT_EQ(uiModalRecords().front().text, "Error opening :- " + Path("job.bak"));
    EXPECT_EQ(folder.Read("job.ini"), kIniUnchangedText);
}

// A file that may be written to but not replaced (append-only) fails the
// save as a whole save fails, and the change stays pending.
TEST_F(IniUnchangedSave, AFileThatMayNotBeReplacedFailsTheSave) {
    folder.Write("job.ini", kIniUnchangedText);
    folder.Write("job.bak", kIniUnchangedText);
    if (!IniUnchangedSetAppendOnly(Path(), true))
        GTEST_SKIP() << "no append-only files here";
    {
        INI_LIST list(Path().c_str());
        list.SetInt("S", "v", 1);
        EXPECT_FALSE(list.Save()) << "a save the file refuses is no save";
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().text, "Unable to open " + Path() + ".");
        IniUnchangedSetAppendOnly(Path(), false);
    }
    EXPECT_EQ(folder.Read("job.ini"), kIniUnchangedText);
}

}  // namespace
