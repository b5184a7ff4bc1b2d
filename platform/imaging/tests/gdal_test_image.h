#pragma once
// Test images of the libraries above, written by GDAL: three 8-bit bands whose
// pixels take the colour a function gives for their place, in any format GDAL
// writes, with an optional geotransform; and a damaged JPEG 2000 file whose
// decoding OpenJPEG ends with an assertion.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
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
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(mem, b + 1), GF_Write, 0, 0, width, height, band.data(), width,
                               height, GDT_Byte, 0, 0),
                  CE_None)
            << path;
    }
    if (geo != nullptr)
        GDALSetGeoTransform(mem, const_cast<double*>(geo));
    GDALDatasetH out =
        GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    ASSERT_NE(out, nullptr) << path;
    GDALClose(out);
    GDALClose(mem);
}

// A JPEG 2000 file of width x height written by GDAL, its codestream box then
// made to end where the first tile starts: the header still reads, and
// OpenJPEG, asked for the pixels, reads the tile past the box and asserts.
inline void WriteDamagedJpeg2000(const std::string& path, int width = 37, int height = 23) {
    WriteRgbImage(path, "JP2OpenJPEG", width, height,
                  [](int x, int y) { return RGB(x * 7 % 256, y * 11 % 256, (x + y) * 3 % 256); });
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string_view view(bytes.data(), bytes.size());
    const std::size_t box = view.find("jp2c");
    ASSERT_NE(box, std::string_view::npos) << path;
    ASSERT_GE(box, 4u);
    const std::size_t tile = view.find("\xFF\x90", box);
    ASSERT_NE(tile, std::string_view::npos) << path;
    const std::size_t claimed = tile - (box - 4);
    for (int i = 0; i < 4; ++i)
        bytes[box - 4 + i] = static_cast<char>((claimed >> (8 * (3 - i))) & 0xFF);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The signal that ends a process decoding the whole image by GDAL alone; 0 when it decodes or refuses it.
inline int GdalDecodeSignal(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        GDALAllRegister();
        GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
        if (dataset != nullptr) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(GDALGetRasterXSize(dataset)) *
                                             GDALGetRasterYSize(dataset) * GDALGetRasterCount(dataset));
            // A read GDAL refuses is a refusal too: the child ends as it would.
            if (GDALDatasetRasterIO(dataset, GF_Read, 0, 0, GDALGetRasterXSize(dataset),
                                    GDALGetRasterYSize(dataset), pixels.data(), GDALGetRasterXSize(dataset),
                                    GDALGetRasterYSize(dataset), GDT_Byte, GDALGetRasterCount(dataset), nullptr, 0,
                                    0, 0) != CE_None)
                _exit(0);
        }
        _exit(0);
    }
    int how = 0;
    if (child < 0 || waitpid(child, &how, 0) != child)
        return -1;
    return WIFSIGNALED(how) ? WTERMSIG(how) : 0;
}
