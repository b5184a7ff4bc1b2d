// The node listing, the manhole data and the invert levels through their
// commands on the real road and sheet.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "database/points/database_utilities.h"
#include "pipe_gen_command_fixture.h"
#include "database/roadwindow/road_event.h"
#include "pipes/pipe_invert_levels.h"
#include "pipes/pipe_longsection_hook.h"
#include "pipes/pipe_manhole_dlg.h"
#include "roads/road_pipes.h"

namespace {

class PipeListingCommands : public tPipeGenCommandTest {
protected:
    // The dialog has the frame as its parent, so it is destroyed before the base fixture tears
    // down.
    void TearDown() override {
        m_dialog.reset();
        tPipeGenCommandTest::TearDown();
    }
    // Opens the dialog without a modal loop, so a test can read its grid and send it messages. The
    // fixture owns it: the reference returned holds only until the next call or TearDown.
    CPipeManholeDlg& OpenManholes(std::vector<PIPE_NODE> manholes) {
        m_dialog = std::make_unique<CPipeManholeDlg>(&Frame(), std::move(manholes));
        EXPECT_TRUE(m_dialog->Create(&Frame()));
        return *m_dialog;
    }
    // Gives an empty string when nothing is stored under the name, which lets a test check that no
    // write took place.
    static std::string ManholeData(const char* name) {
        char value[160] = {};
        dbfGetRoadDefault("ManHole", name, "", value, sizeof value);
        return value;
    }
    std::unique_ptr<CPipeManholeDlg> m_dialog;
};

// Fields are name, chainage, invert in, invert out and type. A bend has 0.0 as invert out and its
// pipe leaves at the invert in; MH-A drops from 97.5 to 97.0, so the pipe after it starts lower.
const std::vector<PIPE_NODE> kPipeline{
    {"", 0.0, 98.0, 0.0, 0}, {"MH-A", 20.0, 97.5, 97.0, 1}, {"", 35.0, 96.0, 0.0, 0}, {"MH-B", 50.0, 95.5, 95.5, 1}};

}  // namespace

TEST_F(PipeListingCommands, ReviewListsTheNodesAndEndsWithAnEmptyLine) {
    Fill(kPipeline);
    roadPipeReviewAlignment();
    const std::vector<std::string> lines = Report();
    // Six heading lines, five for the nodes and the empty one. Four nodes make five lines because
    // MH-A's two inverts differ and take a line each, while MH-B's are equal.
    ASSERT_EQ(lines.size(), 6u + 5u + 1u);
    EXPECT_EQ(lines[0], "  Pipe Nodes");
    EXPECT_EQ(lines[6], "  0.000                         98.000");
    // The grade is (97.5 - 98.0) / 20 = -2.5 %, and the length runs along the slope: the root of
    // 20² + 0.5² is 20.006.
    EXPECT_EQ(lines[7], "  20.000     MH-A               97.500   -2.50000   20.006    20.006");
    EXPECT_EQ(lines[8], "                                97.000");
    EXPECT_EQ(lines[11], "");
}

TEST_F(PipeListingCommands, InvertLevelsListEachChainageWrittenToThePipeLayer) {
    Fill(kPipeline);
    roadPipeInvertLevels();
    const std::vector<std::string> lines = Report();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "  Invert Levels");
    EXPECT_EQ(lines[3], "  Chainage   Elevation");
    // MH-A is listed at its invert in, 97.500, but 30 is measured from its invert out: 97.0 - 10 /
    // 15 = 96.333. The bend at 35 gets a line of its own between the road's tens.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{"  0.000         98.000", "  10.000        97.750", "  20.000        97.500",
                                        "  30.000        96.333", "  35.000        96.000", "  40.000        95.833",
                                        "  50.000        95.500", ""}));
    // Reads the road itself, so the test covers what was written and not just what was listed.
    // From 96.0 at 35 to 95.5 at 50, chainage 40 lies 0.5 * 5 / 15 lower.
    ASSERT_EQ(dbfRoadOpen(), 1);
    const XSECTION at40 = SectionAt(40, kPipeLayer);
    ASSERT_EQ(at40.count, 1);
    EXPECT_NEAR(at40.points[0].elevation, 96.0 - 2.5 / 15, 1e-4);
    dbfRoadClose();
}

