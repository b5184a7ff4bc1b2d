// The HALGN file: the PIs written as straights with the arcs of the curved
// PIs between them, and read back as PI rows at the crossings of the
// straights, in files written here and in files made by hand from the
// published record layout.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "exchange/halgn_file.h"
#include "genio_samples.h"

namespace {

std::string HalgnText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::vector<std::string> ReadHalgnText(const std::string& text) {
    return roadReadHalgn(roadGenioLines(text));
}

double RowField(const std::string& row, int field) {
    return coreGetFieldDouble(row.c_str(), -999.0, field, ',');
}

std::string PI(const char* name, double radius, double y, double x) {
    char row[160];
    std::snprintf(row, sizeof row, "%s,%.3f,0.000,0.000,%.3f,%.3f,0,0.000", name, radius, y, x);
    return row;
}

const std::vector<std::string> kFourPIs{PI("A", 120.0, 1000.0, 5000.0), PI("B", 250.0, 1400.0, 5300.0),
                                        PI("C", 300.0, 1500.0, 5900.0), PI("D", 0.0, 2100.0, 6200.0)};
// A straight, the second PI's curve (left-hand), a transition, the third
// PI's curve (right-hand), the end.
const std::vector<std::string> kElements{
    "s,120.000,0.000,1000.0,5000.0,36.5212,0",   "c,400.000,-250.000,1300.0,5225.0,36.5212,1",
    "s,520.000,0.000,1420.0,5400.0,80.3158,0",   "t,900.000,0.000,1480.0,5800.0,80.3158,2",
    "c,950.000,300.000,1490.0,5850.0,80.3158,2", "s,1400.000,0.000,2100.0,6200.0,0.000,0"};

}  // namespace

TEST(HalgnFile, FourPIsWithTwoCurvesWriteFiveElementsAfterTheHeader) {
    const std::vector<std::string> lines = roadHalgnLines("Main Road", 10, &kFourPIs, &kElements);
    const std::vector<std::string> expected{
        "MOSS",
        "EDIT,Main Road",
        "004,3=MC4M",
        "004,3=GC4M",
        "999",
        "HALGN,Main Road,Main Road",
        "300,LB=MC4M,SC=120.000,CF=120.000,CE=10,TL=0.5",
        "301,1,SX,X1=1000.000000,Y1=5000.000000,X2=1400.000000,Y2=5300.000000",
        "301,2,LE,RA=250.000000",
        "301,3,SX,X1=1400.000000,Y1=5300.000000,X2=1500.000000,Y2=5900.000000",
        "301,4,RE,RA=300.000000",
        "301,5,SX,X1=1500.000000,Y1=5900.000000,X2=2100.000000,Y2=6200.000000",
        "999"};
    EXPECT_EQ(lines, expected);
}

TEST(HalgnFile, ACurveRowOfNoRadiusIsARightHandArc) {
    const std::vector<std::string> pis{PI("A", 0, 0, 0), PI("B", 80, 100, 0), PI("C", 0, 100, 100)};
    const std::vector<std::string> elements{"s,0,0", "c,90,0.000,100,10"};
    const std::vector<std::string> lines = roadHalgnLines("R", 7, &pis, &elements);
    EXPECT_EQ(lines[6], "300,LB=MC4M,SC=0.000,CF=0.000,CE=7,TL=0.5");
    EXPECT_EQ(lines[8], "301,2,RE,RA=0.000000");
}

TEST(HalgnFile, AnAnglePointGetsNoArcAndTheNextCurveKeepsItsOwn) {
    // B is an angle point: its computation leaves no curve row.
    const std::vector<std::string> pis{PI("A", 0, 0, 0), PI("B", 0, 100, 0), PI("C", 200, 100, 100),
                                       PI("D", 0, 300, 150)};
    const std::vector<std::string> elements{"s,0,0", "s,100,0", "c,150,-200.000", "s,250,0"};
    const std::vector<std::string> lines = roadHalgnLines("R", 10, &pis, &elements);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[7].substr(0, 9), "301,1,SX,");
    EXPECT_EQ(lines[8].substr(0, 9), "301,2,SX,");
    EXPECT_EQ(lines[9], "301,3,LE,RA=200.000000");
    EXPECT_EQ(lines[10].substr(0, 9), "301,4,SX,");
}

TEST(HalgnFile, WithoutEitherAlignmentSectionTheFileHoldsItsHeaderAlone) {
    const std::vector<std::string> header = roadHalgnLines("R", 10, nullptr, nullptr);
    EXPECT_EQ(header.size(), 6u);
    EXPECT_EQ(roadHalgnLines("R", 10, &kFourPIs, nullptr), header);
    EXPECT_EQ(roadHalgnLines("R", 10, nullptr, &kElements), header);
}

TEST(HalgnFile, ReadBackThePIsStandAtTheStraightsCrossingsWithUnsignedRadiiAndNoTransitions) {
    const std::vector<std::string> rows =
        ReadHalgnText(HalgnText(roadHalgnLines("Main Road", 10, &kFourPIs, &kElements)));
    const std::vector<std::string> expected{
        ",120.000,0.000,0.000,1000.000,5000.000,0.000", ",250.000,0.000,0.000,1400.000,5300.000,0.000",
        ",300.000,0.000,0.000,1500.000,5900.000,0.000", ",0.000,0.000,0.000,2100.000,6200.000,0.000"};
    EXPECT_EQ(rows, expected);
}

// Files made by hand as the record layout has them: the straights between
// their tangent points, arcs with a transition length, Windows line ends.
TEST(HalgnFile, HandMadeFilesReadAsTheirStraightsMeet) {
    for (const tGenioSample& c : tHandMadeHalgnFiles())
        EXPECT_EQ(ReadHalgnText(c.text), c.rows) << c.name;
}

// A field of 300 characters is read whole, not cut to a buffer.
TEST(HalgnFile, LinesAndFieldsAreReadWhole) {
    const std::string longName(300, 'N');
    const std::string zeros(280, '0');
    const std::string text = "HALGN," + longName + "\n300,LB=MC4M,SC=" + zeros +
                             "12.5\n301,1,SX,X1=" + zeros + "4,Y1=5,X2=6,Y2=" + zeros + "7\n";
    const std::vector<std::string> rows = ReadHalgnText(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowField(rows[0], 2), 12.5);
    EXPECT_EQ(RowField(rows[0], 5), 4.0);
    EXPECT_EQ(RowField(rows[1], 6), 7.0);
}
