// The section, sight-line and grade line dialogs run through their runners:
// what each loads from the job, design and program files, what it shows and
// enables, and what OK stores and writes back for the next run.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"
#include "grade_line_dlg.h"
#include "long_section_bend_point_dlg.h"
#include "long_section_chainage_dlg.h"
#include "long_section_dlg.h"
#include "los_detail_dlg.h"
#include "platform/ui/controls.h"
#include "polygon_command_fixture.h"
#include "section_dialog_runners.h"
#include "section_yxz_dlg.h"
#include "terrain_families.h"

namespace {

// What one control showed at one moment, copied out as plain values so that it can still be
// checked once the dialog's windows are gone. The defaulted comparison makes two looks equal when
// text, enabling and tick all agree.
struct SectionControlLook {
    std::string text;
    bool enabled = false;
    bool checked = false;
    bool operator==(const SectionControlLook&) const = default;
};
using SectionDialogLook = std::map<int, SectionControlLook>;

// Walks the dialog's template rather than its child windows, so the result is keyed by control id.
// Controls with id -1 cannot be told apart and are left out, as are ids without a window. Tests
// read the map with at(), which throws for an id that was left out instead of passing on an empty
// look.
SectionDialogLook LookAtSectionDialog(const CDialog& dialog) {
    SectionDialogLook look;
    for (const DlgControl& control : dialog.GetTemplate().controls) {
        const CWnd* item = control.id != -1 ? dialog.GetDlgItem(control.id) : nullptr;
        if (item == nullptr)
            continue;
        SectionControlLook& seen = look[control.id];
        item->GetWindowText(seen.text);
        seen.enabled = item->IsWindowEnabled() != FALSE;
        // Asked of each control whatever its type. Anything but BST_CHECKED, an indeterminate box
        // included, counts as not ticked.
        seen.checked = dialog.IsDlgButtonChecked(control.id) == BST_CHECKED;
    }
    return look;
}

// A dialog with what its controls showed as it opened and as OK was pressed.
template <class Dialog>
class WatchedSectionDialog : public Dialog {
public:
    using Dialog::Dialog;
    // The base class runs first because it fills and enables the controls; a look taken before it
    // would hold the bare template. Its result is passed on, as it tells the dialog manager
    // whether to set the focus.
    BOOL OnInitDialog() override {
        const BOOL result = Dialog::OnInitDialog();
        m_opened = LookAtSectionDialog(*this);
        return result;
    }
    // The look and the tooltips are taken before the base class handles OK, while the windows
    // still exist and before the dialog acts on the answers. A dialog that refuses OK and stays
    // open comes through here again at the next press, so the last press is the one kept.
    void OnOK() override {
        m_atOk = LookAtSectionDialog(*this);
        m_tips.clear();
        for (const DlgControl& control : this->GetTemplate().controls)
            if (control.id != -1)
                m_tips[control.id] = AskedToolTip(*this, control.id);
        Dialog::OnOK();
    }
    // Both are empty until their moment comes. An empty m_atOk after DoModal therefore means that
    // OK was never carried out, which the bend point tests rely on.
    SectionDialogLook m_opened, m_atOk;
    std::map<int, std::string> m_tips;
};

// Common ground for the dialog tests. A runner loads the shared settings in terrainFamilies(),
// shows its dialog and writes the keys back on OK; the tests queue the answers first and then
// compare the settings, the stored keys and what a watched dialog showed.
class SectionDialogsTest : public PolygonCommandTest {
protected:
    // The settings outlive a test, as they outlive a command.
    void SetUp() override {
        // The base fixture is set up first, then each command's start puts its part of the shared
        // settings back, so that a test does not begin with the answers of the one before.
        PolygonCommandTest::SetUp();
        terrainInitCrossSectionCommand();
        terrainInitLongSectionCommand();
        terrainInitIsogradeCommand();
        terrainInitLineOfSightCommand();
    }
    // Reads a key of the design's road defaults. A key that is not there reads as "NULL", which
    // keeps it apart from one stored with an empty text.
    static std::string Design(const char* section, const char* key) {
        char value[64] = {};
        dbfGetRoadDefault(section, key, "NULL", value, sizeof value);
        return value;
    }
    // The same reading for the program's own defaults, which are kept apart from the job's and the
    // design's.
    static std::string Program(const char* section, const char* key) {
        char value[64] = {};
        coreGetDefault(section, key, "NULL", value, sizeof value);
        return value;
    }
    // Makes a script step that picks a surface by the name dbfSurfaceName gives it, so the scripts
    // need not know how the list words its entries.
    static std::string SurfaceStep(int id, unsigned short surface) {
        return "select " + std::to_string(id) + " " + dbfSurfaceName(surface);
    }
    // Runs the dialog on its settings with one queued answer.
    template <class Dialog>
    static int Answer(Dialog& dialog, int result, const std::string& script) {
        // The answer has to be in the queue before DoModal, which does not return until the dialog
        // closes. Answers are used in the order queued, so boxes that the dialog itself raises
        // need theirs queued after this one and before it runs.
        uiQueueAnswer(result, script);
        return static_cast<int>(dialog.DoModal());
    }
    // The runner's loading alone: its dialog is cancelled.
    static int Loaded(int (*runner)()) {
        // The runner fills the settings before it shows its dialog, so they can be checked
        // although the dialog is cancelled. A cancelled runner returns 0 and an accepted one 1.
        uiQueueAnswer(IDCANCEL);
        return runner();
    }
    // Returns the shared settings themselves and not a copy: clearing a member through it changes
    // what the next runner starts from, and a reference taken once sees later loads.
    TerrainFamilies& F() { return terrainFamilies(); }
};

// ---- Cross sections to YXZ ----

using YXZ = CSectionYXZDlg;

TEST_F(SectionDialogsTest, TheTranslationRunnerLoadsItsKeysWithTheirDefaults) {
    // Short texts fill the fields they reach and leave the rest at their defaults: "5,6" gives the
    // offsets 5 and 6 with codes -99 and 99, and the range "7" gives 7 to 100. A suffix that
    // starts with a comma is held as no suffix, while a missing key gives 'a'.
    const struct {
        const char* translate;  // null: no key
        const char* range;
        const char* suffix;
        double left, right;
        int leftCode, rightCode, create, feature;
        double start, stop;
        char suffixHeld;
    } cases[] = {
        {nullptr, nullptr, nullptr, -20, 20, -99, 99, 1, 1, 0, 100, 'a'},
        {"-7.5,8.25,-3,4,0,0", "12.5,340", "q", -7.5, 8.25, -3, 4, 0, 0, 12.5, 340, 'q'},
        {"5,6", "7", ",b", 5, 6, -99, 99, 1, 1, 7, 100, '\0'},
        // A letter beyond ASCII, hand-written: its first byte alone would be
        // half of it.
        {"5,6", "7", "\xC3\xA9", 5, 6, -99, 99, 1, 1, 7, 100, '\0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translate != nullptr ? c.translate : "(none)");
        // The case without keys has to stay first: what a later case writes remains in the job and
        // the design for the cases after it.
        if (c.translate != nullptr) {
            coreSetJobDefault("Terrain", "Translate", c.translate);
            coreSetJobDefault("Terrain", "Suffix", c.suffix);
            dbfSetRoadDefault("Vazuv", "Range", c.range);
            // The two sections use the same key name for different things, the storage surface
            // under Terrain and the road layer under Vazuv. The unequal values 4 and 9 would show
            // up a mix-up.
            coreSetJobDefaultInt("Terrain", "BaseSurf", 4);
            coreSetJobDefaultInt("Vazuv", "BaseSurf", 9);
        }
        EXPECT_EQ(Loaded(terrainCrossSectionTranslateDialog), 0);
        const CrossSectionTranslation& s = F().crossSectionTranslation;
        EXPECT_EQ(s.leftOffset, c.left);
        EXPECT_EQ(s.rightOffset, c.right);
        EXPECT_EQ(s.leftCode, c.leftCode);
        EXPECT_EQ(s.rightCode, c.rightCode);
        EXPECT_EQ(s.createLines, c.create);
        EXPECT_EQ(s.featureLines, c.feature);
        EXPECT_EQ(s.startChainage, c.start);
        EXPECT_EQ(s.stopChainage, c.stop);
        EXPECT_EQ(s.suffix, c.suffixHeld);
        EXPECT_EQ(s.storageSurface, c.translate != nullptr ? 4 : 1);
        EXPECT_EQ(s.roadLayer, c.translate != nullptr ? 9 : 1);
    }
}

// Round trip through the stored keys: one run is answered with values unlike the defaults, the
// settings are cleared, and a second run has to show the same values again.
TEST_F(SectionDialogsTest, TranslationOkWritesEveryKeyAndTheNextRunReadsThemBack) {
    const std::string script = "type 1001 -15.5; type 1002 1250; select 1003 Layer 3; " + SurfaceStep(1004, 2) +
                               "; type 1005 s; press 1008; type 1011 -12.25; type 1013 30; press 1020";
    uiQueueAnswer(IDOK, script);
    EXPECT_EQ(terrainCrossSectionTranslateDialog(), 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "-15.500,1250.000");
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "2");
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "3");
    EXPECT_EQ(Job("Terrain", "Suffix"), "s");
    EXPECT_EQ(Job("Terrain", "Translate"), "-12.250,30.000,-99,99,1,1");
    EXPECT_EQ(F().crossSectionTranslation.mode, 1);

