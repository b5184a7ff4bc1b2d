/*
 * Checks PCX data in memory and decodes it to a 24-bit bitmap. kitDecodePcx has kitReadPcxHeader
 * accept the header, weighs the size it claims against the data present, and unpacks all rows into
 * one buffer. Only then does it create the bitmap and colour each pixel, through a palette or
 * straight from three planes. The later steps read header fields and rows without checks of their
 * own: they rely on the header check for 128 bytes, a known layout and rows wide enough for the
 * width.
 */
#include "pcx_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace {

using Colour = std::array<std::uint8_t, 3>;  // red, green, blue

// Low byte first: 0x80 0x02 is 640. The caller makes sure that both bytes exist.
int Word(const std::uint8_t* bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

// The sixteen colours of files that carry none in their header (version 3).
constexpr Colour kDefaultColours[16] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                        {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                        {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

// The colours an index stands for: 256 from the file's end, else the header's sixteen.
std::vector<Colour> Palette(const std::uint8_t* bytes, std::size_t length, const tPcxHeader& header) {
    std::vector<Colour> palette;
    // Bits for a whole pixel: four planes of one bit and one plane of four bits both make 4, and
    // share the sixteen colours.
    const int bits = header.bitsPerPlane * header.planes;
    if (bits == 1) {
        palette = {Colour{0, 0, 0}, Colour{255, 255, 255}};
    } else if (bits == 8) {
        // The closing palette is a marker byte and 256 colours of three bytes, 769 in all. The
        // length test keeps the marker from being sought inside the header.
        const bool closing = length >= kPcxHeaderSize + 769 && bytes[length - 769] == 0x0C;
        for (int i = 0; i < 256; ++i) {
            const auto v = static_cast<std::uint8_t>(i);
            if (closing) {
                const std::uint8_t* c = bytes + length - 768 + i * 3;
                palette.push_back(Colour{c[0], c[1], c[2]});
            } else {
                // Without a closing palette each index is its own grey level.
                palette.push_back(Colour{v, v, v});
            }
        }
    } else {
        for (int i = 0; i < 16; ++i) {
            // The header's colours take 48 bytes from byte 16. Files of two or three bits use only
            // the first four or eight.
            const std::uint8_t* c = bytes + 16 + i * 3;
            palette.push_back(bytes[1] == 3 ? kDefaultColours[i] : Colour{c[0], c[1], c[2]});
        }
    }
    return palette;
}

// The run-length coded (or plain) scan lines, bytesPerLine for each plane of each row.
bool Unpack(const std::uint8_t* bytes, std::size_t length, bool coded, std::vector<std::uint8_t>& out) {
    std::size_t at = kPcxHeaderSize, filled = 0;
    while (filled < out.size()) {
        if (at >= length)
            return false;
        std::uint8_t value = bytes[at++];
        std::size_t count = 1;
        // Two high bits set mark a run: 0xC5 0x20 gives five bytes of 0x20. A single value of 0xC0
        // or more must therefore be coded as a run of one, as in 0xC1 0xF0. A count of 0 yields
        // nothing, and reading goes on.
        if (coded && (value & 0xC0) == 0xC0) {
            if (at >= length)
                return false;
            count = value & 0x3F;
            value = bytes[at++];
        }
        // A run that crosses the end of a row goes on into the next, as decoders read it.
        for (; count > 0 && filled < out.size(); --count)
            out[filled++] = value;
    }
    return true;
}

}  // namespace

bool kitReadPcxHeader(const std::uint8_t* bytes, std::size_t length, tPcxHeader& header) {
    if (bytes == nullptr || length < kPcxHeaderSize || bytes[0] != 0x0A || bytes[1] > 5 || bytes[1] == 1 ||
        bytes[2] > 1)
        return false;
    const int bits = bytes[3], planes = bytes[65];
    // Only these layouts pass, and the decoder depends on it: with at most four planes of one bit,
    // an index never exceeds 15.
    const bool packed = planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8);
    const bool planar = bits == 1 && planes >= 2 && planes <= 4;
    const bool trueColour = bits == 8 && (planes == 3 || planes == 4);
    if (!packed && !planar && !trueColour)
        return false;
    // Both corners belong to the image, so 0 to 639 is 640 pixels.
    const int width = Word(bytes, 8) - Word(bytes, 4) + 1, height = Word(bytes, 10) - Word(bytes, 6) + 1;
    const int bytesPerLine = Word(bytes, 66);
    // A row must hold its pixels: 10 pixels of one bit need 2 bytes, as 1 * 8 is less than 10.
    // This keeps the pixel loop inside each row.
    if (width < 1 || height < 1 || bytesPerLine * 8 < width * bits)
        return false;
    header = {width, height, bits, planes};
    return true;
}

int kitDecodePcx(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE& bitmap) {
    tPcxHeader header;
    if (!kitReadPcxHeader(bytes, length, header))
        return ERROR_FILE_FORMAT;
    const std::size_t bytesPerLine = static_cast<std::size_t>(Word(bytes, 66));
    // A row is its planes one after another. At 640 by 480 in three planes of 640 bytes that is
    // 1920 a row and 921600 in all, which the test below accepts only with at least 14629 bytes
    // after the header.
    const std::size_t rowBytes = bytesPerLine * static_cast<std::size_t>(header.planes);
    // Coded data takes at least one byte for every 63 it yields.
    if (rowBytes * static_cast<std::size_t>(header.height) > (length - kPcxHeaderSize) * 63)
        return ERROR_FILE_FORMAT;
    std::vector<std::uint8_t> rows;
    try {
        rows.resize(rowBytes * static_cast<std::size_t>(header.height));
    } catch (const std::bad_alloc&) {
        return ERROR_NO_MEMORY;
    }
    if (!Unpack(bytes, length, bytes[2] == 1, rows))
        return ERROR_FILE_FORMAT;
    const int bits = header.bitsPerPlane * header.planes;
    // Comes after the unpacking, so truncated data leaves the caller's bitmap untouched.
    if (const int status = L_CreateBitmap(&bitmap, header.width, header.height, 24); status != SUCCESS)
        return status;
    // An empty palette marks true colour for the code below.
    const std::vector<Colour> palette = header.bitsPerPlane == 8 && header.planes > 1
                                            ? std::vector<Colour>{}
                                            : Palette(bytes, length, header);
    // True colour is never called grey, even if its pixels are; a palette is grey only when every
    // entry has three equal parts.
    bool grey = !palette.empty();
    for (const Colour& c : palette)
        grey = grey && c[0] == c[1] && c[1] == c[2];
    for (int y = 0; y < header.height; ++y) {
        const std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
        std::uint8_t* out = bitmap.Row(y);
        for (int x = 0; x < header.width; ++x, out += 3) {
            Colour c;
            if (palette.empty()) {
                c = {row[x], row[bytesPerLine + x], row[2 * bytesPerLine + x]};
            } else if (header.planes == 1) {
                // The leftmost pixel is in the highest bits. Pixel 5 at two bits starts at bit 10:
                // byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
                const int bit = x * header.bitsPerPlane;
                const int index =
                    (row[bit / 8] >> (8 - header.bitsPerPlane - bit % 8)) & ((1 << header.bitsPerPlane) - 1);
                c = palette[static_cast<std::size_t>(index) % palette.size()];
            } else {
                // Plane p gives bit p of the index, so a pixel set in planes 0 and 2 has index 5.
                int index = 0;
                for (int p = 0; p < header.planes; ++p)
                    index |= ((row[p * bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << p;
                c = palette[static_cast<std::size_t>(index)];
            }
            out[0] = c[2];
            out[1] = c[1];
            out[2] = c[0];
        }
    }
    bitmap.Grey = grey;
    // Records the file's depth for grey, so a black and white file says 1, though the pixels are
    // stored in three bytes either way.
    bitmap.BitsPerPixel = grey ? std::min(bits, 8) : 24;
    return SUCCESS;
}
