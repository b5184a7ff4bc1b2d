// The new point's details: what is proposed is shown, what the user leaves
// alone keeps its full precision, and Close changes nothing.

#include <string>

#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"
#include "insert_point_dlg.h"
#include "platform/ui/user_input.h"
#include "terrain_command_fixture.h"

namespace {

using InsertDlg = CInsertPointDlg;

// Drives CInsertPointDlg on a record the test owns, then checks that record, the report lines and
// the result of DoModal. Proposal builds the same values on each call, so a test can compare
// against a fresh copy. Run queues the scripted answer before DoModal, which does not return until
// the dialog is closed. The first test creates the dialog modeless instead and reads its controls
// directly.
class InsertPointDialog : public TerrainCommandTest {
protected:
    // A proposal whose coordinates carry more decimals than the fields show.
    SURVCOORD Proposal() {
        SURVCOORD rec;
        // The coordinates go in as y, x, z: y is the one shown in the horizontal field, x the one
        // in the vertical field.
        dbfPackStruct(const_cast<char*>("C7"), -1234.56789012, 2345.6789012345, -12.3456789, 1, rec);
        return rec;
    }
    // The dialog run from the queue with the given steps; its result.
    int Run(SURVCOORD& rec, const std::string& steps, int result = IDOK) {
        uiQueueAnswer(result, steps);
        CInsertPointDlg dialog(m_frame.get(), &rec);
        return static_cast<int>(dialog.DoModal());
    }
};

}  // namespace

TEST_F(InsertPointDialog, ShowsTheProposalUnderTheAxisNames) {
    SURVCOORD rec = Proposal();
    CInsertPointDlg dialog(m_frame.get(), &rec);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    const struct {
        int id;
        std::string shown;
    } fields[] = {
        {InsertDlg::kName, "C7"},
        {InsertDlg::kHorizontal, "-1234.568"},
        {InsertDlg::kVertical, "2345.679"},
        {InsertDlg::kHeight, "-12.346"},
        {InsertDlg::kHorizontalLabel, dbfAxisName(0)},
        {InsertDlg::kVerticalLabel, dbfAxisName(1)},
        {InsertDlg::kHeightLabel, dbfAxisName(2)},
    };
    for (const auto& field : fields) {
        std::string text;
        dialog.GetDlgItem(field.id)->GetWindowText(text);
        EXPECT_EQ(text, field.shown) << field.id;
    }
    const std::string across = dbfAxisName(0);
    // With equal axis names, swapped labels would pass the loop above.
    EXPECT_NE(across, dbfAxisName(1));
    // A new point takes a plain name: the suffix characters are refused.
    CWnd* name = dialog.GetDlgItem(InsertDlg::kName);
    // The field still holds C7, which would otherwise mix with the typed characters.
    name->SetWindowText("");
    uiTypeText(name, "P12!");
    std::string typed;
    name->GetWindowText(typed);
    EXPECT_EQ(typed, "P12");
    dialog.DestroyWindow();
}

TEST_F(InsertPointDialog, OkKeepsTheCoordinatesLeftAloneToFullPrecisionAndListsThePoint) {
    SURVCOORD rec = Proposal();
    // Copied before the run, because the dialog writes its answers into rec.
    const SURVCOORD proposed = rec;
    ASSERT_EQ(Run(rec, "type 1004 7.25; press 1"), IDOK);
    EXPECT_STREQ(rec.name, "C7");
    // Exact comparison on purpose: a value read back from the field's text would be -1234.568, not
    // -1234.56789012.
    EXPECT_EQ(rec.y, proposed.y);
    EXPECT_EQ(rec.x, proposed.x);
    EXPECT_EQ(rec.z, 7.25);
    // The window is not north-east: across first, then up.
    ASSERT_EQ(m_cad->gsIsNorthEast(), 0);
    ASSERT_EQ(ReportLines().size(), 1u);
    EXPECT_EQ(ReportLines()[0], "  New Point: C7                  -1234.568       2345.679      7.250  1");
}

TEST_F(InsertPointDialog, TheAnswersReplaceTheProposalAndTheMarksAreDropped) {
    SURVCOORD rec = Proposal();
    // If the mark survived, the surface chosen below would come back as 0x4003 instead of 3.
    rec.surface = 0x4000 | 1;
    const std::string steps =
        "type 1001 ABCDEFGHIJKLMNOPQRS; type 1002 -1234.5; type 1003 2345.679; select 1005 " +
        std::string(dbfSurfaceName(3)) + "; press 1";
    ASSERT_EQ(Run(rec, steps), IDOK);
    // Nineteen letters are typed and the first sixteen are kept.
    EXPECT_STREQ(rec.name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(rec.y, -1234.5);
    // Typed as shown: the stored value stays.
    EXPECT_EQ(rec.x, 2345.6789012345);
    EXPECT_EQ(rec.surface, 3);
}

TEST_F(InsertPointDialog, CloseOrARefusedSurfaceLeavesTheRecordAsProposed) {
    dbfSetSurfaceStatus(4, 0, 0);
    // The second case depends on this: its queued No answers the question about activating the
    // surface.
    ASSERT_EQ(dbfActiveSurface(4), 0);
    struct {
        const char* what;
        std::string steps;
        int declined;  // the activation question's answer, 0 none
    } cases[] = {
        {"close", "type 1001 Q1; type 1002 5; press 2", 0},
        {"inactive surface",
         "type 1001 Q1; select 1005 " + std::string(dbfSurfaceName(4)) + "; press 1; press 2", IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        SURVCOORD rec = Proposal();
        // The dialog's answer is queued ahead of the question's, since the question comes up only
        // while the steps run. In the second case press 1 raises it, No keeps the dialog open, and
        // press 2 then closes it with IDCANCEL.
        uiQueueAnswer(IDCANCEL, c.steps);
        if (c.declined != 0)
            uiQueueAnswer(c.declined);
        CInsertPointDlg dialog(m_frame.get(), &rec);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        const SURVCOORD proposed = Proposal();
        EXPECT_STREQ(rec.name, proposed.name);
        EXPECT_EQ(rec.y, proposed.y);
        EXPECT_EQ(rec.x, proposed.x);
        EXPECT_EQ(rec.z, proposed.z);
        EXPECT_EQ(rec.surface, proposed.surface);
        EXPECT_TRUE(ReportLines().empty());
    }
}
