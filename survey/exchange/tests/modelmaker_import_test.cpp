// SURVEYIMPORTMODELMAKER as the menu runs it, headless, on model files made
// here: the point and triangle lines of every length, zero points keeping
// their numbers, the constants and their settings, the ends of each pass;
// and a model of CGAL's Delaunay triangulation of an uneven point set whose
// edges must come in as its lines, no more and no fewer.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ascii_import_fixture.h"
#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "escape_press_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/mmtot_import_dlg.h"
#include "survey/exchange/modelmaker_import.h"
#include "survey/exchange/modelmaker_model.h"

namespace {

using D = CNewMMTotDlg;
using Edge = std::pair<std::string, std::string>;

// Orders the two names, so that an edge compares equal whichever end it was drawn from.
Edge EdgeOf(std::string a, std::string b) {
    return a < b ? Edge{a, b} : Edge{b, a};
}

TEST(ModelMakerLines, PointLinesOfThreeFourAndFiveItemsAndNoOther) {
    // The reader takes its constants from the shared import state; without the reset, those left
    // by another test would shift the coordinates expected below.
    surveyResetImportState();
    struct Case {
        const char* line;
        int kind;
        const char* name;
        double y, x, z;
    };
    // The count of items decides the layout: three are y, x and z without a name, four put the
    // name first, five put a number before the name. Names are cut to 16 characters. A number is
    // read as far as it goes, so 12abc gives 12 and x gives 0, while 1e999 and nan give 0. An x of
    // 1e-13 still counts as zero, though the record keeps it.
    const Case cases[] = {
        {"100.5 -20.25 3", kModelMakerPoint, "", 100.5, -20.25, 3},
        {"P1 -100.5 20.25 -3", kModelMakerPoint, "P1", -100.5, 20.25, -3},
        {"17 P17 1000.0 2000.0 50.0", kModelMakerPoint, "P17", 1000, 2000, 50},
        {"\t17\tTAB  1\t2   3  ", kModelMakerPoint, "TAB", 1, 2, 3},
        {"ABCDEFGHIJKLMNOPQRSTU 1 2 3", kModelMakerPoint, "ABCDEFGHIJKLMNOP", 1, 2, 3},
        {"N +4 12abc x", kModelMakerPoint, "N", 4, 12, 0},
        {"N 1e999 nan 7", kModelMakerPoint, "N", 0, 0, 7},
        {"Z 0 0.0000000000001 -0", kModelMakerZeroPoint, "Z", 0, 1e-13, 0},
        {"0 0 0", kModelMakerZeroPoint, "", 0, 0, 0},
        {"1 2", kModelMakerNoPoint, "", 0, 0, 0},
        {"1 2 3 4 5 6", kModelMakerNoPoint, "", 0, 0, 0},
        {"", kModelMakerNoPoint, "", 0, 0, 0},
        {"TRIANGLE", kModelMakerNoPoint, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SURVCOORD rec{};
        // Stale values are put in first, since each call must clear the record, even for a line
        // that turns out to be no point.
        rec.surface = 9;
        rec.lines[0] = 5;
        EXPECT_EQ(surveyReadModelMakerPoint(c.line, rec), c.kind) << c.line;
        EXPECT_STREQ(rec.name, c.name) << c.line;
        EXPECT_EQ(rec.y, c.y) << c.line;
        EXPECT_EQ(rec.x, c.x) << c.line;
        EXPECT_EQ(rec.z, c.z) << c.line;
        EXPECT_EQ(rec.surface, 0) << "cleared: " << c.line;
        EXPECT_EQ(rec.lines[0], 0u) << "cleared: " << c.line;
    }
}

// Whether a point is zero is judged on the coordinates in the file, before the constants. So Z
// stays at 0 instead of moving to 1000, while B, where -1000 + 1000 and 2000 - 2000 give 0, is
// still a point.
TEST(ModelMakerLines, TheConstantsAddOrMultiplyButNeverMoveAZeroPoint) {
    surveyResetImportState();
    ASCII_OPTIONS& o = surveyImportState().options;
    o.constants = true;
    o.add = true;
    o.constantY = 1000;
    o.constantX = -2000;
    o.constantZ = 0.5;
    SURVCOORD rec{};
    ASSERT_EQ(surveyReadModelMakerPoint("A 1.5 -2.5 10", rec), kModelMakerPoint);
    EXPECT_EQ(rec.y, 1001.5);
    EXPECT_EQ(rec.x, -2002.5);
    EXPECT_EQ(rec.z, 10.5);
    ASSERT_EQ(surveyReadModelMakerPoint("Z 0 0 0", rec), kModelMakerZeroPoint);
    EXPECT_EQ(rec.y, 0);
    // A point the constants bring to zero is still a point.
    ASSERT_EQ(surveyReadModelMakerPoint("B -1000 2000 -0.5", rec), kModelMakerPoint);
    EXPECT_EQ(rec.y, 0);
    o.add = false;
    o.constantY = 2;
    o.constantX = -3;
    // 10 times 1e308 is more than a double can hold; the height is stored as 0 rather than as
    // infinity.
    o.constantZ = 1e308;
    ASSERT_EQ(surveyReadModelMakerPoint("C 1.5 -2.5 10", rec), kModelMakerPoint);
    EXPECT_EQ(rec.y, 3);
    EXPECT_EQ(rec.x, 7.5);
    EXPECT_EQ(rec.z, 0) << "beyond the numbers";
    // With the switch off the constants still in the state are ignored: y stays 1.5 and is not
    // doubled to 3.
    o.constants = false;
    ASSERT_EQ(surveyReadModelMakerPoint("D 1.5 -2.5 10", rec), kModelMakerPoint);
    EXPECT_EQ(rec.y, 1.5);
}

// Corners are counted from the end, on lines of six to nine items. In "9 1 2 3 4 5 6 7 8" the last
// three are 6 7 8, so the corners are 3 4 5. Five items or ten give three zeros. A corner is read
// as a whole number: 6.9 gives 6, a word gives 0, and a number too long gives LONG_MAX.
TEST(ModelMakerLines, TriangleCornersAreTheThreeItemsBeforeTheLastThree) {
    struct Case {
        const char* line;
        std::array<long, 3> corners;
    };
    const Case cases[] = {
        {"1 2 3 4 5 6", {1, 2, 3}},
        {"9 1 2 3 4 5 6 7 8", {3, 4, 5}},
        {"7 8 9 10 11 12 13", {8, 9, 10}},
        {"0 7 8 9 10 11 12 13", {8, 9, 10}},
        {"\t4  +5\t6.9 a b c", {4, 5, 6}},
        {"-4 x 99999999999999999999999 0 0 0", {-4, 0, LONG_MAX}},
        {"1 2 3 4 5", {0, 0, 0}},
        {"1 2 3 4 5 6 7 8 9 10", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(surveyModelMakerTriangle(c.line), c.corners) << c.line;
}

// Runs the whole command with its dialogs answered from a queue, then compares the points, lines,
// settings and messages it leaves.
class ModelMakerImport : public AsciiImportTest {
protected:
    // The file chosen, the details dialog's script, the destination surface.
    void Queue(const std::string& text, const std::string& details = "", const std::string& surface = "") {
        // The answers are taken in the order the dialogs open: file, details, surface. A test that
        // expects a further question or message must queue its answer at that place.
        uiQueueAnswer(IDOK, WriteFile("model.tot", text));
        uiQueueAnswer(IDOK, details);
        uiQueueAnswer(IDOK, surface);
    }
    void Import(const std::string& text, const std::string& details = "", const std::string& surface = "") {
        Queue(text, details, surface);
        surveyImportModelMaker();
    }
    // Every line of the database by the names at its ends; all plain lines.
    static std::set<Edge> Edges() {
        std::set<Edge> edges;
        for (const auto& [name, lines] : OwnLines())
            for (const auto& [other, feature] : lines) {
                EXPECT_FALSE(feature) << name << "-" << other;
                // Two triangles that share an edge must leave one line. Since EdgeOf drops the
                // direction, a second line drawn the other way round fails here too.
                EXPECT_TRUE(edges.insert(EdgeOf(name, other)).second) << "twice: " << name << "-" << other;
            }
        return edges;
    }
    // The stored text is the y, x and z constants, then 1 for add or 0 for multiply, then 1 if the
    // constants are applied.
    static std::string Setting() {
        char stored[160] = "";
        coreGetDefault("MMTotImport", "Setting", "", stored, sizeof stored);
        return stored;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const ModalRecord& record : uiModalRecords())
            captions.push_back(record.caption);
        return captions;
    }
};

TEST_F(ModelMakerImport, PointsAndTheEdgesOfTheTrianglesComeInOnTheDestinationSurface) {
    // The four points get the numbers 1 to 4 in file order, whatever number stands on their line.
    // The nine-item triangle line gives corners 2, 3 and 4. The line "1 2 3" is too short for a
    // triangle and is passed over without ending the pass, so the line after it still adds P4 to
    // P1. Shared edges counted once, that makes six lines.
    Import("ModelMaker model heading 1 2 3\n"
           "P1 100 200 10\n"
           "a line of six items, no point\n"
           "2 P2 110 200 11\n"
           "120.5 210.25 12.5\n"
           "P4 100 220 13\n"
           "TRIANGLE\n"
           "1 2 3 0 0 0\n"
           "9 8 7 2 3 4 1 1 1\n"
           "1 2 3\n"
           "4 1 2 5 5 5\n",
           "", "select 1005 " + std::string(dbfSurfaceName(3)));
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.at("P2").y, 110);
    EXPECT_EQ(points.at("P2").x, 200);
    EXPECT_EQ(points.at("P2").z, 11);
    EXPECT_EQ(points.at("").y, 120.5);
    EXPECT_EQ(points.at("").x, 210.25);
    for (const auto& [name, point] : points)
        EXPECT_EQ(point.surface, 3) << name;
    // Point 3 is the nameless one.
    EXPECT_EQ(Edges(), (std::set<Edge>{EdgeOf("P1", "P2"), EdgeOf("P2", ""), EdgeOf("", "P1"), EdgeOf("", "P4"),
                                       EdgeOf("P4", "P2"), EdgeOf("P4", "P1")}));
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SwapFiles().empty()) << "the line file is gone";
    const std::vector<std::string> captions = Captions();
    EXPECT_EQ(captions, (std::vector<std::string>{"Model Maker File to Import...", "ModelMaker TOT Import",
                                                  "Destination Surface"}));
    // The surface chosen for the import is also kept as the project's base surface.
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 0), 3);
}

