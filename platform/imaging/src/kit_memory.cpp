// Tiles as complete image files in memory, through GDAL's in-memory files.

#include <algorithm>
#include <cpl_vsi.h>
#include <gdal.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "child_decode.h"
#include "gdal_api.h"
#include "gdal_dataset.h"
#include "gdal_encode.h"
#include "platform/imaging/kit_file.h"

namespace {

// The bitmap's colours as indexes into a table of at most 256 of them;
// false when it holds more.
bool IndexColours(const BITMAPHANDLE& bitmap, std::vector<std::uint8_t>& indexes, GDALColorTableH table) {
    // Each colour's index is its order of first appearance, the same number its entry has in the
    // table.
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    indexes.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width; ++x, in += 3) {
            // Packs the three bytes into one key: blue 1, green 2, red 3 give 0x030201.
            const std::uint32_t colour = in[0] | in[1] << 8 | in[2] << 16;
            auto found = known.find(colour);
            if (found == known.end()) {
                // Reached only for a colour not met before, so exactly 256 colours pass and the
                // 257th fails. The table and indexes are then part filled, and the caller must
                // drop both.
                if (known.size() == 256)
                    return false;
                // A GDAL entry is red, green, blue, alpha, while the bitmap's bytes begin with
                // blue.
                const GDALColorEntry entry{in[2], in[1], in[0], 255};
                kitGdal().GDALSetColorEntry(table, static_cast<int>(known.size()), &entry);
                // The size is taken before the insertion, so it equals the entry just set and
                // stays within 0 to 255.
                found = known.emplace(colour, static_cast<std::uint8_t>(known.size())).first;
            }
            indexes[static_cast<std::size_t>(y) * bitmap.Width + x] = found->second;
        }
    }
    return true;
}

// One band of grey, thresholded to black and white for one bit.
std::vector<std::uint8_t> GreyBand(const BITMAPHANDLE& bitmap, bool oneBit) {
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width; ++x, in += 3) {
            // The weights add up to 100 and the 50 rounds to nearest, so white stays 255. Pure red
            // gives (7650 + 50) / 100 = 77, black in one bit; pure green gives 150, white.
            const int value = (in[0] * 11 + in[1] * 59 + in[2] * 30 + 50) / 100;
            grey[static_cast<std::size_t>(y) * bitmap.Width + x] =
                oneBit ? (value >= 128 ? 255 : 0) : static_cast<std::uint8_t>(value);
        }
    }
    return grey;
}

}  // namespace

