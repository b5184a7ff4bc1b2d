// A 24-bit PCX picture decoded from bytes: header checks and run-length rows.
// Faster than going through a DRG file, so the decoder gets most of the runs.
// An accepted picture must hold every pixel it claims and come back the same
// through the writer.
#include <cstdlib>

#include "cad/store/preview_pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tRgbImage image;
    if (!cadDecodePcx24(data, size, image))
        return 0;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        std::abort();
    const std::vector<std::uint8_t> again = cadEncodePcx24(image);
    tRgbImage back;
    if (!cadDecodePcx24(again.data(), again.size(), back) || back.width != image.width ||
        back.height != image.height || back.rgb != image.rgb)
        std::abort();
    return 0;
}