// The numbers are A 1, Z 2, B 3 and C 4. Triangle 1 2 3 loses both edges at Z and keeps A to B;
// triangle 2 3 4 keeps B to C. If Z gave up its number, B would become 2 and the edges would join
// the wrong points.
TEST_F(ModelMakerImport, AZeroPointKeepsItsNumberAndItsTrianglesKeepOnlyTheOtherEdge) {
    Import("heading\n"
           "A 10 10 1\n"
           "Z 0 0 0\n"
           "B 20 10 1\n"
           "C 20 20 1\n"
           "TRIANGLE\n"
           "1 2 3 0 0 0\n"
           "2 3 4 0 0 0\n");
    EXPECT_EQ(StoredPoints().count("Z"), 0u);
    EXPECT_EQ(Edges(), (std::set<Edge>{EdgeOf("A", "B"), EdgeOf("B", "C")}));
}

TEST_F(ModelMakerImport, WithoutATriangleSectionThePointsComeInAndItIsTold) {
    Import("heading\nA 10 10 1\nB 20 10 1\n1 2 1 0 0 0\n");
    EXPECT_EQ(StoredPoints().size(), 2u);
    EXPECT_TRUE(Edges().empty()) << "a triangle line before TRIANGLE is no triangle";
    EXPECT_EQ(Messages(), std::vector<std::string>{"No triangle data found"});
    EXPECT_TRUE(SwapFiles().empty());
}

