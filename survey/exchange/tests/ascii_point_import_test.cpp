// The four ASCII point imports as the menu runs them, headless: the file
// dialog, the text import wizard through its steps, the destination
// surfaces, the scan and rescale and both passes, on files made here; and
// where each ends when a dialog is cancelled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/ascii_point_import.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using W = CTextImportDlg;
using P1 = CTextImportPage1;
using P2 = CTextImportPage2;
using P3 = CTextImportPage3;

class AsciiPointImport : public AsciiImportTest {
protected:
    // The file chosen in the open-file dialog.
    void Choose(const std::string& name, const std::string& text) {
        uiQueueAnswer(IDOK, WriteFile(name, text));
    }
    // The wizard on a comma file: the first step's script, then each of the
    // file's first columns given the next item (name, Y, X, height ...).
    static void Wizard(int columns, const std::string& firstStep = "") {
        std::string script =
            firstStep + (firstStep.empty() ? "" : "; ") + "press " + std::to_string(W::kNext);
        for (int c = 0; c < columns; ++c)
            script += "; heading " + std::to_string(P3::kFieldList) + " " + std::to_string(c);
        uiQueueAnswer(IDOK, script);
        for (int c = 0; c < columns; ++c)
            uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + 1 + c));
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, rec] : StoredPoints())
            names.push_back(name);
        return names;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const ModalRecord& record : uiModalRecords())
            captions.push_back(record.caption);
        return captions;
    }
};

TEST_F(AsciiPointImport, ALayoutFileComesInThroughTheWizardWithItsLinesOntoTheDestinationSurfaces) {
    Choose("points.csv",
           "Name,Y,X,Height,Surface,Line 1\n"
           "A,100.5,-20.25,1.5,1,3\n"
           "B,110,-30,2,1,-4\n"
           "C,120,-40,3,1,2\n"
           "D,130,-50,4,2,3\n");
    Wizard(6);
    // Surface 1 of the file onto surface 2, surface 2 kept.
    uiQueueAnswer(IDOK, "select 1005 " + std::string(dbfSurfaceName(2)));
    surveyImportAscii();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    const auto points = StoredPoints();
    EXPECT_EQ(points.at("A").y, 100.5);
    EXPECT_EQ(points.at("A").x, -20.25);
    EXPECT_EQ(points.at("D").z, 4);
    EXPECT_EQ(points.at("A").surface, 2);
    EXPECT_EQ(points.at("D").surface, 2);
    // Record 1 is the heading: A names record 3 (B), B a feature line to
    // record 4 (C), C record 2 (A) and D record 3 (B), across surfaces in
    // the file but on one in the database.
    const std::map<std::string, std::set<Line>> expected{
        {"A", {{"B", false}}},
        {"B", {{"C", true}}},
        {"C", {{"A", false}}},
        {"D", {{"B", false}}},
    };
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_TRUE(SwapFiles().empty());
    const std::vector<std::string> captions = Captions();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Import ASCII File"), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Destination Surface Selection"), captions.end());
}

// The width of a character of the break list's font ("Courier New", 10 points).
int BreakCharacterWidth() {
    CFont font;
    font.CreatePointFont(100, "Courier New");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    return static_cast<int>(dc.GetTextExtent("A").cx);
}

