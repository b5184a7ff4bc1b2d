// "Point Details" through SURVEYEDITPOINT with queued answers: a point
// searched by name, saved with its untouched coordinates at their full stored
// precision and with changes beyond the third decimal ignored, its surface
// flags, lines and status bytes kept, the dialog back in its search state
// after each save, and the two report lines of each save, none for a save
// the database refuses.

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "database/points/point_lines.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/points/edit_point_dlg.h"
#include "survey/points/point_edit_commands.h"
#include "survey_dialog_fixture.h"

namespace {

using E = CEditPointDlg;

class PointEditTest : public tSurveyDialogTest {
protected:
    // SURVEYEDITPOINT with the steps given, then Close.
    static void Edit(const std::string& steps) {
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDCANCEL, steps);
        surveyPointEdit();
    }
    static std::string Search(const char* name) {
        return std::string("type 1113 ") + name + "; press 1116; ";
    }
    static SURVCOORD Grab(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return rec;
    }
    static void SearchIn(E& dialog, const char* name) {
        dialog.SetDlgItemText(E::kName, name);
        dialog.SendMessage(WM_COMMAND, MAKELONG(E::kSearch, BN_CLICKED), 0);
    }
    // The one point of that name.
    static SURVCOORD Named(const char* name) {
        SURVCOORD rec{};
        unsigned ref = 0;
        std::string copy = name;
        EXPECT_TRUE(dbfFindName(copy.data(), ref, rec)) << name;
        return rec;
    }
};

TEST_F(PointEditTest, AnUntouchedSaveKeepsEveryStoredDigitAndReportsThePointTwice) {
    AddPoint("P7", 1234.56789012, -98765.43210987, 12.3456789, 1);
    const SURVCOORD before = Named("P7");
    Edit(Search("P7") + "press 1");
    const SURVCOORD after = Named("P7");
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.z, before.z);
    const std::vector<std::string> lines = LinesFrom("  Coordinate Editing");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "  ==================");
    EXPECT_EQ(lines[2], "");
    char previous[128];
    std::snprintf(previous, sizeof previous, "  Previous: %-16s  %11.3lf  %13.3lf  %9.3lf  %d", "P7",
                  before.y, before.x, before.z, 1);
    EXPECT_EQ(lines[3], previous);
    EXPECT_EQ(lines[4], "   Altered: P7                   1234.568     -98765.432     12.346  1");
    EXPECT_EQ(lines[5], "");
}

struct TypedCase {
    double stored;
    const char* typed;
    double expected;
};

TEST_F(PointEditTest, ATypedValueReplacesTheStoredOneOnlyWhereItDiffersAtThreeDecimals) {
    const TypedCase cases[] = {
        {100.0001, "100.0004", 100.0001},     // differs beyond the third decimal only
        {100.0001, "100.001", 100.001},       // differs at the third
        {-250.4996, "-250.5004", -250.4996},  // both show -250.500
        {-250.4996, "-250.499", -250.499},
        {0.00049, "0.0001", 0.00049},  // both show 0.000
        {0.0, "-0.001", -0.001},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const unsigned ref = AddPoint("T1", 50.0, c.stored, c.stored, 1);
        // x and height typed; y left as shown.
        Edit(Search("T1") + "type 1039 " + c.typed + "; type 1040 " + c.typed + "; press 1");
        const SURVCOORD rec = Named("T1");
        EXPECT_NEAR(rec.x, c.expected, 1e-9);
        EXPECT_EQ(rec.z, c.expected == c.stored ? Grab(ref).z : c.expected);
        EXPECT_NEAR(rec.y, 50.0, 1e-9);
        dbfRemCoord(ref);
    }
}

TEST_F(PointEditTest, TheSurfaceFlagsLinesAndStatusBytesStayWhenThePositionAndSurfaceChange) {
    dbfSetSurfaceStatus(3, 3, 0);
    const unsigned ref = AddPoint("F1", 10, 20, 5, 1);
    const unsigned other = AddPoint("F2", 11, 21, 5, 1);
    ASSERT_EQ(dbfAddLine(ref, other, 1, 0), 1);
    SURVCOORD rec = Grab(ref);
    rec.surface = 0x4000 | 1;
    rec.work[4] = 77;
    dbfStoreCoord(rec, ref, 0);
    // Far off, so that the point moves to another block, its line with it.
    Edit(Search("F1") + "type 1038 250000; type 1039 -330000; press 1");
    SURVCOORD edited = Named("F1");
    EXPECT_EQ(edited.surface, 0x4000 | 1);
    EXPECT_NEAR(edited.y, 250000, 1e-6);
    EXPECT_NEAR(edited.x, -330000, 1e-6);
    EXPECT_EQ(edited.z, 5);
    EXPECT_EQ(edited.work[4], 77);
    SURVCOORD partner{};
    unsigned partnerRef = 0;
    char name[] = "F2";
    ASSERT_TRUE(dbfFindName(name, partnerRef, partner));
    EXPECT_EQ(edited.lines[0], partnerRef);
    EXPECT_EQ(edited.features, 1);

    Edit(Search("F1") + "select 1005 " + dbfSurfaceName(3) + "; press 1");
    edited = Named("F1");
    EXPECT_EQ(edited.surface, 0x4000 | 3);
    EXPECT_EQ(edited.work[4], 77);
    // The report shows the plain surfaces.
    char moved[64];
    std::snprintf(moved, sizeof moved, "  Previous: %-16s  %11.3lf", "F1", 250000.0);
    const std::vector<std::string> lines = LinesFrom(moved);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "  1");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "  3");
}

