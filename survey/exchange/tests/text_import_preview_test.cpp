// The text import wizard's preview: the first 25 lines of the file read
// whole without their trailing white space, and what they say of the
// delimiter.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "survey/exchange/text_import_preview.h"

namespace {

// Each test writes a small file into a folder of its own, reads it back as a preview and compares
// the lines, their count and the longest length with values known beforehand. The delimiter test
// then passes the preview to the detection, which changes the options given to it, and the file
// type is worked out from those options.
class ImportPreview : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("import_preview_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Write(const std::string& text) const {
        const std::filesystem::path path = m_folder / "points.txt";
        // Binary mode keeps the line ends as written, the carriage return included. The unnamed
        // stream closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path m_folder;
};

TEST_F(ImportPreview, TakesTheFirstTwentyFiveLinesWholeWithoutTrailingWhiteSpace) {
    std::string text = "A,1,2 \t\r\n";
    const std::string longLine(300, 'x');
    text += longLine + "\n";
    // Two lines come before these, so the number in each name is its line number. Thirty lines are
    // written and the last five must be left out.
    for (int n = 3; n <= 30; ++n)
        text += "P" + std::to_string(n) + ",1\n";
    const auto preview = surveyReadImportPreview(Write(text));
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->Count(), kImportPreviewLines);
    EXPECT_EQ(preview->lines[0], "A,1,2");
    EXPECT_EQ(preview->lines[1], longLine);
    EXPECT_EQ(preview->lines[24], "P25,1");
    EXPECT_EQ(preview->LongestLine(), 300);

    const auto two = surveyReadImportPreview(Write("a\nb"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->lines, (std::vector<std::string>{"a", "b"}));
    const auto empty = surveyReadImportPreview(Write(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(empty->LongestLine(), 0);
    // A file that cannot be read gives no preview at all, unlike the empty file above, which gives
    // one with no lines.
    EXPECT_FALSE(surveyReadImportPreview((m_folder / "absent.txt").string()));
    EXPECT_FALSE(surveyReadImportPreview(""));
}

TEST_F(ImportPreview, EveryLinesDelimiterSetsTheOptionsButNeverSwitchesDelimitedOn) {
    struct Case {
        const char* text;
        bool delimitedBefore;
        bool delimited;
        int delimiter;
        TextFileType type;
    } const cases[] = {
        {"a,b\tc\n1,2\t3\n", true, true, ',', TextFileType::kComma},  // comma wins over tab
        {"a,b\tc\n1,2\t3\n", false, false, ',', TextFileType::kFixedWidth},
        {"a\tb\n1\t2\n", true, true, '\t', TextFileType::kTab},
        {"a,b\n1;2\n", true, false, 59, TextFileType::kFixedWidth},  // not every line
        {"a;b\n1;2\n", true, false, 59, TextFileType::kFixedWidth},
        {"a,b\t\n1,2\t\n", true, true, ',', TextFileType::kComma},  // a tab ending a line counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto preview = surveyReadImportPreview(Write(c.text));
        ASSERT_TRUE(preview);
        ASSERT_EQ(preview->Count(), 2);
        ASCII_OPTIONS o;
        o.delimited = c.delimitedBefore;
        // The semicolon's code is there beforehand, so a result of 59 means the detection left the
        // delimiter alone. In the second case the comma is stored although delimited stays off,
        // and the file still counts as fixed width.
        o.delimiter = 59;
        surveyDetectDelimiter(*preview, o);
        EXPECT_EQ(o.delimited, c.delimited);
        EXPECT_EQ(o.delimiter, c.delimiter);
        EXPECT_EQ(surveyTextFileType(o), c.type);
    }
    // These options are filled in by hand because the detection switches delimited off for a
    // semicolon file, as the table shows, and would not lead to this type.
    ASCII_OPTIONS other;
    other.delimited = true;
    other.delimiter = 59;
    EXPECT_EQ(surveyTextFileType(other), TextFileType::kOther);
}

}  // namespace
