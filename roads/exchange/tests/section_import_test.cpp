// The three section imports run on a real road through their dialogs with
// answers given ahead: what each stores on the layer, what it lists, and
// where its reading ends.

#include <cstdio>
#include <string>
#include <vector>

#include "escape_at_report_line.h"
#include "exchange/layout_controls.h"
#include "exchange/road_file_import_dlg.h"
#include "exchange/transfer_details_dlg.h"
#include "section_exchange_fixture.h"

namespace {

using L = LayoutControls;
using R = CSectionTransferDlg;
using Sections = std::map<double, std::vector<tPoint>>;

// The range dialog's answer: the range and the layer.
std::string Range(double start, double stop, int layer) {
    char script[128];
    std::snprintf(script, sizeof script, "type %d %g; type %d %g; select %d Layer %d", R::kStart, start,
                  R::kStop, stop, R::kLayer, layer);
    return script;
}

std::string Constants(double chainage, double elevation) {
    char script[128];
    std::snprintf(script, sizeof script, "; check %d; type %d %g; type %d %g", R::kAddConstants,
                  R::kChainageConstant, chainage, R::kElevationConstant, elevation);
    return script;
}

// The layout dialog's answer for a delimited file read by field numbers
// (chainage, counter, offset, elevation, indicator).
std::string Fields(int chainage, int counter, int offset, int elevation, int indicator) {
    char script[160];
    std::snprintf(script, sizeof script,
                  "check %d; type %d %d; type %d %d; type %d %d; type %d %d; type %d %d", L::kDelimited,
                  L::kField, chainage, L::kField + 1, counter, L::kField + 2, offset, L::kField + 3,
                  elevation, L::kField + 4, indicator);
    return script;
}

class SectionImport : public tSectionExchangeTest {};

}  // namespace

