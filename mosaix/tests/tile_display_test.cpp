// Drawing a picture from its tiles: pixels where the image has them, the
// level that suits the zoom, the rectangle checks, clipping and the cache.

#include <fstream>
#include <map>
#include <sstream>

#include "debug_log.h"
#include "mosaix/mosaix_api.h"
#include "mosaix_fixture.h"
#include "mosaix_pic.h"
#include "platform/imaging/kit_bitmap.h"

namespace {

using mosaixtest::MemoryDevice;
using mosaixtest::MosaixTest;
namespace fs = std::filesystem;
using mosaixtest::PixelColour;

// Gives each test a picture tiled from a freshly written image, with the tile file beside it in
// the test's own folder.
class DisplayTest : public MosaixTest {
protected:
    void Load(const char* name, const char* driver, int width, int height, int tileSize,
              int format = FILE_BMP) {
        image = Path(name);
        mosaixtest::WriteImage(image, driver, width, height);
        ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, tileSize, format, 0, nullptr), kMosaixOk);
    }
    void TearDown() override {
        // Freed before the base class removes the folder that holds the picture's tile file.
        mosaixFreePic(pic);
        MosaixTest::TearDown();
    }
    // The levels the log names for each display call.
    static std::vector<int> LoggedLevels() {
        // Reads the debug log from its start, so a test has to delete the file before the calls it
        // wants to count.
        char users[4096] = {};
        coreGetVLUserPath(users);
        std::ifstream in(std::string(users) + "/Mosaix.dbg");
        std::vector<int> levels;
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("level - ", 0) == 0)
                levels.push_back(std::stoi(line.substr(8)));
        return levels;
    }
    std::string image;
    CMosaixPic* pic = nullptr;
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

TEST_F(DisplayTest, FullResolutionTilesShowTheImagesPixelsWhereTheyBelong) {
    Load("a.png", "PNG", 700, 500, 128);
    MemoryDevice device(400, 300);
    // Source and destination have the same size, so each device pixel must equal one image pixel
    // exactly. The empty clip leaves the drawing uncut.
    RECT src{300, 200, 700, 500}, dst{0, 0, 400, 300}, clip{};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 25, 0, 0), kMosaixOk);
    // The points sit at tile edges: y 55 and 56 are image rows 255 and 256, on both sides of a
    // border, x 211 is column 511, the last before one, and (399, 299) is the image's last pixel.
    for (const auto& [x, y] : {std::pair{0, 0}, {127, 55}, {128, 56}, {255, 200}, {399, 299}, {211, 140}})
        EXPECT_EQ(device.dc.GetPixel(x, y), PixelColour(300 + x, 200 + y)) << x << "," << y;
}

TEST_F(DisplayTest, ReducedViewsDrawFromTheLevelThatSuitsTheZoom) {
    Load("b.png", "PNG", 2048, 2048, 64);
    // The grid halves from 32 x 32 to a single tile at level 5.
    ASSERT_EQ(pic->Header().num_levels, 5);
    mosaixDebugSwitch() = 1;
    char users[4096] = {};
    coreGetVLUserPath(users);
    fs::remove(std::string(users) + "/Mosaix.dbg");
    // x scale 1, 0.8, 0.75, 0.5, 0.4, 0.25, 0.1; the last one capped at the highest level.
    for (const int width : {1000, 800, 750, 500, 400, 250, 100}) {
        MemoryDevice device(1000, 1000);
        RECT src{0, 0, 1000, 1000}, dst{0, 0, width, width}, clip{};
        ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 25, 0, 0), kMosaixOk);
        // The reduced picture still shows the image at each place (a mean of a few pixels).
        const int x = width / 3, y = width / 2;
        // Maps the device pixel back to the image: at width 400, x 133 is image column 332.
        const int ix = x * 1000 / width, iy = y * 1000 / width;
        // Blue is 40 or 200 by 64-pixel squares. Points within 8 pixels of a square's edge are
        // skipped, because a reduced pixel there may mix both values. Red and green change with
        // every pixel, so they are not compared.
        if (ix % 64 > 8 && ix % 64 < 56 && iy % 64 > 8 && iy % 64 < 56) {
            EXPECT_LT(std::abs(GetBValue(device.dc.GetPixel(x, y)) - GetBValue(PixelColour(ix, iy))), 30)
                << width;
        }
    }
    mosaixDebugSwitch() = 0;
    // Scales 0.8 and 0.75 lie on either side of the change from level 0 to level 1.
    EXPECT_EQ(LoggedLevels(), (std::vector<int>{0, 0, 1, 1, 2, 2, 4}));
    // x scale 0.5 with y scale 0.8 draws level 0.
    mosaixDebugSwitch() = 1;
    fs::remove(std::string(users) + "/Mosaix.dbg");
    MemoryDevice device(600, 900);
    RECT src{0, 0, 1000, 1000}, dst{0, 0, 500, 800}, clip{};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 25, 0, 0), kMosaixOk);
    mosaixDebugSwitch() = 0;
    // The x scale of 0.5 alone gave level 1 above, so here the larger scale decides.
    EXPECT_EQ(LoggedLevels(), (std::vector<int>{0}));
}