    // Cleared so that nothing shown below can come from memory. The dialog is built while the
    // settings are still empty and loaded afterwards, so the checks also need it to read them as
    // it opens and not as it is built.
    F().crossSectionTranslation = {};
    WatchedSectionDialog<YXZ> next(&Frame(), F().crossSectionTranslation);
    EXPECT_EQ(Loaded(terrainCrossSectionTranslateDialog), 0);
    EXPECT_EQ(Answer(next, IDCANCEL, ""), IDCANCEL);
    const SectionDialogLook& shown = next.m_opened;
    EXPECT_EQ(shown.at(YXZ::kStart).text, "-15.500");
    EXPECT_EQ(shown.at(YXZ::kStop).text, "1250.000");
    EXPECT_EQ(shown.at(YXZ::kRoadLayer).text, "Layer 3");
    EXPECT_EQ(shown.at(YXZ::kSurface).text, dbfSurfaceName(2));
    EXPECT_EQ(shown.at(YXZ::kSuffix).text, "s");
    EXPECT_EQ(shown.at(YXZ::kLeftOffset).text, "-12.250");
    EXPECT_EQ(shown.at(YXZ::kRightOffset).text, "30.000");
    EXPECT_EQ(shown.at(YXZ::kLeftCode).text, "-99");
    EXPECT_TRUE(shown.at(YXZ::kFeatureLines).checked);
    // Whatever was used last, a run opens on the batters.
    EXPECT_TRUE(shown.at(YXZ::kBattersOnly).checked);
    // The offset still shows the stored -12.250 but is greyed, since the batters mode does not use
    // it. The mode is not among the six values of the Translate key.
    EXPECT_FALSE(shown.at(YXZ::kLeftOffset).enabled);
}

