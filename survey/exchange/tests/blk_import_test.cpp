// SURVEYIMPORTBLK as the menu runs it, headless: the file dialog, the
// constants, the numbering and rescale, the point walk and the lines made
// of the records' links, on files written from the format's layout; the
// damaged files refused before any point is added, and where the command
// ends on Cancel and Escape.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "blk_test_writer.h"
#include "escape_press_window.h"
#include "survey/exchange/blk_import.h"
#include "survey/exchange/import_frame.h"

namespace {

using blktest::Block;
using blktest::File;
using blktest::Record;

class BlkImport : public AsciiImportTest {
protected:
    // The file chosen, then the constants typed (y, x, height; none typed
    // leaves them 0), OK or Cancel.
    void Run(const File& file, const std::string& constants = "", int answer = IDOK) {
        m_path = WriteFile("old.blk", blktest::Bytes(file));
        uiQueueAnswer(IDOK, m_path);
        uiQueueAnswer(answer, constants);
        surveyImportBLK();
    }
    // Every point, whatever its surface shows.
    static std::map<std::string, SURVCOORD> AllPoints() {
        dbfSetRawWalk(true);
        auto points = StoredPoints();
        dbfSetRawWalk(false);
        return points;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    std::string m_path;
};

// Far from the database's first grid, so that the import rescales it. Block
// 1 (bucket 1) holds A, B, a point of surface byte 0x45 and D; block 2, a
// primary block of bucket 2, ten points, the tenth C at address 30.
File Survey() {
    File f;
    f.minY = 50000;
    f.minX = 80000;
    f.maxY = 50400;
    f.maxX = 80400;
    f.bucketSize = 200;
    f.dimension = 2;
    f.primaryBlocks = 2;
    Block b1{1, 0, 0,
             {{"A", 50010, 80020, 1.25, 1, {12}},
              {"B", 50030, 80040, 2.5, 1, {11}},
              {"FLAGGED", 50050, 80060, 3, 0x45},
              {"D", 50070, 80080, 4, 1, {30}}}};
    Block b2{2, 0, 0, {}};
    for (int s = 1; s <= 9; ++s)
        b2.records.push_back({"F" + std::to_string(s), 50200.0 + s, 80010.0 + s, double(s)});
    b2.records.push_back({"CORNERTEN", 50390, 80110, -7.5});
    f.blocks = {b1, b2};
    return f;
}

TEST_F(BlkImport, EveryRecordComesInMovedByTheConstantsWithItsSurfaceAndItsLinksAsLines) {
    Run(Survey(), "type 1038 10000; type 1039 -250; type 1040 1.5");
    const auto points = AllPoints();
    ASSERT_EQ(points.size(), 14u);
    EXPECT_EQ(points.at("A").y, 60010);
    EXPECT_EQ(points.at("A").x, 79770);
    EXPECT_EQ(points.at("A").z, 2.75);
    EXPECT_EQ(points.at("CORNERTEN").y, 60390);
    EXPECT_EQ(points.at("CORNERTEN").x, 79860);
    EXPECT_EQ(points.at("CORNERTEN").z, -6);
    EXPECT_EQ(points.at("A").surface, 1);
    // Surface 5 with the flag of bit 0x40.
    EXPECT_EQ(points.at("FLAGGED").surface, 5 | 0x4000);
    // A and B name each other: one line. D names address 30, block 2's
    // tenth record.
    std::map<std::string, std::set<Line>> lines;
    for (const auto& [name, rec] : points)
        for (const std::uint32_t other : rec.lines)
            if (other != 0)
                for (const auto& [otherName, otherRec] : points) {
                    SURVCOORD found{};
                    if (dbfGrabCoord(found, other) && otherName == found.name)
                        lines[name].insert({otherName, false});
                }
    std::set<std::pair<std::string, std::string>> joined;
    for (const auto& [name, ends] : lines)
        for (const auto& [other, feature] : ends)
            joined.insert(std::minmax(name, other));
    EXPECT_EQ(joined, (std::set<std::pair<std::string, std::string>>{{"A", "B"}, {"CORNERTEN", "D"}}));
    EXPECT_EQ(lines.at("A").size() + (lines.count("B") ? lines.at("B").size() : 0), 1u);
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_TRUE(SwapFiles().empty());
    EXPECT_TRUE(Messages().empty());
    // The limits moved by the constants: y 60010 to 60390, x 79761 to 79860;
    // their square's floored centre, raised to 500, laid alone in the empty
    // database.
    const Grid grid = DatabaseGrid();
    EXPECT_NEAR(grid.centreY, std::floor((60010 + 60390) / 2.0), 1e-6);
    EXPECT_NEAR(grid.centreX, std::floor((79761 + 79860) / 2.0), 1e-6);
    EXPECT_NEAR(grid.side, LaidSide(500), 1e-6);
}

TEST_F(BlkImport, DataInsideTheGridLeaveItAsItWas) {
    Run(Survey());
    const Grid first = DatabaseGrid();
    ASSERT_NEAR(first.centreY, std::floor((50010 + 50390) / 2.0), 1e-6);
    File inside = Survey();
    for (Block& block : inside.blocks)
        for (Record& record : block.records)
            record.name[0] = static_cast<char>(std::tolower(record.name[0]));
    Run(inside);
    const Grid second = DatabaseGrid();
    EXPECT_EQ(second.centreY, first.centreY);
    EXPECT_EQ(second.centreX, first.centreX);
    EXPECT_EQ(second.side, first.side);
    EXPECT_EQ(AllPoints().size(), 28u);
}

TEST_F(BlkImport, ADamagedFileIsRefusedBeforeAnyPointWithItsNameAndWhatWasFound) {
    const std::vector<std::pair<std::function<void(File&)>, std::string>> cases{
        {[](File& f) { f.dimension = 51; }, "The grid dimension 51 is outside 1 to 50"},
        {[](File& f) { f.blocks[1].number = 6551; }, "Block number 6551 is above 6550"},
        {[](File& f) { f.blocks[0].next = 2; f.blocks[1].next = 1; }, "Block 1 is met twice in a chain"},
        {[](File& f) { f.blocks[1].countWritten = 10; f.blocks[1].records.resize(3, {"", 0, 0}); },
         "Block 2 is cut short"},
    };
    for (const auto& [damage, found] : cases) {
        File f = Survey();
        damage(f);
        std::string bytes = blktest::Bytes(f);
        uiClearAnswers();
        m_path = WriteFile("damaged.blk", found.find("cut") != std::string::npos ? bytes.substr(0, 650 * 2 + 10 + 64 * 3) : bytes);
        uiQueueAnswer(IDOK, m_path);
        uiQueueAnswer(IDOK, "");
        surveyImportBLK();
        EXPECT_EQ(Messages(), (std::vector<std::string>{m_path + "\n" + found})) << found;
        EXPECT_TRUE(AllPoints().empty()) << found;
        EXPECT_TRUE(SwapFiles().empty()) << found;
    }
    // Another magic is no file of the older versions.
    File other = Survey();
    other.magic = "ABCD";
    uiClearAnswers();
    Run(other);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Existing file is not version 4.3/5"}));
}

TEST_F(BlkImport, CancelInTheConstantsEndsTheCommandWithNothingAdded) {
    Run(Survey(), "type 1038 10000", IDCANCEL);
    EXPECT_TRUE(AllPoints().empty());
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(BlkImport, EscapeInThePointWalkKeepsThePointsAddedAndMakesNoLine) {
    File f;
    f.dimension = 1;
    f.bucketSize = 1000;
    f.primaryBlocks = 1;
    // 1000 blocks chained, each point linked to the one before it: a walk
    // longer than the pauses between message polls.
    constexpr int kBlocks = 1000;
    for (int b = 1; b <= kBlocks; ++b) {
        Block block{static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(b < kBlocks ? b + 1 : 0),
                    static_cast<std::uint16_t>(b - 1)};
        for (int s = 1; s <= 10; ++s) {
            const unsigned address = b * 10 + s;
            block.records.push_back({"P" + std::to_string(address), 10.0 * b, 10.0 * s, 0, 1,
                                     {static_cast<std::uint16_t>(address > 11 ? address - 1 : 0)}});
        }
        f.blocks.push_back(block);
    }
    const EscapePressWindow escape(Cad(), [] { return StoredPoints().size() >= 50; });
    Run(f);
    const auto points = AllPoints();
    EXPECT_GE(points.size(), 50u);
    EXPECT_LT(points.size(), 10u * kBlocks);
    for (const auto& [name, rec] : points)
        for (const std::uint32_t other : rec.lines)
            EXPECT_EQ(other, 0u) << name;
    EXPECT_TRUE(SwapFiles().empty());
    // No question: Escape ends the walk at once.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlkImport, APointTheDatabaseRefusesEndsTheImportWithItsMessageAndNoLine) {
    OpenProjectedDatabase();
    // Past the far pole: the projected database refuses the second record.
    File f;
    f.minY = -1000;
    f.minX = 19940000;
    f.maxY = 1000;
    f.maxX = 20200000;
    f.bucketSize = 100000;
    f.dimension = 3;
    f.primaryBlocks = 1;
    f.blocks = {Block{1, 0, 0,
                      {{"J1", 0, 19950000, 0, 1, {13}},
                       {"FAR", 0, 20100000, 0, 1, {11}},
                       {"AFTER", 200, 19950000, 0, 1, {11}}}}};
    Run(f);
    const auto points = AllPoints();
    EXPECT_EQ(points.count("J1"), 1u);
    EXPECT_EQ(points.count("FAR"), 0u);
    EXPECT_EQ(points.count("AFTER"), 0u);
    for (const auto& [name, rec] : points)
        EXPECT_EQ(rec.lines[0], 0u) << name;
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kImportAddError);
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(BlkImport, NoLineFileEndsTheCommandBeforeTheFileIsRead) {
    // A swap folder that is not there: no temporary file can be made in it.
    const SwapFolder missing(m_folder / "no_swap");
    std::filesystem::remove(missing.Path());
    Run(Survey());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to create temporary line file"}));
    EXPECT_TRUE(AllPoints().empty());
}

}  // namespace
