// Slope and height shading on screen: each triangle of a terrain of planes
// filled in the colour of its class or band, the arrows, the keys of the
// legend bar with their "%" column, and the keys going with their switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/defaults.h"
#include "core/key_grid.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_display_keys.h"
#include "database/points/surfaces.h"
#include "database/site/site_shading.h"
#include "platform/grid/ug_cell.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/shortcut_bar.h"
#include "site_points_fixture.h"
#include "site_shading_terrain.h"

namespace {

// A fill's pen is its colour plus this amount, so the tests add it to an expected colour or take
// it off a plotted pen before looking the colour up.
constexpr long kRgb = 0x10000000;
// Class 3 and 16 of the default ramp, bands 1 to 4.
constexpr long kClass3 = 8671488, kClass16 = 6921728;
// Entry i is band i + 1. The third equals kClass3, as classes and bands take their default colours
// from the same ramp.
constexpr long kBandColours[] = {8404992, 8537856, 8671488, 8804608};

class SiteShadingPlotTest : public SitePointsTest {
protected:
    // The bar is a member because the tests read its groups after the frame has been set up. A
    // failed creation is passed on as null.
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    void SetUp() override {
        SitePointsTest::SetUp();
        m_terrain = MakeShadingTerrain([this](const char* name, double east, double north, double z) {
            return Add(name, east, north, z);
        });
        // Bands a unit high: the terrain's heights 0 to 3.5 cross bands 1 to 4.
        for (int n = 1; n <= 64; ++n)
            coreSetJobDefault("HeightShade", ("Category" + std::to_string(n)).c_str(),
                              (std::to_string(n - 1) + "," + std::to_string(n)).c_str());
    }
    // The settings are read from the defaults at this point, so a default changed afterwards needs
    // another call before it shows.
    void Show(const char* displayControl) {
        coreSetJobDefault("Terrain", "DisplayControl", displayControl);
        dbfGetDisplaySettings();
    }
    // Plotting is started afresh each time, so Plotted() holds the records of this repaint alone
    // and two repaints can be compared by their counts.
    void Repaint() {
        StartPlotting();
        _bsRECT area{-5, 25, -5, 25};
        dbfRedrawSite(1, &area);
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < m_bar.GetGroupCount(); ++i)
            captions.push_back(m_bar.GetGroupCaption(m_bar.GetGroup(i)));
        return captions;
    }
    // Column 3 is the "%" column, and both column and row count from 0 here, while GetTextRC
    // counts from 1. The key must be on show, as its grid is null otherwise.
    static std::string Share(SiteKey key, long row) { return dbfSiteKeyGrid(key)->QuickGetText(3, row); }

    COXShortcutBar m_bar;
    tShadingTerrain m_terrain;
};

// The tenth number switches slope shading and the seventeenth height shading; a 1 in first place,
// used further down, brings in the surface key. The eleventh is 1 in all settings of these tests.
constexpr const char* kSlopes = "0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0";
constexpr const char* kHeights = "0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0";

TEST_F(SiteShadingPlotTest, EachTriangleIsFilledInTheColourOfItsSlopeClassAndTheKeyShowsTheShares) {
    Show(kSlopes);
    Repaint();
    std::map<long, int> fills;
    for (const tPlotted& p : Plotted()) {
        ASSERT_EQ(p.type, kRecPolyline);
        EXPECT_EQ(p.layer, "SURF1SHADE");
        ASSERT_EQ(p.vertices.size(), 3u);
        // The smallest east tells the two halves apart: triangles of the west squares reach back
        // to 0, those of the east squares begin at 10.
        const double west = std::min({p.vertices[0].first, p.vertices[1].first, p.vertices[2].first});
        EXPECT_EQ(p.pen, (west < 10 ? kClass3 : kClass16) + kRgb) << west;
        ++fills[p.pen];
    }
    EXPECT_EQ(fills, (std::map<long, int>{{kClass3 + kRgb, 4}, {kClass16 + kRgb, 4}}));
    // 4 x 50 at 5 % and 4 x 50 at 30 %, measured in space.
    EXPECT_EQ(Share(SiteKey::kSlope, 2), "49.0");
    // Row n is class n + 1, so this is class 16. In space the west half measures 200 x 1.00125 =
    // 200.25 and the east half 200 x 1.04403 = 208.81, together 409.06, which gives 49.0 and 51.0
    // rather than the 50 each of plan areas.
    EXPECT_EQ(Share(SiteKey::kSlope, 15), "51.0");
    EXPECT_EQ(Share(SiteKey::kSlope, 0), "0.0");
    EXPECT_EQ(Share(SiteKey::kSlope, 64), "0.0");
}

