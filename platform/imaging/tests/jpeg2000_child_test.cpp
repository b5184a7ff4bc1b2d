// JPEG 2000 pixels are decoded by a child process: a file whose decoding
// ends OpenJPEG with an assertion fails its load with a status and the
// program goes on; a sound file gives GDAL's own pixels, whole and in windows,
// also while other threads encode tiles or work in PROJ.

#include <gtest/gtest.h>
#include <proj.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gdal_test_image.h"
#include "platform/imaging/kit_file.h"
// After the kit's headers, whose TRUE and FALSE GDAL's own define as well.
#include <ogr_srs_api.h>

namespace {

namespace fs = std::filesystem;

class Jpeg2000ChildTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tvimaging_j2k_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

COLORREF J2kColour(int x, int y) {
    return RGB(x * 7 % 256, y * 11 % 256, (x * y + 40) % 256);
}

// GDAL's own read of the window at (outWidth x outHeight), averaged as the kit averages, in the kit's rows.
std::vector<std::uint8_t> GdalWindow(const std::string& path, int left, int top, int width, int height,
                                     int outWidth, int outHeight) {
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_NE(dataset, nullptr);
    const int bands = GDALGetRasterCount(dataset);
    const std::size_t line = (static_cast<std::size_t>(outWidth) * 3 + 3) & ~std::size_t{3};
    std::vector<std::uint8_t> rows(line * outHeight, 0);
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = outWidth == width && outHeight == height ? GRIORA_NearestNeighbour : GRIORA_Average;
    int order[3] = {3, 2, 1};
    int grey[3] = {1, 1, 1};
    EXPECT_EQ(GDALDatasetRasterIOEx(dataset, GF_Read, left, top, width, height, rows.data(), outWidth, outHeight,
                                    GDT_Byte, 3, bands >= 3 ? order : grey, 3, static_cast<GSpacing>(line), 1,
                                    &extra),
              CE_None);
    GDALClose(dataset);
    return rows;
}

void WriteGreyJpeg2000(const std::string& path, int width, int height) {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 1, GDT_Byte, nullptr);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i] = static_cast<std::uint8_t>(i * 5 % 251);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(mem, 1), GF_Write, 0, 0, width, height, band.data(), width, height,
                           GDT_Byte, 0, 0),
              CE_None);
    GDALDatasetH out = GDALCreateCopy(GDALGetDriverByName("JP2OpenJPEG"), path.c_str(), mem, FALSE, nullptr,
                                      nullptr, nullptr);
    ASSERT_NE(out, nullptr);
    GDALClose(out);
    GDALClose(mem);
}

TEST_F(Jpeg2000ChildTest, AFileWhoseDecoderAssertsFailsItsLoadAndTheProgramGoesOn) {
    const std::string damaged = Path("damaged.jp2");
    WriteDamagedJpeg2000(damaged);
    // The file is one that ends the process decoding it.
    ASSERT_EQ(GdalDecodeSignal(damaged), SIGABRT);
    FILEINFO info;
    ASSERT_EQ(L_FileInfo(damaged.c_str(), &info), SUCCESS);
    EXPECT_EQ(info.Format, FILE_J2K);
    EXPECT_EQ(info.Width, 37);
    BITMAPHANDLE bitmap;
    EXPECT_EQ(L_LoadBitmap(damaged.c_str(), &bitmap, nullptr), ERROR_FILE_READ);
    EXPECT_FALSE(bitmap.Allocated);
    EXPECT_EQ(L_LoadBitmapWindow(damaged.c_str(), &bitmap, 4, 2, 20, 16, 10, 8), ERROR_FILE_READ);
    EXPECT_FALSE(bitmap.Allocated);
    // The kit still reads a sound file afterwards.
    const std::string sound = Path("sound.jp2");
    WriteRgbImage(sound, "JP2OpenJPEG", 37, 23, J2kColour);
    ASSERT_EQ(L_LoadBitmap(sound.c_str(), &bitmap, nullptr), SUCCESS);
    EXPECT_EQ(bitmap.Data, GdalWindow(sound, 0, 0, 37, 23, 37, 23));
    L_FreeBitmap(&bitmap);
}

int g_crashReports = -1;

