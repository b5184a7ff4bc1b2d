// The kit on real files that GDAL writes: their file information, pixels,
// reduced windows, tiles in memory, painting and embedded georeferencing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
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
    // The picture is built in memory first and then copied, because some GDAL drivers, PNG among
    // them, can only write a finished dataset and not be filled band by band.
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
    // One buffer serves the three bands in turn. Values wrap at 256, so in an image 300 wide
    // column 299 has red 43.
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
    // The cast is there only because GDAL's C function takes a pointer to non-const.
    if (geo != nullptr)
        GDALSetGeoTransform(mem, const_cast<double*>(geo));
    GDALDatasetH out =
        GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    EXPECT_NE(out, nullptr);
    // Closing the copy is what completes the file on disk; the tests open it by name as soon as
    // this function returns.
    GDALClose(out);
    GDALClose(mem);
    return path.string();
}

// Gives each test an empty directory of its own, named by process id so that programs running side
// by side do not meet, and removes it with its files afterwards.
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
    // The second row repeats the first, so a test may check either one. The values are handed over
    // as doubles and GDAL converts them to the band's type.
    std::vector<double> rows(values);
    rows.insert(rows.end(), values.begin(), values.end());
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(mem, 1), GF_Write, 0, 0, width, height, rows.data(), width,
                           height, GDT_Float64, 0, 0),
              CE_None);
    // GDAL takes creation options as a list of NAME=value strings ended by a null pointer. The
    // list is passed only when nbits is given; otherwise the driver uses the type's full width.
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

// Integer samples are scaled by the depth the file declares, floating-point ones by the lowest and
// highest value present. In twelve bits 2048 gives 2048 * 255 / 4095 = 127.5, rounded to 128;
// scaled as sixteen bits it would be 8. The height 15 lies midway between 10 and 20 and gives 128
// too.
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
        // Row 1 is read, where WriteSamples repeated the values. A grey bitmap still has three
        // bytes a pixel, and all three must be equal.
        for (std::size_t x = 0; x < c.grey.size(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(bitmap.Row(1)[x * 3 + channel], c.grey[x]) << x;
        L_FreeBitmap(&bitmap);
    }
}

// A PCX file made byte by byte: the header, the rows (bytesPerLine bytes for
// each plane of each row) run-length coded, then what follows them.
std::vector<std::uint8_t> Pcx(int version, int bits, int planes, int width, int height, int bytesPerLine,
                              const std::vector<std::uint8_t>& rows,
                              const std::vector<std::uint8_t>& sixteenColours = {},
                              const std::vector<std::uint8_t>& after = {}) {
    // A PCX header is 128 bytes; fields not set below stay 0.
    std::vector<std::uint8_t> file(128, 0);
    // Header words are little-endian: the low byte comes first.
    const auto word = [&](std::size_t at, int value) {
        file[at] = static_cast<std::uint8_t>(value & 0xFF);
        file[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    file[0] = 0x0A;
    file[1] = static_cast<std::uint8_t>(version);
    file[2] = 1;
    file[3] = static_cast<std::uint8_t>(bits);
    // The window's last column and row are inclusive. For a width of 2 it runs from 3 to 4, and a
    // reader must take 4 - 3 + 1 = 2; one that ignores the start would find 5.
    word(4, 3);  // a window that does not start at 0
    word(6, 5);
    word(8, 3 + width - 1);
    word(10, 5 + height - 1);
    std::copy(sixteenColours.begin(), sixteenColours.end(), file.begin() + 16);
    file[65] = static_cast<std::uint8_t>(planes);
    word(66, bytesPerLine);
    // Run-length coding over all the rows as one stream, so a run may pass from one plane or row
    // into the next. A run stops at 63 because its count has only the low six bits of a byte.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t run = 1;
        while (i + run < rows.size() && rows[i + run] == rows[i] && run < 63)
            ++run;
        // A byte with both top bits set is a count. A single value of 0xC0 or more therefore needs
        // a count of 1 before it: a lone 200 becomes C1 C8, two of them C2 C8, and a lone 10 just
        // 0A.
        if (run > 1 || rows[i] >= 0xC0)
            file.push_back(static_cast<std::uint8_t>(0xC0 | run));
        file.push_back(rows[i]);
        i += run;
    }
    file.insert(file.end(), after.begin(), after.end());
    return file;
}

std::string WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path.string();
}

