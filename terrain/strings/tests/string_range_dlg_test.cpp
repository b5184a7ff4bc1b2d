/*
 * Exercises the string range dialogs through a GoogleTest fixture: the choice between two ways
 * round a ring, the range edit and the change of slopes. A test queues answers, each a result code
 * with an optional script that types into or checks controls by number, and then runs a dialog
 * function that consumes them in order. Results are read from the shared string settings, the job
 * defaults and the recorded message boxes. Other tests create a dialog modeless to inspect
 * captions, visibility and tips. Because settings and queued answers are shared state, the fixture
 * restores the settings and tests clear the queue between runs.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"
#include "string_range_choice_dlg.h"
#include "string_range_edit_dlg.h"
#include "string_var_slope_dlg.h"
#include "terrain_state.h"

namespace {

using RC = CStringRangeChoiceDlg;
using RE = CStringRangeEditDlg;

// The control must exist, since its pointer is used unchecked. Text beyond 159 characters would be
// cut by the buffer.
std::string ShownText(CWnd& dialog, int id) {
    char text[160] = "";
    dialog.GetDlgItem(id)->GetWindowText(text, sizeof text);
    return text;
}

class RangeDialogs : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        m_saved = F().strings;
        terrainState().toolTips = 1;
    }
    // The settings go back before the base fixture tears down, the reverse of SetUp, where the
    // copy is taken once the base is ready.
    void TearDown() override {
        F().strings = m_saved;
        SettingsRunnerTest::TearDown();
    }
    // Keeps the texts of message boxes whose caption matches exactly, in the order they were
    // shown; records of another kind are skipped. Tests that expect one text per run depend on
    // uiClearAnswers dropping the earlier records as well as the queue.
    static std::vector<std::string> Told(const char* caption) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == caption)
                texts.push_back(record.text);
        return texts;
    }
    StringSettings m_saved;
};

TEST_F(RangeDialogs, TheAmbiguousRangeOffersTheShorterWayAndAnswersTheChoice) {
    const struct {
        const char* label;
        int start, end;
        int result;
        const char* script;
        // Avoiding is the plain distance between the two indices and crossing is the rest of the
        // ring: for 1 and 9 of 10 that is 8 and 10 - 8 = 2. Option 1 means avoiding and 0
        // crossing. The smaller count is preset, and a tie such as 5 and 5 goes to avoiding.
        int crossing, avoiding, preset, option;
    } cases[] = {
        // Crossing 7, avoiding 3: "2" is preset.
        {"the avoiding way preset", 2, 5, IDOK, "", 7, 3, 1, 1},
        {"equal numbers preset 2", 0, 5, IDOK, "", 5, 5, 1, 1},
        {"the crossing way preset", 1, 9, IDOK, "", 2, 8, 0, 0},
        {"the other way chosen", 2, 5, IDOK, "check 10375", 7, 3, 1, 0},
        {"chosen back again", 1, 9, IDOK, "check 10376", 2, 8, 0, 1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // This dialog never gets a window, so the counts and the preset must already be right
        // after construction. The modal run below builds its own dialog from the same numbers.
        RC dialog(check.start, check.end, 10, "RING", "", &Frame());
        EXPECT_EQ(dialog.CrossingCount(), check.crossing);
        EXPECT_EQ(dialog.AvoidingCount(), check.avoiding);
        EXPECT_EQ(dialog.Option(), check.preset);
        // -1 is neither option, so an answer that was never written back shows up as a failure.
        int option = -1;
        uiClearAnswers();
        uiQueueAnswer(check.result, check.script);
        EXPECT_EQ(terrainStringRangeChoiceDialog(check.start, check.end, 10, "RING", "", option), 1);
        EXPECT_EQ(option, check.option);
    }
    // Left with Escape: 0, the answer untouched.
    int option = 7;
    // The value 7 is no valid option either, which lets the check below tell an untouched answer
    // from a written one.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainStringRangeChoiceDialog(2, 5, 10, "RING", "", option), 0);
    EXPECT_EQ(option, 7);
}

TEST_F(RangeDialogs, TheAmbiguousRangeShowsItsNumbersCaptionAndTips) {
    RC dialog(2, 5, 10, "RING", "", &Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    char caption[64] = "";
    dialog.GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, "Ambiguous range - RING");
    EXPECT_EQ(ShownText(dialog, RC::kCrossingCount), "7");
    EXPECT_EQ(ShownText(dialog, RC::kAvoidingCount), "3");
    // There is no Cancel button, yet the dialog can still be left with IDCANCEL, which makes the
    // runner return 0.
    EXPECT_EQ(dialog.GetDlgItem(IDCANCEL), nullptr);
    const char* taken = "Subsequent operation will be performed on this range";
    const char* notTaken = "Subsequent operation will not be performed on this range";
    EXPECT_EQ(AskedToolTip(dialog, RC::kAvoiding), taken);
    EXPECT_EQ(AskedToolTip(dialog, RC::kAvoidingCount), taken);
    EXPECT_EQ(AskedToolTip(dialog, RC::kCrossing), notTaken);
    // CheckDlgButton sets one button without clearing its partner and without sending a click.
    // Both buttons are therefore set here and OnOption is called by hand, as a real click would
    // do; until then Option() and the tips would still follow the preset.
    dialog.CheckDlgButton(RC::kAvoiding, BST_UNCHECKED);
    dialog.CheckDlgButton(RC::kCrossing, BST_CHECKED);
    dialog.OnOption();
    EXPECT_EQ(dialog.Option(), 0);
    EXPECT_EQ(AskedToolTip(dialog, RC::kCrossingCount), taken);
    EXPECT_EQ(AskedToolTip(dialog, RC::kAvoiding), notTaken);
    dialog.DestroyWindow();
}

// On a ring of five, 1 to 3 is 2 segments avoiding the start and 3 crossing it, so the script
// switches away from the preset. The same run with an empty path must give the same answer but
// draw nothing.
TEST_F(RangeDialogs, TheAmbiguousRangeHighlightsTheChosenWayOnlyWithItsFamilyFile) {
    const std::string path = NewFamily("RING");
    AddString(path, "RING", {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {20, -20}});
    const std::vector<std::string> drawn = LinesDrawn([&] {
        int option = 0;
        uiQueueAnswer(IDOK, "check 10375");
        EXPECT_EQ(terrainStringRangeChoiceDialog(1, 3, 5, "RING", path.c_str(), option), 1);
    });
    EXPECT_FALSE(drawn.empty());
    const std::vector<std::string> none = LinesDrawn([&] {
        int option = 0;
        uiQueueAnswer(IDOK, "check 10375");
        EXPECT_EQ(terrainStringRangeChoiceDialog(1, 3, 5, "RING", "", option), 1);
        EXPECT_EQ(option, 0);
    });
    EXPECT_TRUE(none.empty());
}

TEST_F(RangeDialogs, RangeEditOfAnOffsetStringTakesItsEntriesAndWritesNothing) {
    const struct {
        const char* label;
        // The fourth number is the stored type. 0, 1 and 2 open as themselves, 3 opens as 2, and 4
        // and 5 fall back to 0.
        const char* stored;  // FixedBanks
        const char* script;
        int type;
        // For type 2 the dialog shows grade times offset: 0.5 x 4 = 2 at the start and -0.25 x 8 =
        // -2 at the end. Those products are what it hands back, so the caller receives heights,
        // not grades, in the two value fields.
        double startValue, endValue, startOffset, endOffset;
    } cases[] = {
        // Handed in: grades 0.5 and -0.25 at offsets 4 and 8.
        {"grades kept as handed in", "0,5,0,0,1", "", 0, 0.5, -0.25, 4, 8},
        {"grades typed", "0,5,0,1,1", "type 10411 2; type 10314 -3; type 10323 6", 1, 2, -3, 4, 6},
        // Type 2 shows the vertical offsets, and hands them back unchanged.
        {"vertical offsets as shown", "0,5,0,3,1", "", 2, 2, -2, 4, 8},
        {"vertical offsets typed", "0,5,0,2,1", "type 10411 1.5; type 10412 3", 2, 1.5, -2, 3, 8},
        // A bank's type, which the three cannot show, opens on the first.
        {"a bank type stored", "0,5,0,4,1", "", 0, 0.5, -0.25, 4, 8},
        {"a fixed-elevation type stored", "0,5,0,5,1", "", 0, 0.5, -0.25, 4, 8},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // Both sections are emptied first, so the empty strings expected below prove that this run
        // wrote no bank or surface key.
        coreDeleteJobSection("Banks");
        coreDeleteJobSection("Terrain");
        coreSetJobDefault("TerrainStrings", "FixedBanks", check.stored);
        StringSettings& s = F().strings;
        s.firstChildValue = 0.5;
        s.endFirstChildValue = -0.25;
        // The negative start offset comes back as 4: the dialog works with the size of an offset
        // and leaves the side to its caller.
        s.secondChildValue = -4;
        s.endSecondChildValue = 8;
        uiClearAnswers();
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(terrainStringRangeEditDialog("KERB", false), 1);
        EXPECT_EQ(s.childOperation, check.type);
        EXPECT_NEAR(s.firstChildValue, check.startValue, 1e-9);
        EXPECT_NEAR(s.endFirstChildValue, check.endValue, 1e-9);
        EXPECT_NEAR(s.secondChildValue, check.startOffset, 1e-9);
        EXPECT_NEAR(s.endSecondChildValue, check.endOffset, 1e-9);
        EXPECT_EQ(JobValue("Banks", "CutSlope"), "");
        EXPECT_EQ(JobValue("Terrain", "WorkSurf"), "");
        // The stored text stays as it was even where the dialog opened on another type, as with 3
        // shown as 2.
        EXPECT_EQ(JobValue("TerrainStrings", "FixedBanks"), check.stored);
    }
}

TEST_F(RangeDialogs, RangeEditRefusesAZeroOffsetForVerticalOffsets) {
    const struct {
        const char* script;
        const char* refusal;
    } cases[] = {
        {"type 10412 0", "The start offset may not be 0 for this type"},
        {"type 10323 0", "The end offset may not be 0 for this type"},
    };
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,2,1");
    for (const auto& check : cases) {
        SCOPED_TRACE(check.script);
        StringSettings& s = F().strings;
        s.firstChildValue = 0.5;
        s.endFirstChildValue = 0.5;
        s.secondChildValue = 4;
        s.endSecondChildValue = 4;
        uiClearAnswers();
        uiQueueAnswer(IDOK, check.script);
        // A refusal leaves the dialog open, so one attempt uses three answers: OK with the bad
        // entry, the message box, then Cancel to get out. With fewer answers queued the dialog
        // would have nothing to close it.
        uiQueueAnswer(IDOK);  // the refusal's box
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainStringRangeEditDialog("KERB", false), 0);
        EXPECT_EQ(Told("Range Edit"), std::vector<std::string>{check.refusal});
        // Cancel leaves the settings as they were.
        EXPECT_DOUBLE_EQ(s.firstChildValue, 0.5);
        EXPECT_DOUBLE_EQ(s.secondChildValue, 4);
    }
    // The other types take a zero offset.
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,0,1");
    // Drops the answers and records of the loop, so this run starts from its own single answer.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 10412 0");
    EXPECT_EQ(terrainStringRangeEditDialog("KERB", false), 1);
    EXPECT_DOUBLE_EQ(F().strings.secondChildValue, 0);
}

TEST_F(RangeDialogs, RangeEditOfAToelineWritesItsSurfaceAndBankKeys) {
    // The stored type 2 must not leak into a toeline, which hands back type 0 whatever is stored
    // for offset strings.
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,2,1");
    coreSetJobDefault("Banks", "SearchDist", "150");
    uiQueueAnswer(IDOK, "type 1089 1.25; type 1090 2.5; type 1092 120");
    ASSERT_EQ(terrainStringRangeEditDialog("T_KERB", true), 1);
    const StringSettings& s = F().strings;
    EXPECT_EQ(s.childOperation, 0);
    EXPECT_EQ(s.surface, 2);  // the work surface's default
    EXPECT_DOUBLE_EQ(s.cutSlope, 1.25);
    EXPECT_DOUBLE_EQ(s.fillSlope, 2.5);
    EXPECT_DOUBLE_EQ(s.bankSearch, 120);
    EXPECT_EQ(JobValue("Terrain", "WorkSurf"), "2");
    // Slopes and distances are written with three decimals, so the typed 1.25 is stored as
    // "1.250".
    EXPECT_EQ(JobValue("Banks", "CutSlope"), "1.250");
    EXPECT_EQ(JobValue("Banks", "FillSlope"), "2.500");
    EXPECT_EQ(JobValue("Banks", "SearchDist"), "120.000");

    // Cancel writes nothing.
    coreDeleteJobSection("Banks");
    // The first half stored values under these keys; without deleting them, the empty strings
    // expected after Cancel could not show that nothing was written.
    coreDeleteJobSection("Terrain");
    uiQueueAnswer(IDCANCEL, "type 1089 9");
    EXPECT_EQ(terrainStringRangeEditDialog("T_KERB", true), 0);
    EXPECT_EQ(JobValue("Banks", "CutSlope"), "");
    EXPECT_EQ(JobValue("Terrain", "WorkSurf"), "");
}

TEST_F(RangeDialogs, RangeEditShowsOneKindsRowsLinedUpAndItsTips) {
    const struct {
        bool toeline;
        const char* kind;
        const char* tip;
    } cases[] = {
        {true, "Toeline string",
         "Vertices of toeline strings are always based on cut/fill slopes to a surface "},
        {false, "Offset string", "Vertices of offset strings are at a hor. and ver. offset from a parent"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.kind);
        F().strings.childOperation = 0;
        RE dialog("KERB", check.toeline, F().strings, &Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        // A child control does not count as visible while its parent window is hidden, so the
        // dialog has to be shown before the visibility checks.
        dialog.ShowWindow(SW_SHOW);
        EXPECT_EQ(ShownText(dialog, RE::kName), "KERB");
        EXPECT_EQ(ShownText(dialog, RE::kKind), check.kind);
        EXPECT_EQ(AskedToolTip(dialog, RE::kKind), check.tip);
        EXPECT_EQ(AskedToolTip(dialog, RE::kStartOffset),
                  "Required offset (m) from parent at start of range");
        EXPECT_EQ(AskedToolTip(dialog, RE::kSearch),
                  "Radius in which lines and points will contribute to the toeline calculation");
        // Both kinds of rows exist in either dialog and only their visibility differs, so
        // GetDlgItem finds hidden controls too.
        for (int id : {RE::kSurface, RE::kCut, RE::kFill, RE::kSearch, RE::kSearchLabel})
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, check.toeline) << id;
        for (int id : {RE::kType, RE::kStartValue, RE::kEndOffset, RE::kStartHead, RE::kEndValueLabel})
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, !check.toeline) << id;
        EXPECT_TRUE(dialog.GetDlgItem(RE::kType)->IsWindowEnabled());
        RECT search{}, offset{}, ok{};
        dialog.GetDlgItem(RE::kSearch)->GetWindowRect(&search);
        dialog.GetDlgItem(RE::kStartOffset)->GetWindowRect(&offset);
        dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
        // One of these two fields is hidden in each case, but a hidden window still has a
        // rectangle. Equal bottoms mean that both sets of rows end at the same height, so the OK
        // button fits under either.
        EXPECT_EQ(search.bottom, offset.bottom);
        EXPECT_GT(ok.top, offset.bottom);
        RECT client{};
        dialog.GetClientRect(&client);
        // GetWindowRect gives screen coordinates and GetClientRect client ones, so the button's
        // bottom is converted before comparing. The two checks together require the button to lie
        // inside the dialog with less than 40 pixels left beneath it.
        POINT okBottom{ok.left, ok.bottom};
        dialog.ScreenToClient(&okBottom);
        EXPECT_LE(okBottom.y, client.bottom);
        EXPECT_LT(client.bottom - okBottom.y, 40);
        dialog.DestroyWindow();
    }
}

TEST_F(RangeDialogs, TheTypeSetsTheRangeCaptions) {
    const struct {
        int type;
        // The start caption of a grade carries a colon and the end caption does not; the
        // comparison is exact, so the difference matters.
        const char *offset, *startValue, *endValue;
    } cases[] = {
        {2, "Hor. Offset", "Ver. Offset", "Ver. Offset"},
        {0, "Offset", "Grade 1:", "Grade 1"},
        {1, "Offset", "Grade 1:", "Grade 1"},
    };
    RE dialog("KERB", false, F().strings, &Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    auto* types = static_cast<CComboBox*>(dialog.GetDlgItem(RE::kType));
    ASSERT_EQ(types->GetCount(), 3);
    for (const auto& check : cases) {
        SCOPED_TRACE(check.type);
        // SetCurSel sends no selection change notice, so the handler that sets the captions is
        // called directly. The list index is the type number itself.
        types->SetCurSel(check.type);
        dialog.OnSelChangeType();
        EXPECT_EQ(ShownText(dialog, RE::kStartOffsetLabel), check.offset);
        EXPECT_EQ(ShownText(dialog, RE::kEndOffsetLabel), check.offset);
        EXPECT_EQ(ShownText(dialog, RE::kStartValueLabel), check.startValue);
        EXPECT_EQ(ShownText(dialog, RE::kEndValueLabel), check.endValue);
    }
    dialog.DestroyWindow();
}

TEST_F(RangeDialogs, TheChangeSlopesDialogStoresBothSlopes) {
    coreSetJobDefault("Banks", "CutSlope", "1.25");
    uiQueueAnswer(IDOK, "type 1090 3.5");
    ASSERT_EQ(terrainStringVarSlopeDialog(), 1);
    EXPECT_DOUBLE_EQ(F().strings.cutSlope, 1.25);
    EXPECT_DOUBLE_EQ(F().strings.fillSlope, 3.5);
    // The cut slope was not typed, yet it is rewritten from "1.25" to "1.250": OK stores both
    // slopes, not just the changed one.
    EXPECT_EQ(JobValue("Banks", "CutSlope"), "1.250");
    EXPECT_EQ(JobValue("Banks", "FillSlope"), "3.500");

    uiQueueAnswer(IDCANCEL, "type 1089 9");
    EXPECT_EQ(terrainStringVarSlopeDialog(), 0);
    EXPECT_EQ(JobValue("Banks", "CutSlope"), "1.250");
    EXPECT_DOUBLE_EQ(F().strings.cutSlope, 1.25);

    CStringVarSlopeDlg dialog(F().strings, &Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(ShownText(dialog, CStringVarSlopeDlg::kCut), "1.250");
    EXPECT_EQ(AskedToolTip(dialog, CStringVarSlopeDlg::kCut),
              "Slope at which vertices in cut must be calculated");
    EXPECT_EQ(AskedToolTip(dialog, CStringVarSlopeDlg::kFill),
              "Slope at which vertices in fill must be calculated");
    dialog.DestroyWindow();
}

}  // namespace

namespace {

TEST_F(RangeDialogs, F1OpensEachDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    // Each stream is a temporary that closes at the end of its statement, so the pages are
    // complete on disk before a dialog asks for help.
    for (const char* page :
         {"String_Ambiguous_Range_Dialog.htm", "String_Range_Edit_Dialog.htm", "Change_Slopes_Dialog.htm"})
        std::ofstream(pages / page) << "<html></html>";
    RC choice(2, 5, 10, "RING", "", &Frame());
    RE edit("KERB", false, F().strings, &Frame());
    CStringVarSlopeDlg slopes(F().strings, &Frame());
    // The cases hold references, so the three dialogs must be declared first and outlive the
    // table.
    const struct {
        CDialog& dialog;
        const char* page;
    } cases[] = {
        {choice, "Terrain/Dialogs/String_Ambiguous_Range_Dialog.htm"},
        {edit, "Terrain/Dialogs/String_Range_Edit_Dialog.htm"},
        {slopes, "Terrain/Dialogs/Change_Slopes_Dialog.htm"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.page);
        ASSERT_TRUE(check.dialog.Create(&Frame()));
        check.dialog.OnHelpInfo(nullptr);
        // The page is recorded relative to the folder that holds Terrain, with forward slashes,
        // and is read from the newest record.
        EXPECT_EQ(uiModalRecords().back().text, check.page);
        check.dialog.DestroyWindow();
    }
}

}  // namespace

namespace {

// Which way each highlight walks, told by how many of the ring's ten
// segments it draws.
TEST_F(RangeDialogs, TheAmbiguousRangeHighlightsEachWayInBothOrdersOfItsEnds) {
    const std::string path = NewFamily("RING");
    Vertices ring;
    // Ten vertices 36 degrees apart on a circle of radius 60, so vertex 1 lies at about (48.5,
    // 35.3). No two segments coincide, and the number of lines drawn tells the ways apart.
    for (int k = 0; k < 10; ++k) {
        const double angle = k * 36.0 * 3.14159265358979323846 / 180.0;
        ring.emplace_back(60 * std::cos(angle), 60 * std::sin(angle));
    }
    AddString(path, "RING", ring);
    const struct {
        int start, end;
        const char* script;  // "" keeps the preset way
        std::size_t drawn;   // segments drawn in all, each pass's
    } cases[] = {
        // Avoiding preset (3 of them): forward from 2, backward from 5.
        {2, 5, "", 3},
        {5, 2, "", 3},
        // Crossing preset (2): backward from 1 to 9, forward from 9 to 1.
        {1, 9, "", 2},
        {9, 1, "", 2},
        // The other way chosen: the preset drawn, drawn again to go, then the choice.
        {2, 5, "check 10375", 3 + 3 + 7},
        {5, 2, "check 10375", 3 + 3 + 7},
        {9, 1, "check 10376", 2 + 2 + 8},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(::testing::Message() << check.start << "-" << check.end << " " << check.script);
        int option = -1;
        const std::vector<std::string> drawn = LinesDrawn([&] {
            uiQueueAnswer(IDOK, check.script);
            EXPECT_EQ(
                terrainStringRangeChoiceDialog(check.start, check.end, 10, "RING", path.c_str(), option), 1);
        });
        EXPECT_EQ(drawn.size(), check.drawn);
    }
}

}  // namespace

namespace {

// A toeline's range grades to the work surface, which OK writes back: it is
// the one shown, not the offset strings' stored surface.
TEST_F(RangeDialogs, RangeEditOfAToelineShowsTheWorkSurface) {
    dbfSetSurfaceStatus(3, 3, 0);
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,1,1");
    coreSetJobDefault("Terrain", "WorkSurf", "3");
    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainStringRangeEditDialog("T_KERB", true), 1);
    // The stored default names type 1 and says nothing of surface 3; the 3 can only come from
    // WorkSurf.
    EXPECT_EQ(F().strings.surface, 3);
    EXPECT_EQ(JobValue("Terrain", "WorkSurf"), "3");
    // An offset string keeps its stored surface.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainStringRangeEditDialog("KERB", false), 1);
    // The toeline run left 3 in the shared settings, and the second dialog must replace it rather
    // than inherit it. WorkSurf stays 3, since an offset string does not write it.
    EXPECT_EQ(F().strings.surface, 1);
    EXPECT_EQ(JobValue("Terrain", "WorkSurf"), "3");
}

}  // namespace

namespace {

// A value put back into its field's range keeps the dialog open, so that
// what OK takes is what the field shows: the grades and offsets handed in,
// or the slopes typed.
TEST_F(RangeDialogs, AValuePutBackIntoRangeKeepsTheRangeDialogsOpen) {
    StringSettings& s = F().strings;
    // Type 2 shows 3 x 100 = 300 m, past the field's 200.
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,2,1");
    s.firstChildValue = 3;
    s.secondChildValue = 100;
    s.endFirstChildValue = 0.5;
    s.endSecondChildValue = 4;
    uiQueueAnswer(IDOK, "type 10323 4");  // as shown
    // This answers the error box, not the dialog. The dialog stays open with the corrected value
    // and needs the Cancel that follows; had it accepted the clamped height, the runner would
    // return 1 and the settings would change.
    uiQueueAnswer(IDOK);                  // "Value out of range"
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainStringRangeEditDialog("KERB", false), 0);
    EXPECT_EQ(Told("Error").size(), 1u);
    EXPECT_DOUBLE_EQ(s.firstChildValue, 3);
    EXPECT_DOUBLE_EQ(s.secondChildValue, 100);

    uiClearAnswers();
    coreSetJobDefault("Banks", "CutSlope", "1.5");
    uiQueueAnswer(IDOK, "type 1089 20000");
    uiQueueAnswer(IDOK);  // "Value out of range"
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainStringVarSlopeDialog(), 0);
    EXPECT_EQ(Told("Error").size(), 1u);
    // Any write would have produced "1.500", so the original spelling shows that the key was not
    // touched.
    EXPECT_EQ(JobValue("Banks", "CutSlope"), "1.5");

    // Starts the count of error boxes afresh; otherwise the next check would find more than one.
    uiClearAnswers();
    coreDeleteJobSection("Banks");
    dbfSetSurfaceStatus(2, 3, 0);
    uiQueueAnswer(IDOK, "type 1090 -1");
    uiQueueAnswer(IDOK);  // "Value out of range"
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainStringRangeEditDialog("T_KERB", true), 0);
    EXPECT_EQ(JobValue("Banks", "FillSlope"), "");
}

}  // namespace

namespace {

// A family file path as long as a range may hold (beyond 255 characters) is
// the file highlighted, not a path cut short.
TEST_F(RangeDialogs, TheAmbiguousRangeHighlightsAFamilyOfALongPath) {
    const std::string path = NewFamily("RING");
    AddString(path, "RING", {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {20, -20}});
    std::filesystem::path folder = std::filesystem::path(path).parent_path() / std::string(200, 'd');
    const std::string file = "RING.str";
    const std::size_t wanted = 258;
    const std::size_t length = (folder / file).string().size();
    // The padding below is an unsigned subtraction, so a path already longer than wanted would
    // wrap round to a huge length. The test stops here instead.
    ASSERT_LT(length, wanted);
    // Appending with += lengthens the last folder name without adding a separator, so the path
    // grows by exactly the missing characters.
    folder += std::string(wanted - length, 'e');
    std::filesystem::create_directories(folder);
    const std::string longPath = (folder / file).string();
    ASSERT_EQ(longPath.size(), wanted);
    std::filesystem::copy_file(path, longPath);
    const std::vector<std::string> drawn = LinesDrawn([&] {
        int option = -1;
        uiQueueAnswer(IDOK, "");
        EXPECT_EQ(terrainStringRangeChoiceDialog(1, 3, 5, "RING", longPath.c_str(), option), 1);
    });
    EXPECT_EQ(drawn.size(), 2u);  // avoiding the start: 1-2-3
}

}  // namespace

namespace {

// The range edit command hands in what it measured; a field left alone hands
// it back whole, not as its three decimals. Type 2 then gives the same ratios
// back once the command divides.
TEST_F(RangeDialogs, RangeEditHandsBackTheValuesLeftAloneWhole) {
    const struct {
        const char* label;
        const char* stored;  // FixedBanks
        const char* script;
        // A value left alone keeps its full product, 0.3 x 2.3456789 = 0.70370367, although the
        // field shows 0.704. It is not scaled again when the offset beside it is typed: with 2.5
        // entered, the start value is still 0.70370367.
        double startValue, endValue, startOffset, endOffset;  // handed back
    } cases[] = {
        {"grades", "0,5,0,0,1", "type 10323 7.200", 0.3, -1.0 / 3.0, 2.3456789, 7.2},
        {"vertical offsets", "0,5,0,2,1", "type 10323 7.200", 0.3 * 2.3456789, -1.0 / 3.0 * 7.2, 2.3456789,
         7.2},
        // A field typed in takes what was typed.
        {"one typed", "0,5,0,2,1", "type 10412 2.5", 0.3 * 2.3456789, -1.0 / 3.0 * 7.2, 2.5, 7.2},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        coreSetJobDefault("TerrainStrings", "FixedBanks", check.stored);
        StringSettings& s = F().strings;
        s.firstChildValue = 0.3;
        s.endFirstChildValue = -1.0 / 3.0;
        s.secondChildValue = -2.3456789;
        s.endSecondChildValue = 7.2;
        uiClearAnswers();
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(terrainStringRangeEditDialog("KERB", false), 1);
        // Rounding to three decimals would shift 2.3456789 to 2.346, an error of about 3e-4, so a
        // tolerance of 1e-12 catches any value that went through its displayed text.
        EXPECT_NEAR(s.firstChildValue, check.startValue, 1e-12);
        EXPECT_NEAR(s.endFirstChildValue, check.endValue, 1e-12);
        EXPECT_NEAR(s.secondChildValue, check.startOffset, 1e-12);
        EXPECT_NEAR(s.endSecondChildValue, check.endOffset, 1e-12);
    }
}

}  // namespace
