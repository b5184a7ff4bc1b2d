#pragma once
// 24-bit PCX images as the drawing preview keeps them: a 128-byte header
// (version 5, run-length coding, 8 bits per plane, three planes) and rows of
// red, green and blue planes. Both ways go through the imaging kit: its
// writer, and its PCX decoder, which accepts any standard file of that kind
// and refuses anything else or a damaged one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

// Pixels as red, green, blue bytes, rows from the top.
struct tRgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    void Resize(int w, int h) {
        width = w;
        height = h;
        rgb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0);
    }
    std::uint8_t* At(int x, int y) { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
    const std::uint8_t* At(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
};

inline constexpr std::int32_t kPcxHeaderLength = 128;

// The whole file (empty for an empty image).
CAD_EXPORT std::vector<std::uint8_t> cadEncodePcx24(const tRgbImage& image);
// False when the bytes are not a whole 24-bit PCX image.
CAD_EXPORT bool cadDecodePcx24(const std::uint8_t* bytes, std::size_t length, tRgbImage& image);
