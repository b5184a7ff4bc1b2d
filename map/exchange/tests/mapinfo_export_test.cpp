// The MapInfo writer over a real project: what GDAL reads from the TAB and
// MIF files it writes, the regions left open, the legend's colours as
// MapInfo numbers them, and the failures it says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/exchange/shape_export.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_export_fixture.h"

namespace {

using Lines = std::vector<std::string>;

void Export(const CMultiSelectThemeDlg& themes, const std::string& folder, int mif) {
    std::string path = folder;
    mapExportMapInfo(path, mif, 0, themes);
}

struct KindCase {
    int mif;
    const char* extension;
    // GDAL gives a MIF region its closing vertex, a TAB region as written.
    const char* squareEnd;
    const char* triangleEnd;
};

class MapInfoKinds : public ThemeExportTest, public ::testing::WithParamInterface<KindCase> {};

// Fields under the columns' own names (MapInfo keeps no width for floats
// and integers); records in key order; a double without scale as a float,
// whole; the map coordinates taken back by PROJ are the stored degrees.
TEST_P(MapInfoKinds, FilesReadByGdalHoldEveryThemesObjectsAndValues) {
    Open();
    Export(Choose({"Parcels", "Water Pipes North", "Wells"}), m_out, GetParam().mif);
    EXPECT_EQ(Messages(), Lines{});
    const std::string ext = GetParam().extension;
    EXPECT_EQ(Read(m_out + "/Parcels." + ext),
              (Lines{"D OWNER String 20 0", "D CONSTRUCTION_DATE String 10 0", "D CONSTRUCTION_TYPE String 12 0",
                     "D AREA Real 0 0", "D PRICE Real 0 0", "D FLOORS Integer 0 0",
                     std::string("F POLYGON 1: 18.200000 -33.900000, 18.300000 -33.900000, 18.300000 -33.600000, "
                                 "18.200000 -33.600000") +
                         GetParam().squareEnd + " | Van der Merwe | 2001-02-03 | Brick | 1234.5678 | 99.25 | -3",
                     std::string("F POLYGON 1: 19.900000 -34.400000, 19.500000 -34.200000, 19.900000 -34.100000") +
                         GetParam().triangleEnd + " | Smit |  | Steel | 0 | 1500.5 | 0"}));
    EXPECT_EQ(Read(m_out + "/Water Pipes North." + ext),
              (Lines{"D DIAMETER Real 0 0",
                     "F LINESTRING 1: 18.500000 -33.500000, 18.750000 -33.250000, 19.250000 -33.125000 | 110"}));
    EXPECT_EQ(Read(m_out + "/Wells." + ext),
              (Lines{"D NAME String 16 0", "D DEPTH Integer 0 0", "F POINT 1: 18.625000 -33.125000 | Dry well | 12",
                     "F POINT 1: 19.375000 -34.625000 | Spring | 40"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MapInfoKinds, ::testing::Values(KindCase{0, "tab", "", ""},
                                                               KindCase{1, "mif", ", 18.200000 -33.900000",
                                                                        ", 19.900000 -34.400000"}));

TEST_F(ThemeExportTest, RegionsStayOpenAndCarryTheLegendsColoursAsMapInfoNumbersThem) {
    Open();
    // The class a highlighted object draws with, not the highlight.
    mapGetDatabase()->GetThemeByName("Parcels")->Legend->ObjectEntries[1].Selected = 1;
    CTheme* parcels = mapGetDatabase()->GetThemeByName("Parcels");
    ASSERT_NE(parcels, nullptr);
    CLegendSettings* entry = parcels->Legend->GetDefaultColour();
    entry->BrushColor = RGB(255, 0, 0);
    entry->PenColor = RGB(0, 0, 255);
    Export(Choose({"Parcels", "Wells"}), m_out, 1);
    const std::string mif = FileText(m_out + "/Parcels.mif");
    // Four vertices of the square, three of the triangle: none repeated.
    EXPECT_NE(mif.find("Region 1\n  4\n"), std::string::npos) << mif;
    EXPECT_NE(mif.find("Region 1\n  3\n"), std::string::npos) << mif;
    EXPECT_NE(mif.find("Pen (1,2,255)"), std::string::npos) << mif;
    EXPECT_NE(mif.find("Brush (2,16711680,0)"), std::string::npos) << mif;
}

TEST_F(ThemeExportTest, MapInfoFailuresAreSaidAndTheExportGoesOn) {
    Open();
    ProjectSqlite("INSERT INTO Wells_Atr VALUES (5, 'Ghost', 1); DROP TABLE North_Atr;");
    Export(Choose({"Water Pipes North", "Wells"}), m_out, 0);
    EXPECT_EQ(Messages(), (Lines{"Unable to open table North_Atr for theme Water Pipes North",
                                 "Unable to read object for GG_ID = 5"}));
    EXPECT_EQ(Read(m_out + "/Wells.tab").size(), 4u);
    uiClearAnswers();
    Export(Choose({"Wells"}), m_out + "/missing", 0);
    EXPECT_EQ(Messages(), Lines{"Unable to create tab file " + m_out + "/missing/Wells.tab"});
}

TEST_F(ThemeExportTest, AFeatureOutsideStaleExtentsIsSaidNotLostUnsaid) {
    Open();
    // Extents that hold well 4 only, as left by an edit the index has not seen.
    mapGetDatabase()->GetThemeByName("Wells")->Extents = {18.6, -33.2, 18.7, -33.1};
    Export(Choose({"Wells"}), m_out, 0);
    const Lines messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Unable to write feature for GG_ID = 9: ", 0), 0u) << messages[0];
    EXPECT_EQ(Read(m_out + "/Wells.tab").size(), 3u);
}

}  // namespace
