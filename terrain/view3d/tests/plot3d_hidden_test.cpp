// The perspective plot's hidden lines: a small peaked grid drawn with
// hidden lines on and checked line by line against a floating horizon
// worked out here from its description, and a point beyond the plot window
// tested against the nearest column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "plot3d_fixture.h"

namespace {

constexpr double kHiddenTestSpacing = 5;
constexpr double kHiddenTestLowest = -2147483647.0;

// Heights of the 3x3 nodes a, b = 20 to 22, none elsewhere.
double HiddenTestPeak(int a, int b) {
    static const double heights[3][3] = {{3, 2, 1}, {1, 9, 4}, {2, 1.5, 2.5}};  // [a - 20][b - 20]
    if (a < 20 || a > 22 || b < 20 || b > 22)
        return 0;
    return heights[a - 20][b - 20];
}

double HiddenTestRound(double value) {
    return std::floor(value * 1e4 + 0.5) / 1e4;
}

// A drawn piece or line of the plot window.
struct HiddenTestLine {
    double x1, y1, x2, y2;
    int pen;
};

// The floating horizon and joiner as they are described: each family's
// horizon holds the highest rounded height seen in each of 500 columns; a
// segment is sampled once per column it spans, each sample tested and, if
// hidden, lifted onto the horizon; a piece joins two samples of which one
// is seen. Pieces joined end to end in one direction class (the inverse
// slope in steps of 0.2) make one line; each row and column ends its line.
class HiddenTestHorizon {
public:
    HiddenTestHorizon(double size) : m_size(size), m_width(-0.003 * size) {
        for (auto& horizon : m_horizons)
            horizon.assign(501, kHiddenTestLowest);
    }

    void Segment(int family, Plot3DPoint from, Plot3DPoint to, int pen) {
        const int l = Column(from.x), h = Column(to.x);
        const int m = std::abs(h - l);
        struct Sample {
            double x, y;
            bool seen;
        };
        std::vector<Sample> samples;
        if (m == 0) {
            samples.push_back({m_size * 0.75 + l * m_width, from.y, false});
            samples.push_back({m_size * 0.75 + l * m_width, to.y, false});
        }
        for (int i = 0; m > 0 && i <= m; ++i) {
            const int k = l + (h > l ? i : -i);
            samples.push_back({m_size * 0.75 + k * m_width, from.y - i * (from.y - to.y) / m, false});
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int k = m == 0 ? l : l + (h > l ? static_cast<int>(i) : -static_cast<int>(i));
            double& top = m_horizons[family][std::min(std::max(k, 1), 500)];
            const double rounded = HiddenTestRound(samples[i].y);
            samples[i].seen = rounded >= top - coreTolerance(top);
            if (samples[i].seen)
                top = rounded;
            else
                samples[i].y = top;
            m_hiddenSamples += samples[i].seen ? 0 : 1;
        }
        for (std::size_t i = 1; i < samples.size(); ++i)
            if (samples[i].seen || samples[i - 1].seen)
                Join({samples[i - 1].x, samples[i - 1].y, samples[i].x, samples[i].y, pen});
    }
    void EndLine() {
        if (m_pending.pen > 0)
            m_lines.push_back(m_pending);
        m_pending.pen = 0;
    }
    const std::vector<HiddenTestLine>& Lines() const { return m_lines; }
    int HiddenSamples() const { return m_hiddenSamples; }

private:
    int Column(double X) const { return static_cast<int>(std::floor((X - 0.75 * m_size) / m_width)) + 1; }
    static double Direction(const HiddenTestLine& piece) {
        if (std::fabs(piece.y1 - piece.y2) <= 1e-12)
            return 10000;
        return std::floor((piece.x1 - piece.x2) / (piece.y1 - piece.y2) / 0.2) * 0.2;
    }
    static bool Same(double a, double b) { return std::fabs(a - b) <= coreTolerance(b); }
    void Join(const HiddenTestLine& piece) {
        const bool joined = m_pending.pen == piece.pen &&
                            Same(HiddenTestRound(piece.x1), HiddenTestRound(m_pending.x2)) &&
                            Same(HiddenTestRound(piece.y1), HiddenTestRound(m_pending.y2)) &&
                            Same(Direction(piece), Direction(m_start));
        if (joined) {
            m_pending.x2 = piece.x2;
            m_pending.y2 = piece.y2;
            return;
        }
        EndLine();
        m_pending = piece;
        m_start = piece;
    }

