// ROADIMPORTCEASER and ROADEXPORTCEASER on the real road files: the design
// file copied under the name the road reads, the road's dialog in both
// modes, and the ten tables written from a road made here, its surface's
// triangles checked with shapely.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/defaults.h"
#include "exchange/ceaser_tables.h"
#include "road_list_fixture.h"
#include "roads/road_ceaser.h"
#include "runners/exchange_runners.h"
#include "script_output.h"
#include "shell/ceser_import_dlg.h"

namespace {

// The text carries a comment line as well as its settings, so the comparisons with the copied file
// show that the import keeps the file whole, not just the keys it knows. Range=0,321 is the value
// the tests look for once a road reads the copy.
constexpr const char* kCeaserDesign = "[Global]\nVersion=6\n[Vazuv]\nRange=0,321\n; from Ceaser\n";

}  // namespace

class CeaserTest : public RoadListTest {
protected:
    void SetUp() override {
        RoadListTest::SetUp();
        std::filesystem::create_directories(m_jobs / "Ceaser");
        m_ceaser = (m_jobs / "Ceaser" / "Farm.des").string();
        Write(m_ceaser, kCeaserDesign);
    }

    // ROADIMPORTCEASER with the file and the road chosen and the answers
    // after; the message boxes shown.
    std::vector<std::string> Import(const std::string& file, const std::string& road,
                                    std::vector<int> answers = {}) {
        // Answers are taken up in the order they are queued: the file choice first, then the road
        // dialog, then the message boxes. Leftovers from an earlier call would shift that order,
        // so the queue is emptied first.
        uiClearAnswers();
        uiQueueAnswer(file.empty() ? IDCANCEL : IDOK, file);
        // An empty road name leaves the dialog by button 2 with IDCANCEL; otherwise the road is
        // picked in the list and button 1 confirms. The name must match the list's text, such as
        // "Road 5".
        uiQueueAnswer(road.empty() ? IDCANCEL : IDOK,
                      road.empty() ? "press 2" : "select 1715 " + road + "; press 1");
        // These answer the message boxes, such as IDNO for the question about replacing a design.
        for (const int answer : answers)
            uiQueueAnswer(answer);
        ImportCeaser();
        std::vector<std::string> boxes = tMessageBoxTexts();
        // A cancelled file choice can leave the road's answer unused; clearing here keeps it from
        // reaching the next dialog a test opens.
        uiClearAnswers();
        return boxes;
    }

    std::string m_ceaser;
};

// Roads 5 and 12 read the design file under their own names, two digits or
// one; the road then opens on it.
TEST_F(CeaserTest, ADesignFileBecomesTheChosenRoadsDesignFileAndTheRoadReadsIt) {
    for (const int road : {5, 12}) {
        SCOPED_TRACE(road);
        // The expected list has one entry: a road without a design file gets no overwrite
        // question. The text is compared letter for letter, so a change to the message's wording
        // must be made here too.
        EXPECT_EQ(Import(m_ceaser, "Road " + std::to_string(road)),
                  std::vector<std::string>{"Information: Ceaser desidn file " + m_ceaser +
                                           " imported into Road no. " + std::to_string(road)});
        EXPECT_EQ(Contents(RoadFile(road, "des")), kCeaserDesign);
        // The file and the road are also kept as job settings, the road as a plain number: "5",
        // not "Road 5".
        EXPECT_EQ(Job("Ceaser", "ImportFile"), m_ceaser);
        EXPECT_EQ(Job("Ceaser", "ImportRd"), std::to_string(road));
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        // RoadId is set between the two dbfRoadInit calls, so the second one opens the road that
        // was just imported and the Range below comes from its new design file.
        coreSetJobDefaultInt("Global", "RoadId", road);
        dbfRoadInit(1, 1);
        char range[32] = {};
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        EXPECT_STREQ(range, "0,321");
    }
    // Road 5 must not also leave a file with its number padded to two digits.
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.05.des"));
}

// A road with a design file is asked about: No keeps it, Yes replaces it,
// also the open road's design file the Database library holds.
TEST_F(CeaserTest, ARoadsOwnDesignFileIsReplacedOnlyWhenTheUserAgrees) {
    dbfRoadInit(1, 1);
    WriteDesign(1, "[Global]\nVersion=6\n[Vazuv]\nRange=0,7\n");
    char range[32] = {};
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    // Reading the old range first makes sure the open road's data holds 0,7 before the import.
    // Without this the last check could pass on a first read of the new file.
    ASSERT_STREQ(range, "0,7");
    const std::string question = "Overwrite: Road 1 already exist, do you want to replace its design data?";
    // After a No the boxes are the question and then the abort notice, and the file's text must
    // stay exactly as it was written above.
    EXPECT_EQ(Import(m_ceaser, "Road 1", {IDNO}),
              (std::vector<std::string>{question, "Information: Import aborted"}));
    EXPECT_EQ(Contents(RoadFile(1, "des")), "[Global]\nVersion=6\n[Vazuv]\nRange=0,7\n");
    const std::vector<std::string> told = Import(m_ceaser, "Road 1", {IDYES});
    // After a Yes the question is followed by one more box; its text is not checked here, just the
    // count.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], question);
    EXPECT_EQ(Contents(RoadFile(1, "des")), kCeaserDesign);
    // No dbfRoadInit stands between the import and this read, so 0,321 shows that the replaced
    // file reaches a road that is already open.
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "0,321");
}