TEST_F(DisplayTest, TheLogTellsFreeSlotsFromReplacedOnes) {
    // Tiles of 64 make a 4 x 2 grid, eight tiles in all.
    Load("g.png", "PNG", 256, 128, 64);
    mosaixDebugSwitch() = 1;
    char users[4096] = {};
    coreGetVLUserPath(users);
    const std::string logPath = std::string(users) + "/Mosaix.dbg";
    fs::remove(logPath);
    MemoryDevice device(256, 128);
    RECT src{0, 0, 256, 128}, dst{0, 0, 256, 128}, clip{};
    // Two slots for eight tiles: two loaded into free slots, six into replaced ones.
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 2, 0, 0), kMosaixOk);
    mosaixDebugSwitch() = 0;
    std::ifstream in(logPath);
    // Counts lines by how they begin; "BmpOffset" marks a free slot and "BitmapOffset" a replaced
    // one.
    std::map<std::string, int> counts;
    for (std::string line; std::getline(in, line);)
        for (const char* start : {"BmpOffset is ", "BitmapOffset is ", "Opening file ",
                                  "Calling L_LoadFileOffset", "Palette not done", "Calling L_PaintDC"})
            if (line.rfind(start, 0) == 0)
                ++counts[start];
    EXPECT_EQ(counts["BmpOffset is "], 2);
    EXPECT_EQ(counts["Opening file "], 2);
    EXPECT_EQ(counts["Calling L_LoadFileOffset"], 2);
    EXPECT_EQ(counts["BitmapOffset is "], 6);
    // The palette is prepared once for the whole call, not once per tile.
    EXPECT_EQ(counts["Palette not done"], 1);
    EXPECT_EQ(counts["Calling L_PaintDC"], 8);
}

TEST_F(DisplayTest, ATileTheIndexLacksFailsAsATileThatCannotBeRead) {
    Load("h.png", "PNG", 256, 128, 64);
    // The first entry names a tile the level does not have, so the first tile is in no entry.
    const std::string tiles = Path("h.bbf");
    // The index begins here, with the entry of tile 0 of level 0.
    const std::uint32_t indexOffset = pic->Header().indexOffset;
    {
        // Opening for both reading and writing keeps the rest of the file; output alone would
        // empty it. The block closes the stream, so the change is on disk before the display call
        // reads the index.
        std::fstream file(tiles, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(indexOffset);
        const char none[2] = {99, 0};
        file.write(none, 2);
    }
    MemoryDevice device(256, 128);
    RECT src{0, 0, 256, 128}, dst{0, 0, 256, 128}, clip{};
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 8, 0, 0), kMosaixCannotReadTile);
    // A view of the tiles that are there still draws.
    src = {64, 0, 128, 64};
    dst = {0, 0, 64, 64};
    // This source covers just tile 1, whose entry is intact, so the damaged entry does no harm.
    // Device column 10 is image column 64 + 10 = 74.
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 8, 0, 0), kMosaixOk);
    EXPECT_EQ(device.dc.GetPixel(10, 10), PixelColour(74, 10));
}