TEST_F(SectionDialogsTest, OnlyTheChosenModeStoresItsLimits) {
    const struct {
        const char* what;
        // Empty for the batters, the mode the dialog opens on; the script then starts with an
        // empty step, which does nothing.
        std::string choose;
        int mode;
        const char* translate;
    } cases[] = {
        {"batters", "", 0, "-20.000,20.000,-99,99,1,1"},
        {"offset", "press 1008", 1, "-4.000,5.000,-99,99,1,1"},
        {"code", "press 1009", 2, "-20.000,20.000,-6,7,1,1"},
        {"road model", "press 1006", 3, "-20.000,20.000,-99,99,1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh for each case, because the OK of the case before has replaced it. An
        // unused limit must come back as -20 and 20 or -99 and 99, and not as the -4, 5, -6 and 7
        // that are typed each time.
        coreSetJobDefault("Terrain", "Translate", "-20,20,-99,99,1,1");
        // Typed into every limit, whether its fields are enabled or not.
        uiQueueAnswer(IDOK, c.choose + "; type 1011 -4; type 1013 5; type 1015 -6; type 1017 7");
        EXPECT_EQ(terrainCrossSectionTranslateDialog(), 1);
        EXPECT_EQ(F().crossSectionTranslation.mode, c.mode);
        EXPECT_EQ(Job("Terrain", "Translate"), c.translate);
    }
}

TEST_F(SectionDialogsTest, LimitsTypedPastTheirEndsAreHeldAtThem) {
    // Offsets are held to -10000 to 10000 and codes to -104 to 104, so -10000.5 is stored as
    // -10000.000 and 105 as 104. Values exactly on an end pass unchanged. Each side is held by
    // itself: a left code of 104 with a right code of -104 is kept in that order, not swapped.
    const struct {
        std::string script;
        const char* translate;
    } cases[] = {
        {"press 1008; type 1011 -10000.5; type 1013 10000.001", "-10000.000,10000.000,-99,99,1,1"},
        {"press 1008; type 1011 -10000; type 1013 10000", "-10000.000,10000.000,-99,99,1,1"},
        {"press 1009; type 1015 -105; type 1017 105", "-20.000,20.000,-104,104,1,1"},
        {"press 1009; type 1015 104; type 1017 -104", "-20.000,20.000,104,-104,1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        coreSetJobDefault("Terrain", "Translate", "-20,20,-99,99,1,1");
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(terrainCrossSectionTranslateDialog(), 1);
        EXPECT_EQ(Job("Terrain", "Translate"), c.translate);
    }
}

TEST_F(SectionDialogsTest, TheModeButtonsEnableTheirLimitsAndTheRoadModelItsLines) {
    // Offsets and codes follow their own mode buttons. The line kinds follow the create box,
    // whether it is ticked by hand with 1018 or by choosing the road model with 1006. In the
    // fourth case going back to the batters with 1007 greys the offsets that 1008 had enabled.
    const struct {
        std::string script;
        bool offsets, codes, create, lineKinds;
    } cases[] = {
        {"", false, false, false, false},
        {"press 1008", true, false, false, false},
        {"press 1009", false, true, false, false},
        {"press 1008; press 1007", false, false, false, false},
        {"press 1006", false, false, true, true},
        {"check 1018", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CrossSectionTranslation settings;
        // Starts the create box unticked, so that a tick seen at OK comes from the script. The
        // settings are local and no runner is involved, so stored keys have no part in these
        // cases.
        settings.createLines = 0;
        WatchedSectionDialog<YXZ> dialog(&Frame(), settings);
        EXPECT_EQ(Answer(dialog, IDOK, c.script), IDOK);
        const SectionDialogLook& ok = dialog.m_atOk;
        // The labels are checked along with their fields, since both are to be greyed together.
        for (int id : {YXZ::kLeftOffsetLabel, YXZ::kLeftOffset, YXZ::kRightOffsetLabel, YXZ::kRightOffset})
            EXPECT_EQ(ok.at(id).enabled, c.offsets) << id;
        for (int id : {YXZ::kLeftCodeLabel, YXZ::kLeftCode, YXZ::kRightCodeLabel, YXZ::kRightCode})
            EXPECT_EQ(ok.at(id).enabled, c.codes) << id;
        EXPECT_EQ(ok.at(YXZ::kCreateLines).checked, c.create);
        EXPECT_EQ(ok.at(YXZ::kBreakLines).enabled, c.lineKinds);
        EXPECT_EQ(ok.at(YXZ::kFeatureLines).enabled, c.lineKinds);
        // The tooltip gives the reason while the control is greyed and its purpose while it is
        // enabled, so it has to be asked for at OK, after the script has run.
        EXPECT_EQ(dialog.m_tips[YXZ::kBreakLines],
                  c.lineKinds ? "Generate break lines" : "Enabled only for 'Create Lines'");
        EXPECT_EQ(settings.createLines, c.create ? 1 : 0);
        EXPECT_EQ(settings.featureLines, 0);
    }
}

TEST_F(SectionDialogsTest, TheWidestRangeAndAReversedOneReadBackAsEntered) {
    // The first pair is 23 characters long once joined by its comma, which tries the length of the
    // stored text and its three decimals. The second runs backwards, from 500 to 20, and must be
    // neither swapped nor refused.
    for (const auto& [start, stop] : {std::pair{"-999999.999", "-999999.998"}, std::pair{"500", "20"}}) {
        SCOPED_TRACE(start);
        uiQueueAnswer(IDOK, std::string("type 1001 ") + start + "; type 1002 " + stop);
        EXPECT_EQ(terrainCrossSectionTranslateDialog(), 1);
        F().crossSectionTranslation = {};
        EXPECT_EQ(Loaded(terrainCrossSectionTranslateDialog), 0);
        EXPECT_EQ(F().crossSectionTranslation.startChainage, std::stod(start));
        EXPECT_EQ(F().crossSectionTranslation.stopChainage, std::stod(stop));
    }
}

// The three answers are used in turn: OK with surface 6 chosen, No to activating it, and Cancel
// for the dialog, which is still open. The return of 0 and the untouched keys show that the
// refused OK stored nothing, not even the settings that were in order.
TEST_F(SectionDialogsTest, AnInactiveStorageSurfaceLeftInactiveKeepsTheDialogOpen) {
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    dbfSetSurfaceStatus(6, 0, 0);
    uiQueueAnswer(IDOK, SurfaceStep(1004, 6));
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainCrossSectionTranslateDialog(), 0);
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "1");
    EXPECT_EQ(Job("Terrain", "Translate"), "NULL");
}

// ---- Long sections ----

using LS = CLongSectionDlg;

TEST_F(SectionDialogsTest, BothLongSectionRunnersLoadTheFourKeys) {
    for (int (*runner)() : {terrainLongSectionDialog, terrainStringLongSectionDialog}) {
        // The keys are removed for each runner, because those set in the first pass would
        // otherwise hide the defaults from the second.
        coreDeleteJobSection("Section");
        coreDeleteJobSection("Vazuv");
        coreDeleteJobSection("Terrain");
        EXPECT_EQ(Loaded(runner), 0);
        // Held by reference, so the checks after the second load see the new values without
        // fetching the settings again.
        const LongSectionSettings& s = F().longSectionSettings;
        EXPECT_EQ(s.extractionSurface, 1);
        EXPECT_EQ(s.roadLayer, 1);
        EXPECT_EQ(s.allowableOffset, 5);
        EXPECT_EQ(s.searchDistance, 100);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 3);
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 12);
        coreSetJobDefault("Section", "AllowOff", "2.5");
        coreSetJobDefault("Section", "Search", "250");
        EXPECT_EQ(Loaded(runner), 0);
        EXPECT_EQ(s.extractionSurface, 3);
        EXPECT_EQ(s.roadLayer, 12);
        EXPECT_EQ(s.allowableOffset, 2.5);
        EXPECT_EQ(s.searchDistance, 250);
    }
}