// Four points are read, so corner 5 ends the pass. The third triangle would have added A to D,
// which is missing from the edges expected.
TEST_F(ModelMakerImport, ACornerBeyondThePointsEndsTheTrianglesThereTheEarlierStay) {
    Import("heading\nA 10 10 1\nB 20 10 1\nC 20 20 1\nD 10 20 1\n"
           "TRIANGLE\n"
           "1 2 3 0 0 0\n"
           "3 4 5 0 0 0\n"
           "1 3 4 0 0 0\n");
    // The second line's edge 3-4 is made before its 4-5 ends the pass.
    EXPECT_EQ(Edges(), (std::set<Edge>{EdgeOf("A", "B"), EdgeOf("B", "C"), EdgeOf("C", "A"), EdgeOf("C", "D")}));
}

// J1 and J2 are both stored and the triangle starts with the edge between them, so an empty set of
// lines shows that the triangles were not begun at all. The message about missing triangle data
// still follows the one about the refused point.
TEST_F(ModelMakerImport, APointTheDatabaseRefusesStopsThePointsAndNoTriangleFollows) {
    OpenProjectedDatabase();
    // Past the far pole: the projected database refuses it.
    Import("heading\nJ1 0 19950000 0\nJ2 100 19950000 0\nFAR 0 20100000 0\nAFTER 200 19950000 0\n"
           "TRIANGLE\n1 2 4 0 0 0\n");
    const auto points = StoredPoints();
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(points.count("AFTER"), 0u);
    EXPECT_TRUE(Edges().empty());
    const std::vector<std::string> messages = Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], kImportAddError);
    EXPECT_EQ(messages.back(), "No triangle data found");
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(ModelMakerImport, AFileWithoutPointsIsToldAndNothingIsDone) {
    const auto before = DatabaseGrid();
    // The first line is passed over as a heading, although its four items would read as a point at
    // 1, 2, 3. The zero point does not count as a point either, so nothing is left to import and
    // the database keeps its size.
    Import("heading 1 2 3\n0 0 0\nTRIANGLE\n1 1 1 0 0 0\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No points found in data file"});
    EXPECT_TRUE(StoredPoints().empty());
    EXPECT_EQ(DatabaseGrid().side, before.side);
}

