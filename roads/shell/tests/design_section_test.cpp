/*
 * Checks reading and writing whole sections of a design file as rows of text. Each test writes a
 * small file, loads it into the fixture's list and reads sections back through a row callback; the
 * saving tests load the file again, so that they judge what reached the disk. The modal records
 * show whether a message was raised, which is why the queued answers and records are cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/ini_list.h"
#include "platform/ui/modal_answers.h"
#include "shell/design_section.h"

class DesignSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        // The process id in the name keeps test programs running at the same time off each other's
        // file.
        m_path = std::filesystem::temp_directory_path() / ("design_section_" + std::to_string(::getpid()) + ".des");
    }
    void TearDown() override {
        std::filesystem::remove(m_path);
        // Removing a path that does not exist is no error, so this also suits tests that never
        // save.
        std::filesystem::remove(std::filesystem::path(m_path).replace_extension("bak"));
        uiClearAnswers();
    }
    // The unnamed stream is closed at the end of its statement, so the text is on disk before the
    // list loads it. A second call replaces the list, and references from the first call are then
    // dangling.
    INI_LIST& File(const std::string& text) {
        std::ofstream(m_path, std::ios::binary) << text;
        m_file = std::make_unique<INI_LIST>(m_path.c_str());
        return *m_file;
    }
    // Gives the rows in order and, through taken, the reader's own result: the number of rows, or
    // -1 when the section is missing.
    std::vector<std::string> Rows(const char* section, int maxRows = 100, int* taken = nullptr) {
        std::vector<std::string> rows;
        const int n = roadReadDesignSection(m_file.get(), section, maxRows, [&](int row, const char* text) {
            // Row numbers must run from 0 without a gap, even where blank lines are skipped.
            EXPECT_EQ(row, static_cast<int>(rows.size()));
            rows.emplace_back(text);
        });
        if (taken)
            *taken = n;
        return rows;
    }

    std::filesystem::path m_path;
    std::unique_ptr<INI_LIST> m_file;
};

TEST_F(DesignSectionTest, ALineOfBlanksInsideASectionHidesNoRowAfterIt) {
    File("[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nA,1\n   \nB,2\n\t \nC,3\n[Next]\nD,4\n");
    const std::vector<std::string> expected{"A,1", "B,2", "C,3"};
    EXPECT_EQ(Rows("HorizontalAlignment"), expected);
    EXPECT_EQ(Rows("Next"), std::vector<std::string>{"D,4"});

    // A save of what was read keeps every row.
    roadWriteDesignSection(*m_file, "HorizontalAlignment", Rows("HorizontalAlignment"));
    ASSERT_TRUE(m_file->Save());
    m_file = std::make_unique<INI_LIST>(m_path.c_str());
    EXPECT_EQ(Rows("HorizontalAlignment"), expected);
    EXPECT_EQ(Rows("Next"), std::vector<std::string>{"D,4"});
    // The fallback 7 differs from the stored 0, so a key lost in the save would show.
    EXPECT_EQ(m_file->GetInt("Vazuv", "HorStartIndex", 7), 0);
}

TEST_F(DesignSectionTest, RowsAreTakenWholeAndTrimmed) {
    // A name holding the key separator is still part of the row.
    File("[HorizontalAlignment]\n  A=1,2 ,3  \n");
    EXPECT_EQ(Rows("HorizontalAlignment"), std::vector<std::string>{"A=1,2 ,3"});
}

TEST_F(DesignSectionTest, RowsBeyondTheLimitAreLeftWithOneMessage) {
    // Five rows against a limit of 3: the blank line uses up none of it, so c is still taken while
    // d and e are left.
    File("[HorizontalElements]\na\nb\n  \nc\nd\ne\n");
    int taken = 0;
    EXPECT_EQ(Rows("HorizontalElements", 3, &taken), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(taken, 3);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file");

    // Exactly the limit: no message.
    uiClearAnswers();
    // The blank line after the third row is no fourth row, so it must not raise the message.
    File("[HorizontalElements]\na\nb\nc\n   \n");
    EXPECT_EQ(Rows("HorizontalElements", 3, &taken).size(), 3u);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(DesignSectionTest, AMissingSectionOrFileGivesNoRows) {
    File("[HorizontalAlignment]\n[Other]\nx\n");
    int taken = 5;
    EXPECT_TRUE(Rows("HorizontalAlignment", 100, &taken).empty());
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(Rows("HorizontalElements", 100, &taken).empty());
    // An empty section gives 0 and an absent one -1, so a caller can tell them apart.
    EXPECT_EQ(taken, -1);
    EXPECT_EQ(roadReadDesignSection(nullptr, "HorizontalAlignment", 100, [](int, const char*) { FAIL(); }), -1);
}

TEST_F(DesignSectionTest, AWrittenSectionReplacesTheOldOneAndNoLinesLeaveItOut) {
    File("[HorizontalElements]\nold1\nold2\n[Vazuv]\nRange=0,100\n");
    roadWriteDesignSection(*m_file, "HorizontalElements", {"s,1", "c,2", "s,3"});
    EXPECT_EQ(Rows("HorizontalElements"), (std::vector<std::string>{"s,1", "c,2", "s,3"}));
    char range[40];
    m_file->GetString("Vazuv", "Range", range, sizeof range);
    EXPECT_STREQ(range, "0,100");

    // Writing no rows takes the section's heading out too, so its limits are no longer found.
    roadWriteDesignSection(*m_file, "HorizontalElements", {});
    int first = 0, last = 0;
    EXPECT_EQ(m_file->GetSectionLimits("HorizontalElements", &first, &last), 0);
}

TEST_F(DesignSectionTest, ASectionHeldTwiceIsWrittenWholeAndKeepsTheOtherSectionsRows) {
    // A hand-merged file naming the section twice: the rows written are the
    // section, and the section after the second copy keeps only its own.
    File("[HorizontalElements]\nold1\n[Vazuv]\nRange=0,100\n[HorizontalElements]\nold2\n[RoadLayerNames]\n1,Base\n");
    roadWriteDesignSection(*m_file, "HorizontalElements", {"s,1", "c,2", "s,3"});
    ASSERT_TRUE(m_file->Save());
    m_file = std::make_unique<INI_LIST>(m_path.c_str());
    EXPECT_EQ(Rows("HorizontalElements"), (std::vector<std::string>{"s,1", "c,2", "s,3"}));
    EXPECT_EQ(Rows("RoadLayerNames"), std::vector<std::string>{"1,Base"});
    EXPECT_EQ(m_file->GetInt("Vazuv", "Range", 7), 0);
}
