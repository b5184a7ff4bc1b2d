// A road's alignment details drawn into the CAD window, checked against
// plain vector geometry of the alignment the design file describes.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/site/site_road_details.h"
#include "database/site/site_roads.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "site_points_fixture.h"
#include "site_road_alignment_fixture.h"
#include "site_roads_fixture.h"
#include "unopenable_file.h"

namespace {

constexpr double kTolerance = 1e-5;

class SiteRoadDetailsPlotTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        // PI labels 10 outside the bend, size 2, pen 5, tangent lines of 4;
        // curve labels 6 beyond the middle of the curve, size 3, pen 7.
        coreSetJobDefault("Vazuv", "PIDetails", "{PI}\\N{I},10,2,5,0,1,1,4");
        coreSetJobDefault("Vazuv", "CurveDetails", "R={RADIUS.0} {CURVE_DIR},6,3,7,1,1");
        StartPlotting();
    }
    std::vector<tPlotted> Plot(const std::string& designFile) {
        WriteRoadDesignFile(designFile);
        dbfPlotRoadDetails(1, "Road1Curves", nullptr);
        return Plotted();
    }
    std::vector<tPlotted> Of(const std::vector<tPlotted>& all, int type) {
        std::vector<tPlotted> found;
        for (const tPlotted& p : all)
            if (p.type == type)
                found.push_back(p);
        return found;
    }
    // The CAD window's text of an angle between two headings (degrees).
    std::string Turn(tVec in, tVec out) {
        const double turn = std::atan2(std::fabs(in.y * out.x - in.x * out.y), in.x * out.x + in.y * out.y);
        return Cad().gsAngToMinSec(turn * 180 / std::numbers::pi, 0);
    }
    static void ExpectAt(const tPlotted& p, tVec at) {
        EXPECT_NEAR(p.x1, at.y, kTolerance) << p.text;
        EXPECT_NEAR(p.y1, at.x, kTolerance) << p.text;
    }
    static void ExpectLine(const tPlotted& p, tVec from, tVec to) {
        EXPECT_EQ(p.pen, 5);
        EXPECT_EQ(p.lineType, 1);
        EXPECT_EQ(p.layer, "ROAD1CURVES");
        ExpectAt(p, from);
        EXPECT_NEAR(p.x2, to.y, kTolerance);
        EXPECT_NEAR(p.y2, to.x, kTolerance);
    }

    tTestAlignment a;
};

TEST_F(SiteRoadDetailsPlotTest, LabelsAndTangentLinesStandWhereTheBendsPutThem) {
    const std::vector<tPlotted> all = Plot(a.Text());
    const std::vector<tPlotted> texts = Of(all, kRecText);
    const std::vector<tPlotted> lines = Of(all, kRecLine);
    ASSERT_EQ(texts.size(), 6u);
    ASSERT_EQ(lines.size(), 4u);

    const tVec in1 = Heading(a.kDegrees[0]), out1 = Heading(a.kDegrees[1]), out2 = Heading(a.kDegrees[2]);
    // Into the bend: halfway between the way back and the way on.
    const tVec into1 = Unit(out1 - in1), into2 = Unit(out2 - out1);
    const double external1 = 50 * (1 / std::cos(a.deflection1 / 2) - 1);
    const double external2 = 30 * (1 - std::cos(a.deflection2 / 2)) / std::sin(a.deflection2 / 2);

    // The road's ends are labelled 10 below their PIs.
    EXPECT_EQ(texts[0].text, "S\\N" + Cad().gsAngToMinSec(0, 0));
    ExpectAt(texts[0], a.s - tVec{10, 0});
    EXPECT_EQ(texts[5].text, "E\\N" + Cad().gsAngToMinSec(0, 0));
    ExpectAt(texts[5], a.e - tVec{10, 0});

    EXPECT_EQ(texts[1].text, "P1 (12.3m)\\N" + Turn(in1, out1));
    ExpectAt(texts[1], a.p1 - 10 * into1);
    EXPECT_EQ(texts[2].text, "R=50 Right");
    ExpectAt(texts[2], a.p1 + (external1 + 6) * into1);
    EXPECT_EQ(texts[3].text, "P2\\N" + Turn(out1, out2));
    ExpectAt(texts[3], a.p2 - 10 * into2);
    EXPECT_EQ(texts[4].text, "R=40 Left");
    ExpectAt(texts[4], a.p2 + (external2 + 6) * into2);

    for (const tPlotted& t : texts) {
        EXPECT_EQ(t.layer, "ROAD1CURVES");
        EXPECT_EQ(t.justification, 15);
        EXPECT_EQ(t.angle, 0);
    }
    EXPECT_EQ(texts[1].pen, 5);
    EXPECT_FLOAT_EQ(texts[1].height, 2 * 3.527777778f);  // a plot keeps its size
    EXPECT_EQ(texts[2].pen, 7);
    EXPECT_FLOAT_EQ(texts[2].height, 3 * 3.527777778f);

    // Half of 4 back along the straight in and on along the straight out.
    ExpectLine(lines[0], a.p1 - 2 * in1, a.p1);
    ExpectLine(lines[1], a.p1 + 2 * out1, a.p1);
    ExpectLine(lines[2], a.p2 - 2 * out1, a.p2);
    ExpectLine(lines[3], a.p2 + 2 * out2, a.p2);
}

