// The bank pass and its DXF twin over a small site: one piece between two
// bank line points with its side points (one decoy), and one bank node.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_banks.h"
#include "site_dxf_readers.h"
#include "site_points_fixture.h"

namespace {

constexpr unsigned short kBankSurface = 3;
constexpr unsigned short kNode = kBankSurface | 0x800;
// Pen 11, surface 3, short ticks half long, 2 intervals, short pen 15,
// reference pen 16, low bank line pen 17 in line type 9, high in 1 and pen 20.
constexpr const char* kSettings = "11,3,50,2,15,16,17,9,1,20";
constexpr const char* kBanksOnly = "0,0,0,0,0,0,0,0,0,0,1,0,0,1,0,0,0,0,0";

template <class Base>
class BankSite : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // Add takes the survey y (across) before the x (up).
        const unsigned tb1 = this->Add("tb1", 0, 0, 10, kBankSurface);
        const unsigned tb2 = this->Add("tb2", 0, 10, 12, kBankSurface);
        const unsigned sb1 = this->Add("sb1", 5, 0, 5, kBankSurface);
        const unsigned sb2 = this->Add("sb2", 6, 10, 4, kBankSurface);
        // Beyond tb1 seen from tb2: turned less from the piece than sb1.
        const unsigned sb3 = this->Add("sb3", 2, -3, 6, kBankSurface);
        ASSERT_EQ(dbfAddLine(tb1, sb3, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(tb1, tb2, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(tb1, sb1, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(sb2, tb2, 0, 0), 1);
        // A whole piece on another surface draws nothing.
        const unsigned tb7 = this->Add("tb7", -50, 0, 1, 1), tb8 = this->Add("tb8", -50, 10, 1, 1);
        ASSERT_EQ(dbfAddLine(tb7, tb8, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(tb7, this->Add("sb7", -45, 0, 0, 1), 0, 0), 1);
        ASSERT_EQ(dbfAddLine(tb8, this->Add("sb8", -45, 10, 0, 1), 0, 0), 1);
        // The node lies below its bank line point tb3.
        const unsigned node = this->Add("N1", 0, 20, 8, kNode);
        ASSERT_EQ(dbfAddLine(node, this->Add("sb4", 4, 20, 6, kBankSurface), 0, 0), 1);
        ASSERT_EQ(dbfAddLine(node, this->Add("tb3", 0, 24, 9, kBankSurface), 0, 0), 1);
        ASSERT_EQ(dbfAddLine(node, this->Add("sb5", -4, 20, 7, kBankSurface), 0, 0), 1);
        char layer[] = "Banks{NUMBER}{TYPE}";
        dbfSetSurfaceLayer(layer, kBankSurface);
        coreSetJobDefault("Plan", "Banks", kSettings);
        coreSetJobDefault("Terrain", "DisplayControl", kBanksOnly);
        dbfGetDisplaySettings();
    }
};

// A line of the site: its pen and ends, each across (DXF X), up (DXF Y) and height.
struct SiteLine {
    int pen;
    double a1, u1, z1, a2, u2, z2;
};

const SiteLine kSiteLines[] = {
    // The piece: its short tick from the bank line (the higher) halfway to the reference line,
    {15, 0, 5, 11, 2.75, 5, 7.75},
    // the end ticks, the reference line along the side points
    {11, 5, 0, 5, 0, 0, 10},
    {11, 6, 10, 4, 0, 10, 12},
    {16, 5, 0, 5, 6, 10, 4},
    // and the bank line, the reference line lying below it.
    {17, 0, 0, 10, 0, 10, 12},
    // The node's lines to its side points and bank line point,
    {16, 0, 20, 8, 4, 20, 6},
    {11, 0, 20, 8, 0, 24, 9},
    {16, 0, 20, 8, -4, 20, 7},
    // and its short ticks from tb3 halfway to the middles of the side lines.
    {15, 0, 24, 9, 1, 22, 8},
    {15, 0, 24, 9, -1, 22, 8.25},
};

// "pen a,u a,u" on the screen, "pen a,u,z a,u,z" in the DXF (turned by s).
std::string ScreenText(int pen, double a1, double u1, double a2, double u2) {
    char text[160];
    std::snprintf(text, sizeof text, "%d %.3f,%.3f %.3f,%.3f", pen, a1, u1, a2, u2);
    return text;
}

std::vector<std::string> Expected(bool screen, double s = 1) {
    std::vector<std::string> lines;
    for (const SiteLine& l : kSiteLines) {
        char text[160];
        std::snprintf(text, sizeof text, "%d %.3f,%.3f,%.3f %.3f,%.3f,%.3f", l.pen, s * l.a1, s * l.u1, l.z1,
                      s * l.a2, s * l.u2, l.z2);
        lines.push_back(screen ? ScreenText(l.pen, l.a1, l.u1, l.a2, l.u2) : text);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

class SiteBanksPlotTest : public BankSite<SitePointsTest> {
protected:
    std::vector<tPlotted> Paint() {
        StartPlotting();
        _bsRECT area{-100, 100, -100, 100};
        dbfRedrawSite(1, &area);
        return Plotted();
    }
};

TEST_F(SiteBanksPlotTest, ThePieceAndTheNodeAreDrawnOnTheBankLayerOfTheirSurface) {
    std::vector<std::string> drawn;
    for (const tPlotted& p : Paint()) {
        EXPECT_EQ(p.type, kRecLine);
        EXPECT_EQ(p.layer, "BANKS3BANK");
        EXPECT_EQ(p.lineType, p.pen == 17 ? 9 : 1);
        drawn.push_back(ScreenText(p.pen, p.x1, p.y1, p.x2, p.y2));
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, Expected(true));
}

TEST_F(SiteBanksPlotTest, ABankPenOfNoneDrawsNoBanks) {
    coreSetJobDefault("Plan", "Banks", "0,3,50,2,15,16,17,9,1,20");
    EXPECT_TRUE(Paint().empty());
}

TEST_F(SiteBanksPlotTest, EscapeEndsThePass) {
    StartPlotting();
    _bsRECT area{-100, 100, -100, 100};
    dbfRedrawSite(1, &area);  // the plot window
    const std::size_t painted = Plotted().size();
    Cad().SetAbortFlag(true);
    int escape = 0;
    dbfPlotBanks(escape);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(escape, 1);
    EXPECT_EQ(Plotted().size(), painted);
}

class SiteBanksExportTest : public BankSite<SiteDxfReadTest> {
protected:
    void SetUp() override {
        BankSite<SiteDxfReadTest>::SetUp();
        coreSetJobDefault("DXF Export", "Banks", "BANKS");
        _bsRECT area{-100, 100, -100, 100};
        dbfRedrawSite(1, &area);
    }
    // ezdxf's reading of each LINE as kSiteLines writes it, sorted.
    std::vector<std::string> Written(int sign) {
        ExportFeature(sign, dbfExportBanks);
        std::vector<std::string> reading = EzdxfReading("read_site_points_dxf.py");
        EXPECT_FALSE(reading.empty());
        if (reading.empty())
            return reading;
        EXPECT_EQ(reading.front(), "errors 0");
        std::vector<std::string> lines;
        for (auto it = reading.begin() + 1; it != reading.end(); ++it) {
            std::istringstream f(*it);
            std::string kind, layer, lineType, pen, from, to;
            f >> kind >> layer >> lineType >> pen >> from >> to;
            EXPECT_EQ(kind, "LINE");
            EXPECT_EQ(layer, "BANKS");
            // Line type 9 of the low bank line is written by 9 mod 7.
            EXPECT_EQ(lineType, pen == "17" ? "DASHED" : "CONTINUOUS") << *it;
            lines.push_back(pen + " " + from + " " + to);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(SiteBanksExportTest, TheLinesReadBackWithTheirHeightsAndEitherSign) {
    EXPECT_EQ(Written(0), Expected(false));
    EXPECT_EQ(OgrFeatureCount(), 10);
    EXPECT_EQ(Written(1), Expected(false, -1));
}

TEST_F(SiteBanksExportTest, ABankPenOfNoneWritesNoBanks) {
    coreSetJobDefault("Plan", "Banks", "0");
    ExportFeature(0, dbfExportBanks);
    EXPECT_EQ(DxfText(), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

}  // namespace

namespace {

using SiteBankSidePointTest = PointsTest;

TEST_F(SiteBankSidePointTest, WithoutASidePointANeighbourJoinedToOneStandsInElseThereIsNone) {
    const unsigned p = Add("tb1", 0, 0, 10, kBankSurface);
    const unsigned q = Add("tb2", 0, 10, 10, kBankSurface);
    ASSERT_EQ(dbfAddLine(p, q, 0, 0), 1);
    SURVCOORD buffer = Grab(q);
    EXPECT_EQ(dbfBankSidePoint(Grab(p), buffer), 0);
    EXPECT_STREQ(buffer.name, "tb2");  // the last neighbour

    const unsigned corner = Add("c1", 4, 0, 8, kBankSurface);
    ASSERT_EQ(dbfAddLine(p, corner, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(corner, Add("sb1", 8, 0, 6, kBankSurface), 0, 0), 1);
    buffer = Grab(q);
    EXPECT_EQ(dbfBankSidePoint(Grab(p), buffer), 1);
    EXPECT_STREQ(buffer.name, "c1");
}

}  // namespace

namespace {

SURVCOORD SymbolPoint(double x, double y, double z) {
    SURVCOORD p{};
    p.x = x, p.y = y, p.z = z;
    return p;
}

// A piece whose reference line lies above the bank line at a1 and below it
// at a2; the crossing lies 4 / (4 + 6) of the way from a1 to a2.
const SURVCOORD kCrossingA1 = SymbolPoint(1, 1, 10), kCrossingB1 = SymbolPoint(1, 5, 5),
                kCrossingA2 = SymbolPoint(9, 7, 14), kCrossingB2 = SymbolPoint(9, 13, 20);

class SiteBankSymbolCallTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        coreSetJobDefault("Plan", "Banks", kSettings);
        dbfLoadBankSettings();
    }
};

TEST_F(SiteBankSymbolCallTest, ACallerMayChangeTheTickCountOfAPiece) {
    StartPlotting();
    dbfBankSettings().ticks = 4;
    dbfDrawBankSymbol(kCrossingA1, kCrossingB1, kCrossingA2, kCrossingB2, "ROADBANK");
    dbfBankSettings().ticks = 2;
    dbfDrawBankSymbol(kCrossingA1, kCrossingB1, kCrossingA2, kCrossingB2, "ROADBANK");
    // Three ticks, then one; two end ticks, the reference line and the bank
    // line in two pieces each time.
    EXPECT_EQ(Plotted().size(), 8u + 6u);
    for (const tPlotted& p : Plotted())
        EXPECT_EQ(p.layer, "ROADBANK");
}

using SiteBankSymbolExportTest = SiteDxfReadTest;

TEST_F(SiteBankSymbolExportTest, TheSymbolIsWrittenWithItsHeightsAndTheSignFlag) {
    coreSetJobDefault("Plan", "Banks", kSettings);
    dbfLoadBankSettings();
    dbfBankSettings().ticks = 4;
    WriteDxf([](FILE* file) {
        tSiteDxfWriter out(file, 1);
        dbfExportBankSymbol(kCrossingA1, kCrossingB1, kCrossingA2, kCrossingB2, "SYM", out);
    });
    const std::vector<std::string> reading = EzdxfReading("read_site_points_dxf.py");
    ASSERT_EQ(reading.size(), 9u);
    EXPECT_EQ(reading[0], "errors 0");
    // The last short tick runs down from the bank line at height 16.25,
    // halfway to the reference line at 13.
    EXPECT_EQ(reading[3], "LINE SYM CONTINUOUS 15 -9.000,-7.000,16.250 -7.250,-7.000,14.625");
    // The bank line meets the reference line at the crossing, at its height
    // there, in the style of each end.
    EXPECT_EQ(reading[7], "LINE SYM CONTINUOUS 20 -5.000,-1.000,5.000 -3.400,-4.200,11.600");
    EXPECT_EQ(reading[8], "LINE SYM DASHED 17 -3.400,-4.200,11.600 -13.000,-9.000,20.000");
}

}  // namespace
