#include "cad/store/preview_pcx.h"

#include "cad/store/byte_io.h"
#include "platform/imaging/kit_file.h"

namespace {

constexpr std::uint8_t kManufacturer = 10;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLength = 1;
constexpr int kMaxRun = 63;

}  // namespace

std::vector<std::uint8_t> cadEncodePcx24(const tRgbImage& image) {
    std::vector<std::uint8_t> out(kPcxHeaderLength, 0);
    std::uint8_t* h = out.data();
    h[0] = kManufacturer;
    h[1] = kVersion;
    h[2] = kRunLength;
    h[3] = 8;  // bits per pixel and plane
    cadPut<std::uint16_t>(h, 4, 0);
    cadPut<std::uint16_t>(h, 6, 0);
    cadPut<std::uint16_t>(h, 8, static_cast<std::uint16_t>(image.width - 1));
    cadPut<std::uint16_t>(h, 10, static_cast<std::uint16_t>(image.height - 1));
    cadPut<std::uint16_t>(h, 12, 96);
    cadPut<std::uint16_t>(h, 14, 96);
    h[65] = 3;  // planes
    const int bytesPerLine = (image.width + 1) & ~1;
    cadPut<std::uint16_t>(h, 66, static_cast<std::uint16_t>(bytesPerLine));
    cadPut<std::uint16_t>(h, 68, 1);  // colour
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(bytesPerLine));
    for (int y = 0; y < image.height; ++y) {
        for (int channel = 0; channel < 3; ++channel) {
            for (int x = 0; x < bytesPerLine; ++x)
                plane[static_cast<std::size_t>(x)] = x < image.width ? image.At(x, y)[channel] : 0;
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

bool cadDecodePcx24(const std::uint8_t* bytes, std::size_t length, tRgbImage& image) {
    // Only the preview's kind: eight bits in each of three planes.
    if (bytes == nullptr || length < static_cast<std::size_t>(kPcxHeaderLength) || bytes[3] != 8 ||
        bytes[65] != 3)
        return false;
    BITMAPHANDLE bitmap;
    if (kitLoadPcxMemory(bytes, length, &bitmap) != SUCCESS)
        return false;
    image.Resize(bitmap.Width, bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width; ++x, in += 3) {
            std::uint8_t* out = image.At(x, y);
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return true;
}