// The colours of the bitmap's first row as RGB values.
std::vector<COLORREF> FirstRow(const BITMAPHANDLE& bitmap) {
    std::vector<COLORREF> colours;
    for (int x = 0; x < bitmap.Width; ++x) {
        const std::uint8_t* p = bitmap.Row(0) + x * 3;
        colours.push_back(RGB(p[2], p[1], p[0]));
    }
    return colours;
}

TEST_F(KitTest, PcxImagesOfEveryDepthAreRead) {
    // A 256-colour palette follows the pixels: the marker 0x0C, then 256 triples, 769 bytes in
    // all. Colour i is (i, 0, 255 - i), so red rises as blue falls and a swap of the two shows.
    std::vector<std::uint8_t> closingPalette{0x0C};
    for (int i = 0; i < 256; ++i)
        closingPalette.insert(closingPalette.end(),
                              {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i)});
    // Sixteen colours: colour i is (i * 16, 255 - i * 16, 7).
    std::vector<std::uint8_t> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.insert(sixteen.end(),
                       {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 16), 7});
    // Each kind with a first row worked out by hand. Black and white: A0 40 is 1010 0000 01, so
    // pixels 0, 2 and 9 are white. Packed sixteen colours: 1F 20 is read high half first as
    // colours 1, 15 and 2, and the last half byte is padding.
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        int bits;
        bool grey;
        std::vector<COLORREF> firstRow;
    } cases[] = {
        // Three planes of two pixels, padded to 4 bytes a plane; the runs cross the row's end.
        {"24-bit",
         Pcx(5, 8, 3, 2, 2, 4,
             {200, 201, 0, 0, 10, 11, 0, 0, 250, 250, 0, 0, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         24,
         false,
         {RGB(200, 10, 250), RGB(201, 11, 250)}},
        {"256 colours",
         Pcx(5, 8, 1, 3, 1, 4, {0, 128, 255, 0}, {}, closingPalette),
         8,
         false,
         {RGB(0, 0, 255), RGB(128, 0, 127), RGB(255, 0, 0)}},
        {"8-bit without a palette",
         Pcx(5, 8, 1, 2, 1, 2, {0, 200}),
         8,
         true,
         {RGB(0, 0, 0), RGB(200, 200, 200)}},
        {"black and white",
         Pcx(5, 1, 1, 10, 1, 2, {0xA0, 0x40}),
         1,
         true,
         {RGB(255, 255, 255), 0, RGB(255, 255, 255), 0, 0, 0, 0, 0, 0, RGB(255, 255, 255)}},
        // Four planes of one bit: the first pixel has planes 0 and 2 set (colour 5), the second plane 3 (8).
        {"16 colours in planes",
         Pcx(5, 1, 4, 2, 1, 2, {0x80, 0, 0, 0, 0x80, 0, 0x40, 0}, sixteen),
         4,
         false,
         {RGB(80, 175, 7), RGB(128, 127, 7)}},
        {"16 colours packed",
         Pcx(5, 4, 1, 3, 1, 2, {0x1F, 0x20}, sixteen),
         4,
         false,
         {RGB(16, 239, 7), RGB(240, 15, 7), RGB(32, 223, 7)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteBytes(m_dir / "image.pcx", c.file);
        FILEINFO info;
        ASSERT_EQ(L_FileInfo(path.c_str(), &info), SUCCESS);
        EXPECT_EQ(info.Format, FILE_PCX);
        EXPECT_EQ(info.Width, static_cast<int>(c.firstRow.size()));
        // The depth reported is bits times planes: three planes of 8 give 24, four planes of 1
        // give 4.
        EXPECT_EQ(info.BitsPerPixel, c.bits);
        BITMAPHANDLE bitmap;
        ASSERT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), SUCCESS);
        EXPECT_EQ(bitmap.Width, info.Width);
        EXPECT_EQ(bitmap.Height, info.Height);
        EXPECT_EQ(bitmap.Grey, c.grey);
        EXPECT_EQ(FirstRow(bitmap), c.firstRow);
        L_FreeBitmap(&bitmap);
    }
}

// Three ways for a file to contradict itself. Only a failure is asked for, not which status, but a
// refused load must also leave no bitmap allocated.
TEST_F(KitTest, DamagedPcxFilesAreRefused) {
    std::vector<std::uint8_t> whole = Pcx(5, 8, 3, 4, 4, 4, std::vector<std::uint8_t>(48, 9));
    // The 48 equal bytes are coded as one run, F0 09. Dropping the last byte leaves a count with
    // no value after it.
    std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 1);
    std::vector<std::uint8_t> narrow =
        Pcx(5, 8, 1, 9, 1, 8, std::vector<std::uint8_t>(8, 1));  // 9 pixels in 8 bytes
    // Two bits in three planes: the row data is complete, so only the unknown combination can be
    // the reason for refusal.
    std::vector<std::uint8_t> depth = Pcx(5, 2, 3, 4, 1, 2, std::vector<std::uint8_t>(6, 1));  // no such kind
    for (const auto& [name, bytes] :
         {std::pair{"cut.pcx", cut}, {"narrow.pcx", narrow}, {"depth.pcx", depth}}) {
        SCOPED_TRACE(name);
        BITMAPHANDLE bitmap;
        EXPECT_NE(L_LoadBitmap(WriteBytes(m_dir / name, bytes).c_str(), &bitmap, nullptr), SUCCESS);
        EXPECT_FALSE(bitmap.Allocated);
    }
    // A window of a whole one, reduced, as a JPEG 2000 source is read.
    const std::string path = WriteBytes(m_dir / "whole.pcx", whole);
    BITMAPHANDLE window;
    // Columns 2 and 3 of all four rows, reduced to 1 x 2. Every sample is 9, so the result is 9
    // however the pixels are combined; the test is about the size and the window.
    ASSERT_EQ(L_LoadBitmapWindow(path.c_str(), &window, 2, 0, 2, 4, 1, 2), SUCCESS);
    EXPECT_EQ(window.Width, 1);
    EXPECT_EQ(window.Height, 2);
    EXPECT_EQ(FirstRow(window), (std::vector<COLORREF>{RGB(9, 9, 9)}));
    L_FreeBitmap(&window);
}