// Answers the dialog with values unlike the defaults and checks them twice, in the settings and in
// the job's keys. The allowable offset typed as 40 is held at 25, and it is the held value that is
// written.
TEST_F(SectionDialogsTest, LongSectionOkStoresTheAnswersAndWritesTheKeys) {
    terrainInitLongSectionCommand();
    const std::string script = SurfaceStep(1001, 2) + "; select 1003 Layer 7; type 1004 2.5; press 1006; " +
                               "type 1008 40; press 1011; type 1012 50; uncheck 1013; check 1014";
    uiQueueAnswer(IDOK, script);
    EXPECT_EQ(terrainLongSectionDialog(), 1);
    const LongSectionSettings& s = F().longSectionSettings;
    EXPECT_EQ(s.extractionSurface, 2);
    EXPECT_EQ(s.roadLayer, 7);
    EXPECT_EQ(s.storeToRoadLayer, 1);
    EXPECT_EQ(s.minDistance, 2.5);
    EXPECT_EQ(s.fromLines, 0);
    EXPECT_EQ(s.allowableOffset, 25);  // held to its range
    EXPECT_EQ(s.bendPointsByChainage, 1);
    EXPECT_EQ(s.searchDistance, 100);
    EXPECT_EQ(s.heightBendPoints, 0);
    EXPECT_EQ(s.saveToAscii, 1);
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "2");
    EXPECT_EQ(Job("Section", "AllowOff"), "25.000");
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "7");
    // The chosen road layer is written under a second section as well, so Pipes and Vazuv agree on
    // layer 7 after an OK.
    EXPECT_EQ(Job("Pipes", "BaseSurf"), "7");
    EXPECT_EQ(Job("Section", "Search"), "100.000");

    // The next run opens on them.
    WatchedSectionDialog<LS> next(&Frame(), F().longSectionSettings);
    EXPECT_EQ(Loaded(terrainLongSectionDialog), 0);
    Answer(next, IDCANCEL, "");
    EXPECT_EQ(next.m_opened.at(LS::kRoadLayer).text, "Layer 7");
    EXPECT_EQ(next.m_opened.at(LS::kAllowableOffset).text, "25.000");
    EXPECT_TRUE(next.m_opened.at(LS::kFromCoordinates).checked);
    EXPECT_TRUE(next.m_opened.at(LS::kByChainage).checked);
}

TEST_F(SectionDialogsTest, LongSectionControlsFollowTheModeTheStoreBoxAndTheSource) {
    // Three independent rules: the bend point types are enabled in mode 0 and greyed in modes 1, 2
    // and 4, the layer follows the store box, and the allowable offset is enabled when the source
    // is coordinates, not lines. The last two cases change the boxes by script, so the enabling
    // has to follow while the dialog is open.
    const struct {
        int mode, store, fromLines;
        std::string script;
        bool types, layer, offset;
    } cases[] = {
        {0, 1, 1, "", true, true, false},
        {1, 1, 1, "", false, true, false},
        {2, 0, 0, "", false, false, true},
        {4, 1, 1, "", false, true, false},
        {0, 1, 1, "uncheck 1002; press 1006", true, false, true},
        {0, 0, 0, "check 1002; press 1005", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.script);
        LongSectionSettings settings;
        settings.mode = c.mode;
        settings.storeToRoadLayer = c.store;
        settings.fromLines = c.fromLines;
        settings.searchDistance = 100;
        WatchedSectionDialog<LS> dialog(&Frame(), settings);
        EXPECT_EQ(Answer(dialog, IDOK, c.script), IDOK);
        for (int id : {LS::kBendPointTypes, LS::kByName, LS::kByChainage})
            EXPECT_EQ(dialog.m_atOk.at(id).enabled, c.types) << id;
        EXPECT_EQ(dialog.m_atOk.at(LS::kRoadLayer).enabled, c.layer);
        EXPECT_EQ(dialog.m_atOk.at(LS::kOffsetLabel).enabled, c.offset);
        EXPECT_EQ(dialog.m_atOk.at(LS::kAllowableOffset).enabled, c.offset);
        EXPECT_EQ(dialog.m_tips[LS::kByName],
                  "Extract the long section along an alignment defined by named DTM points");
    }
}

// Without a key the range is 0 to 100. The range entered here runs backwards, from 800.5 to -20,
// and comes back in the same order.
TEST_F(SectionDialogsTest, TheChainageRangeIsStoredAsEnteredAndReadBack) {
    EXPECT_EQ(Loaded(terrainChainageDialog), 0);
    EXPECT_EQ(F().longSectionSettings.startChainage, 0);
    EXPECT_EQ(F().longSectionSettings.stopChainage, 100);
    uiQueueAnswer(IDOK, "type 1001 800.5; type 1002 -20");
    EXPECT_EQ(terrainChainageDialog(), 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "800.500,-20.000");
    // Both ends are zeroed so that the values shown must come from the design. The dialog is given
    // the two fields while they are 0 and shows what is loaded afterwards, so it has to work on
    // the fields themselves and not on copies.
    F().longSectionSettings.startChainage = 0;
    F().longSectionSettings.stopChainage = 0;
    WatchedSectionDialog<CChainageDlg> next(&Frame(), F().longSectionSettings.startChainage,
                                            F().longSectionSettings.stopChainage);
    EXPECT_EQ(Loaded(terrainChainageDialog), 0);
    Answer(next, IDCANCEL, "");
    EXPECT_EQ(next.m_opened.at(CChainageDlg::kStart).text, "800.500");
    EXPECT_EQ(next.m_opened.at(CChainageDlg::kStop).text, "-20.000");
}

