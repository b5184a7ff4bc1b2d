// The surface, bank and terrace dialogs run headless through their runners:
// the job's keys shown, written back on OK and read again on the next run,
// the controls that follow their boxes, the surfaces refused, and the bank
// dialog without its merge controls.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "area_vol_detail_dlg.h"
#include "asked_tool_tip.h"
#include "bank_adjust_details_dlg.h"
#include "bank_fixed_slope_dlg.h"
#include "bank_interval_dlg.h"
#include "bank_surface_details_dlg.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "terrace_base_dlg.h"
#include "analysis_dialog_runners.h"
#include "terrace_dialog_runners.h"
#include "terrace_surface_details_dlg.h"
#include "terrace_volume_dlg.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// What a dialog's controls show as OK or Cancel is pressed, before either acts.
struct TerraceControlView {
    // Taken once per press, after the queued script has run, so the fields hold the edited state
    // of the controls and not the state in which the dialog opened.
    std::string caption;
    // Keyed by control id. A test that looks up an id it did not watch gets an empty string from
    // operator[], not an error, so the id has to be in the list given to the dialog.
    std::map<int, std::string> texts, tips;
    std::map<int, bool> enabled, visible, checked;
};

// Stands in for a real dialog class: it derives from it, records the watched controls at OK or
// Cancel, then lets the real handler run. Tests read the view after DoModal has returned, when the
// controls themselves can no longer be asked.
template <class Dialog>
class WatchedTerraceDlg : public Dialog {
public:
    // The ids come first and the rest goes unchanged to the dialog's own constructor, so one
    // wrapper serves both the dialogs that take a parent and the area dialog, which takes a mode
    // as well.
    template <class... Arguments>
    explicit WatchedTerraceDlg(std::vector<int> ids, Arguments... arguments)
        : Dialog(arguments...), m_ids(std::move(ids)) {}
    // The view is taken before the base handler, because that handler may end the dialog or change
    // what its controls show.
    void OnOK() override {
        Watch();
        Dialog::OnOK();
    }
    // Cancel is watched too, so a test can look at a dialog's controls without storing its
    // answers.
    void OnCancel() override {
        Watch();
        Dialog::OnCancel();
    }
    // A second press overwrites the entries of the first, so the view shows the last press. The
    // watched ids must exist in the dialog, since the control pointer is used unchecked.
    void Watch() {
        this->GetWindowText(view.caption);
        for (int id : m_ids) {
            CWnd* control = this->GetDlgItem(id);
            control->GetWindowText(view.texts[id]);
            // The tip is asked for at this moment, so a tip that depends on whether its control is
            // enabled is the one that fits the state recorded beside it.
            view.tips[id] = AskedToolTip(*this, id);
            view.enabled[id] = control->IsWindowEnabled() != FALSE;
            // Windows reports a control as visible only while its parents are visible too, so this
            // is false for a control in a hidden dialog.
            view.visible[id] = control->IsWindowVisible() != FALSE;
            view.checked[id] = this->IsDlgButtonChecked(id) == BST_CHECKED;
        }
        // Counts OK and Cancel alike, including an OK that the dialog refuses.
        ++presses;
    }
    TerraceControlView view;
    int presses = 0;

private:
    std::vector<int> m_ids;
};

// Holds the helpers for reading job keys, building answer scripts and spoiling the held state, so
// the tests can tell a value loaded from the job from one left in memory.
class TerraceDialogs : public TerrainCommandTest {
protected:
    // The terrace and surface states are reached through terrainFamilies() and not owned by the
    // fixture, so they are set back to their initial values before each test. The base set-up runs
    // first.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        terrainFamilies().terraceState = {};
        terrainFamilies().surface = {};
    }
    // The default is empty, so a missing key and a key stored as an empty string both come back as
    // "". Tests use that to show that nothing was written.
    static std::string Job(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    // Names are numbered from 1: a count of 2 writes Item1=Pond1, Item2=Pond2 and Item3=null. A
    // count of 0 writes just Item1=null.
    static void PolygonFences(int count) {
        for (int i = 1; i <= count; ++i)
            coreSetJobDefault("Polygon Names", ("Item" + std::to_string(i)).c_str(),
                              ("Pond" + std::to_string(i)).c_str());
        // The entry after the last name is set to "null" to mark the end of the list. Higher items
        // from an earlier, longer list stay in the job, so a test that calls this repeatedly
        // deletes the section first.
        coreSetJobDefault("Polygon Names", ("Item" + std::to_string(count + 1)).c_str(), "null");
    }
    // The script picks the entry by the surface's name, not by its place in the list, so the name
    // has to be the one the database gives for that number.
    static std::string Select(int id, unsigned short surface) {
        return "select " + std::to_string(id) + " " + dbfSurfaceName(surface);
    }
    static TerraceCommandState& Terrace() { return terrainFamilies().terraceState; }
    // Values no runner's key holds, so that what a runner loads shows.
    static void Poison() {
        // The mode is left alone, since the bank dialog's runner depends on it and its case sets
        // it itself.
        TerraceCommandState& s = Terrace();
        s.groundSurface = s.terraceSurface = s.mergeSurface = 99;
        s.validateMerged = s.bandVolumes = 7;
        s.cutSlope = s.fillSlope = s.platformLevel = s.gridInterval = s.compaction = s.topsoil = 99;
        s.platformName = "stale";
        terrainFamilies().surface.currentSurface = 99;
    }
};

