// TERRAINLINESFROMCAD: the CAD lines of every layer or of one visible layer
// made points and lines, ends within 0.01 sharing a point, heights from the
// interpolation surface, the settings dialog and its job key.

#include <string>
#include <vector>

#include "cad_drawing_fixture.h"
#include "cad_lines_to_dtm_dlg.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "terrain/cad_to_dtm.h"

namespace {

// Draws lines in the CAD window, runs the conversion with a scripted settings dialog, and checks
// the points, lines, report counts and job key it leaves. Run queues the script before Start,
// because the dialog opens and closes within the command. The chosen settings live in an object
// shared across tests and are saved to the Cadlines key, whose text the tests compare whole. Lines
// are compared by position, since the points made in one run share a name.
class CadLinesToDtm : public CadDrawingTest {
protected:
    // The settings object outlasts the test, so it goes back to its defaults or this test's
    // choices would carry over.
    void TearDown() override {
        terrainCadLinesSettings() = {};
        CadDrawingTest::TearDown();
    }
    static std::string JobKey() {
        char value[128] = {};
        coreGetJobDefault("Mapping", "Cadlines", "NULL", value, sizeof value);
        return value;
    }
    // The script acts on the dialog's controls by number before OK is pressed; an empty one
    // accepts the dialog as it opens. Answers left from an earlier run are dropped first, or they
    // could be taken in place of this one.
    void Run(const std::string& script) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        Start(terrainMappingLinesFromCad);
    }
    // The report's last three lines: the counts.
    std::vector<std::string> Counts() const {
        // A shorter report comes back whole, which keeps end() - 3 from reaching before the start.
        const std::vector<std::string> lines = ReportLines();
        return lines.size() < 3 ? lines : std::vector<std::string>(lines.end() - 3, lines.end());
    }
    static std::vector<std::string> CountLines(int unique, int processed, int ignored) {
        return {"  " + std::to_string(unique) + " unique points added.",
                "  " + std::to_string(processed) + " total lines processed.",
                "  " + std::to_string(ignored) + " lines ignored."};
    }
    // Two lines meeting within 0.01 on layer 0, one on a hidden layer, one
    // on a visible one.
    void Drawing() {
        const short hidden = Layer("Hidden", false);
        const short kerbs = Layer("Kerbs");
        CadLine(1100, 2100, 1150, 2100);
        // Starts 0.0072 from the end of the line before, so the two share a point, which keeps the
        // first line's position 1150,2100. The eight ends in the drawing then make 7 points.
        CadLine(1150.006, 2100.004, 1150, 2150);
        CadLine(1200, 2100, 1250, 2120, hidden);
        CadLine(1100, 2200, 1120, 2210, kerbs);
    }
};

TEST_F(CadLinesToDtm, LinesOfEveryLayerOrOfOneBecomeLinesBetweenSharedPoints) {
    Drawing();
    // In the second case 1402 asks for one visible layer and 1403 picks it. Lines on the other
    // layers are not counted as ignored there: 1 processed, 0 ignored.
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> points, lines, counts;
        std::string layer;
    } cases[] = {
        {"every layer, hidden ones too",
         "",
         {"C1 1100.000 2100.000 0.000 1", "C1 1100.000 2200.000 0.000 1", "C1 1120.000 2210.000 0.000 1",
          "C1 1150.000 2100.000 0.000 1", "C1 1150.000 2150.000 0.000 1", "C1 1200.000 2100.000 0.000 1",
          "C1 1250.000 2120.000 0.000 1"},
         {"1100.000 2100.000 - 1150.000 2100.000 B", "1100.000 2200.000 - 1120.000 2210.000 B",
          "1150.000 2100.000 - 1150.000 2150.000 B", "1200.000 2100.000 - 1250.000 2120.000 B"},
         CountLines(7, 4, 0),
         "  Source CAD layer    = *All*"},
        {"one visible layer, feature lines, named",
         "check 1402; select 1403 KERBS; check 1408; type 1406 K7",
         {"K7 1100.000 2200.000 0.000 1", "K7 1120.000 2210.000 0.000 1"},
         {"1100.000 2200.000 - 1120.000 2210.000 F"},
         CountLines(2, 1, 0),
         "  Source CAD layer    = KERBS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The drawing stays for both cases, but the points must go, or the second case would join
        // its ends to the first one's. Their lines go with them, being kept in the points'
        // records.
        RemoveAllPoints();
        Run(c.script);
        EXPECT_EQ(PointRecords(), c.points);
        EXPECT_EQ(LineRecords(), c.lines);
        EXPECT_EQ(Counts(), c.counts);
        const std::vector<std::string> report = ReportLines();
        EXPECT_NE(std::find(report.begin(), report.end(), c.layer), report.end());
    }
}

