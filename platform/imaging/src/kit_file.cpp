/*
 * Tells what an image file holds and loads all or part of it, over two decoders. A PCX file is
 * recognised by its header and decoded by kitDecodePcx; any other goes to GDAL, held to the
 * drivers of kitImageDrivers. The entry points that take a path turn away unsupported extensions
 * before they open the file. Formats for which kitDecodesInChild answers true are loaded through
 * kitReadInChild instead of the dataset opened here. L_LoadBitmap builds on L_FileInfo, whose
 * format and size choose the decoder and the extent to read. Nothing is kept between calls, so
 * each one examines the file afresh.
 */
#include "platform/imaging/kit_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "child_decode.h"
#include "gdal_api.h"
#include "gdal_dataset.h"
#include "kit_drivers.h"
#include "pcx_file.h"

namespace {

int FormatOfDriver(GDALDatasetH dataset) {
    const std::string_view name = kitGdal().GDALGetDriverShortName(kitGdal().GDALGetDatasetDriver(dataset));
    // TGA is among the drivers of kitImageDrivers but has no row here, so it comes out as
    // FILE_OTHER. A driver added there needs a row here to be told apart.
    static constexpr std::pair<std::string_view, int> kFormats[] = {
        {"GTiff", FILE_TIF}, {"JPEG", FILE_JPEG}, {"PNG", FILE_PNG},
        {"BMP", FILE_BMP},   {"GIF", FILE_GIF},   {"JP2OpenJPEG", FILE_J2K}};
    for (const auto& [driver, code] : kFormats)
        if (driver == name)
            return code;
    return FILE_OTHER;
}

// Changes A to Z alone, whatever the locale, so the bytes of accented letters in a path pass
// through as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// The file's bytes (at most limit of them); false when it cannot be read.
bool ReadBytes(const char* path, std::vector<std::uint8_t>& bytes, std::size_t limit = SIZE_MAX) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    bytes.clear();
    std::uint8_t chunk[65536];
    std::size_t got;
    // Each request is cut to what is left of limit, so bytes never grows past it: with a limit of
    // 128 the first request is for 128 bytes, not 65536.
    while (bytes.size() < limit &&
           (got = std::fread(chunk, 1, std::min(sizeof chunk, limit - bytes.size()), file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread gives 0 both at the end and on an error; only ferror tells them apart, and it must be
    // asked before the file is closed.
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

// A PCX file's header, when the file is one.
bool PcxHeaderOf(const char* path, tPcxHeader& header) {
    std::vector<std::uint8_t> start;
    // A file shorter than the header reads without error here and is then refused by
    // kitReadPcxHeader for its length.
    return ReadBytes(path, start, kPcxHeaderSize) && kitReadPcxHeader(start.data(), start.size(), header);
}

// The whole PCX image; ERROR_FILE_FORMAT when the file is not one.
int LoadPcx(const char* path, BITMAPHANDLE& bitmap) {
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(path, bytes))
        return ERROR_FILE_READ;
    return kitDecodePcx(bytes.data(), bytes.size(), bitmap);
}

}  // namespace

// Goes by the name alone and never touches the file. An empty answer, also given for a null path,
// means only that the extension is not one of those listed.
std::string kitUnsupportedFormat(const char* path) {
    const std::string_view p = path != nullptr ? path : "";
    const auto dot = p.find_last_of('.');
    // A separator after the last dot puts the dot in a directory's name: "maps.ecw/sheet" has no
    // extension.
    if (dot == std::string_view::npos || p.find_first_of("/\\", dot) != std::string_view::npos)
        return {};
    const std::string extension = Lower(p.substr(dot));
    if (extension == ".sid")
        return "MrSID";
    if (extension == ".ecw")
        return "ECW";
    return {};
}

std::string kitUnsupportedMessage(const std::string& format) {
    return format + " images cannot be opened on this system: there is no open " + format + " decoder.";
}

int L_FileInfo(const char* path, FILEINFO* info) {
    if (path == nullptr || info == nullptr)
        return ERROR_INV_PARAMETER;
    // Comes before stat, so a path ending in .sid gets this status even when no such file exists.
    if (!kitUnsupportedFormat(path).empty())
        return ERROR_FEATURE_NOT_SUPPORTED;
    struct stat st {};
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return ERROR_FILE_OPEN;
    // Filled here and copied to the caller only on success, so a failure leaves *info as it was.
    FILEINFO out;
    out.SizeDisk = static_cast<std::uint64_t>(st.st_size);
    out.ViewPerspective = TOP_LEFT;
    if (tPcxHeader pcx; PcxHeaderOf(path, pcx)) {
        out.Format = FILE_PCX;
        out.Width = pcx.width;
        out.Height = pcx.height;
        // Four planes of 8 bits make 32, reported as 24 because the decoder leaves the fourth
        // plane out.
        out.BitsPerPixel = std::min(pcx.bitsPerPlane * pcx.planes, 24);
        const std::uint64_t bytes = out.BitsPerPixel == 24 ? 3 : 1;
        // Rows are rounded up to a multiple of four bytes: 5 pixels of 3 bytes are 15, and (15 +
        // 3) & ~3 is 16. The sum is done in 64 bits so that a large image does not overflow an
        // int.
        out.SizeMem = ((static_cast<std::uint64_t>(out.Width) * bytes + 3) & ~std::uint64_t{3}) * out.Height;
        *info = out;
        return SUCCESS;
    }
    tGdalDataset dataset(path, kitImageDrivers());
    if (!dataset)
        return ERROR_FILE_FORMAT;
    out.Format = FormatOfDriver(dataset.Get());
    out.Width = dataset.Width();
    out.Height = dataset.Height();
    out.BitsPerPixel = dataset.NominalBits();
    const std::uint64_t bytes = dataset.IsGrey() ? 1 : 3;
    out.SizeMem = ((static_cast<std::uint64_t>(out.Width) * bytes + 3) & ~std::uint64_t{3}) * out.Height;
    *info = out;
    return SUCCESS;
}

int kitColorSpace(const char* path) {
    if (path == nullptr || !kitUnsupportedFormat(path).empty())
        return KIT_COLORSPACE_OTHER;
    if (tPcxHeader pcx; PcxHeaderOf(path, pcx)) {
        BITMAPHANDLE bitmap;
        // The header does not say whether the palette is grey; kitDecodePcx finds that out and
        // sets Grey, so the whole image is decoded for the answer.
        if (LoadPcx(path, bitmap) != SUCCESS)
            return KIT_COLORSPACE_OTHER;
        return bitmap.Grey ? KIT_COLORSPACE_GRAYSCALE : KIT_COLORSPACE_RGB;
    }
    tGdalDataset dataset(path, kitImageDrivers());
    return dataset ? dataset.ColorSpace() : KIT_COLORSPACE_OTHER;
}

int L_LoadBitmap(const char* path, BITMAPHANDLE* bitmap, FILEINFO* info) {
    if (path == nullptr || bitmap == nullptr)
        return ERROR_INV_PARAMETER;
    FILEINFO read;
    if (const int status = L_FileInfo(path, &read); status != SUCCESS)
        return status;
    // Handed over before the pixels are decoded, so info may be filled even when the load then
    // fails.
    if (info != nullptr)
        *info = read;
    if (read.Format == FILE_PCX)
        return LoadPcx(path, *bitmap);
    if (kitDecodesInChild(read.Format))
        return kitReadInChild(path, kitImageDrivers(), *bitmap, 0, 0, read.Width, read.Height, read.Width,
                              read.Height);
    tGdalDataset dataset(path, kitImageDrivers());
    if (!dataset)
        return ERROR_FILE_FORMAT;
    return dataset.Read(*bitmap, 0, 0, read.Width, read.Height, read.Width, read.Height);
}

int kitLoadPcxMemory(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE* bitmap) {
    if (bitmap == nullptr)
        return ERROR_INV_PARAMETER;
    return kitDecodePcx(bytes, length, *bitmap);
}

// left, top, width and height are the part wanted, in the image's own pixels; outWidth and
// outHeight are the size of the result.
int L_LoadBitmapWindow(const char* path, BITMAPHANDLE* bitmap, int left, int top, int width, int height,
                       int outWidth, int outHeight) {
    if (path == nullptr || bitmap == nullptr)
        return ERROR_INV_PARAMETER;
    if (!kitUnsupportedFormat(path).empty())
        return ERROR_FEATURE_NOT_SUPPORTED;
    if (tPcxHeader pcx; PcxHeaderOf(path, pcx)) {
        // A PCX file has no windows of its own to read: the whole image, cut and reduced.
        BITMAPHANDLE whole;
        int status = LoadPcx(path, whole);
        if (status == SUCCESS)
            status = L_CopyBitmapRect(bitmap, &whole, left, top, width, height);
        // Cut first and resized after, so only the window's pixels are resampled, and not at all
        // when the size already fits.
        if (status == SUCCESS && (outWidth != width || outHeight != height))
            status = L_SizeBitmap(bitmap, outWidth, outHeight);
        return status;
    }
    {
        // The inner block ends the dataset's life before kitReadInChild opens the same path.
        tGdalDataset dataset(path, kitImageDrivers());
        if (!dataset)
            return ERROR_FILE_OPEN;
        if (!kitDecodesInChild(FormatOfDriver(dataset.Get())))
            return dataset.Read(*bitmap, left, top, width, height, outWidth, outHeight);
    }
    return kitReadInChild(path, kitImageDrivers(), *bitmap, left, top, width, height, outWidth, outHeight);
}