TEST_F(SiteShadingPlotTest, WithTheColourFillOffOnlyTheArrowsAreDrawnAndTheSlopeKeyIsNotShown) {
    coreSetJobDefault("Terrain", "ShowSlopeColours", "0");
    coreSetJobDefault("Terrain", "SlopeArrows", "1");
    Show(kSlopes);
    // The key explains the fill colours, so it goes when they are off, even though slope shading
    // itself is still on.
    EXPECT_EQ(dbfSiteKeyGrid(SiteKey::kSlope), nullptr);
    Repaint();
    const auto plotted = Plotted();
    EXPECT_EQ(plotted.size(), 8u);
    for (const tPlotted& p : plotted)
        EXPECT_EQ(p.type, kRecArrow);
    coreSetJobDefault("Terrain", "ShowSlopeColours", "1");
    Show(kSlopes);
    Repaint();
    // The arrows were left on, so each of the 8 triangles now gives a fill and an arrow.
    EXPECT_EQ(Plotted().size(), 16u);
}

TEST_F(SiteShadingPlotTest, HeightBandsColourTheStripsBetweenTheBandHeights) {
    Show(kHeights);
    Repaint();
    double areaByColour[4] = {};
    for (const tPlotted& p : Plotted()) {
        ASSERT_EQ(p.type, kRecPolyline);
        EXPECT_EQ(p.layer, "SURF1SHADEHEIGHT");
        // A colour outside the four bands ends the test here, before the position found is used as
        // an index into the areas.
        const long* band = std::find(std::begin(kBandColours), std::end(kBandColours), p.pen - kRgb);
        ASSERT_NE(band, std::end(kBandColours)) << p.pen;
        // The strips' plan areas: every band boundary runs north-south.
        double twice = 0;
        // Twice the signed area of the closed outline, the last vertex joining the first. Its sign
        // depends on the sense of the outline, hence the absolute value below.
        for (std::size_t i = 0; i < p.vertices.size(); ++i) {
            const auto& a = p.vertices[i];
            const auto& b = p.vertices[(i + 1) % p.vertices.size()];
            twice += a.first * b.second - b.first * a.second;
        }
        areaByColour[band - kBandColours] += std::fabs(twice) / 2;
    }
    // Band 1 (0 to 1): east 0 to 10 + 5/3 ; band 2 and 3: 10/3 each; band 4: 5/3, all 20 north.
    EXPECT_NEAR(areaByColour[0], 20 * (10 + 5.0 / 3), 1e-6);
    // The east squares climb 0.3 per unit from 0.5 at east 10, so height 1 is crossed at 11.67,
    // height 2 at 15 and height 3 at 18.33. That leaves 1.67 for band 4 up to the edge at 20.
    EXPECT_NEAR(areaByColour[1], 20 * 10.0 / 3, 1e-6);
    EXPECT_NEAR(areaByColour[2], 20 * 10.0 / 3, 1e-6);
    EXPECT_NEAR(areaByColour[3], 20 * 5.0 / 3, 1e-6);
    // Rows: under, bands 1 to 64, over.
    EXPECT_EQ(Share(SiteKey::kHeight, 0), "0.0");
    // Areas in space: band 1 200 x 1.00125 + 33.3 x 1.044, band 4 33.3 x 1.044 of 409.06.
    EXPECT_EQ(Share(SiteKey::kHeight, 1), "57.5");
    EXPECT_EQ(Share(SiteKey::kHeight, 4), "8.5");
    EXPECT_EQ(Share(SiteKey::kHeight, 65), "0.0");
}

