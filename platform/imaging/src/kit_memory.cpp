// Tiles as complete image files in memory, through GDAL's in-memory files.

#include <cpl_vsi.h>
#include <gdal.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "gdal_dataset.h"
#include "platform/imaging/kit_file.h"

namespace {

std::string MemoryName(const char* extension) {
    static std::atomic<unsigned> counter{0};
    return "/vsimem/tvimaging_" + std::to_string(counter++) + extension;
}

// The kit's quality factor (2 best ... 255 smallest; 0 or less the default) as a JPEG quality.
int JpegQuality(int quality) {
    if (quality <= 0)
        return 85;
    return std::clamp(100 - (quality - 2) * 90 / 253, 10, 100);
}

// The bitmap's colours as indexes into a table of at most 256 of them;
// false when it holds more.
bool IndexColours(const BITMAPHANDLE& bitmap, std::vector<std::uint8_t>& indexes, GDALColorTableH table) {
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    indexes.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width; ++x, in += 3) {
            const std::uint32_t colour = in[0] | in[1] << 8 | in[2] << 16;
            auto found = known.find(colour);
            if (found == known.end()) {
                if (known.size() == 256)
                    return false;
                const GDALColorEntry entry{in[2], in[1], in[0], 255};
                GDALSetColorEntry(table, static_cast<int>(known.size()), &entry);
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
    kitEnsureGdal();
    const bool jpeg = format >= FILE_CMP && format <= FILE_CMP_LAST;
    const bool oneBit = format == FILE_TIF_1BIT || (!jpeg && bitsPerPixel == 1);
    // Eight bits of colour are a colour table, which compressed files cannot hold.
    GDALColorTableH table = nullptr;
    std::vector<std::uint8_t> band;
    if (!jpeg && !oneBit && !bitmap->Grey && bitsPerPixel == 8) {
        table = GDALCreateColorTable(GPI_RGB);
        if (!IndexColours(*bitmap, band, table)) {
            GDALDestroyColorTable(table);
            table = nullptr;
            band.clear();
        }
    }
    const bool oneBand = oneBit || table != nullptr || (bitmap->Grey && bitsPerPixel <= 8);
    if (oneBand && table == nullptr)
        band = GreyBand(*bitmap, oneBit);
    const int bands = oneBand ? 1 : 3;
    GDALDatasetH memory =
        GDALCreate(GDALGetDriverByName("MEM"), "", bitmap->Width, bitmap->Height, bands, GDT_Byte, nullptr);
    if (memory == nullptr) {
        if (table != nullptr)
            GDALDestroyColorTable(table);
        return ERROR_NO_MEMORY;
    }
    CPLErr written;
    if (bands == 3) {
        int order[3] = {3, 2, 1};
        const auto line = static_cast<GSpacing>(bitmap->BytesPerLine());
        written = GDALDatasetRasterIO(memory, GF_Write, 0, 0, bitmap->Width, bitmap->Height,
                                      const_cast<std::uint8_t*>(bitmap->Data.data()), bitmap->Width,
                                      bitmap->Height, GDT_Byte, 3, order, 3, line, 1);
    } else {
        GDALRasterBandH only = GDALGetRasterBand(memory, 1);
        if (table != nullptr) {
            GDALSetRasterColorTable(only, table);
            GDALDestroyColorTable(table);
        }
        written = GDALRasterIO(only, GF_Write, 0, 0, bitmap->Width, bitmap->Height, band.data(), bitmap->Width,
                               bitmap->Height, GDT_Byte, 0, 0);
    }
    const std::string name = MemoryName(jpeg ? ".jpg" : ".png");
    const std::string q = "QUALITY=" + std::to_string(JpegQuality(quality));
    const char* jpegOptions[] = {q.c_str(), nullptr};
    // Lossless tiles are made for speed of drawing, so they are packed lightly.
    const char* pngOptions[] = {"ZLEVEL=1", oneBit ? "NBITS=1" : nullptr, nullptr};
    GDALDatasetH file = nullptr;
    if (written == CE_None)
        file = GDALCreateCopy(GDALGetDriverByName(jpeg ? "JPEG" : "PNG"), name.c_str(), memory, FALSE,
                              const_cast<char**>(jpeg ? jpegOptions : pngOptions), nullptr, nullptr);
    GDALClose(memory);
    if (file == nullptr) {
        VSIUnlink(name.c_str());
        return ERROR_FILE_WRITE;
    }
    GDALClose(file);
    vsi_l_offset length = 0;
    GByte* bytes = VSIGetMemFileBuffer(name.c_str(), &length, FALSE);
    out.assign(bytes, bytes + length);
    VSIUnlink(name.c_str());
    return SUCCESS;
}

int L_LoadBitmapMemory(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE* bitmap) {
    if (bytes == nullptr || bitmap == nullptr || length == 0)
        return ERROR_INV_PARAMETER;
    kitEnsureGdal();
    const std::string name = MemoryName("");
    VSILFILE* file = VSIFileFromMemBuffer(name.c_str(), const_cast<GByte*>(bytes), length, FALSE);
    if (file == nullptr)
        return ERROR_NO_MEMORY;
    VSIFCloseL(file);
    static const char* const kTileDrivers[] = {"JPEG", "PNG", nullptr};
    int status = ERROR_FILE_FORMAT;
    {
        tGdalDataset dataset(name.c_str(), kTileDrivers);
        if (dataset)
            status = dataset.Read(*bitmap, 0, 0, dataset.Width(), dataset.Height(), dataset.Width(),
                                  dataset.Height());
    }
    VSIUnlink(name.c_str());
    return status;
}
