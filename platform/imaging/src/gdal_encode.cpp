#include "gdal_encode.h"

#include <cpl_vsi.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "gdal_api.h"
#include "gdal_dataset.h"

std::string kitMemoryFileName(const char* extension) {
    static std::atomic<unsigned> counter{0};
    return "/vsimem/tvimaging_" + std::to_string(counter++) + extension;
}

GDALDatasetH kitRgbDataset(const BITMAPHANDLE& bitmap) {
    kitEnsureGdal();
    GDALDatasetH memory =
        kitGdal().GDALCreate(kitGdal().GDALGetDriverByName("MEM"), "", bitmap.Width, bitmap.Height, 3, GDT_Byte, nullptr);
    if (memory == nullptr)
        return nullptr;
    // The bitmap's bytes are blue, green, red: band 3 first.
    int order[3] = {3, 2, 1};
    const auto line = static_cast<GSpacing>(bitmap.BytesPerLine());
    if (kitGdal().GDALDatasetRasterIO(memory, GF_Write, 0, 0, bitmap.Width, bitmap.Height,
                            const_cast<std::uint8_t*>(bitmap.Data.data()), bitmap.Width, bitmap.Height,
                            GDT_Byte, 3, order, 3, line, 1) != CE_None) {
        kitGdal().GDALClose(memory);
        return nullptr;
    }
    return memory;
}

bool kitEncodeDataset(GDALDatasetH source, const char* driver, const char* extension,
                      const char* const* options, std::vector<std::uint8_t>& out) {
    kitEnsureGdal();
    GDALDriverH format = kitGdal().GDALGetDriverByName(driver);
    {
        // A driver makes its list of creation options when it is first asked
        // for it, and the copy checks the options against that list: two
        // threads making the list at once (tiles encoded side by side) free
        // the one the other is reading. Asked here one thread at a time, the
        // list is made once.
        static std::mutex listMaking;
        const std::lock_guard<std::mutex> lock(listMaking);
        if (format != nullptr)
            kitGdal().GDALGetMetadataItem(format, GDAL_DMD_CREATIONOPTIONLIST, nullptr);
    }
    const std::string name = kitMemoryFileName(extension);
    GDALDatasetH file =
        kitGdal().GDALCreateCopy(format, name.c_str(), source, FALSE, const_cast<char**>(options), nullptr, nullptr);
    if (file == nullptr) {
        kitGdal().VSIUnlink(name.c_str());
        return false;
    }
    // Closing finishes the file.
    kitGdal().GDALClose(file);
    vsi_l_offset length = 0;
    GByte* bytes = kitGdal().VSIGetMemFileBuffer(name.c_str(), &length, FALSE);
    if (bytes != nullptr)
        out.assign(bytes, bytes + length);
    kitGdal().VSIUnlink(name.c_str());
    return bytes != nullptr;
}

int kitJpegQuality(int quality) {
    if (quality <= 0)
        return 85;
    return std::clamp(100 - (quality - 2) * 90 / 253, 10, 100);
}
