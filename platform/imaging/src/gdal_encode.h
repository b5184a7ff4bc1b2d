#pragma once
// Whole image files encoded by GDAL's drivers in memory: the bitmap as a
// dataset of its colours, a dataset written by a driver into GDAL's
// in-memory files and taken back as bytes, and the kit's quality factor as
// the JPEG driver's quality.

#include <gdal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/imaging/kit_bitmap.h"

// A fresh name among GDAL's in-memory files, ending in extension.
std::string kitMemoryFileName(const char* extension);
// A dataset in memory of the bitmap's red, green and blue bands; null when
// it cannot be made. The caller closes it.
GDALDatasetH kitRgbDataset(const BITMAPHANDLE& bitmap);
// The file driver writes of source with the creation options (null-ended);
// false when the driver refuses.
bool kitEncodeDataset(GDALDatasetH source, const char* driver, const char* extension,
                      const char* const* options, std::vector<std::uint8_t>& out);
// The kit's quality factor (2 best ... 255 smallest; 0 or less the default)
// as a JPEG quality in per cent.
int kitJpegQuality(int quality);
