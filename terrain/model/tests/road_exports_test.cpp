#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "cad/render/draw_modes.h"
#include "cad/window/cad_window.h"
#include "platform/ui/win_app.h"
#include "terrain/road_exports.h"
#include "terrain_toggle_fixture.h"
#include "window_picture.h"

namespace {

// Records the lines the window paints and whether each was drawn exclusive-or.
class RecordingPainter : public tObjectPainter {
public:
    explicit RecordingPainter(CCadWindow& cad) : m_cad(cad) {}
    struct Line {
        std::array<double, 4> ends;
        bool exclusiveOr;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> drawn;
    void DrawObject(std::uint8_t*, bool) override {}
    void DrawElement(std::uint8_t*, bool) override {
        Line line{{}, gDrawMode == kModeInvert};
        m_cad.gsGetLine(line.ends[0], line.ends[1], line.ends[2], line.ends[3]);
        drawn.push_back(line);
    }

private:
    CCadWindow& m_cad;
};

class RoadExports : public TerrainToggleTest {};

// The CAD window as shown, one world unit a pixel about the world's origin,
// over a few lines so the cross meets more than the background.
class RoadCursorPicture : public TerrainToggleTest {
protected:
    static constexpr int kWidth = 400, kHeight = 300;
    void SetUp() override {
        TerrainToggleTest::SetUp();
        CCadWindow& w = *m_cad;
        ShowWorldCentred(w, kWidth);
        for (int i = -2; i <= 2; ++i) {
            w.gsSetPrimHeader(3, 0, 0, 0, 2 + i, 1, 0, 0, 0);
            w.gsSetLine(-150, i * 7.0, 150, i * 7.0 + 3);
            w.gsAddPrim();
        }
        w.SetViewDirty();
        w.Invalidate(FALSE);
        w.UpdateWindow();
        w.ShowCursorCross(false);
    }
    // What the window shows once the drawing outside a repaint has reached it
    // (the window copies its picture over at most every few hundredths of a second).
    std::vector<COLORREF> Pixels() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(80);
        while (std::chrono::steady_clock::now() < until)
            PeekAndPump();
        return ClientPixels(*m_cad, kWidth, kHeight);
    }
};

}  // namespace

TEST_F(RoadCursorPicture, TheCrossShowsAndASecondCallLeavesEveryPixelAsItWasWhateverThePen) {
    // Pens beyond the table and below 0 still draw and still leave normal drawing behind.
    for (const short pen : {short{3}, short{0}, short{255}, short{-1}, short{300}, short{32767}}) {
        SCOPED_TRACE(pen);
        const std::vector<COLORREF> before = Pixels();
        terrainShowRoadCursor(pen, 12.5, -4, 7);
        EXPECT_EQ(gDrawMode, kModeNormal);
        const std::vector<COLORREF> shown = Pixels();
        // Two arms of 21 pixels about (12.5, -4), less what crosses twice.
        EXPECT_GT(ChangedPixels(before, shown), 30);
        int astray = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int dx = static_cast<int>(i % kWidth) - (kWidth / 2 + 12),
                      dy = static_cast<int>(i / kWidth) - (kHeight / 2 + 4);
            const bool onArm =
                (std::abs(dx) <= 11 && std::abs(dy) <= 1) || (std::abs(dy) <= 11 && std::abs(dx) <= 1);
            astray += shown[i] != before[i] && !onArm ? 1 : 0;
        }
        EXPECT_EQ(astray, 0);
        terrainShowRoadCursor(pen, 12.5, -4, -7);
        EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
        EXPECT_EQ(gDrawMode, kModeNormal);
    }
}

TEST_F(RoadExports, TheRoadCursorDrawnTwiceLeavesTheDrawingAsItWas) {
    RecordingPainter painter(*m_cad);
    tObjectPainter* const windowPainter = m_cad->Engine().GetPainter();
    m_cad->Engine().SetPainter(&painter);
    terrainShowRoadCursor(3, 500, -20, 0);
    EXPECT_EQ(gDrawMode, kModeNormal);
    terrainShowRoadCursor(3, 500, -20, 0);
    m_cad->Engine().SetPainter(windowPainter);

    using Line = RecordingPainter::Line;
    const Line across{{490, -20, 510, -20}, true}, up{{500, -30, 500, -10}, true};
    // Each line painted exclusive-or an even number of times cancels out.
    EXPECT_EQ(painter.drawn, (std::vector<Line>{across, up, across, up}));
    EXPECT_EQ(gDrawMode, kModeNormal);
}

TEST_F(RoadExports, TheIntersectionPointEditsOnlyTellTheUserTheyAreNotImplemented) {
    for (void (*edit)() : {terrainRoadInsertPI, terrainRoadDeletePI, terrainRoadEditPI, terrainRoadMovePI}) {
        uiClearAnswers();
        edit();
        ASSERT_EQ(uiModalRecords().size(), 1u);
        const ModalRecord& box = uiModalRecords().front();
        EXPECT_EQ(box.kind, "MessageBox");
        EXPECT_EQ(box.caption, "Information");
        EXPECT_EQ(box.text, "Function not implemented");
        EXPECT_EQ(box.owner, m_frame->GetSafeHwnd());
    }
}