TEST_F(KitTest, FileInformationAndPixelsOfATiff) {
    const std::string path = WriteImage(m_dir / "a.tif", "GTiff", 300, 200);
    FILEINFO info;
    ASSERT_EQ(L_FileInfo(path.c_str(), &info), SUCCESS);
    EXPECT_EQ(info.Width, 300);
    EXPECT_EQ(info.Height, 200);
    EXPECT_EQ(info.BitsPerPixel, 24);
    EXPECT_EQ(info.Format, FILE_TIF);
    // A row of 300 pixels is 900 bytes, already a multiple of four, so no padding is added.
    EXPECT_EQ(info.SizeMem, 900u * 200u);
    EXPECT_EQ(info.SizeDisk, fs::file_size(path));
    BITMAPHANDLE bitmap;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &bitmap, nullptr), SUCCESS);
    // Column 250 of row 150: red follows x and green follows y, so exchanged axes or channels
    // would give other values.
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
    // The half could be rounded either way; 0.6 accepts both 20 and 21 but not a neighbouring
    // pair's average, 22.5.
    EXPECT_NEAR(bitmap.Row(0)[1], 20.5, 0.6);
    // The window would end at column 68 of 64. It is refused rather than cut to the image.
    EXPECT_EQ(L_LoadBitmapWindow(path.c_str(), &bitmap, 60, 0, 8, 8, 4, 4), ERROR_INV_RANGE);
}

