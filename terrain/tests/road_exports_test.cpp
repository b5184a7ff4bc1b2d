/*
 * Checks two kinds of road call as the user would see them. For the cursor, a recording painter
 * takes the place of the window's own in the CAD engine, so each line arrives with its ends and
 * draw mode instead of reaching the screen. For the intersection point edits, the recorded message
 * boxes are read after each call.
 */
#include <array>
#include <vector>

#include "cad/render/draw_modes.h"
#include "cad/window/cad_window.h"
#include "terrain/road_exports.h"
#include "terrain_toggle_fixture.h"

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
        // The mode has to be read while the line is painted, as it is back to normal once the
        // cursor call returns.
        Line line{{}, gDrawMode == kModeInvert};
        m_cad.gsGetLine(line.ends[0], line.ends[1], line.ends[2], line.ends[3]);
        drawn.push_back(line);
    }

private:
    CCadWindow& m_cad;
};

class RoadExports : public TerrainToggleTest {};

}  // namespace

TEST_F(RoadExports, TheRoadCursorDrawnTwiceLeavesTheDrawingAsItWas) {
    RecordingPainter painter(*m_cad);
    tObjectPainter* const windowPainter = m_cad->Engine().GetPainter();
    m_cad->Engine().SetPainter(&painter);
    terrainShowRoadCursor(3, 500, -20, 0);
    EXPECT_EQ(gDrawMode, kModeNormal);
    terrainShowRoadCursor(3, 500, -20, 0);
    // The recording painter dies with this test body, so the engine must not keep its pointer.
    m_cad->Engine().SetPainter(windowPainter);

    using Line = RecordingPainter::Line;
    // The cursor is a cross at (500, -20) with arms of 10, so its lines run from 490 to 510 and
    // from -30 to -10.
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
