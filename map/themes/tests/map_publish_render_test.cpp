// The written symbols as the map server draws them: a map file holding them
// and a font set of two symbol fonts whose glyphs at the same character
// differ (a wide bar, a tall bar), rendered by MapServer's map2img and its
// picture read by Pillow. Each point must show its own font's glyph.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "map/themes/map_publish.h"
#include "symbol_font_file.h"
#include "test_folder.h"

namespace {

constexpr int kCharacter = 108;
constexpr unsigned kCode = 0xF000 + kCharacter;

// The width and height of the dark pixels in the left and in the right half.
constexpr const char* kMeasure = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('L')
w, h = im.size
for x0 in (0, w // 2):
    box = im.crop((x0, 0, x0 + w // 2, h)).point(lambda p: 255 if p < 128 else 0).getbbox()
    print(*((box[2] - box[0], box[3] - box[1]) if box else (0, 0)))
)";

void WritePoint(FILE* map, double x, const std::string& symbol) {
    std::fprintf(map,
                 "  LAYER\n    NAME \"%s\"\n    TYPE POINT\n    STATUS DEFAULT\n"
                 "    FEATURE POINTS %g 0 END END\n"
                 "    CLASS\n      STYLE SYMBOL \"%s\" SIZE 24 COLOR 0 0 0 END\n    END\n  END\n",
                 symbol.c_str(), x, symbol.c_str());
}

struct InkBox {
    int width = 0, height = 0;
};

TEST(MapPublishRender, EachSymbolIsDrawnWithTheGlyphOfItsOwnFont) {
    TestFolder folder;
    ASSERT_TRUE(symbol_font::WriteRectangleFont(folder.File("tall.ttf"), kCode, 400, 0, 600, 800));
    ASSERT_TRUE(symbol_font::WriteRectangleFont(folder.File("wide.ttf"), kCode, 50, 300, 950, 500));
    // The font set lists a font by one word, the key of a name with blanks.
    folder.Write("fonts.txt", "WingDings " + folder.File("tall.ttf") + "\n" + mapPublishFontKey("Wide Bars") +
                                  " " + folder.File("wide.ttf") + "\n");

    const std::string mapFile = folder.File("points.map");
    FILE* map = std::fopen(mapFile.c_str(), "w");
    ASSERT_NE(map, nullptr);
    std::fprintf(map,
                 "MAP\n  SIZE 128 64\n  EXTENT -2 -1 2 1\n  IMAGETYPE png\n  IMAGECOLOR 255 255 255\n"
                 "  FONTSET \"%s\"\n",
                 folder.File("fonts.txt").c_str());
    EXPECT_EQ(mapPublishWriteSymbol(map, "Wide Bars", kCharacter), 0);
    EXPECT_EQ(mapPublishWriteSymbol(map, "WingDings", kCharacter), 0);
    // The wide bar's font on the left, the tall one's on the right.
    WritePoint(map, -1, "Wide Bars_108");
    WritePoint(map, 1, "WingDings_108");
    std::fputs("END\n", map);
    ASSERT_EQ(std::fclose(map), 0);

    const std::string png = folder.File("points.png");
    const std::string render =
        "map2img -m '" + mapFile + "' -o '" + png + "' > '" + folder.File("map2img.txt") + "' 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0) << "map2img of mapserver-bin (scripts/packages.txt) failed:\n"
                                              << folder.Read("map2img.txt");

    folder.Write("measure.py", kMeasure);
    const std::string measure = "/usr/bin/python3 '" + folder.File("measure.py") + "' '" + png + "' > '" +
                                folder.File("boxes.txt") + "'";
    ASSERT_EQ(std::system(measure.c_str()), 0);
    std::istringstream boxes(folder.Read("boxes.txt"));
    InkBox left, right;
    boxes >> left.width >> left.height >> right.width >> right.height;
    ASSERT_TRUE(boxes) << folder.Read("boxes.txt");

    // Bars of 900 by 200 font units at 24 points are some 28 by 6 pixels.
    EXPECT_GT(left.width, 20);
    EXPECT_GT(left.width, 3 * left.height) << "the left point shows a wide bar, its own font's glyph";
    EXPECT_GT(right.height, 20);
    EXPECT_GT(right.height, 3 * right.width) << "the right point shows a tall bar";
}

}  // namespace
