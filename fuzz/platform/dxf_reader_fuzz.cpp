// A DXF file read into a kit database as the DWG and DXF import reads it,
// strictly and then recovering. A refused file must say why, naming itself;
// a file read whole must report no fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_references.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("input.dxf", data, size);
    for (const tDxfReadMode mode : {tDxfReadMode::kStrict, tDxfReadMode::kRecover}) {
        OdError error;
        const auto db = odReadDxfFile(path, mode, error);
        if (mode == tDxfReadMode::kStrict && (db != nullptr) != (error.code == OdError::kOk))
            std::abort();
        if (error.code != OdError::kOk && error.description.rfind(path, 0) != 0)
            std::abort();
        // Proxy graphics explode, or say why they cannot; a hatch's pattern lines give dashes in pairs of
        // ends, or none.
        if (db == nullptr)
            continue;
        for (const auto& e : db->getModelSpace().newIterator()) {
            if (e->kind() == OdDbKind::kHatch) {
                std::vector<OdGePoint2d> starts, ends;
                const bool given = static_cast<const OdDbHatch&>(*e).getHatchLinesData(starts, ends, 100000);
                if (starts.size() != ends.size() || starts.size() > 100000 || (!given && !starts.empty()))
                    std::abort();
            }
            if (e->kind() == OdDbKind::kProxyEntity) {
                std::vector<std::unique_ptr<OdDbEntity>> pieces;
                std::string fault;
                if (!static_cast<const OdDbProxyEntity&>(*e).explode(*db, pieces, fault) && fault.empty())
                    std::abort();
            }
        }
    }
    return 0;
}