TEST_F(SiteRoadDetailsPlotTest, AnEmptyTemplateDrawsNoLabelButTheTangentLines) {
    coreSetJobDefault("Vazuv", "PIDetails", ",10,2,5,0,1,1,4");
    coreSetJobDefault("Vazuv", "CurveDetails", ",6,3,7,1,1");
    const std::vector<tPlotted> all = Plot(a.Text());
    EXPECT_TRUE(Of(all, kRecText).empty());
    EXPECT_EQ(Of(all, kRecLine).size(), 4u);
}

TEST_F(SiteRoadDetailsPlotTest, SwitchesLeaveOutTheirParts) {
    struct Case {
        const char* pi;
        const char* curve;
        std::size_t texts, lines;
    } cases[] = {
        {"{PI},10,2,5,0,0,1,4", "C,6,3,7,1,1", 6, 0},  // tangent lines off
        {"{PI},10,2,5,0,1,0,4", "C,6,3,7,1,1", 2, 0},  // PI details off
        {"{PI},10,2,5,0,1,1,4", "C,6,3,7,1,0", 4, 4},  // curve labels off
    };
    for (const Case& c : cases) {
        coreSetJobDefault("Vazuv", "PIDetails", c.pi);
        coreSetJobDefault("Vazuv", "CurveDetails", c.curve);
        StartPlotting();
        const std::vector<tPlotted> all = Plot(a.Text());
        EXPECT_EQ(Of(all, kRecText).size(), c.texts) << c.pi << " " << c.curve;
        EXPECT_EQ(Of(all, kRecLine).size(), c.lines) << c.pi << " " << c.curve;
    }
}

