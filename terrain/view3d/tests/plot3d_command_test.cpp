// TERRAIN3DPLOT's run: the new window set up by its macro lines, in order,
// the plot on the chosen layer, and each refusal with its message before
// anything is drawn; Escape keeps what was drawn and leaves the arrow out.

#include <gtest/gtest.h>

#include "cad/base/cad_library.h"
#include "cad/macro/command_history.h"
#include "escape_when.h"
#include "plot3d_fixture.h"

namespace {

// Runs the 3D plot command on small grid files written for each test and reads back the window,
// the lines, the messages and the macro history it leaves. A test writes the grid and the settings
// first, then queues the dialog's answers, since the command takes them while it runs. The Escape
// and closing tests plot once undisturbed to get a full line count, then plot again with an
// interruption timed by the status line and compare the two.
class Plot3DCommand : public Plot3DTest {
protected:
    // Sheets of 200 m at 5 m, across by rows, heights rising with x.
    void Sheets(int across, int rows, int blocks = -1) {
        std::vector<Plot3DSheet> sheets;
        // Row by row, the across position running fastest. Two across and one row give sheets at
        // 1200 and 1400, both at 2000, inside extents of 1000 to 1400 and 2000 to 2200; the
        // extents must grow with the counts to match the sheets.
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < across; ++j)
                sheets.push_back(
                    Sheet(1200 + 200 * j, 2000 + 200 * i, [](int, int b) { return 4 + 0.1 * b; }));
        WriteGrid(sheets, across, 5, 90, {1000.0 + 200 * across, 1000, 2000, 2000.0 + 200 * rows}, 0, blocks);
    }
    // The newest lines of the CAD library's command history, oldest first.
    static std::vector<std::string> NewestCommands(int count) {
        std::vector<std::string> lines;
        tCommandHistory& history = cadCommandHistory();
        // Reading starts again from the newest line; without this a second call would go on from
        // where the last one stopped.
        history.ResetReadPosition();
        std::string line;
        // The history gives the newest line first, so each older one goes in at the front. With
        // fewer lines than asked for, the result is simply shorter.
        while (static_cast<int>(lines.size()) < count && history.ReadNext(line))
            lines.insert(lines.begin(), line);
        return lines;
    }
};