using AreaVolDlg = CAreaVolDetailDlg;
using BankSurfDlg = CBankSurfaceDetailsDlg;
using FixedSlopeDlg = CFixedSlopeDlg;
using AdjustDlg = CAdjustDetailsDlg;
using TerraceBaseDlg = CTerraceBaseDlg;
using TerraceVolDlg = CTerraceVolumeDlg;

// Each runner: the defaults where the job has no keys, the answers written on
// OK, and those read again by the next run (which is cancelled, writing
// nothing).
TEST_F(TerraceDialogs, EachRunnerStoresItsAnswersAndTheNextRunReadsThemBack) {
    // A row is run twice: once cancelled to see the defaults, then with its script and OK,
    // followed by another cancelled run to see what was read back.
    const struct {
        const char* what;
        // A plain function pointer: the runners without arguments fit directly, and a lambda fits
        // as long as it captures nothing.
        int (*run)();
        std::string script;
        std::vector<std::pair<const char*, const char*>> keys;  // written on OK
        // Called after the run, so it reads the state as the runner left it. It turns the values
        // into one string, which lets rows with different fields share the same comparison.
        std::function<std::string()> held;                      // what a run loaded
        std::string defaults, expected;                         // without keys, after the OK
    } cases[] = {
        {"area",
         [] { return terrainAreaVolDetailDialog(AreaVolDlg::kArea); },
         Select(AreaVolDlg::kSurface, 4),
         {{"Terrain", "BaseSurf"}},
         [] { return std::to_string(terrainFamilies().surface.currentSurface); },
         "1",
         "4"},
        {"surface",
         terrainSurfaceDetailsDialog,
         Select(CSurfaceDetailsDlg::kTerraceSurface, 6),
         {{"Terrain", "WorkSurf"}},
         [] { return std::to_string(Terrace().terraceSurface); },
         "2",
         "6"},
        {"bank surfaces",
         [] {
             // Set on each run because the merge controls belong to this mode. The merge box stays
             // unticked in the script, yet the surface chosen in the merge list is stored all the
             // same.
             Terrace().mode = kTerraceMerge;
             return terrainBankSurfaceDetailsDialog();
         },
         Select(BankSurfDlg::kGroundSurface, 5) + "; " + Select(BankSurfDlg::kTerraceSurface, 7) + "; " +
             Select(BankSurfDlg::kMergeSurface, 9) + "; uncheck " + std::to_string(BankSurfDlg::kValidate),
         {{"Terrain", "BaseSurf"}, {"Terrain", "WorkSurf"}, {"Terrain", "MergeSurf"}, {"Banks", "Validate"}},
         [] {
             // Order is ground, terrace, merge, validate: "1 2 3 1" without keys, and "5 7 9 0"
             // once the script has chosen 5, 7 and 9 and unticked the validation.
             const TerraceCommandState& s = Terrace();
             return std::to_string(s.groundSurface) + " " + std::to_string(s.terraceSurface) + " " +
                    std::to_string(s.mergeSurface) + " " + std::to_string(s.validateMerged);
         },
         "1 2 3 1",
         "5 7 9 0"},
        {"terrace base",
         terrainTerraceBaseDialog,
         "type 1150 -12.25; type 1151 3; type 1152 4.5; " + Select(TerraceBaseDlg::kSurface, 8),
         {{"Banks", "FillSlope"}, {"Banks", "CutSlope"}, {"Banks", "Level"}, {"Terrain", "WorkSurf"}},
         [] {
             // std::to_string gives a double six decimals. Fill comes before cut here, while the
             // script types the level, the cut and then the fill, so 3 and 4.5 come out as
             // "4.500000 3.000000".
             const TerraceCommandState& s = Terrace();
             return std::to_string(s.fillSlope) + " " + std::to_string(s.cutSlope) + " " +
                    std::to_string(s.platformLevel) + " " + std::to_string(s.terraceSurface);
         },
         "2.000000 1.500000 0.000000 2",
         "4.500000 3.000000 -12.250000 8"},
        {"terrace volume",
         terrainTerraceVolumeDialog,
         "type 1160 North pad; type 1102 95; type 1104 0.25; type 1161 2.5; check 1108",
         {{"DTM", "Name"},
          {"DTM", "GridInt"},
          {"DTM", "Compact"},
          {"DTM", "Topsoil"},
          {"DTM", "BandVol"},
          {"TerraceVolume", "Exclusions"}},
         [] {
             // The default string starts with a blank because the name is empty without a key.
             // Checking 1108 turns the band volumes off, hence the last figure goes from 1 to 0.
             const TerraceCommandState& s = Terrace();
             return s.platformName + " " + std::to_string(s.gridInterval) + " " +
                    std::to_string(s.compaction) + " " + std::to_string(s.topsoil) + " " +
                    std::to_string(s.bandVolumes);
         },
         " 3.000000 100.000000 0.100000 1",
         "North pad 2.500000 95.000000 0.250000 0"},
    };
    // The defaults of all rows are checked before the first OK, because the rows share keys: the
    // area row writes BaseSurf and the surface row writes WorkSurf, so the bank row would
    // otherwise find 4 and 6 in place of 1 and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Poison();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(c.held(), c.defaults);
    }
    // Order matters here as well, as a later row overwrites shared keys. That is why the keys are
    // compared within the row and not after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(c.run(), 1);
        // The keys are joined as they stand right after OK, to be compared with the same keys
        // after the cancelled run.
        std::string keys;
        for (const auto& [section, key] : c.keys)
            keys += Job(section, key) + ";";
        // Without this the state would still hold the answers of the OK, and the next check would
        // pass even if the runner read nothing from the job.
        Poison();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(c.held(), c.expected);
        std::string after;
        for (const auto& [section, key] : c.keys)
            after += Job(section, key) + ";";
        EXPECT_EQ(after, keys) << "Cancel wrote";
    }
    // These keys are not touched by the rows that follow the one that wrote them, so they can be
    // checked at the end. They show the stored form: numbers with three decimals, the name
    // unchanged and the tick as 0.
    EXPECT_EQ(Job("Banks", "Level"), "-12.250");
    EXPECT_EQ(Job("Banks", "FillSlope"), "4.500");
    EXPECT_EQ(Job("DTM", "GridInt"), "2.500");
    EXPECT_EQ(Job("DTM", "Name"), "North pad");
    EXPECT_EQ(Job("Banks", "Validate"), "0");
}

