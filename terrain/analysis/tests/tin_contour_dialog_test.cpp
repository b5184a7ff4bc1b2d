// "Contour Details": the job's settings shown, the edit each mode enables,
// the exclusions box only with polyfences, and what OK stores.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "database/points/surfaces.h"
#include "line_contour_dlg.h"
#include "terrain_families.h"
#include "tin_contour_fixture.h"

namespace {

using D = CLineContourDlg;

// What the controls showed when OK was pressed.
class WatchedLineContourDlg : public CLineContourDlg {
public:
    using CLineContourDlg::CLineContourDlg;
    // The states are read before the base class runs, while the window still exists: once DoModal
    // has returned the controls are gone and GetDlgItem would find none. Cancel does not come
    // through here, so m_enabled then stays empty.
    void OnOK() override {
        for (int id : {kInterval, kSingleHeight, kExclusions})
            m_enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        m_exclusionsTip = AskedToolTip(*this, kExclusions);
        CLineContourDlg::OnOK();
    }
    std::map<int, bool> m_enabled;
    std::string m_exclusionsTip;
};

class TinContourDialog : public TinContourTest {
protected:
    static std::string Key(const char* section, const char* key) { return Job(section, key); }
};

// Each script goes with the queued OK, so the mode and the typed value pass through the dialog's
// own controls. 12.3456 is expected back as 12.346, rounded to three decimals.
TEST_F(TinContourDialog, EachModeEnablesItsOwnEditAndOkStoresItsValue) {
    const struct {
        const char* script;
        bool byInterval;
        std::string interval, single;  // the keys afterwards
    } cases[] = {
        {"type 1201 2.5", true, "2.500", "NULL"},
        {"click 1202; type 1203 12.3456", false, "NULL", "12.346"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Both keys are put back first because the cases share one job: the 2.500 stored by the
        // first could otherwise still be there when the second expects NULL.
        coreSetJobDefault("Contour", "Interval", "NULL");
        coreSetJobDefault("Contour", "Single", "NULL");
        ContourFamily& settings = terrainFamilies().contour;
        // The first script clicks no mode, so it depends on this start; the second has to switch
        // away from it.
        settings.useInterval = 1;
        WatchedLineContourDlg dialog(&Frame(), settings);
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_enabled[D::kInterval], c.byInterval);
        EXPECT_EQ(dialog.m_enabled[D::kSingleHeight], !c.byInterval);
        EXPECT_EQ(Key("Contour", "UseInterval"), c.byInterval ? "1" : "0");
        EXPECT_EQ(Key("Contour", "Interval"), c.interval);
        EXPECT_EQ(Key("Contour", "Single"), c.single);
        EXPECT_EQ(Key("Terrain", "BaseSurf"), "1");
    }
}

// The setting is 1 before both runs and the stored fence makes the difference: without it OK
// writes 0 over the job's 1, with it 1 is stored.
TEST_F(TinContourDialog, TheExclusionsBoxWaitsForAPolyfence) {
    coreSetJobDefaultInt("Contour", "Exclusions", 1);
    uiQueueAnswer(IDOK);
    {
        WatchedLineContourDlg dialog(&Frame(), terrainFamilies().contour);
        terrainFamilies().contour.exclusions = 1;
        dialog.DoModal();
        EXPECT_FALSE(dialog.m_enabled[D::kExclusions]);
        EXPECT_EQ(dialog.m_exclusionsTip, "Enabled only when project contains defined exclusion polygons");
        EXPECT_EQ(Key("Contour", "Exclusions"), "0");
    }
    StoredFence("Polygon Names", 1, "Pond", "p*Pond",
                {{1100, 2100}, {1150, 2100}, {1150, 2150}, {1100, 2100}});
    terrainFamilies().contour.exclusions = 1;
    uiQueueAnswer(IDOK);
    WatchedLineContourDlg dialog(&Frame(), terrainFamilies().contour);
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_enabled[D::kExclusions]);
    EXPECT_EQ(dialog.m_exclusionsTip, "Use Polyfences to have contours ignore areas on the surface");
    EXPECT_EQ(Key("Contour", "Exclusions"), "1");
}

// The test writes to the job and leaves the family's fields alone, so 0 and 7.25 found in the
// family show that terrainLineContourDialog read them from the job. The click made before Cancel
// must reach neither.
TEST_F(TinContourDialog, CancelStoresNothingAndTheRunnerReadsTheJob) {
    coreSetJobDefaultInt("Contour", "UseInterval", 0);
    coreSetJobDefault("Contour", "Single", "7.250");
    uiQueueAnswer(IDCANCEL, "click 1200");
    EXPECT_EQ(terrainLineContourDialog(), 0);
    EXPECT_EQ(terrainFamilies().contour.useInterval, 0);
    EXPECT_DOUBLE_EQ(terrainFamilies().contour.singleHeight, 7.25);
    EXPECT_EQ(Key("Contour", "UseInterval"), "0");
}

TEST_F(TinContourDialog, HelpOpensTheContourDetailsPage) {
    CLineContourDlg dialog(&Frame(), terrainFamilies().contour);
    EXPECT_NE(HelpPageOpened(dialog, "Contour_Details_Dialog.htm").find("Contour_Details_Dialog.htm"),
              std::string::npos);
}

}  // namespace