TEST_F(SiteRoadDetailsPlotTest, AStraightRoadLabelsItsEndsOnly) {
    const std::string file =
        "[HorizontalElements]\n"
        "s,0.000,0.000,5.000,-20.000,90.0000,0\n"
        "s,40.000,0.000,45.000,-20.000,0.000,0\n"
        "[HorizontalAlignment]\n"
        "A,0.000,0.000,0.000,5.000,-20.000,0,0.000\n"
        "B,0.000,0.000,0.000,45.000,-20.000,1,0.000\n";
    const std::vector<tPlotted> all = Plot(file);
    const std::vector<tPlotted> texts = Of(all, kRecText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(Of(all, kRecLine).empty());
    EXPECT_EQ(texts[0].text.substr(0, 3), "A\\N");
    ExpectAt(texts[0], {-30, 5});
    EXPECT_EQ(texts[1].text.substr(0, 3), "B\\N");
    ExpectAt(texts[1], {-30, 45});
}

TEST_F(SiteRoadDetailsPlotTest, ACurveWhoseSectionEndsBeforeItsArcIsDropped) {
    // P1's "c" line is missing: the road reads as a start and an end, S and *P1.
    std::string file = a.Text();
    const std::size_t arc = file.find("c,20.000");
    file.erase(arc, file.find('\n', arc) + 1 - arc);
    file.erase(file.find("s,60.000"), file.find("[HorizontalAlignment]") - file.find("s,60.000"));
    file.insert(file.find("[HorizontalAlignment]"), "t,5.000,0.000,1.000,1.000,30.1530,1\n");
    const std::vector<tPlotted> texts = Of(Plot(file), kRecText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text.substr(0, 12), "P1 (12.3m)\\N");
    ExpectAt(texts[1], a.p1 - tVec{10, 0});
}

TEST_F(SiteRoadDetailsPlotTest, AShortAlignmentTakesNoEndFromTheNextSection) {
    // Two PI lines for three elements, then another section's line.
    std::string file = a.Text();
    file.erase(file.find("P2,-40"));
    file += "[LongShort]\nLong=1\n";
    const std::vector<tPlotted> texts = Of(Plot(file), kRecText);
    for (const tPlotted& t : texts)
        EXPECT_EQ(t.text.find("Long=1"), std::string::npos) << t.text;
    // S, P1 and its curve, and P2, last now, at the zero PI it kept.
    ASSERT_EQ(texts.size(), 4u);
    ExpectAt(texts[3], {-10, 0});
}

TEST_F(SiteRoadDetailsPlotTest, TangentLinesFollowStraightsOfNegativeBearings) {
    // The file keeps a bearing's sign: -30.1530 runs at 329d 44' 30".
    const double in = -(30 + 15 / 60.0 + 30 / 3600.0), out = -60;
    const tVec s{10, 20}, p = s + 80 * Heading(in), e = p + 80 * Heading(out);
    const tVec start = p - 10 * Heading(in), end = p + 10 * Heading(out);
    std::string file = "[HorizontalElements]\n";
    file += tTestAlignment::Row("s,0.000,0.000", s, "-30.1530", "0");
    file += tTestAlignment::Row("c,70.000,-50.000", start, "-30.1530", "1,0,0");
    file += tTestAlignment::Row("s,90.000,0.000", end, "-60.0000", "0");
    file += tTestAlignment::Row("s,160.000,0.000", e, "0.000", "0");
    file += "[HorizontalAlignment]\n";
    file += tTestAlignment::Pi("S,0.000,0.000,0.000", s, "0,0.000");
    file += tTestAlignment::Pi("P,-50.000,0.000,0.000", p, "1,0.000");
    file += tTestAlignment::Pi("E,0.000,0.000,0.000", e, "2,0.000");
    const std::vector<tPlotted> lines = Of(Plot(file), kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], p - 2 * Heading(in), p);
    ExpectLine(lines[1], p + 2 * Heading(out), p);
}

TEST_F(SiteRoadDetailsPlotTest, APiNameLongerThanALineOfTheBufferKeepsTheOtherPis) {
    // The road library writes a PI's name at any length; the rest of its line
    // is not the next PI.
    std::string file = a.Text();
    file.insert(file.find("*P1,") + 3, std::string(300, 'x'));
    const std::vector<tPlotted> texts = Of(Plot(file), kRecText);
    ASSERT_EQ(texts.size(), 6u);
    const tVec out1 = Heading(a.kDegrees[1]), out2 = Heading(a.kDegrees[2]);
    const tVec into2 = Unit(out2 - out1);
    EXPECT_EQ(texts[1].text.substr(0, 5), "P1xxx");
    EXPECT_EQ(texts[3].text, "P2\\N" + Turn(out1, out2));
    ExpectAt(texts[3], a.p2 - 10 * into2);
    EXPECT_EQ(texts[5].text.substr(0, 3), "E\\N");
    ExpectAt(texts[5], a.e - tVec{10, 0});
}

