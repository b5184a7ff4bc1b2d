// The layer names of a DRG file as the fileblock dialog reads them from a
// seed drawing: header, start record, then the layer records up to the end
// record. Every name read must be one the file holds, followed by a comma.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "cad/store/fileblock_seeds.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fromBytes;
    const int count = cadLayerNamesOfBytes(data, size, fromBytes);
    if (count != static_cast<int>(std::count(fromBytes.begin(), fromBytes.end(), ',')) ||
        fromBytes.size() > size)
        std::abort();
    tvfuzz::UseCadFolders();
    tCadEngine engine;
    const std::string path = tvfuzz::WriteInput("layers.drg", data, size);
    std::string fromFile;
    if (cadReadDrawingLayerNames(engine, path, fromFile) != count || fromFile != fromBytes)
        std::abort();
    return 0;
}
