// The preview picture of a DRG file as the file-open dialog reads it: the
// preview record found behind the settings' start record, then its PCX
// picture decoded.
#include <vector>

#include "cad/store/drg_preview.h"
#include "cad/store/preview_pcx.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("preview.drg", data, size);
    std::vector<std::uint8_t> pcx;
    if (cadReadDrgPreview(path, pcx) == 1) {
        tRgbImage image;
        cadDecodePcx24(pcx.data(), pcx.size(), image);
    }
    return 0;
}
