// The two fixture families drawn by the CAD window before and after a
// corner curve and an arc through a point on the open master,
// saved as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <string>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class CurveScreenshot : public CurveFamilies {
protected:
    void Picture(const std::string& name) {
        m_cad->MoveWindow(0, 0, 900, 520);
        View(1040, 2030, 1320, 2180);
        for (int i = 0; i < 20; ++i)
            PeekAndPump();
        KeepPicture(*m_cad, name, 5000);
    }
};

TEST_F(CurveScreenshot, AStringBeforeAndAfterACurveAndAnArcThroughAPoint) {
    Picture("string_curve_before.png");

    Typed(At(kCurveOpenMaster[1]) + At(kCurveOpenMaster[3]) + "YES");
    Start(stringsHorizontalCurve);
    cadMacroState().TextActive = 0;
    EXPECT_NEAR(Read("OPEN").at("OPEN")[2].y, 1117.0710678, 1e-6);
    Picture("string_curve_after_curve.png");

    // The whole open master bent onto the quarter circle about (1120, 2100).
    Typed(At(kCurveOpenMaster[0]) + At(kCurveOpenMaster[4]));
    Start(stringsHorizontal3PntFit);
    cadMacroState().TextActive = 0;
    ASSERT_TRUE(HookRunning());
    UserSnap(0);
    MoveTo(1077.5735931, 2142.4264069);
    Click(1077.5735931, 2142.4264069);
    EXPECT_FALSE(HookRunning());
    EXPECT_NEAR(Read("OPEN").at("OPEN")[2].y, 1077.5735931, 1e-6);
    Picture("string_curve_after_arc.png");
}

}  // namespace
