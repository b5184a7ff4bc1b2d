// The kit on real files that GDAL writes: their file information, pixels,
// reduced windows, tiles in memory, painting and embedded georeferencing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/imaging/georeference.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>

namespace {

namespace fs = std::filesystem;

// An RGB image whose pixel (x, y) is (x % 256, y % 256, 77), as driver writes it.
std::string WriteImage(const fs::path& path, const char* driver, int width, int height,
                       const double* geo = nullptr) {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    for (int b = 1; b <= 3; ++b) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                band[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(b == 1   ? x % 256
                                                                                          : b == 2 ? y % 256
                                                                                                   : 77);
        EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(mem, b), GF_Write, 0, 0, width, height, band.data(), width,
                               height, GDT_Byte, 0, 0),
                  CE_None);
    }
    if (geo != nullptr)
        GDALSetGeoTransform(mem, const_cast<double*>(geo));
    GDALDatasetH out =
        GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    EXPECT_NE(out, nullptr);
    GDALClose(out);
    GDALClose(mem);
    return path.string();
}

class KitTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tvimaging_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

// A one-band image of the data type whose first row holds values, written by driver.
std::string WriteSamples(const fs::path& path, const char* driver, GDALDataType type, const char* nbits,
                         const std::vector<double>& values) {
    GDALAllRegister();
    const int width = static_cast<int>(values.size()), height = 2;
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 1, type, nullptr);
    std::vector<double> rows(values);
    rows.insert(rows.end(), values.begin(), values.end());
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(mem, 1), GF_Write, 0, 0, width, height, rows.data(), width,
                           height, GDT_Float64, 0, 0),
              CE_None);
    char option[32] = {};
    std::snprintf(option, sizeof option, "NBITS=%s", nbits != nullptr ? nbits : "");
    char* options[] = {option, nullptr};
    GDALDatasetH out = GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE,
                                      nbits != nullptr ? options : nullptr, nullptr, nullptr);
    EXPECT_NE(out, nullptr);
    GDALClose(out);
    GDALClose(mem);
    return path.string();
}

TEST_F(KitTest, SamplesWiderThanAByteAreBroughtIntoEightBitsByTheirRange) {
    const struct {
        const char* file;
        const char* driver;
        GDALDataType type;
        const char* nbits;
        std::vector<double> values;
        std::vector<int> grey;
    } cases[] = {
        {"twelve.tif", "GTiff", GDT_UInt16, "12", {0, 2048, 4095}, {0, 128, 255}},
        {"sixteen.tif", "GTiff", GDT_UInt16, nullptr, {0, 32768, 65535}, {0, 128, 255}},
        {"twelve.jp2", "JP2OpenJPEG", GDT_UInt16, "12", {0, 1024, 4095}, {0, 64, 255}},
        {"heights.tif", "GTiff", GDT_Float32, nullptr, {10.0, 15.0, 20.0}, {0, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = WriteSamples(m_dir / c.file, c.driver, c.type, c.nbits, c.values);
        BITMAPHANDLE bitmap;
        ASSERT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), SUCCESS);
        EXPECT_TRUE(bitmap.Grey);
        for (std::size_t x = 0; x < c.grey.size(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(bitmap.Row(1)[x * 3 + channel], c.grey[x]) << x;
        L_FreeBitmap(&bitmap);
    }
}

TEST_F(KitTest, FileInformationAndPixelsOfATiff) {
    const std::string path = WriteImage(m_dir / "a.tif", "GTiff", 300, 200);
    FILEINFO info;
    ASSERT_EQ(L_FileInfo(path.c_str(), &info), SUCCESS);
    EXPECT_EQ(info.Width, 300);
    EXPECT_EQ(info.Height, 200);
    EXPECT_EQ(info.BitsPerPixel, 24);
    EXPECT_EQ(info.Format, FILE_TIF);
    EXPECT_EQ(info.SizeMem, 900u * 200u);
    EXPECT_EQ(info.SizeDisk, fs::file_size(path));
    BITMAPHANDLE bitmap;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), SUCCESS);
    const std::uint8_t* p = bitmap.Row(150) + 250 * 3;
    EXPECT_EQ(p[0], 77);   // blue
    EXPECT_EQ(p[1], 150);  // green
    EXPECT_EQ(p[2], 250);  // red
    EXPECT_FALSE(L_IsGrayScaleBitmap(&bitmap));
}

TEST_F(KitTest, AReducedWindowAveragesThePixelsItCovers) {
    const std::string path = WriteImage(m_dir / "a.png", "PNG", 64, 64);
    BITMAPHANDLE bitmap;
    ASSERT_EQ(L_LoadBitmapWindow(path.c_str(), &bitmap, 10, 20, 8, 8, 4, 4), SUCCESS);
    ASSERT_EQ(bitmap.Width, 4);
    // Pixel (0, 0) covers x 10..11, y 20..21: red 10.5, green 20.5.
    EXPECT_NEAR(bitmap.Row(0)[2], 10.5, 0.6);
    EXPECT_NEAR(bitmap.Row(0)[1], 20.5, 0.6);
    EXPECT_EQ(L_LoadBitmapWindow(path.c_str(), &bitmap, 60, 0, 8, 8, 4, 4), ERROR_INV_RANGE);
}

