/*
 * Decodes an uncompressed Windows bitmap, from memory or from a file, into a 32-bit CBitmap with
 * its top row first. ReadHeader checks the headers and gathers size, depth, palette place and
 * channel masks; ReadBmp then checks that the pixel rows and palette lie within the data before it
 * reads them. The bitmap is created only at the end, so a refused file leaves it untouched.
 */
#include "platform/gdi/bmp_file.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
// Larger pictures are no button, icon or preview the program reads.
constexpr std::int64_t kMaxPixels = 1 << 26;

std::uint32_t Read16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

// The top byte is made unsigned before its shift, as a value of 128 or more shifted by 24 would
// not fit a signed int.
std::uint32_t Read32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Width and height are held in 64 bits, so negating the lowest 32-bit height and multiplying the
// two cannot overflow.
struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows top-down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::size_t paletteAt = 0;
    std::size_t paletteEntrySize = 4;
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16 bits: five of each
};

// One colour channel picked out by a bit-field mask, scaled to 0-255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no lowest set bit, and the loop below would not find an end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    // With mask 0x7C00 the shift is 10 and top is 31, so a channel value of 31 gives 255 and 16
    // gives 16 * 255 / 31 = 131.
    const std::uint32_t top = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) * 255 / top);
}

tBmpReadResult ReadHeader(const std::uint8_t* data, std::size_t size, Header& header) {
    // Eighteen bytes are the file header and the size field of the next one; with fewer, that
    // field could not be read and the subtraction below would wrap.
    if (size < kFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M')
        return tBmpReadResult::damaged;
    const std::uint8_t* info = data + kFileHeaderSize;
    const std::uint32_t infoSize = Read32(info);
    // The whole header must lie in the data, since its fields are read without further checks.
    if (infoSize < kCoreHeaderSize || infoSize > size - kFileHeaderSize)
        return tBmpReadResult::damaged;
    header.paletteAt = kFileHeaderSize + infoSize;
    // The short header has 16-bit sizes, no compression field and palette entries of three bytes
    // instead of four.
    if (infoSize == kCoreHeaderSize) {
        header.width = Read16(info + 4);
        header.height = Read16(info + 6);
        header.bitCount = Read16(info + 10);
        header.paletteEntrySize = 3;
    } else {
        if (infoSize < kInfoHeaderSize)
            return tBmpReadResult::damaged;
        // Going through a signed 32-bit value keeps the sign, which for the height tells the row
        // order.
        header.width = static_cast<std::int32_t>(Read32(info + 4));
        header.height = static_cast<std::int32_t>(Read32(info + 8));
        header.bitCount = Read16(info + 14);
        header.compression = Read32(info + 16);
        header.colorsUsed = Read32(info + 32);
        if (header.compression == kBitFields) {
            // The masks follow a plain information header, or sit inside a longer one.
            const std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
            if (masksAt + 12 > size)
                return tBmpReadResult::damaged;
            for (int i = 0; i < 3; ++i)
                header.masks[i] = Read32(data + masksAt + 4 * i);
            // Masks behind a 40-byte header push the palette from byte 54 to 66; a longer header
            // already counts them in its size.
            if (infoSize == kInfoHeaderSize)
                header.paletteAt += 12;
        } else if (header.bitCount == 32) {
            // The preset masks are for 16 bits; plain 32-bit pixels have blue in the lowest byte,
            // then green and red.
            header.masks[0] = 0xFF0000;
            header.masks[1] = 0x00FF00;
            header.masks[2] = 0x0000FF;
        }
    }
    if (header.compression != kRgb && header.compression != kBitFields)
        return tBmpReadResult::unsupported;
    if (header.compression == kBitFields && header.bitCount != 16 && header.bitCount != 32)
        return tBmpReadResult::unsupported;
    switch (header.bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return tBmpReadResult::unsupported;
    }
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    // The limit also bounds the output buffer, at four bytes a pixel, to 256 MB.
    if (header.width <= 0 || rows == 0 || header.width * rows > kMaxPixels)
        return tBmpReadResult::damaged;
    return tBmpReadResult::ok;
}

}  // namespace

