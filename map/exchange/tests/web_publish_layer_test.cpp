// The LAYER blocks of a published map file, line by line, and the symbols
// their classes ask of the symbol set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/exchange/web_publish_layer.h"
#include "map_database_fixture.h"
#include "web_publish_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks the text that mapPublishLayer makes of a theme, without files or a map server. Each test
// builds a theme in memory with PublishTheme, passes it on with its shapefile name and class
// field, and compares the returned lines and symbols. Legend entry 0 is the default look and the
// later entries are the classes. Several tests pick lines by index: seven header lines come first
// (0 to 6), so a line added there shifts every index below.
class WebPublishLayerTest : public MapDatabaseTest {};

// Four entries give three classes, and the default entry's colour 1 2 3 appears nowhere. Each
// class runs from its own value up to, but not including, the next one's: 100 belongs to the
// second class alone. The last has no upper bound, and an area below 0 falls into no class.
TEST_F(WebPublishLayerTest, ANumericClassificationGivesRangesUpToTheNextClass) {
    const auto theme = PublishTheme(kPointTheme, "Wells",
                                    {{"", RGB(1, 2, 3)},
                                     {"0", RGB(255, 0, 0), 0, 108},
                                     {"100", RGB(0, 128, 0), 0, 110, "Map Symbols"},
                                     {"500", RGB(0, 0, 255), 0, 112}},
                                    "NumericRainbow", "AREA");
    const MapPublishLayer layer = mapPublishLayer(*theme, "WELLS", "AREA");
    const Lines expected = {
        "",
        "LAYER",
        "  NAME \"Wells\"",
        "  TYPE Point",
        "  STATUS on",
        "  DATA \"WELLS.shp\"",
        "",
        "    CLASSITEM \"AREA\"",
        "    CLASS",
        "        NAME \"0\"",
        "        EXPRESSION ([AREA] ge 0 AND [AREA] lt 100)",
        "        STYLE",
        "        COLOR 255 0 0",
        "        SYMBOL \"WingDings_108\"",
        "        SIZE 16",
        "        END  # STYLE",
        "        TEMPLATE \"Wells_query.html\"",
        "    END  # CLASS",
        "",
        "    CLASSITEM \"AREA\"",
        "    CLASS",
        "        NAME \"100\"",
        "        EXPRESSION ([AREA] ge 100 AND [AREA] lt 500)",
        "        STYLE",
        "        COLOR 0 128 0",
        "        SYMBOL \"Map Symbols_110\"",
        "        SIZE 16",
        "        END  # STYLE",
        "        TEMPLATE \"Wells_query.html\"",
        "    END  # CLASS",
        "",
        "    CLASSITEM \"AREA\"",
        "    CLASS",
        "        NAME \"500\"",
        "        EXPRESSION ([AREA] ge 500)",
        "        STYLE",
        "        COLOR 0 0 255",
        "        SYMBOL \"WingDings_112\"",
        "        SIZE 16",
        "        END  # STYLE",
        "        TEMPLATE \"Wells_query.html\"",
        "    END  # CLASS",
        "",
        "END  # LAYER",
    };
    // Compares the whole block, so indentation, blank lines and the order of the classes count
    // too.
    EXPECT_EQ(layer.lines, expected);
    // An entry without a symbol font draws in the default one.
    EXPECT_EQ(layer.symbols,
              (std::vector<MapPublishSymbol>{{"WingDings", 108}, {"Map Symbols", 110}, {"WingDings", 112}}));
}

TEST_F(WebPublishLayerTest, RangeBoundsAreTheNumbersTheLegendReadsWhateverTheirText) {
    // The server drops a class whose bound is no number it reads, such as
    // "100 m" or a leading "+"; the legend reads them as 100.
    struct tCase {
        // The values of two neighbouring classes as typed in the legend, and the range line
        // expected for the first of them.
        const char* from;
        const char* to;
        const char* expression;
    };
    // The numbers are written anew and not copied: " -2.50" becomes -2.5 and 1e3 becomes 1000. An
    // empty text reads as 0, so the last case gives a range from 0.1 up to 0, which holds no
    // value.
    const tCase cases[] = {
        {"100 m", "+500", "        EXPRESSION ([AREA] ge 100 AND [AREA] lt 500)"},
        {" -2.50", "1e3", "        EXPRESSION ([AREA] ge -2.5 AND [AREA] lt 1000)"},
        {"0.1", "", "        EXPRESSION ([AREA] ge 0.1 AND [AREA] lt 0)"},
    };
    for (const tCase& c : cases) {
        // The empty first entry is the default look and keeps the two bounds from being taken for
        // it. The kind is NumericHistogram here, which must give ranges just as NumericRainbow
        // does.
        const auto theme =
            PublishTheme(kLineTheme, "Roads", {{""}, {c.from}, {c.to}}, "NumericHistogram", "AREA");
        const Lines lines = mapPublishLayer(*theme, "ROADS", "AREA").lines;
        ASSERT_GT(lines.size(), 10u);
        // After the seven header lines come CLASSITEM, CLASS and NAME, which puts the first
        // class's EXPRESSION at index 10.
        EXPECT_EQ(lines[10], c.expression) << c.from;
    }
}