TEST_F(KitTest, LosslessTilesComeBackExactlyAndCompressedOnesClose) {
    const std::string path = WriteImage(m_dir / "a.bmp", "BMP", 40, 30);
    BITMAPHANDLE source;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &source, nullptr), SUCCESS);
    for (const int format : {FILE_BMP, FILE_CMP}) {
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(L_SaveBitmapMemory(&source, format, 0, bytes), SUCCESS);
        BITMAPHANDLE back;
        ASSERT_EQ(L_LoadBitmapMemory(bytes.data(), bytes.size(), &back), SUCCESS);
        ASSERT_EQ(back.Width, 40);
        ASSERT_EQ(back.Height, 30);
        const int tolerance = format == FILE_BMP ? 0 : 12;
        for (int y = 0; y < 30; y += 7)
            for (int x = 0; x < 120; x += 5)
                EXPECT_NEAR(back.Row(y)[x], source.Row(y)[x], tolerance) << format;
    }
}

TEST_F(KitTest, DamagedOrForeignFilesAreRefusedWithTheirStatus) {
    const fs::path text = m_dir / "notes.png";
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("x,y\n1,2\n", f);
    std::fclose(f);
    FILEINFO info;
    EXPECT_EQ(L_FileInfo(text.c_str(), &info), ERROR_FILE_FORMAT);
    EXPECT_EQ(L_FileInfo((m_dir / "missing.tif").c_str(), &info), ERROR_FILE_OPEN);
    const std::uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0x00, 0x01};
    BITMAPHANDLE bitmap;
    EXPECT_NE(L_LoadBitmapMemory(junk, sizeof junk, &bitmap), SUCCESS);
}

TEST_F(KitTest, MrSidAndEcwAreRefusedNamingTheFormat) {
    FILEINFO info;
    EXPECT_EQ(L_FileInfo("/data/ortho.SID", &info), ERROR_FEATURE_NOT_SUPPORTED);
    EXPECT_EQ(kitUnsupportedFormat("/data/ortho.SID"), "MrSID");
    EXPECT_EQ(kitUnsupportedFormat("c:\\maps\\a.ecw"), "ECW");
    EXPECT_EQ(kitUnsupportedFormat("/data/a.jp2"), "");
    EXPECT_EQ(kitUnsupportedFormat("/data.sid/a"), "");
    EXPECT_EQ(kitUnsupportedMessage("ECW"),
              "ECW images cannot be opened on this system: there is no open ECW decoder.");
}

TEST_F(KitTest, PaintingStretchesThePartOntoTheDevice) {
    const std::string path = WriteImage(m_dir / "a.tif", "GTiff", 20, 10);
    BITMAPHANDLE bitmap;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), SUCCESS);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap surface;
    surface.CreateCompatibleBitmap(&dc, 40, 40);
    dc.SelectObject(&surface);
    const RECT src{10, 0, 20, 10}, dst{0, 0, 20, 20};
    ASSERT_EQ(L_PaintDC(&dc, &bitmap, &src, &dst, SRCCOPY), SUCCESS);
    // Device (4, 6) shows source pixel (12, 3).
    EXPECT_EQ(dc.GetPixel(4, 6), RGB(12, 3, 77));
    EXPECT_EQ(dc.GetPixel(30, 30), RGB(0, 0, 0));
    ASSERT_EQ(L_PaintDC(&dc, &bitmap, &src, &dst, NOTSRCCOPY), SUCCESS);
    EXPECT_EQ(dc.GetPixel(4, 6), RGB(255 - 12, 255 - 3, 255 - 77));
}

TEST_F(KitTest, EmbeddedGeoreferencingIsGdalsOwnAndWorldFilesDoNotCount) {
    const double geo[6] = {500000.5, 0.25, 0, 6200000.0, 0, -0.25};
    const std::string tiff = WriteImage(m_dir / "g.tif", "GTiff", 16, 16, geo);
    tImageGeoTransform t;
    ASSERT_TRUE(kitReadEmbeddedGeoTransform(tiff.c_str(), t));
    EXPECT_DOUBLE_EQ(t.originX, 500000.5);
    EXPECT_DOUBLE_EQ(t.pixelWidth, 0.25);
    EXPECT_DOUBLE_EQ(t.originY, 6200000.0);
    EXPECT_DOUBLE_EQ(t.pixelHeight, -0.25);
    const std::string plain = WriteImage(m_dir / "p.tif", "GTiff", 16, 16);
    std::FILE* f = std::fopen((m_dir / "p.tfw").c_str(), "w");
    std::fputs("1\n0\n0\n-1\n100\n200\n", f);
    std::fclose(f);
    EXPECT_FALSE(kitReadEmbeddedGeoTransform(plain.c_str(), t));
}

}  // namespace
