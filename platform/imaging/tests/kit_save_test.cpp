// Images the kit saves, read back by Pillow (an independent reader) and by
// the kit itself: size, orientation and colours of an asymmetric picture in
// each of the six file types; the kit's operations on device-independent
// bitmaps and row order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"

namespace fs = std::filesystem;

namespace {

// Quarters of one colour each, so that JPEG keeps them: red top left, green
// top right, blue bottom left, yellow bottom right. Odd sizes make the rows
// padded and the quarters unequal.
constexpr int kSaveWidth = 41, kSaveHeight = 23;
struct SaveColour {
    int r, g, b;
};
// The order is the one SaveQuarterAt computes: top left, top right, bottom left, bottom right.
// Reordering the entries moves the colours in the picture and in the expected values alike.
constexpr SaveColour kSaveQuarters[4] = {{220, 30, 30}, {30, 200, 40}, {20, 40, 210}, {230, 220, 20}};

// Halves are cut by integer division at column 20 and row 11, so the right and lower parts are one
// pixel larger. For (36, 3) the row gives 0 and the column 1: entry 1, green.
SaveColour SaveQuarterAt(int x, int y) {
    return kSaveQuarters[(y < kSaveHeight / 2 ? 0 : 2) + (x < kSaveWidth / 2 ? 0 : 1)];
}

// The bitmap each saving test starts from. Row(y) counts from the top and pixels are stored blue,
// green, red, so the channels are written in reverse of SaveColour.
BITMAPHANDLE SaveQuarters() {
    BITMAPHANDLE bitmap;
    L_CreateBitmap(&bitmap, kSaveWidth, kSaveHeight, 24);
    for (int y = 0; y < kSaveHeight; ++y)
        for (int x = 0; x < kSaveWidth; ++x) {
            const SaveColour c = SaveQuarterAt(x, y);
            std::uint8_t* p = bitmap.Row(y) + x * 3;
            p[0] = static_cast<std::uint8_t>(c.b);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.r);
        }
    return bitmap;
}

// Runs the Pillow script through the shell and returns what it prints, one entry a line. The path
// is quoted, while places is left bare so that the shell splits "4,3 36,3" into separate
// arguments. When the pipe cannot be opened the result is empty.
std::vector<std::string> SavePillowLines(const std::string& path, const std::string& places) {
    const std::string command =
        "/usr/bin/python3 " TV_TEST_DATA_DIR "/pillow_image.py '" + path + "' " + places;
    std::vector<std::string> lines;
    // Standard error is merged in, so a Python failure arrives as lines too and the caller can
    // show the first of them.
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        // fgets takes at most 511 characters at a time; a longer line would come back as two
        // entries and upset the caller's line count.
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            lines.push_back(line);
        }
        ::pclose(pipe);
    }
    return lines;
}

// Saves at 24 bits and returns the kit's own status. The file is closed before returning, because
// another reader opens it by name next and must find the buffered bytes on disk.
int SaveToFile(const std::string& path, const BITMAPHANDLE& bitmap, int format, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return ERROR_FILE_OPEN;
    const int status = L_SaveBitmap(file, &bitmap, format, 24, quality);
    std::fclose(file);
    return status;
}

// One file type to save and what Pillow must report for it. A tolerance of 0 asks for exact
// colours; only the JPEG case allows a difference.
struct SaveCase {
    int format;
    int quality;
    const char* name;
    const char* pillowFormat;
    const char* compression;  // as Pillow names it
    int tolerance;            // per colour channel
};

}  // namespace

class KitSaveTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's
        // directory. Tests within one process reuse the name, which works because TearDown removes
        // the directory after each.
        m_dir = fs::temp_directory_path() / ("tvimaging_save_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(KitSaveTest, EachFileTypeIsReadByPillowUprightWithItsColours) {
    const SaveCase cases[] = {
        {FILE_BMP, 0, "view.bmp", "BMP", "0", 0},
        {FILE_JPEG, 2, "view.jpg", "JPEG", "none", 12},
        {FILE_TIF_PLAIN, 0, "view.tif", "TIFF", "raw", 0},
        {FILE_TIF_LZW, 0, "lzw.tif", "TIFF", "tiff_lzw", 0},
        {FILE_TGA, 0, "view.tga", "TGA", "none", 0},
        {FILE_PCX, 0, "view.pcx", "PCX", "none", 0},
    };
    const BITMAPHANDLE bitmap = SaveQuarters();
    // A pixel well inside each quarter, and the corners themselves.
    const int places[][2] = {{4, 3},
                             {36, 3},
                             {4, 19},
                             {36, 19},
                             {0, 0},
                             {kSaveWidth - 1, 0},
                             {0, kSaveHeight - 1},
                             {kSaveWidth - 1, kSaveHeight - 1}};
    // The places as the script's arguments, "4,3 36,3 ..." in the order of the array, so that
    // answer line i + 1 belongs to place i.
    std::string asked;
    for (const auto& p : places)
        asked += std::to_string(p[0]) + "," + std::to_string(p[1]) + " ";
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (m_dir / c.name).string();
        ASSERT_EQ(SaveToFile(path, bitmap, c.format, c.quality), SUCCESS);
        const std::vector<std::string> lines = SavePillowLines(path, asked);
        // One heading line and one line for each of the eight places. A script that fails prints
        // something else, and its first line is then shown with the failure.
        ASSERT_EQ(lines.size(), 9u) << (lines.empty() ? "" : lines[0]);
        // The heading is five words split at blanks: format, width, height, mode, compression. A
        // missing word leaves its variable empty or 0, which matches no case.
        std::istringstream head(lines[0]);
        std::string format, mode, compression;
        int width = 0, height = 0;
        head >> format >> width >> height >> mode >> compression;
        EXPECT_EQ(format, c.pillowFormat);
        EXPECT_EQ(width, kSaveWidth);
        EXPECT_EQ(height, kSaveHeight);
        EXPECT_EQ(mode, "RGB");
        EXPECT_EQ(compression, c.compression);
        for (int i = 0; i < 8; ++i) {
            std::istringstream pixel(lines[static_cast<std::size_t>(i) + 1]);
            int r = -1, g = -1, b = -1;
            pixel >> r >> g >> b;
            // The expected colour comes from the function that painted the picture. At (4, 3) it
            // is red (220, 30, 30); rows saved upside down would show blue (20, 40, 210) there,
            // and swapped channels (30, 30, 220).
            const SaveColour want = SaveQuarterAt(places[i][0], places[i][1]);
            const int tolerance = i < 4 ? c.tolerance : c.tolerance * 3;  // JPEG smears the corners more
            EXPECT_NEAR(r, want.r, tolerance) << "pixel " << i;
            EXPECT_NEAR(g, want.g, tolerance) << "pixel " << i;
            EXPECT_NEAR(b, want.b, tolerance) << "pixel " << i;
        }
    }
}

// JPEG is left out, since its pixels come back only roughly. The other five types must return the
// very bytes that were saved.
TEST_F(KitSaveTest, LosslessFilesComeBackThroughTheKitPixelForPixel) {
    const BITMAPHANDLE bitmap = SaveQuarters();
    // GDAL knows a Targa file by its extension alone.
    const std::pair<int, const char*> files[] = {{FILE_BMP, "b.bmp"},
                                                 {FILE_TIF_PLAIN, "p.tif"},
                                                 {FILE_TIF_LZW, "c.tif"},
                                                 {FILE_TGA, "t.tga"},
                                                 {FILE_PCX, "x.pcx"}};
    for (const auto& [format, name] : files) {
        SCOPED_TRACE(name);
        const std::string path = (m_dir / name).string();
        ASSERT_EQ(SaveToFile(path, bitmap, format, 0), SUCCESS);
        BITMAPHANDLE back;
        ASSERT_EQ(L_LoadBitmap(path.c_str(), &back, nullptr), SUCCESS);
        ASSERT_EQ(back.Width, kSaveWidth);
        ASSERT_EQ(back.Height, kSaveHeight);
        // Compares the whole buffer, row padding included: 41 pixels take 123 bytes, padded to
        // 124, so a loader leaving other values in the padding byte fails here as well.
        EXPECT_EQ(back.Data, bitmap.Data);
    }
}