TEST_F(ModelMakerImport, PointsFarOffTheSiteWidenTheDatabaseFirst) {
    Import("heading\nFAR1 500000 -300000 1\nFAR2 500100 -300040 2\nTRIANGLE\n");
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("FAR2").y, 500100);
    const Grid grid = DatabaseGrid();
    // The middle of the two points is y 500050, x -300020; it must lie within half a side of the
    // grid's centre on both axes.
    EXPECT_LE(std::abs(grid.centreY - 500050), grid.side / 2);
    EXPECT_LE(std::abs(grid.centreX + 300020), grid.side / 2);
}

// Three imports in a row share the stored setting, so their order matters: the first saves, the
// second changes its constants without saving, the third shows what was kept.
TEST_F(ModelMakerImport, ConstantsSavedComeBackNextTimeAndUnsavedApplyOnce) {
    coreSetDefault("MMTotImport", "Setting", "1.000,2.000,3.000,1,0");
    // Applied and saved: added to the points, the switch stored.
    Import("heading\nA 10 20 30\nTRIANGLE\n",
           "check " + std::to_string(D::kApplyConstants) + "; type " + std::to_string(D::kConstantZ) +
               " -5.25; check " + std::to_string(D::kSave));
    EXPECT_EQ(StoredPoints().at("A").y, 11);
    EXPECT_EQ(StoredPoints().at("A").x, 22);
    EXPECT_EQ(StoredPoints().at("A").z, 24.75);
    EXPECT_EQ(Setting(), "1.000,2.000,-5.250,1,1");

    // Not saved: the next import multiplies by its constants, the setting stays.
    uiClearAnswers();
    // Applying is already on from the saved setting. The typed -2 and the stored 2 and -5.25
    // multiply 10, 20 and 30 to -20, 40 and -157.5. The save box is not checked in this run, so
    // the stored text stays as it was.
    Import("heading\nB 10 20 30\nTRIANGLE\n",
           "press " + std::to_string(D::kMultiply) + "; type " + std::to_string(D::kConstantY) + " -2");
    EXPECT_EQ(StoredPoints().at("B").y, -20);
    EXPECT_EQ(StoredPoints().at("B").x, 40);
    EXPECT_EQ(StoredPoints().at("B").z, -157.5);
    EXPECT_EQ(Setting(), "1.000,2.000,-5.250,1,1");

    // The settings read again: added, -5.25 on the height.
    uiClearAnswers();
    Import("heading\nC 10 20 30\nTRIANGLE\n");
    EXPECT_EQ(StoredPoints().at("C").z, 24.75);
}

// The stored x constant is 0 with multiplying chosen, so the first OK is refused and the dialog
// stays open with its checks kept. The second OK needs just the new x: 10 * 2, 20 * 3 and 30 * 1
// give 20, 60 and 30, and the corrected constants are the ones saved.
TEST_F(ModelMakerImport, MultiplyingByAZeroConstantIsRefusedUntilRespecified) {
    coreSetDefault("MMTotImport", "Setting", "2,0,1,0,0");
    uiQueueAnswer(IDOK, WriteFile("model.tot", "heading\nA 10 20 30\nTRIANGLE\n"));
    uiQueueAnswer(IDOK, "check " + std::to_string(D::kApplyConstants) + "; check " + std::to_string(D::kSave));
    uiQueueAnswer(IDOK);  // the refusal
    uiQueueAnswer(IDOK, "type " + std::to_string(D::kConstantX) + " 3");
    uiQueueAnswer(IDOK);  // the destination surface
    surveyImportModelMaker();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Multiplying with constants of 0 will destroy data\nPlease respecify"});
    EXPECT_EQ(StoredPoints().at("A").y, 20);
    EXPECT_EQ(StoredPoints().at("A").x, 60);
    EXPECT_EQ(StoredPoints().at("A").z, 30);
    EXPECT_EQ(Setting(), "2.000,3.000,1.000,0,1");
}