TEST_F(AsciiPointImport, AFixedColumnFileComesInWithTheBreaksClickedAndItsLinesAndSurfaces) {
    coreSetDefault("SurveyImport", "Switch", "0");
    // Name 1-6, Y 7-16, X 17-26, height 27-34, surface 35-37, line 1 from 38.
    Choose("fixed.dat",
           "A      100.500   -20.250   1.500  2   3\n"
           "BB     110.000   -30.000   2.000  2  -1\n"
           "CCCCCC 120.125   -40.500  -3.250  2   1\n");
    const int w = BreakCharacterWidth();
    std::string script = "press " + std::to_string(W::kNext);
    // A quarter of a character right of each boundary: the nearest one.
    for (const int boundary : {6, 16, 26, 34, 37})
        script +=
            "; click " + std::to_string(P2::kBreakList) + " " + std::to_string(boundary * w + w / 4) + " 5";
    script += "; press " + std::to_string(W::kNext);
    for (int column = 0; column < 6; ++column)
        script += "; heading " + std::to_string(P3::kFieldList) + " " + std::to_string(column);
    // Line 2 on a column past the last break: no columns, no line.
    script += "; heading " + std::to_string(P3::kFieldList) + " 9";
    uiQueueAnswer(IDOK, script);
    for (int column = 0; column < 7; ++column)
        uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + 1 + column));
    uiQueueAnswer(IDOK);  // the destination surfaces, each its own
    surveyImportAscii();
    const auto points = StoredPoints();
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "BB", "CCCCCC"}));
    EXPECT_EQ(points.at("A").y, 100.5);
    EXPECT_EQ(points.at("A").x, -20.25);
    EXPECT_EQ(points.at("BB").z, 2);
    EXPECT_EQ(points.at("CCCCCC").y, 120.125);
    EXPECT_EQ(points.at("CCCCCC").x, -40.5);
    EXPECT_EQ(points.at("CCCCCC").z, -3.25);
    for (const auto& [name, point] : points)
        EXPECT_EQ(point.surface, 2) << name;
    // A names record 3, BB a feature line to record 1, CCCCCC record 1.
    const std::map<std::string, std::set<Line>> expected{
        {"A", {{"CCCCCC", false}}},
        {"BB", {{"A", true}}},
    };
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(AsciiPointImport, AModelMakerExchangeFileKeepsItsSurfacesWithoutFlagsAndZeroBecomesOne) {
    Choose("points.tvm",
           "E1,10,20,1,0,2\n"
           "E2,11,21,2," +
               std::to_string(0x4000 | 2) +
               ",-3\n"
               "E3,12,22,3," +
               std::to_string(0x8000 | 2) + "\n");
    surveyImportMMakerExchange();
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.at("E1").surface, 1);
    EXPECT_EQ(points.at("E2").surface, 2);
    EXPECT_EQ(points.at("E3").surface, 2);
    // E1's line to E2 crosses surfaces: none.
    EXPECT_EQ(OwnLines(), (std::map<std::string, std::set<Line>>{{"E2", {{"E3", true}}}}));
    // No wizard and no destination surfaces for the exchange file.
    const std::vector<std::string> captions = Captions();
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Import ASCII File"), 0);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Destination Surface Selection"), 0);
}

TEST_F(AsciiPointImport, ASerialFileJoinsItsSerialBlocksAtTheRadius) {
    Choose("serial.csv",
           "SERIAL\nS1,100,-50,1\nS2,100.5,-50,1\nS3,101,-50,1\nRANDOM\nR1,102,-50\nR2,103,-50\n");
    // Not every line holds a comma: the file type is chosen.
    Wizard(4, "click " + std::to_string(P1::kComma) + " 3 3");
    uiQueueAnswer(IDOK);  // the destination surfaces
    surveyImportSerial();
    EXPECT_EQ(Names(), (std::vector<std::string>{"R1", "R2", "S1", "S3"}));
    EXPECT_EQ(OwnLines(), (std::map<std::string, std::set<Line>>{{"S1", {{"S3", true}}}}));
}

TEST_F(AsciiPointImport, TheHeightsOfPointsOfTheSameNameComeFromTheFile) {
    AddPoint("H1", 1000, 1000, 5);
    AddPoint("H2", 1030, 1000, 6);
    Cad().gsZoomRect(900, 900, 1200, 1200);
    Choose("heights.csv", "H1,1000.1,1000,55\nH2,1000,1000,66\nH2,1030.2,1000.1,77\nNEW,1100,1100,1\n");
    Wizard(4);
    surveyImportHeight();
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("H1").z, 55);
    EXPECT_EQ(points.at("H2").z, 77);
    EXPECT_EQ(points.at("H2").y, 1030);
    const std::vector<std::string> captions = Captions();
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Destination Surface Selection"), 0);
}

