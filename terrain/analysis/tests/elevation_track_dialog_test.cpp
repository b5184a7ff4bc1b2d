// "Elevation Tracking": what it offers from the job's [Terrain] keys, the
// compare surface enabled with its check box, and what OK writes back.

#include <string>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "elevation_track_dlg.h"
#include "elevation_track_settings.h"
#include "platform/ui/controls.h"
#include "terrain/tache_rays.h"
#include "terrain_command_fixture.h"

namespace {

// What the dialog's controls show as it opens and as OK is pressed.
class WatchedElevationTrackDlg : public CElevationTrackDlg {
public:
    using CElevationTrackDlg::CElevationTrackDlg;
    // A snapshot of the controls, taken once after the dialog has filled them and once as OK is
    // pressed. After a Cancel the second one keeps its defaults: unticked, disabled and an empty
    // distance.
    struct Shown {
        bool ticked = false, compareEnabled = false;
        std::string distance;
    };
    BOOL OnInitDialog() override {
        // The base class has to run first, because it puts the settings into the controls that
        // Look then reads.
        const BOOL result = CElevationTrackDlg::OnInitDialog();
        m_opened = Look();
        return result;
    }
    void OnOK() override {
        // Look runs before the base handler so that it reads the typed text while the controls
        // still exist and before OK acts on it.
        m_atOk = Look();
        CElevationTrackDlg::OnOK();
    }
    Shown Look() const {
        Shown shown;
        shown.ticked = IsDlgButtonChecked(kCompare) == BST_CHECKED;
        shown.compareEnabled = GetDlgItem(kCompareSurface)->IsWindowEnabled() != FALSE;
        char text[32] = {};
        GetDlgItem(kDistance)->GetWindowText(text, sizeof text);
        shown.distance = text;
        return shown;
    }
    Shown m_opened, m_atOk;
};

class ElevationTrackDialogTest : public TerrainCommandTest {
protected:
    static std::string Key(const char* key) {
        char value[64] = {};
        coreGetJobDefault("Terrain", key, "", value, sizeof value);
        return value;
    }
    // The settings as the runner reads them, then the watched dialog on them.
    WatchedElevationTrackDlg::Shown Run(const std::string& script, int answer,
                                        WatchedElevationTrackDlg::Shown* atOk = nullptr) {
        ElevationTrackSettings& settings = terrainElevationTrackSettings();
        // The reference and the command share one settings object, so this cancelled first pass
        // leaves the job's values where the watched dialog picks them up. The answer is queued
        // before the call because the modal dialog takes it from the queue.
        uiQueueAnswer(IDCANCEL);
        terrainElevationTrackDialog();  // reads the keys into settings
        WatchedElevationTrackDlg dialog(&Frame(), settings);
        uiQueueAnswer(answer, script);
        dialog.DoModal();
        if (atOk != nullptr)
            *atOk = dialog.m_atOk;
        return dialog.m_opened;
    }
};

TEST_F(ElevationTrackDialogTest, TheKeysOpenTheDialogAsTheyWereLeft) {
    const struct {
        const char* track;  // null: no key
        bool ticked;
        const char* distance;
    } cases[] = {
        {nullptr, false, "100.000"},
        {"1,25.5", true, "25.500"},
        {"0,7", false, "7.000"},
        {"1", true, "100.000"},
    };
    // The row without a key must come first, since the loop sets EleTrack but never clears it. A
    // key of "1" carries no distance, so 100.000 is shown, as with no key at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track != nullptr ? c.track : "(none)");
        if (c.track != nullptr)
            coreSetJobDefault("Terrain", "EleTrack", c.track);
        const auto opened = Run("", IDCANCEL);
        EXPECT_EQ(opened.ticked, c.ticked);
        EXPECT_EQ(opened.compareEnabled, c.ticked);
        EXPECT_EQ(opened.distance, c.distance);
    }
}

TEST_F(ElevationTrackDialogTest, OkWritesTheSurfacesAndTheTrackingKey) {
    coreSetJobDefaultInt("Terrain", "BaseSurf", 3);
    coreSetJobDefaultInt("Terrain", "WorkSurf", 4);
    coreSetJobDefault("Terrain", "EleTrack", "0,100.0");
    WatchedElevationTrackDlg::Shown atOk;
    // Control 1331 is the compare box, 1333 the distance and 1330 the base surface. Only the
    // watched dialog is answered OK, so the keys checked below come from its own OK handling. The
    // script leaves the compare surface alone, so WorkSurf stays 4.
    Run("check 1331; type 1333 33.25; select 1330 " + std::string(dbfSurfaceName(5)), IDOK, &atOk);
    EXPECT_TRUE(atOk.compareEnabled);
    EXPECT_EQ(Key("BaseSurf"), "5");
    EXPECT_EQ(Key("WorkSurf"), "4");
    EXPECT_EQ(Key("EleTrack"), "1,33.250");
    const ElevationTrackSettings& s = terrainElevationTrackSettings();
    EXPECT_EQ(s.baseSurface, 5);
    EXPECT_EQ(s.compareSurface, 4);
    EXPECT_EQ(s.compare, 1);
    EXPECT_EQ(s.searchDistance, 33.25);

    // Unticked again, the combo goes off; a distance past the range is held to it.
    Run("uncheck 1331; type 1333 25000", IDOK, &atOk);
    EXPECT_FALSE(atOk.compareEnabled);
    EXPECT_EQ(Key("EleTrack"), "0,10000.000");
}

TEST_F(ElevationTrackDialogTest, AnInactiveSurfaceNotActivatedKeepsTheDialogOpen) {
    coreSetJobDefault("Terrain", "EleTrack", "1,50");
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Terrain", "WorkSurf", 2);
    dbfSetSurfaceStatus(6, 0, 0);
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"base", "select 1330 " + std::string(dbfSurfaceName(6))},
        {"compare", "select 1332 " + std::string(dbfSurfaceName(6))},
    };
    // Each row uses up three answers: OK to the dialog, No to the activation question and Cancel
    // to the dialog that is still open. EleTrack keeping the text "1,50" shows that nothing was
    // written, since a store would give "1,50.000".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiQueueAnswer(IDOK, c.script);
        uiQueueAnswer(IDNO);  // not activated
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainElevationTrackDialog(), 0);
        EXPECT_EQ(Key("BaseSurf"), "1");
        EXPECT_EQ(Key("WorkSurf"), "2");
        EXPECT_EQ(Key("EleTrack"), "1,50");
    }
    // Unticked, the compare surface is not asked about.
    uiQueueAnswer(IDOK, "uncheck 1331; select 1332 " + std::string(dbfSurfaceName(6)));
    // A single answer is queued, for the dialog alone. Surface 6 is stored although it is still
    // inactive.
    EXPECT_EQ(terrainElevationTrackDialog(), 1);
    EXPECT_EQ(Key("WorkSurf"), "6");
    EXPECT_EQ(Key("EleTrack"), "0,50.000");
}

}  // namespace
