// The clip's and the copy's settings dialogs.

#include <string>

#include "asked_tool_tip.h"
#include "database/points/surfaces.h"
#include "polygon_command_fixture.h"
#include "terrain/poly_clip_dlg.h"
#include "terrain/poly_copy_dlg.h"
#include "terrain/polygons.h"
#include "terrain_families.h"

namespace {

class PolygonDialogs : public PolygonCommandTest {};

TEST_F(PolygonDialogs, OutsideDisablesTheHeightRangeAndItsTipsSaySo) {
    // Created without a modal loop, so the test can work the controls and ask for tips while the
    // window is up.
    CPolyClipDlg dialog(&Frame(), -9999, 9999);
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(CPolyClipDlg::kInside));
    EXPECT_EQ(AskedToolTip(dialog, CPolyClipDlg::kMinimum), "Minimum height of points to be deleted");
    dialog.CheckDlgButton(CPolyClipDlg::kInside, BST_UNCHECKED);
    dialog.CheckDlgButton(CPolyClipDlg::kOutside, BST_CHECKED);
    // CheckDlgButton changes only the button's state and sends no click, so the click that makes
    // the dialog update its fields is sent by hand.
    dialog.SendMessage(WM_COMMAND, MAKELONG(CPolyClipDlg::kOutside, BN_CLICKED), 0);
    for (const int id : {CPolyClipDlg::kMinimum, CPolyClipDlg::kMaximum}) {
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled());
        EXPECT_EQ(AskedToolTip(dialog, id), "Enabled only for 'Inside' clipping");
    }
    // No button is checked by hand before this click, and the height range must still come back
    // with its own tips.
    dialog.SendMessage(WM_COMMAND, MAKELONG(CPolyClipDlg::kInside, BN_CLICKED), 0);
    EXPECT_TRUE(dialog.GetDlgItem(CPolyClipDlg::kMaximum)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(dialog, CPolyClipDlg::kMaximum), "Maximum height of points to be deleted");
    dialog.DestroyWindow();
}

TEST_F(PolygonDialogs, TheClipRunnerKeepsTheRangeInOrderAndCancelKeepsTheOldOne) {
    terrainInitPointCommand();
    // A reference, so each check below reads what the runner has just stored.
    const PointFamily& f = terrainFamilies().point;
    // In the first case 120 and 100 are typed and come back as low 100 and high 120. The second
    // changes only the side, and the range keeps its starting values. In the third the typed 5 is
    // dropped by Cancel.
    const struct {
        int answer;
        std::string script;
        int result, inside;
        double low, high;
    } cases[] = {
        {IDOK, "type 1653 120; type 1654 100", 1, 1, 100, 120},
        {IDOK, "check 1652", 1, 0, -9999, 9999},
        {IDCANCEL, "type 1653 5", 0, 1, -9999, 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Puts the starting values back; otherwise the 100 to 120 of the first case would carry
        // over into the second, which expects -9999 to 9999.
        terrainInitPointCommand();
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(terrainPolyClipDialog(), c.result);
        EXPECT_EQ(f.polygon.clipInside, c.inside);
        EXPECT_DOUBLE_EQ(f.lowHeight, c.low);
        EXPECT_DOUBLE_EQ(f.highHeight, c.high);
    }
}

TEST_F(PolygonDialogs, TheCopyRunnerReadsAndWritesTheJobsSurfaces) {
    dbfSetSurfaceStatus(3, 0x03, 0);
    coreSetJobDefaultInt("Terrain", "WorkSurf", 3);
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    terrainInitPointCommand();
    // The script touches only 1662, so the surfaces 3 and 1 checked below come from the job's
    // keys.
    uiQueueAnswer(IDOK, "check 1662");
    ASSERT_EQ(terrainPolyCopyDialog(), 1);
    const PolygonInput& in = terrainFamilies().point.polygon;
    EXPECT_EQ(in.sourceSurface, 3);
    EXPECT_EQ(in.destinationSurface, 1);
    EXPECT_EQ(in.move, 1);
    EXPECT_EQ(Job("Terrain", "WorkSurf"), "3");
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "1");
}

}  // namespace
