#include <gtest/gtest.h>
#include <strings.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class FileDialogs : public DatabaseTest {
protected:
    std::filesystem::path Survey() {
        const std::filesystem::path folder = m_folder / "Survey";
        std::filesystem::create_directories(folder);
        for (const char* name : {"pegs.dat", "pegs.csv", "pegs.txt"})
            std::ofstream(folder / name) << "P1,0,0,0\n";
        return folder;
    }
    std::string JobValue(const char* section, const char* key) {
        char value[MAX_PATH] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
};

TEST_F(FileDialogs, AnOpenedFileAndItsFolderAreKept) {
    const std::filesystem::path folder = Survey();
    uiQueueAnswer(IDOK, (folder / "pegs.dat").string());
    char buf[MAX_PATH] = {};
    ASSERT_EQ(dbfSelectOpenFile(buf, sizeof buf, "Import Points", "Survey", "dat", 0), 1);
    EXPECT_EQ(std::string(buf), (folder / "pegs.dat").string());
    EXPECT_EQ(JobValue("File Paths", "dat"), folder.string());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Import Points");
}

TEST_F(FileDialogs, AFixedExtensionReplacesTheOneTyped) {
    const std::filesystem::path folder = Survey();
    uiQueueAnswer(IDOK, (folder / "pegs.txt").string());
    char buf[MAX_PATH] = {};
    ASSERT_EQ(dbfSelectOpenFile(buf, sizeof buf, "Import", "Survey", "dat", 1), 1);
    EXPECT_EQ(std::string(buf), (folder / "pegs.dat").string());
}

TEST_F(FileDialogs, CancelChangesNothing) {
    uiQueueAnswer(IDCANCEL);
    char buf[MAX_PATH] = "keep";
    EXPECT_EQ(dbfSelectOpenFile(buf, sizeof buf, "Import", "Survey", "dat", 0), 0);
    EXPECT_STREQ(buf, "keep");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dbfSelectSaveFile(buf, "Export", "Survey", "dat", 0), 0);
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(JobValue("File Paths", "dat"), "");
}

TEST_F(FileDialogs, TheOpenPathIsCutToTheBuffer) {
    const std::filesystem::path folder = Survey();
    uiQueueAnswer(IDOK, (folder / "pegs.dat").string());
    char buf[8] = {};
    ASSERT_EQ(dbfSelectOpenFile(buf, sizeof buf, "Import", "Survey", "dat", 0), 1);
    EXPECT_EQ(std::string(buf), (folder / "pegs.dat").string().substr(0, 7));
}

TEST_F(FileDialogs, TheTwoTypeDialogRemembersTheExtensionChosen) {
    const std::filesystem::path folder = Survey();
    uiQueueAnswer(IDOK, (folder / "pegs.csv").string());
    char buf[MAX_PATH] = {};
    ASSERT_EQ(dbfSelectOpenFile(buf, sizeof buf, "Import", "Survey", "dat", "Comma", "csv"), 1);
    EXPECT_EQ(std::string(buf), (folder / "pegs.csv").string());
    char prefer[16] = {};
    coreGetDefault("SurveyImport", "PreferExt", "", prefer, sizeof prefer);
    EXPECT_STREQ(prefer, "csv");
    EXPECT_EQ(JobValue("File Paths", "csv"), folder.string());
}

TEST_F(FileDialogs, ASavedFileMayBeNewAndKeepsItsFolder) {
    const std::filesystem::path folder = Survey();
    uiQueueAnswer(IDOK, (folder / "out.txt").string());
    char buf[MAX_PATH] = "out";
    ASSERT_EQ(dbfSelectSaveFile(buf, "Export", "Survey", "dat", 1), 1);
    EXPECT_EQ(std::string(buf), (folder / "out.dat").string());
    EXPECT_EQ(JobValue("File Paths", "dat"), folder.string());
}

// The dialog asks about the name typed; a fixed extension may name another
// file, which is not replaced unasked.
TEST_F(FileDialogs, AFileTheFixedExtensionNamesIsReplacedOnlyWhenTheUserSaysSo) {
    const std::filesystem::path folder = Survey();
    const std::string pegs = (folder / "pegs.dat").string();
    const struct {
        std::string typed;
        std::vector<int> answers;  // the dialog's, then each question's and dialog's
        int result;
        int questions;
    } cases[] = {
        {"pegs.asc", {IDOK, IDYES}, 1, 1},
        {"pegs.asc", {IDOK, IDNO, IDCANCEL}, 0, 1},
        {"pegs.asc", {IDOK, IDNO, IDOK, IDYES}, 1, 2},
        {"pegs.DAT", {IDOK, IDYES}, 1, 1},
        // Typed without extension the dialog itself asks, once.
        {"pegs", {IDOK, IDYES}, 1, 1},
        {"pegs.dat", {IDOK, IDYES}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " " + std::to_string(c.answers.size()));
        uiClearAnswers();
        for (int answer : c.answers)
            uiQueueAnswer(answer, answer == IDOK ? (folder / c.typed).string() : "");
        char buf[MAX_PATH] = "keep";
        EXPECT_EQ(dbfSelectSaveFile(buf, "Export", "Survey", "dat", 1), c.result);
        EXPECT_EQ(std::string(buf), c.result == 1 ? pegs : "keep");
        int questions = 0;
        // Asked by the dialog under the name typed, or after it under the fixed one.
        for (const ModalRecord& record : uiModalRecords())
            questions +=
                strcasecmp(record.text.c_str(), "pegs.dat already exists.\nDo you want to replace it?") == 0;
        EXPECT_EQ(questions, c.questions);
    }
}

// A name that differs from an existing file's only in case writes that file:
// it is replaced only when the user says so, and asked about once.
TEST_F(FileDialogs, AFileANameOfAnotherCaseReachesIsReplacedOnlyWhenTheUserSaysSo) {
    const std::filesystem::path folder = Survey();
    const struct {
        std::string typed;
        const char* ext;
        std::vector<int> answers;
        int result;
    } cases[] = {
        {"pegs", "DAT", {IDOK, IDYES}, 1},
        {"pegs", "DAT", {IDOK, IDNO, IDCANCEL}, 0},
        {"PEGS.DAT", "dat", {IDOK, IDYES}, 1},
        {"PEGS.txt", "DAT", {IDOK, IDNO, IDCANCEL}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " " + c.ext + " " + std::to_string(c.answers.size()));
        uiClearAnswers();
        for (int answer : c.answers)
            uiQueueAnswer(answer, answer == IDOK ? (folder / c.typed).string() : "");
        char buf[MAX_PATH] = "keep";
        EXPECT_EQ(dbfSelectSaveFile(buf, "Export", "Survey", c.ext, 1), c.result);
        int questions = 0;
        for (const ModalRecord& record : uiModalRecords())
            questions += record.text.find("already exists.\nDo you want to replace it?") != std::string::npos;
        EXPECT_EQ(questions, 1);
    }
}

}  // namespace
