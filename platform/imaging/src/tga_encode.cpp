#include "tga_encode.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kTrueColour = 2;
constexpr int kLargestSide = 0xFFFF;

void PutWord(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> kitEncodeTga24(const BITMAPHANDLE& bitmap) {
    if (bitmap.Width < 1 || bitmap.Height < 1 || bitmap.Width > kLargestSide || bitmap.Height > kLargestSide)
        return {};
    const std::size_t row = static_cast<std::size_t>(bitmap.Width) * 3;
    std::vector<std::uint8_t> out(kTgaHeaderSize + row * static_cast<std::size_t>(bitmap.Height), 0);
    std::uint8_t* h = out.data();
    h[0] = 0;            // no identifier
    h[1] = 0;            // no colour map
    h[2] = kTrueColour;  // uncompressed
    // Bytes 3 to 7: the colour map's place, none here. 8 to 11: the origin, 0, 0.
    PutWord(h + 12, bitmap.Width);
    PutWord(h + 14, bitmap.Height);
    h[16] = 24;  // bits per pixel
    h[17] = 0;   // no alpha bits; rows from the bottom, pixels from the left
    std::uint8_t* pixels = out.data() + kTgaHeaderSize;
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(bitmap.Height - 1 - y);
        std::copy(in, in + row, pixels + row * static_cast<std::size_t>(y));
    }
    return out;
}
