// The tile grid, the image-device mapping, where tile files go, and byte counts.

#include <fstream>

#include "byte_size.h"
#include "mosaix_fixture.h"
#include "tile_file.h"
#include "tile_geometry.h"

namespace {

using mosaixtest::MosaixTest;
namespace fs = std::filesystem;

TEST(TileGeometry, GridsAndTileRectanglesReachTheImageEdge) {
    int columns = 0, rows = 0;
    // The count is rounded down and the last tile of a row or column takes what is left: 1000 /
    // 256 gives 3 columns, the third running from 512 to 1000, so 488 pixels wide, and 600 / 256
    // gives 2 rows.
    CTileGeometry::GetGrid(0, 1000, 600, 256, columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
    const RECT last = CTileGeometry::GetTileRect(0, 2, 1, 1000, 600, 256);
    EXPECT_EQ(last.left, 512);
    EXPECT_EQ(last.right, 1000);
    EXPECT_EQ(last.top, 256);
    EXPECT_EQ(last.bottom, 600);
    // Each level doubles the image pixels a tile spans: at level 1 that is 512, so both sides hold
    // one tile, which then stretches to the full 1000 x 600.
    CTileGeometry::GetGrid(1, 1000, 600, 256, columns, rows);
    EXPECT_EQ(columns * rows, 1);
    const RECT whole = CTileGeometry::GetTileRect(1, 0, 0, 1000, 600, 256);
    EXPECT_EQ(whole.right, 1000);
    EXPECT_EQ(whole.bottom, 600);
    // Smaller than a tile: one tile, the whole image.
    CTileGeometry::GetGrid(0, 100, 50, 256, columns, rows);
    EXPECT_EQ(columns * rows, 1);
    // A high level never overflows.
    CTileGeometry::GetGrid(30, 1000, 600, 512, columns, rows);
    // 512 doubled 30 times is 2^39, more than 32 bits hold; the answer must still be one tile, not
    // zero or a negative count.
    EXPECT_EQ(columns * rows, 1);
}

TEST(TileGeometry, MappingTruncatesTowardZeroBothWays) {
    CTileGeometry g;
    g.Init(10, 20, 0.5, 2.0, 100, 50);
    // The scale applies to the distance from the bitmap origin: x is (103 - 100) * 0.5, y is (49 -
    // 50) * 2.
    const POINT d = g.ToDevice({103, 49});
    EXPECT_EQ(d.x, 11);  // 1.5 + 10
    EXPECT_EQ(d.y, 18);  // -2 + 20
    // The way back does not restore the start: device x 11 gives (11 - 10) / 0.5 + 100 = 102,
    // where 103 went in, because the half pixel was cut off. Code that maps there and back must
    // allow for it.
    const POINT b = g.ToBitmap({11, 18});
    EXPECT_EQ(b.x, 102);
    EXPECT_EQ(b.y, 49);
}

TEST(TileGeometry, ByteCountsMoveToTheNextUnitAt1024) {
    EXPECT_EQ(FormatByteSize(1023), "1023.000 bytes");
    EXPECT_EQ(FormatByteSize(1024), "1.000 KB");
    EXPECT_EQ(FormatByteSize(3u * 1024 * 1024 / 2), "1.500 MB");
}

TEST_F(MosaixTest, TileFilesGoBesideTheImageUnlessAnEmptyOneIsThere) {
    const std::string image = Path("photo.tif");
    fs::create_directories(dir / "tiles");
    EXPECT_EQ(MakeTileFilePath(image, Path("tiles/")), Path("tiles/photo.bbf"));
    EXPECT_EQ(MakeTileFilePath(image, "."), Path("photo.bbf"));
    std::ofstream(Path("photo.bbf")) << "x";
    // One byte is enough for the file beside the image to win over the folder asked for; emptied
    // below, it no longer counts.
    EXPECT_EQ(MakeTileFilePath(image, Path("tiles/")), Path("photo.bbf"));
    std::ofstream(Path("photo.bbf"), std::ios::trunc).close();
    EXPECT_EQ(MakeTileFilePath(image, Path("tiles/")), Path("tiles/photo.bbf"));
    EXPECT_EQ(MakeTileFilePath(image, "."), Path("photo.bbf"));
    // Without a final separator the text names a file in the folder above.
    EXPECT_EQ(MakeTileFilePath(image, Path("tiles")), Path("photo.bbf"));
    // A backslash ends a folder name just as a slash does.
    EXPECT_EQ(MakeTileFilePath(image, (dir / "tiles").string() + "\\"), Path("tiles/photo.bbf"));
}

TEST(TileFile, HeaderAndEntriesAreByteExact) {
    BBFHEADER h;
    h.complete = 1;
    h.sourcePath = "C:\\maps\\a.tif";
    h.width = 1000;
    h.height = 600;
    h.tileSize = 256;
    h.tileFormat = 20;
    h.quality = -3;
    h.num_levels = 1;
    h.records = 7;
    h.indexOffset = 0x01020304;
    const auto bytes = EncodeBbfHeader(h);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 2, 3), "jph");
    // Numbers are stored low byte first: 308 is 0x0134, so 0x34 comes before 0x01.
    EXPECT_EQ(bytes[8], 308 & 0xFF);
    EXPECT_EQ(bytes[9], 308 >> 8);
    EXPECT_EQ(bytes[292], 0xFD);  // -3
    EXPECT_EQ(bytes[304], 0x04);
    EXPECT_EQ(bytes[307], 0x01);
    const BBFHEADER back = DecodeBbfHeader(bytes.data());
    EXPECT_TRUE(back.magicOk);
    EXPECT_EQ(back.sourcePath, h.sourcePath);
    EXPECT_EQ(back.quality, -3);
    EXPECT_EQ(back.indexOffset, h.indexOffset);
    std::uint8_t entry[kBbfEntrySize];
    EncodeBbfEntry({5, 1, 308, 77}, entry);
    const BBFTILEENTRY e = DecodeBbfEntry(entry);
    EXPECT_EQ(e.tileindex, 5);
    EXPECT_EQ(e.level, 1);
    EXPECT_EQ(e.offset, 308u);
    EXPECT_EQ(e.length, 77u);
}

}  // namespace
