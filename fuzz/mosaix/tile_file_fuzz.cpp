// A tile file as found beside an image: checked, and when it passes, loaded
// and drawn from its index and tiles.

#include "fuzz_support.h"
#include "mosaix/mosaix_api.h"
#include "platform/gdi/dc.h"
#include "tile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tiles = tvfuzz::WriteInput("photo.bbf", data, size);
    // The image itself is missing, so a sound tile file is used as it stands.
    const std::string image = tvfuzz::PathOf("photo.tif");
    if (CheckTileFile(image, tiles) != 1)
        return 0;
    CMosaixPic* pic = nullptr;
    if (mosaixLoadPic(image.c_str(), ".", &pic, 256, 20, 0, nullptr) != kMosaixOk)
        return 0;
    static CDC dc;
    static CBitmap surface;
    static const bool ready = dc.CreateCompatibleDC(nullptr) && surface.CreateCompatibleBitmap(&dc, 64, 64) &&
                              dc.SelectObject(&surface) != nullptr;
    std::int32_t width = 0, height = 0;
    mosaixGetBmpStats(pic, &width, &height);
    RECT src{0, 0, width, height}, dst{0, 0, 64, 64}, clip{};
    if (ready)
        mosaixDisplayTiles(&dc, pic, &src, &dst, &clip, 4, 0, 0);
    mosaixFreePic(pic);
    return 0;
}
