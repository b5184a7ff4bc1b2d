// The edge words through the command engine: ROADSETSUPERDEVELOPMENT shows
// the development method, ROADEDGEGENERATELEVELS and ROADEDGELISTKERBS the
// range of the levels or kerbs; ROADEDGEREVIEWCONTROL lists the edge data;
// ROADEDGEEDITSUPER opens the edge sheets; ROADEDGEADDAUXLANE adds a lane
// to them; the graphical words set the edge view's mode on the same sheets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "output/output_wnd.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"

class RoadEdgeWords : public RoadSheetsProjectTest {
protected:
    // The words run their steps as the road expert runs them once told not
    // to interrupt: without checking what the steps need first.
    void SetUp() override {
        RoadSheetsProjectTest::SetUp();
        coreSetDefaultInt("Vazuv", "WizardPrompt", 0);
    }
    // Nothing the edge sheets keep is left for the next test.
    void TearDown() override {
        PutRoadAway();
        coreSetDefault("Vazuv", "EdgeSpreadFocus", nullptr);
        coreSetDefault("Vazuv", "WizardPrompt", nullptr);
        RoadProjectTest::TearDown();
    }
    // The road's design with its template named, which the edge steps want.
    void OpenSiteWithDesignAndTemplate(const std::string& design) {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[TemplateIndex]\n1,0,Single\n" + design));
    }
    void OpenSiteWithEdges() {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesignAndTemplate(
            "[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"));
    }
    // ROADEDGEREVIEWCONTROL run over the range as its dialog gives it: the
    // report window's lines, none without the window.
    std::vector<std::string> ReviewedControl() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Frame().Engine().ExecuteLine("ROADEDGEREVIEWCONTROL", nullptr);
        uiClearAnswers();
        std::vector<std::string> lines;
        if (COutputWnd* report = Frame().OutputBar().GetOutputWnd(0))
            for (int i = 0; i < report->GetLineCount(); ++i)
                lines.push_back(report->GetLine(i));
        return lines;
    }
};

TEST_F(RoadEdgeWords, EachWordShowsItsDialog) {
    OpenSiteWithEdges();
    const struct {
        const char* word;
        const char* caption;
    } words[] = {
        {"ROADSETSUPERDEVELOPMENT", "Super Development"},
        {"ROADEDGEGENERATELEVELS", "Range Details"},
        {"ROADEDGELISTKERBS", "Range Details"},
    };
    for (const auto& w : words) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.caption) << w.word;
    }
    uiClearAnswers();
}

TEST_F(RoadEdgeWords, ReviewControlListsTheEdgeDataInTheReportWindow) {
    OpenSiteWithEdges();
    const std::vector<std::string> lines = ReviewedControl();
    const std::vector<std::string> points = {
        "         0.000   -2.000   -2.000   0.000    0.000    0.000  ",
        "    Constant",
        "       100.000   -2.000   -2.000   0.000    0.000    0.000  ",
    };
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[lines.size() - 10], "  Edge Control Data");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end() - 1), points);
    EXPECT_EQ(lines.back(), "");
}

TEST_F(RoadEdgeWords, EditSuperOpensTheEdgeSheetsOnTopOnlyWithTheSpreadsheetFocus) {
    OpenSiteWithEdges();
    for (const char* focus : {"1", "0"}) {
        coreSetDefault("Vazuv", "EdgeSpreadFocus", focus);
        uiClearAnswers();
        Frame().Engine().ExecuteLine("ROADEDGEEDITSUPER", nullptr);
        PeekAndPump();
        auto* sheets = dynamic_cast<CSpreadFrame*>(Frame().MDIGetActive());
        std::string title;
        if (sheets)
            sheets->GetWindowText(title);
        EXPECT_EQ(title == "Edge Control Single Carriageway - Road1", focus[0] == '1')
            << focus << ": " << title;
        if (focus[0] == '1' && sheets) {
            // The sheets hold the design file's crossfall rows.
            EXPECT_EQ(sheets->Sheet(), 1);
            EXPECT_EQ(sheets->NumberRC(2, 1), 100.0);
            EXPECT_EQ(sheets->NumberRC(2, 2), -2.0);
        }
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        PeekAndPump();
    }
}

TEST_F(RoadEdgeWords, AddAuxLaneAddsTheLaneTypedToTheEdgeSheets) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesignAndTemplate(
        "[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"
        "[SuperElevation_Width]\n0,3,3\n100,3,3\n"));
    coreSetDefault("Vazuv", "EdgeSpreadFocus", "1");
    // The edge step first, whose opening has its own questions.
    Frame().Engine().ExecuteLine("ROADEDGEEDITSUPER", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1847 2; type 1919 10; type 1922 10; type 1920 20; type 1921 60; check 1948");
    Frame().Engine().ExecuteLine("ROADEDGEADDAUXLANE", nullptr);
    EXPECT_EQ(DialogShown(), "Add Auxiliary Lane");
    uiClearAnswers();
    // The edge step again brings the same sheets to the top.
    Frame().Engine().ExecuteLine("ROADEDGEEDITSUPER", nullptr);
    PeekAndPump();
    auto* sheets = dynamic_cast<CSpreadFrame*>(Frame().MDIGetActive());
    ASSERT_NE(sheets, nullptr);
    sheets->Sheet(2, 0);
    std::vector<std::string> rows;
    for (int r = 1; r <= sheets->LastFilledRow(); ++r)
        rows.push_back(std::to_string(int(sheets->NumberRC(r, 1))) + ":" + sheets->TextRC(r, 3));
    EXPECT_EQ(rows, (std::vector<std::string>{"0:3", "10:3", "20:5", "60:5", "70:3", "100:3"}));
}