// The runner loads the state before it shows the dialog, so even a cancelled run leaves the
// defaults there. The list of sides handed in is changed by OK alone.
TEST_F(TerraceDialogs, TheFixedSlopeRunnerGivesEverySideTheSlopesOnlyOnOk) {
    const std::vector<BankSlopes> before{{1, 1}, {2, 2}, {3, 3}, {1, 1}};
    std::vector<BankSlopes> sides = before;
    // The typed slope of 4 differs from every cut slope in the list, so a side changed by Cancel
    // would show.
    uiQueueAnswer(IDCANCEL, "type 1130 4");
    EXPECT_EQ(terrainFixedSlopeDialog(sides), 0);
    for (std::size_t i = 0; i < sides.size(); ++i)
        EXPECT_EQ(sides[i].cutSlope, before[i].cutSlope);
    // The defaults first, then what the last OK wrote.
    EXPECT_EQ(Terrace().cutSlope, 1.5);
    EXPECT_EQ(Terrace().fillSlope, 2.0);
    EXPECT_EQ(Terrace().spacing, 5.0);
    EXPECT_EQ(Terrace().optimizeTolerance, 20);
    // The optimization box is ticked before its tolerance is typed, since the tolerance field is
    // enabled by that box.
    uiQueueAnswer(IDOK, "type 1130 0.75; type 1131 3.25; type 1132 2; check 1135; type 1136 4");
    EXPECT_EQ(terrainFixedSlopeDialog(sides), 1);
    // The sides started with slopes of 1, 2 and 3, and all of them end with the same pair: one
    // answer replaces the individual slopes.
    for (const BankSlopes& side : sides) {
        EXPECT_EQ(side.cutSlope, 0.75);
        EXPECT_EQ(side.fillSlope, 3.25);
    }
    // Clearing the state forces the next run to take its values from the job keys, so the checks
    // below prove what was stored and not what stayed in memory.
    Terrace() = {};
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainFixedSlopeDialog(sides), 0);
    EXPECT_EQ(Terrace().cutSlope, 0.75);
    EXPECT_EQ(Terrace().fillSlope, 3.25);
    EXPECT_EQ(Terrace().spacing, 2);
    EXPECT_EQ(Terrace().optimize, 1);
    EXPECT_EQ(Terrace().optimizeTolerance, 4);
}

// Where the client rectangle of a control lies in its dialog.
RECT TerracePlace(const CWnd& dialog, int id) {
    // Gives positions relative to the dialog's client area, so two dialogs that open at different
    // places on the screen can still be compared.
    RECT place{};
    dialog.GetDlgItem(id)->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates; both corners are converted here.
    dialog.ScreenToClient(&place);
    return place;
}

// The dialog is opened once in merge mode and once outside it, and the positions of the second are
// worked out from those of the first.
TEST_F(TerraceDialogs, OutsideAMergeTheBankDialogHidesItsMergeControlsAndShortens) {
    std::map<int, RECT> client, ok, box;
    for (const int operation : {kTerraceMerge, kTerraceFixedSlope}) {
        // The mode is set before the dialog is created, as the layout is chosen from it.
        Terrace().mode = static_cast<TerraceMode>(operation);
        CBankSurfaceDetailsDlg dialog(&Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        // The dialog has to be shown, otherwise IsWindowVisible would be false for all its
        // controls whatever the mode.
        dialog.ShowWindow(SW_SHOW);
        PeekAndPump();
        dialog.GetClientRect(&client[operation]);
        ok[operation] = TerracePlace(dialog, IDOK);
        box[operation] = TerracePlace(dialog, BankSurfDlg::kMergeOnNew);
        for (const int id : {BankSurfDlg::kMergeOnNew, BankSurfDlg::kMergeSurface, BankSurfDlg::kValidate}) {
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, operation == kTerraceMerge) << id;
            // In a merge the surface list is visible but still disabled, because its box starts
            // unticked.
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE,
                      operation == kTerraceMerge && id != BankSurfDlg::kMergeSurface)
                << id;
        }
        // Cancel must stand on the same row as OK, so both buttons have to move together when the
        // dialog shortens.
        EXPECT_EQ(TerracePlace(dialog, IDCANCEL).top, ok[operation].top);
        dialog.DestroyWindow();
    }
    const RECT& mergeBox = box[kTerraceMerge];
    const int middle = (mergeBox.top + mergeBox.bottom) / 2;
    // The distance from the middle of the merge box up to the top of OK in the merge layout. With
    // a box from 100 to 114 and OK at 150, the middle is 107 and the shift 43: outside a merge OK
    // would start at 107 and the client area be 43 shorter.
    const int shift = ok[kTerraceMerge].top - middle;
    EXPECT_GT(shift, 0);
    EXPECT_EQ(ok[kTerraceFixedSlope].top, middle);
    EXPECT_EQ(ok[kTerraceFixedSlope].left, ok[kTerraceMerge].left);
    EXPECT_EQ(client[kTerraceMerge].bottom - client[kTerraceFixedSlope].bottom, shift);
}

