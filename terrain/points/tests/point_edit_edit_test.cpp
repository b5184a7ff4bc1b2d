// Editing a picked point in its details dialog: what the user changes is
// stored, what is left alone keeps its full precision, the shoulder and toe
// marks stay, and the change is listed.

#include <string>

#include "database/points/surfaces.h"
#include "edit_point_dlg.h"
#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditEdit : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // More decimals than the fields show; a shoulder mark; a line to a
        // point of its own surface.
        m_a = Point("A1", 1100.123456, 2100.654321, 12.5, 0x4000 | 1);
        const unsigned b = Point("B1", 1150, 2120, 13);
        Line(m_a, b);
    }
    // The command started and A1 picked beside it, the dialog answered.
    void EditA1(const std::string& steps, int result = IDOK) {
        Start(terrainEditPoint);
        uiClearAnswers();
        uiQueueAnswer(result, steps);
        Click(1103, 2098);
    }

    unsigned m_a = 0;
};

}  // namespace

TEST_F(PointEditEdit, TheChangeIsStoredWithTheMarksKeptAndListed) {
    EditA1("type 1004 20; select 1005 " + std::string(dbfSurfaceName(2)) + "; press 1");
    EXPECT_EQ(DialogsShown("Point Details"), 1);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("A1", rec));
    EXPECT_EQ(rec.y, 1100.123456);
    EXPECT_EQ(rec.x, 2100.654321);
    EXPECT_EQ(rec.z, 20);
    EXPECT_EQ(rec.surface, 0x4000 | 2);
    // Its line to a point of the old surface goes with the change.
    EXPECT_TRUE(LinedWith("A1").empty());
    EXPECT_TRUE(LinedWith("B1").empty());
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  Previous: A1                    1100.123       2100.654     12.500  1",
                                 "   Altered: A1                    1100.123       2100.654     20.000  2",
                                 "",
                             }));
    EXPECT_EQ(HelpLine(), "Last snap: A1 Srf: 1");
    EXPECT_EQ(Prompt(), "Snap on point to edit");
    EXPECT_TRUE(HookRunning());
}

TEST_F(PointEditEdit, OkWithNothingTouchedKeepsEveryValueAndCloseStoresNothing) {
    for (const auto& [steps, result] :
         {std::pair<const char*, int>{"press 1", IDOK}, {"type 1004 99; press 2", IDCANCEL}}) {
        SCOPED_TRACE(steps);
        EditA1(steps, result);
        SURVCOORD rec{};
        ASSERT_TRUE(Named("A1", rec));
        EXPECT_EQ(rec.y, 1100.123456);
        EXPECT_EQ(rec.x, 2100.654321);
        EXPECT_EQ(rec.z, 12.5);
        EXPECT_EQ(rec.surface, 0x4000 | 1);
        EXPECT_EQ(LinedWith("A1"), std::set<std::string>{"B1"});
        End();
    }
}

// Values whose fourth decimal is 5, of either sign, which the fields show
// rounded by their own format.
TEST_F(PointEditEdit, OkWithNothingTouchedKeepsHalvesInTheFourthDecimal) {
    Point("T5", 1130.0055, 2140.0015, -12.0005);
    Start(terrainEditPoint);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1");
    Click(1130, 2140);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("T5", rec));
    EXPECT_EQ(rec.y, 1130.0055);
    EXPECT_EQ(rec.x, 2140.0015);
    EXPECT_EQ(rec.z, -12.0005);
}

TEST_F(PointEditEdit, TheDialogShowsTheBareSurfaceAndItsOkButtonOnlyForOneEdit) {
    for (const int single : {1, 0}) {
        SCOPED_TRACE(single);
        CEditPointDlg dialog(m_frame.get(), m_a, single);
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        std::string ok, z, surface;
        dialog.GetDlgItem(IDOK)->GetWindowText(ok);
        dialog.GetDlgItem(CEditPointDlg::kHeight)->GetWindowText(z);
        dialog.GetDlgItem(CEditPointDlg::kSurface)->GetWindowText(surface);
        EXPECT_EQ(ok, single != 0 ? "OK" : "Save");
        EXPECT_EQ(z, "12.500");
        EXPECT_EQ(surface, dbfSurfaceName(1));
        EXPECT_FALSE(dialog.GetDlgItem(CEditPointDlg::kSearch)->IsWindowEnabled());
        dialog.DestroyWindow();
    }
}
