// A geometry file read into a store that already holds a line. A refused file
// must leave the store as it was; an accepted one must write back and read
// again to the same records (the header takes the drawing's scale and paper).
#include <cstdlib>
#include <vector>

#include "cad/store/geometry_file.h"
#include "cad/store/virtual_drawing.h"
#include "cad_fuzz_support.h"

namespace {

std::vector<std::uint8_t> Store(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    return {vd.GeometryStore(), vd.GeometryStore() + vd.GeometryStoreLength()};
}

std::vector<std::uint8_t> Records(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    return {vd.GeometryStore() + vd.GeometryBase(), vd.GeometryStore() + vd.GeometryStoreLength()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("input.GEO", data, size);
    {
        tCadEngine engine;
        std::uint8_t* line = engine.GetVirtualDrawing().AddGeometryRecord(52);
        cadPut(line, 12, 0.6);
        cadPut(line, 20, 0.8);
        cadPut(line, 28, 12.5);
        cadPut(line, 36, std::int32_t(3));
        const std::vector<std::uint8_t> before = Store(engine);
        tNotices notices;
        if (cadReadGeometryFile(engine, path, true, notices) != 0) {
            if (Store(engine) != before)
                std::abort();  // a refused file changed the store
        } else {
            const std::vector<std::uint8_t> loaded = Records(engine);
            const std::string again = tvfuzz::PathOf("again.GEO");
            if (cadWriteGeometryFile(engine, again, notices) == 0 &&
                std::filesystem::exists(again)) {
                if (cadReadGeometryFile(engine, again, true, notices) != 0 || Records(engine) != loaded)
                    std::abort();  // what was read does not read back as itself
            }
        }
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
