#pragma once
// The imaging kit's records as the libraries use them: the file information of
// an image file and a bitmap in memory. Pixels are kept as 24-bit rows in
// blue, green, red order, top row first, each row padded to 4 bytes, so a
// bitmap paints as a device-independent bitmap without conversion. A
// greyscale image keeps its nominal 8 bits per pixel and its grey flag.

#include <cstddef>
#include <cstdint>
#include <vector>

// Statuses: 1 success; the others as the kit numbers them.
inline constexpr int SUCCESS = 1;
inline constexpr int ERROR_NO_MEMORY = -1;
inline constexpr int ERROR_INV_BITMAP = -2;
inline constexpr int ERROR_FILE_WRITE = -5;
inline constexpr int ERROR_FILE_READ = -7;
inline constexpr int ERROR_FILE_FORMAT = -9;
inline constexpr int ERROR_INV_RANGE = -11;
inline constexpr int ERROR_INV_PARAMETER = -13;
inline constexpr int ERROR_FILE_OPEN = -14;
inline constexpr int ERROR_INV_BITS_PER_PIXEL = -27;
// A format the system knows but has no open decoder for (MrSID, ECW).
inline constexpr int ERROR_FEATURE_NOT_SUPPORTED = 50;

// File format codes: of a source image as its file information reports it,
// of saved image files and of stored tiles. Every TIFF read reports 2; one
// is saved as 3 (uncompressed) or 17 (LZW-compressed). Tiles in 6 are
// lossless (PNG), in 20 to 24 compressed (JPEG), in 29 one bit per pixel
// (PNG, black and white).
inline constexpr int FILE_UNKNOWN = 0;
inline constexpr int FILE_PCX = 1;
inline constexpr int FILE_TIF = 2;
inline constexpr int FILE_TIF_PLAIN = 3;
inline constexpr int FILE_TGA = 4;
inline constexpr int FILE_BMP = 6;
inline constexpr int FILE_JPEG = 10;
inline constexpr int FILE_GIF = 12;
inline constexpr int FILE_TIF_LZW = 17;
inline constexpr int FILE_CMP = 20;
inline constexpr int FILE_CMP_LAST = 24;
inline constexpr int FILE_PNG = 25;
inline constexpr int FILE_TIF_1BIT = 29;
inline constexpr int FILE_J2K = 30;
inline constexpr int FILE_OTHER = 99;

// View perspectives: rows from the top or from the bottom.
inline constexpr int TOP_LEFT = 1;
inline constexpr int BOTTOM_LEFT = 4;

struct FILEINFO {
    int Format = FILE_UNKNOWN;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    std::uint64_t SizeDisk = 0;
    std::uint64_t SizeMem = 0;  // 24-bit pixels (8 for greyscale) as loaded
    int ViewPerspective = TOP_LEFT;
};

struct BITMAPHANDLE {
    bool Allocated = false;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;  // nominal: 1, 8 or 24
    bool Grey = false;
    int ViewPerspective = TOP_LEFT;
    std::vector<std::uint8_t> Data;  // BGR rows, top first

    std::size_t BytesPerLine() const { return (static_cast<std::size_t>(Width) * 3 + 3) & ~std::size_t{3}; }
    std::uint8_t* Row(int y) { return Data.data() + BytesPerLine() * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const {
        return Data.data() + BytesPerLine() * static_cast<std::size_t>(y);
    }
};

// Makes an empty bitmap of width x height (black); ERROR_NO_MEMORY when it cannot.
int L_CreateBitmap(BITMAPHANDLE* bitmap, int width, int height, int bitsPerPixel);
// Frees the pixels; a bitmap that holds nothing is left alone.
void L_FreeBitmap(BITMAPHANDLE* bitmap);
// A new bitmap in destination of the part (column, row, width, height) of source.
int L_CopyBitmapRect(BITMAPHANDLE* destination, const BITMAPHANDLE* source, int column, int row, int width,
                     int height);
// Resamples in place to width x height, each new pixel the mean of the pixels it covers.
int L_SizeBitmap(BITMAPHANDLE* bitmap, int width, int height);
// Turns the picture upside down: its rows in reverse order.
int L_FlipBitmap(BITMAPHANDLE* bitmap);
// Nonzero when the bitmap is greyscale.
int L_IsGrayScaleBitmap(const BITMAPHANDLE* bitmap);
// Re-expresses rect (in top-left rows) in the bitmap's own perspective.
void L_RectToBitmap(const BITMAPHANDLE* bitmap, int perspective, int* left, int* top, int* right,
                    int* bottom);