// All refusals share one open stream, and its size is looked at once at the end. Each check must
// therefore come before the first byte is written, or the final comparison with 0 fails.
TEST_F(KitSaveTest, RefusalsLeaveTheStreamEmpty) {
    const BITMAPHANDLE bitmap = SaveQuarters();
    const std::string path = (m_dir / "refused").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(L_SaveBitmap(file, &bitmap, FILE_BMP, 8, 0), ERROR_INV_BITS_PER_PIXEL);
    EXPECT_EQ(L_SaveBitmap(file, &bitmap, FILE_GIF, 24, 0), ERROR_FILE_FORMAT);
    BITMAPHANDLE empty;
    EXPECT_EQ(L_SaveBitmap(file, &empty, FILE_BMP, 24, 0), ERROR_INV_BITMAP);
    EXPECT_EQ(L_SaveBitmap(nullptr, &bitmap, FILE_BMP, 24, 0), ERROR_INV_PARAMETER);
    // Wider than Targa and PCX headers can say.
    BITMAPHANDLE wide;
    // One pixel more than 16 bits can count (65535), and a single row, so the bitmap stays under
    // 200 kB.
    ASSERT_EQ(L_CreateBitmap(&wide, 65536, 1, 24), SUCCESS);
    EXPECT_EQ(L_SaveBitmap(file, &wide, FILE_TGA, 24, 0), ERROR_INV_RANGE);
    EXPECT_EQ(L_SaveBitmap(file, &wide, FILE_PCX, 24, 0), ERROR_INV_RANGE);
    // Closing comes first because it flushes the stream; measured earlier, the file could look
    // empty while bytes still waited in the buffer.
    std::fclose(file);
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(KitSaveTest, AStreamThatTakesNothingIsAWriteError) {
    // On Linux this device accepts being opened but fails each write for lack of space. A small
    // file may fit in the stream's buffer, where the failure shows only on flushing, so the kit
    // must have flushed before it reports a status.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    const BITMAPHANDLE bitmap = SaveQuarters();
    EXPECT_EQ(L_SaveBitmap(full, &bitmap, FILE_PCX, 24, 0), ERROR_FILE_WRITE);
    std::fclose(full);
}

TEST(KitDibTest, DibsOfEitherRowOrderBecomeTopFirstBitmaps) {
    // Three pixels wide: rows of 9 bytes padded to 12. Pixel (x, y) of the
    // picture, y from the top, is blue x, green y, red 7.
    constexpr int width = 3, height = 2;
    constexpr std::size_t line = 12;
    for (const bool bottomFirst : {true, false}) {
        SCOPED_TRACE(bottomFirst ? "bottom first" : "top first");
        // The filler 0xEE occurs in no pixel, so a conversion stepping 9 bytes a row instead of 12
        // picks it up and fails.
        std::vector<std::uint8_t> bits(line * height, 0xEE);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Where picture row y lies in memory: with the bottom row first, row 0 of two is
                // stored at index 1.
                const int stored = bottomFirst ? height - 1 - y : y;
                std::uint8_t* p = bits.data() + line * stored + x * 3;
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = 7;
            }
        BITMAPINFOHEADER info;
        info.biWidth = width;
        // The sign of the height carries the row order in a DIB: positive means bottom row first,
        // negative top row first. The size itself is the absolute value.
        info.biHeight = bottomFirst ? height : -height;
        BITMAPHANDLE bitmap;
        ASSERT_EQ(L_CreateBitmap(&bitmap, width, height, 24), SUCCESS);
        ASSERT_EQ(L_ConvertFromDIB(&bitmap, &info, bits.data()), SUCCESS);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = bitmap.Row(y) + x * 3;
                EXPECT_EQ(p[0], x);
                EXPECT_EQ(p[1], y);
                EXPECT_EQ(p[2], 7);
            }
    }
}

// Each fault is put right before the next is set, so every check meets a header with a single
// thing wrong. The bitmap is never created, and a refusal must leave it so.
TEST(KitDibTest, OtherDepthsAndEmptyDibsAreRefused) {
    // Enough for four rows of four pixels at 32 bits, the largest layout the headers below
    // describe.
    std::vector<std::uint8_t> bits(64, 0);
    BITMAPINFOHEADER info;
    info.biWidth = 4;
    info.biHeight = 4;
    info.biBitCount = 32;
    BITMAPHANDLE bitmap;
    EXPECT_EQ(L_ConvertFromDIB(&bitmap, &info, bits.data()), ERROR_INV_BITS_PER_PIXEL);
    info.biBitCount = 24;
    info.biCompression = 1;
    EXPECT_EQ(L_ConvertFromDIB(&bitmap, &info, bits.data()), ERROR_INV_BITS_PER_PIXEL);
    info.biCompression = BI_RGB;
    info.biWidth = 0;
    EXPECT_EQ(L_ConvertFromDIB(&bitmap, &info, bits.data()), ERROR_INV_RANGE);
    EXPECT_FALSE(bitmap.Allocated);
}

TEST(KitFlipTest, RowsComeInReverseOrder) {
    // A single row, an even count and an odd count, whose middle row has to stay where it is.
    for (const int height : {1, 4, 5}) {
        SCOPED_TRACE(height);
        BITMAPHANDLE bitmap;
        ASSERT_EQ(L_CreateBitmap(&bitmap, 2, height, 24), SUCCESS);
        for (int y = 0; y < height; ++y)
            bitmap.Row(y)[0] = static_cast<std::uint8_t>(y + 1);
        // Row y was marked y + 1, so afterwards it must hold height - y. With five rows, row 0
        // holds 5 and row 2 keeps its 3.
        ASSERT_EQ(L_FlipBitmap(&bitmap), SUCCESS);
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(bitmap.Row(y)[0], height - y);
    }
    BITMAPHANDLE empty;
    EXPECT_EQ(L_FlipBitmap(&empty), ERROR_INV_BITMAP);
}
