// Image files saved by the kit: Windows bitmaps, JPEG and TIFF through GDAL,
// Targa and PCX by the kit's own writers, as a whole file in memory first so
// that a refused image leaves nothing half written in the stream.

#include <cstdio>
#include <string>
#include <vector>

#include "child_decode.h"
#include "gdal_api.h"
#include "gdal_encode.h"
#include "platform/imaging/kit_file.h"
#include "tga_encode.h"

namespace {

// The file GDAL's driver makes of the bitmap.
int EncodeWithGdal(const BITMAPHANDLE& bitmap, const char* driver, const char* extension,
                   const std::vector<std::string>& options, std::vector<std::uint8_t>& out) {
    const tGdalUse use;
    GDALDatasetH memory = kitRgbDataset(bitmap);
    if (memory == nullptr)
        return ERROR_NO_MEMORY;
    std::vector<const char*> list;
    for (const std::string& option : options)
        list.push_back(option.c_str());
    list.push_back(nullptr);
    const bool encoded = kitEncodeDataset(memory, driver, extension, list.data(), out);
    kitGdal().GDALClose(memory);
    return encoded ? SUCCESS : ERROR_FILE_WRITE;
}

int Encode(const BITMAPHANDLE& bitmap, int format, int quality, std::vector<std::uint8_t>& out) {
    switch (format) {
        case FILE_BMP:
            return EncodeWithGdal(bitmap, "BMP", ".bmp", {}, out);
        case FILE_JPEG:
            return EncodeWithGdal(bitmap, "JPEG", ".jpg",
                                  {"QUALITY=" + std::to_string(kitJpegQuality(quality))}, out);
        case FILE_TIF_PLAIN:
            return EncodeWithGdal(bitmap, "GTiff", ".tif", {"COMPRESS=NONE", "PHOTOMETRIC=RGB"}, out);
        case FILE_TIF_LZW:
            return EncodeWithGdal(bitmap, "GTiff", ".tif", {"COMPRESS=LZW", "PHOTOMETRIC=RGB"}, out);
        case FILE_TGA:
            out = kitEncodeTga24(bitmap);
            return out.empty() ? ERROR_INV_RANGE : SUCCESS;
        case FILE_PCX:
            out = kitEncodePcx24(bitmap);
            return out.empty() ? ERROR_INV_RANGE : SUCCESS;
        default:
            return ERROR_FILE_FORMAT;
    }
}

}  // namespace

int L_SaveBitmap(std::FILE* file, const BITMAPHANDLE* bitmap, int format, int bitsPerPixel, int quality) {
    if (file == nullptr)
        return ERROR_INV_PARAMETER;
    if (bitmap == nullptr || !bitmap->Allocated || bitmap->Width < 1 || bitmap->Height < 1)
        return ERROR_INV_BITMAP;
    if (bitsPerPixel != 24)
        return ERROR_INV_BITS_PER_PIXEL;
    std::vector<std::uint8_t> bytes;
    if (const int status = Encode(*bitmap, format, quality, bytes); status != SUCCESS)
        return status;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        return ERROR_FILE_WRITE;
    return SUCCESS;
}