TEST_F(SiteShadingPlotTest, TheThreeKeysStandInTheLegendBarWhileTheirSwitchesAreOn) {
    Show("1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"DTM Surfaces", "Slope Shading Key", "Height Shading Key"}));
    CKeyGrid* slope = dbfSiteKeyGrid(SiteKey::kSlope);
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->GetParent(), &m_bar);
    // One row for each of the 64 classes and one for slopes in no class. The height key below has
    // 66, as it has a row under its bands as well as one over them.
    EXPECT_EQ(slope->GetNumberRows(), 65);
    EXPECT_EQ(slope->GetTextRC(1, 1), "0.000");
    EXPECT_EQ(slope->GetTextRC(64, 2), "128.000");
    EXPECT_EQ(slope->GetTextRC(65, 1), "128.000 and higher");
    CKeyGrid* height = dbfSiteKeyGrid(SiteKey::kHeight);
    EXPECT_EQ(height->GetNumberRows(), 66);
    EXPECT_EQ(height->GetTextRC(1, 1), "Less than 0.000");
    EXPECT_EQ(height->GetTextRC(66, 1), "64.000 and higher");
    CKeyGrid* surfaces = dbfSiteKeyGrid(SiteKey::kSurface);
    EXPECT_EQ(surfaces->GetNumberRows(), 128);  // a new project's surfaces are all shown
    EXPECT_EQ(surfaces->GetTextRC(1, 1), "Surface 1");
    // Switching slope shading off must take away its group and its grid and leave the other two
    // keys standing.
    Show("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"DTM Surfaces", "Height Shading Key"}));
    EXPECT_EQ(dbfSiteKeyGrid(SiteKey::kSlope), nullptr);
    Show("0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(Captions().empty());
}

TEST_F(SiteShadingPlotTest, WithoutAClosedPerimeterNothingIsShadedAndTheSharesAreEmpty) {
    Show(kSlopes);
    Repaint();
    // The shares are filled first, so that the empty texts at the end show they were cleared and
    // not merely never written.
    ASSERT_EQ(Share(SiteKey::kSlope, 2), "49.0");
    // A line out to a point west of the rest: the perimeter traced from it runs back over it.
    dbfAddLine(Add("W", -10, 0, 0), m_terrain.At(0, 0), 0, 0);
    // Earlier messages are dropped, so record 0 is the first one this repaint raises.
    uiClearAnswers();
    Repaint();
    EXPECT_TRUE(Plotted().empty());
    ASSERT_FALSE(uiModalRecords().empty());
    // rfind with position 0 can match at the start alone, so this asks whether the message begins
    // with the text, whatever follows it.
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Slope shading: No perimeter could be found\n", 0), 0u)
        << uiModalRecords()[0].text;
    // The cells must be blank, not "0.0": a run that measured nothing has no share to report,
    // whereas a class without triangles has one of nought.
    for (long row : {0L, 2L, 15L, 64L})
        EXPECT_EQ(Share(SiteKey::kSlope, row), "");
}

TEST_F(SiteShadingPlotTest, ARepaintOfAPartOfTheViewWithoutPointsStillShades) {
    for (const char* shading : {kSlopes, kHeights}) {
        Show(shading);
        uiClearAnswers();
        StartPlotting();
        // The points stand 10 apart at 0, 10 and 20, so a window from 3 to 7 holds none of them
        // and lies wholly inside one square.
        _bsRECT between{3, 7, 3, 7};
        dbfRedrawSite(1, &between);
        // The text after << is evaluated when the check fails, and then there is a record 0 to
        // read.
        EXPECT_TRUE(uiModalRecords().empty()) << uiModalRecords()[0].text;
        EXPECT_FALSE(Plotted().empty()) << shading;
    }
}

TEST_F(SiteShadingPlotTest, ShadingLeavesThePointsStatusBytesAsTheyWere) {
    // Other commands keep sequence numbers there while a repaint may run.
    SURVCOORD rec = Grab(m_terrain.At(1, 1));
    const unsigned char numbered[6] = {7, 8, 9, 10, 11, 12};
    // The middle point is taken because the triangles around it are shaded in both runs. Its six
    // bytes get distinct values, so that clearing, setting or reordering them would show.
    std::copy(std::begin(numbered), std::end(numbered), rec.work);
    dbfStoreCoordFlags(rec, m_terrain.At(1, 1));
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    Repaint();
    // Without something plotted the comparison below would prove nothing, as an idle repaint
    // leaves the bytes alone too.
    ASSERT_FALSE(Plotted().empty());
    const SURVCOORD after = Grab(m_terrain.At(1, 1));
    EXPECT_TRUE(std::equal(std::begin(numbered), std::end(numbered), after.work));
}

TEST_F(SiteShadingPlotTest, ATriangleWithAHeightThatIsNotANumberIsLeftOut) {
    SURVCOORD rec = Grab(m_terrain.At(2, 2));
    rec.z = std::nan("");
    dbfStoreCoord(rec, m_terrain.At(2, 2), 0);
    Show(kHeights);
    Repaint();
    // Whichever diagonal cuts the north-east square, a piece with a vertex beyond 15 both ways
    // comes from a triangle that has the corner at 20, 20. The other half, if there is one, ends
    // on the line where east and north add up to 30.
    for (const tPlotted& p : Plotted())
        for (const auto& v : p.vertices)
            EXPECT_FALSE(v.first > 15 && v.second > 15) << "the corner at 20, 20 is not shaded";
    EXPECT_FALSE(Plotted().empty());
}

TEST_F(SiteShadingPlotTest,
       TheSurfaceKeyListsTheDefinedSurfacesHiddenOnesGreyAndThoseWithoutLinesInTheirFont) {
    Show("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    // A new project shows all 128 surfaces, so they are all taken out of the list before the three
    // under test are defined.
    for (unsigned short s = 1; s <= 128; ++s)
        dbfSetSurfaceStatus(s, 0, 0);
    dbfSetSurfaceStatus(3, 3, 0);  // defined and shown
    dbfSetSurfaceStatus(7, 2, 0);  // defined, hidden
    dbfSetSurfaceStatus(9, 3, 0);
    dbfSetShowLine(9, 0, 1);
    CKeyGrid* key = dbfSiteKeyGrid(SiteKey::kSurface);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->GetNumberRows(), 3);
    const struct {
        const char* name;
        COLORREF text;
    } rows[] = {{"Surface 3", RGB(0, 0, 0)}, {"Surface 7", RGB(192, 192, 192)}, {"Surface 9", RGB(0, 0, 0)}};
    int fonts[3] = {};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(key->GetTextRC(row + 1, 1), rows[row].name);
        CUGCell cell;
        // GetCell takes the column first and counts from 0, so this is the cell whose text was
        // just read as row + 1, column 1.
        key->GetCell(0, row, &cell);
        EXPECT_EQ(cell.GetTextColor(), rows[row].text) << rows[row].name;
        fonts[row] = cell.GetFontIndex();
    }
    // Hiding a surface greys its text and leaves its font; hiding its lines changes the font and
    // leaves the text black. The two marks are independent of each other.
    EXPECT_EQ(fonts[0], fonts[1]);
    EXPECT_NE(fonts[2], fonts[0]) << "surface 9's lines are hidden";
    // None defined: no rows, the group stays.
    for (unsigned short s : {3, 7, 9})
        dbfSetSurfaceStatus(s, 0, 1);
    EXPECT_EQ(dbfSiteKeyGrid(SiteKey::kSurface)->GetNumberRows(), 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"DTM Surfaces"}));
}