TEST_F(AsciiPointImport, WithTheFilterOnTheSheetOpensOnTheProjectsFilterAndItsPointsAloneComeIn) {
    NAMEFILT filter;
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "K*");
    dbfSaveNameFilter(&filter);
    dbfResetFilter(surveyWork().filter);
    Choose("points.csv", "K1,10,20,1\nM1,11,21,1\nK2,12,22,1\n");
    Wizard(4, "check " + std::to_string(P1::kFilter));
    uiQueueAnswer(IDOK);  // the point filter as the project has it
    uiQueueAnswer(IDOK);  // the destination surfaces
    surveyImportAscii();
    EXPECT_EQ(Names(), (std::vector<std::string>{"K1", "K2"}));
}

// The height update asks for no destination surfaces and greys "Apply
// filter", which a kept setting may have on: the file's surfaces reach the
// filter through the map the last import kept (by default each its own), so
// the filter's names alone decide.
TEST_F(AsciiPointImport, WithAKeptFilterTheHeightsComeInThroughTheKeptSurfaceMap) {
    AddPoint("K1", 1000, 1000, 5);
    AddPoint("K2", 1030, 1000, 6);
    AddPoint("M1", 1060, 1000, 7);
    Cad().gsZoomRect(900, 900, 1200, 1200);
    NAMEFILT filter;
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "K*");
    dbfSaveNameFilter(&filter);
    dbfResetFilter(surveyWork().filter);
    Choose("heights.csv", "K1,1000,1000,55\nK2,1030,1000,66\nM1,1060,1000,77\n");
    coreSetDefault("SurveyImport", "Switch", "1,1,0,0,0,1");
    Wizard(4);
    uiQueueAnswer(IDOK);  // the point filter as the project has it
    surveyImportHeight();
    const auto points = StoredPoints();
    EXPECT_EQ(points.at("K1").z, 55);
    EXPECT_EQ(points.at("K2").z, 66);
    EXPECT_EQ(points.at("M1").z, 7);
}

TEST_F(AsciiPointImport, ACancelledDialogEndsTheCommandTheRescaleBeforeTheSurfacesStaying) {
    const Grid before = DatabaseGrid();
    // Far from the grid: the scan's square makes the database be laid out.
    const std::string far = "F1,50000,60000,1\nF2,50010,60020,2\n";
    struct Case {
        const char* what;
        int fileAnswer, wizardAnswer, surfacesAnswer;
        bool rescaled;
    } const cases[] = {
        {"file dialog", IDCANCEL, 0, 0, false},
        {"wizard", IDOK, IDCANCEL, 0, false},
        {"destination surfaces", IDOK, IDOK, IDCANCEL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        uiQueueAnswer(c.fileAnswer, WriteFile("far.csv", far));
        if (c.wizardAnswer == IDOK)
            Wizard(4);
        else if (c.wizardAnswer != 0)
            uiQueueAnswer(c.wizardAnswer);
        if (c.surfacesAnswer != 0)
            uiQueueAnswer(c.surfacesAnswer);
        surveyImportAscii();
        EXPECT_TRUE(StoredPoints().empty());
        const Grid after = DatabaseGrid();
        EXPECT_EQ(after.centreY != before.centreY, c.rescaled);
        if (c.rescaled) {
            EXPECT_NEAR(after.centreY, 50005.5, 1e-6);
            EXPECT_NEAR(after.centreX, 60010.5, 1e-6);
        }
    }
}

TEST_F(AsciiPointImport, WithoutAPointDatabaseNothingIsAsked) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyImportAscii();
    surveyImportSerial();
    surveyImportHeight();
    surveyImportMMakerExchange();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