// A stored road layer off the list's ends still lists the layers, the
// nearer end chosen.
TEST_F(SectionDialogsTest, ARoadLayerOffTheListStillListsTheLayers) {
    // Both 0 and -3 fall below the list and show its first layer; 500 is past its end and shows
    // the last, 128. Each value is tried in both dialogs, as they read the same key.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"0", "Layer 1"}, {"-3", "Layer 1"}, {"500", "Layer 128"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        coreSetJobDefault("Vazuv", "BaseSurf", c.stored);
        EXPECT_EQ(Loaded(terrainCrossSectionTranslateDialog), 0);
        WatchedSectionDialog<YXZ> translation(&Frame(), F().crossSectionTranslation);
        Answer(translation, IDCANCEL, "");
        EXPECT_EQ(translation.m_opened.at(YXZ::kRoadLayer).text, c.shown);
        EXPECT_EQ(Loaded(terrainLongSectionDialog), 0);
        WatchedSectionDialog<LS> longSection(&Frame(), F().longSectionSettings);
        Answer(longSection, IDCANCEL, "");
        EXPECT_EQ(longSection.m_opened.at(LS::kRoadLayer).text, c.shown);
    }
}

// ---- Bend points ----

using BP = CBendPointDlg;

TEST_F(SectionDialogsTest, BendPointsCannotBeTakenUntilANameIsListed) {
    Point("MH1", 1010, 2010, 5);
    // The 99 is a marker: a cancelled dialog must leave the caller's list as it was, neither
    // emptied nor added to.
    std::vector<std::int32_t> bends{99};
    // OK is greyed: pressing it leaves the dialog open, and with no more
    // answers it is cancelled.
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainBendPointDialog(bends), 0);
    EXPECT_EQ(bends, std::vector<std::int32_t>{99});

    WatchedSectionDialog<BP> dialog(&Frame(), F().longSectionSettings, bends);
    // The first press lists MH1 and moves the name on to MH2. There is no such point, so the
    // second press lists nothing and MH2 is still in the box at OK.
    EXPECT_EQ(Answer(dialog, IDOK, "press 1003; press 1003"), IDOK);
    EXPECT_EQ(dialog.m_atOk.at(BP::kName).text, "MH2");
    EXPECT_TRUE(dialog.m_atOk.at(BP::kDelete).enabled);

    // Deleting the last name greys OK and Delete again.
    WatchedSectionDialog<BP> emptied(&Frame(), F().longSectionSettings, bends);
    uiQueueAnswer(0, "press 1003; press 1005; press 1");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(emptied.DoModal(), IDCANCEL);
    // OnOK is the one place that fills this look, so its being empty shows that pressing the
    // greyed button did not reach it.
    EXPECT_TRUE(emptied.m_atOk.empty());
}

TEST_F(SectionDialogsTest, ANameNoPointAnswersForIsReported) {
    std::vector<std::int32_t> bends;
    WatchedSectionDialog<BP> dialog(&Frame(), F().longSectionSettings, bends);
    // Result 0 plays the script and leaves the dialog open. The answers after it are used from the
    // inside out: the point lookup, the message that follows its cancelling, and last the bend
    // point dialog itself.
    uiQueueAnswer(0, "type 1002 Q7; press 1003");
    uiQueueAnswer(IDCANCEL);  // the point lookup
    uiQueueAnswer(IDOK);      // the message
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Bend point not found");
    // The message is owned by the main window and not by the bend point dialog from which it was
    // raised.
    EXPECT_EQ(boxes[0].owner, terrainMainWindow());
    EXPECT_EQ(DialogsShown("Enter Coordinate"), 1);
}

