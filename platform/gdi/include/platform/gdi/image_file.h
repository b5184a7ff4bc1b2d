#pragma once
// Bitmaps written as image files of 24 bits per pixel: Windows bitmap, JPEG,
// TIFF (uncompressed RGB strips) or PNG. The file is written beside the
// target under a temporary name and renamed over it only when complete, so a
// failed write leaves an old file as it was.

#include "platform/gdi/gdi_objects.h"

enum class tImageFileType { Bmp, Jpeg, Tiff, Png };

// jpegQuality: 1 to 100, 100 the finest (JPEG only). FALSE when the bitmap
// is not created or the file cannot be written.
BOOL WriteImageFile(const CBitmap& bitmap, const char* path, tImageFileType type, int jpegQuality = 90);
