// The perspective plot's joiner: connected pieces of one pen whose inverse
// slopes fall in the same 0.2 class become one line; any other piece starts
// a line of its own; and the marked buffer drawn as a polyline in the
// Design pen, restarting where it stopped when it fills.

#include <gtest/gtest.h>

#include "plot3d_fixture.h"

namespace {

class Plot3DJoin : public Plot3DTest {
protected:
    void SetUp() override {
        Plot3DTest::SetUp();
        m_settings.pens[kPlot3DDesignPen] = 5;
        m_settings.verticalAngle = 0.5;
        m_settings.exaggeration = 1;
        GRIDHEADER header{};
        header.spacing = 5;
        header.maxY = 1100;
        header.minY = 1000;
        header.minX = 2000;
        header.maxX = 2100;
        ASSERT_TRUE(terrain3DPlotSetup(m_plot, header));
        // The window's lines are the plot's: a drawing of its own.
        m_window.CreateView(200, 150);
        m_plot.output = &m_window;
    }
    // The window's lines since the last call, in the plot's own units (X, Y),
    // in the order drawn.
    std::vector<Plot3DLine> Drawn() {
        std::vector<Plot3DLine> lines;
        const long handle = m_window.gsGetListHandle(kRecLine, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = m_window.gsGetNextPrim(handle)) > 0;) {
            if (type != kRecLine)
                continue;
            Plot3DLine line;
            short kind = 0, mark = 0, lineType = 0, symbol = 0;
            long identifier = 0, fill = 0;
            float width = 0;
            m_window.gsGetPrimHeader(kind, identifier, mark, line.layer, line.pen, lineType, width, fill,
                                     symbol);
            m_window.gsGetLine(line.x1, line.y1, line.x2, line.y2);
            Back(line.x1, line.y1);
            Back(line.x2, line.y2);
            lines.push_back(line);
        }
        m_window.gsFreeListHandle(handle);
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(m_seen));
        m_seen += lines.size();
        return lines;
    }
    // A point of the sheet back to the plot window, as the sheet's layout puts it.
    void Back(double& x, double& y) const {
        const double a = m_plot.size, perUnit = 11000 / (1.5 * a);
        x = (x * 10 + 5500) / perUnit - 0.75 * a;
        y = (y * 10 + 4000) / perUnit - 0.5 * a;
    }
    static std::string Text(const std::vector<Plot3DLine>& lines) {
        std::string text;
        char part[96];
        for (const Plot3DLine& l : lines) {
            std::snprintf(part, sizeof part, "%s%.3f,%.3f-%.3f,%.3f p%ld", text.empty() ? "" : " ", l.x1,
                          l.y1, l.x2, l.y2, l.pen);
            text += part;
        }
        return text;
    }

    Plot3DFamily m_settings;
    Plot3D m_plot{m_settings};
    CCadWindow m_window{nullptr};
    std::size_t m_seen = 0;
};

