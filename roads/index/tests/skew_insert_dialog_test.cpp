// "Graphical Chainage Insert" through its runner with queued answers: what
// it gives back and stores on OK, in normal and pipe mode, and the
// controls each mode shows.

#include <memory>
#include <string>

#include "alignment_dialog_fixture.h"
#include "database/points/surfaces.h"
#include "runners/section_runners.h"
#include "shell/graphical_insert_chg_dlg.h"

namespace {
// Drives the dialog two ways. The first two tests queue a button and an edit script, call
// DisplayGraphicalInsertChgDlg and compare its return value, the result it fills in and the stored
// job defaults; the third creates the dialog unrun and inspects its controls. The answers must be
// queued before the runner is called, because the dialog takes them while it runs. Surface 1 and
// the two pipe databases set up in the fixture are what the dialog starts from.
constexpr char kSurfaceActiveShown = 0x03;
}  // namespace

class SkewInsertDialog : public AlignmentDialogTest {
protected:
    using D = CGraphicalInsertChgDlg;
    // Surface 1 is made active because OK on an inactive base surface first asks to activate it.
    // Each pipe database is stored as "name,file", and the name is what the dialog lists.
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        dbfSetSurfaceStatus(1, kSurfaceActiveShown, 0);
        coreSetJobDefault("PipeDatabase", "Line1", "Gas,gas.dbf");
        coreSetJobDefault("PipeDatabase", "Line2", "Water,mains.dbf");
    }
    void TearDown() override {
        for (const char* key : {"BaseSurf", "StoreSurf"})
            coreDeleteJobItem("Terrain", key);
        coreDeleteJobItem("Vazuv", "InsertChainage");
        coreDeleteJobItem("PipeDatabase", "Line1");
        coreDeleteJobItem("PipeDatabase", "Line2");
        AlignmentDialogTest::TearDown();
    }
    // Ownership passes to m_dialog before Create, so the reference is taken first to keep the
    // derived type at hand. A second call puts its dialog in place of the earlier one.
    D& OpenInMode(int pipeMode) {
        auto dialog = std::make_unique<D>(pipeMode, &Frame());
        D& shown = *dialog;
        m_dialog = std::move(dialog);
        EXPECT_TRUE(shown.Create(&Frame()));
        return shown;
    }
};

// InsertChainage is "flag,angle": flag 0 uses the typed angle, flag 1 has it indicated, which
// comes back as 360 while the stored angle stays 25. In pipe mode the result is the database's
// number counted from 1, so Water gives 2, and InsertChainage is left alone.
TEST_F(SkewInsertDialog, OkGivesTheAngleOrThePipeDatabaseAndStoresTheChoices) {
    const struct {
        const char* name;
        int pipeMode;
        const char* script;
        int result;
        const char* insertChainage;
    } cases[] = {
        {"the typed angle as it opens", 0, "", 25, "0,25"},
        {"another angle typed", 0, "type 1874 -40", -40, "0,-40"},
        {"the angle to be indicated", 0, "check 1873", 360, "1,25"},
        {"the first pipe database as it opens", 1, "", 1, "0,25"},
        {"the second pipe database", 1, "select 1952 Water", 2, "0,25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetJobDefault("Vazuv", "InsertChainage", "0,25");
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 4);
        uiClearAnswers();
        // The layer choice is appended to each case's script, giving for example "type 1874 -40;
        // select 1870 Layer 6"; an empty script gets no separator.
        uiQueueAnswer(IDOK, std::string(c.script) + (c.script[0] ? "; " : "") + "select 1870 Layer 6");
        int result = -1;
        EXPECT_EQ(DisplayGraphicalInsertChgDlg(c.pipeMode, result), 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Job("Vazuv", "InsertChainage"), c.insertChainage);
        EXPECT_EQ(Job("Terrain", "StoreSurf"), "6");
        EXPECT_EQ(Job("Terrain", "BaseSurf"), "1");
        EXPECT_EQ(roadModules().section.storeLayer, 6);
        EXPECT_EQ(roadModules().section.batterLayer, 4);
        coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
    }
}

// The script switches to the indicated angle before leaving, so a wrongly stored choice would show
// as "1,25". The result keeps its starting -1.
TEST_F(SkewInsertDialog, CancelAndARefusedSurfaceGiveNothingAndStoreNothing) {
    coreSetJobDefault("Vazuv", "InsertChainage", "0,25");
    uiQueueAnswer(IDCANCEL, "check 1873");
    int result = -1;
    EXPECT_EQ(DisplayGraphicalInsertChgDlg(0, result), 0);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Job("Vazuv", "InsertChainage"), "0,25");

    // An inactive surface not made active: OK keeps the dialog open until
    // Cancel.
    dbfSetSurfaceStatus(1, 0, 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1873");
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(DisplayGraphicalInsertChgDlg(0, result), 0);
    // Guards front(), and expects at least the activation question and the dialog itself on
    // record.
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords().front().caption, "Activate");
    EXPECT_EQ(Job("Vazuv", "InsertChainage"), "0,25");
}

// The stored "1,30" opens with the angle to be indicated: the typed field is disabled but still
// filled with 30.
TEST_F(SkewInsertDialog, EachModeShowsItsOwnControls) {
    coreSetJobDefault("Vazuv", "InsertChainage", "1,30");
    OpenInMode(0);
    std::string caption;
    m_dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Graphical Chainage Insert");
    EXPECT_TRUE(Checked(D::kIndicatedAngle));
    EXPECT_FALSE(Enabled(D::kAngle));
    EXPECT_EQ(Text(D::kAngle), "30");
    EXPECT_FALSE(Visible(D::kPipeDatabase));
    EXPECT_FALSE(Visible(D::kPipeLabel));
    // Both marks are set by hand so that they agree before the click, which is what enables the
    // angle field.
    m_dialog->CheckDlgButton(D::kTypedAngle, BST_CHECKED);
    m_dialog->CheckDlgButton(D::kIndicatedAngle, BST_UNCHECKED);
    Click(D::kTypedAngle);
    EXPECT_TRUE(Enabled(D::kAngle));

    OpenInMode(1);
    m_dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Generate Skew sections from PipeDB");
    for (const int id : {D::kAngleGroup, D::kTypedAngle, D::kIndicatedAngle, D::kAngle})
        EXPECT_FALSE(Visible(id)) << id;
    EXPECT_TRUE(Visible(D::kPipeDatabase));
    EXPECT_EQ(Text(D::kPipeDatabase), "Gas");
}
