/*
 * Drives the auto line dialog with queued answers and control scripts, then checks what it leaves
 * behind. Settings go from the AutoLine job keys into the shared family, from there into the
 * dialog's controls, and back to both when OK is accepted. An answer must be queued before the
 * dialog or message box that takes it runs, in the order they appear. The tests cover the pass
 * keys, the fence controls and their drawing, a refused surface, and the tips and help page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "auto_line_dlg.h"
#include "auto_line_settings.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "polygon_command_fixture.h"
#include "terrain_families.h"

namespace {

using D = CAutoLineDlg;

// The dialog with what its fence controls show and its tips, taken when OK
// is pressed.
class WatchedAutoLineDlg : public CAutoLineDlg {
public:
    using CAutoLineDlg::CAutoLineDlg;
    // The controls are read before the base handler runs, while the dialog is still up as the user
    // left it. The press is counted afterwards whether or not the base handler closed the dialog,
    // so a refused OK counts too.
    void OnOK() override {
        m_useFenceEnabled = GetDlgItem(kUseFence)->IsWindowEnabled() != FALSE;
        m_fenceEnabled = GetDlgItem(kFence)->IsWindowEnabled() != FALSE;
        for (int id : {kSurface, Distance(2), Include(1, 3), Exclude(3, 0), kKeep, kDelete, kBreak, kFeature,
                       kUseFence, kFence, int{IDOK}})
            m_tips[id] = AskedToolTip(*this, id);
        CAutoLineDlg::OnOK();
        ++m_oks;
    }
    bool m_useFenceEnabled = false, m_fenceEnabled = false;
    std::map<int, std::string> m_tips;
    int m_oks = 0;
};

class AutoLineDialogTest : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        terrainInitAutoLineCommand();
    }
    // A key written empty reads as one not there.
    static std::string Key(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    // The order must match the keys lists in the cases, which are compared as whole vectors.
    // NameFilt3 is left out.
    static std::vector<std::string> Keys() {
        return {Key("AutoLine", "NameFilt1"), Key("AutoLine", "NameFilt2"), Key("AutoLine", "NameFilt4"),
                Key("AutoLine", "Fence"),     Key("AutoLine", "FenceName"), Key("Terrain", "BaseSurf")};
    }
    // A reference to the one shared family, so what one dialog run stores is still there for the
    // next run in the same test.
    static AutoLineFamily& Family() { return terrainFamilies().autoLine; }
    // Both fences are closed triangles that repeat their first corner at the end. Their tops
    // differ, (1150, 2200) and (1150, 2050), which lets the drawing test tell one from the other.
    void Fences() {
        StoredFence("Fence Names", 1, "North", "North",
                    {{1100, 2100}, {1200, 2100}, {1150, 2200}, {1100, 2100}});
        StoredFence("Fence Names", 2, "South", "South",
                    {{1100, 2000}, {1200, 2000}, {1150, 2050}, {1100, 2000}});
    }
};

TEST_F(AutoLineDialogTest, TheRunnerReadsThePassesAndOnlyOkWritesThemBack) {
    const std::string none = ",--,--,--,--,--,--,--,--,--";
    const struct {
        const char* pass1;  // null: no key
        int answer;
        std::string script;
        int result;
        std::vector<std::string> keys;  // NameFilt1, NameFilt2, NameFilt4, Fence, FenceName, BaseSurf
    } cases[] = {
        {nullptr, IDOK, "", 1, {"0.000,ALL" + none, "0.000,ALL" + none, "0.000,ALL" + none, "0", "", "1"}},
        // Short of fields: the missing ones take their defaults.
        {"12.5,KB*,TB*",
         IDOK,
         "type 1330 X*; type 1301 3",
         1,
         {"12.500,KB*,TB*,--,--,--,X*,--,--,--,--", "3.000,ALL" + none, "0.000,ALL" + none, "0", "", "1"}},
        // Names 5 and 10 are not shown and keep their values; a name is cut to 15 characters.
        {"5,A,B,C,D,E,F,G,H,I,J",
         IDOK,
         "type 1313 ABCDEFGHIJKLMNOPQ; type 1333 I2; type 1303 250000",
         1,
         {"5.000,A,B,C,ABCDEFGHIJKLMNO,E,F,G,H,I2,J", "0.000,ALL" + none, "100000.000,ALL" + none, "0", "",
          "1"}},
        {"7,K*", IDCANCEL, "type 1300 9; type 1310 Z*", 0, {"7,K*", "", "", "", "", ""}},
        // A comma typed into a name would shift the later names when the key is read back.
        {"7,K*,L*", IDOK, "type 1310 K,B*", 1,
         {"7.000,K B*,L*,--,--,--,--,--,--,--,--", "0.000,ALL" + none, "0.000,ALL" + none, "0", "", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Without this, the keys written by the case before would be read by this one, and the
        // cancelled case could not expect empty keys.
        coreDeleteJobSection("AutoLine");
        coreDeleteJobItem("Terrain", "BaseSurf");
        if (c.pass1 != nullptr)
            coreSetJobDefault("AutoLine", "NameFilt1", c.pass1);
        // The first answer goes to the dialog itself. The one queued below it is taken by the
        // message box that comes up inside the dialog when 250000 is cut to 100000.
        uiQueueAnswer(c.answer, c.script);
        if (c.script.find("250000") != std::string::npos)
            uiQueueAnswer(IDOK);  // the field's out-of-range box
        EXPECT_EQ(terrainAutoLineDialog(), c.result);
        // OK rewrites a key in full, so "12.5,KB*,TB*" gains three decimals and all ten names,
        // while Cancel leaves "7,K*" exactly as it was.
        EXPECT_EQ(Keys(), c.keys);
    }
    // The passes held are those read back on the next run.
    uiQueueAnswer(IDOK, "type 1310 KB*; type 1302 4.25; check 1351; check 1353");
    ASSERT_EQ(terrainAutoLineDialog(), 1);
    // No script this time: the values checked below can only come from what the first run stored.
    // 4.25 survives the three decimals of the key exactly, so it can be compared with ==.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainAutoLineDialog(), 1);
    EXPECT_EQ(std::string(Family().pass[0].names[0]), "KB*");
    EXPECT_EQ(Family().pass[2].distance, 4.25);
    EXPECT_EQ(Family().deleteExisting, 1);
    EXPECT_EQ(Family().featureLines, 1);
}

TEST_F(AutoLineDialogTest, TheFenceIsOfferedOnlyWhenTheProjectHasFences) {
    const struct {
        bool fences;
        const char* fence;  // the Fence key before
        const char* name;   // the FenceName key before
        std::string script;
        bool useEnabled, boxEnabled;
        std::string fenceKey, nameKey;
        int useFence;
    } cases[] = {
        {false, "1", "North", "", false, true, "0", "", 0},
        {true, "1", "South", "", true, true, "1", "South", 1},
        {true, "0", "South", "", true, false, "0", "", 0},
        {true, "0", "", "check 1354", true, true, "0", "", 0},  // on, but no fence chosen
        {true, "0", "", "check 1354; select 1355 North", true, true, "1", "North", 1},
        {true, "1", "North", "uncheck 1354", true, false, "0", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + (c.fences ? " with fences" : " without fences"));
        // Fences stored by an earlier row would otherwise still be offered in a row that wants
        // none.
        coreDeleteJobSection("Fence Names");
        if (c.fences)
            Fences();
        coreSetJobDefault("AutoLine", "Fence", c.fence);
        coreSetJobDefault("AutoLine", "FenceName", c.name);
        terrainInitAutoLineCommand();
        // This dialog is built straight on the family, not through terrainAutoLineDialog, so the
        // keys set above have to be loaded by hand first.
        terrainLoadAutoLineSettings(Family());
        WatchedAutoLineDlg dialog(&Frame(), Family());
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_useFenceEnabled, c.useEnabled);
        // The box needs both flags. In the first row the Fence key is "1" but the project has no
        // fences, so the box is expected disabled.
        EXPECT_EQ(dialog.m_fenceEnabled, c.boxEnabled && c.useEnabled);
        EXPECT_EQ(Key("AutoLine", "Fence"), c.fenceKey);
        // The name is kept only while the fence is in use: with Fence "0" and FenceName "South",
        // OK leaves the name empty.
        EXPECT_EQ(Key("AutoLine", "FenceName"), c.nameKey);
        EXPECT_EQ(Family().useFence, c.useFence);
    }
}

TEST_F(AutoLineDialogTest, AFenceShownWhileTheDialogIsOpenIsGoneWhenItCloses) {
    Fences();
    for (const int answer : {IDOK, IDCANCEL}) {
        // The dialog lives inside the lambda, so the recording also takes in whatever is drawn
        // while it closes and is destroyed.
        const std::vector<std::string> calls = CallsWhile([&] {
            WatchedAutoLineDlg dialog(&Frame(), Family());
            uiQueueAnswer(answer,
                          "check 1354; select 1355 North; select 1355 South; uncheck 1354; check 1354");
            dialog.DoModal();
        });
        const auto drawn = [&](double h, double v) {
            // Each drawing of a triangle, whether to show or to wipe it, runs one edge to its top,
            // so counting LineTo calls there counts the drawings.
            return std::count(calls.begin(), calls.end(), "LineTo" + Pixel(h, v));
        };
        // North shown and wiped; South shown and wiped, shown again and wiped at the close.
        EXPECT_EQ(drawn(1150, 2200), 2) << answer;
        EXPECT_EQ(drawn(1150, 2050), 4) << answer;
        EXPECT_TRUE(VisibleSegments(calls).empty()) << answer;
    }
}

TEST_F(AutoLineDialogTest, AnInvalidSurfaceKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    WatchedAutoLineDlg dialog(&Frame(), Family());
    // Three answers are used in turn: OK with surface 7 selected, No to the question about
    // activating it, and Cancel for the dialog, which is still open.
    uiQueueAnswer(IDOK, std::string("select 1006 ") + dbfSurfaceName(7));
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_oks, 1);
    // Neither the refused OK nor the Cancel after it may store the surface that was picked.
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "NULL");
}

TEST_F(AutoLineDialogTest, EachControlHasItsTipAndF1OpensTheDialogsPage) {
    // No fences are stored yet, so both fence controls are expected to give the tip for their
    // disabled state.
    WatchedAutoLineDlg dialog(&Frame(), Family());
    uiQueueAnswer(IDOK);
    dialog.DoModal();
    const std::string names = "Names of points to be processed in each pass. Wildcards accepted";
    const std::string disabled = "Enabled only when project contains defined Fences";
    const std::map<int, std::string> tips{
        {D::kSurface, "Surface on which the points to be processed are located"},
        {D::Distance(2), "Maximum distance around a point to be searched for points with which to connect"},
        {D::Include(1, 3), names},
        {D::Exclude(3, 0), names},
        {D::kKeep, "Retain any existing break lines before beginning the first pass"},
        {D::kDelete, "Delete existing break lines before beginning the first pass"},
        {D::kBreak, "Create new lines as break lines"},
        {D::kFeature, "Create new lines as feature lines"},
        {D::kUseFence, disabled},
        {D::kFence, disabled},
        {IDOK, ""},
    };
    // The maps are compared whole, so an id added to the list in OnOK needs an entry here as well.
    EXPECT_EQ(dialog.m_tips, tips);

    Fences();
    WatchedAutoLineDlg fenced(&Frame(), Family());
    // Ticking the box enables the fence list, which then gives its own tip instead of the disabled
    // one.
    uiQueueAnswer(IDOK, "check 1354");
    fenced.DoModal();
    EXPECT_EQ(fenced.m_tips[D::kUseFence], "Restrict the processing to a predefined Fence area");
    EXPECT_EQ(fenced.m_tips[D::kFence], "Fence area to which to restrict the processing");

    CAutoLineDlg help(&Frame(), Family());
    EXPECT_EQ(HelpPageOpened(help, "Intelli-Line_Details_Dialog.htm"),
              "Terrain/Dialogs/Intelli-Line_Details_Dialog.htm");
}

}  // namespace