    double m_size, m_width;
    std::vector<double> m_horizons[2];
    HiddenTestLine m_pending{0, 0, 0, 0, 0};
    HiddenTestLine m_start{0, 0, 0, 0, 0};  // the pending line's first piece, whose class it keeps
    std::vector<HiddenTestLine> m_lines;
    int m_hiddenSamples = 0;
};

class Plot3DHidden : public Plot3DTest {
protected:
    // The plot's own set-up and projection for the run just made.
    std::unique_ptr<Plot3D> SetUpLikeTheRun() {
        m_settings = terrainFamilies().plot3D;
        auto plot = std::make_unique<Plot3D>(m_settings);
        plot->type = m_settings.plotType;
        plot->sheetSize = terrain3DPlotSheetSize();
        EXPECT_TRUE(terrain3DPlotSetup(*plot, m_header));
        return plot;
    }
    Plot3DFamily m_settings;
};

TEST_F(Plot3DHidden, APeakHidesWhatLiesBehindItLineByLine) {
    // The sheet's 3x3 peaked block alone has heights; its extents are the
    // block, so that it fills the window.
    WriteGrid({Sheet(1200, 2000, HiddenTestPeak)}, 1, kHiddenTestSpacing, 90, {1105, 1095, 2095, 2105});
    const struct { double horizontal, vertical; } views[] = {{30, 25}, {200, 15}, {130, 35}, {290, 20}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.horizontal);
        Settings(kPlot3DTopo, view.horizontal, view.vertical, 1, 0, 1);
        Run();
        const std::unique_ptr<Plot3D> plot = SetUpLikeTheRun();
        const char q = m_settings.quadrant;
        // Rows (b fixed) and columns, each walked far side first as the quadrant says.
        const bool columnsDown = q == 'N' || q == 'W', rowsDown = q == 'N' || q == 'E';
        const auto order = [](bool down) {
            return down ? std::vector<int>{22, 21, 20} : std::vector<int>{20, 21, 22};
        };
        const auto at = [&](int a, int b) {
            return plot3DProject(*plot, 1200 - (a - 1) * kHiddenTestSpacing,
                                 2000 + (b - 1) * kHiddenTestSpacing, HiddenTestPeak(a, b));
        };
        HiddenTestHorizon reference(plot->size);
        if (plot->firstFamily)
            for (int b : order(rowsDown)) {
                const std::vector<int> as = order(columnsDown);
                for (int i = 1; i < 3; ++i)
                    reference.Segment(0, at(as[i - 1], b), at(as[i], b), 1);
                reference.EndLine();
            }
        if (plot->secondFamily)
            for (int a : order(columnsDown)) {
                const std::vector<int> bs = order(rowsDown);
                for (int i = 1; i < 3; ++i)
                    reference.Segment(1, at(a, bs[i - 1]), at(a, bs[i]), 2);
                reference.EndLine();
            }
        EXPECT_GT(reference.HiddenSamples(), 0) << "something must hide";

        std::vector<Plot3DLine> drawn;
        for (const Plot3DLine& line : Lines())
            if (line.pen == 1 || line.pen == 2)
                drawn.push_back(line);
        ASSERT_EQ(drawn.size(), reference.Lines().size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const HiddenTestLine& r = reference.Lines()[i];
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            OnSheet(plot->size, plot->sheetFactor, r.x1, r.y1, x1, y1);
            OnSheet(plot->size, plot->sheetFactor, r.x2, r.y2, x2, y2);
            SCOPED_TRACE(i);
            EXPECT_EQ(drawn[i].pen, r.pen);
            EXPECT_NEAR(drawn[i].x1, x1, 1e-6);
            EXPECT_NEAR(drawn[i].y1, y1, 1e-6);
            EXPECT_NEAR(drawn[i].x2, x2, 1e-6);
            EXPECT_NEAR(drawn[i].y2, y2, 1e-6);
        }
    }
}

TEST_F(Plot3DHidden, APointBeyondTheWindowIsTestedAgainstTheNearestColumn) {
    Plot3DFamily settings;
    settings.verticalAngle = 0.5;
    settings.exaggeration = 1;
    settings.pens[kPlot3DHorizontalPen] = 1;
    Plot3D plot(settings);
    plot.type = kPlot3DTopo;
    GRIDHEADER header{};
    header.spacing = 5;
    header.maxY = 1100;
    header.minY = 1000;
    header.minX = 2000;
    header.maxX = 2100;
    ASSERT_TRUE(terrain3DPlotSetup(plot, header));
    plot.output = &Cad();
    const double a = plot.size;
    auto node = [](double X, double Y) {
        Plot3DNode n;
        n.height = 1;
        n.at = {X, Y};
        return n;
    };
    // Column 1 already holds 50; a segment right of the window, both ends
    // in columns below 1, falls below it, then rises above it.
    plot.horizons[0][1] = 50;
    const int before = Cad().gsCountPrim(3);
    plot3DSegmentHidden(plot, node(0.9 * a, 40), node(0.8 * a, 45), 1, 0);
    plot3DEndLine(plot, plot.joiner);
    EXPECT_EQ(Cad().gsCountPrim(3), before);
    EXPECT_EQ(plot.horizons[0][1], 50);
    plot3DSegmentHidden(plot, node(0.9 * a, 60), node(0.8 * a, 70), 1, 0);
    plot3DEndLine(plot, plot.joiner);
    EXPECT_EQ(Cad().gsCountPrim(3), before + 1);
    EXPECT_EQ(plot.horizons[0][1], 70);
    // The same far left of the window, against column 500.
    plot3DSegmentHidden(plot, node(-0.9 * a, 30), node(-1.2 * a, 35), 1, 0);
    EXPECT_EQ(plot.horizons[0][500], 35);
    // Nothing else was touched.
    EXPECT_EQ(plot.horizons[0][0], kHiddenTestLowest);
    for (int k = 2; k < kPlot3DColumns; ++k)
        ASSERT_EQ(plot.horizons[0][k], kHiddenTestLowest) << k;
    for (int k = 0; k <= kPlot3DColumns; ++k)
        ASSERT_EQ(plot.horizons[1][k], kHiddenTestLowest) << k;
}

}  // namespace