TEST_F(PipeListingCommands, ManholeDataNeedsRowsAndManholes) {
    // A single row opens nothing, even though it is a manhole; the two bends that follow are
    // enough rows and get the error instead.
    Fill({{"MH-A", 20.0, 97.5, 97.0, 1}});
    roadPipeManholeData();
    EXPECT_TRUE(uiModalRecords().empty());
    Fill({{"", 0.0, 98.0, 0.0, 0}, {"", 20.0, 97.0, 0.0, 0}});
    uiQueueAnswer(IDOK);
    roadPipeManholeData();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: No manholes in pipe data"}));
    uiClearAnswers();
    Fill(kPipeline);
    uiQueueAnswer(IDCANCEL);
    roadPipeManholeData();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Pipe Manhole Details");
}

// A stored diameter of 300 reads as millimetres; the cover is the road's
// ground at the manhole; OK after an edit writes every row back.
TEST_F(PipeListingCommands, ManholeGridShowsTheStoredDataAndWritesItBackWhenEdited) {
    dbfSetRoadDefault("ManHole", "MH-A", "1,300,0.225,12,1.5,-7");
    Control();
    CPipeManholeDlg& dialog = OpenManholes({kPipeline[1], kPipeline[3]});
    CGridWindow& grid = *dialog.Grid();
    EXPECT_EQ(grid.GetMaxRow(), 2);
    EXPECT_EQ(grid.GetMaxCol(), 8);
    EXPECT_EQ(grid.GetTextRC(1, 1), "MH-A");
    // Value c stands in column c + 2, after the name. The stored cover of 1 gives way to the
    // ground, 102.0, and the seventh value, absent from the stored text, shows as 0.
    const double shown[] = {102.0, 0.3, 0.225, 12.0, 1.5, -7.0, 0.0};
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(grid.GetNumberRC(1, c + 2), shown[c], 1e-9) << c;
    EXPECT_NEAR(grid.GetNumberRC(2, 2), 105.0, 1e-9);
    // Filling the grid must leave it unmodified, or OK would rewrite data that nobody edited.
    EXPECT_FALSE(grid.GetModifiedFlag());
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    // The text is unchanged to the character, still with 300 and six values, so OK without an edit
    // wrote nothing.
    EXPECT_EQ(ManholeData("MH-A"), "1,300,0.225,12,1.5,-7");

    // The next call replaces the dialog object, so neither dialog nor grid may be used after it.
    dialog.DestroyWindow();
    CPipeManholeDlg& again = OpenManholes({kPipeline[1], kPipeline[3]});
    again.Grid()->SetNumberRC(2, 5, 40.0);
    // OK writes only when the grid is marked as modified, so the mark is set explicitly after the
    // change made in code.
    again.Grid()->SetModifiedFlag(true);
    again.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    // Only MH-B was edited, yet MH-A is rewritten as well, now in the form the grid showed: ground
    // as cover, diameter in metres and seven values with three decimals.
    EXPECT_EQ(ManholeData("MH-A"), "102.000,0.300,0.225,12.000,1.500,-7.000,0.000");
    EXPECT_EQ(ManholeData("MH-B"), "105.000,0.000,0.000,40.000,0.000,0.000,0.000");
}

// The pipe view's menu runs the same commands: the listing (7), and Auto
// Lengths (117) with its dialog.
TEST_F(PipeListingCommands, ThePipeViewsMenuRunsTheListingAndTheGenerators) {
    Fill(kPipeline);
    EVENT review{};
    review.kind = kRoadKey;
    review.key = 7;
    PipeViewEvent(&review);
    const std::vector<std::string> lines = Report();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "  Pipe Nodes");
    // Cancel closes the dialog without generating; its caption is still recorded, which is how the
    // test knows which one opened.
    uiQueueAnswer(IDCANCEL);
    EVENT lengths = review;
    lengths.key = 117;
    PipeViewEvent(&lengths);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Auto Generate Details");
}

// An unnamed manhole keeps its numbers in their columns, and no data is
// written under an empty name.
TEST_F(PipeListingCommands, AnUnnamedManholeKeepsItsColumnsAndIsNotWritten) {
    Control();
    CPipeManholeDlg& dialog = OpenManholes({{"", 20.0, 97.5, 97.0, 1}});
    CGridWindow& grid = *dialog.Grid();
    EXPECT_EQ(grid.GetTextRC(1, 1), "");
    EXPECT_NEAR(grid.GetNumberRC(1, 2), 102.0, 1e-9);
    // Marked as modified so that OK does try to write; otherwise the empty result would say
    // nothing about the missing name.
    grid.SetModifiedFlag(true);
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(ManholeData(""), "");
}
