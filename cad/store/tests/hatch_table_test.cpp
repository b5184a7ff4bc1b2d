/*
 * Writes small HATCH.PAT files into a folder of its own, loads them and checks the hatch table and
 * the messages that come out. Load carries the path: text goes to the file, the loader returns
 * notices, and cadShowNotices turns them into modal records that a test can count. Table and modal
 * records both outlive a single load, so SetUp clears the records and TearDown frees the table.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/notices.h"
#include "cad/store/hatch_table.h"
#include "cad/store/record_header.h"
#include "platform/ui/modal_answers.h"

namespace {

namespace fs = std::filesystem;

class HatchTable : public ::testing::Test {
public:
    void SetUp() override {
        // The process id in the name keeps two test runs at the same time out of each other's
        // folder.
        m_folder = fs::temp_directory_path() / ("cad_hatch_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        uiClearAnswers();
    }
    void TearDown() override {
        cadFreeHatchTable();
        fs::remove_all(m_folder);
    }
    void Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the loader opens the file.
        std::ofstream(m_folder / "HATCH.PAT") << text;
        tNotices notices = cadLoadHatchTable(m_folder.string());
        cadShowNotices(notices);
    }
    // Neither index is tested here, so a caller makes sure first that the pattern and the line
    // exist.
    float LineValue(int pattern, int line, std::int32_t offset) {
        return cadGet<float>(cadHatchTable()
                                 ->patterns[static_cast<std::size_t>(pattern)]
                                 .lines[static_cast<std::size_t>(line)]
                                 .bytes,
                             offset);
    }
    fs::path m_folder;
};

TEST_F(HatchTable, PatternsLinesAndDashes) {
    Load(
        "*ANSI31, ANSI Iron, Brick, Stone masonry\n"
        "1.0, 0.0\n"
        "0,0,45,0,0,0,3.175\n"
        "  *DASH,dashed lines  \n"
        "2.5,1\n"
        "1,0,0,0,0,0,5,2.5,-1.5\n");
    tHatchTable* table = cadHatchTable();
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(2, table->count);
    EXPECT_EQ(0x0F000001, table->currentHatch);
    EXPECT_EQ(4u, table->bitmaps.size());
    const tHatchPattern& first = table->patterns[0];
    // The name ends at the first comma; the rest of the header line, with its leading blank and
    // later commas, is the description.
    EXPECT_STREQ("ANSI31", first.GetName());
    EXPECT_EQ(" ANSI Iron, Brick, Stone masonry", first.description);
    EXPECT_EQ(80, cadRecordLength(first.record));
    EXPECT_EQ(47, cadRecordType(first.record));
    EXPECT_EQ(1, cadGet<std::int16_t>(first.record, HatchEntryLayout::kLineCount));
    EXPECT_EQ(0, cadGet<std::int32_t>(first.record, HatchEntryLayout::kLines));  // never an address
    EXPECT_EQ(1, cadGet<std::int16_t>(first.lines[0].bytes, HatchLineLayout::kContinuous));
    EXPECT_FLOAT_EQ(45.0f, LineValue(0, 0, HatchLineLayout::kAngle));
    EXPECT_FLOAT_EQ(3.175f, LineValue(0, 0, HatchLineLayout::kSpacing));
    // Numbers count from 0, so the second pattern holds 1.
    EXPECT_EQ(1, cadGet<std::int32_t>(table->patterns[1].record, HatchEntryLayout::kNumber));
    EXPECT_DOUBLE_EQ(2.5, cadGet<double>(table->patterns[1].record, HatchEntryLayout::kValue1));
    EXPECT_EQ(2, cadGet<std::int16_t>(table->patterns[1].lines[0].bytes, HatchLineLayout::kDashCount));
    EXPECT_EQ(0, cadGet<std::int16_t>(table->patterns[1].lines[0].bytes, HatchLineLayout::kContinuous));
    // The sizes add up without their signs: 2.5 and -1.5 give 4.0, not 1.0.
    EXPECT_FLOAT_EQ(4.0f, LineValue(1, 0, HatchLineLayout::kDashSum));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(HatchTable, FaultyLinesEndTheLoadKeepingWholePatterns) {
    struct Case {
        std::string text;
        int count;
        std::string message;
    } cases[] = {
        {"*A\n1,0\n0,0,0,0,0,0,1\n*B\n1,0\n0,0,0,0,0,0,0.0005\n", 1,
         "Bad hatch table spacing. File '%s' line 6\n0,0,0,0,0,0,0.0005"},
        {"*A\n1,0\n0,0,0,0,0,0,1\n*B\nxx\n", 1, "Bad hatch table input file '%s' line 5\nxx"},
        {"*A\n1,0\n0,0,0\n", 0, "Bad hatch table input file '%s' line 3\n0,0,0"},
        {"no patterns here\n", 0, ""},
    };
    for (const Case& c : cases) {
        // Without this the notice of the case before would be counted again.
        uiClearAnswers();
        Load(c.text);
        ASSERT_NE(nullptr, cadHatchTable());
        // In the first two cases pattern A was complete before the fault in B, so 1 stays; in the
        // third the only pattern is cut short, so 0.
        EXPECT_EQ(c.count, cadHatchTable()->count) << c.text;
        std::string expected = c.message;
        std::size_t at = expected.find("%s");
        if (at != std::string::npos)
            expected.replace(at, 2, (m_folder / "HATCH.PAT").string());
        if (expected.empty()) {
            EXPECT_TRUE(uiModalRecords().empty());
        } else {
            ASSERT_EQ(1u, uiModalRecords().size());
            EXPECT_EQ(expected, uiModalRecords()[0].text);
            EXPECT_EQ("", uiModalRecords()[0].caption);
        }
    }
}

TEST_F(HatchTable, LongNamesAreCutAndAMissingFileKeepsTheOldTable) {
    Load("*" + std::string(40, 'N') + ",d\n1,1\n0,0,0,0,0,0,1\n");
    EXPECT_EQ(std::string(31, 'N'), cadHatchTable()->patterns[0].GetName());
    fs::remove(m_folder / "HATCH.PAT");
    uiClearAnswers();
    // Calls the loader directly, because Load would write the file again.
    tNotices notices = cadLoadHatchTable(m_folder.string());
    cadShowNotices(notices);
    EXPECT_EQ(1, cadHatchTable()->count);
    ASSERT_EQ(1u, uiModalRecords().size());
    EXPECT_EQ("Unable to open hatch file '" + (m_folder / "HATCH.PAT").string() + "'",
              uiModalRecords()[0].text);
}

}  // namespace
