// The contour commands write their file over the one before in place: a run
// over an older, longer file leaves the bytes a run into no file leaves, and
// a file that cannot be opened is still refused as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "grid_contour_fixture.h"
#include "tin_contour_fixture.h"

namespace {

std::vector<char> InPlaceBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file far longer than any run here writes, of bytes no record holds.
void WriteInPlaceJunk(const std::string& path) {
    std::ofstream(path, std::ios::binary) << std::string(1 << 20, '\x5a');
}

class TinContourInPlace : public TinContourTest {};

TEST_F(TinContourInPlace, ARunOverALongerFileLeavesTheBytesOfARunIntoNone) {
    Site([](double dy, double dx) { return 50 + 0.05 * dy + 0.03 * dx; }, 6, 10);
    std::filesystem::remove(ContourPath());
    ByInterval(0.5);
    const std::vector<char> fresh = InPlaceBytes(ContourPath());
    ASSERT_GT(fresh.size(), sizeof(CONTHEADER));
    WriteInPlaceJunk(ContourPath());
    ByInterval(0.5);
    EXPECT_EQ(InPlaceBytes(ContourPath()), fresh);
}

class GridContourInPlace : public GridContourTest {};

TEST_F(GridContourInPlace, ARunOverALongerFileLeavesTheBytesOfARunIntoNone) {
    const auto ramp = [](double y, double x) { return 10.234 + 0.022 * (1300 - y) + 0.014 * (x - 2050); };
    WriteGrid(0, 100, 5, {Sheet(2050, 1300, 5, ramp), Sheet(2250, 1300, 5, ramp)});
    std::filesystem::remove(ContourPath());
    ContourAt(1);
    const std::vector<char> fresh = InPlaceBytes(ContourPath().string());
    ASSERT_GT(fresh.size(), sizeof(CONTHEADER));
    WriteInPlaceJunk(ContourPath().string());
    ContourAt(1);
    EXPECT_EQ(InPlaceBytes(ContourPath().string()), fresh);
}

TEST_F(GridContourInPlace, AContourFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    const auto ramp = [](double y, double x) { return 10.234 + 0.022 * (1300 - y) + 0.014 * (x - 2050); };
    WriteGrid(0, 100, 5, {Sheet(2050, 1300, 5, ramp)});
    // A folder where the file would be: no opening for writing can take it.
    std::filesystem::remove(ContourPath());
    std::filesystem::create_directory(ContourPath());
    ContourAt(1);
    std::vector<std::string> errors;
    for (const ModalRecord& box : MessageBoxesCaptioned("Error"))
        errors.push_back(box.text);
    EXPECT_EQ(errors, std::vector<std::string>{"Error opening :- " + ContourPath().string()});
    EXPECT_TRUE(std::filesystem::is_directory(ContourPath()));
}

}  // namespace
