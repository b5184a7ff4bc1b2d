// The georeference beside an image, read as each kind of file in turn: the
// scanner log, a world file, an HGR and a GEO settings file. A placement read
// must be numbers throughout; a refused file leaves the values given.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "cad/file/image_georeference.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string image = tvfuzz::PathOf("scan.tif");
    for (const char* kind : {"LOG", "tfw", "hgr", "geo"}) {
        const std::string beside = tvfuzz::WriteInput(std::string("scan.") + kind, data, size);
        tImageGeoreference geo;
        geo.originX = 7;
        if (cadReadImageGeoreference(image, geo, false) == 1) {
            for (double v : {geo.pixelWidth, geo.pixelHeight, geo.originX, geo.originY, geo.rotation})
                if (!std::isfinite(v))
                    std::abort();
        } else if (geo.originX != 7) {
            std::abort();
        }
        std::filesystem::remove(beside);
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
