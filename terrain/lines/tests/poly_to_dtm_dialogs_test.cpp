// "Polyline to DTM", single and multiple: the job's PolyDTM and
// PolyDTMMultiple read and, on OK alone, written; the ending height kept up
// to date; an invalid surface keeps the dialog open; and the crossing line's
// rubber band and terrain snap.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "cad_drawing_fixture.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "poly_to_dtm_dlg.h"
#include "poly_to_dtm_multiple_dlg.h"
#include "poly_to_dtm_settings.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_families.h"

namespace {

// Drives the single and multiple dialogs, and the command that picks polylines by a crossing line,
// with scripted answers and clicks. Each dialog answer is queued before the runner opens the
// dialog, and a script sets fields by control number before the button is pressed. The outcome is
// read from the returned value, the job's Terrain keys and the settings shared by both dialogs.
// Those settings outlive a dialog, so they are cleared after each test.
class PolyToDtmDialogs : public CadDrawingTest {
protected:
    void TearDown() override {
        terrainPolyDtmSettings() = {};
        CadDrawingTest::TearDown();
    }
    // The default "NULL" tells a key that was never stored from one stored empty.
    static std::string Key(const char* key) {
        char value[128] = {};
        coreGetJobDefault("Terrain", key, "NULL", value, sizeof value);
        return value;
    }
    static std::string Text(CDialog& dialog, int id) {
        std::string text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
};

TEST_F(PolyToDtmDialogs, TheRunnerGivesTheTemplateAndOnlyOkWritesTheKey) {
    // The stored fields include the name, the height and, last, the line type and spacing. In the
    // third row 20000 comes back as 10000 and a spacing of -3 as 0. The cancelled row keeps -2.5
    // and 0.75 as typed; a rewrite would show as -2.500 and 0.750.
    const struct {
        const char* key;  // null: none stored
        int answer;
        std::string script;
        int result;
        std::string stored;
        const char* name;
        double height;
        int lineType;
        double spacing;
    } cases[] = {
        {nullptr, IDOK, "", 1, "C1,0.000,1,0,0.000", "C1", 0, 0, 0},
        {"B7,-2.5,1,1,0.75", IDOK, "", 1, "B7,-2.500,1,1,0.750", "B7", -2.5, 1, 0.75},
        {"B7,-2.5,1,1,0.75", IDOK, "type 1412 20000; type 1416 -3; check 1414", 1, "B7,10000.000,1,0,0.000",
         "B7", 10000, 0, 0},
        {"B7,-2.5,1,1,0.75", IDCANCEL, "type 1412 3", 0, "B7,-2.5,1,1,0.75", nullptr, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + " " + (c.key ? c.key : "none"));
        coreSetJobDefault("Terrain", "PolyDTM", c.key != nullptr ? c.key : "");
        // The second OK is used only when a value was out of range. Left in the queue, it would
        // answer the next row's dialog.
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        uiQueueAnswer(IDOK);  // a value put back into range
        SURVCOORD pointTemplate{};
        ASSERT_EQ(terrainPolyToDTMDialog(pointTemplate), c.result);
        const std::string stored = Key("PolyDTM");
        EXPECT_EQ(stored, c.key == nullptr && c.result == 0 ? "" : c.stored);
        if (c.result == 0)
            continue;
        EXPECT_STREQ(pointTemplate.name, c.name);
        EXPECT_STREQ(terrainFamilies().point.nextName, c.name);
        EXPECT_DOUBLE_EQ(pointTemplate.z, c.height);
        // The surface number is in the low byte, so the other bits are masked off.
        EXPECT_EQ(pointTemplate.surface & 0xFF, 1);
        EXPECT_EQ(terrainPolyDtmSettings().lineType, c.lineType);
        EXPECT_DOUBLE_EQ(terrainPolyDtmSettings().spacing, c.spacing);
    }
}

TEST_F(PolyToDtmDialogs, AnInvalidSurfaceKeepsEitherDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    coreSetJobDefault("Terrain", "PolyDTM", "B7,1,1,0,0");
    // Surface 7 has status 0, so OK with it chosen raises a question. No leaves the dialog up, and
    // the Cancel queued third is what ends it with 0.
    const std::string choose = "select 1413 " + std::string(dbfSurfaceName(7));
    for (const bool multiple : {false, true}) {
        SCOPED_TRACE(multiple);
        uiClearAnswers();
        uiQueueAnswer(IDOK, choose);
        uiQueueAnswer(IDNO);  // not activated
        uiQueueAnswer(IDCANCEL);
        SURVCOORD pointTemplate{};
        EXPECT_EQ(multiple ? terrainPolyToDTMMultipleDialog(3) : terrainPolyToDTMDialog(pointTemplate), 0);
        EXPECT_EQ(Key("PolyDTM"), "B7,1,1,0,0");
        EXPECT_EQ(DialogsShown("Polyline to DTM"), 1);
    }
}

TEST_F(PolyToDtmDialogs, TheEndingHeightFollowsTheStartAndTheInterval) {
    coreSetJobDefault("Terrain", "PolyDTMMultiple", "10,2.5,0");
    coreSetJobDefault("Terrain", "PolyDTM", "B7,1,1,1,-4");
    // The dialog is built here without its runner, so both keys have to be loaded into the shared
    // settings first.
    polyDtmLoad();
    polyDtmLoadMultiple();
    CPolyDTMMultipleDlg dialog(m_frame.get(), 5);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    EXPECT_EQ(Text(dialog, CPolyDTMMultipleDlg::kFound), "5 polylines found");
    // Five polylines have four steps between them: 10 + 4 * 2.5 = 20.
    EXPECT_EQ(Text(dialog, CPolyDTMMultipleDlg::kEnding), "20.000");
    EXPECT_EQ(Text(dialog, CPolyDTMMultipleDlg::kSpacing), "0.000");  // a negative spacing shows as none
    EXPECT_FALSE(dialog.IsDlgButtonChecked(CPolyDTMMultipleDlg::kIncrement));
    // The rows build on each other: -3 + 4 * 2.5 = 7, then with the start still -3, -3 + 4 * -0.5
    // = -5.
    for (const auto& [id, value, ending] : {std::tuple{CPolyDTMMultipleDlg::kStart, "-3", "7.000"},
                                            std::tuple{CPolyDTMMultipleDlg::kInterval, "-0.5", "-5.000"}}) {
        dialog.SetDlgItemText(id, value);
        // The new ending height is checked after the notice that the field lost the focus, sent by
        // hand here.
        dialog.SendMessage(WM_COMMAND, MAKELONG(id, EN_KILLFOCUS), 0);
        EXPECT_EQ(Text(dialog, CPolyDTMMultipleDlg::kEnding), ending) << value;
    }
    dialog.DestroyWindow();

    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1421 50; type 1422 -1.25; type 1411 N4; check 1425");
    ASSERT_EQ(terrainPolyToDTMMultipleDialog(3), 1);
    EXPECT_EQ(Key("PolyDTMMultiple"), "50.000,-1.250,1");
    // The starting height goes into this key as well, in place of the 1 loaded before, and the
    // stored spacing of -4 is written back as 0.
    EXPECT_EQ(Key("PolyDTM"), "N4,50.000,1,1,0.000");
}

TEST_F(PolyToDtmDialogs, FOneOpensEachDialogsPage) {
    CPolyDTMDlg single(m_frame.get());
    EXPECT_EQ(HelpPageOpened(single, "Polyline_to_DTM_Dialog.htm"),
              "Terrain/Dialogs/Polyline_to_DTM_Dialog.htm");
    CPolyDTMMultipleDlg multiple(m_frame.get(), 2);
    EXPECT_EQ(HelpPageOpened(multiple, "MultiPlinesDTMDlg.htm"), "Terrain/Dialogs/MultiPlinesDTMDlg.htm");
}

TEST_F(PolyToDtmDialogs, TheCrossingLinesRubberBandFollowsTheCursorAndARightClickStartsAgain) {
    m_cad->gsSetSnapMode(0);
    Start(terrainMultPolyToDTM);
    const auto left = SegmentsLeftBy([&] {
        Click(1100, 2100);
        MoveTo(1150, 2140);
        MoveTo(1200, 2150);
    });
    // The band drawn to 1150, 2140 on the way must be gone again, leaving only the one to the last
    // cursor position.
    const std::set<std::string> band = {Segment(1100, 2100, 1200, 2150)};
    EXPECT_EQ(left, band);
    // Taking the band off shows as the same segment drawn once more, at its old end and not at the
    // right click's 1300, 2250.
    EXPECT_EQ(SegmentsLeftBy([&] { RightClick(1300, 2250); }), band);
    EXPECT_EQ(Prompt(), "Indicate first point of crossing selection");
    Click(1120, 2110);
    MoveTo(1130, 2120);
    // Suspending and resuming each draw the band once, off and on again, and the first point
    // survives: the second is still asked for.
    EXPECT_EQ(SegmentsLeftBy([&] { Suspend(); }), std::set<std::string>{Segment(1120, 2110, 1130, 2120)});
    EXPECT_EQ(SegmentsLeftBy([&] { Resume(); }), std::set<std::string>{Segment(1120, 2110, 1130, 2120)});
    EXPECT_EQ(Prompt(), "Indicate second point of crossing selection");
    EXPECT_TRUE(HookRunning());
}

TEST_F(PolyToDtmDialogs, WithTerrainSnapTheCrossingLineStartsOnTheNearestPoint) {
    m_cad->gsSetSnapMode(0);
    Point("S1", 1104, 2103, 0);
    terrainState().snapMode = 1;
    Start(terrainMultPolyToDTM);
    const auto left = SegmentsLeftBy([&] {
        Click(1100, 2100);
        MoveTo(1200, 2150);
    });
    // S1 lies 4 and 3 from the click, 5 in all, and takes its place as the start. The moving end
    // stays at the cursor.
    EXPECT_EQ(left, std::set<std::string>{Segment(1104, 2103, 1200, 2150)});
}

}  // namespace