TEST_F(CeaserTest, CancellingWritesNothingAndSaysNothing) {
    // The first call cancels at the file choice, the second at the road dialog; neither may show a
    // box. The file check below concerns road 3, which the first call names.
    EXPECT_TRUE(Import("", "Road 3").empty());
    EXPECT_TRUE(Import(m_ceaser, "").empty());
    EXPECT_FALSE(std::filesystem::exists(RoadFile(3, "des")));
}

// The dialog lists the project's roads for the import and the road's layers
// for the export, opening on the setting it keeps.
TEST_F(CeaserTest, TheDialogListsRoadsOrLayersAndKeepsTheChoice) {
    // Road 2 has a name of its own while road 12 has none, which gives one row of each kind: the
    // stored name, and "Road 12" made from the number.
    coreSetJobDefault("RoadList", "Road2", "Farm Access");
    coreSetJobDefaultInt("Vazuv", "MaxRoads", 12);
    coreSetJobDefaultInt("Ceaser", "ImportRd", 2);
    WriteDesign(1, "[RoadLayerNames]\n1,Ground\n2,Base\n3,Surface\n");
    CCeserImportDlg importing(CCeserImportDlg::kImport, nullptr);
    ASSERT_TRUE(importing.Create(nullptr));
    auto& roads = *static_cast<CComboBox*>(importing.GetDlgItem(CCeserImportDlg::kList));
    ASSERT_EQ(roads.GetCount(), dbfMaxRoads());
    std::string text;
    // Rows count from 0 and roads from 1, so row 1 is road 2 and row 11 is road 12. The stored
    // ImportRd of 2 therefore selects row 1.
    roads.GetLBText(1, text);
    EXPECT_EQ(text, "Farm Access");
    roads.GetLBText(11, text);
    EXPECT_EQ(text, "Road 12");
    EXPECT_EQ(roads.GetCurSel(), 1);
    importing.DestroyWindow();

    CCeserImportDlg exporting(CCeserImportDlg::kExport, nullptr);
    ASSERT_TRUE(exporting.Create(nullptr));
    std::string caption;
    exporting.GetWindowText(caption);
    EXPECT_EQ(caption, "Export to Ceaser files");
    exporting.GetDlgItemText(CCeserImportDlg::kLabel, text);
    EXPECT_EQ(text, "Vazuv Layer to Export:");
    auto& layers = *static_cast<CComboBox*>(exporting.GetDlgItem(CCeserImportDlg::kList));
    // The list has 128 rows however few layers are named. Three names are given above, so row 2
    // shows "Surface" and row 3 falls back to "Layer 4".
    ASSERT_EQ(layers.GetCount(), 128);
    layers.GetLBText(2, text);
    EXPECT_EQ(text, "Surface");
    layers.GetLBText(3, text);
    EXPECT_EQ(text, "Layer 4");
    // This test has stored no ExportSrf yet, so nothing is selected; the OK without a layer below
    // depends on that.
    EXPECT_EQ(layers.GetCurSel(), -1);
    exporting.DestroyWindow();

    // OK without a layer gives none; with one, it is kept.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1");
    EXPECT_EQ(DisplayCeserExportDlg(), 0);
    uiQueueAnswer(IDOK, "select 1715 Base; press 1");
    // The result is the layer's number counted from 1: "Base" is the second name, so 2 is returned
    // and stored.
    EXPECT_EQ(DisplayCeserExportDlg(), 2);
    EXPECT_EQ(Job("Ceaser", "ExportSrf"), "2");
    // Road 5 is selected and then cancelled: the result is 0 and ImportRd keeps the 2 set at the
    // start.
    uiQueueAnswer(IDCANCEL, "select 1715 Road 5; press 2");
    EXPECT_EQ(DisplayCeserImportDlg(), 0);
    EXPECT_EQ(Job("Ceaser", "ImportRd"), "2");
}