TEST_F(SiteRoadDetailsPlotTest, ADesignFileSavedThroughTheSettingsListReadsAsItsLines) {
    // The road library appends the rows to a design file of CR LF lines that
    // holds other sections before and after them, and saves it.
    const std::string lines = a.Text();
    const std::vector<tPlotted> plain = Plot(lines);
    StartPlotting();
    WriteRoadDesignFile("[Global]\r\nVersion=6\r\n[RoadLayerNames]\r\n1=Centre\r\n");
    char path[1024];
    dbfFileName(path, "1.des", 2, 0);
    {
        INI_LIST design;
        design.SetFile(path);
        const char* section = nullptr;
        for (std::size_t at = lines.find("[Horizontal"); at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            const std::string row = lines.substr(at, end - at);
            at = end + 1;
            if (row == "[HorizontalElements]" || row == "[HorizontalAlignment]")
                section = row == "[HorizontalElements]" ? "HorizontalElements" : "HorizontalAlignment";
            else
                design.AppendNoKey(section, row.c_str());
        }
        ASSERT_TRUE(design.Save());
    }
    dbfPlotRoadDetails(1, "Road1Curves", nullptr);
    const std::vector<tPlotted> saved = Plotted();
    ASSERT_EQ(saved.size(), plain.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].text, plain[i].text);
        EXPECT_EQ(saved[i].x1, plain[i].x1);
        EXPECT_EQ(saved[i].y1, plain[i].y1);
    }
}

TEST_F(SiteRoadDetailsPlotTest, ARepaintLooksTheDesignFileUpAfresh) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    SetRoadRange(1, 0, 20);
    const auto repaint = [this] {
        StartPlotting();
        int cancel = 0;
        dbfPlotRoads(cancel);
        return Of(Plotted(), kRecText).size();
    };
    EXPECT_EQ(repaint(), 0u);
    WriteRoadDesignFile(a.Text());
    EXPECT_EQ(repaint(), 6u) << "a design file made between repaints";
    char path[1024];
    dbfFileName(path, "1.des", 2, 0);
    std::filesystem::path shouted = path;
    std::string name = shouted.filename().string();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    shouted.replace_filename(name);
    std::filesystem::rename(path, shouted);
    EXPECT_EQ(repaint(), 6u) << "one renamed to another case";
    std::filesystem::remove(shouted);
    EXPECT_EQ(repaint(), 0u) << "and one taken away";
}

TEST_F(SiteRoadDetailsPlotTest, NoDesignFileDrawsNothing) {
    dbfPlotRoadDetails(2, "Road2Curves", nullptr);
    EXPECT_TRUE(Plotted().empty());
}

TEST_F(SiteRoadDetailsPlotTest, ADesignFileThatCannotBeOpenedIsReportedOnceByTheRepaints) {
    char path[1024];
    dbfFileName(path, "1.des", 2, 0);
    MakeUnopenable(path);
    COutputWnd report("Report", 0);
    dbfSetReportWindow(&report);
    uiClearAnswers();
    for (int repaint = 0; repaint < 3; ++repaint)
        dbfPlotRoadDetails(1, "Road1Curves", nullptr);
    EXPECT_TRUE(Plotted().empty());
    // Listed again once it has opened in between.
    std::filesystem::remove(path);
    EXPECT_FALSE(Plot(a.Text()).empty());
    MakeUnopenable(path);
    dbfPlotRoadDetails(1, "Road1Curves", nullptr);
    dbfSetReportWindow(nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    ASSERT_EQ(report.GetLineCount(), 2);
    EXPECT_EQ(report.GetLine(0), std::string("Error opening :- ") + path);
    EXPECT_EQ(report.GetLine(1), std::string("Error opening :- ") + path);
    std::filesystem::remove(path);
}

}  // namespace
