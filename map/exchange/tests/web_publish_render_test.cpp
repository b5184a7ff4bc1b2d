// A published map file as the map server reads it: the layer blocks of a
// region theme classified by ranges of AREA and of a point theme, over
// shapefiles made by ogr2ogr, rendered by MapServer's map2img; each zone
// must show its own class's colour and the well its symbol.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "map/exchange/web_publish_layer.h"
#include "map/exchange/web_publish_site.h"
#include "map_database_fixture.h"
#include "symbol_font_file.h"
#include "test_folder.h"
#include "web_publish_fixture.h"

namespace {

// Three squares of 100 side by side, AREA 50, 300 and 800, and a well in
// the gap below them.
constexpr const char* kZones = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"AREA":50},"geometry":{"type":"Polygon","coordinates":[[[0,0],[100,0],[100,100],[0,100],[0,0]]]}},
{"type":"Feature","properties":{"AREA":300},"geometry":{"type":"Polygon","coordinates":[[[100,0],[200,0],[200,100],[100,100],[100,0]]]}},
{"type":"Feature","properties":{"AREA":800},"geometry":{"type":"Polygon","coordinates":[[[200,0],[300,0],[300,100],[200,100],[200,0]]]}}]})";
// With the extent used below, the well at 150,-50 lands on pixel 150,150.
constexpr const char* kWells = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"DEPTH":12},"geometry":{"type":"Point","coordinates":[150,-50]}}]})";

// The template the user would choose; its placeholders are filled.
constexpr const char* kTemplate = R"(MAP
  NAME "[NAME]"
  SIZE [IMAGESIZE]
  EXTENT [EXTENTS]
  IMAGETYPE [IMAGETYPE]
  IMAGECOLOR 255 255 255
  SHAPEPATH "data"
  SYMBOLSET "symbols.set"
  FONTSET "fonts.set"
)";


// Each test gathers a small site in m_site (shapefiles under data, the font, the map file, the
// symbol set and the font set), has map2img draw it and reads single pixels of the picture. The
// map file names the other files by relative paths, so they all have to lie in that one folder.
// ogr2ogr, map2img and Python with PIL must be installed.
class WebPublishRenderTest : public MapDatabaseTest {
protected:
    // Runs a shell command and asserts that it ends with 0. Both output streams go to out.txt,
    // which every call overwrites, so a result must be read before the next Run. A failed
    // assertion leaves only this method, and the test itself goes on. Callers put paths in single
    // quotes themselves.
    void Run(const std::string& command) {
        ASSERT_EQ(std::system((command + " > '" + m_site.File("out.txt") + "' 2>&1").c_str()), 0)
            << command << "\n"
            << m_site.Read("out.txt");
    }
    TestFolder m_site;
};

TEST_F(WebPublishRenderTest, TheServerDrawsEachClassInItsColourAndTheSymbolOfItsFont) {
    m_site.Write("zones.geojson", kZones);
    m_site.Write("wells.geojson", kWells);
    // The data folder must exist before ogr2ogr can write a shapefile into it, and an empty file
    // there sees to that.
    m_site.Write("data/.keep", "");
    Run("ogr2ogr -f 'ESRI Shapefile' '" + m_site.File("data/ZONES.shp") + "' '" + m_site.File("zones.geojson") + "'");
    Run("ogr2ogr -f 'ESRI Shapefile' '" + m_site.File("data/WELLS.shp") + "' '" + m_site.File("wells.geojson") + "'");
    // The default symbol font: a full square at the symbol's character.
    ASSERT_TRUE(symbol_font::WriteRectangleFont(m_site.File("wingding.ttf"), 0xF000 + 108, 0, 0, 1000, 1000));

    // Areas 50, 300 and 800 fall into 0 to 100, 100 to 500 and 500 upwards, so the zones must come
    // out red, green and blue. The grey of the default entry would show that the classes were
    // passed over.
    const auto zones = PublishTheme(kRegionTheme, "Zones",
                                    {{"", 0, RGB(90, 90, 90)},
                                     {"0", RGB(0, 0, 0), RGB(255, 0, 0)},
                                     {"100", RGB(0, 0, 0), RGB(0, 255, 0)},
                                     {"500", RGB(0, 0, 0), RGB(0, 0, 255)}},
                                    "NumericRainbow", "AREA");
    const auto wells = PublishTheme(kPointTheme, "Wells", {{"", RGB(200, 0, 200), 0, 108}});
    const MapPublishLayer zoneLayer = mapPublishLayer(*zones, "ZONES", "AREA");
    const MapPublishLayer wellLayer = mapPublishLayer(*wells, "WELLS", "");

    MapPublishValues values;
    values[kPublishName] = "Harbour";
    // The extent spans 300 by 200 map units and the image 300 by 200 pixels, so one pixel is one
    // unit. Pixel x equals map x, and pixel y is 100 minus map y, as the picture counts from the
    // top.
    values[kPublishExtents] = mapPublishExtents(300, 100, 0, -100, false);
    values[kPublishImageSize] = "300 200";
    values[kPublishImageType] = "PNG";
    m_site.Write("site.tem", kTemplate);
    FILE* in = std::fopen(m_site.File("site.tem").c_str(), "r");
    FILE* map = std::fopen(m_site.File("master.map").c_str(), "w");
    FILE* symbols = std::fopen(m_site.File("symbols.set").c_str(), "w");
    ASSERT_TRUE(in && map && symbols);
    // The filled template has to come first, since it opens the MAP block that the layers are
    // written into. It has no END of its own; mapPublishEndMapFile closes the block after the last
    // layer.
    EXPECT_TRUE(mapPublishCopyTemplate(in, map, values));
    EXPECT_TRUE(mapPublishStartSymbolSet(symbols));
    // Lines and symbols are written in step, because a layer's SYMBOL lines refer to entries of
    // the symbol set by name. Zones and wells both ask for character 108 of the default font, so
    // the writer meets the same symbol repeatedly.
    for (const MapPublishLayer* layer : {&zoneLayer, &wellLayer}) {
        EXPECT_TRUE(mapPublishWriteLines(map, layer->lines));
        EXPECT_TRUE(mapPublishWriteSymbols(symbols, layer->symbols));
    }
    EXPECT_TRUE(mapPublishEndMapFile(map));
    EXPECT_TRUE(mapPublishEndSymbolSet(symbols));
    // Closed before map2img runs, as text still in the stream buffers would be missing from the
    // files it reads.
    std::fclose(in);
    std::fclose(map);
    std::fclose(symbols);
    // One font set serves both layers, so their symbols are joined into one list, repeats
    // included.
    std::vector<MapPublishSymbol> used = zoneLayer.symbols;
    used.insert(used.end(), wellLayer.symbols.begin(), wellLayer.symbols.end());
    ASSERT_TRUE(mapPublishWriteFontSet(m_site.File("fonts.set"), used));

    Run("map2img -m '" + m_site.File("master.map") + "' -o '" + m_site.File("site.png") + "'");
    m_site.Write("pixels.py", kPublishPixels);
    // A pixel inside each zone, the well's centre and a corner of nothing.
    Run("/usr/bin/python3 '" + m_site.File("pixels.py") + "' '" + m_site.File("site.png") +
        "' 50,50 150,50 250,50 150,150 5,195");
    // out.txt now holds the output of the pixel script, the last command run: the size first, then
    // one colour per point in the order asked.
    std::istringstream pixels(m_site.Read("out.txt"));
    std::string line;
    std::getline(pixels, line);
    EXPECT_EQ(line, "300 200");
    // The last point, pixel 5,195, is map position 5,-95, where nothing is drawn and the white
    // IMAGECOLOR shows.
    const char* expected[] = {"255 0 0", "0 255 0", "0 0 255", "200 0 200", "255 255 255"};
    for (const char* colour : expected) {
        std::getline(pixels, line);
        EXPECT_EQ(line, colour);
    }
}