void ReportCrash(int signal) {
    const char mark = 'x';
    [[maybe_unused]] const auto written = ::write(g_crashReports, &mark, 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The program's crash handler is for the program: a decoding child that the
// decoder ends runs none of it.
TEST_F(Jpeg2000ChildTest, ADecoderEndingItsChildRunsNoCrashHandler) {
    const std::string damaged = Path("damaged.jp2");
    WriteDamagedJpeg2000(damaged);
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    g_crashReports = reports[1];
    const auto previous = std::signal(SIGABRT, ReportCrash);
    BITMAPHANDLE bitmap;
    EXPECT_EQ(L_LoadBitmap(damaged.c_str(), &bitmap, nullptr), ERROR_FILE_READ);
    std::signal(SIGABRT, previous);
    ::close(reports[1]);
    char mark = 0;
    EXPECT_EQ(::read(reports[0], &mark, 1), 0);  // the pipe's end, nothing written
    ::close(reports[0]);
}

// A JPEG 2000 file of a few bytes whose code stream claims tiles of an
// image far wider than its header's: OpenJPEG fails each, after allocating
// for it.
constexpr std::uint8_t kWideTiles[] = {
    0x00, 0x00, 0x00, 0x0c, 0x6a, 0x50, 0x20, 0x20, 0x0d, 0x0a, 0x87, 0x0a, 0x00, 0x00, 0x00, 0x14,
    0x66, 0x74, 0x79, 0x70, 0x6a, 0x70, 0x32, 0x20, 0x00, 0x00, 0x00, 0x00, 0x6a, 0x70, 0x32, 0x20,
    0x00, 0x00, 0x00, 0x2d, 0x6a, 0x70, 0x32, 0x68, 0x00, 0x00, 0x00, 0x16, 0x69, 0x68, 0x64, 0x72,
    0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x10, 0x00, 0x05, 0x07, 0x07, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x0f, 0x63, 0x6f, 0x6c, 0x72, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00,
    0xb1, 0x6a, 0x70, 0x32, 0x63, 0xff, 0x4f, 0xff, 0x51, 0x00, 0x35, 0x00, 0x02, 0x00, 0x08, 0x00,
    0x10, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x10, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x07,
    0x01, 0x01, 0x07, 0x01, 0x01, 0x07, 0x01, 0x01, 0x07, 0x01, 0x01, 0x07, 0x01, 0x01, 0xff, 0x52,
    0x00, 0x0d, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x04, 0x04, 0x00, 0x00, 0x99, 0xff, 0x5c, 0x00,
    0x05, 0x42, 0x40, 0x00, 0xff, 0x64, 0x00, 0x25, 0x00, 0x01, 0x43, 0x72, 0x65, 0x61, 0x74, 0x65,
    0x64, 0x20, 0x62, 0x79, 0x20, 0x4f, 0x70, 0x65, 0x6e, 0x4a, 0x50, 0x45, 0x47, 0x20, 0x76, 0x65,
    0x72, 0x73, 0x69, 0x6f, 0x6e, 0x20, 0x32, 0x2e, 0x35, 0x2e, 0x30, 0xff, 0x90, 0x00, 0x0a, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x31, 0x00, 0x01, 0xff, 0x93, 0xc9, 0x40, 0x11, 0x50, 0x54, 0xaf, 0xf7,
    0xc9, 0x40, 0x11, 0x50, 0x54, 0xaf, 0xf7, 0xc9, 0x40, 0x11, 0x50, 0x54, 0xaf, 0xf7, 0xc9, 0x40,
    0x11, 0x50, 0x54, 0xaf, 0xf7, 0xc9, 0x40, 0x11, 0x50, 0x54, 0xaf, 0xf7, 0xff, 0xd9,
};

double ChildrensSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Decoded on one thread, the file fails in a fraction of a second; the
// decoder's threads fought over the allocator for many seconds of the
// processors' time.
TEST_F(Jpeg2000ChildTest, TilesFailingOneAfterAnotherTakeTheChildLittleTime) {
    const std::string path = Path("wide.jp2");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kWideTiles), sizeof kWideTiles);
    const double before = ChildrensSeconds();
    BITMAPHANDLE bitmap;
    EXPECT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), ERROR_FILE_READ);
    EXPECT_FALSE(bitmap.Allocated);
    EXPECT_LT(ChildrensSeconds() - before, 2.0);
}

