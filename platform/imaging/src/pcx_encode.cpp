// The 24-bit PCX writer: a 128-byte header (version 5, run-length coding,
// 8 bits per plane, three planes, 96 dots per inch) and each row as its red,
// green and blue planes of an even number of bytes.

#include "platform/imaging/kit_file.h"

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::uint8_t kManufacturer = 10;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLength = 1;
constexpr int kMaxRun = 63;
constexpr int kLargestSide = 0xFFFF;

void PutWord(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> kitEncodePcx24(const BITMAPHANDLE& bitmap) {
    if (bitmap.Width < 1 || bitmap.Height < 1 || bitmap.Width > kLargestSide || bitmap.Height > kLargestSide)
        return {};
    std::vector<std::uint8_t> out(kHeaderSize, 0);
    std::uint8_t* h = out.data();
    h[0] = kManufacturer;
    h[1] = kVersion;
    h[2] = kRunLength;
    h[3] = 8;  // bits per pixel and plane
    PutWord(h + 4, 0);
    PutWord(h + 6, 0);
    PutWord(h + 8, bitmap.Width - 1);
    PutWord(h + 10, bitmap.Height - 1);
    PutWord(h + 12, 96);
    PutWord(h + 14, 96);
    h[65] = 3;  // planes
    const int bytesPerLine = (bitmap.Width + 1) & ~1;
    PutWord(h + 66, bytesPerLine);
    PutWord(h + 68, 1);  // colour
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(bytesPerLine));
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* row = bitmap.Row(y);
        // The bitmap's bytes are blue, green, red; the planes red, green, blue.
        for (int channel = 2; channel >= 0; --channel) {
            for (int x = 0; x < bytesPerLine; ++x)
                plane[static_cast<std::size_t>(x)] = x < bitmap.Width ? row[x * 3 + channel] : 0;
            // Runs never cross a plane's end, as every reader expects.
            for (int x = 0; x < bytesPerLine;) {
                const std::uint8_t value = plane[static_cast<std::size_t>(x)];
                int run = 1;
                while (x + run < bytesPerLine && run < kMaxRun &&
                       plane[static_cast<std::size_t>(x + run)] == value)
                    ++run;
                if (run > 1 || value >= 0xC0)
                    out.push_back(static_cast<std::uint8_t>(0xC0 | run));
                out.push_back(value);
                x += run;
            }
        }
    }
    return out;
}