int L_SaveBitmapMemory(const BITMAPHANDLE* bitmap, int format, int bitsPerPixel, int quality,
                       std::vector<std::uint8_t>& out) {
    if (bitmap == nullptr || !bitmap->Allocated)
        return ERROR_INV_BITMAP;
    const tGdalUse use;
    kitEnsureGdal();
    // A format in this range is written as JPEG and any other as PNG, FILE_TIF_1BIT included.
    const bool jpeg = format >= FILE_CMP && format <= FILE_CMP_LAST;
    const bool oneBit = format == FILE_TIF_1BIT || (!jpeg && bitsPerPixel == 1);
    // Eight bits of colour are a colour table, which compressed files cannot hold.
    GDALColorTableH table = nullptr;
    std::vector<std::uint8_t> band;
    // A grey bitmap needs no table, since one band of grey holds it in eight bits.
    if (!jpeg && !oneBit && !bitmap->Grey && bitsPerPixel == 8) {
        table = kitGdal().GDALCreateColorTable(GPI_RGB);
        if (!IndexColours(*bitmap, band, table)) {
            kitGdal().GDALDestroyColorTable(table);
            // With more than 256 colours the null table makes oneBand false below, and the tile is
            // written in full colour instead.
            table = nullptr;
            band.clear();
        }
    }
    const bool oneBand = oneBit || table != nullptr || (bitmap->Grey && bitsPerPixel <= 8);
    // With a table, band already holds the indexes and must not be overwritten.
    if (oneBand && table == nullptr)
        band = GreyBand(*bitmap, oneBit);
    GDALDatasetH memory = nullptr;
    if (!oneBand) {
        memory = kitRgbDataset(*bitmap);
    } else if ((memory = kitGdal().GDALCreate(kitGdal().GDALGetDriverByName("MEM"), "", bitmap->Width, bitmap->Height, 1,
                                    GDT_Byte, nullptr)) != nullptr) {
        GDALRasterBandH only = kitGdal().GDALGetRasterBand(memory, 1);
        if (table != nullptr)
            kitGdal().GDALSetRasterColorTable(only, table);
        // The two zeros tell GDAL the buffer is packed, with no padding between rows, as both
        // IndexColours and GreyBand fill it.
        if (kitGdal().GDALRasterIO(only, GF_Write, 0, 0, bitmap->Width, bitmap->Height, band.data(), bitmap->Width,
                         bitmap->Height, GDT_Byte, 0, 0) != CE_None) {
            kitGdal().GDALClose(memory);
            memory = nullptr;
        }
    }
    // The band has its own copy of the table by now, so this one is freed whether or not the
    // dataset was made.
    if (table != nullptr)
        kitGdal().GDALDestroyColorTable(table);
    if (memory == nullptr)
        return ERROR_NO_MEMORY;
    // Held in a named string because the option list points into it until the encoding is done.
    const std::string q = "QUALITY=" + std::to_string(kitJpegQuality(quality));
    const char* jpegOptions[] = {q.c_str(), nullptr};
    // Lossless tiles are made for speed of drawing, so they are packed lightly.
    const char* pngOptions[] = {"ZLEVEL=1", oneBit ? "NBITS=1" : nullptr, nullptr};
    // The option list ends at its first null, so without NBITS a PNG gets ZLEVEL alone.
    const bool encoded = kitEncodeDataset(memory, jpeg ? "JPEG" : "PNG", jpeg ? ".jpg" : ".png",
                                          jpeg ? jpegOptions : pngOptions, out);
    kitGdal().GDALClose(memory);
    return encoded ? SUCCESS : ERROR_FILE_WRITE;
}

int L_LoadBitmapMemory(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE* bitmap) {
    if (bytes == nullptr || bitmap == nullptr || length == 0)
        return ERROR_INV_PARAMETER;
    const tGdalUse use;
    kitEnsureGdal();
    const std::string name = kitMemoryFileName("");
    // FALSE leaves the buffer with the caller: GDAL reads these bytes in place and does not free
    // them, so they must last until the name is unlinked.
    VSILFILE* file = kitGdal().VSIFileFromMemBuffer(name.c_str(), const_cast<GByte*>(bytes), length, FALSE);
    if (file == nullptr)
        return ERROR_NO_MEMORY;
    // Closes this handle only; the file stays in memory under its name for the dataset to open.
    kitGdal().VSIFCloseL(file);
    static const char* const kTileDrivers[] = {"JPEG", "PNG", nullptr};
    // Stands when neither driver opens the bytes.
    int status = ERROR_FILE_FORMAT;
    {
        // The block ends the dataset before its file is unlinked.
        tGdalDataset dataset(name.c_str(), kTileDrivers);
        // A tile's header gives its size before its pixels come: a damaged one
        // of a few bytes may give gigabytes, which no compression of those
        // bytes could hold.
        const double pixels = 3.0 * dataset.Width() * dataset.Height();
        // Up to 16384 bytes of input the limit is 64 MiB, about 4729 by 4729 pixels; beyond that
        // it grows by 4096 for each byte. The product is a double, so huge sides do not overflow.
        if (dataset && pixels > std::max(64.0 * 1024 * 1024, 4096.0 * static_cast<double>(length)))
            status = ERROR_FILE_READ;
        else if (dataset)
            status = dataset.Read(*bitmap, 0, 0, dataset.Width(), dataset.Height(), dataset.Width(),
                                  dataset.Height());
    }
    // Reached on success and failure alike, or the name would stay in GDAL's memory files.
    kitGdal().VSIUnlink(name.c_str());
    return status;
}