TEST_F(Jpeg2000ChildTest, ASoundFileGivesGdalsPixelsWholeAndInReducedWindows) {
    const std::string rgb = Path("rgb.jp2"), grey = Path("grey.jp2");
    WriteRgbImage(rgb, "JP2OpenJPEG", 61, 29, J2kColour);
    WriteGreyJpeg2000(grey, 45, 52);
    const struct {
        const std::string& path;
        int left, top, width, height, outWidth, outHeight;
        bool grey;
    } cases[] = {
        {rgb, 0, 0, 61, 29, 61, 29, false},  {rgb, 5, 3, 40, 22, 20, 11, false}, {rgb, 60, 28, 1, 1, 1, 1, false},
        {grey, 0, 0, 45, 52, 45, 52, true},  {grey, 7, 11, 30, 36, 15, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.left << "," << c.top << " " << c.outWidth);
        BITMAPHANDLE bitmap;
        ASSERT_EQ(L_LoadBitmapWindow(c.path.c_str(), &bitmap, c.left, c.top, c.width, c.height, c.outWidth,
                                     c.outHeight),
                  SUCCESS);
        EXPECT_EQ(bitmap.Width, c.outWidth);
        EXPECT_EQ(bitmap.Height, c.outHeight);
        EXPECT_EQ(bitmap.Grey, c.grey);
        EXPECT_EQ(bitmap.BitsPerPixel, c.grey ? 8 : 24);
        EXPECT_EQ(bitmap.Data, GdalWindow(c.path, c.left, c.top, c.width, c.height, c.outWidth, c.outHeight));
        L_FreeBitmap(&bitmap);
    }
    // A window outside the image is refused as before.
    BITMAPHANDLE outside;
    EXPECT_EQ(L_LoadBitmapWindow(rgb.c_str(), &outside, 50, 0, 20, 10, 20, 10), ERROR_INV_RANGE);
}

TEST_F(Jpeg2000ChildTest, WindowsAreDecodedWhileOtherThreadsEncodeTiles) {
    const std::string rgb = Path("busy.jp2");
    WriteRgbImage(rgb, "JP2OpenJPEG", 64, 48, J2kColour);
    const std::vector<std::uint8_t> expected = GdalWindow(rgb, 16, 8, 32, 32, 32, 32);
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 12; ++i) {
                BITMAPHANDLE tile;
                if (L_LoadBitmapWindow(rgb.c_str(), &tile, 16, 8, 32, 32, 32, 32) != SUCCESS ||
                    tile.Data != expected) {
                    ++wrong[t];
                    continue;
                }
                std::vector<std::uint8_t> png;
                if (L_SaveBitmapMemory(&tile, FILE_BMP, 24, 0, png) != SUCCESS || png.empty())
                    ++wrong[t];
                L_FreeBitmap(&tile);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST_F(Jpeg2000ChildTest, AGeoreferencedFileReadsWhileOtherThreadsWorkInProj) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator is not kept sound across a fork while other threads "
                    "allocate: the child waits for ever on its lock, as the C library's allocator never does";
#endif
    // A file placed in UTM zone 33: its georeferencing box names the system.
    const std::string placed = Path("placed.jp2");
    {
        GDALAllRegister();
        GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", 64, 48, 3, GDT_Byte, nullptr);
        for (int b = 1; b <= 3; ++b)
            GDALFillRaster(GDALGetRasterBand(mem, b), 40.0 * b, 0);
        double geo[6] = {500000, 2, 0, 6000000, 0, -2};
        GDALSetGeoTransform(mem, geo);
        OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
        ASSERT_EQ(OSRImportFromEPSG(utm, 32633), OGRERR_NONE);
        GDALSetSpatialRef(mem, utm);
        OSRDestroySpatialReference(utm);
        GDALDatasetH out = GDALCreateCopy(GDALGetDriverByName("JP2OpenJPEG"), placed.c_str(), mem, FALSE, nullptr,
                                          nullptr, nullptr);
        ASSERT_NE(out, nullptr);
        GDALClose(out);
        GDALClose(mem);
    }
    const std::vector<std::uint8_t> expected = GdalWindow(placed, 8, 4, 40, 32, 20, 16);
    // A child forked while another thread held PROJ's database waited on it
    // for ever, reading the file's georeferencing: the alarm ends such a wait,
    // and the waiting child with it, as the process group goes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setpgid(0, 0);
            std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
            alarm(60);
            std::atomic<bool> stop{false};
            std::vector<std::thread> projUsers;
            for (int t = 0; t < 3; ++t)
                projUsers.emplace_back([&] {
                    while (!stop) {
                        PJ_CONTEXT* context = proj_context_create();
                        if (PJ* p = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:32633", nullptr))
                            proj_destroy(p);
                        proj_context_destroy(context);
                    }
                });
            int wrong = 0;
            for (int i = 0; i < 100; ++i) {
                BITMAPHANDLE tile;
                wrong += L_LoadBitmapWindow(placed.c_str(), &tile, 8, 4, 40, 32, 20, 16) != SUCCESS ||
                         tile.Data != expected;
                L_FreeBitmap(&tile);
            }
            stop = true;
            for (std::thread& user : projUsers)
                user.join();
            std::exit(wrong == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
