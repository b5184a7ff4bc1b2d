/*
 * Checks the shell's small helpers one at a time: a bounded string copy, a path existence test, a
 * message pump and a formatted warning read back from the modal records.
 */
#include "shell/shell_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

TEST(CopyLimited, StopsAtTheLimitOrTheEndAndAlwaysTerminates) {
    struct Case {
        const char* source;
        int n;
        // The limit leaves out the terminator: "abcdef" with 3 gives "abc" and takes four bytes of
        // the buffer.
        const char* expected;
    } cases[] = {{"abcdef", 0, ""}, {"abcdef", 3, "abc"}, {"ab", 5, "ab"}, {"", 4, ""}};
    for (const Case& c : cases) {
        char buffer[8];
        // With no zero byte beforehand, the terminator the comparison finds must come from the
        // copy.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_STREQ(CopyLimited(buffer, c.source, c.n), c.expected) << c.source << " " << c.n;
    }
}

TEST(FileExists, SeesFilesAndFoldersButNotMissingPaths) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_TRUE(FileExists(folder.c_str()));
    EXPECT_FALSE(FileExists((folder / "no such file of the shell").c_str()));
    EXPECT_FALSE(FileExists(nullptr));
}

TEST(PumpWaitingMessages, AnEmptyQueueReturnsAtOnce) {
    EXPECT_TRUE(PumpWaitingMessages());
}

TEST(WarningMessage, ShowsTheFormattedTextWithAWarningIcon) {
    uiClearAnswers();
    WarningMessage("Unable to open menu file '%s'", "IDE.MEN");
    const auto& records = uiModalRecords();
    // Stops the test here on an empty list, before records[0] is read.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "Unable to open menu file 'IDE.MEN'");
    EXPECT_TRUE(records[0].type & MB_ICONWARNING);
}
