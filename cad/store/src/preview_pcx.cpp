#include "cad/store/preview_pcx.h"

#include "cad/store/byte_io.h"

namespace {

constexpr std::uint8_t kManufacturer = 10;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLength = 1;
constexpr int kMaxRun = 63;
constexpr int kMaxSide = 65535;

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
    if (bytes == nullptr || length < static_cast<std::size_t>(kPcxHeaderLength))
        return false;
    const std::uint8_t* h = bytes;
    if (h[0] != kManufacturer || h[2] != kRunLength || h[3] != 8 || h[65] != 3)
        return false;
    const int xMin = cadGet<std::uint16_t>(h, 4), yMin = cadGet<std::uint16_t>(h, 6);
    const int xMax = cadGet<std::uint16_t>(h, 8), yMax = cadGet<std::uint16_t>(h, 10);
    const int bytesPerLine = cadGet<std::uint16_t>(h, 66);
    const int width = xMax - xMin + 1, height = yMax - yMin + 1;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bytesPerLine < width)
        return false;
    const std::size_t lineBytes = static_cast<std::size_t>(bytesPerLine) * 3;
    const std::size_t total = lineBytes * static_cast<std::size_t>(height);
    // Each coded byte gives at most 63 pixels' bytes: a short file cannot claim a huge picture.
    if (total > (length - kPcxHeaderLength) * kMaxRun)
        return false;
    std::vector<std::uint8_t> planes(total);
    std::size_t in = kPcxHeaderLength, done = 0;
    while (done < total) {
        if (in >= length)
            return false;
        std::uint8_t value = bytes[in++];
        std::size_t run = 1;
        if ((value & 0xC0) == 0xC0) {
            run = value & 0x3F;
            if (in >= length)
                return false;
            value = bytes[in++];
        }
        // A run may go on into the next line; it may not go past the picture.
        for (std::size_t i = 0; i < run && done < total; ++i)
            planes[done++] = value;
    }
    image.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int channel = 0; channel < 3; ++channel)
            for (int x = 0; x < width; ++x)
                image.At(x, y)[channel] = planes[static_cast<std::size_t>(y) * lineBytes +
                                                 static_cast<std::size_t>(channel * bytesPerLine + x)];
    return true;
}
