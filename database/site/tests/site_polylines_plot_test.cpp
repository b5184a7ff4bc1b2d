/*
 * Checks what the site's polyline calls put on the CAD window: how a chain is broken up by the
 * plot window or by the vertex limit, how a smoothed chain is spanned, and what escape or a queued
 * message does to a chain. The fixture repaints a known area to fix the plot window, then starts
 * recording. The tests plot chains given as (x, y) records and read the recorded polylines back,
 * whose vertices are (y, x) pairs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_primitives.h"
#include "database/site/site_polylines.h"
#include "site_frame_fixture.h"
#include "site_points_fixture.h"

namespace {

using Vertices = std::vector<std::pair<double, double>>;  // across (y), up (x)

class SitePolylinesPlot : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        // Nothing of the site's own; a repaint of -100 to 100 each way gives
        // a plot window of about -120 to 120.
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
        _bsRECT paint{-100, 100, -100, 100};
        dbfRedrawSite(1, &paint);
        RRect window;
        dbfGetPlotWindow(window);
        // The chains below count on this range: 110 must lie inside the window and 200 outside. A
        // fatal failure here keeps the test body from running.
        ASSERT_GT(window.maxX, 115);
        ASSERT_LT(window.maxX, 130);
        // Comes after the repaint, so that the record begins with the test's own drawing.
        StartPlotting();
    }
    std::vector<tPlotted> Polylines() {
        std::vector<tPlotted> found;
        for (const tPlotted& p : Plotted())
            if (p.type == kRecPolyline)
                found.push_back(p);
        return found;
    }
    // Swaps each record into the order of the plotted vertices: {100, -40} becomes (-40, 100).
    static Vertices Across(const std::vector<PNT_2D_record>& points) {
        Vertices v;
        for (const auto& p : points)
            v.emplace_back(p.y, p.x);
        return v;
    }
    static void ExpectVertices(const tPlotted& plotted, const Vertices& expected) {
        // Guards the indexing below. It returns from this helper only, so the calling test goes
        // on.
        ASSERT_EQ(plotted.vertices.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(plotted.vertices[i].first, expected[i].first, 1e-6) << i;
            EXPECT_NEAR(plotted.vertices[i].second, expected[i].second, 1e-6) << i;
        }
    }
};

TEST_F(SitePolylinesPlot, AChainLeavingAndReenteringTheWindowIsTwoPrimitives) {
    // (x up, y across): out past x 120 at the third vertex and back at the fifth.
    const std::vector<PNT_2D_record> chain = {{0, -50},   {100, -40}, {200, -30},
                                              {300, -20}, {110, -10}, {50, 0}};
    EXPECT_EQ(dbfPlotPolyline(9, 2, 6, chain.data(), 4.5, "CONT", kWholeChain), 0);
    const auto plotted = Polylines();
    ASSERT_EQ(plotted.size(), 2u);
    // A segment with one end inside is kept whole, its outer end not clipped: 100 to 200 ends the
    // first primitive at 200, and 300 to 110 starts the second at 300. Only the segment from 200
    // to 300, wholly outside, is missing.
    ExpectVertices(plotted[0], Across({chain[0], chain[1], chain[2]}));
    ExpectVertices(plotted[1], Across({chain[3], chain[4], chain[5]}));
    for (const tPlotted& p : plotted) {
        EXPECT_EQ(p.layer, "CONT");
        EXPECT_EQ(p.pen, 9);
        EXPECT_EQ(p.lineType, 2);
        EXPECT_DOUBLE_EQ(p.elevation, 4.5);
    }
}

TEST_F(SitePolylinesPlot, AChainPastTheVertexLimitIsSplitIntoPrimitivesSharingTheirJoins) {
    const int limit = Cad().gsGetEffectiveVertexCount();
    std::vector<PNT_2D_record> chain;
    // Two primitives sharing a join hold at most 2 * limit - 1 different vertices, so this count
    // needs a third. The points stay within 100 each way, so that the window causes no break of
    // its own.
    const int count = 2 * limit + 10;
    for (int i = 0; i < count; ++i)
        chain.push_back({100.0 * std::sin(i * 0.01), 100.0 * std::cos(i * 0.013)});
    EXPECT_EQ(dbfPlotPolyline(3, 1, count, chain.data(), 0, "RD", kWholeChain), 0);
    const auto plotted = Polylines();
    ASSERT_EQ(plotted.size(), 3u);
    std::size_t total = 0;
    for (std::size_t k = 0; k < plotted.size(); ++k) {
        EXPECT_LE(plotted[k].vertices.size(), static_cast<std::size_t>(limit));
        total += plotted[k].vertices.size();
        if (k > 0) {
            EXPECT_EQ(plotted[k].vertices.front(), plotted[k - 1].vertices.back());
        }
    }
    // Three primitives have two joins, and each join is counted twice.
    EXPECT_EQ(total, static_cast<std::size_t>(count + 2));
    EXPECT_NEAR(plotted.back().vertices.back().first, chain.back().y, 1e-6);
}

TEST_F(SitePolylinesPlot, ASmoothedChainOfFourIsOnePrimitiveOfThreeSpans) {
    const std::vector<PNT_2D_record> chain = {{0, 0}, {20, 10}, {30, 40}, {10, 60}};
    EXPECT_EQ(dbfPlotSmoothPolyline(5, 1, 4, chain.data(), 2.0, "C"), 1);
    const auto plotted = Polylines();
    ASSERT_EQ(plotted.size(), 1u);
    // 25 points a span, the joins not repeated.
    ASSERT_EQ(plotted[0].vertices.size(), 73u);
    // Three spans of 25 less two shared joins make 73, so index 24 ends the first span on
    // chain[1], {20, 10}, and index 72 is the chain's end, {10, 60}.
    EXPECT_NEAR(plotted[0].vertices[24].first, 10, 1e-6);
    EXPECT_NEAR(plotted[0].vertices[24].second, 20, 1e-6);
    EXPECT_NEAR(plotted[0].vertices[72].first, 60, 1e-6);
    EXPECT_NEAR(plotted[0].vertices[72].second, 10, 1e-6);
}

TEST_F(SitePolylinesPlot, NothingIsDrawnOutsideTheWindowOrAfterEscape) {
    const std::vector<PNT_2D_record> outside = {{300, 0}, {320, 10}, {340, 40}, {310, 60}};
    // The two calls report differently: the smooth one gives 0 for a chain out of the window and 1
    // for one in it, even after escape, while the plain one gives 0 here and 1 when aborted.
    EXPECT_EQ(dbfPlotSmoothPolyline(5, 1, 4, outside.data(), 0, "C"), 0);
    EXPECT_EQ(dbfPlotPolyline(5, 1, 4, outside.data(), 0, "C", kWholeChain), 0);
    const std::vector<PNT_2D_record> inside = {{0, 0}, {20, 10}, {30, 40}, {10, 60}};
    Cad().SetAbortFlag(true);
    EXPECT_EQ(dbfPlotSmoothPolyline(5, 1, 4, inside.data(), 0, "C"), 1);
    EXPECT_EQ(dbfPlotPolyline(5, 1, 4, inside.data(), 0, "C", kWholeChain), 1);
    Cad().SetAbortFlag(false);
    EXPECT_TRUE(Polylines().empty());
    // The dropped polyline does not come back with the next chain.
    EXPECT_EQ(dbfPlotPolyline(5, 1, 2, inside.data(), 0, "C", kWholeChain), 0);
    const auto plotted = Polylines();
    ASSERT_EQ(plotted.size(), 1u);
    // Vertices left over from the aborted chains would make this more than two.
    EXPECT_EQ(plotted[0].vertices.size(), 2u);
}

// Escape polling runs queued messages while a chain is built: a cross moved
// meanwhile (the road editor's mark) draws through the same CAD window.
TEST_F(SitePolylinesPlot, ALineDrawnByAMessageWhileAChainIsBuiltLeavesTheChainWhole) {
    ScriptedQueue queue;
    ASSERT_TRUE(queue.Create(nullptr, "Queue", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    // Polls until one runs the queue, so that the next pump falls inside the chain.
    static bool pumped;
    // Static, so that the lambda reaches it without a capture; reset because it outlives a run of
    // the test.
    pumped = false;
    queue.Post([] { pumped = true; });
    // Out of the window, so that the polling calls add no polyline to the one counted below.
    const std::vector<PNT_2D_record> outside = {{300, 0}, {320, 10}};
    for (int i = 0; i < 1000 && !pumped; ++i)
        dbfPlotPolyline(5, 1, 2, outside.data(), 0, "C", kWholeChain);
    ASSERT_TRUE(pumped);
    queue.Post([] { dbfDisplayLine(-5, 0, 5, 0, 7, 1); });
    std::vector<PNT_2D_record> chain;
    // Runs from -100 to 99.5 up and within 50 across, so the window does not break it.
    for (int i = 0; i < 400; ++i)
        chain.push_back({-100 + 0.5 * i, 50.0 * std::sin(i * 0.05)});
    EXPECT_EQ(dbfPlotPolyline(9, 2, 400, chain.data(), 1.5, "CONT", kWholeChain), 0);
    queue.DestroyWindow();
    const auto plotted = Polylines();
    ASSERT_EQ(plotted.size(), 1u);
    ExpectVertices(plotted[0], Across(chain));
    EXPECT_EQ(plotted[0].pen, 9);
    EXPECT_DOUBLE_EQ(plotted[0].elevation, 1.5);
    std::size_t lines = 0;
    for (const tPlotted& p : Plotted())
        lines += p.type == kRecLine;
    // Shows that the posted message did run and drew its line apart from the chain.
    EXPECT_EQ(lines, 1u);
}

// The window is about -120 to 122 each way; (x up, y across).
TEST_F(SitePolylinesPlot, ASegmentCrossingTheWindowWithBothEndsOutsideIsDrawn) {
    // The corner cases turn on x + y: the bottom left corner is near -240, so the line at -200
    // cuts the window and the one at -300 misses it, though its bounding box overlaps the window.
    const struct {
        PNT_2D_record a, b;
        bool drawn;
    } cases[] = {
        {{0, -500}, {0, 500}, true},     // across, side to side
        {{500, 10}, {-500, -10}, true},  // down, top to bottom
        {{-200, 0}, {0, -200}, true},    // across the bottom left corner
        {{0, 200}, {200, 0}, true},      // across the top right corner
        {{-300, 0}, {0, -300}, false},   // past the corner
        {{200, -50}, {200, 50}, false},  // along the top, above it
    };
    for (const auto& c : cases) {
        // Starts the record over, so that each count is of this case alone.
        StartPlotting();
        const PNT_2D_record chain[] = {c.a, c.b};
        // The result is 0 whether or not the segment is drawn; only the record tells the two
        // apart.
        EXPECT_EQ(dbfPlotPolyline(3, 1, 2, chain, 0, "RD", kWholeChain), 0);
        const auto plotted = Polylines();
        ASSERT_EQ(plotted.size(), c.drawn ? 1u : 0u)
            << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
        if (c.drawn)
            ExpectVertices(plotted[0], Across({c.a, c.b}));
    }
}

}  // namespace
