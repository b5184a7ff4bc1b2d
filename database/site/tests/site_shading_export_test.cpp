// Slope and height shading in the site DXF export, read back by ezdxf: one
// 3DFACE per triangle or band piece, its corners and its colour number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/site/site_shading.h"
#include "site_dxf_readers.h"
#include "site_shading_terrain.h"

namespace {

// One face as the reading script prints it. A DXF face has four corners, so a triangle fills the
// fourth by repeating its third.
struct tFace {
    std::string layer;
    int colour;
    double corner[4][3];
};

class SiteShadingExportTest : public SiteDxfReadTest {
protected:
    void SetUp() override {
        SiteDxfReadTest::SetUp();
        m_terrain = MakeShadingTerrain([this](const char* name, double east, double north, double z) {
            return Add(name, east, north, z);
        });
        // The plot window the DXF runs walk.
        _bsRECT area{-5, 25, -5, 25};
        // The window reaches 5 beyond the terrain, which runs from 0 to 20 each way, so the whole
        // of it is exported.
        dbfRedrawSite(1, &area);
        // These two defaults name the layers on which the tests then expect the slope faces and
        // the band pieces.
        coreSetJobDefault("DXF Export", "Slopes", "SLOPES");
        coreSetJobDefault("DXF Export", "HeightShade", "BANDS");
    }
    // The feature written with the sign flag; Escape is not pressed.
    std::vector<tFace> Export(int sign, void (*feature)(int& escape, tSiteDxfWriter& out)) {
        // Everything is written inside the callback, and the result is read back after WriteDxf
        // has returned.
        WriteDxf([&](FILE* file) {
            tSiteDxfWriter out(file, sign);
            int escape = 0;
            feature(escape, out);
            EXPECT_EQ(escape, 0);
        });
        const std::vector<std::string> read = EzdxfReading("read_site_faces_dxf.py");
        EXPECT_FALSE(read.empty());
        // A fatal assertion cannot be used in a function that returns a value, so the empty
        // reading is caught here by hand before its first line is used.
        if (read.empty())
            return {};
        EXPECT_EQ(read[0], "errors 0");
        std::vector<tFace> faces;
        for (std::size_t i = 1; i < read.size(); ++i) {
            std::istringstream in(read[i]);
            std::string word;
            tFace f{};
            in >> word >> f.layer >> f.colour;
            for (auto& c : f.corner) {
                char comma = 0;
                in >> c[0] >> comma >> c[1] >> comma >> c[2];
            }
            faces.push_back(f);
        }
        return faces;
    }
    // The new defaults take effect when the display settings are read again, so a test changes its
    // other defaults first and calls this last.
    void Show(const char* displayControl) {
        coreSetJobDefault("Terrain", "DisplayControl", displayControl);
        dbfGetDisplaySettings();
    }