TEST_F(Plot3DJoin, PiecesOfOneClassAndPenMergeAndOthersStartANewLine) {
    const struct {
        const char* name;
        std::vector<Plot3DLine> pieces;  // x1, y1, x2, y2, pen
        const char* drawn;
    } cases[] = {
        // Inverse slopes 0.1 and 0.15: class 0 both.
        {"one class", {{0, 0, 1, 10, 1}, {1, 10, 2.5, 20, 1}}, "0.000,0.000-2.500,20.000 p1"},
        // 0.15 then 0.25: classes 0 and 0.2.
        {"the next class",
         {{0, 0, 1.5, 10, 1}, {1.5, 10, 4, 20, 1}},
         "0.000,0.000-1.500,10.000 p1 1.500,10.000-4.000,20.000 p1"},
        // -0.1 lies in the class below 0.
        {"a falling slope",
         {{0, 0, 1, 10, 1}, {1, 10, 0, 20, 1}},
         "0.000,0.000-1.000,10.000 p1 1.000,10.000-0.000,20.000 p1"},
        // Level pieces share their own class.
        {"level", {{0, 5, 3, 5, 1}, {3, 5, 7, 5, 1}}, "0.000,5.000-7.000,5.000 p1"},
        {"apart",
         {{0, 0, 1, 10, 1}, {1.001, 10, 2, 20, 1}},
         "0.000,0.000-1.000,10.000 p1 1.001,10.000-2.000,20.000 p1"},
        // Ends equal to four decimals connect.
        {"four decimals", {{0, 0, 1, 10, 1}, {1.00004, 10, 2, 20, 1}}, "0.000,0.000-2.000,20.000 p1"},
        {"another pen",
         {{0, 0, 1, 10, 1}, {1, 10, 2, 20, 3}},
         "0.000,0.000-1.000,10.000 p1 1.000,10.000-2.000,20.000 p3"},
        // Within the class the line goes on however its pieces turn.
        {"three pieces",
         {{0, 0, 1, 10, 1}, {1, 10, 2.9, 20, 1}, {2.9, 20, 3.1, 30, 1}},
         "0.000,0.000-3.100,30.000 p1"},
        {"pen 0 is none", {{0, 0, 1, 10, 0}, {1, 10, 2, 20, 1}}, "1.000,10.000-2.000,20.000 p1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Plot3DLine& p : c.pieces)
            plot3DJoinLine(m_plot, m_plot.joiner, {p.x1, p.y1}, {p.x2, p.y2}, static_cast<int>(p.pen));
        plot3DEndLine(m_plot, m_plot.joiner);
        EXPECT_EQ(Text(Drawn()), c.drawn);
    }
}

TEST_F(Plot3DJoin, TheMarkedBufferIsDrawnAsOnePolylineAndGoesOnWhenFull) {
    // A marked run with a break, the plot's own pending line left alone.
    plot3DJoinLine(m_plot, m_plot.joiner, {0, 0}, {1, 1}, 1);
    plot3DAddMarked(m_plot, {0, 0}, kPlot3DMoveTo);
    plot3DAddMarked(m_plot, {0, 10}, kPlot3DDrawTo);
    plot3DAddMarked(m_plot, {0, 20}, kPlot3DDrawTo);
    plot3DAddMarked(m_plot, {5, 0}, kPlot3DMoveTo);
    plot3DAddMarked(m_plot, {5, 10}, kPlot3DDrawTo);
    EXPECT_TRUE(m_plot.marked.hasData);
    plot3DFlushMarked(m_plot);
    EXPECT_FALSE(m_plot.marked.hasData);
    EXPECT_EQ(Text(Drawn()), "0.000,0.000-0.000,20.000 p5 5.000,0.000-5.000,10.000 p5");
    EXPECT_EQ(m_plot.joiner.pen, 1) << "still pending";

    // 997 entries fill it: the next is drawn from where it stopped.
    plot3DAddMarked(m_plot, {0, 0}, kPlot3DMoveTo);
    for (int i = 1; i < kPlot3DMarkedCapacity; ++i)
        plot3DAddMarked(m_plot, {i % 2 == 0 ? 0.0 : 1.0, static_cast<double>(i)}, kPlot3DDrawTo);
    EXPECT_TRUE(Drawn().empty());
    plot3DAddMarked(m_plot, {0, 997}, kPlot3DDrawTo);
    EXPECT_EQ(Drawn().size(), 996u) << "the zigzag so far, one line a step";
    ASSERT_EQ(m_plot.marked.entries.size(), 2u);
    EXPECT_EQ(m_plot.marked.entries[0].code, kPlot3DMoveTo);
    EXPECT_EQ(m_plot.marked.entries[0].at.y, 996);
    plot3DFlushMarked(m_plot);
    const std::vector<Plot3DLine> lines = Drawn();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines.back().y1, 996, 1e-6);
    EXPECT_NEAR(lines.back().y2, 997, 1e-6);
}

}  // namespace
