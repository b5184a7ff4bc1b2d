// The pipe long section's ground line dialog through its runner: it opens
// on the stored lines with line 1 shown on the ground layer and pen, and OK
// stores every line, the ground pen and the pens; Cancel stores nothing.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/defaults.h"
#include "runners/pipe_runners.h"
#include "vazuv_fixture.h"

namespace {

std::string StoredLine(int n) {
    char key[16];
    std::snprintf(key, sizeof key, "Line%d", n);
    char text[64] = "";
    coreGetJobDefault("PipeLines", key, "", text, sizeof text);
    return text;
}

}  // namespace

class PipeGroundDialog : public VazuvTest {};

TEST_F(PipeGroundDialog, OkStoresEveryLineAndTheGroundPenLineOneAlwaysShownOnTheGroundLayer) {
    coreSetJobDefault("PipeLines", "Line1", "0,9,6");
    coreSetJobDefault("PipeLines", "Line2", "1,7,3");
    coreSetJobDefault("PipeLines", "Line3", "0,2,-5");
    PipeValues& v = roadModules().pipe;
    v.pens = {2, 11, 12};
    v.groundLayer = 2;
    uiQueueAnswer(IDOK, "uncheck 1345; check 1299; select 1351 Layer 7; check 1352");
    ASSERT_EQ(DisplayPipeGroundDlg(), 1);
    // Line 1 came up checked on the ground layer with the ground pen; line 3's
    // negative layer showed as its magnitude.
    EXPECT_EQ(StoredLine(1), "1,11,2");
    EXPECT_EQ(StoredLine(2), "0,7,3");
    EXPECT_EQ(StoredLine(3), "1,2,5");
    EXPECT_EQ(StoredLine(4), "1,1,7");
    char pens[64] = "";
    coreGetDefault("Vazuv", "PipePens", "", pens, sizeof pens);
    EXPECT_STREQ(pens, "2,11,12");
    EXPECT_EQ(v.lines[3].layer, 7);
    EXPECT_EQ(v.lines[1].shown, 0);
}

TEST_F(PipeGroundDialog, CancelStoresNothingAndHelpOpensItsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Pipe_Ground_Line_Details_Dialog.htm") << "<html></html>";
    coreSetJobDefault("PipeLines", "Line2", "1,7,3");
    uiQueueAnswer(IDCANCEL, "uncheck 1345; press 9");
    EXPECT_EQ(DisplayPipeGroundDlg(), 0);
    EXPECT_EQ(StoredLine(2), "1,7,3");
    EXPECT_EQ(StoredLine(1), "");
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Pipe_Ground_Line_Details_Dialog.htm");
}