TEST_F(PointEditTest, ASecondSaveWithoutASearchChangesNoPointAndTheNameCanChange) {
    AddPoint("S1", 10, 20, 5, 1);
    Edit(Search("S1") + "type 1113 S2; type 1040 9; press 1; type 1040 44; type 1113 S1; press 1");
    const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, rec] : StoredPoints())
            all.push_back(name);
        return all;
    }();
    EXPECT_EQ(names, (std::vector<std::string>{"S2"}));
    EXPECT_EQ(Named("S2").z, 9);
    EXPECT_EQ(LinesFrom("   Altered:").size(), 3u) << "one save reported, then the blank lines";
}

TEST_F(PointEditTest, TheDialogWaitsForASearchAndFindsOnlyPointsOfActiveSurfaces) {
    dbfSetSurfaceStatus(4, 3, 0);
    AddPoint("H1", 10, 20, 5, 4);
    E dialog(&Frame(), 0, 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    for (const int id : {E::kY, E::kX, E::kHeight, E::kSurface})
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(dialog.GetDlgItem(E::kSearch)->IsWindowEnabled());
    std::string text;
    dialog.GetDlgItemText(E::kHeight, text);
    EXPECT_EQ(text, "0.000");
    dialog.GetDlgItemText(IDOK, text);
    EXPECT_EQ(text, "Save");
    SearchIn(dialog, "H9");
    EXPECT_FALSE(dialog.GetDlgItem(E::kHeight)->IsWindowEnabled()) << "no such name";
    dbfSetSurfaceStatus(4, 0, 0);
    SearchIn(dialog, "H1");
    EXPECT_FALSE(dialog.GetDlgItem(E::kHeight)->IsWindowEnabled()) << "its surface is not active";
    dbfSetSurfaceStatus(4, 3, 0);
    SearchIn(dialog, "H1");
    EXPECT_TRUE(dialog.GetDlgItem(E::kHeight)->IsWindowEnabled());
    dialog.GetDlgItemText(E::kHeight, text);
    EXPECT_EQ(text, "5.000");
    EXPECT_EQ(AskedToolTip(dialog, E::kSurface), "Surface on which the point should be located");
    EXPECT_EQ(AskedToolTip(dialog, E::kSearch), "Search the database for named point");
    dialog.DestroyWindow();
}

TEST_F(PointEditTest, AnInactiveSurfaceNotActivatedKeepsThePointAndTheDialogOnTheCombo) {
    dbfSetSurfaceStatus(5, 2, 0);
    const unsigned ref = AddPoint("V1", 10, 20, 5, 1);
    // "... is not currently active. Do you want to activate it ?": No.
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDCANCEL, Search("V1") + "select 1005 " + dbfSurfaceName(5) + "; type 1040 8; press 1");
    uiQueueAnswer(IDNO);
    surveyPointEdit();
    EXPECT_EQ(Grab(ref).z, 5);
    EXPECT_EQ(Grab(ref).surface, 1);
    EXPECT_TRUE(LinesFrom("  Previous:").empty());
}

TEST_F(PointEditTest, APositionTheDatabaseRefusesAltersNothingAndTheDialogStaysOnThePoint) {
    OpenProjectedDatabase();
    AddPoint("R1", 10, 20, 5, 1);
    // Past the far pole along the meridian: refused with the database's message.
    Edit(Search("R1") + "type 1039 -30000000; press 1; type 1039 25; press 1");
    EXPECT_EQ(Messages().size(), 1u);
    const SURVCOORD rec = Named("R1");
    EXPECT_NEAR(rec.x, 25, 1e-6);
    EXPECT_NEAR(rec.y, 10, 1e-6);
    const std::vector<std::string> altered = LinesFrom("   Altered:");
    ASSERT_FALSE(altered.empty());
    EXPECT_EQ(altered[0], "   Altered: R1                     10.000         25.000      5.000  1");
    EXPECT_EQ(LinesFrom("  Previous:").size(), altered.size() + 1) << "one save reported";
}

TEST_F(PointEditTest, OpenedOnOnePointItReadsOkAndClosesAfterTheSave) {
    const unsigned ref = AddPoint("O1", 10, 20, 5, 1);
    uiQueueAnswer(IDCANCEL, "type 1040 6.5; press 1; type 1040 7.5; press 1");
    CEditPointDlg dialog(&Frame(), ref, 1);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Named("O1").z, 6.5);
}

TEST_F(PointEditTest, WithoutAPointDatabaseNothingIsShownOrReported) {
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyPointEdit();
    surveyPointEnter();
    surveyPointDelete();
    surveyPointDeleteBatch();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(ReportLines().empty());
}

// The program loads the Terrain library's "Point Details" beside this one,
// a class of the same name at the top level: that one is still built by its
// own constructor, not by this one's of the same signature.
TEST(PointDetailsBesideTerrain, TheTerrainDialogKeepsItsOwnConstructor) {
    // CEditPointDlg::CEditPointDlg(CWnd*, unsigned int, int) at the top level.
    void* constructor = dlsym(RTLD_DEFAULT, "_ZN13CEditPointDlgC1EP4CWndji");
    ASSERT_NE(constructor, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(constructor, &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("libTerrain"), std::string::npos) << info.dli_fname;
}

}  // namespace
