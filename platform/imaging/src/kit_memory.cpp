// Tiles as complete image files in memory, through GDAL's in-memory files.

#include <cpl_vsi.h>
#include <gdal.h>

#include <algorithm>
#include <atomic>
#include <string>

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

}  // namespace

int L_SaveBitmapMemory(const BITMAPHANDLE* bitmap, int format, int quality, std::vector<std::uint8_t>& out) {
    if (bitmap == nullptr || !bitmap->Allocated)
        return ERROR_INV_BITMAP;
    kitEnsureGdal();
    const bool jpeg = format >= FILE_CMP && format <= FILE_CMP_LAST;
    const bool oneBit = format == FILE_TIF_1BIT;
    const int bands = (bitmap->Grey || oneBit) ? 1 : 3;
    GDALDatasetH memory =
        GDALCreate(GDALGetDriverByName("MEM"), "", bitmap->Width, bitmap->Height, bands, GDT_Byte, nullptr);
    if (memory == nullptr)
        return ERROR_NO_MEMORY;
    int order[3] = {3, 2, 1};
    std::vector<std::uint8_t> grey;
    CPLErr written;
    const auto line = static_cast<GSpacing>(bitmap->BytesPerLine());
    if (bands == 3) {
        written = GDALDatasetRasterIO(memory, GF_Write, 0, 0, bitmap->Width, bitmap->Height,
                                      const_cast<std::uint8_t*>(bitmap->Data.data()), bitmap->Width,
                                      bitmap->Height, GDT_Byte, 3, order, 3, line, 1);
    } else {
        grey.resize(static_cast<std::size_t>(bitmap->Width) * bitmap->Height);
        for (int y = 0; y < bitmap->Height; ++y) {
            const std::uint8_t* in = bitmap->Row(y);
            for (int x = 0; x < bitmap->Width; ++x, in += 3) {
                const int value = (in[0] * 11 + in[1] * 59 + in[2] * 30 + 50) / 100;
                grey[static_cast<std::size_t>(y) * bitmap->Width + x] =
                    oneBit ? (value >= 128 ? 255 : 0) : static_cast<std::uint8_t>(value);
            }
        }
        written = GDALRasterIO(GDALGetRasterBand(memory, 1), GF_Write, 0, 0, bitmap->Width, bitmap->Height,
                               grey.data(), bitmap->Width, bitmap->Height, GDT_Byte, 0, 0);
    }
    const std::string name = MemoryName(jpeg ? ".jpg" : ".png");
    const std::string q = "QUALITY=" + std::to_string(JpegQuality(quality));
    const char* jpegOptions[] = {q.c_str(), nullptr};
    // Lossless tiles are made for speed of drawing, so they are packed lightly.
    const char* pngOptions[] = {"ZLEVEL=1", nullptr};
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
