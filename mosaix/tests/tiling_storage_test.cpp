// What the tile file holds: every level of images one or a few pixels high,
// and tiles stored with the bits per pixel their image and format call for,
// read back by GDAL from the file's own bytes.

#include <gdal.h>
#include <cpl_vsi.h>

#include <fstream>
#include <iterator>

#include "mosaix/mosaix_api.h"
#include "mosaix_fixture.h"
#include "mosaix_pic.h"
#include "platform/imaging/kit_bitmap.h"
#include "tile_file.h"

namespace {

using mosaixtest::MosaixTest;

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // These iterators hand over raw bytes; the formatted stream iterators would skip those that
    // look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first tile's bands and whether its one band is a colour table, as GDAL reads the stored bytes.
struct StoredTile {
    // Stays 0 when GDAL cannot open the stored bytes, which matches no expected value, so an
    // unreadable tile fails the test.
    int bands = 0;
    bool table = false;
};

// Goes from the header to the index, takes its first entry, and opens the bytes that entry points
// at as a file of their own. GDAL thus judges the tile exactly as stored, without the library's
// reading code in between.
StoredTile FirstTile(const std::string& bbf) {
    std::vector<std::uint8_t> bytes = FileBytes(bbf);
    const BBFHEADER header = DecodeBbfHeader(bytes.data());
    const BBFTILEENTRY entry = DecodeBbfEntry(bytes.data() + header.indexOffset);
    const std::string name = "/vsimem/mosaix_stored_tile";
    // FALSE leaves the memory with the vector, so GDAL reads from it directly and bytes must
    // outlive every use of the name. Closing the handle does not remove the in-memory file.
    VSIFCloseL(VSIFileFromMemBuffer(name.c_str(), bytes.data() + entry.offset, entry.length, FALSE));
    StoredTile tile;
    if (GDALDatasetH set = GDALOpen(name.c_str(), GA_ReadOnly)) {
        tile.bands = GDALGetRasterCount(set);
        tile.table = GDALGetRasterColorTable(GDALGetRasterBand(set, 1)) != nullptr;
        GDALClose(set);
    }
    // Drops the name before the vector is freed, and leaves it unused for the next call.
    VSIUnlink(name.c_str());
    return tile;
}

// A one-band image of the given bits, grey or with a colour table of as many colours.
void WriteOneBand(const std::string& path, int width, int height, int bits, bool colours) {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 1, GDT_Byte, nullptr);
    const int values = 1 << bits;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    // Runs of seven equal pixels that use every value: with 4 bits, pixel 105 has value 15 and
    // pixel 112 is back at 0.
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i] = static_cast<std::uint8_t>((i / 7) % values);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(mem, 1), GF_Write, 0, 0, width, height, band.data(), width, height,
                           GDT_Byte, 0, 0),
              CE_None);
    if (colours) {
        GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
        for (int i = 0; i < values; ++i) {
            // The remainders keep each part within 0 to 255: entry 7 is red 259 - 256 = 3, green
            // 255 - 77 = 178, blue 35. As 37 is odd, no two of 256 entries share a red, so no
            // colours coincide.
            const GDALColorEntry entry{static_cast<short>(i * 37 % 256), static_cast<short>(255 - i * 11 % 256),
                                       static_cast<short>(i * 5 % 256), 255};
            GDALSetColorEntry(table, i, &entry);
        }
        GDALSetRasterColorTable(GDALGetRasterBand(mem, 1), table);
        // The band has made its own copy, so the table is freed here.
        GDALDestroyColorTable(table);
    }
    // The band in memory has whole bytes; this option makes the PNG store the smaller depth, and
    // without it the 4-bit case would not test 4 bits.
    const std::string nbits = "NBITS=" + std::to_string(bits);
    const char* options[] = {nbits.c_str(), nullptr};
    GDALDatasetH out = GDALCreateCopy(GDALGetDriverByName("PNG"), path.c_str(), mem, FALSE,
                                      const_cast<char**>(options), nullptr, nullptr);
    ASSERT_NE(out, nullptr);
    GDALClose(out);
    GDALClose(mem);
}

TEST_F(MosaixTest, StripImagesAreTiledAtEveryLevel) {
    const struct {
        // Records add up the tiles of all levels, up to the first level with a single tile. A side
        // shorter than a tile still counts as one: 3000 x 3 gives 3000 / 256 = 11, then 5, 2 and
        // 1, which is 19 with highest level 3.
        int width, height, records, highestLevel;
    } cases[] = {
        {600, 1, 3, 1},     // 2 tiles, then 1
        {3000, 3, 19, 3},   // 11, 5, 2, 1
        {2, 1300, 8, 2},    // 1 x 5, 1 x 2, 1 x 1
    };
    for (const auto& c : cases) {
        const std::string image = Path("strip.png");
        mosaixtest::WriteImage(image, "PNG", c.width, c.height);
        // The name is used again for each size, so the tile file of the previous strip must not be
        // there to be found.
        std::remove(Path("strip.bbf").c_str());
        CMosaixPic* pic = nullptr;
        ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 256, FILE_BMP, 0, nullptr), kMosaixOk)
            << c.width << " x " << c.height;
        const BBFHEADER h = DecodeBbfHeader(FileBytes(Path("strip.bbf")).data());
        EXPECT_EQ(h.complete, 1);
        EXPECT_EQ(h.records, c.records) << c.width << " x " << c.height;
        EXPECT_EQ(h.num_levels, c.highestLevel) << c.width << " x " << c.height;
        mosaixFreePic(pic);
    }
}

TEST_F(MosaixTest, TilesKeepTheBitsTheirImageAndFormatCallFor) {
    const struct {
        const char* what;
        int bits;
        bool colours;
        int format;
        StoredTile stored;
    } cases[] = {
        {"4-bit colour, lossless: a table", 4, true, FILE_BMP, {1, true}},
        {"8-bit colour, lossless: a table", 8, true, FILE_BMP, {1, true}},
        {"8-bit colour, compressed: 24 bits", 8, true, FILE_CMP, {3, false}},
        {"8-bit grey, compressed: grey", 8, false, FILE_CMP, {1, false}},
        {"8-bit grey, lossless: grey", 8, false, FILE_BMP, {1, false}},
    };
    for (const auto& c : cases) {
        const std::string image = Path("bits.png");
        // At 300 x 200 with tiles of 256 the image is a single tile, so the first tile speaks for
        // the whole file.
        WriteOneBand(image, 300, 200, c.bits, c.colours);
        std::remove(Path("bits.bbf").c_str());
        CMosaixPic* pic = nullptr;
        ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 256, c.format, 0, nullptr), kMosaixOk) << c.what;
        const StoredTile tile = FirstTile(Path("bits.bbf"));
        EXPECT_EQ(tile.bands, c.stored.bands) << c.what;
        EXPECT_EQ(tile.table, c.stored.table) << c.what;
        mosaixFreePic(pic);
    }
    // Twenty-four bits stay so.
    const std::string image = Path("rgb.png");
    mosaixtest::WriteImage(image, "PNG", 300, 200);
    CMosaixPic* pic = nullptr;
    ASSERT_EQ(mosaixLoadPic(image.c_str(), ".", &pic, 256, FILE_BMP, 0, nullptr), kMosaixOk);
    EXPECT_EQ(FirstTile(Path("rgb.bbf")).bands, 3);
    mosaixFreePic(pic);
}

}  // namespace