// The curve dialog's answers typed into it: the curve's rate and its
// development in and out, half of each outside the curve, kept on Close;
// its rows go between the sheet's two rows.
TEST_F(RoadEdgeWords, SlaveSuperWritesTheCurveTheDialogLeavesIntoTheCrossfalls) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesignAndTemplate(
        "[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2,-2\n"
        "[SuperElevation_Grade]\n0,-2,-2,0,0\n2000,-2,-2,0,0\n"
        "[HorizontalElements]\ns,0.000,0.000,0.000,0.000,0.0000,0\nc,500.000,300.000,0.000,500.000,0.0000,1\n"
        "s,971.239,0.000,300.000,800.000,90.0000,0\ns,1671.239,0.000,1000.000,800.000,0.000,0\n"));
    coreSetDefault("Vazuv", "EdgeSpreadFocus", "1");
    uiClearAnswers();
    // The empty sheets' defaults want a coordinated road, which this is not.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "type 1091 6; type 1087 60; type 1088 50; type 1089 60; type 1090 50");
    uiQueueAnswer(IDYES);  // the edge levels updated
    Frame().Engine().ExecuteLine("ROADEDGESLAVESUPER", nullptr);
    PeekAndPump();
    EXPECT_EQ(DialogShown(), "Horizontal Curve No.");
    std::vector<std::string> boxes;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            boxes.push_back(record.text);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Horizontal alignment has not yet been coordinated.",
                                        "Do you want to update the Edge levels with the new values?"}));
    auto* sheets = dynamic_cast<CSpreadFrame*>(Frame().MDIGetActive());
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->Sheet(), 1);
    const double rows[][4] = {{0, -2, -2, 0},      {450, -2, -2, 1},      {530, 6, -6, 1},
                              {941.239, 6, -6, 1}, {1021.239, -2, -2, 1}, {2000, -2, -2, 0}};
    ASSERT_EQ(sheets->LastFilledRow(), 6);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(sheets->NumberRC(r, c == 3 ? 5 : c + 1), rows[r - 1][c], 1e-6) << r << "," << c;
    uiClearAnswers();
}
TEST_F(RoadEdgeWords, TheGraphicalWordsSetTheEdgeViewsModeOnTheSameSheets) {
    OpenSiteWithEdges();
    const struct {
        const char* word;
        const char* prompt;
    } words[] = {
        {"ROADEDGEGRAPHICALINSERT", "Indicate position for new alignment point"},
        {"ROADEDGEGRAPHICALDELETE", "Indicate alignment point to delete"},
        {"ROADEDGEGRAPHICALEDIT", "Indicate alignment point to edit : Right click on curve to Slave Edit"},
        {"ROADEDGEGRAPHICALMOVE", "Indicate alignment point to move"},
        {"ROADEDGEGRAPHICALMOVE", "Indicate alignment point to move"},
    };
    CSpreadFrame* first = nullptr;
    for (const auto& w : words) {
        uiClearAnswers();
        // The first opens the edge sheets, the road having no sections yet.
        uiQueueAnswer(IDOK);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        PeekAndPump();
        ASSERT_NE(dbfRoadWnd(), nullptr) << w.word;
        EXPECT_STREQ(dbfRoadWnd()->SavedPrompt(), w.prompt) << w.word;
        CSpreadFrame* sheets = nullptr;
        int open = 0;
        for (CMDIChildWnd* child : Frame().MDIGetChildren())
            if (auto* frame = dynamic_cast<CSpreadFrame*>(child)) {
                sheets = frame;
                ++open;
            }
        ASSERT_EQ(open, 1) << w.word;
        // Every word after the first keeps the sheets it found.
        if (!first)
            first = sheets;
        EXPECT_EQ(sheets, first) << w.word;
        EXPECT_EQ(sheets->Sheet(), 1) << w.word;
    }
    uiClearAnswers();
}

TEST_F(RoadEdgeWords, TheListingWithTheEditorOpenListsTheOpenSheets) {
    OpenSiteWithEdges();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADEDGEGRAPHICALEDIT", nullptr);
    PeekAndPump();
    CSpreadFrame* sheets = nullptr;
    for (CMDIChildWnd* child : Frame().MDIGetChildren())
        if (auto* frame = dynamic_cast<CSpreadFrame*>(child))
            sheets = frame;
    ASSERT_NE(sheets, nullptr);
    // A row typed between the design file's two, not saved.
    sheets->InsertRows(2, 2);
    sheets->TextRC(2, 1, "50");
    sheets->TextRC(2, 2, "-4");
    sheets->TextRC(2, 3, "4");
    sheets->TextRC(2, 4, "0");
    const std::vector<std::string> lines = ReviewedControl();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end() - 1),
              (std::vector<std::string>{"         0.000   -2.000   -2.000   0.000    0.000    0.000  ", "      Varies",
                                        "        50.000   -4.000    4.000   0.000    0.000    0.000  ", "      Varies",
                                        "       100.000   -2.000   -2.000   0.000    0.000    0.000  "}));
}