    tShadingTerrain m_terrain;
};

TEST_F(SiteShadingExportTest, EachTriangleIsAFaceColouredByItsSlopeClassWithXAndYTurnedBySign) {
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0");
    for (int sign : {0, 1}) {
        // With the sign flag set the file holds east and north negated; multiplying by -1 once
        // more brings them back to the terrain's 0, 10 and 20.
        const double s = sign ? -1 : 1;
        const std::vector<tFace> faces = Export(sign, dbfExportSlopes);
        // The terrain is two by two squares of 10, each cut into two triangles.
        ASSERT_EQ(faces.size(), 8u) << sign;
        std::map<int, int> colours;
        for (const tFace& f : faces) {
            EXPECT_EQ(f.layer, "SLOPES");
            ++colours[f.colour];
            double west = 1e9;
            for (const auto& c : f.corner) {
                const double east = s * c[0], north = s * c[1];
                EXPECT_TRUE(east == 0 || east == 10 || east == 20) << east;
                EXPECT_TRUE(north == 0 || north == 10 || north == 20) << north;
                EXPECT_DOUBLE_EQ(c[2], ShadingTerrainHeight(static_cast<int>(east) / 10))
                    << "heights never turn";
                west = std::min(west, east);
            }
            // The west squares rise 0.5 in 10, which is 5 % and class 3 (4 to 6); the east ones
            // rise 3 in 10, which is 30 % and class 16 (30 to 32). The colour number is the class
            // number.
            EXPECT_EQ(f.colour, west < 10 ? 3 : 16);
            // A triangle's fourth corner repeats its third.
            EXPECT_TRUE(std::equal(f.corner[2], f.corner[2] + 3, f.corner[3]));
        }
        EXPECT_EQ(colours, (std::map<int, int>{{3, 4}, {16, 4}}));
    }
}

TEST_F(SiteShadingExportTest, ATriangleInNoClassIsColour65AndTheColourFillOffWritesNoFaces) {
    // Only classes up to 20 %: the east squares' 30 % falls in none.
    for (int n = 11; n <= 64; ++n)
        coreSetJobDefault("SlopeShade", ("Category" + std::to_string(n)).c_str(), "1000,1000");
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0");
    std::map<int, int> colours;
    for (const tFace& f : Export(0, dbfExportSlopes))
        ++colours[f.colour];
    EXPECT_EQ(colours, (std::map<int, int>{{3, 4}, {65, 4}}));
    // The arrows are switched on here so that slope shading still has something to draw; they must
    // not turn up as faces.
    coreSetJobDefault("Terrain", "ShowSlopeColours", "0");
    coreSetJobDefault("Terrain", "SlopeArrows", "1");
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(Export(0, dbfExportSlopes).empty());
}

TEST_F(SiteShadingExportTest, BandPiecesAreFacesInTheBandsColourNumbersUnderAndOverTaking250) {
    // Bands 1 to 8 a metre high from 0.25, so 0 is under; everything above 8.25 over.
    for (int n = 1; n <= 64; ++n) {
        // Band n runs from n - 0.75 to n + 0.25, so the terrain's top of 3.5 falls in band 4 (3.25
        // to 4.25). The other bands are put far above the terrain.
        const std::string limits =
            n <= 8 ? std::to_string(n - 0.75) + "," + std::to_string(n + 0.25) : "1000,1000";
        coreSetJobDefault("HeightShade", ("Category" + std::to_string(n)).c_str(), limits.c_str());
    }
    coreSetJobDefault("HeightShade", "Category1", "0.25,1.25");
    coreSetJobDefault("HeightShade", "Category64", "8.25,9");
    Show("0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0");
    std::map<int, int> colours;
    for (const tFace& f : Export(1, dbfExportHeightShade)) {
        EXPECT_EQ(f.layer, "BANDS");
        ++colours[f.colour];
        // Each piece lies within its band's heights: colour 10 for bands 1 to 4 (0.25 to 4.25).
        if (f.colour == 10) {
            // The tolerance is for corners that the cutting places right on a band height, where
            // rounding may leave them a hair outside.
            for (const auto& c : f.corner)
                EXPECT_TRUE(c[2] >= 0.25 - 1e-9 && c[2] <= 4.25 + 1e-9) << c[2];
        }
    }
    // Indexing the map adds a missing colour with count 0. Both colours are therefore required to
    // be above 0 before the size is taken, so the 2 counts real faces.
    ASSERT_GT(colours[250], 0) << "under 0.25";
    ASSERT_GT(colours[10], 0);
    EXPECT_EQ(colours.size(), 2u) << "the terrain stays below band 5";
}

TEST_F(SiteShadingExportTest, EveryBandsPiecesTakeItsColourNumberThreeToTheBandByTens) {
    // 64 bands of 0.05 from 0: the terrain's 0 to 3.5 crosses all of them and goes over.
    for (int n = 1; n <= 64; ++n) {
        const std::string limits = std::to_string(0.05 * (n - 1)) + "," + std::to_string(0.05 * n);
        coreSetJobDefault("HeightShade", ("Category" + std::to_string(n)).c_str(), limits.c_str());
    }
    Show("0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0");
    std::set<int> bands;
    for (const tFace& f : Export(0, dbfExportHeightShade)) {
        double low = 1e9, high = -1e9;
        for (const auto& c : f.corner)
            low = std::min(low, c[2]), high = std::max(high, c[2]);
        // The band is taken from the middle height, since the corners lie on the band edges, where
        // rounding could tip them into the neighbour. A piece from 0.10 to 0.15 has its middle at
        // 0.125, which is 2.5 steps, so band 3.
        const int band = static_cast<int>(std::floor((low + high) / 2 / 0.05)) + 1;  // 1-based
        // The division drops the last digit: band 4 gives 19 and so 10, band 5 gives 22 and so 20,
        // band 64 gives 199 and so 190. Beyond 3.2, where band 64 ends, the colour is 250.
        const int expected = band > 64 ? 250 : (3 * band + 7) / 10 * 10;
        EXPECT_EQ(f.colour, expected) << "band " << band << " from " << low << " to " << high;
        // Heights from 3.2 to 3.5 would count as bands 65 to 70; they are all one share, "over",
        // and are entered as 65.
        bands.insert(std::min(band, 65));
    }
    EXPECT_EQ(bands.size(), 65u) << "every band and over";
}

}  // namespace
