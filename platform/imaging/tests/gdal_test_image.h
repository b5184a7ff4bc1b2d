#pragma once
// Test images of the libraries above, written by GDAL: three 8-bit bands whose
// pixels take the colour a function gives for their place, in any format GDAL
// writes, with an optional geotransform.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/windefs.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>

inline void WriteRgbImage(const std::string& path, const char* driver, int width, int height,
                          const std::function<COLORREF(int x, int y)>& colour, const double* geo = nullptr) {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    for (int b = 0; b < 3; ++b) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                band[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>((colour(x, y) >> (8 * b)) & 0xFF);
        GDALRasterIO(GDALGetRasterBand(mem, b + 1), GF_Write, 0, 0, width, height, band.data(), width, height,
                     GDT_Byte, 0, 0);
    }
    if (geo != nullptr)
        GDALSetGeoTransform(mem, const_cast<double*>(geo));
    GDALDatasetH out =
        GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    ASSERT_NE(out, nullptr) << path;
    GDALClose(out);
    GDALClose(mem);
}
