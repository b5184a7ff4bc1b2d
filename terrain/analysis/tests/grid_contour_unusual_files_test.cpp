// The grid contour file where the job names it may be no plain file: a
// device that takes every byte and cannot be cut (the null device, so that a
// run keeps no contours) takes the run's lines without an error, as a file
// that can be positioned but not cut should.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "grid_contour_fixture.h"
#include "message_boxes.h"

namespace {

class GridContourUnusualFile : public GridContourTest {};

TEST_F(GridContourUnusualFile, ARunIntoTheNullDeviceReportsNoError) {
    const auto ramp = [](double y, double x) { return 10.234 + 0.022 * (1300 - y) + 0.014 * (x - 2050); };
    WriteGrid(0, 100, 5, {Sheet(2050, 1300, 5, ramp), Sheet(2250, 1300, 5, ramp)});
    std::filesystem::remove(ContourPath());
    std::filesystem::create_symlink("/dev/null", ContourPath());
    ContourAt(1);
    std::vector<std::string> errors;
    for (const ModalRecord& box : MessageBoxesCaptioned("Error"))
        errors.push_back(box.text);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_symlink(ContourPath()));
}

}  // namespace