TEST_F(KitTest, LosslessTilesComeBackExactlyAndCompressedOnesClose) {
    const std::string path = WriteImage(m_dir / "a.bmp", "BMP", 40, 30);
    BITMAPHANDLE source;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &source, nullptr), SUCCESS);
    for (const int format : {FILE_BMP, FILE_CMP}) {
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(L_SaveBitmapMemory(&source, format, 24, 0, bytes), SUCCESS);
        BITMAPHANDLE back;
        // No format is passed in: the loader has to tell the two kinds of tile apart by their
        // bytes.
        ASSERT_EQ(L_LoadBitmapMemory(bytes.data(), bytes.size(), &back), SUCCESS);
        ASSERT_EQ(back.Width, 40);
        ASSERT_EQ(back.Height, 30);
        const int tolerance = format == FILE_BMP ? 0 : 12;
        // A sample of the picture: every seventh row and every fifth byte of its 120. A step of 5
        // is no multiple of 3, so all three channels are visited.
        for (int y = 0; y < 30; y += 7)
            for (int x = 0; x < 120; x += 5)
                EXPECT_NEAR(back.Row(y)[x], source.Row(y)[x], tolerance) << format;
    }
}

// A JPEG tile of a few hundred bytes whose frame header gives 8000 x 8000
// pixels is refused before its bitmap is made.
// Tiles are compressed on several threads at once; in a process that has
// compressed none yet, the driver's list of options is asked for by all of
// them together (the address sanitizer saw one thread read the list another
// had freed).
TEST_F(KitTest, CompressedTilesMadeSideBySideInAFreshProcessAllComeBack) {
    const std::string path = WriteImage(m_dir / "a.bmp", "BMP", 40, 30);
    // In this style the death test starts the program anew instead of only forking it, so the
    // child has compressed no tile yet. It also runs this test from its beginning and writes its
    // own image.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BITMAPHANDLE source;
            if (L_LoadBitmap(path.c_str(), &source, nullptr) != SUCCESS)
                std::exit(2);
            std::atomic<int> waiting{8};
            std::atomic<int> failed{0};
            std::vector<std::thread> threads;
            for (int t = 0; t < 8; ++t)
                threads.emplace_back([&] {
                    // A spinning start line: each thread counts itself in and waits until all
                    // eight have, so that they reach the first compression as nearly together as
                    // possible.
                    for (--waiting; waiting > 0;) {
                    }
                    // Bytes and the bitmap read back belong to one thread; the source alone is
                    // shared.
                    std::vector<std::uint8_t> bytes;
                    BITMAPHANDLE back;
                    if (L_SaveBitmapMemory(&source, FILE_CMP, 24, 0, bytes) != SUCCESS ||
                        L_LoadBitmapMemory(bytes.data(), bytes.size(), &back) != SUCCESS || back.Width != 40)
                        ++failed;
                });
            for (std::thread& thread : threads)
                thread.join();
            std::exit(failed == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(KitTest, ATileGivingFarMorePixelsThanItsBytesCouldHoldIsRefused) {
    const std::string path = WriteImage(m_dir / "small.bmp", "BMP", 16, 16);
    BITMAPHANDLE source;
    ASSERT_EQ(L_LoadBitmap(path.c_str(), &source, nullptr), SUCCESS);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(L_SaveBitmapMemory(&source, FILE_CMP, 24, 0, bytes), SUCCESS);
    std::size_t frame = 0;
    // Looks for the baseline frame header, FF C0. Two bytes of length and one of precision follow
    // the marker, which puts the height at +5 and the width at +7; the bound i + 8 keeps the
    // width's second byte inside the data. A 0 can mean "not found" because a JPEG starts with
    // another marker.
    for (std::size_t i = 0; i + 8 < bytes.size() && frame == 0; ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0)
            frame = i;
    ASSERT_NE(frame, 0u);
    for (const std::size_t at : {frame + 5, frame + 7}) {  // height, then width, big-endian
        // 0x1F40 is 8000. At three bytes a pixel the claimed image would need 192 million bytes,
        // from a tile made of 16 x 16 pixels.
        bytes[at] = 0x1F;
        bytes[at + 1] = 0x40;
    }
    BITMAPHANDLE bitmap;
    EXPECT_EQ(L_LoadBitmapMemory(bytes.data(), bytes.size(), &bitmap), ERROR_FILE_READ);
    EXPECT_FALSE(bitmap.Allocated);
}

TEST_F(KitTest, DamagedOrForeignFilesAreRefusedWithTheirStatus) {
    // Text under an image's name: the extension must not decide, and a file that opens but is no
    // image has a different status from one that is missing.
    const fs::path text = m_dir / "notes.png";
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("x,y\n1,2\n", f);
    std::fclose(f);
    FILEINFO info;
    EXPECT_EQ(L_FileInfo(text.c_str(), &info), ERROR_FILE_FORMAT);
    EXPECT_EQ(L_FileInfo((m_dir / "missing.tif").c_str(), &info), ERROR_FILE_OPEN);
    // Starts as a JPEG does but holds no frame, so it can get past a look at the first bytes and
    // must then fail in decoding.
    const std::uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0x00, 0x01};
    BITMAPHANDLE bitmap;
    EXPECT_NE(L_LoadBitmapMemory(junk, sizeof junk, &bitmap), SUCCESS);
}

TEST_F(KitTest, MrSidAndEcwAreRefusedNamingTheFormat) {
    FILEINFO info;
    // No such file is made: the name alone must settle it, before anything is opened, and in
    // capitals as well as small letters.
    EXPECT_EQ(L_FileInfo("/data/ortho.SID", &info), ERROR_FEATURE_NOT_SUPPORTED);
    EXPECT_EQ(kitUnsupportedFormat("/data/ortho.SID"), "MrSID");
    EXPECT_EQ(kitUnsupportedFormat("c:\\maps\\a.ecw"), "ECW");
    EXPECT_EQ(kitUnsupportedFormat("/data/a.jp2"), "");
    // The dot belongs to a directory here, not to the file, which has no extension.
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
    // Ten source columns and rows go onto twenty of the device, so each pixel is doubled. Device
    // (4, 6) maps to column 10 + 4 / 2 = 12 and row 6 / 2 = 3.
    const RECT src{10, 0, 20, 10}, dst{0, 0, 20, 20};
    ASSERT_EQ(L_PaintDC(&dc, &bitmap, &src, &dst, SRCCOPY), SUCCESS);
    // Device (4, 6) shows source pixel (12, 3).
    EXPECT_EQ(dc.GetPixel(4, 6), RGB(12, 3, 77));
    // Outside the destination rectangle the surface keeps its initial black.
    EXPECT_EQ(dc.GetPixel(30, 30), RGB(0, 0, 0));
    // Painted over the first result, the inverted copy must replace it and not mix with it: (12,
    // 3, 77) becomes (243, 252, 178).
    ASSERT_EQ(L_PaintDC(&dc, &bitmap, &src, &dst, NOTSRCCOPY), SUCCESS);
    EXPECT_EQ(dc.GetPixel(4, 6), RGB(255 - 12, 255 - 3, 255 - 77));
}

TEST_F(KitTest, EmbeddedGeoreferencingIsGdalsOwnAndWorldFilesDoNotCount) {
    // GDAL's order: origin x, pixel width, row rotation, origin y, column rotation, pixel height.
    // The height is negative because rows run southwards while y grows northwards.
    const double geo[6] = {500000.5, 0.25, 0, 6200000.0, 0, -0.25};
    const std::string tiff = WriteImage(m_dir / "g.tif", "GTiff", 16, 16, geo);
    tImageGeoTransform t;
    ASSERT_TRUE(kitReadEmbeddedGeoTransform(tiff.c_str(), t));
    EXPECT_DOUBLE_EQ(t.originX, 500000.5);
    EXPECT_DOUBLE_EQ(t.pixelWidth, 0.25);
    EXPECT_DOUBLE_EQ(t.originY, 6200000.0);
    EXPECT_DOUBLE_EQ(t.pixelHeight, -0.25);
    const std::string plain = WriteImage(m_dir / "p.tif", "GTiff", 16, 16);
    // A world file named after the image and lying beside it, which GDAL would by default take as
    // the georeferencing of a TIFF that has none. The kit's function must still answer false,
    // since it reports only what is inside the image file.
    std::FILE* f = std::fopen((m_dir / "p.tfw").c_str(), "w");
    std::fputs("1\n0\n0\n-1\n100\n200\n", f);
    std::fclose(f);
    EXPECT_FALSE(kitReadEmbeddedGeoTransform(plain.c_str(), t));
}

}  // namespace