TEST_F(SiteShadingPlotTest, TheShadedSurfaceIsTheSelectionWordsOrEveryActiveOneWithItsFlag) {
    // 8192 is the flag that takes every active surface, and 8193 is that flag with surface 1 in
    // the number, so the flag decides. Plain 2 selects a surface with no points, and so nothing is
    // filled.
    const struct {
        const char* word;
        std::size_t fills;
    } cases[] = {{"1", 8}, {"8192", 8}, {"8193", 8}, {"2", 0}};
    for (const auto& c : cases) {
        coreSetJobDefault("Terrain", "ShadeSurf", c.word);
        Show(kSlopes);
        uiClearAnswers();
        Repaint();
        EXPECT_EQ(PlottedOf(kRecPolyline).size(), c.fills) << c.word;
        // A message is expected exactly when there are no fills; a shaded run must stay silent.
        EXPECT_EQ(uiModalRecords().empty(), c.fills != 0) << c.word << ": no perimeter on surface 2";
    }
}

TEST_F(SiteShadingPlotTest, EscapeStopsARunEmptiesItsSharesAndStaysSetForTheLaterPasses) {
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    Repaint();
    ASSERT_EQ(Share(SiteKey::kSlope, 2), "49.0");
    ASSERT_NE(Share(SiteKey::kHeight, 1), "");
    StartPlotting();
    for (void (*run)(int&) : {dbfShadeHeightPlot, dbfShadePlot}) {
        // The abort is set anew for each run and cleared right after it, so each must notice it
        // for itself and leave escape at 1 for its caller.
        Cad().SetAbortFlag(true);
        int escape = 0;
        run(escape);
        Cad().SetAbortFlag(false);
        EXPECT_EQ(escape, 1);
    }
    EXPECT_TRUE(Plotted().empty());
    // The height rows are one further on because that key begins with the row under the bands; 64
    // + 1 is thus its last row, as 64 is the last of the slope key.
    for (long row : {0L, 2L, 15L, 64L}) {
        EXPECT_EQ(Share(SiteKey::kSlope, row), "");
        EXPECT_EQ(Share(SiteKey::kHeight, row + 1), "");
    }
}