tBmpReadResult ReadBmp(const std::uint8_t* data, std::size_t size, CBitmap& bitmap) {
    Header header;
    if (const tBmpReadResult result = ReadHeader(data, size, header); result != tBmpReadResult::ok)
        return result;
    const std::uint32_t pixelsAt = Read32(data + 10);
    const std::int64_t width = header.width;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    // File rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 +
    // 31) / 32 = 4 groups, so 16 bytes for 15 of data.
    const std::int64_t stride = ((width * header.bitCount + 31) / 32) * 4;
    // The offset is compared first, so the subtraction cannot wrap.
    if (pixelsAt > size || static_cast<std::int64_t>(size - pixelsAt) < stride * rows)
        return tBmpReadResult::damaged;

    std::vector<std::uint32_t> palette;
    if (header.bitCount <= 8) {
        const std::size_t most = std::size_t{1} << header.bitCount;
        // A count of zero, or one too large for the depth, means the full palette: 16 entries at 4
        // bits.
        const std::size_t count =
            header.colorsUsed != 0 && header.colorsUsed < most ? header.colorsUsed : most;
        if (header.paletteAt + count * header.paletteEntrySize > pixelsAt)
            return tBmpReadResult::damaged;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = data + header.paletteAt + i * header.paletteEntrySize;
            palette.push_back((entry[2] << 16) | (entry[1] << 8) | entry[0]);
        }
        // Entries the file leaves out become black, so every index a pixel can hold finds a
        // colour.
        palette.resize(most, 0);
    }

    std::vector<std::uint8_t> out(static_cast<std::size_t>(width * rows * 4));
    for (std::int64_t y = 0; y < rows; ++y) {
        // A positive height means the bottom row comes first in the file, so row 0 is read from
        // the last one.
        const std::int64_t fileRow = header.height < 0 ? y : rows - 1 - y;
        const std::uint8_t* in = data + pixelsAt + fileRow * stride;
        std::uint8_t* row = out.data() + y * width * 4;
        for (std::int64_t x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            switch (header.bitCount) {
                case 1:
                case 4:
                case 8: {
                    const std::int64_t bit = x * header.bitCount;
                    // The leftmost pixel sits in the highest bits: at 4 bits, pixel 0 is shifted
                    // by 4 and pixel 1 by 0.
                    const int shift = 8 - header.bitCount - static_cast<int>(bit % 8);
                    rgb = palette[(in[bit / 8] >> shift) & ((1u << header.bitCount) - 1)];
                    break;
                }
                case 24:
                    rgb = (in[x * 3 + 2] << 16) | (in[x * 3 + 1] << 8) | in[x * 3];
                    break;
                default: {
                    const std::uint32_t pixel =
                        header.bitCount == 16 ? Read16(in + x * 2) : Read32(in + x * 4);
                    rgb = (Channel(pixel, header.masks[0]) << 16) | (Channel(pixel, header.masks[1]) << 8) |
                          Channel(pixel, header.masks[2]);
                }
            }
            // Bytes go out as blue, green, red; the fourth keeps the zero the buffer was filled
            // with.
            row[x * 4] = rgb & 0xFF;
            row[x * 4 + 1] = (rgb >> 8) & 0xFF;
            row[x * 4 + 2] = (rgb >> 16) & 0xFF;
        }
    }
    return bitmap.CreateBitmap(static_cast<int>(width), static_cast<int>(rows), 1, 32, out.data())
               ? tBmpReadResult::ok
               : tBmpReadResult::damaged;
}

tBmpReadResult ReadBmpFile(const char* path, CBitmap& bitmap) {
    if (path == nullptr)
        return tBmpReadResult::cannotOpen;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return tBmpReadResult::cannotOpen;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    if (file.bad())
        return tBmpReadResult::cannotOpen;
    // An empty file arrives with size 0 and is reported as damaged, not as unopened.
    return ReadBmp(bytes.data(), bytes.size(), bitmap);
}