TEST_F(TerraceDialogs, InAMergeTheMergeListFollowsItsBox) {
    Terrace().mode = kTerraceMerge;
    // Held as 1 on purpose: the first row still expects a disabled list, so the box is seen to
    // open unticked in spite of the held value.
    Terrace().mergeOnNewSurface = 1;  // each dialog starts without it
    // The script runs before the queued Cancel is pressed, so the view shows the list as the last
    // click on the box left it.
    const struct {
        std::string script;
        bool listEnabled;
    } cases[] = {{"", false}, {"check 1122", true}, {"check 1122; uncheck 1122", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WatchedTerraceDlg<CBankSurfaceDetailsDlg> dialog(
            {BankSurfDlg::kMergeOnNew, BankSurfDlg::kMergeSurface}, &Frame());
        uiQueueAnswer(IDCANCEL, c.script);
        dialog.DoModal();
        EXPECT_EQ(dialog.view.enabled[BankSurfDlg::kMergeSurface], c.listEnabled);
        EXPECT_EQ(dialog.view.tips[BankSurfDlg::kMergeSurface],
                  c.listEnabled ? "New surface to create" : "Enabled only for a Terrace Merge operation");
        EXPECT_EQ(dialog.view.tips[BankSurfDlg::kMergeOnNew],
                  "Calculate the merging on a new surface, (else merge with ground surface)");
    }
}

// A ground, terrace and merge surface that are one keep the dialog open on
// the list to change; the merge surface counts only with its box ticked.
TEST_F(TerraceDialogs, TheBankSurfacesMustDiffer) {
    // The mode must be a merge for the merge surface to be compared at all.
    Terrace().mode = kTerraceMerge;
    const struct {
        unsigned short ground, terrace, merge;
        bool mergeTicked;
        const char* error;  // null: accepted
        int focus;
        // ",," stands for three empty keys, so a refusal must write none of them. An unticked box
        // still writes the merge surface, as in "1,2,1".
        std::string written;  // BaseSurf, WorkSurf, MergeSurf
    } cases[] = {
        {3, 3, 4, false, "Ground surface and bank surface cannot be the same", BankSurfDlg::kTerraceSurface,
         ",,"},
        {1, 2, 1, true, "Ground surface and merge surface cannot be the same", BankSurfDlg::kMergeSurface,
         ",,"},
        {1, 2, 2, true, "Bank surface and merge surface cannot be the same", BankSurfDlg::kMergeSurface,
         ",,"},
        {1, 2, 1, false, nullptr, 0, "1,2,1"},
        {1, 2, 5, true, nullptr, 0, "1,2,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error != nullptr ? c.error : c.written);
        // Emptied before each row, so keys accepted in one row cannot pass for those of the next.
        for (const char* key : {"BaseSurf", "WorkSurf", "MergeSurf"})
            coreSetJobDefault("Terrain", key, "");
        uiClearAnswers();
        // Created without a modal loop, so the test can go on after OK and see whether the dialog
        // is still open and where the focus went.
        CBankSurfaceDetailsDlg dialog(&Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        PeekAndPump();
        // The lists count from 0 and the surfaces from 1: surface 3 is entry 2.
        for (const auto& [id, surface] : {std::pair{BankSurfDlg::kGroundSurface, c.ground},
                                          {BankSurfDlg::kTerraceSurface, c.terrace},
                                          {BankSurfDlg::kMergeSurface, c.merge}})
            static_cast<CComboBox*>(dialog.GetDlgItem(id))->SetCurSel(surface - 1);
        if (c.mergeTicked) {
            dialog.CheckDlgButton(BankSurfDlg::kMergeOnNew, BST_CHECKED);
            // CheckDlgButton changes the tick but sends no click, so the notification is sent by
            // hand for the dialog to react as it would to the user.
            dialog.SendMessage(WM_COMMAND, MAKELPARAM(BankSurfDlg::kMergeOnNew, BN_CLICKED), 0);
        }
        // The focus starts on OK, so finding it on a list afterwards shows that the refusal moved
        // it there.
        dialog.GetDlgItem(IDOK)->SetFocus();
        PeekAndPump();
        dialog.OnOK();
        PeekAndPump();
        const std::vector<ModalRecord> errors = Boxes("Error");
        if (c.error != nullptr) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].text, c.error);
            // The message belongs to the frame window, not to the dialog that refused.
            EXPECT_EQ(errors[0].owner, Frame().m_hWnd);
            EXPECT_TRUE(dialog.IsWindow());
            ASSERT_NE(CWnd::GetFocus(), nullptr);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.focus);
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(Terrace().mergeOnNewSurface, c.mergeTicked ? 1 : 0);
        }
        EXPECT_EQ(
            Job("Terrain", "BaseSurf") + "," + Job("Terrain", "WorkSurf") + "," + Job("Terrain", "MergeSurf"),
            c.written);
        // The two surfaces are taken before they are compared.
        EXPECT_EQ(Terrace().groundSurface, c.ground);
        // A refused dialog is still open and has to be closed before the next row creates its own.
        if (dialog.IsWindow())
            dialog.DestroyWindow();
    }
}