TEST_F(WebPublishLayerTest, AThemeNamedAsAPathKeepsItsQueryTemplateInTheSite) {
    const auto theme = PublishTheme(kLineTheme, "../..\\x", {{""}});
    // Slash and backslash each become an underscore and the dots stay, so the name can no longer
    // lead out of its folder: ../..\x gives .._.._x.
    EXPECT_EQ(mapPublishQueryTemplateName("../..\\x"), ".._.._x_query.html");
    const Lines lines = mapPublishLayer(*theme, ".._.._X", "").lines;
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[12], "      TEMPLATE \".._.._x_query.html\"");
}

TEST_F(WebPublishLayerTest, TheDefaultLookIsTheOneClassOfAnUnclassifiedTheme) {
    struct tCase {
        // The theme type, the STYLE lines expected for it and the number of symbols it asks for.
        int type;
        Lines style;
        std::size_t symbols;
    };
    // The pen colour is COLOR for points and lines, but OUTLINECOLOR for regions, whose COLOR is
    // the fill. Only the point theme names a symbol, although all three entries carry character
    // 167.
    const tCase cases[] = {
        {kPointTheme,
         {"      STYLE", "      COLOR 10 20 30", "        SYMBOL \"WingDings_167\"", "      SIZE 16", "      END  # STYLE"},
         1},
        {kLineTheme, {"      STYLE", "      COLOR 10 20 30", "      END  # STYLE"}, 0},
        {kRegionTheme, {"      STYLE", "      COLOR 200 150 100", "      OUTLINECOLOR 10 20 30", "      END  # STYLE"},
         0},
    };
    const char* types[] = {"Point", "Line", "Polygon"};
    for (const tCase& c : cases) {
        const auto theme = PublishTheme(c.type, "Old Town", {{"", RGB(10, 20, 30), RGB(200, 150, 100), 167}});
        const MapPublishLayer layer = mapPublishLayer(*theme, "OLD_TOWN", "");
        // Without a classification there is no CLASSITEM and no EXPRESSION, and the one class
        // bears the theme's name.
        Lines expected = {"", "LAYER", "  NAME \"Old Town\"", std::string("  TYPE ") + types[c.type], "  STATUS on",
                          "  DATA \"OLD_TOWN.shp\"", "", "    CLASS", "      NAME \"Old Town\""};
        expected.insert(expected.end(), c.style.begin(), c.style.end());
        expected.insert(expected.end(), {"      TEMPLATE \"Old Town_query.html\"", "    END  # CLASS", "", "END  # LAYER"});
        EXPECT_EQ(layer.lines, expected) << types[c.type];
        EXPECT_EQ(layer.symbols.size(), c.symbols) << types[c.type];
    }
}

TEST_F(WebPublishLayerTest, TextClassesCompareTheValueQuotedAndEveryClassNamesItsSymbol) {
    // Quotes and a backslash are placed in the theme name and the class values, since either would
    // end or change a quoted string in the map file if written as it stands.
    const auto theme = PublishTheme(kRegionTheme, "Say \"when\"",
                                    {{"", 0, 0}, {"O'Neil \"Senior\"", RGB(0, 0, 0), RGB(9, 8, 7)}, {"C:\\x", 0, 0}},
                                    "NonNumericUnique", "OWNER");
    const MapPublishLayer layer = mapPublishLayer(*theme, "SAY__WHEN", "OWNER");
    const Lines& l = layer.lines;
    EXPECT_EQ(l[2], "  NAME \"Say \\\"when\\\"\"");
    EXPECT_EQ(l[9], "        NAME \"O'Neil \\\"Senior\\\"\"");
    // A text class is a plain quoted string, which the server compares with the CLASSITEM field,
    // where a numeric class has a bracketed condition. Quotes are written as \" and a backslash is
    // doubled.
    EXPECT_EQ(l[10], "        EXPRESSION \"O'Neil \\\"Senior\\\"\"");
    EXPECT_EQ(l[12], "        COLOR 9 8 7");
    // Quotes in the template's file name are kept and escaped, unlike slashes, which are replaced.
    EXPECT_EQ(l[15], "        TEMPLATE \"Say \\\"when\\\"_query.html\"");
    // A region's class takes eleven lines (7 to 17), so the second EXPRESSION stands at 10 + 11 =
    // 21.
    EXPECT_EQ(l[21], "        EXPRESSION \"C:\\\\x\"");
    // A region's classes ask for their symbols too.
    EXPECT_EQ(layer.symbols.size(), 2u);
}

TEST_F(WebPublishLayerTest, AClassificationWithoutClassesDrawsTheDefaultLook) {
    // The kind makes the classification active, but entry 0 is the default look, so there are no
    // classes to write. A layer without any CLASS would draw nothing.
    const auto theme = PublishTheme(kLineTheme, "Roads", {{"", RGB(5, 6, 7)}}, "NumericRainbow", "WIDTH");
    const MapPublishLayer layer = mapPublishLayer(*theme, "ROADS", "WIDTH");
    ASSERT_GT(layer.lines.size(), 9u);
    // A classified layer would have CLASSITEM in this place.
    EXPECT_EQ(layer.lines[7], "    CLASS");
    EXPECT_EQ(layer.lines[8], "      NAME \"Roads\"");
}

}  // namespace
