#include "platform/imaging/kit_file.h"

#include <sys/stat.h>

#include <cstring>
#include <string_view>

#include "gdal_dataset.h"
#include "kit_drivers.h"

namespace {

int FormatOfDriver(GDALDatasetH dataset) {
    const std::string_view name = GDALGetDriverShortName(GDALGetDatasetDriver(dataset));
    static constexpr std::pair<std::string_view, int> kFormats[] = {
        {"GTiff", FILE_TIF}, {"JPEG", FILE_JPEG}, {"PNG", FILE_PNG},
        {"BMP", FILE_BMP},   {"GIF", FILE_GIF},   {"JP2OpenJPEG", FILE_J2K}};
    for (const auto& [driver, code] : kFormats)
        if (driver == name)
            return code;
    return FILE_OTHER;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

}  // namespace

std::string kitUnsupportedFormat(const char* path) {
    const std::string_view p = path != nullptr ? path : "";
    const auto dot = p.find_last_of('.');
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
    if (!kitUnsupportedFormat(path).empty())
        return ERROR_FEATURE_NOT_SUPPORTED;
    struct stat st {};
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return ERROR_FILE_OPEN;
    tGdalDataset dataset(path, kitImageDrivers());
    if (!dataset)
        return ERROR_FILE_FORMAT;
    FILEINFO out;
    out.Format = FormatOfDriver(dataset.Get());
    out.Width = dataset.Width();
    out.Height = dataset.Height();
    out.BitsPerPixel = dataset.NominalBits();
    out.SizeDisk = static_cast<std::uint64_t>(st.st_size);
    const std::uint64_t bytes = dataset.IsGrey() ? 1 : 3;
    out.SizeMem = ((static_cast<std::uint64_t>(out.Width) * bytes + 3) & ~std::uint64_t{3}) * out.Height;
    out.ViewPerspective = TOP_LEFT;
    *info = out;
    return SUCCESS;
}

int kitColorSpace(const char* path) {
    if (path == nullptr || !kitUnsupportedFormat(path).empty())
        return KIT_COLORSPACE_OTHER;
    tGdalDataset dataset(path, kitImageDrivers());
    return dataset ? dataset.ColorSpace() : KIT_COLORSPACE_OTHER;
}

int L_LoadBitmap(const char* path, BITMAPHANDLE* bitmap, FILEINFO* info) {
    if (path == nullptr || bitmap == nullptr)
        return ERROR_INV_PARAMETER;
    FILEINFO read;
    if (const int status = L_FileInfo(path, &read); status != SUCCESS)
        return status;
    if (info != nullptr)
        *info = read;
    tGdalDataset dataset(path, kitImageDrivers());
    if (!dataset)
        return ERROR_FILE_FORMAT;
    return dataset.Read(*bitmap, 0, 0, read.Width, read.Height, read.Width, read.Height);
}

int L_LoadBitmapWindow(const char* path, BITMAPHANDLE* bitmap, int left, int top, int width, int height,
                       int outWidth, int outHeight) {
    if (path == nullptr || bitmap == nullptr)
        return ERROR_INV_PARAMETER;
    if (!kitUnsupportedFormat(path).empty())
        return ERROR_FEATURE_NOT_SUPPORTED;
    tGdalDataset dataset(path, kitImageDrivers());
    if (!dataset)
        return ERROR_FILE_OPEN;
    return dataset.Read(*bitmap, left, top, width, height, outWidth, outHeight);
}