// OLD is 0.005 from the first line's start and on the destination surface, so it is reused with
// its own position and height 7. ELSE is 0.002 from the other end but on surface 2, so a new C1 is
// made beside it. The short second line has both ends on OLD; it makes nothing yet counts as
// processed, not ignored.
TEST_F(CadLinesToDtm, AnEndJoinsAPointOfTheDestinationSurfaceOnly) {
    dbfSetSurfaceStatus(2, 0x03, 0);
    Point("OLD", 1100.004, 2100.003, 7, 1);
    Point("ELSE", 1150.002, 2100, 9, 2);
    CadLine(1100, 2100, 1150, 2100);
    // Both ends within 0.01 of one point: no point and no line.
    CadLine(1100.001, 2100.001, 1100.008, 2100.002);
    Run("");
    EXPECT_EQ(PointRecords(),
              (std::vector<std::string>{"C1 1150.000 2100.000 0.000 1", "ELSE 1150.002 2100.000 9.000 2",
                                        "OLD 1100.004 2100.003 7.000 1"}));
    EXPECT_EQ(LineRecords(), std::vector<std::string>{"1100.004 2100.003 - 1150.000 2100.000 B"});
    EXPECT_EQ(Counts(), CountLines(1, 2, 0));
}

TEST_F(CadLinesToDtm, HeightsComeFromTheInterpolationSurface) {
    dbfSetSurfaceStatus(2, 0x03, 0);
    // A plane z = 10 + 0.1 h' + 0.2 v' over a triangle round the line.
    const auto z = [](double h, double v) { return 10 + 0.1 * (h - 1000) + 0.2 * (v - 2000); };
    // Both ends of the CAD line are inside the triangle, whose long side runs along h + v = 3150
    // (the ends give 3100 and 3130). The heights expected are 10 + 5 + 10 = 25 and 10 + 7 + 12 =
    // 29.
    const unsigned a = Point("T1", 1030, 2030, z(1030, 2030), 2);
    const unsigned b = Point("T2", 1120, 2030, z(1120, 2030), 2);
    const unsigned c = Point("T3", 1030, 2120, z(1030, 2120), 2);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    CadLine(1050, 2050, 1070, 2060);
    Run("select 1404 " + std::string(dbfSurfaceName(2)));
    for (const auto& [h, v] : {std::pair{1050.0, 2050.0}, std::pair{1070.0, 2060.0}}) {
        SURVCOORD rec{};
        ASSERT_TRUE(PointAt(h, v, rec)) << h << "," << v;
        EXPECT_NEAR(rec.z, z(h, v), 1e-6);
        EXPECT_EQ(rec.surface & 0xFF, 1);
    }
    EXPECT_EQ(JobKey(), "0,0,1,C1,0,2");
}

TEST_F(CadLinesToDtm, ADrawingWithoutLinesReportsNoughtsAndCancelDoesNothing) {
    Run("");
    EXPECT_EQ(Counts(), CountLines(0, 0, 0));
    CadLine(1100, 2100, 1150, 2100);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Start(terrainMappingLinesFromCad);
    EXPECT_EQ(PointCount(), 0);
    // Still what the first run's OK saved; Cancel leaves it alone.
    EXPECT_EQ(JobKey(), "0,0,1,C1,0,1");
}