TEST_F(Plot3DCommand, TheNewWindowIsSetUpForItsSheetAndThePlotGoesOntoTheLayerChosen) {
    Sheets(1, 1);
    m_cad->gsAddLayer("TERRAIN3D");
    // Set to a value the test can recognise, as the run must leave it alone.
    terrain3DPlotSheetSize() = 3;
    Settings(kPlot3DTopo, 225, 30, 2, 0, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 10210 TERRAIN3D");
    terrain3DPlot();
    ASSERT_NE(Plotted(), nullptr);
    EXPECT_EQ(NewestCommands(6), (std::vector<std::string>{
                                     "#SETPORTRAIT 0", "#UNITS 0 \"\"", "#SETAREAUNITS 6 \"sq mm\" 1",
                                     "#CHGCOORD \"C\"", "#NEWSCALE 13 1 [0,0]", "#NEWLAYER \"TERRAIN3D\""}));
    const int layer = Plotted()->gsGetLayerIndexFromName("TERRAIN3D");
    ASSERT_GT(layer, 0);
    const std::vector<Plot3DLine> lines = Lines();
    // An empty plot would pass the loop below without checking a line.
    ASSERT_FALSE(lines.empty());
    for (const Plot3DLine& line : lines)
        ASSERT_EQ(line.layer, layer);
    EXPECT_STREQ(terrainFamilies().plot3D.layer, "TERRAIN3D");
    EXPECT_EQ(Stored("3DPlot", "Layer"), "TERRAIN3D");
    EXPECT_EQ(terrain3DPlotSheetSize(), 3) << "kept for the next plot";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Plot3DCommand, AStoredLayerNameIsQuotedSafelyAndFoundAsTheDrawingNamedIt) {
    Sheets(1, 1);
    Settings(kPlot3DTopo, 225, 30, 2, 0, 1);
    coreSetJobDefault("3DPlot", "Layer", "Plot \"3D\" #ZOOMALL");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 10210 no such layer");  // none chosen: the stored name stays
    terrain3DPlot();
    ASSERT_NE(Plotted(), nullptr);
    // The quotes stay inside the name and run nothing after it.
    EXPECT_EQ(NewestCommands(1), (std::vector<std::string>{"#NEWLAYER \"Plot \\?3D\\? #ZOOMALL\""}));
    // The drawing's own form of the name is in capitals, with each quote, blank and hash turned
    // into an underscore: the quote, blank and hash before ZOOMALL give three. The plot has to
    // look the layer up under this form, not the stored one.
    const int layer = Plotted()->gsGetLayerIndexFromName("PLOT__3D___ZOOMALL");
    ASSERT_GT(layer, 0);
    const std::vector<Plot3DLine> lines = Lines();
    ASSERT_FALSE(lines.empty());
    for (const Plot3DLine& line : lines)
        ASSERT_EQ(line.layer, layer);
}

TEST_F(Plot3DCommand, EachRefusalHasItsMessageAndDrawsNothing) {
    // The window column tells whether the refusal comes before or after the output window is made:
    // a bad interval or extent is caught before it, too many sheets or a missing one after it.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> messages;
        bool window;
    } cases[] = {
        {"no grid file",
         [] {},
         {"This function requires that you first perform the DTM Grid Volumes function\nso as to create a "
          "project "
          ".GRD file.",
          "Unable to read grid file header - have you run DTM Volumes ?"},
         false},
        {"a two-surface grid",
         [this] {
             WriteGrid({Sheet(1200, 2000, [](int, int) { return 1.0; })}, 1, 5, 90, {1200, 1000, 2000, 2200},
                       1);
         },
         {"DTM type is not a Surface DTM"},
         false},
        {"no window made",
         [this] {
             Sheets(1, 1);
             m_plotFrame.canMake = false;
         },
         {"Unable to create output CAD window"},
         false},
        {"21 sheets across",
         [this] { Sheets(21, 1); },
         {"Number of projected lines exceeds storage capacity"},
         true},
        {"21 rows of sheets",
         [this] { Sheets(1, 21); },
         {"Number of projected lines exceeds storage capacity"},
         true},
        {"a grid interval of 0",
         [this] {
             WriteGrid({Sheet(1200, 2000, [](int, int) { return 1.0; })}, 1, 0, 90, {1200, 1000, 2000, 2200});
         },
         {"Error reading grid file"},
         false},
        {"extents that are no number",
         [this] {
             WriteGrid({Sheet(1200, 2000, [](int, int) { return 1.0; })}, 1, 5, 90,
                       {std::nan(""), 1000, 2000, 2200});
         },
         {"Error reading grid file"},
         false},
        {"no sheets across",
         [this] {
             WriteGrid({Sheet(1200, 2000, [](int, int) { return 1.0; })}, 0, 5, 90, {1200, 1000, 2000, 2200});
         },
         {"Error reading grid file"},
         true},
        {"a sheet missing from the file", [this] { Sheets(2, 1, 3); }, {"Error reading grid file"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What one case leaves must not reach the next: the grid file goes, windows can be made
        // again and the list of those made is emptied. This comes before arrange, which may write
        // a new grid or forbid the window.
        std::filesystem::remove(m_jobs / "Site.grd");
        m_plotFrame.canMake = true;
        m_plotFrame.made.clear();
        c.arrange();
        Settings(kPlot3DTopo, 225, 30, 2, 0, 1);
        Run();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Plotted() != nullptr, c.window);
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(Plot3DCommand, CancelOrNoDatabaseStopsBeforeTheGrid) {
    Sheets(1, 1);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    terrain3DPlot();
    EXPECT_EQ(Plotted(), nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDNO);  // the open database is not saved
    dbfTerrainInit(0);
    // Cleared again so that the check below sees what the plot shows, not the question asked on
    // closing the database.
    uiClearAnswers();
    terrain3DPlot();
    EXPECT_TRUE(uiModalRecords().empty()) << "not even the dialog";
    EXPECT_EQ(Plotted(), nullptr);
}

TEST_F(Plot3DCommand, EscapeKeepsTheSheetsDrawnAndLeavesTheArrowOut) {
    Sheets(2, 2);
    Settings(kPlot3DTopo, 45, 30, 2, 0, 1, 0, 1, "1,2,3,4,5,6");
    Run();
    const std::size_t whole = Lines().size();
    // Pen 4 draws the arrow here. Seeing it in the full run gives its absence after Escape a
    // meaning.
    ASSERT_FALSE(InPen(Lines(), 4).empty()) << "the arrow, when not stopped";
    {
        // Sheet 1 is drawn first from the south; Escape as it shows.
        EscapeWhen escape(*this, Cad(), "Plotting Sheet 3");
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrain3DPlot();
        EXPECT_TRUE(escape.Pressed());
    }
    const std::vector<Plot3DLine> stopped = Lines();
    // Some lines but fewer than the full run: the stop came midway and what was drawn stayed.
    EXPECT_GT(stopped.size(), 0u);
    EXPECT_LT(stopped.size(), whole);
    EXPECT_TRUE(InPen(stopped, 4).empty());
    EXPECT_EQ(HelpLine().find("Plotting"), std::string::npos) << "the status cleared";
}

TEST_F(Plot3DCommand, EscapeInThePlotsOwnWindowStopsIt) {
    Sheets(2, 2);
    Settings(kPlot3DTopo, 45, 30, 2, 0, 1, 0, 1, "1,2,3,4,5,6");
    Run();
    const std::size_t whole = Lines().size();
    // The new window is the one the keys go to: Escape is pressed there.
    CCadWindow* pressedIn = nullptr;
    {
        // The first function says when to act, the second what to do then. The current view is
        // noted at that moment and compared with the plot's window afterwards.
        EscapeWhen escape([&] { return HelpLine().find("Plotting Sheet 3") != std::string::npos; },
                          [&] {
                              pressedIn = cadGetCurrentView();
                              pressedIn->SetAbortFlag(true);
                          });
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrain3DPlot();
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(pressedIn, Plotted());
    const std::vector<Plot3DLine> stopped = Lines();
    EXPECT_GT(stopped.size(), 0u);
    EXPECT_LT(stopped.size(), whole);
    EXPECT_TRUE(InPen(stopped, 4).empty()) << "no arrow after Escape";
}

TEST_F(Plot3DCommand, TheNewWindowIsNotClosedUnderThePlot) {
    Sheets(2, 2);
    Settings(kPlot3DTopo, 45, 30, 2, 0, 1, 0, 1, "1,2,3,4,5,6");
    Run();
    const std::size_t whole = Lines().size();
    // The user closes the new window as it draws, and would not save it.
    bool closed = true;
    {
        EscapeWhen close([&] { return HelpLine().find("Plotting Sheet 3") != std::string::npos; },
                         [&] {
                             uiQueueAnswer(IDNO);
                             // Asking to close has two effects checked below: it is refused while
                             // the plot is drawing, and it stops the plot early.
                             closed = !Plotted()->gsCanClose();
                         });
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrain3DPlot();
        EXPECT_TRUE(close.Pressed());
    }
    // Drops the queued No in case the refused closing did not use it.
    uiClearAnswers();
    EXPECT_FALSE(closed) << "the window stays while the plot draws into it";
    const std::vector<Plot3DLine> stopped = Lines();
    EXPECT_LT(stopped.size(), whole) << "closing it stops the plot";
    EXPECT_TRUE(InPen(stopped, 4).empty());
    EXPECT_FALSE(Plotted()->gsGetLoopFlag()) << "closable once the plot is done";
}

}  // namespace