TEST_F(WebPublishRenderTest, ASymbolFontNamedWithQuotesAndBackslashesStillDraws) {
    // A quote left bare in the symbol set stops the server reading it.
    m_site.Write("wells.geojson", kWells);
    // Makes the data folder for ogr2ogr, as in the test above.
    m_site.Write("data/.keep", "");
    Run("ogr2ogr -f 'ESRI Shapefile' '" + m_site.File("data/WELLS.shp") + "' '" + m_site.File("wells.geojson") + "'");
    // The face reads Pin "Heads" C:\x, with both characters that need escaping in a quoted string.
    const std::string face = "Pin \"Heads\" C:\\x";
    // The font file is named by mapPublishFontKey, as the face itself holds characters unfit for a
    // file name. Symbol fonts keep character n at 0xF000 + n, so 108 goes to 0xF06C.
    ASSERT_TRUE(symbol_font::WriteRectangleFont(m_site.File(mapPublishFontKey(face) + ".ttf"), 0xF000 + 108, 0, 0,
                                                1000, 1000));
    const auto wells = PublishTheme(kPointTheme, "Wells", {{"", RGB(200, 0, 200), 0, 108, face}});
    const MapPublishLayer layer = mapPublishLayer(*wells, "WELLS", "");
    // Written directly and not from a template, with the same extent and size, so the well is
    // again at pixel 150,150. MAP is left open here too.
    m_site.Write("master.map", "MAP\n  SIZE 300 200\n  EXTENT 0 -100 300 100\n  IMAGECOLOR 255 255 255\n"
                               "  SHAPEPATH \"data\"\n  SYMBOLSET \"symbols.set\"\n  FONTSET \"fonts.set\"\n");
    // Opened for appending, because "w" would empty the header just written.
    FILE* map = std::fopen(m_site.File("master.map").c_str(), "a");
    FILE* symbols = std::fopen(m_site.File("symbols.set").c_str(), "w");
    ASSERT_TRUE(map && symbols);
    EXPECT_TRUE(mapPublishWriteLines(map, layer.lines));
    EXPECT_TRUE(mapPublishEndMapFile(map));
    EXPECT_TRUE(mapPublishStartSymbolSet(symbols));
    EXPECT_TRUE(mapPublishWriteSymbols(symbols, layer.symbols));
    EXPECT_TRUE(mapPublishEndSymbolSet(symbols));
    std::fclose(map);
    std::fclose(symbols);
    ASSERT_TRUE(mapPublishWriteFontSet(m_site.File("fonts.set"), layer.symbols));

    Run("map2img -m '" + m_site.File("master.map") + "' -o '" + m_site.File("site.png") + "'");
    m_site.Write("pixels.py", kPublishPixels);
    Run("/usr/bin/python3 '" + m_site.File("pixels.py") + "' '" + m_site.File("site.png") + "' 150,150");
    // The whole output is compared: the size line and the well's colour. If the symbol were not
    // drawn, the pixel would be the white background.
    EXPECT_EQ(m_site.Read("out.txt"), "300 200\n200 0 200\n");
}

}  // namespace
