/*
 * Converts a preview image to 24-bit PCX bytes and back, through a bitmap handle that the imaging
 * kit encodes and loads. Both directions copy pixel by pixel and swap the first and third bytes,
 * since the two sides hold the colours in opposite order. Bytes that are refused or fail to load
 * give false.
 */
#include "cad/store/preview_pcx.h"

#include "platform/imaging/kit_file.h"

std::vector<std::uint8_t> cadEncodePcx24(const tRgbImage& image) {
    BITMAPHANDLE bitmap;
    if (L_CreateBitmap(&bitmap, image.width, image.height, 24) != SUCCESS)
        return {};
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* out = bitmap.Row(y);
        for (int x = 0; x < image.width; ++x, out += 3) {
            const std::uint8_t* in = image.At(x, y);
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return kitEncodePcx24(bitmap);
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