TEST_F(ModelMakerImport, TheDialogShowsTheRulerAndTheFilesFirstLinesAndSaysWhyTheConstantsAreClosed) {
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "P" + std::to_string(i) + " " + std::to_string(i) + " 1 1   \n";
    importCommandSettings().userFile = WriteFile("preview.tot", text);
    // The dialog is made with Create and not run modally, so its controls can be read and clicked
    // while it is open. Default options leave the constants off.
    D dialog(&Frame(), importCommandSettings().userFile, ASCII_OPTIONS{});
    ASSERT_TRUE(dialog.Create(&Frame()));
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(D::kPreview));
    // Three ruler rows and the first 25 of the file's 30 lines: P1 is row 3 and P25 row 27. The
    // blanks at the end of each line are cut.
    ASSERT_EQ(list->GetCount(), 28);
    std::string line;
    list->GetText(0, line);
    EXPECT_EQ(line.substr(0, 20), "         1         2");
    EXPECT_EQ(line.size(), 80u);
    list->GetText(2, line);
    EXPECT_EQ(line.substr(0, 11), "---------+-");
    list->GetText(3, line);
    EXPECT_EQ(line, "P1 1 1 1");
    list->GetText(27, line);
    EXPECT_EQ(line, "P25 25 1 1");
    dialog.GetDlgItemText(D::kYLabel, line);
    EXPECT_EQ(line, dbfAxisName(0));
    dialog.GetDlgItemText(D::kZLabel, line);
    EXPECT_EQ(line, dbfAxisName(2));
    EXPECT_FALSE(dialog.GetDlgItem(D::kConstantY)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(D::kXLabel)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(D::kAdd)->IsWindowEnabled());
    EXPECT_EQ(dialog.IsDlgButtonChecked(D::kMultiply), BST_CHECKED) << "add off by default";
    EXPECT_EQ(dialog.IsDlgButtonChecked(D::kSave), BST_UNCHECKED);
    EXPECT_EQ(AskedToolTip(dialog, D::kConstantX), "Enabled only for 'Apply constants'");
    EXPECT_EQ(AskedToolTip(dialog, D::kPreview), "Short preview of file");
    // The click must open the constant fields at once and change the tip, which until then gave
    // the reason they were closed.
    uiClick(dialog.GetDlgItem(D::kApplyConstants), POINT{3, 3});
    EXPECT_TRUE(dialog.GetDlgItem(D::kConstantY)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(D::kMultiply)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(dialog, D::kConstantX), "Constants to apply to imported coordinates");
    EXPECT_EQ(AskedToolTip(dialog, D::kAdd), "Add above constants to imported coordinates");
    EXPECT_EQ(AskedToolTip(dialog, D::kSave), "Save the current settings as default for the next import");
    dialog.DestroyWindow();
}

TEST_F(ModelMakerImport, AFileTheDialogCannotReadEndsItCancelled) {
    uiQueueAnswer(IDOK);  // the message
    D dialog(&Frame(), (m_folder / "missing.tot").string(), ASCII_OPTIONS{});
    // The queued OK goes to the error message; the dialog then ends by itself as cancelled, so the
    // caller needs no separate case for a file that cannot be read.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error opening import file"});
}

// Each round cancels one dialog: the file, the details, then the surface.
TEST_F(ModelMakerImport, CancellingAnyDialogAddsNothing) {
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        // Drops the answers that a cancelled round left unused, together with its records, so that
        // each round starts at the file dialog.
        uiClearAnswers();
        const std::string path = WriteFile("model.tot", "heading\nA 10 20 30\nTRIANGLE\n");
        for (int step = 0; step < 3; ++step)
            uiQueueAnswer(step == cancelled ? IDCANCEL : IDOK, step == 0 ? path : "");
        surveyImportModelMaker();
        EXPECT_TRUE(StoredPoints().empty()) << cancelled;
        EXPECT_TRUE(Messages().empty()) << cancelled;
    }
}

