// The batter and insertion dialogs opened over the frame: their captions,
// their tool tips and help pages as the user asks for them, the state they
// open in, and the batch insertion's layer list open only while its box is
// ticked.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "index/batter_adjust_dlg.h"
#include "index/batter_details_dlg.h"
#include "index/chainage_batch_insert_dlg.h"
#include "index/chainage_entry_dlgs.h"
#include "vazuv_fixture.h"

namespace {

// Holds a maker instead of a dialog, so that each dialog is built only when its turn in the loop
// comes. The tips pair a control's id with the text expected for it.
struct UpdateDialogCase {
    std::function<std::unique_ptr<CDialog>(CWnd*)> make;
    const char* caption;
    const char* help;
    std::vector<std::pair<int, const char*>> tips;
};

// Gives the dialog back as its base class, so that makers of different dialog types fit the one
// function type in the table.
template <class Dialog>
std::unique_ptr<CDialog> MakeUpdateDialog(CWnd* parent) {
    return std::make_unique<Dialog>(parent);
}

}  // namespace

class IndexUpdateDialogs : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        // Set after the base SetUp, so that nothing done there can replace the value.
        roadState().toolTips = 1;
        uiClearAnswers();
    }
};

TEST_F(IndexUpdateDialogs, CaptionsTipsAndHelpPages) {
    // Shared by 1164 and 1167, the first and last of the four slope boxes, which are expected to
    // show the same tip.
    const char* slopes = "Select any combination of the batter slopes to be processed";
    const std::vector<UpdateDialogCase> cases{
        {MakeUpdateDialog<CIXBatterDetailsDlg>,
         "Chainage Range Details",
         "Vazuv/Dialogs/Batter_Details_Dialog.htm",
         {{1019, "Enter the first chainage of the chainages range to process"},
          {1020, "Enter the last chainage of the chainages range to process"},
          {1028, "Select the layer from which batters should be extracted"},
          {1169, "Check this option to have the current section limits stored as minimum offsets"}}},
        {MakeUpdateDialog<CIXBatterAdjustDlg>,
         "Layer Batter Adjustment",
         "Vazuv/Dialogs/Layer_Batter_Adjustment_Dialog.htm",
         {{1164, slopes},
          {1167, slopes},
          {1444, "Select this to Add the value to the batter slope"},
          {1445, "Select this to multiply the value with the batter slope"},
          {1072, "Enter the value with which batter slopes should be adjusted"}}},
        {MakeUpdateDialog<CIXBatchInsertDlg>,
         "Chainage Range Insertion",
         "Vazuv/Dialogs/Chainage_Range_Insertion_Dialog.htm",
         {{1019, "Enter the first chainage of the range of chainages to insert"},
          {1020, "Enter the last chainage of the range of chainages to insert"},
          {1122, "Enter the interval at which chainages should be generated"},
          {1161, "Check this option to have the chainage elevation interpolated from a specified layer"},
          {1028, "Specify the layer to interpolate elevations from"}}},
        {MakeUpdateDialog<CIXInsertDetailsDlg>,
         "Chainage Insertion",
         "Vazuv/Dialogs/Chainage_Insertion_Dialog.htm",
         {{1171, "Enter the chainage to insert"}}},
        {MakeUpdateDialog<CIXDeleteDetailsDlg>,
         "Chainage Deletion",
         "Vazuv/Dialogs/Chainage_Deletion_Dialog.htm",
         {{1171, "Enter the chainage to delete"}}},
    };
    for (const UpdateDialogCase& c : cases) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<CDialog> dialog = c.make(m_frame.get());
        ASSERT_TRUE(dialog->Create(m_frame.get()));
        std::string caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        // A wrong tip is reported with its control's id and the loop goes on, so one run lists all
        // the wrong tips of a dialog.
        for (const auto& [id, tip] : c.tips)
            EXPECT_EQ(AskedToolTip(*dialog, id), tip) << id;
        // The page is shown only where the help holds it.
        const std::filesystem::path page = m_program / "Tevan6" / c.help;
        // Makes the folders on the first pass; on later passes they are there already, which is no
        // error.
        std::filesystem::create_directories(page.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the page is complete
        // on disk before help is asked for.
        std::ofstream(page) << "<html></html>";
        uiClearAnswers();
        // Sends what a click on the Help button would send. SendMessage returns only after the
        // dialog has handled it, so the next line can look at the result at once.
        dialog->SendMessage(WM_COMMAND, MAKELONG(IDHELP, BN_CLICKED), 0);
        EXPECT_EQ(tHelpOpened(), c.help);
        // The window goes before the dialog object, which the unique_ptr deletes at the end of the
        // pass.
        dialog->DestroyWindow();
    }
}

TEST_F(IndexUpdateDialogs, OpeningStatesAndTheInsertionsLayerList) {
    CIXBatterAdjustDlg adjust(m_frame.get());
    ASSERT_TRUE(adjust.Create(m_frame.get()));
    // No slope is chosen at first, and of the pair 1444 (add) and 1445 (multiply) the second is
    // set. With the value -1.000 checked below, the opening choice is thus to turn the sign of
    // whichever slopes the user ticks.
    for (int id : {1164, 1165, 1166, 1167, 1444})
        EXPECT_EQ(adjust.IsDlgButtonChecked(id), BST_UNCHECKED) << id;
    EXPECT_EQ(adjust.IsDlgButtonChecked(1445), BST_CHECKED);
    std::string value;
    adjust.GetDlgItemText(1072, value);
    EXPECT_EQ(value, "-1.000");
    adjust.DestroyWindow();

    CIXBatchInsertDlg insert(m_frame.get());
    ASSERT_TRUE(insert.Create(m_frame.get()));
    // Checked before any click, so the list must be closed by the dialog's opening and not by the
    // box's handler.
    EXPECT_FALSE(insert.GetDlgItem(1028)->IsWindowEnabled());
    // Ticked comes first because the list starts closed: the first pass shows that the handler
    // opens it, the second that it closes it again.
    for (const bool ticked : {true, false}) {
        // CheckDlgButton changes the box without notifying the dialog, so the click has to be sent
        // separately for the handler to run.
        insert.CheckDlgButton(1161, ticked ? BST_CHECKED : BST_UNCHECKED);
        insert.SendMessage(WM_COMMAND, MAKELONG(1161, BN_CLICKED), 0);
        EXPECT_EQ(insert.GetDlgItem(1028)->IsWindowEnabled() != FALSE, ticked);
    }
    insert.DestroyWindow();
}