TEST_F(SectionImport, TheDefaultLayoutStoresEachSectionInOffsetOrderReplacingTheLayers) {
    const std::string path =
        File("cross.dat",
             "Chainage,50.000,Pts,3\n5.000,101.000,2\n-5.000,100.500,1\n0.000,101.250,0\n \n"
             "Chainage,20.000,Pts,2\n-2.5,99,7\n2.5,98.5,3\n \n");
    Run(roadImportCross, path, "", Range(0, 100, 1));
    const Sections stored = LayerSections(1);
    EXPECT_EQ(stored.at(50), (std::vector<tPoint>{{-5, 100.5, 1}, {0, 101.25, 0}, {5, 101, 2}}));
    EXPECT_EQ(stored.at(20), (std::vector<tPoint>{{-2.5, 99, 7}, {2.5, 98.5, 3}}));
    // The other layer and chainages stay as they were.
    EXPECT_EQ(stored.at(0).size(), 3u);
    EXPECT_EQ(LayerSections(2).at(50), (std::vector<tPoint>{{-10, 90, 0}, {0, 91, 0}, {10, 90, 0}}));
    EXPECT_EQ(ReportFrom("  Cross Section Import"),
              (std::vector<std::string>{
                  "  Cross Section Import", "  ====================", "", "  Chainage      50.000",
                  "      -5.000    100.500", "       0.000    101.250", "       5.000    101.000", "",
                  "  Chainage      20.000", "      -2.500     99.000", "       2.500     98.500", "", ""}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SectionImport, WithTheCounterOnlyTheCountedLinesAreTheSectionsInFixedColumns) {
    // Chainage in columns 1-8, the count in 18-20, offset 1-10, elevation
    // 11-20, indicator 23-26: the default columns.
    std::string text;
    char line[64];
    const auto header = [&](double c, int n) {
        std::snprintf(line, sizeof line, "%8.3f         %3d\n", c, n);
        text += line;
    };
    const auto point = [&](double o, double e, int v) {
        std::snprintf(line, sizeof line, "%10.3f%10.3f  %4d\n", o, e, v);
        text += line;
    };
    header(10, 2);
    point(-1, 100, 4);
    point(1, 100.5, 5);
    // Past the count: read as a header line of chainage -1 before the
    // range, passed over with its one counted line.
    point(-1.0, 60.0, 1);
    point(0.0, 70.0, 1);
    header(30, 1);
    point(0.25, 99.75, 9);
    const std::string path = File("fixed.dat", text);
    Run(roadImportCross, path,
        std::string("check 1008; check ") + std::to_string(CRoadFileImportDlg::kCounter), Range(0, 100, 4));
    const Sections stored = LayerSections(4);
    EXPECT_EQ(stored, (Sections{{10, {{-1, 100, 4}, {1, 100.5, 5}}}, {30, {{0.25, 99.75, 9}}}}));
}

TEST_F(SectionImport, AHeaderAtTheLastChainageIsInRangeAndOneMillimetreBeyondEndsTheReading) {
    const std::string path = File("range.dat",
                                  "Chainage,20.0004,Pts,1\n1,2,0\n \nChainage,20.001,Pts,1\n3,4,0\n \n"
                                  "Chainage,5,Pts,1\n5,6,0\n \n");
    Run(roadImportCross, path, "", Range(0, 20, 5));
    const Sections stored = LayerSections(5);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored.begin()->first, 20, 0.001);
}

TEST_F(SectionImport, ASectionBeforeTheRangeIsPassedOverAsABlock) {
    // Read line by line, the first section's point lines would be headers:
    // one of chainage 150 beyond the range, one of 60 inside it.
    const std::string path = File("before.dat",
                                  "Chainage,10.000,Pts,2\n1.0,150.000,0\n2.0,60.000,0\n \n"
                                  "Chainage,70.000,Pts,1\n0.0,80.000,3\n \n");
    Run(roadImportCross, path, "", Range(50, 100, 6));
    EXPECT_EQ(LayerSections(6), (Sections{{70, {{0, 80, 3}}}}));
}

TEST_F(SectionImport, ConstantsMoveTheChainagesBeforeTheRangeTestAndRaiseTheLevels) {
    const std::string path =
        File("constants.dat", "Chainage,10.000,Pts,1\n0,5,0\n \nChainage,30,Pts,1\n0,6,0\n \n");
    Run(roadImportCross, path, "", Range(1000, 1020, 7) + Constants(1000, 10));
    EXPECT_EQ(LayerSections(7), (Sections{{1010, {{0, 15, 0}}}}));
    char constants[64];
    coreGetDefault("RoadImport", "Constant", "", constants, sizeof constants);
    EXPECT_STREQ(constants, "1,1000.000,10.000");
}

TEST_F(SectionImport, CardsOfOneChainageToTheMillimetreAreOneSection) {
    const std::string path = File("cards.dat", "10.0004,-1,100\n10.0001,1,101\n10.0006,2,102\n\n40,0,7\n");
    Run(roadImportCardsCross, path, Fields(1, 0, 2, 3, 0), Range(0, 100, 8));
    const Sections stored = LayerSections(8);
    ASSERT_EQ(stored.size(), 3u);
    auto at = stored.begin();
    EXPECT_NEAR(at->first, 10, 0.0005);
    EXPECT_EQ(at->second, (std::vector<tPoint>{{-1, 100, 0}, {1, 101, 0}}));
    ++at;
    EXPECT_NEAR(at->first, 10.001, 0.0005);
    EXPECT_EQ(at->second, (std::vector<tPoint>{{2, 102, 0}}));
    ++at;
    EXPECT_EQ(at->second, (std::vector<tPoint>{{0, 7, 0}}));
}

TEST_F(SectionImport, MoreThanTwoHundredPointsOfAChainageKeepTheFirstAndSaySo) {
    // 250 cards of one chainage, and an uncounted cross section of 250
    // points: its points past 200 are no header lines (read as such, their
    // levels, in the chainage's field, would make a section at 50 and end
    // the reading at 150, before the section at 40).
    std::string cards, cross = "Chainage,30.000,Pts,250\n";
    for (int i = 0; i < 250; ++i) {
        cards += "30.000," + std::to_string(i) + ".000,100.000\n";
        cross += std::to_string(i) + ".000," +
                 (i < 200   ? "100.000"
                  : i < 220 ? "50.000"
                            : "150.000") +
                 ",0\n";
    }
    cards += "40.000,0.000,50.000\n";
    cross += " \nChainage,40.000,Pts,1\n0.000,50.000,0\n \n";
    const struct {
        void (*command)();
        std::string text;
        std::string layout;
    } cases[] = {{roadImportCardsCross, cards, Fields(1, 0, 2, 3, 0)}, {roadImportCross, cross, ""}};
    short layer = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(layer);
        Run(c.command, File("many.dat", c.text), c.layout, Range(0, 100, layer));
        const Sections stored = LayerSections(layer++);
        ASSERT_EQ(stored.size(), 2u);
        ASSERT_EQ(stored.at(30).size(), 200u);
        EXPECT_EQ(stored.at(30).front(), (tPoint{0, 100, 0}));
        EXPECT_EQ(stored.at(30).back(), (tPoint{199, 100, 0}));
        EXPECT_EQ(stored.at(40), (std::vector<tPoint>{{0, 50, 0}}));
        const std::vector<std::string> report = Report();
        EXPECT_EQ(
            std::count(report.begin(), report.end(), "  50 points beyond 200 at chainage 30.000 not stored"),
            layer - 9);
    }
}