TEST_F(ModelMakerImport, EscapeAnsweredYesEndsThePointsWithoutTriangles) {
    std::string text = "heading\n";
    for (int i = 1; i <= 50; ++i)
        text += "P" + std::to_string(i) + " " + std::to_string(i * 10) + " 100 1\n";
    text += "TRIANGLE\n1 2 3 0 0 0\n";
    Queue(text);
    uiQueueAnswer(IDYES);  // cancel the import
    {
        // Three records mean that all the dialogs are done, so Escape arrives while the import is
        // running. The fourth answer, Yes, then goes to the question it raises.
        EscapePressWindow escape(Cad(), [] { return uiModalRecords().size() >= 3; });
        surveyImportModelMaker();
    }
    // A cancelled import ends without the message about missing triangle data, unlike one stopped
    // by a refused point.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Are you sure you want to cancel this import"});
    EXPECT_LT(StoredPoints().size(), 50u);
    EXPECT_TRUE(Edges().empty());
    EXPECT_TRUE(SwapFiles().empty());
}

// CGAL's Delaunay triangulation of an uneven point set written as a model
// (points in an order of their own, zero points among them, triangle lines
// of six to nine items): the database's lines are CGAL's edges, less those
// at the points the model dropped.
TEST_F(ModelMakerImport, AModelOfCgalsTriangulationComesInWithEveryEdgeOnce) {
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> along(-250, 400);
    Delaunay delaunay;
    std::map<std::pair<double, double>, int> numbers;
    std::string points;
    for (int n = 1; n <= 120; ++n) {
        // Rounding to three decimals makes the coordinates triangulated here match those printed
        // with %.3f below. The factor 700 instead of 1000 squeezes x to seven tenths of the spread
        // of y.
        const double y = std::round(along(random) * 1000) / 1000 - 5000;
        const double x = std::round(along(random) * 700) / 1000 + 12000;
        // CGAL would keep a repeated place as one vertex while the model would count two points,
        // and the numbers after it would no longer agree.
        if (numbers.count({y, x}) != 0)
            continue;
        delaunay.insert(Kernel::Point_2(y, x));
        // The right side is worked out before the new entry is made, so the first point gets 1 and
        // the numbers run without gaps.
        numbers[{y, x}] = static_cast<int>(numbers.size()) + 1;
        char line[96];
        // The leading number, 100 + n, is deliberately not the point's own: triangles must go by
        // the order of the lines.
        std::snprintf(line, sizeof line, "%d M%d %.3f %.3f %.2f\n", 100 + n, static_cast<int>(numbers.size()), y, x,
                      n * 0.5);
        points += line;
    }
    // Every tenth point dropped from the model: a line of zeros in its place.
    const auto dropped = [](int number) { return number % 10 == 7; };
    std::string model = "model of " + std::to_string(numbers.size()) + " points\n";
    {
        // Walks the lines in step with their numbers. A dropped point leaves a zero line behind,
        // so the points after it keep the numbers the triangles use.
        std::size_t at = 0;
        for (int number = 1; at < points.size(); ++number) {
            const std::size_t end = points.find('\n', at) + 1;
            model += dropped(number) ? "0.000 0.000 0.000\n" : points.substr(at, end - at);
            at = end;
        }
    }
    model += "TRIANGLE\n";
    std::set<Edge> expected;
    int face = 0;
    // Finite faces leave out those CGAL closes the outside with, whose infinite vertex has no
    // coordinates to look up.
    for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f, ++face) {
        int corner[3];
        for (int i = 0; i < 3; ++i)
            corner[i] = numbers.at({f->vertex(i)->point().x(), f->vertex(i)->point().y()});
        // An inner edge is met from both of its faces; the set keeps it once, just as the database
        // must.
        for (int i = 0; i < 3; ++i) {
            const int a = corner[i], b = corner[(i + 1) % 3];
            if (!dropped(a) && !dropped(b))
                expected.insert(EdgeOf("M" + std::to_string(a), "M" + std::to_string(b)));
        }
        // Six to nine items, the corners the three before the last three.
        const std::string before[] = {"", "1 ", "face 2 ", "x y z "};
        model += before[face % 4] + std::to_string(corner[0]) + " " + std::to_string(corner[1]) + " " +
                 std::to_string(corner[2]) + " 0.5 -1 " + std::to_string(face) + "\n";
    }
    Import(model);
    const auto stored = StoredPoints();
    // The dropped numbers are 7, 17, 27 and so on, (count + 3) / 10 of them: with 120 points that
    // is 12, leaving 108.
    EXPECT_EQ(stored.size(), numbers.size() - (numbers.size() + 3) / 10);
    EXPECT_EQ(Edges(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