// The first point is measured from the origin, so MH1 at (0, 0) is passed over. MH3 is 0.0005 from
// MH2 and is dropped even with a minimum of 0. With a minimum of 5, MH2 is kept at 10 from the
// origin, MH4 is dropped at 3 from MH2, and MH5 is kept, being 9 from MH2 and 6 from MH4.
TEST_F(SectionDialogsTest, OkTakesTheListedPointsInOrderSkippingThoseTooClose) {
    const unsigned origin = Point("MH1", 0, 0, 1);
    const unsigned second = Point("MH2", 10, 0, 1);
    const unsigned hair = Point("MH3", 10.0005, 0, 1);
    const unsigned third = Point("MH4", 10, 3, 1);
    const unsigned fourth = Point("MH5", 10, 9, 1);
    (void)origin;
    (void)hair;
    const struct {
        double minDistance;
        std::vector<std::int32_t> taken;
    } cases[] = {
        {0, {static_cast<std::int32_t>(second), static_cast<std::int32_t>(third),
             static_cast<std::int32_t>(fourth)}},
        {5, {static_cast<std::int32_t>(second), static_cast<std::int32_t>(fourth)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minDistance);
        F().longSectionSettings.minDistance = c.minDistance;
        // Filled beforehand to show that OK replaces the list instead of adding to it.
        std::vector<std::int32_t> bends{1, 2, 3};
        uiQueueAnswer(IDOK, "type 1001 125.5; press 1003; press 1003; press 1003; press 1003; press 1003");
        EXPECT_EQ(terrainBendPointDialog(bends), 1);
        EXPECT_EQ(bends, c.taken);
        EXPECT_EQ(F().longSectionSettings.startChainage, 125.5);
    }
}

// The bend point dialog with one listed point taken out of the database
// just before OK walks the list.
class SectionBendPointRemovedDlg : public CBendPointDlg {
public:
    using CBendPointDlg::CBendPointDlg;
    // The record is removed before the base class walks the list, so the name is listed but no
    // longer has a point. Removing it any earlier would stop the name from being listed at all.
    void OnOK() override {
        dbfRemCoord(m_removed);
        CBendPointDlg::OnOK();
    }
    // Has to be set to the point's reference before the dialog is run; the 0 it starts with stands
    // for no point.
    unsigned m_removed = 0;
};

TEST_F(SectionDialogsTest, AListedPointGoneByOkIsAskedForAgainAndSkippedWhenNoneIsGiven) {
    Point("MH1", 1010, 2010, 1);
    const unsigned gone = Point("MH2", 1020, 2010, 1);
    Point("MH3", 1030, 2010, 1);
    std::vector<std::int32_t> bends;
    SectionBendPointRemovedDlg dialog(&Frame(), F().longSectionSettings, bends);
    dialog.m_removed = gone;
    // The first answer lists the three names and presses OK. The lookup for MH2 opens while that
    // OK is being handled, so its answer comes second in the queue. Cancelling it drops MH2
    // without a message, in contrast to a name that is not found while it is being added.
    uiQueueAnswer(IDOK, "press 1003; press 1003; press 1003");
    uiQueueAnswer(IDCANCEL);  // the lookup of MH2
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // A removal may move another point into the freed record: the names tell.
    std::vector<std::string> names;
    for (std::int32_t ref : bends) {
        SURVCOORD rec{};
        names.push_back(dbfGrabCoord(rec, static_cast<unsigned>(ref)) ? rec.name : "?");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MH1", "MH3"}));
    EXPECT_EQ(DialogsShown("Enter Coordinate"), 1);
    EXPECT_TRUE(Boxes("Error").empty());
}

// A listed point gone by OK and entered afresh in the lookup is measured
// where it was entered.
TEST_F(SectionDialogsTest, APointEnteredAgainAtOkIsMeasuredWhereItWasEntered) {
    // In the first case A1 is entered again at (1010, 2010), far from the origin, and is taken. In
    // the second B2 stood at y 1020, 10 from B1, but is entered again on B1 at y 1010: measured
    // there the distance is 0 and it is skipped, while its old place would have let it through.
    const struct {
        const char* what;
        const char* prefix;
        int listed;   // prefix1 ... prefix<listed>, 10 apart from y 1010
        int removed;  // the one taken out before OK
        const char* entered;
        std::vector<std::string> taken;
    } cases[] = {
        {"the first, away from the origin", "A", 1, 1, "type 9018 1010; type 9020 2010", {"A1"}},
        {"the second, on the first", "B", 2, 2, "type 9018 1010; type 9020 2010", {"B1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned> refs;
        // Each case has its own prefix, as the points of the case before are still in the database
        // and the same names would answer for them.
        for (int i = 1; i <= c.listed; ++i)
            refs.push_back(Point(c.prefix + std::to_string(i), 1000 + 10 * i, 2010, 1));
        std::vector<std::int32_t> bends;
        SectionBendPointRemovedDlg dialog(&Frame(), F().longSectionSettings, bends);
        // The cases count points from 1 and the vector from 0.
        dialog.m_removed = refs[static_cast<std::size_t>(c.removed - 1)];
        std::string adds = std::string("type 1002 ") + c.prefix + "1;";
        for (int i = 1; i <= c.listed; ++i)
            adds += "press 1003;";
        uiQueueAnswer(IDOK, adds);
        uiQueueAnswer(IDOK, c.entered);  // the lookup of the removed name
        EXPECT_EQ(dialog.DoModal(), IDOK);
        std::vector<std::string> names;
        for (std::int32_t ref : bends) {
            SURVCOORD rec{};
            names.push_back(dbfGrabCoord(rec, static_cast<unsigned>(ref)) ? rec.name : "?");
        }
        EXPECT_EQ(names, c.taken);
    }
}

TEST_F(SectionDialogsTest, NoMoreThanTheMostBendPointsAreTaken) {
    std::string script;
    // Makes one point more than the limit and one press for each. The points lie 1 apart, so none
    // is dropped for closeness and the limit alone decides the count.
    for (int i = 1; i <= BP::kMostBendPoints + 1; ++i) {
        Point("B" + std::to_string(i), 1000 + i, 2000, 1);
        script += "press 1003;";
    }
    std::vector<std::int32_t> bends;
    uiQueueAnswer(IDOK, "type 1002 B1;" + script);
    EXPECT_EQ(terrainBendPointDialog(bends), 1);
    // Stops the test on a wrong count, because back() on an empty list is undefined. The name of
    // the last point then shows that it is the surplus point at the end that was left out.
    ASSERT_EQ(bends.size(), static_cast<std::size_t>(BP::kMostBendPoints));
    SURVCOORD last{};
    ASSERT_TRUE(dbfGrabCoord(last, static_cast<unsigned>(bends.back())));
    EXPECT_STREQ(last.name, ("B" + std::to_string(BP::kMostBendPoints)).c_str());
}

// ---- Line of sight ----

using LOS = CLOSDetailDlg;

TEST_F(SectionDialogsTest, LineOfSightOkWritesTheJobAndTheSweepStep) {
    // Stored before the command's start, which loads it. The script does not touch the sweep step,
    // so finding 4.500 after OK shows that it was carried through the settings and written back,
    // to the program's defaults and not to the job's.
    coreSetDefault("Terrain", "Sweep", "4.5");
    terrainInitLineOfSightCommand();
    F().lineOfSightSettings.trackElevation = 123.25;
    const std::string script = "type 1001 20000; " + SurfaceStep(1002, 3) + "; type 1003 0.5; " +
                               SurfaceStep(1004, 4) + "; type 1005 EYE1";
    WatchedSectionDialog<LOS> dialog(&Frame(), F().lineOfSightSettings);
    EXPECT_EQ(Answer(dialog, IDOK, script), IDOK);
    EXPECT_EQ(dialog.m_opened.at(LOS::kElevation).text, "123.250");
    EXPECT_EQ(dialog.m_opened.at(LOS::kDistance).text, "1000.000");
    const LineOfSightSettings& s = F().lineOfSightSettings;
    // The typed 20000 is held at 10000 and the typed distance 0.5 is raised to 1. The held
    // distance is what the job then stores, as 1.000.
    EXPECT_EQ(s.trackElevation, 10000);  // held to their ranges
    EXPECT_EQ(s.trackDistance, 1);
    EXPECT_EQ(s.trackSurface, 3);
    EXPECT_EQ(s.resultSurface, 4);
    EXPECT_STREQ(s.resultName, "EYE1");
    EXPECT_EQ(Job("LineOfSight", "FromSurf"), "3");
    EXPECT_EQ(Job("LineOfSight", "ToSurf"), "4");
    EXPECT_EQ(Job("LineOfSight", "SeeDist"), "1.000");
    EXPECT_EQ(Program("Terrain", "Sweep"), "4.500");

    // The command's start reads them back for the next run.
    terrainInitLineOfSightCommand();
    EXPECT_EQ(s.trackSurface, 3);
    EXPECT_EQ(s.resultSurface, 4);
    EXPECT_EQ(s.trackDistance, 1);
}

TEST_F(SectionDialogsTest, EitherLineOfSightSurfaceLeftInactiveKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(6, 0, 0);
    // Each surface is tried by itself: OK with the inactive surface 6, No to activating it, then
    // Cancel for the dialog still open. FromSurf must be missing after both passes, so neither
    // refused OK wrote the keys.
    for (int id : {LOS::kTrackSurface, LOS::kResultSurface}) {
        SCOPED_TRACE(id);
        uiQueueAnswer(IDOK, SurfaceStep(id, 6));
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainLOSDetailDialog(), 0);
        EXPECT_EQ(Job("LineOfSight", "FromSurf"), "NULL");
    }
}

// ---- Grade line ----

using GL = CGradeLineDlg;

// Adds fences to the dialog tests and a way to count how often a fence's outline is drawn over the
// view.
class SectionGradeLineTest : public SectionDialogsTest {
protected:
    // Two triangles, each closed by repeating its first corner: four stored points but three
    // sides. OutlinesDrawn divides by three on that account, so a fence of another shape here
    // would upset its counts.
    void StoreFences() {
        StoredFence("Fence Names", 1, "Pond", "Pond", {{1100, 2100}, {1200, 2100}, {1200, 2200}, {1100, 2100}});
        StoredFence("Fence Names", 2, "Yard", "Yard", {{1250, 2050}, {1350, 2050}, {1300, 2150}, {1250, 2050}});
    }
    // The triangular outlines drawn while run ran, and whether every one was
    // taken away again (drawn twice in exclusive-or).
    template <class Run>
    std::pair<int, bool> OutlinesDrawn(Run run) {
        // Each side drawn is one LineTo, so six calls make two outlines, that is one showing and
        // its removal. The division drops a remainder, so a partly drawn outline does not raise
        // the count; the second value reports segments left visible.
        const std::vector<std::string> calls = CallsWhile(run);
        const auto sides = std::count_if(calls.begin(), calls.end(),
                                         [](const std::string& call) { return call.rfind("LineTo(", 0) == 0; });
        return {static_cast<int>(sides / 3), VisibleSegments(calls).empty()};
    }
};

TEST_F(SectionGradeLineTest, TheRunnerShowsTheGradeAsAPercentageAndHoldsAFraction) {
    // The key and the dialog hold a percentage and the settings a fraction: "5" is shown as 5.000
    // and held as 0.05, and "-12.5" is held as -0.125. The case without a key comes first, since
    // the grades written later stay in the job.
    const struct {
        const char* grade;  // null: no key
        const char* shown;
        double held;
    } cases[] = {{nullptr, "2.000", 0.02}, {"5", "5.000", 0.05}, {"-12.5", "-12.500", -0.125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.grade != nullptr)
            coreSetJobDefault("Isoline", "Grade", c.grade);
        EXPECT_EQ(Loaded(terrainGradeLineDialog), 0);
        const GradeLineSettings& s = F().gradeLine;
        EXPECT_DOUBLE_EQ(s.grade, c.held);
        EXPECT_EQ(s.suffix, 'a');
        EXPECT_EQ(s.startSurface, 2);
        EXPECT_EQ(s.extractionSurface, 1);
        WatchedSectionDialog<GL> dialog(&Frame(), F().gradeLine);
        Answer(dialog, IDCANCEL, "");
        EXPECT_EQ(dialog.m_opened.at(GL::kGrade).text, c.shown);
    }
}

TEST_F(SectionGradeLineTest, OkWritesTheKeysTheNextRunReads) {
    const std::string script =
        SurfaceStep(1001, 5) + "; " + SurfaceStep(1002, 3) + "; type 1003 ,; type 1004 -7.25";
    uiQueueAnswer(IDOK, script);
    EXPECT_EQ(terrainGradeLineDialog(), 1);
    // The comma is written as typed but read back below as no suffix, the same reading that the
    // translation settings give a stored text starting with a comma.
    EXPECT_EQ(Job("Terrain", "Suffix"), ",");
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "3");
    EXPECT_EQ(Job("Terrain", "WorkSurf"), "5");
    EXPECT_EQ(Job("Isoline", "Grade"), "-7.250");
    F().gradeLine = {};
    EXPECT_EQ(Loaded(terrainGradeLineDialog), 0);
    EXPECT_EQ(F().gradeLine.suffix, '\0');
    EXPECT_EQ(F().gradeLine.startSurface, 5);
    EXPECT_EQ(F().gradeLine.extractionSurface, 3);
    // The stored percentage -7.250 divided by 100.
    EXPECT_DOUBLE_EQ(F().gradeLine.grade, -0.0725);
}

TEST_F(SectionGradeLineTest, TheFenceBoxNeedsAFenceAndTheListFollowsTheBox) {
    GradeLineSettings settings;
    settings.trackToFence = 1;
    settings.fenceName = "Yard";
    WatchedSectionDialog<GL> without(&Frame(), settings);
    Answer(without, IDOK, "");
    EXPECT_FALSE(without.m_opened.at(GL::kTrackToFence).enabled);
    EXPECT_EQ(without.m_tips[GL::kTrackToFence], "Enabled only when project contains defined fences");
    // Ticked with nothing to choose: not tracked, the name kept.
    EXPECT_EQ(settings.trackToFence, 0);
    EXPECT_EQ(settings.fenceName, "Yard");

    // The same settings go on to the second half, and the name Yard that the first OK kept is what
    // the list opens on. Tracking is set again because that OK had turned it off. Unticking the
    // box by hand also empties the name, which the first half did not.
    StoreFences();
    settings.trackToFence = 1;
    WatchedSectionDialog<GL> with(&Frame(), settings);
    Answer(with, IDOK, "uncheck 1005");
    EXPECT_TRUE(with.m_opened.at(GL::kTrackToFence).enabled);
    EXPECT_TRUE(with.m_opened.at(GL::kFence).enabled);
    EXPECT_EQ(with.m_opened.at(GL::kFence).text, "Yard");
    EXPECT_FALSE(with.m_atOk.at(GL::kFence).enabled);
    EXPECT_EQ(settings.trackToFence, 0);
    EXPECT_EQ(settings.fenceName, "");
}

TEST_F(SectionGradeLineTest, AChosenFenceIsShownUntilTheDialogCloses) {
    StoreFences();
    // A showing counts as two drawings, one to draw and one to take away. Choosing Pond and then
    // Yard gives four, and so does ticking the box again on a choice already made, since the
    // outline is shown afresh. In the cancelled case the name Pond is already in the settings
    // although tracking stays 0.
    const struct {
        const char* what;
        std::string script;
        int result;
        int drawn;  // each showing drawn once and taken away once
        int track;
        const char* fence;
    } cases[] = {
        {"chosen", "check 1005; select 1006 Pond", IDOK, 2, 1, "Pond"},
        {"cancelled", "check 1005; select 1006 Pond", IDCANCEL, 2, 0, "Pond"},
        {"chosen again", "check 1005; select 1006 Pond; select 1006 Yard", IDOK, 4, 1, "Yard"},
        {"unticked", "check 1005; select 1006 Pond; uncheck 1005", IDOK, 2, 0, ""},
        {"ticked on a choice", "check 1005; select 1006 Yard; uncheck 1005; check 1005", IDOK, 4, 1, "Yard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GradeLineSettings settings;
        GL dialog(&Frame(), settings);
        // The whole run of the dialog is recorded, so the outline that closing takes away is
        // counted too. The second value must be true even when the dialog is cancelled.
        EXPECT_EQ(OutlinesDrawn([&] { Answer(dialog, c.result, c.script); }), std::pair(c.drawn, true));
        EXPECT_EQ(settings.trackToFence, c.track);
        EXPECT_EQ(settings.fenceName, c.fence);
        // The outline is checked where tracking was accepted; its four points are the triangle
        // with the first corner repeated.
        if (c.track != 0) {
            EXPECT_EQ(settings.fenceOutline.GetSize(), 4);
        }
    }
}

// ---- Help and the picture ----

TEST_F(SectionDialogsTest, F1OpensEachDialogsPage) {
    // Declared ahead of the dialogs that are built on them, so that they are destroyed after them.
    CrossSectionTranslation translation;
    LongSectionSettings longSection;
    LineOfSightSettings sight;
    GradeLineSettings grade;
    std::vector<std::int32_t> bends;
    YXZ yxz(&Frame(), translation);
    LS ls(&Frame(), longSection);
    CChainageDlg chainage(&Frame(), longSection.startChainage, longSection.stopChainage);
    BP bend(&Frame(), longSection, bends);
    LOS los(&Frame(), sight);
    GL gl(&Frame(), grade);
    const std::vector<std::pair<CDialog*, std::string>> pages{
        {&yxz, "Cross_Sections_to_YXZ_Dialog.htm"},   {&ls, "Long_Section_Extraction_Dialog.htm"},
        {&chainage, "Chainage_Details_Dialog.htm"},   {&bend, "Bend_Point_Names_Dialog.htm"},
        {&los, "Line_of_Sight_Details_Dialog.htm"}, {&gl, "Grade_Line_Details_Dialog.htm"},
    };
    for (const auto& [dialog, page] : pages)
        EXPECT_EQ(HelpPageOpened(*dialog, page), "Terrain/Dialogs/" + page);
}

TEST_F(SectionDialogsTest, PictureOfTheCrossSectionTranslationDialog) {
    CrossSectionTranslation settings{.mode = 0,
                                     .startChainage = 0,
                                     .stopChainage = 1250,
                                     .roadLayer = 2,
                                     .storageSurface = 1,
                                     .suffix = 't',
                                     .leftOffset = -20,
                                     .rightOffset = 20,
                                     .leftCode = -99,
                                     .rightCode = 99,
                                     .createLines = 1,
                                     .featureLines = 0};
    YXZ dialog(&Frame(), settings);
    // Created modeless, so the test can go on to set controls and take the picture while the
    // window is open. Without a window the remaining steps would mean nothing, hence the
    // assertion.
    ASSERT_TRUE(dialog.Create(&Frame()));
    // CheckDlgButton sets one button and does not clear the others of its group, so the batters
    // button is unticked by hand. It does not notify the dialog either; the click sent after it
    // makes the dialog enable the offset limits.
    dialog.CheckDlgButton(YXZ::kBattersOnly, BST_UNCHECKED);
    dialog.CheckDlgButton(YXZ::kByOffset, BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKELONG(YXZ::kByOffset, BN_CLICKED), 0);
    dialog.ShowWindow(SW_SHOW);
    // Lets the waiting messages, painting among them, be handled before the picture is taken.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(dialog, "cross_section_translation_dialog.png", 5000);
    // A modeless dialog is not closed by an answer, so its window is destroyed here, before the
    // dialog and its settings go out of scope.
    dialog.DestroyWindow();
}

}  // namespace