TEST_F(CadLinesToDtm, OneLayerWithNoneShownIsRefusedBeforeAnythingIsMade) {
    char name[64] = {};
    short visibility = 0, lock = 0, lineType = 0;
    long pen = 0;
    float width = 0, magnification = 0, second = 0;
    m_cad->gsGetLayerDefIndex(0, name, &visibility, &lock, &pen, &lineType, &width, &magnification, &second);
    // Written back with the visibility alone changed to 0, which leaves no layer to offer.
    m_cad->gsSetLayerDefIndex(0, name, 0, lock, pen, lineType, width, magnification, second);
    CadLine(1100, 2100, 1150, 2100);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1402");
    Start(terrainMappingLinesFromCad);
    const std::vector<ModalRecord>& shown = uiModalRecords();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "gsGetLayerDefIndex , index -1 out of range");
    EXPECT_EQ(shown[2].text, "Not a valid CAD layer name.\nAborting function.");
    EXPECT_EQ(PointCount(), 0);
    // The settings are saved although the run is refused, so the key holds the missing choice as
    // layer -1.
    EXPECT_EQ(JobKey(), "1,-1,1,C1,0,1");
}

TEST_F(CadLinesToDtm, TheDialogShowsTheJobsSettingsAndTheLayerListFollowsTheRadios) {
    const short hidden = Layer("Hidden", false);
    Layer("Kerbs");
    Layer("Walls");
    ASSERT_EQ(hidden, 1);
    coreSetJobDefault("Mapping", "Cadlines", "1,3,0,W9,1,0");
    coreSetJobDefaultInt("Terrain", "WorkSurf", 1);
    CadLinesSettings settings;
    settings.layerMode = 1;
    settings.layer = 3;
    CLinesFromCadDlg dialog(m_frame.get(), settings);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    CComboBox* layers = static_cast<CComboBox*>(dialog.GetDlgItem(CLinesFromCadDlg::kLayer));
    // Layers 0, 2 and 3 are listed, so a list position is not a layer number: WALLS is layer 3 but
    // sits at position 2.
    ASSERT_EQ(layers->GetCount(), 3);  // the hidden layer is not offered
    std::string shown;
    layers->GetLBText(layers->GetCurSel(), shown);
    EXPECT_EQ(shown, "WALLS");  // the window keeps layer names in capitals
    EXPECT_TRUE(layers->IsWindowEnabled());
    // CheckDlgButton neither clears the other radio nor notifies the dialog, so both are set here
    // and the click is sent by hand.
    dialog.CheckDlgButton(CLinesFromCadDlg::kVisibleLayer, BST_UNCHECKED);
    dialog.CheckDlgButton(CLinesFromCadDlg::kAllLayers, BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKELONG(CLinesFromCadDlg::kAllLayers, BN_CLICKED), 0);
    EXPECT_FALSE(layers->IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_EQ(settings.destination, 1);  // the job's work surface for none

    // The runner reads the key; OK writes what the dialog shows.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1403 KERBS");
    ASSERT_EQ(terrainLinesFromCadDialog(), 1);
    // From 1,3,0,W9,1,0: KERBS is layer 2, and the two surfaces of 0 have become 1.
    EXPECT_EQ(JobKey(), "1,2,1,W9,1,1");
}

TEST_F(CadLinesToDtm, AnInvalidSurfaceKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    for (const int id : {CLinesFromCadDlg::kStore, CLinesFromCadDlg::kInterpolate}) {
        SCOPED_TRACE(id);
        uiClearAnswers();
        // Three answers for two windows: OK is held up by surface 7, No answers the question about
        // it, and Cancel closes the dialog that is still open, so nothing is saved.
        uiQueueAnswer(IDOK, "select " + std::to_string(id) + " " + dbfSurfaceName(7));
        uiQueueAnswer(IDNO);  // not activated
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainLinesFromCadDialog(), 0);
        EXPECT_EQ(JobKey(), "NULL");
    }
}

}  // namespace
