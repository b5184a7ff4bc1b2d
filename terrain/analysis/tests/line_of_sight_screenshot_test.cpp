// A line of sight traced from the floor of a valley between rolling hills:
// the outline of what the eye sees, on its own surface, the ground's lines
// hidden, saved as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "database/points/site_display.h"
#include "terrain/line_of_sight.h"
#include "terrain_command_fixture.h"

namespace {

// Hills round a valley running across the view, higher to the north.
double SightGround(double y, double x) {
    const double dy = y - 1200, dx = x - 2150;
    return 50 + 0.0009 * dx * dx + 0.04 * dx + 3 * std::sin(dy / 23) * std::cos(dx / 31) + 0.0002 * dy * dy;
}

class LineOfSightPicture : public TerrainCommandTest {};

TEST_F(LineOfSightPicture, OutlineSeenFromAValleyFloor) {
    m_cad->MoveWindow(0, 0, 900, 640);
    static std::array<std::array<unsigned, 41>, 61> refs;
    for (int i = 0; i < 61; ++i)
        for (int j = 0; j < 41; ++j) {
            const double y = 1000 + 400.0 * i / 60, x = 2000 + 300.0 * j / 40;
            refs[i][j] = Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, SightGround(y, x));
        }
    JoinGrid(refs, 61, 41);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1005 SEEN; type 1001 53");
    uiQueueAnswer(IDOK);  // the Print Manager
    Start(terrainLineOfSight);
    Typed(1193.3, 2131.25);
    ASSERT_FALSE(HookRunning());
    // The outline's lines shown, the ground's own lines hidden.
    dbfToggleLines();
    dbfSetShowLine(1, 0, 0);
    View(1000, 2000, 1400, 2300);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    int seen = 0;
    for (const std::string& name : Names())
        seen += name == "SEEN" ? 1 : 0;
    EXPECT_EQ(seen, 120);
    KeepPicture(*m_cad, "line_of_sight_outline.png", 5000);
}

}  // namespace
