#include "platform/gdi/image_file.h"

#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <string>

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"

namespace {

bool WriteTiff(const QImage& rgb, int fd) {
    TIFF* tiff = TIFFFdOpen(fd, "image.tif", "w");
    if (tiff == nullptr)
        return false;
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, width * 3));
    bool ok = true;
    for (std::uint32_t row = 0; ok && row < height; ++row) {
        // libtiff takes a writable row; the image's own row is not changed.
        auto* line = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(row)));
        ok = TIFFWriteScanline(tiff, line, row, 0) == 1;
    }
    // Closing flushes the last strip and the directory; it closes the descriptor too.
    TIFFClose(tiff);
    return ok;
}

}  // namespace

BOOL WriteImageFile(const CBitmap& bitmap, const char* path, tImageFileType type, int jpegQuality) {
    tVectorStateGuard clearOnReturn;
    if (path == nullptr || !bitmap.IsCreated())
        return FALSE;
    const QImage rgb = bitmap.Data().image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return FALSE;
    std::string temp = std::string(path) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return FALSE;
    // The image gets the permissions of any new file, not the temporary file's.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    bool ok = false;
    if (type == tImageFileType::Tiff) {
        ok = WriteTiff(rgb, fd);
    } else {
        close(fd);
        const char* format = type == tImageFileType::Jpeg  ? "JPEG"
                             : type == tImageFileType::Png ? "PNG"
                                                           : "BMP";
        const int quality = type == tImageFileType::Jpeg ? std::max(1, std::min(100, jpegQuality)) : -1;
        ok = rgb.save(QString::fromStdString(temp), format, quality);
    }
    if (ok && std::rename(temp.c_str(), path) == 0)
        return TRUE;
    std::remove(temp.c_str());
    return FALSE;
}
