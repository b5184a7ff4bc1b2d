// The report of a point command: its opening and close, the status line
// meanwhile, and the line of a deleted or zeroed point in the drawing's
// coordinate order.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_work.h"
#include "survey_point_fixture.h"

namespace {

class PointReport : public SurveyPointTest {};

SURVCOORD ReportedPoint(const char* name, double y, double x, double z, std::uint16_t surface) {
    SURVCOORD rec{};
    std::strcpy(rec.name, name);
    rec.y = y;
    rec.x = x;
    rec.z = z;
    rec.surface = surface;
    return rec;
}

TEST_F(PointReport, APointsLineListsItsCoordinatesInTheDrawingsOrder) {
    const struct {
        SURVCOORD rec;
        bool northEast;
        const char* line;
    } cases[] = {
        {ReportedPoint("MH12", -1234.5678, 98765.4321, 12.3456, 1), false,
         "  MH12                -1234.568     98765.432     12.346  1"},
        {ReportedPoint("MH12", -1234.5678, 98765.4321, 12.3456, 1), true,
         "  MH12                98765.432     -1234.568     12.346  1"},
        // A height of zero, or within the tolerance of it, is a dot.
        {ReportedPoint("P1", 10, 20, 0, 3), false,
         "  P1                     10.000        20.000       .     3"},
        {ReportedPoint("P1", 10, 20, -1e-13, 3), false,
         "  P1                     10.000        20.000       .     3"},
        {ReportedPoint("P1", 10, 20, 1e-11, 3), false,
         "  P1                     10.000        20.000      0.000  3"},
        // The surface word as stored, flags and all.
        {ReportedPoint("ABCDEFGHIJKLMNOP", 1, 2, -3.5, 0x2005), false,
         "  ABCDEFGHIJKLMNOP        1.000         2.000     -3.500  8197"},
    };
    for (const auto& c : cases) {
        NorthEast(c.northEast);
        m_report.Clear();
        surveyReportPoint(c.rec);
        EXPECT_EQ(ReportLines(), (std::vector<std::string>{c.line})) << c.line;
        EXPECT_STREQ(surveyWork().reportLine, c.line);
    }
}

TEST_F(PointReport, TheAxisLettersHeadTheColumnsInTheSameOrder) {
    surveyPointParams().axisLetters[0] = 'Y';
    surveyPointParams().axisLetters[1] = 'X';
    char first = 0, second = 0;
    NorthEast(false);
    surveyReportAxisLetters(first, second);
    EXPECT_EQ(std::string({first, second}), "YX");
    NorthEast(true);
    surveyReportAxisLetters(first, second);
    EXPECT_EQ(std::string({first, second}), "XY");
    // No first letter (a label starting with its comma): a blank heads y.
    surveyPointParams().axisLetters[0] = '\0';
    surveyReportAxisLetters(first, second);
    EXPECT_EQ(std::string({first, second}), "X ");
}

TEST_F(PointReport, OpensWithTheTitleUnderlinedAndClosesWithABlankLine) {
    surveyOpenPointReport("Duplicate Point Removal", {"  Name  Y  X", "  ----"});
    surveyShowScanStatus("Scanning site (Esc to cancel)");
    EXPECT_EQ(HelpLine(), "Scanning site (Esc to cancel)");
    surveyReportPoint(ReportedPoint("P7", 1, 2, 0, 1));
    surveyClosePointReport();
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{"  Duplicate Point Removal", "  =======================", "",
                                        "  Name  Y  X", "  ----",
                                        "  P7                      1.000         2.000       .     1", ""}));
    EXPECT_EQ(HelpLine(), "");
}

}  // namespace
