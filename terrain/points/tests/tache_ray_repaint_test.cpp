// The rays as the CAD window's own paints show them: the full redraw the
// command starts with, the redraws while it runs and after it has ended,
// whichever way it ends. Read from the window's pixels, as a paint into the
// window is what the user sees.

#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "terrain/tache_rays.h"
#include "terrain_command_fixture.h"
#include "window_picture.h"

namespace {

class TacheRayRepaintTest : public TerrainCommandTest {
protected:
    // The station with an observed point straight across from it, one
    // straight up, and an unobserved one straight down, so that each ray
    // runs along a pixel row or column clear of the others.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Point("ST1", kStationY, kStationX, 50);
        Point("P1a", kStationY + 200, kStationX, 51);
        Point("17a", kStationY, kStationX + 180, 51);
        Point("Q2", kStationY, kStationX - 90, 51);
        Cad().gsRefresh();
        m_before = Shown();
    }
    void TearDown() override {
        dbfSetRedrawHook(nullptr);
        TerrainCommandTest::TearDown();
    }
    static constexpr double kStationY = 1150, kStationX = 2110;
    static constexpr int kWidth = 400, kHeight = 300;

    std::vector<COLORREF> Shown() { return ClientPixels(Cad(), kWidth, kHeight); }
    // How many of the pixels along the middle third of the line from the
    // station to (y, x) differ from the picture before the command.
    int ChangedAlong(double y, double x) {
        const std::vector<COLORREF> now = Shown();
        int changed = 0;
        for (int i = 0; i <= 10; ++i) {
            const double t = (10.0 + i) / 30.0;
            long px = 0, py = 0;
            Cad().gsWorldToScreenPixel(kStationY + t * (y - kStationY), kStationX + t * (x - kStationX), &px,
                                       &py);
            const std::size_t at = static_cast<std::size_t>(py) * kWidth + static_cast<std::size_t>(px);
            changed += now[at] != m_before[at] ? 1 : 0;
        }
        return changed;
    }
    // Whether a ray to each of the three points shows now.
    struct Rays {
        bool across, up, down;
        bool operator==(const Rays&) const = default;
    };
    Rays RaysShown() {
        return {ChangedAlong(kStationY + 200, kStationX) > 8, ChangedAlong(kStationY, kStationX + 180) > 8,
                ChangedAlong(kStationY, kStationX - 90) > 8};
    }
    void StartRays(const std::string& suffix) {
        uiQueueAnswer(IDOK, "type 1320 ST1; type 1321 " + suffix);
        terrainGraphicalTacheRays();
    }

    std::vector<COLORREF> m_before;
};

TEST_F(TacheRayRepaintTest, TheStartShowsTheRaysEveryRedrawKeepsThemAndNoneAfterTheEnd) {
    StartRays("a");
    EXPECT_EQ(RaysShown(), (Rays{true, true, false}));
    Cad().gsRefresh();
    EXPECT_EQ(RaysShown(), (Rays{true, true, false}));
    End();
    Cad().gsRefresh();
    EXPECT_EQ(ChangedPixels(Shown(), m_before), 0);
}

TEST_F(TacheRayRepaintTest, APaintAfterTheEndLeavesTheRaysOutThoughTheViewIsUnchanged) {
    StartRays("a");
    ASSERT_TRUE(RaysShown().across);
    End();
    // As when a dialog over the window closes: the same view painted again.
    Cad().Invalidate(FALSE);
    Cad().UpdateWindow();
    EXPECT_EQ(ChangedPixels(Shown(), m_before), 0);
}

TEST_F(TacheRayRepaintTest, TheCommandEndingDuringARepaintLeavesNoRaysForTheNextPaint) {
    StartRays("a");
    // Escape seen by the last of the window's paint hooks, after the rays.
    static CCadWindow* escaped;
    escaped = &Cad();
    Cad().OtherPaintHook(nullptr, [](_bsRECT*) { escaped->SetAbortFlag(true); });
    Cad().gsRefresh();
    Cad().OtherPaintHook(nullptr, nullptr);
    ASSERT_FALSE(HookRunning());
    Cad().Invalidate(FALSE);
    Cad().UpdateWindow();
    EXPECT_EQ(ChangedPixels(Shown(), m_before), 0);
}

TEST_F(TacheRayRepaintTest, AStationWithNoObservationsShowsNothingAndWaitsForEscape) {
    StartRays("z");
    EXPECT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Tache rays displayed...Press ESC to cancel");
    EXPECT_EQ(RaysShown(), (Rays{false, false, false}));
}

TEST_F(TacheRayRepaintTest, ObservationsOnAnotherSurfaceGetTheirRays) {
    SURVCOORD rec{};
    unsigned ref = 0;
    ASSERT_TRUE(Named("17a", rec, &ref));
    dbfRemCoord(ref);
    Point("17a", kStationY, kStationX + 180, 51, 2);
    Cad().gsRefresh();
    m_before = Shown();
    StartRays("a");
    EXPECT_EQ(RaysShown(), (Rays{true, true, false}));
}

TEST_F(TacheRayRepaintTest, CancelInTheDialogShowsNothing) {
    uiQueueAnswer(IDCANCEL, "type 1320 ST1; type 1321 a");
    terrainGraphicalTacheRays();
    EXPECT_FALSE(HookRunning());
    Cad().gsRefresh();
    EXPECT_EQ(ChangedPixels(Shown(), m_before), 0);
}

TEST_F(TacheRayRepaintTest, AnotherCommandStartingOrTheDatabaseClosingTakesTheRaysAway) {
    StartRays("a");
    ASSERT_TRUE(RaysShown().across);
    uiQueueAnswer(IDOK);
    terrainGraphicalHeights();
    ASSERT_TRUE(HookRunning());
    Cad().gsRefresh();
    EXPECT_EQ(RaysShown(), (Rays{false, false, false}));

    StartRays("a");
    ASSERT_TRUE(RaysShown().across);
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    Cad().gsRefresh();
    EXPECT_EQ(RaysShown(), (Rays{false, false, false}));
}

}  // namespace
