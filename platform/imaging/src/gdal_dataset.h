#pragma once
// One GDAL dataset, opened for reading and closed with its owner; GDAL is set
// up (drivers registered, messages kept quiet, no side files written) on first use.

#include <gdal.h>

#include <cstdint>
#include <vector>

#include "child_decode.h"
#include "platform/imaging/kit_bitmap.h"

class tGdalDataset {
public:
    // drivers: null-terminated list of driver names to try, or null for all.
    explicit tGdalDataset(const char* path, const char* const* drivers = nullptr,
                          const char* const* options = nullptr);
    ~tGdalDataset();
    tGdalDataset(const tGdalDataset&) = delete;
    tGdalDataset& operator=(const tGdalDataset&) = delete;

    GDALDatasetH Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    int Width() const;
    int Height() const;
    bool IsGrey() const;
    int NominalBits() const;
    // KIT_COLORSPACE_RGB, KIT_COLORSPACE_GRAYSCALE or KIT_COLORSPACE_OTHER, from the bands' meanings.
    int ColorSpace() const;
    // The window read into bitmap (made outWidth x outHeight), averaging when it is reduced.
    int Read(BITMAPHANDLE& bitmap, int left, int top, int width, int height, int outWidth,
             int outHeight) const;
    // The same pixels written into outHeight rows of line bytes each, blue, green, red.
    int ReadInto(std::uint8_t* rows, std::size_t line, int left, int top, int width, int height, int outWidth,
                 int outHeight) const;
    // The bits per pixel a bitmap read gets.
    int ReadBitsPerPixel() const;
    // The bytes of one block of every band as GDAL holds it, and of the
    // whole image: a damaged code stream may give tiles far past its image.
    double BlockBytes() const;
    double ImageBytes() const;

private:
    bool HoldsWindow(int left, int top, int width, int height) const;
    // Read for samples wider than a byte: mapped from their range onto 0 to 255.
    int ReadScaled(std::uint8_t* rows, std::size_t line, int left, int top, int width, int height, int outWidth,
                   int outHeight, GDALRasterIOExtraArg& extra) const;

    tGdalUse m_use;  // first made, last gone: the open and the close are inside it
    GDALDatasetH m_handle = nullptr;
};

void kitEnsureGdal();