TEST_F(TerraceDialogs, TheFixedSlopeVolumeSettingsCountOnlyWithOptimization) {
    // The controls that are enabled and disabled together with the optimization box. The
    // exclusions box is kept apart because it also needs polygon fences.
    const int optional[] = {FixedSlopeDlg::kTolerance,  FixedSlopeDlg::kCompactionLabel,
                            FixedSlopeDlg::kCompaction, FixedSlopeDlg::kTopsoilLabel,
                            FixedSlopeDlg::kTopsoil,    FixedSlopeDlg::kReportLabel,
                            FixedSlopeDlg::kBand,       FixedSlopeDlg::kPrism};
    // The optimize key holds the tick and the tolerance together, as "1,20". In the third row 80
    // and 7 are typed before the box is unticked, and both are stored all the same: compaction 80
    // and key "0,7".
    const struct {
        int fences;
        std::string script;
        bool optimize, exclusionsEnabled, exclusionsTicked;
        std::string optimizeKey;
        int exclusions;
        double compaction;
    } cases[] = {
        {2, "", true, true, true, "1,20", 1, 100},
        // Without polygon fences there is nothing to exclude.
        {0, "", true, false, false, "1,20", 0, 100},
        // Unticked, the settings are kept as they stand.
        {2, "type 1102 80; type 1136 7; uncheck 1135", false, false, true, "0,7", 1, 80},
        {2, "uncheck 1135; check 1135", true, true, true, "1,20", 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The fences of the previous row are removed first, as a shorter list would not overwrite
        // all of the longer one.
        coreDeleteJobSection("Polygon Names");
        PolygonFences(c.fences);
        TerraceCommandState& s = Terrace();
        // The dialog is run directly, without its runner, so it starts from these values and not
        // from the keys the previous row stored.
        s = {};
        s.optimize = 1;
        s.exclusions = 1;
        std::vector<int> ids(std::begin(optional), std::end(optional));
        ids.push_back(FixedSlopeDlg::kExclusions);
        WatchedTerraceDlg<CFixedSlopeDlg> dialog(ids, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        for (int id : optional) {
            EXPECT_EQ(dialog.view.enabled[id], c.optimize) << id;
            if (!c.optimize) {
                EXPECT_EQ(dialog.view.tips[id], "Enabled only for 'Automatic cut/fill optimization'") << id;
            }
        }
        // Ticked and enabled are checked separately: with fences but no optimization the box is
        // disabled yet keeps its tick, whereas without fences it loses the tick as well.
        EXPECT_EQ(dialog.view.enabled[FixedSlopeDlg::kExclusions], c.exclusionsEnabled);
        EXPECT_EQ(dialog.view.checked[FixedSlopeDlg::kExclusions], c.exclusionsTicked);
        EXPECT_EQ(dialog.view.tips[FixedSlopeDlg::kExclusions],
                  c.exclusionsEnabled
                      ? "Exclude Polyfenced areas from the volume calculation"
                      : "Enabled only for 'Automatic cut/fill optimization', and when project has "
                        "defined Polyfences");
        EXPECT_EQ(Job("Banks", "Optimize"), c.optimizeKey);
        EXPECT_EQ(Job("TerraceVolume", "Exclusions"), std::to_string(c.exclusions));
        EXPECT_EQ(s.exclusions, c.exclusions);
        EXPECT_EQ(s.compaction, c.compaction);
    }
}

TEST_F(TerraceDialogs, TheFixedSlopeSuffixIsOneCharacterAndACommaIsNone) {
    // A held or stored 0 means no suffix. Typing "bq" stores 'b', while a comma or an emptied
    // field stores 0, even though 'a' was held before.
    const struct {
        char held;
        std::string script;
        std::string shown;
        char stored;
    } cases[] = {
        {'a', "", "a", 'a'},
        {'a', "type 1134 ,", "a", 0},
        {'a', "type 1134 ", "a", 0},
        {0, "type 1134 bq", "", 'b'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Terrace().bankSuffix = c.held;
        WatchedTerraceDlg<CFixedSlopeDlg> dialog({FixedSlopeDlg::kSuffix}, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        dialog.DoModal();
        // The view is taken after the script has typed, so it shows the text the dialog opened
        // with only when the script is empty.
        if (c.script.empty()) {
            EXPECT_EQ(dialog.view.texts[FixedSlopeDlg::kSuffix], c.shown);
        }
        EXPECT_EQ(Terrace().bankSuffix, c.stored);
    }
}

TEST_F(TerraceDialogs, TheFixedSlopeKeysAreWrittenWithThreeDecimals) {
    // One fence is needed for the exclusions box to be enabled, so that ticking it can be stored
    // as 1.
    PolygonFences(1);
    uiQueueAnswer(IDOK,
                  "type 1130 1.25; type 1131 2.5; type 1132 7.125; type 1133 60; check 1135; "
                  "type 1136 5; type 1102 90; type 1104 0.2; check 1105; check 1108");
    // No control is watched here, as the test looks at the stored keys and the state alone.
    WatchedTerraceDlg<CFixedSlopeDlg> dialog({}, &Frame());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The lengths, slopes and percentages have three decimals, whereas the ticks and the tolerance
    // are whole numbers: "1,5" and not "1,5.000".
    const std::vector<std::pair<std::string, std::string>> keys{
        {Job("Banks", "CutSlope"), "1.250"},       {Job("Banks", "FillSlope"), "2.500"},
        {Job("Banks", "Spacing"), "7.125"},        {Job("Banks", "SearchDist"), "60.000"},
        {Job("Banks", "Optimize"), "1,5"},         {Job("DTM", "Compact"), "90.000"},
        {Job("DTM", "Topsoil"), "0.200"},          {Job("DTM", "BandVol"), "0"},
        {Job("TerraceVolume", "Exclusions"), "1"},
    };
    for (const auto& [written, expected] : keys)
        EXPECT_EQ(written, expected);
    const TerraceCommandState& s = Terrace();
    EXPECT_EQ(s.optimizeTolerance, 5);
    EXPECT_EQ(s.bandVolumes, 0);
    EXPECT_EQ(s.spacing, 7.125);
}

TEST_F(TerraceDialogs, TheElevationConstantIsTakenOnlyWhenItIsAddedAndNothingIsWritten) {
    // In the last row 7 is typed while the field is enabled, but the box is unticked before OK, so
    // the constant stays at 2.5.
    const struct {
        int added;
        std::string script;
        bool fieldEnabled;
        int addElevation, addSerial;
        double constant;
    } cases[] = {
        {0, "", false, 0, 0, 2.5},
        {0, "check 1140; type 1141 -3.5", true, 1, 0, -3.5},
        {1, "type 1141 7; uncheck 1140; check 1142", false, 0, 1, 2.5},
    };
    // The two keys are joined before any run and again at the end, to show that they came through
    // all the runs unchanged.
    const std::string before = Job("Banks", "CutSlope") + Job("Terrain", "BaseSurf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TerraceCommandState& s = Terrace();
        s.addElevation = c.added;
        s.addSerial = 0;
        // Set afresh for each row, since the second row leaves -3.5 behind.
        s.elevationConstant = 2.5;
        WatchedTerraceDlg<CAdjustDetailsDlg> dialog({AdjustDlg::kElevation, AdjustDlg::kAddElevation},
                                                    &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.view.enabled[AdjustDlg::kElevation], c.fieldEnabled);
        EXPECT_EQ(s.addElevation, c.addElevation);
        EXPECT_EQ(s.addSerial, c.addSerial);
        EXPECT_EQ(s.elevationConstant, c.constant);
    }
    EXPECT_EQ(terrainAdjustDetailsDialog(), 0);  // headless without an answer: cancelled
    EXPECT_EQ(Job("Banks", "CutSlope") + Job("Terrain", "BaseSurf"), before);
}

// "Set Depths" from the volume dialog: the ten depths kept ascending; the
// volume dialog closed afterwards writes nothing of its own.
TEST_F(TerraceDialogs, DepthIntervalsAreStoredInAscendingOrder) {
    // The answers are taken in the order in which the dialogs ask. This one presses the button
    // without closing the volume dialog; the next goes to the depths dialog that the button opens,
    // and the last cancels the volume dialog.
    uiQueueAnswer(0, "press 1162");
    uiQueueAnswer(IDOK,
                  "type 1200 5; type 1201 1; type 1202 3; type 1203 2; type 1204 4; type 1205 10; "
                  "type 1206 9; type 1207 8; type 1208 7; type 1209 6");
    uiQueueAnswer(IDCANCEL);
    CTerraceVolumeDlg dialog(&Frame());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(DialogsShown("Depth Intervals"), 1);
    EXPECT_EQ(Job("Terrain", "Intervals"), "1.000,2.000,3.000,4.000,5.000,6.000,7.000,8.000,9.000,10.000");
    // The typed order was 5, 1, 3, 2, 4, 10, 9, 8, 7, 6, so a held depth of i + 1 at place i shows
    // that the state is sorted too and not just the key.
    for (int i = 0; i < kDepthIntervalCount; ++i)
        EXPECT_EQ(Terrace().depthIntervals[i], i + 1);
    // The depths were stored by the OK of their own dialog; the grid interval belongs to the
    // volume dialog, which was cancelled, so its key stays empty.
    EXPECT_EQ(Job("DTM", "GridInt"), "");
}

TEST_F(TerraceDialogs, TheRunnerReadsEachMissingDepthAsItsPlaceAndKeepsWideDepthsWhole) {
    // With "2,4" the first two depths are read and the third place falls back to 3, giving 2, 4,
    // 3, 4 and so on: reading fills the gaps but does not sort.
    const struct {
        const char* stored;  // null: no key
        std::vector<double> depths;
    } cases[] = {
        {nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"2,4", {2, 4, 3, 4, 5, 6, 7, 8, 9, 10}},
        // As wide as the depths dialog writes them.
        {"9991.125,9992.125,9993.125,9994.125,9995.125,9996.125,9997.125,9998.125,9999.125,10000.000",
         {9991.125, 9992.125, 9993.125, 9994.125, 9995.125, 9996.125, 9997.125, 9998.125, 9999.125, 10000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
        // A row without a key stores an empty string, which also clears what the row before it
        // stored.
        coreSetJobDefault("Terrain", "Intervals", c.stored != nullptr ? c.stored : "");
        // Cancel is enough here, as the runner reads the depths into the state before the dialog
        // is answered.
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainTerraceVolumeDialog(), 0);
        const double* held = Terrace().depthIntervals;
        EXPECT_EQ(std::vector<double>(held, held + kDepthIntervalCount), c.depths);
    }
}

// The name field takes 50 characters, whatever their bytes: the next run
// reads back all 50 (here 100 bytes) and no character split.
TEST_F(TerraceDialogs, APlatformNameOfFiftyAccentedCharactersComesBackWhole) {
    std::string name;
    // Two-byte and three-byte characters take turns, so 50 characters make 25 * 2 + 25 * 3 = 125
    // bytes. A limit counted in bytes would cut the name short, perhaps inside a character.
    for (int i = 0; i < kPlatformNameLength; ++i)
        name += i % 2 == 0 ? "\xC3\xA9" : "\xE2\x82\xAC";  // e acute, the euro sign
    uiQueueAnswer(IDOK, "type " + std::to_string(TerraceVolDlg::kName) + " " + name);
    EXPECT_EQ(terrainTerraceVolumeDialog(), 1);
    EXPECT_EQ(Job("DTM", "Name"), name);
    // Cleared so that the name compared at the end can only have come from the job key.
    Terrace().platformName.clear();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainTerraceVolumeDialog(), 0);
    EXPECT_EQ(Terrace().platformName, name);
}

TEST_F(TerraceDialogs, TheVolumeDotsGoOnAChosenLayerOfTheDrawing) {
    // The drawing keeps its layers' names in capitals.
    Cad().gsAddLayer("Dots");
    // The number returned for the layer is what the state must hold once the layer is chosen by
    // its name in capitals.
    const int banks = Cad().gsAddLayer("Banks");
    // The state carries over from row to row, so the row that expects layer 0 comes first. In the
    // last row the output is switched off, but the chosen layer is kept.
    const struct {
        std::string script;
        bool listEnabled;
        int cadOutput, cadLayer;
    } cases[] = {
        {"", false, 0, 0},
        {"check 1163; select 1164 BANKS", true, 1, banks},
        {"check 1163; select 1164 BANKS; uncheck 1163", false, 0, banks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WatchedTerraceDlg<CTerraceVolumeDlg> dialog({TerraceVolDlg::kCadOutput, TerraceVolDlg::kLayer},
                                                    &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.view.enabled[TerraceVolDlg::kCadOutput]);
        EXPECT_EQ(dialog.view.enabled[TerraceVolDlg::kLayer], c.listEnabled);
        EXPECT_EQ(Terrace().cadOutput, c.cadOutput);
        EXPECT_EQ(Terrace().cadLayer, c.cadLayer);
    }
}

// A drawing keeps one layer at least: the library started without a CAD
// window has none to offer.
TEST_F(TerraceDialogs, WithoutLayersOrPolygonFencesTheVolumeDialogOffersNeither) {
    // The CAD window is taken out for the length of the dialog and its pointer kept, so that it
    // can be put back below.
    CCadWindow* cad = std::exchange(terrainState().cad, nullptr);
    // Held as 1 with no fences in the job, so the test shows that the tick is dropped both on
    // screen and in what OK stores.
    Terrace().exclusions = 1;
    WatchedTerraceDlg<CTerraceVolumeDlg> dialog({TerraceVolDlg::kCadOutput, TerraceVolDlg::kExclusions},
                                                &Frame());
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.view.enabled[TerraceVolDlg::kCadOutput]);
    EXPECT_FALSE(dialog.view.enabled[TerraceVolDlg::kExclusions]);
    EXPECT_FALSE(dialog.view.checked[TerraceVolDlg::kExclusions]);
    EXPECT_EQ(dialog.view.tips[TerraceVolDlg::kExclusions],
              "Enabled only when project contains defined Polyfences");
    // Put back before the last checks. The checks above are EXPECTs, which do not leave the test
    // when they fail, so this line is still reached; an ASSERT there could skip it.
    terrainState().cad = cad;
    // -1 stands for no layer, which differs from 0, the number of a real layer.
    EXPECT_EQ(Terrace().cadLayer, -1);
    EXPECT_EQ(Terrace().exclusions, 0);
    EXPECT_EQ(Job("TerraceVolume", "Exclusions"), "0");
}

TEST_F(TerraceDialogs, TheAreaDialogsTextsFollowItsMode) {
    // Modes 1 and 2 share the same texts and help page, while 0 and 3 have their own.
    const struct {
        std::uint16_t mode;
        const char *caption, *label, *tip, *page;
    } cases[] = {
        {0, "Volume Details", "Surface for volume", "Surface for which the volume must be calculated",
         "Volume_Details_(Surface)_Dialog.htm"},
        {3, "Model Validation", "Surface to check",
         "Surface on which the points and lines to be processed are located", "Model_Validation_Dialog.htm"},
        {1, "Area Details", "Surface for area", "Surface for which the area must be calculated",
         "Area_Details_Dialog.htm"},
        {2, "Area Details", "Surface for area", "Surface for which the area must be calculated",
         "Area_Details_Dialog.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        WatchedTerraceDlg<CAreaVolDetailDlg> dialog({AreaVolDlg::kSurfaceLabel, AreaVolDlg::kSurface},
                                                    &Frame(), c.mode);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        dialog.DoModal();
        EXPECT_EQ(dialog.view.caption, c.caption);
        EXPECT_EQ(dialog.view.texts[AreaVolDlg::kSurfaceLabel], c.label);
        EXPECT_EQ(dialog.view.tips[AreaVolDlg::kSurface], c.tip);
        // A second dialog is made for the help page, since the first has already been run and
        // closed.
        CAreaVolDetailDlg help(&Frame(), c.mode);
        EXPECT_EQ(HelpPageOpened(help, c.page), std::string("Terrain/Dialogs/") + c.page);
    }
}

// A refused surface keeps the dialog open, yet the command's surface is the
// one chosen.
TEST_F(TerraceDialogs, ARefusedSurfaceKeepsTheDialogOpen) {
    // Surface 7 is given a status that makes the dialogs ask before they accept it; the queued No
    // is the answer to that question.
    dbfSetSurfaceStatus(7, 0, 0);
    // Stored beforehand, so that the check for 2 below can tell an untouched key from one
    // overwritten with 7.
    coreSetJobDefaultInt("Terrain", "BaseSurf", 2);
    uiQueueAnswer(IDOK, Select(AreaVolDlg::kSurface, 7));
    uiQueueAnswer(IDNO);  // not activated
    // After the No the dialog is still open and needs an answer of its own; this Cancel closes it,
    // and the runner returns 0.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainAreaVolDetailDialog(AreaVolDlg::kVolume), 0);
    EXPECT_EQ(terrainFamilies().surface.currentSurface, 7);
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "2");

    // The bank dialog appears twice, as its ground and terrace lists each have to refuse the
    // surface.
    const struct {
        std::function<int()> run;
        int list;
    } others[] = {
        {terrainSurfaceDetailsDialog, CSurfaceDetailsDlg::kTerraceSurface},
        {terrainBankSurfaceDetailsDialog, BankSurfDlg::kGroundSurface},
        {terrainBankSurfaceDetailsDialog, BankSurfDlg::kTerraceSurface},
        {terrainTerraceBaseDialog, TerraceBaseDlg::kSurface},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.list);
        // Answers left over from the run before would otherwise be taken by the next dialog, and
        // the three queued here would be out of step.
        uiClearAnswers();
        uiQueueAnswer(IDOK, Select(other.list, 7));
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(other.run(), 0);
        // An empty key shows that the refusal, and the Cancel after it, stored no work surface for
        // any of these dialogs.
        EXPECT_EQ(Job("Terrain", "WorkSurf"), "");
    }
}

TEST_F(TerraceDialogs, F1OpensEachDialogsPage) {
    // The dialogs are constructed but never created as windows here; the page is asked of the
    // objects themselves.
    CSurfaceDetailsDlg surface(&Frame());
    CBankSurfaceDetailsDlg bank(&Frame());
    CFixedSlopeDlg fixed(&Frame());
    CAdjustDetailsDlg adjust(&Frame());
    CTerraceBaseDlg base(&Frame());
    CTerraceVolumeDlg volume(&Frame());
    CBankIntervalDlg depths(&Frame());
    // Held as pointers to the common base class, so dialogs of different types can go through the
    // same loop.
    const std::pair<CDialog*, const char*> pages[] = {
        {&surface, "Surface_Details_Dialog.htm"},   {&bank, "Bank_Surface_Details_Dialog.htm"},
        {&fixed, "Fixed_Slope_Details_Dialog.htm"}, {&adjust, "Bank_Creation_Details_Dialog.htm"},
        {&base, "Terrace_Base_Details_Dialog.htm"}, {&volume, "Terrace_Volume_Details_Dialog.htm"},
        {&depths, "Depth_Intervals_Dialog.htm"},
    };
    for (const auto& [dialog, page] : pages)
        EXPECT_EQ(HelpPageOpened(*dialog, page), std::string("Terrain/Dialogs/") + page);
}

TEST_F(TerraceDialogs, PicturesOfTheBankDialogWithAndWithoutItsMergeControls) {
    for (const auto& [operation, name] : {std::pair{kTerraceMerge, "bank_surface_details_merge.png"},
                                          std::pair{kTerraceFixedSlope, "bank_surface_details.png"}}) {
        Terrace().mode = static_cast<TerraceMode>(operation);
        CBankSurfaceDetailsDlg dialog(&Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        dialog.ShowWindow(SW_SHOW);
        // The box is ticked, and its click sent, so that the picture shows the merge list enabled.
        if (operation == kTerraceMerge) {
            dialog.CheckDlgButton(BankSurfDlg::kMergeOnNew, BST_CHECKED);
            dialog.SendMessage(WM_COMMAND, MAKELPARAM(BankSurfDlg::kMergeOnNew, BN_CLICKED), 0);
        }
        // The messages are pumped several times so that the painting still waiting is done before
        // the picture is taken.
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        KeepPicture(dialog, name, 2000);
        // Closed before the next mode is set, so that the two dialogs are never open together.
        dialog.DestroyWindow();
    }
}

}  // namespace
