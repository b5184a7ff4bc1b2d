/*
 * Drives the point locator through scripted searches and checks the fields it shows, its Next
 * button and the view it leaves. A subclass of the dialog notes the result after each search,
 * because the script runs through several of them before DoModal returns. The last test starts the
 * command itself, with and without a database open.
 */
#include <string>

#include "locate_pnt_dlg.h"
#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"

namespace {

using Locator = CLocatePntDlg;

// The locator with what it showed after each search, the zoomed view and
// the circles drawn with it.
class WatchedLocator : public CLocatePntDlg {
public:
    using CLocatePntDlg::CLocatePntDlg;
    // The base class handles the press first, so the fields read afterwards belong to the search
    // just made. A hit reads like "K1|1100.000|2100.000|12.250|2|next"; a miss leaves five empty
    // fields, giving "|||||no next".
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const BOOL handled = CLocatePntDlg::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kFind || LOWORD(wParam) == kNext)) {
            std::string shown;
            for (int id : {kFoundName, kFoundHorizontal, kFoundVertical, kFoundHeight, kFoundSurface}) {
                std::string text;
                GetDlgItemText(id, text);
                shown += text + "|";
            }
            shown += GetDlgItem(kNext)->IsWindowEnabled() != FALSE ? "next" : "no next";
            m_shown.push_back(shown);
        }
        return handled;
    }
    std::vector<std::string> m_shown;
};

class LocatePointTest : public TerrainCommandTest {};

// The names close to K1 must not match: k1 differs in case and K10 is longer. Next therefore goes
// from the first point straight to the third, and a further Next finds nothing. The search for K
// then shows that the start of a name is not enough.
TEST_F(LocatePointTest, FindAndNextStepThroughThePointsOfTheNameExactlyAndZoomOntoEach) {
    Point("K1", 1100, 2100, 12.25, 2);
    Point("k1", 1200, 2200, 1);
    Point("K1", 1300.5, 2050.25, -3.5);
    Point("K10", 1150, 2150, 1);
    WatchedLocator dialog(&Frame());
    uiQueueAnswer(IDCANCEL, "type 1340 K1; press 1341; press 1342; press 1342; type 1340 K; press 1341");
    dialog.DoModal();
    EXPECT_EQ(dialog.m_shown, (std::vector<std::string>{
                                  "K1|1100.000|2100.000|12.250|2|next",
                                  "K1|1300.500|2050.250|-3.500|1|next",
                                  "|||||no next",
                                  "|||||no next",
                              }));
    // The view as the second point left it: 10 units from it on every side.
    double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    m_cad->gsGetZoomRect(&h1, &v1, &h2, &v2);
    EXPECT_NEAR((h1 + h2) / 2, 1300.5, 1e-6);
    EXPECT_NEAR((v1 + v2) / 2, 2050.25, 1e-6);
    // The shorter side is checked from below only, so a view that is larger than 20 units also
    // passes.
    EXPECT_GE(std::min(std::abs(h2 - h1), std::abs(v2 - v1)), 20 - 1e-6);
}

// The second search succeeds in the same dialog, so a miss does not end the searching. Next is
// enabled after a hit even though no other point has the name.
TEST_F(LocatePointTest, ANameDifferingOnlyInCaseFindsNothing) {
    Point("Ridge", 1100, 2100, 1);
    WatchedLocator dialog(&Frame());
    uiQueueAnswer(IDCANCEL, "type 1340 RIDGE; press 1341; type 1340 Ridge; press 1341");
    dialog.DoModal();
    EXPECT_EQ(dialog.m_shown,
              (std::vector<std::string>{"|||||no next", "Ridge|1100.000|2100.000|1.000|1|next"}));
}

TEST_F(LocatePointTest, TheCommandShowsTheLocatorOnlyWithADatabaseOpen) {
    uiQueueAnswer(IDCANCEL, "wait 0");
    Start(terrainLocatePoint);
    EXPECT_EQ(DialogsShown("Point Locator"), 1);
    dbfTerrainInit(0);
    uiClearAnswers();
    Start(terrainLocatePoint);
    // This zero concerns the second start alone; the first start's dialog is no longer counted.
    EXPECT_EQ(DialogsShown("Point Locator"), 0);
}

}  // namespace