TEST_F(SiteShadingPlotTest, TheHeightKeysFirstRowHoldsTheShareUnderTheBandsAndItsLastTheShareOver) {
    // Every band 1 to 2: the terrain's 0 to 1 lies under them, its 2 to 3.5
    // over them, and band 1 takes what lies between.
    for (int n = 1; n <= 64; ++n)
        coreSetJobDefault("HeightShade", ("Category" + std::to_string(n)).c_str(), "1,2");
    // Heights 0 to 1 are the 57.5 of the unit bands. From 1 to 2 the slope is 10/3 wide and 20
    // long, 69.6 in space, which is 17.0 % of 409.06; from 2 to 3.5 it is 5 wide, 104.4 in space
    // and 25.5 %.
    Show(kHeights);
    Repaint();
    EXPECT_EQ(Share(SiteKey::kHeight, 0), "57.5");   // 0 to 1, as band 1 of the unit bands from 0
    EXPECT_EQ(Share(SiteKey::kHeight, 1), "17.0");   // 1 to 2
    EXPECT_EQ(Share(SiteKey::kHeight, 65), "25.5");  // 2 to 3.5
    // All 64 bands have the same limits, and a height that fits several goes to the first of them.
    EXPECT_EQ(Share(SiteKey::kHeight, 2), "0.0");    // band 2 comes after band 1
}

TEST_F(SiteShadingPlotTest, ALineToAPointTheFileDoesNotHoldIsPassedOverAndTheRestShaded) {
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    Repaint();
    const std::size_t whole = Plotted().size();
    SURVCOORD rec = Grab(m_terrain.At(1, 1));
    // The first empty slot is used and the loop then ends, so the point's real lines stay and the
    // triangles round it remain traceable.
    for (std::uint32_t& slot : rec.lines)
        if (slot == 0) {
            slot = 0x7FFFFFF0;  // damaged
            break;
        }
    dbfStoreCoord(rec, m_terrain.At(1, 1), 0);
    Repaint();
    // The count must match the whole terrain's, fills and pieces alike: the bad line costs no
    // triangle and adds none.
    EXPECT_EQ(Plotted().size(), whole);
}

TEST_F(SiteShadingPlotTest, TheClassKeysColourCellsHoldTheClassBandAndExtraColours) {
    // Two colours are given for 64 classes, so the third class shows what a class without one of
    // its own receives.
    coreSetDefault("Terrain", "SlopeColours", "11,12");  // the rest read as 255
    coreSetDefault("Terrain", "NoSlopeColour", "13");
    coreSetDefault("Terrain", "UnderHeightColour", "14");
    coreSetDefault("Terrain", "OverHeightColour", "15");
    Show("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    // Column 2 is the colour column, and the colour is the cell's background, not its text.
    const auto colour = [](SiteKey key, long row) {
        CUGCell cell;
        dbfSiteKeyGrid(key)->GetCell(2, row, &cell);
        return cell.GetBackColor();
    };
    // In the slope key row n is class n + 1 and row 64 the extra colour; in the height key row n
    // is band n, with the extra colours in rows 0 and 65. The cases take the rows on either side
    // of these joins, where a shift by one would show.
    const struct {
        SiteKey key;
        long row;  // 0-based
        COLORREF colour;
    } cases[] = {{SiteKey::kSlope, 0, 11},    {SiteKey::kSlope, 1, 12},  {SiteKey::kSlope, 2, 255},
                 {SiteKey::kSlope, 64, 13},   {SiteKey::kHeight, 0, 14}, {SiteKey::kHeight, 1, 8404992},
                 {SiteKey::kHeight, 64, 255}, {SiteKey::kHeight, 65, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(colour(c.key, c.row), c.colour)
            << (c.key == SiteKey::kSlope ? "slope " : "height ") << c.row;
}

}  // namespace
