// The VERAT file: the VPIs written with their curve lengths between the
// ends, and read back as the rows of the vertical alignment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/verat_file.h"
#include "genio_samples.h"

namespace {

// Joins the lines into file text and splits them again with roadGenioLines, so the reader is fed
// as it would be from a file's contents.
std::vector<std::string> ReadVeratText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return roadReadVerat(roadGenioLines(text));
}

}  // namespace

// The single VPI is both first and last, so the header repeats its chainage and its length of 40
// is not written; it reads back as 0.000.
TEST(VeratFile, OneVPIWritesTheCountOneAndOneRowOfTwoValues) {
    const std::vector<std::string> vpis{"25.5,101.25,40"};
    const std::vector<std::string> lines = roadVeratLines("R", &vpis);
    const std::vector<std::string> expected{"MOSS", "VERAT,R,R", "MC4M,25.500,25.500,7=1",
                                            "25.500000,101.250000", "999"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ReadVeratText(lines), std::vector<std::string>{"25.500,101.250,0.000"});
}

// Exact equality holds because the rows already have three decimals and their end lengths are
// 0.000, the value read back for a row written without a length.
TEST(VeratFile, TheRowsComeBackWithTheCurveLengthsBetweenTheEnds) {
    const std::vector<std::string> vpis{"0.000,100.000,0.000", "150.000,104.500,80.000",
                                        "320.000,99.125,120.000", "600.000,101.000,0.000"};
    const std::vector<std::string> lines = roadVeratLines("Main Road", &vpis);
    EXPECT_EQ(lines[2], "MC4M,0.000,600.000,7=4");
    EXPECT_EQ(lines[3], "0.000000,100.000000");
    EXPECT_EQ(lines[4], "150.000000,104.500000,80.000000");
    EXPECT_EQ(lines[6], "600.000000,101.000000");
    EXPECT_EQ(ReadVeratText(lines), vpis);
}

// A null list and an empty one give the same two lines, with neither the MC4M line nor the closing
// 999.
TEST(VeratFile, WithoutRowsTheFileHoldsItsHeaderAlone) {
    const std::vector<std::string> none;
    EXPECT_EQ(roadVeratLines("R", nullptr), (std::vector<std::string>{"MOSS", "VERAT,R,R"}));
    EXPECT_EQ(roadVeratLines("R", &none), roadVeratLines("R", nullptr));
    EXPECT_TRUE(ReadVeratText(roadVeratLines("R", nullptr)).empty());
}

TEST(VeratFile, HandMadeFilesReadTheirVPILines) {
    for (const tGenioSample& c : tHandMadeVeratFiles())
        EXPECT_EQ(roadReadVerat(roadGenioLines(c.text)), c.rows) << c.name;
}
