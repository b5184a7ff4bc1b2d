// "DTM Contour Details": the job's interval shown, an OK stores the typed one
// with three decimals (kept within its range), its tip and its help page.

#include <gtest/gtest.h>

#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "grid_contour_fixture.h"
#include "terrain_families.h"

namespace {

using D = CDTMContourDlg;

// The dialog with what its field showed and its tip, taken at OK.
class WatchedDTMContourDlg : public CDTMContourDlg {
public:
    using CDTMContourDlg::CDTMContourDlg;
    // The text and the tip are taken before the base handler, while the field still exists.
    // m_shown is the raw text of the field, not a value parsed from it.
    void OnOK() override {
        char text[64] = {};
        GetDlgItem(kInterval)->GetWindowText(text, sizeof text);
        m_shown = text;
        m_tip = AskedToolTip(*this, kInterval);
        CDTMContourDlg::OnOK();
    }
    std::string m_shown, m_tip;
};

class GridContourDialog : public GridContourTest {
protected:
    static std::string StoredInterval() {
        char value[64] = {};
        coreGetJobDefault("Contour", "Interval", "", value, sizeof value);
        return value;
    }
};

TEST_F(GridContourDialog, TheIntervalTypedIsStoredWithThreeDecimalsWithinItsRange) {
    struct Case {
        const char* typed;
        double kept;
        const char* stored;
    };
    // 0.12345 is kept as 0.123 in memory too, so the value itself is rounded and not just its
    // stored text. 0 is raised to 0.001 and 20000 lowered to 10000.
    for (const Case c : {Case{"2.5", 2.5, "2.500"}, Case{"0.12345", 0.123, "0.123"}, Case{"0", 0.001, "0.001"},
                         Case{"20000", 10000, "10000.000"}}) {
        // Each pass starts again from 0.750, which no row expects, so an OK that stored nothing
        // would fail the comparison.
        coreSetJobDefault("Contour", "Interval", "0.750");
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type ") + std::to_string(D::kInterval) + " " + c.typed + "; press 1");
        ASSERT_EQ(terrainDTMContourDialog(), 1) << c.typed;
        EXPECT_NEAR(terrainFamilies().gridContour.interval, c.kept, 1e-9) << c.typed;
        EXPECT_EQ(StoredInterval(), c.stored) << c.typed;
    }
}

TEST_F(GridContourDialog, ShowsTheJobsIntervalOrOneAndCancelStoresNothing) {
    uiClearAnswers();
    // The job has no interval yet, so this run gives the default of 1. It has to come before the
    // key is set below.
    uiQueueAnswer(IDOK, "press 1");
    ASSERT_EQ(terrainDTMContourDialog(), 1);
    EXPECT_EQ(terrainFamilies().gridContour.interval, 1);
    coreSetJobDefault("Contour", "Interval", "0.750");
    // The watched dialog gets its interval from this variable, passed in directly, while the key
    // set above serves the Cancel check at the end.
    double interval = 0.75;
    WatchedDTMContourDlg dialog(m_frame.get(), interval);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_shown, "0.750");
    EXPECT_EQ(dialog.m_tip, "Vertical difference in elevation between successive contours");
    uiClearAnswers();
    // A 3 is typed before Cancel, so a stored value would read 3.000 instead of 0.750.
    uiQueueAnswer(IDCANCEL, std::string("type ") + std::to_string(D::kInterval) + " 3; press 2");
    EXPECT_EQ(terrainDTMContourDialog(), 0);
    EXPECT_EQ(StoredInterval(), "0.750");
}

TEST_F(GridContourDialog, F1OpensTheDialogsHelpPage) {
    double interval = 1;
    CDTMContourDlg dialog(m_frame.get(), interval);
    EXPECT_EQ(HelpPageOpened(dialog, "DTM_Contour_Details_Dialog.htm"),
              "Terrain/Dialogs/DTM_Contour_Details_Dialog.htm");
}

}  // namespace
