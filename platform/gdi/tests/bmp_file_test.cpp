#include "platform/gdi/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

// A file with a 40-byte information header, the palette and the given rows
// (each padded to four bytes here); negative height for top-down rows.
std::vector<std::uint8_t> BmpFile(int width, int height, int bitCount, std::uint32_t compression,
                                  const std::vector<std::uint32_t>& paletteOrMasks,
                                  const std::vector<std::vector<std::uint8_t>>& rows) {
    const std::size_t headerEnd = 14 + 40 + paletteOrMasks.size() * 4;
    std::vector<std::uint8_t> out(headerEnd);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 10, static_cast<std::uint32_t>(headerEnd));
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, bitCount);
    Put32(out, 30, compression);
    if (bitCount <= 8)
        Put32(out, 46, static_cast<std::uint32_t>(paletteOrMasks.size()));  // colours used
    for (std::size_t i = 0; i < paletteOrMasks.size(); ++i)
        Put32(out, 54 + 4 * i, paletteOrMasks[i]);
    for (auto row : rows) {
        row.resize((row.size() + 3) / 4 * 4, 0);
        out.insert(out.end(), row.begin(), row.end());
    }
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

// The picture's pixels, row by row from the top.
std::vector<COLORREF> Pixels(CBitmap& bitmap) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    const CSize size = bitmap.GetBitmapDimension();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
               kWhite = RGB(255, 255, 255);

}  // namespace

TEST(ReadBmp, ReadsEachPixelFormatTheRightWayUp) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"24 bits bottom-up", BmpFile(2, 2, 24, 0, {}, {{0, 0, 255, 255, 255, 255}, {255, 0, 0, 0, 255, 0}})},
        {"24 bits top-down", BmpFile(2, -2, 24, 0, {}, {{255, 0, 0, 0, 255, 0}, {0, 0, 255, 255, 255, 255}})},
        {"32 bits",
         BmpFile(2, 2, 32, 0, {}, {{0, 0, 255, 0, 255, 255, 255, 0}, {255, 0, 0, 0, 0, 255, 0, 0}})},
        {"8-bit palette", BmpFile(2, 2, 8, 0, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, {{0, 3}, {2, 1}})},
        {"4-bit palette", BmpFile(2, 2, 4, 0, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, {{0x03}, {0x21}})},
        {"16 bits 5-6-5", BmpFile(2, 2, 16, 3, {0xF800, 0x07E0, 0x001F},
                                  {{0x00, 0xF8, 0xFF, 0xFF}, {0x1F, 0x00, 0xE0, 0x07}})},
    };
    for (auto& c : cases) {
        CBitmap bitmap;
        ASSERT_EQ(ReadBmp(c.file.data(), c.file.size(), bitmap), tBmpReadResult::ok) << c.what;
        EXPECT_EQ(Pixels(bitmap), (std::vector<COLORREF>{kBlue, kGreen, kRed, kWhite})) << c.what;
    }
}

TEST(ReadBmp, OneBitRowsReadTheirHighBitFirst) {
    const auto file = BmpFile(10, 1, 1, 0, {0x000000, 0xFFFFFF}, {{0b10000001, 0b01000000}});
    CBitmap bitmap;
    ASSERT_EQ(ReadBmp(file.data(), file.size(), bitmap), tBmpReadResult::ok);
    const auto pixels = Pixels(bitmap);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(pixels[x], x == 0 || x == 7 || x == 9 ? kWhite : RGB(0, 0, 0)) << x;
}

TEST(ReadBmp, RefusesDamagedAndCompressedFiles) {
    const auto good = BmpFile(2, 2, 24, 0, {}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    auto cut = good;
    cut.resize(cut.size() - 3);
    auto notBitmap = good;
    notBitmap[0] = 'P';
    auto noWidth = good;
    Put32(noWidth, 18, 0);
    auto paletteBeyondPixels = BmpFile(2, 2, 8, 0, {0, 0}, {{0, 1}, {1, 0}});
    Put32(paletteBeyondPixels, 46, 200);  // colours used: more than the file holds before its pixels
    auto huge = good;
    Put32(huge, 18, 1 << 20);
    Put32(huge, 22, 1 << 20);
    const auto runLength = BmpFile(2, 2, 8, 1, {0, 0}, {{0, 0}, {0, 0}});
    const auto twelveBits = BmpFile(2, 2, 12, 0, {}, {{0, 0, 0}, {0, 0, 0}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        tBmpReadResult expected;
    } cases[] = {{"empty", {}, tBmpReadResult::damaged},
                 {"cut short", cut, tBmpReadResult::damaged},
                 {"not BM", notBitmap, tBmpReadResult::damaged},
                 {"no width", noWidth, tBmpReadResult::damaged},
                 {"palette into the pixels", paletteBeyondPixels, tBmpReadResult::damaged},
                 {"huge", huge, tBmpReadResult::damaged},
                 {"RLE", runLength, tBmpReadResult::unsupported},
                 {"12 bits", twelveBits, tBmpReadResult::unsupported}};
    for (auto& c : cases) {
        CBitmap bitmap;
        EXPECT_EQ(ReadBmp(c.file.data(), c.file.size(), bitmap), c.expected) << c.what;
        EXPECT_FALSE(bitmap.IsCreated()) << c.what;
    }
}

TEST(ReadBmpFile, ReadsAFileAndTellsAMissingOne) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tvgdi_bmp_test.bmp";
    const auto file = BmpFile(1, 1, 24, 0, {}, {{0, 255, 0}});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    CBitmap bitmap;
    EXPECT_EQ(ReadBmpFile(path.c_str(), bitmap), tBmpReadResult::ok);
    EXPECT_EQ(Pixels(bitmap), std::vector<COLORREF>{kGreen});
    std::filesystem::remove(path);
    CBitmap missing;
    EXPECT_EQ(ReadBmpFile(path.c_str(), missing), tBmpReadResult::cannotOpen);
}
