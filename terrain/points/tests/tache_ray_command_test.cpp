// The rays command from the dialog's answers to what the repaints draw.

#include <algorithm>
#include <set>
#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/points/lookup_dlg.h"
#include "database/points/site_display.h"
#include "platform/ui/wnd.h"
#include "ray_detail_dlg.h"
#include "terrain/tache_rays.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// Presses Escape as the CAD window's input does (its abort flag) the first
// time the waiting messages run.
class EscapeAtNextPump : public CWnd {
public:
    explicit EscapeAtNextPump(CCadWindow& cad) : m_cad(cad) {
        Create(nullptr, "Escape", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kPress, 0, 0);
    }
    ~EscapeAtNextPump() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kPress)
            m_cad.SetAbortFlag(true);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kPress = WM_USER + 92;
    CCadWindow& m_cad;
};

class TacheRaysTest : public TerrainCommandTest {
protected:
    // The station and its observations, each drawn ray running from the
    // station to the point.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Point("ST1", kStationY, kStationX, 50);
        for (const Observed& p : kPoints)
            Point(p.name, p.y, p.x, 51);
    }
    void TearDown() override {
        dbfSetRedrawHook(nullptr);
        TerrainCommandTest::TearDown();
    }

    struct Observed {
        const char* name;
        double y, x;
    };
    static constexpr double kStationY = 1100, kStationX = 2100;
    static constexpr Observed kPoints[] = {
        {"P1a", 1210, 2150},
        {"17a", 1040, 2260},
        {"P1ab", 1330, 2040},
        {"Q2", 1160, 2230},
    };

    // The command started on the station and suffix answered in its dialog.
    std::set<std::string> StartOn(const std::string& station, const std::string& suffix) {
        uiQueueAnswer(IDOK, "type 1320 " + station + "; type 1321 " + suffix);
        return SegmentsLeftBy([] { terrainGraphicalTacheRays(); });
    }
    // The ray segments of the points named, from the station.
    std::set<std::string> RaysTo(const std::set<std::string>& names) {
        std::set<std::string> rays;
        for (const Observed& p : kPoints)
            if (names.count(p.name))
                rays.insert(Segment(kStationY, kStationX, p.y, p.x));
        return rays;
    }
    // Of the segments drawn, those that are rays to any of the points.
    std::set<std::string> RaysAmong(const std::set<std::string>& drawn) {
        std::set<std::string> rays;
        for (const std::string& ray : RaysTo({"P1a", "17a", "P1ab", "Q2", "ST1"}))
            if (drawn.count(ray))
                rays.insert(ray);
        return rays;
    }
    // A repaint of the view, or of the world rectangle given, as the CAD
    // window asks the site display for one.
    std::set<std::string> Repaint(double left = kViewLeft, double bottom = kViewBottom,
                                  double right = kViewLeft + kViewWidth,
                                  double top = kViewBottom + kViewHeight) {
        _bsRECT area{left, right, bottom, top};
        return RaysAmong(SegmentsLeftBy([&] { dbfEndRedrawSite(&area); }));
    }
};

