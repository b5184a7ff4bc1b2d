#pragma once
// Image files through the imaging kit (GDAL): the file information, whole
// images, windows of an image at a reduction, and images encoded in memory.
// MrSID (.sid) and ECW (.ecw) files have no open decoder here; they answer
// ERROR_FEATURE_NOT_SUPPORTED and kitUnsupportedFormat names the format.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/imaging/kit_bitmap.h"

int L_FileInfo(const char* path, FILEINFO* info);
// The whole image (info: its file information, filled when given).
int L_LoadBitmap(const char* path, BITMAPHANDLE* bitmap, FILEINFO* info);
// The window (left, top, width, height) of the image, delivered reduced to
// outWidth x outHeight (each output pixel the mean of the pixels it covers).
int L_LoadBitmapWindow(const char* path, BITMAPHANDLE* bitmap, int left, int top, int width, int height,
                       int outWidth, int outHeight);
// Decodes an image file held in memory (a stored tile).
int L_LoadBitmapMemory(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE* bitmap);
// Decodes a PCX image file held in memory (a drawing's preview picture):
// SUCCESS, or ERROR_FILE_FORMAT when the bytes are not a whole PCX image.
int kitLoadPcxMemory(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE* bitmap);
// The bitmap as a whole 24-bit PCX image file (version 5, run-length coded,
// three planes); empty for an empty bitmap or one over 65535 pixels a side.
std::vector<std::uint8_t> kitEncodePcx24(const BITMAPHANDLE& bitmap);

// Saves the bitmap as a whole image file, written to file (a stream the
// caller opened for writing and closes, Core's whole-or-nothing file for
// one) from where it stands: FILE_BMP (Windows bitmap), FILE_JPEG (at the
// quality factor), FILE_TIF_PLAIN (TIFF, uncompressed), FILE_TIF_LZW (TIFF,
// LZW-compressed), FILE_TGA (Targa, uncompressed) or FILE_PCX, all at 24 bits
// per pixel. SUCCESS; ERROR_INV_BITMAP for an empty bitmap,
// ERROR_INV_BITS_PER_PIXEL for another depth, ERROR_FILE_FORMAT for another
// format, ERROR_INV_RANGE when the format cannot hold the bitmap's size,
// ERROR_FILE_WRITE when the stream does not take the bytes.
int L_SaveBitmap(std::FILE* file, const BITMAPHANDLE* bitmap, int format, int bitsPerPixel, int quality);
// Encodes the bitmap as a complete image file in a tile format (FILE_BMP,
// FILE_CMP ... FILE_CMP_LAST, FILE_TIF_1BIT) with the kit's quality factor,
// in bitsPerPixel: 1 black and white, 8 grey or (lossless formats) a table of
// the bitmap's colours while it has no more than 256, else 24.
int L_SaveBitmapMemory(const BITMAPHANDLE* bitmap, int format, int bitsPerPixel, int quality,
                       std::vector<std::uint8_t>& out);

// What the image's pixels hold, as its decoder reports it: RGB (palette
// images are expanded to it; three components without a colour box count as
// RGB), greyscale (with or without alpha), or something else (bands of no
// colour meaning, such as a multispectral image), which would be drawn as if
// it were red, green and blue. KIT_COLORSPACE_OTHER also when the file cannot
// be opened.
inline constexpr int KIT_COLORSPACE_OTHER = 0;
inline constexpr int KIT_COLORSPACE_GRAYSCALE = 0x101;
inline constexpr int KIT_COLORSPACE_RGB = 0x301;
int kitColorSpace(const char* path);

// "MrSID" or "ECW" when the path names a format without an open decoder, else empty.
std::string kitUnsupportedFormat(const char* path);
// The message that says so, naming the format.
std::string kitUnsupportedMessage(const std::string& format);