TEST_F(SectionImport, ALineOfBlanksHoldsNoChainageAndIsPassedOver) {
    // Read as a header or a long-section line, it would be chainage 0: a
    // section there made of the lines after it, or a level of 0.
    Run(roadImportCross,
        File("blanks.dat", "   \nChainage,20,Pts,1\n1,5,0\n \n    \nChainage,30,Pts,1\n3,7,2\n"), "",
        Range(0, 100, 15));
    EXPECT_EQ(LayerSections(15), (Sections{{20, {{1, 5, 0}}}, {30, {{3, 7, 2}}}}));
    Run(roadImportLong, File("blanks.dat", "20,5\n   \n30,6\n"), "", Range(0, 100, 16));
    EXPECT_EQ(LayerSections(16), (Sections{{20, {{0, 5, 0}}}, {30, {{0, 6, 0}}}}));
}

TEST_F(SectionImport, TheLongSectionStoresOnePointSectionsAtOffsetZero) {
    const std::string path = File("long.dat", "10,5,A,1,2\n20,6.5\n\n200,7\n30,8\n");
    Run(roadImportLong, path, "", Range(1000, 1100, 10) + Constants(1000, 0.5));
    EXPECT_EQ(LayerSections(10), (Sections{{1010, {{0, 5.5, 0}}}, {1020, {{0, 7, 0}}}}));
    EXPECT_EQ(
        ReportFrom("  Long Section Import"),
        (std::vector<std::string>{"  Long Section Import", "  ===================", "",
                                  "  Chainage    1010.000    5.500", "  Chainage    1020.000    7.000", ""}));
}

TEST_F(SectionImport, LinesAndFieldsAreReadWhole) {
    // A fixed-column file whose elevations stand in columns 247 to 256 of
    // 300-character lines.
    coreSetDefault("RoadImport", "Fixed", "1,8,18,20,1,10,247,256,23,26");
    coreSetDefault("RoadImport", "Delimiter", "1,44");
    const auto wide = [](const char* start, const char* elevation) {
        std::string line(300, ' ');
        line.replace(0, std::string(start).size(), start);
        line.replace(246, std::string(elevation).size(), elevation);
        return line + "\n";
    };
    const std::string fixed =
        File("wide.dat", wide("  60.000", "") + wide("    -3.000", "  123.456") + " \n");
    Run(roadImportCross, fixed, "", Range(0, 100, 11));
    EXPECT_EQ(LayerSections(11), (Sections{{60, {{-3, 123.456, 0}}}}));
    // A delimited file whose elevation field is 60 characters of blanks
    // around its number.
    coreDeleteItem("RoadImport", "Fixed");
    coreSetDefault("RoadImport", "Delimiter", "0,44");
    const std::string field = std::string(25, ' ') + "98.125" + std::string(29, ' ');
    const std::string delimited = File("field.dat", "Chainage,70,Pts,1\n1.5," + field + ",4\n \n");
    Run(roadImportCross, delimited, "", Range(0, 100, 12));
    EXPECT_EQ(LayerSections(12), (Sections{{70, {{1.5, 98.125, 4}}}}));
}

TEST_F(SectionImport, CancelAtAnyDialogReadsNothing) {
    const std::string path = File("cancel.dat", "Chainage,50,Pts,1\n0,1,0\n \n");
    const Sections before = LayerSections(1);
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        SCOPED_TRACE(cancelled);
        uiClearAnswers();
        for (int step = 0; step < 3; ++step)
            uiQueueAnswer(step == cancelled ? IDCANCEL : IDOK, step == 0 ? path : "");
        roadImportCross();
        EXPECT_EQ(LayerSections(1), before);
    }
}

TEST_F(SectionImport, EscapeKeepsTheSectionsStoredAndDropsTheOneBeingRead) {
    std::string text;
    for (int c = 10; c <= 90; c += 20)
        text += "Chainage," + std::to_string(c) + ",Pts,3\n-1,1,0\n0,2,0\n1,3,0\n \n";
    const std::string path = File("escape.dat", text);
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Range(0, 100, 13));
    // Pressed once the heading and the first section are listed.
    ASSERT_NO_FATAL_FAILURE(tRunEscapedAtReportLine(*m_cad, *m_report, 8, 1000, [] { roadImportCross(); }));
    const Sections stored = LayerSections(13);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.begin()->first, 10);
    EXPECT_LT(stored.size(), 5u);
    for (const auto& [c, points] : stored)
        EXPECT_EQ(points.size(), 3u) << c;
    EXPECT_NE(roadState().exchangeEscape, 0);
}
