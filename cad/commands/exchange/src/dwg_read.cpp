#include "cad/exchange/dwg_read.h"

std::unique_ptr<OdDbDatabase> cadReadDwgFile(const std::string& path, bool recover, OdError& error) {
    return odReadDxfFile(path, recover ? tDxfReadMode::kRecover : tDxfReadMode::kStrict, error);
}
