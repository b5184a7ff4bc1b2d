// While a run writes the surface's contour file, a repaint of the site
// display (the run lets waiting messages through) reads that file: what it
// finds is this run's lines so far, never the lines of the run before.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "escape_when.h"
#include "tin_contour_fixture.h"

namespace {

class TinContourFileDuringRun : public TinContourTest {};

TEST_F(TinContourFileDuringRun, ARepaintMidRunFindsNoLineOfTheRunBefore) {
    Site([](double dy, double dx) { return 10.5 + dy / 100 + dx / 50; }, 11, 20);
    // The run before: a level every 0.1 m, most of them no whole metre.
    ByInterval(0.1);
    ASSERT_GT(ReadContours().lines.size(), 20u);
    // Read as the display's stored contours are: the header, then records
    // until one cannot be read.
    std::vector<double> levels;
    EscapeWhen repaint([&] { return HelpLine().find("Tracking contour 14.000") != std::string::npos; },
                       [&] {
                           for (const tStoredContour& line : ReadContours().lines)
                               levels.push_back(line.record.height);
                       });
    ByInterval(1);
    ASSERT_TRUE(repaint.Pressed());
    // Whole metres up to the level the run is on: anything else is the run before's.
    std::vector<double> foreign;
    for (const double level : levels)
        if (level > 14 + 1e-9 || std::fabs(level - std::round(level)) > 1e-9)
            foreign.push_back(level);
    EXPECT_TRUE(foreign.empty()) << foreign.size() << " lines of the run before, the first at "
                                 << (foreign.empty() ? 0.0 : foreign.front());
}

}  // namespace