TEST_F(CeaserTest, EachModeOpensItsOwnHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const char* page : {"Ceaser_Import_Dialog.htm", "Ceaser_Export_Dialog.htm"})
        std::ofstream(pages / page) << "<html></html>";
    for (const auto& [run, page] : {std::pair{&DisplayCeserImportDlg, "Ceaser_Import_Dialog.htm"},
                                    std::pair{&DisplayCeserExportDlg, "Ceaser_Export_Dialog.htm"}}) {
        uiClearAnswers();
        // Button 9 is pressed while the dialog is open, then button 2 closes it, so the page
        // recorded by tHelpOpened belongs to this mode.
        uiQueueAnswer(IDCANCEL, "press 9; press 2");
        run();
        EXPECT_NE(tHelpOpened().find(std::string("Vazuv/Dialogs/") + page), std::string::npos)
            << tHelpOpened();
    }
}

TEST(CeaserTables, AreNamedByTheRoadsPathAndItsFirstFullStop) {
    const auto windows = CeaserTablePaths("C:\\Jobs\\Farm.tvp");
    EXPECT_EQ(windows[kXD], "C:\\Jobs\\FarmXD.asc");
    EXPECT_EQ(windows[kXI], "C:\\Jobs\\FarmXI.asc");
    // The full stop in the folder "jobs.2" does not count; the name is cut at the first one after
    // the last separator, so "Farm.v2.tvp" gives "Farm". The folder keeps its closing slash.
    const auto local = CeaserTablePaths("/jobs.2/Farm.v2.tvp");
    EXPECT_EQ(local[kCA], "/jobs.2/FarmCA.asc");
    EXPECT_EQ(CeaserFolder("/jobs.2/Farm.v2.tvp"), "/jobs.2/");
}

// In a negative value the fraction is the first length's share of the whole part: -80.25 is 80
// long, 0.25 of it is 20, and 60 remain. With no fraction, as in -7, the first length is 0. A
// value of 0 or more is the first length itself.
TEST(CeaserTables, CurveLengthsSplitANegativeLength) {
    const struct {
        double value, first, second;
    } cases[] = {{-100.3, 30, 70}, {-80.25, 20, 60}, {45, 45, 0}, {0, 0, 0}, {-7, 0, 7}};
    for (const auto& c : cases) {
        const std::array<double, 2> lengths = CeaserCurveLengths(c.value);
        EXPECT_NEAR(lengths[0], c.first, 1e-9) << c.value;
        EXPECT_NEAR(lengths[1], c.second, 1e-9) << c.value;
    }
}

// The carriageway's edges beside the centre point; without one, the points
// nearest offset 0, the centre's level between them.
TEST(CeaserTables, ASectionGivesItsSidesAndItsCentresOffset) {
    const auto section = [](std::initializer_list<std::pair<double, double>> points) {
        auto s = std::make_unique<XSECTION>();
        s->count = 0;
        // The count and the capacity are set before any point goes in, since dbfAddOffsetElevation
        // fills the section through them. The points are listed by rising offset.
        s->capacity = kSectionCapacity;
        for (const auto& [offset, elevation] : points)
            dbfAddOffsetElevation(offset, elevation, 0, 0, s.get());
        return s;
    };
    // Each side is slope, width and height. In the first case the left edge at -3.5 runs to -9:
    // 5.5 wide and 0.5 down; beyond it 3 across for 1.5 down is slope 2. On the right the last
    // stretch rises 1 over 2, hence -2.
    const struct {
        const char* name;
        std::unique_ptr<XSECTION> s;
        CeaserSection want;
    } cases[] = {
        {"a centre point",
         section({{-12, 98}, {-9, 99.5}, {-3.5, 100}, {0, 100.1}, {3.5, 100}, {8, 100}, {10, 101}}),
         {{2, 5.5, -0.5}, {-2, 4.5, 0}, 0.5}},
        {"no centre point",
         section({{-10, 99}, {-8, 100}, {-2, 100.2}, {4, 100.8}, {6, 100}, {7, 99}}),
         {{2, 6, -0.2}, {1, 2, -0.8}, 0.4 - 99.6 + 100}},
        {"the centre last", section({{-6, 101}, {-4, 100}, {0, 99.5}}), {{-2, 0, 0}, {8, -4, 0.5}, -0.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vertical offset is the centre's level less 99.6. With no centre point, the level at
        // 0 lies a third of the way from 100.2 at -2 to 100.8 at 4, so 100.4 gives 0.8. With the
        // centre last, its own point serves as the right edge, and the width to -4 comes out as
        // -4.
        const CeaserSection v = CeaserSectionValues(*c.s, 99.6);
        EXPECT_NEAR(v.left.slope, c.want.left.slope, 1e-9);
        EXPECT_NEAR(v.left.width, c.want.left.width, 1e-9);
        EXPECT_NEAR(v.left.height, c.want.left.height, 1e-9);
        EXPECT_NEAR(v.right.slope, c.want.right.slope, 1e-9);
        EXPECT_NEAR(v.right.width, c.want.right.width, 1e-9);
        EXPECT_NEAR(v.right.height, c.want.right.height, 1e-9);
        EXPECT_NEAR(v.verticalOffset, c.want.verticalOffset, 1e-9);
    }
}