TEST_F(DisplayTest, RectanglesAreCheckedAndCutBack) {
    Load("c.tif", "GTiff", 300, 200, 128);
    MemoryDevice device(100, 100);
    RECT clip{};
    RECT src{100, 50, 900, 900}, dst{0, 0, 100, 100};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 4, 0, 0), kMosaixOk);
    // The cut is written back into the caller's rectangle, so 900 x 900 becomes the image's 300 x
    // 200 corner.
    EXPECT_EQ(src.right, 300);
    EXPECT_EQ(src.bottom, 200);
    // Starts at column 300, one past the last, so no source pixel is left to draw.
    src = {300, 0, 400, 100};
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 4, 0, 0), kMosaixBadSource);
    // The source is made valid again, so that only the destination can cause the next two
    // failures.
    src = {0, 0, 100, 100};
    dst = {0, 0, 0, 100};
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 4, 0, 0), kMosaixBadDestination);
    // A reversed destination has no scale: refused, never a logarithm of a negative.
    dst = {50, 0, 10, 100};
    EXPECT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 4, 0, 0), kMosaixBadDestination);
}

TEST_F(DisplayTest, AClipThatMissesDrawsNothingAndOneThatMeetsCutsTheDestination) {
    Load("d.png", "PNG", 256, 256, 64);
    MemoryDevice device(256, 256);
    RECT src{0, 0, 256, 256}, dst{0, 0, 256, 256}, clip{300, 300, 400, 400};
    // A clip that misses the destination is no error: the call succeeds and the device stays
    // white.
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 4, 0, 0), kMosaixOk);
    EXPECT_EQ(device.dc.GetPixel(10, 10), RGB(255, 255, 255));
    clip = {100, 100, 200, 200};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 1, 0, 0), kMosaixOk);
    // The destination is cut to the clip in the caller's variable, but the mapping stays: device
    // pixel 150 still shows image pixel 150.
    EXPECT_EQ(dst.left, 100);
    EXPECT_EQ(dst.right, 200);
    EXPECT_EQ(device.dc.GetPixel(99, 150), RGB(255, 255, 255));
    EXPECT_EQ(device.dc.GetPixel(150, 150), PixelColour(150, 150));
    // One slot: every visible tile replaces the one before and all are drawn.
    EXPECT_EQ(device.dc.GetPixel(199, 199), PixelColour(199, 199));
    EXPECT_EQ(device.dc.GetPixel(100, 199), PixelColour(100, 199));
}

TEST_F(DisplayTest, CompressedTilesDrawCloseToTheImage) {
    Load("e.tif", "GTiff", 600, 400, 256, FILE_CMP);
    MemoryDevice device(600, 400);
    RECT src{0, 0, 600, 400}, dst{0, 0, 600, 400}, clip{};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 25, 0, 0), kMosaixOk);
    // Compression is lossy, so colours may differ a little. A wrong square of the pattern would
    // change blue alone by 160, far above the limit of 40.
    for (const auto& [x, y] : {std::pair{30, 30}, {300, 200}, {590, 390}})
        EXPECT_LT(Distance(device.dc.GetPixel(x, y), PixelColour(x, y)), 40) << x << "," << y;
}

TEST_F(DisplayTest, Jpeg2000ImagesAreTiledFromWindowsOfTheFile) {
    Load("f.jp2", "JP2OpenJPEG", 520, 300, 128);
    // The grids are 4 x 2, 2 x 1 and 1 x 1, so the highest level is 2.
    EXPECT_EQ(pic->Header().num_levels, 2);
    MemoryDevice device(520, 300);
    RECT src{0, 0, 520, 300}, dst{0, 0, 520, 300}, clip{};
    ASSERT_EQ(mosaixDisplayTiles(&device.dc, pic, &src, &dst, &clip, 25, 0, 0), kMosaixOk);
    for (const auto& [x, y] : {std::pair{20, 20}, {300, 200}, {500, 290}})
        EXPECT_LT(Distance(device.dc.GetPixel(x, y), PixelColour(x, y)), 40) << x << "," << y;
}

}  // namespace
