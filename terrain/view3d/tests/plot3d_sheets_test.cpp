// The perspective plot of a grid of several sheets, whose sheet count is not
// a whole number of sheet rows, drawn from each quadrant and set against
// the same plot worked out in Python from the grid file's bytes: the sheets'
// order, each sheet's node walk, the horizons carried from sheet to sheet,
// the joiner, the marked nodes and the north arrow, line by line.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "database/points/site_display.h"
#include "plot3d_fixture.h"
#include "script_output.h"

namespace {

constexpr double kSheetsTestSpacing = 5;
constexpr int kSheetsTestAcross = 3;  // along y
constexpr int kSheetsTestRows = 2;    // along x

// A ridge over a low shelf: heights 0 in one corner, marked nodes over more
// than a sheet, more than the marked buffer holds.
std::int32_t SheetsTestValue(double y, double x) {
    if (y < 1080 && x < 2100)
        return 0;
    const double h = 4 + 9 * std::exp(-((y - 1290) * (y - 1290)) / 9000 - ((x - 2150) * (x - 2150)) / 30000) +
                     0.01 * (x - 2000) + 1.5 * std::sin((y - 1000) / 60);
    const auto value = static_cast<std::int32_t>(std::lround(h * 1000));
    return y >= 1350 && x >= 2200 ? -value : value;
}

class Plot3DSheets : public Plot3DTest {
protected:
    // Three sheets along y by two along x, and a seventh beyond the rows,
    // the extents short of the sheets' far ends.
    void WriteSheets() {
        const double side = (kGridSide - 1) * kSheetsTestSpacing;
        std::vector<Plot3DSheet> sheets;
        for (int i = 0; i <= kSheetsTestRows; ++i)
            for (int j = 0; j < kSheetsTestAcross && sheets.size() < 7; ++j) {
                Plot3DSheet sheet{1000 + side * (j + 1), 2000 + side * i};
                for (int a = 1; a <= kGridSide; ++a)
                    for (int b = 1; b <= kGridSide; ++b)
                        sheet.At(a, b) = SheetsTestValue(sheet.maxY - (a - 1) * kSheetsTestSpacing,
                                                         sheet.minX + (b - 1) * kSheetsTestSpacing);
                sheets.push_back(sheet);
            }
        WriteGrid(sheets, kSheetsTestAcross, kSheetsTestSpacing, 90, {1570, 1000, 2000, 2380});
    }
    // The reference's lines for the settings given.
    std::vector<Plot3DLine> Reference(int type, double horizontal, double vertical, double exaggeration,
                                      int skip, int hidden, int sheet, const char* pens) {
        std::ostringstream command;
        command << "/usr/bin/python3 " TV_SOURCE_DIR "/terrain/view3d/tests/data/perspective_plot_reference.py '"
                << (m_jobs / "Site.grd").string() << "' " << type << " " << horizontal << " " << vertical
                << " " << exaggeration << " " << skip << " " << hidden << " " << sheet << " "
                << (dbfGetHemisphere() != 0 ? 1 : 0) << " " << pens;
        std::istringstream text(CommandOutput(command.str()));
        std::vector<Plot3DLine> lines;
        Plot3DLine line;
        while (text >> line.x1 >> line.y1 >> line.x2 >> line.y2 >> line.pen)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(Plot3DSheets, EachQuadrantDrawsTheSheetsAsWorkedOutApart) {
    WriteSheets();
    const struct {
        int type;
        double horizontal, vertical, exaggeration;
        int skip, hidden, sheet;
    } views[] = {
        {kPlot3DTopoBase, 30, 25, 3, 1, 1, 0},  {kPlot3DTopoBase, 120, 35, 2, 0, 1, 1},
        {kPlot3DTopoBase, 225, 20, 4, 1, 1, 2}, {kPlot3DTopoBase, 300, 30, 3, 2, 1, 3},
        {kPlot3DTopo, 200, 40, 2, 0, 0, 4},     {kPlot3DHorizontal, 340, 15, 5, 0, 1, 0},
        {kPlot3DVertical, 150, 50, 1, 1, 1, 0},
    };
    const char* pens = "1 2 3 4 5 6";
    for (const auto& v : views) {
        SCOPED_TRACE(testing::Message() << v.horizontal << " type " << v.type << " hidden " << v.hidden);
        terrain3DPlotSheetSize() = v.sheet;
        Settings(v.type, v.horizontal, v.vertical, v.exaggeration, v.skip, v.hidden, 0, 1, "1,2,3,4,5,6");
        Run();
        const std::vector<Plot3DLine> drawn = Lines();
        const std::vector<Plot3DLine> wanted =
            Reference(v.type, v.horizontal, v.vertical, v.exaggeration, v.skip, v.hidden, v.sheet, pens);
        ASSERT_GT(wanted.size(), 100u) << "the reference's answer";
        EXPECT_FALSE(InPen(wanted, 5).empty() && v.type != kPlot3DVertical) << "marked nodes";
        ASSERT_EQ(drawn.size(), wanted.size());
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Plot3DLine &d = drawn[i], &w = wanted[i];
            const bool same = d.pen == w.pen && std::fabs(d.x1 - w.x1) < 1e-6 &&
                              std::fabs(d.y1 - w.y1) < 1e-6 && std::fabs(d.x2 - w.x2) < 1e-6 &&
                              std::fabs(d.y2 - w.y2) < 1e-6;
            if (!same && ++differing <= 3)
                ADD_FAILURE() << "line " << i << ": drawn " << d.x1 << "," << d.y1 << " " << d.x2 << ","
                              << d.y2 << " p" << d.pen << ", wanted " << w.x1 << "," << w.y1 << " " << w.x2
                              << "," << w.y2 << " p" << w.pen;
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