TEST_F(TacheRaysTest, RaysGoFromTheStationToThePointsEndingWithTheSuffixOnEveryRepaint) {
    const struct {
        const char* suffix;
        std::set<std::string> observed;
        const char* stored;
    } cases[] = {
        {"a", {"P1a", "17a"}, "a"},
        {"b", {"P1ab"}, "b"},
        // No suffix is stored as an empty first field, which reads back as none.
        {"", {"P1a", "17a", "P1ab", "Q2"}, ","},
        {",", {"P1a", "17a", "P1ab", "Q2"}, ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        coreSetJobDefault("Terrain", "Suffix", "q");
        StartOn("ST1", c.suffix);
        EXPECT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Tache rays displayed...Press ESC to cancel");
        char stored[8] = {};
        coreGetJobDefault("Terrain", "Suffix", "", stored, sizeof stored);
        EXPECT_STREQ(stored, c.stored);
        EXPECT_EQ(Repaint(), RaysTo(c.observed));
        EXPECT_EQ(Repaint(), RaysTo(c.observed));
        // Once the command ends the next repaint leaves them out.
        End();
        EXPECT_EQ(Prompt(), "");
        EXPECT_TRUE(Repaint().empty());
    }
}

TEST_F(TacheRaysTest, TheRaysAreDrawnInTheConstructionPen) {
    // The pen the window selects for a display line in pen n.
    const auto penOf = [&](long pen) {
        std::string selected;
        for (const std::string& call :
             CallsWhile([&] { Cad().gsDisplayLine(1000, 2000, 1100, 2100, pen, 1, 0.0f, nullptr); }))
            if (call.rfind("SelectPen(", 0) == 0)
                selected = call;
        return selected;
    };
    const std::string construction = penOf(1);
    ASSERT_NE(construction, penOf(terrainState().defaultPen));
    StartOn("ST1", "a");
    _bsRECT area{kViewLeft, kViewLeft + kViewWidth, kViewBottom, kViewBottom + kViewHeight};
    std::string pen;
    int rays = 0;
    const std::string station = "MoveTo" + Pixel(kStationY, kStationX);
    for (const std::string& call : CallsWhile([&] { dbfEndRedrawSite(&area); })) {
        if (call.rfind("SelectPen(", 0) == 0)
            pen = call;
        if (call == station) {
            EXPECT_EQ(pen, construction);
            ++rays;
        }
    }
    EXPECT_EQ(rays, 2);
}

TEST_F(TacheRaysTest, AZoomDrawsTheRaysOfTheNewView) {
    StartOn("ST1", "a");
    // Only the station and P1a in view; 17a lies beyond its widened edge.
    View(1080, 2090, 1230, 2170);
    EXPECT_EQ(Repaint(1080, 2090, 1230, 2170), RaysTo({"P1a"}));
    EXPECT_EQ(*Repaint(1080, 2090, 1230, 2170).begin(), Segment(kStationY, kStationX, 1210, 2150));
}

TEST_F(TacheRaysTest, EscapeDuringARepaintEndsTheCommandAndItsRays) {
    StartOn("ST1", "");
    {
        // Waiting when the repaint starts: seen at its first poll.
        EscapeAtNextPump escape(Cad());
        EXPECT_LE(Repaint().size(), 1u);
    }
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(Repaint().empty());
    // The next run starts afresh.
    StartOn("ST1", "");
    EXPECT_EQ(Repaint(), RaysTo({"P1a", "17a", "P1ab", "Q2"}));
}

TEST_F(TacheRaysTest, SuspendClearsThePromptAndResumeShowsItAgain) {
    StartOn("ST1", "a");
    Cad().gsSetHoldStdPrompt(true);
    Suspend();
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(cadLibrary().holdHelpText);
    // The rays stay while the command is suspended.
    EXPECT_EQ(Repaint(), RaysTo({"P1a", "17a"}));
    Resume();
    EXPECT_EQ(Prompt(), "Tache rays displayed...Press ESC to cancel");
}

TEST_F(TacheRaysTest, AStationNotInTheDatabaseIsEnteredOrTheCommandEnds) {
    // Asked for and not given: the command ends with its message.
    uiQueueAnswer(IDOK, "type 1320 NEW1");
    uiQueueAnswer(IDCANCEL);
    terrainGraphicalTacheRays();
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Base point not found");
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(Repaint().empty());
    SURVCOORD rec{};
    EXPECT_FALSE(Named("NEW1", rec));

    // Entered: it is added and the rays start from it.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1320 NEW1; type 1321 a");
    uiQueueAnswer(IDOK, "type 9018 1300; type 9020 2200");
    terrainGraphicalTacheRays();
    EXPECT_TRUE(Boxes("Error").empty());
    ASSERT_TRUE(Named("NEW1", rec));
    EXPECT_DOUBLE_EQ(rec.y, 1300);
    EXPECT_DOUBLE_EQ(rec.x, 2200);
    _bsRECT area{kViewLeft, kViewLeft + kViewWidth, kViewBottom, kViewBottom + kViewHeight};
    const auto drawn = SegmentsLeftBy([&] { dbfEndRedrawSite(&area); });
    for (const Observed& p : kPoints) {
        const bool observed = std::string(p.name).back() == 'a';
        EXPECT_EQ(drawn.count(Segment(1300, 2200, p.y, p.x)), observed ? 1u : 0u) << p.name;
    }
}

}  // namespace
